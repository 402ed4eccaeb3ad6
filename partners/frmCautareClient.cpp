#include "partners/frmCautareClient.h"
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QTimer>
#include <memory>
#include "core/bazadate.h"
#include "core/fundal.h"
#include "core/numere.h"
#include "core/sesiune.h"
#include "core/tabelsetari.h"
#include "partners/modClienti.h"
#include "partners/modJudete.h"
#include "ui/controale.h"
#include "ui/grila.h"
#include "ui/interfatamain.h"
#include "ui/modelcaseta.h"
#include "ui/tastatura.h"

namespace cautareClient {

namespace {

QComboBox* comboClientMain() { return socluri::principala().comboClient(); }

// Enter in a client box runs its search.
class CautareClient : public QObject {
public:
    CautareClient(QComboBox* combo, std::function<int()> idFurnizor)
        : QObject(combo), combo_(combo), idFurnizor_(std::move(idFurnizor)) {}
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() == QEvent::FocusIn && o == combo_) {
            // the keyboard habit of selecting the text on entry, which the habits no longer do for this box
            QTimer::singleShot(0, combo_, [c = combo_] {
                if (c->hasFocus() && c->lineEdit()) c->lineEdit()->selectAll();
            });
            return false;
        }
        if (e->type() != QEvent::KeyPress) return false;
        auto* k = static_cast<QKeyEvent*>(e);
        if (k->key() != Qt::Key_Return && k->key() != Qt::Key_Enter) return false;
        if (k->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::ShiftModifier)) return false;
        const int id = idFurnizor_ ? idFurnizor_() : 0;
        if (id >= 0) cautaClientCombo(combo_, id, modGeneral::tasta::Enter, false);
        return true;
    }

private:
    QComboBox* combo_;
    std::function<int()> idFurnizor_;
};

}  // namespace

QColor culoareNegasit() { return modGeneral::culoareDinValoare(0xD5D5FE); }

namespace {

enum class Citire { Fundal, PeLoc };

// The box's list: every hit held, the view reading them as it shows them (a search may find every client).
ModelCaseta* modelCaseta(QComboBox* combo) {
    if (auto* m = dynamic_cast<ModelCaseta*>(combo->model())) return m;
    auto* m = new ModelCaseta(combo);
    combo->setModel(m);
    return m;
}

QList<ModelCaseta::Intrare> intrari(const QList<DateClient>& lista) {
    QList<ModelCaseta::Intrare> r;
    r.reserve(lista.size());
    for (const DateClient& c : lista) r.append({c.denumire, c.id});
    return r;
}

void cauta(QComboBox* combo, int idFurnizor, int tasta, bool silent, Citire citire) {
    if (!combo || tasta != modGeneral::tasta::Enter) return;
    const QString text = combo->currentText().trimmed();
    combo->setEditText(text);
    // read on a worker: a long search leaves the window alive, and a newer one in the same box replaces it; the
    // entries are made there too
    auto gasiti = std::make_shared<QList<ModelCaseta::Intrare>>();
    try {
        const bool global = modClienti::clientiGlobali();
        if (citire == Citire::PeLoc)  // on the window's own connection
            *gasiti = intrari(modClienti::cautaClienti(text, idFurnizor, global, bd::conexiune()));
        else if (!bd::executaInFundal(combo, [gasiti, text, idFurnizor, global](QSqlDatabase db) {
                     *gasiti = intrari(modClienti::cautaClienti(text, idFurnizor, global, db));
                 }))
            return;
    } catch (const std::exception& e) {
        modClienti::raporteazaCautare(text, e);
        gasiti->clear();
    }
    const qsizetype gasite = gasiti->size();
    ModelCaseta* model = modelCaseta(combo);
    {
        const QSignalBlocker b(combo);
        model->seteaza({});
        combo->clearEditText();
    }
    if (gasite == 0) {
        combo->setEditText(text);
        if (QLineEdit* l = combo->lineEdit()) {
            l->deselect();
            l->setCursorPosition(int(text.size()));
        }
        if (!text.isEmpty()) {
            const QColor roz = culoareNegasit();
            controale::puneFundal(combo, &roz);
        }
        return;
    }
    controale::puneFundal(combo, nullptr);
    {
        const QSignalBlocker b(combo);
        model->seteaza(std::move(*gasiti));
        combo->setCurrentIndex(-1);  // filling an empty box would select its first entry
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

}  // namespace

void cautaClientCombo(QComboBox* combo, int idFurnizor, int tasta, bool silent) {
    cauta(combo, idFurnizor, tasta, silent, Citire::Fundal);
}

void ataseazaCautareClient(QComboBox* combo, std::function<int()> idFurnizor) {
    static const char* const marcaj = "tarveloCautareClient";
    if (!combo || combo->property(marcaj).toBool()) return;
    combo->setProperty(marcaj, true);
    // Enter belongs to the search, not to the keyboard habit of moving on.
    combo->setProperty(modGeneral::proprietateEnterPropriu, true);
    auto* filtru = new CautareClient(combo, std::move(idFurnizor));
    combo->installEventFilter(filtru);
    if (QLineEdit* l = combo->lineEdit()) {
        l->setProperty(modGeneral::proprietateEnterPropriu, true);
        l->installEventFilter(filtru);
    }
}

void cautaClientComboMain(int idFurnizor) {
    QComboBox* combo = comboClientMain();
    if (!combo) return;
    ataseazaCautareClient(combo, [] { return sesiune().faraFirmaActiva() == 1 ? -1 : sesiune().idFirma(); });
    combo->clearEditText();
    // Before the main window shows (the start) there is no window to keep alive, and a worker's own
    // attachment would cost more than the read.
    cauta(combo, idFurnizor, modGeneral::tasta::Enter, true,
          socluri::principalaVizibila() ? Citire::Fundal : Citire::PeLoc);
}

void incarcaComboJudete(QComboBox* cmbJudet, bool cuJudetImplicit) {
    cmbJudet->clear();
    for (const QString& j : modClienti::judete) cmbJudet->addItem(j);
    cmbJudet->setCurrentIndex(-1);
    if (cuJudetImplicit) selecteazaJudet(cmbJudet, tabelsetari::JudetImplicit.text());
}

void selecteazaJudet(QComboBox* cmbJudet, const QString& judet) {
    int gasit = -1;
    for (int i = 0; i < cmbJudet->count(); ++i)
        if (cmbJudet->itemText(i) == judet) gasit = i;
    cmbJudet->setCurrentIndex(gasit);
}

}  // namespace cautareClient
