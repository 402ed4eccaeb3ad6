#include "catalogue/frmCautareProdus.h"
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QStandardItemModel>
#include <QTimer>
#include "catalogue/modProduse.h"
#include "ui/controale.h"
#include "ui/grila.h"
#include "ui/interfatamain.h"
#include "ui/socluri.h"
#include "ui/tastatura.h"

namespace modProduse {

namespace {

class CautareProdus : public QObject {
public:
    explicit CautareProdus(QComboBox* combo) : QObject(combo), combo_(combo) {}
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() == QEvent::FocusIn && o == combo_) {
            QTimer::singleShot(0, combo_, [c = combo_] {
                if (c->hasFocus() && c->lineEdit()) c->lineEdit()->selectAll();
            });
            return false;
        }
        if (e->type() != QEvent::KeyPress) return false;
        auto* k = static_cast<QKeyEvent*>(e);
        if (k->key() != Qt::Key_Return && k->key() != Qt::Key_Enter) return false;
        if (k->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::ShiftModifier)) return false;
        bool dupaCod = true;
        cautaProdusCombo(combo_, modGeneral::tasta::Enter, false, dupaCod);
        return true;
    }

private:
    QComboBox* combo_;
};

// The two lists a product box shows: the whole catalogue, kept once read, and the last search's finds.
// A search shows its finds without touching the catalogue list, so going back to it reads nothing.
class ListeProduse : public QObject {
public:
    explicit ListeProduse(QComboBox* combo)
        : QObject(combo), toate(new QStandardItemModel(this)), gasite(new QStandardItemModel(this)) {
        // a change made to it from outside (the editor puts one loaded line's product in the box)
        auto invalideaza = [this] {
            if (!umple_) complet = false;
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
        gasite->clear();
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
    QStandardItemModel* toate;
    QStandardItemModel* gasite;
    bool complet = false;  // `toate` holds the whole catalogue as last read

private:
    bool umple_ = false;
};

}  // namespace

void cautaProdusCombo(QComboBox* combo, int tasta, bool silent, bool& dupaCod) {
    if (!combo || tasta != modGeneral::tasta::Enter) return;
    const QString text = combo->currentText().trimmed();
    combo->setEditText(text);
    const RezultatCautare r = cautaProduse(text, dupaCod);
    if (text.isEmpty()) dupaCod = false;
    ListeProduse* liste = ListeProduse::pentru(combo);
    {
        const QSignalBlocker b(combo);
        liste->golesteAfisarea(combo, text.isEmpty());
        combo->clearEditText();
    }
    if (r.produse.isEmpty()) {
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
        liste->umple(combo, text.isEmpty() ? liste->toate : liste->gasite, r.produse);
        combo->setCurrentIndex(-1);
        combo->clearEditText();
    }
    if (r.produse.size() == 1) {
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
    bool dupaCod = true;
    cautaProdusCombo(combo, modGeneral::tasta::Enter, true, dupaCod);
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
