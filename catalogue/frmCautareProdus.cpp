#include "catalogue/frmCautareProdus.h"
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QStandardItemModel>
#include <QTimer>
#include <memory>
#include "catalogue/modProduse.h"
#include "core/fundal.h"
#include "ui/controale.h"
#include "ui/grila.h"
#include "ui/interfatamain.h"
#include "ui/modelcaseta.h"
#include "ui/socluri.h"
#include "ui/tastatura.h"

namespace modProduse {

namespace {

void completeazaLista(QComboBox* combo);

class CautareProdus : public QObject {
public:
    explicit CautareProdus(QComboBox* combo) : QObject(combo), combo_(combo) {}
    bool eventFilter(QObject* o, QEvent* e) override {
        const QEvent::Type t = e->type();
        // the first use of a box that holds only the catalogue's first page reads the rest (Enter reads
        // what it searches for itself)
        const bool enter = t == QEvent::KeyPress && (static_cast<QKeyEvent*>(e)->key() == Qt::Key_Return ||
                                                     static_cast<QKeyEvent*>(e)->key() == Qt::Key_Enter);
        if ((t == QEvent::FocusIn || t == QEvent::MouseButtonPress || t == QEvent::KeyPress) && !enter)
            completeazaLista(combo_);
        if (t == QEvent::FocusIn && o == combo_) {
            QTimer::singleShot(0, combo_, [c = combo_] {
                if (c->hasFocus() && c->lineEdit()) c->lineEdit()->selectAll();
            });
            return false;
        }
        if (!enter) return false;
        const Qt::KeyboardModifiers m = static_cast<QKeyEvent*>(e)->modifiers();
        if (m & (Qt::ControlModifier | Qt::AltModifier | Qt::ShiftModifier)) return false;
        bool dupaCod = true;
        cautaProdusCombo(combo_, modGeneral::tasta::Enter, false, dupaCod);
        return true;
    }

private:
    QComboBox* combo_;
};

// The two lists a product box shows: the whole catalogue, kept once read, and the last search's finds (every
// find held, the view reading them as it shows them). A search shows its finds without touching the catalogue
// list, so going back to it reads nothing.
class ListeProduse : public QObject {
public:
    explicit ListeProduse(QComboBox* combo)
        : QObject(combo), toate(new QStandardItemModel(this)), gasite(new ModelCaseta(this)) {
        // a change made to it from outside (the editor puts one loaded line's product in the box)
        auto invalideaza = [this] {
            if (umple_) return;
            complet = false;
            deCompletat = false;  // what the owner put in the box stays until it asks for the catalogue again
        };
        connect(toate, &QAbstractItemModel::rowsInserted, this, invalideaza);
        connect(toate, &QAbstractItemModel::rowsRemoved, this, invalideaza);
        connect(toate, &QAbstractItemModel::modelReset, this, invalideaza);
        connect(toate, &QAbstractItemModel::dataChanged, this, invalideaza);
    }
    static ListeProduse* pentru(QComboBox* combo) {
        for (QObject* c : combo->children())
            if (auto* l = dynamic_cast<ListeProduse*>(c)) return l;
        return new ListeProduse(combo);
    }
    // The box shows an empty finds list; the catalogue list stays unless a whole-catalogue read replaces it.
    void golesteAfisarea(QComboBox* combo, bool reciteste) {
        if (reciteste) complet = false;
        deCompletat = false;
        gasite->seteaza({});
        if (combo->model() != gasite) combo->setModel(gasite);
    }
    void umple(QComboBox* combo, QStandardItemModel* m, const QList<DateProdus>& produse) {
        umple_ = true;
        m->clear();
        QList<QStandardItem*> randuri;
        randuri.reserve(produse.size());
        for (const DateProdus& p : produse) {
            auto* it = new QStandardItem(p.denumire);
            it->setData(p.id, Qt::UserRole);
            randuri.append(it);
        }
        if (!randuri.isEmpty()) m->invisibleRootItem()->appendRows(randuri);  // one insertion, not one per row
        if (combo->model() != m) combo->setModel(m);
        umple_ = false;
        if (m == toate) complet = true;
    }
    void umpleGasite(QComboBox* combo, QList<ModelCaseta::Intrare> intrari) {
        gasite->seteaza(std::move(intrari));
        if (combo->model() != gasite) combo->setModel(gasite);
    }
    QStandardItemModel* toate;
    ModelCaseta* gasite;
    bool complet = false;  // `toate` holds the whole catalogue as last read
    // `toate` holds the catalogue's first page; the box's first use reads the whole
    bool deCompletat = false;

private:
    bool umple_ = false;
};

QList<ModelCaseta::Intrare> intrari(const QList<DateProdus>& produse) {
    QList<ModelCaseta::Intrare> r;
    r.reserve(produse.size());
    for (const DateProdus& p : produse) r.append({p.denumire, p.id});
    return r;
}

// A search's finds in the box (an empty text's: the whole catalogue, in `r`; a text's: `intrari`): one is picked,
// several listed.
void arataGasite(QComboBox* combo, const QString& text, const RezultatCautare& r, bool silent,
                 QList<ModelCaseta::Intrare> intrari = {}) {
    const qsizetype gasite = text.isEmpty() ? r.produse.size() : intrari.size();
    ListeProduse* liste = ListeProduse::pentru(combo);
    {
        const QSignalBlocker b(combo);
        liste->golesteAfisarea(combo, text.isEmpty());
        combo->clearEditText();
    }
    if (gasite == 0) {
        // the text stays for the operator to correct; a failed list operation has said why already
        combo->setEditText(text);
        if (QLineEdit* l = combo->lineEdit()) {
            l->deselect();
            l->setCursorPosition(int(text.size()));
        }
        if (!text.isEmpty()) {
            const QColor roz = modGeneral::culoareDinValoare(0xD5D5FE);
            controale::puneFundal(combo, &roz);
        }
        return;
    }
    controale::puneFundal(combo, nullptr);
    {
        const QSignalBlocker b(combo);
        if (text.isEmpty())
            liste->umple(combo, liste->toate, r.produse);
        else
            liste->umpleGasite(combo, std::move(intrari));
        combo->setCurrentIndex(-1);
        combo->clearEditText();
    }
    if (gasite == 1) {
        // as a user's pick: the owner hears of it the way it hears of a click
        combo->setCurrentIndex(0);
        emit combo->activated(0);
        emit combo->textActivated(combo->itemText(0));
        if (!silent) modGeneral::trimiteTasta(modGeneral::tasta::Tab, true);
        return;
    }
    if (!silent && socluri::principalaVizibila()) {
        modGeneral::deschideLista(combo);
        if (QAbstractItemView* v = combo->view()) v->setCurrentIndex(combo->model()->index(0, combo->modelColumn()));
    }
}

void completeazaLista(QComboBox* combo) {
    ListeProduse* liste = ListeProduse::pentru(combo);
    if (!liste->deCompletat) return;
    liste->deCompletat = false;
    if (combo->model() != liste->toate) return;
    const QList<DateProdus> produse = getListaProduse();
    // what the operator sees stays: the text typed and the product picked
    const QString text = combo->currentText();
    const QVariant ales = combo->currentIndex() >= 0 ? combo->currentData() : QVariant();
    const QSignalBlocker b(combo);
    liste->umple(combo, liste->toate, produse);
    combo->setCurrentIndex(ales.isValid() ? combo->findData(ales) : -1);
    combo->setEditText(text);
}

// How many products the main window's box reads when it is (re)filled; the rest at its first use.
constexpr int primaPagina = 500;

}  // namespace

void cautaProdusCombo(QComboBox* combo, int tasta, bool silent, bool& dupaCod) {
    if (!combo || tasta != modGeneral::tasta::Enter) return;
    const QString text = combo->currentText().trimmed();
    combo->setEditText(text);
    // read on a worker: a long search leaves the window alive, and a newer one in the same box replaces it
    auto r = std::make_shared<RezultatCautare>();
    auto gasite = std::make_shared<QList<ModelCaseta::Intrare>>();  // a search's finds as the box lists them
    try {
        if (!bd::executaInFundal(combo, [r, gasite, text, dupaCod](QSqlDatabase db) {
                *r = cautaProduse(text, dupaCod, db);
                if (text.isEmpty()) return;
                *gasite = intrari(r->produse);
                r->produse.clear();  // a long list is freed here, not on the window's thread
            }))
            return;
    } catch (const std::exception& e) {
        raporteazaCautare(text, e);
        *r = RezultatCautare{};
    }
    if (text.isEmpty()) dupaCod = false;
    arataGasite(combo, text, *r, silent, std::move(*gasite));
}

void ataseazaCautareProdus(QComboBox* combo) {
    static const char* const marcaj = "tarveloCautareProdus";
    if (!combo || combo->property(marcaj).toBool()) return;
    combo->setProperty(marcaj, true);
    // Enter belongs to the search, not to the keyboard habit of moving on.
    combo->setProperty(modGeneral::proprietateEnterPropriu, true);
    auto* filtru = new CautareProdus(combo);
    combo->installEventFilter(filtru);
    if (QLineEdit* l = combo->lineEdit()) {
        l->setProperty(modGeneral::proprietateEnterPropriu, true);
        l->installEventFilter(filtru);
    }
}

void cautaProdusComboMain() {
    QComboBox* combo = socluri::editor().comboProdus();
    if (!combo) return;
    ataseazaCautareProdus(combo);
    combo->clearEditText();
    // A large catalogue is not read whole here (at start, after each document): its first page shows,
    // the rest comes at the box's first use. A small one is whole in that page and shown as before.
    RezultatCautare r;
    r.produse = getListaProduse(primaPagina + 1);
    ListeProduse* liste = ListeProduse::pentru(combo);
    if (r.produse.size() <= primaPagina) return arataGasite(combo, QString(), r, true);
    r.produse.removeLast();
    {
        const QSignalBlocker b(combo);
        liste->golesteAfisarea(combo, true);
        liste->umple(combo, liste->toate, r.produse);
        liste->complet = false;
        liste->deCompletat = true;
        combo->setCurrentIndex(-1);
        combo->clearEditText();
    }
    controale::puneFundal(combo, nullptr);
    // a box already in use (focused) is in its first use now
    if (combo->hasFocus()) completeazaLista(combo);
}

void reafiseazaProdusComboMain() {
    QComboBox* combo = socluri::editor().comboProdus();
    if (!combo) return;
    ListeProduse* liste = ListeProduse::pentru(combo);
    // a one-product catalogue is picked by its search: that pick is the reload's
    if (!liste->complet || liste->toate->rowCount() < 2) return cautaProdusComboMain();
    const QSignalBlocker b(combo);
    if (combo->model() != liste->toate) combo->setModel(liste->toate);
    combo->setCurrentIndex(-1);
    combo->clearEditText();
    controale::puneFundal(combo, nullptr);
}

}  // namespace modProduse
