#include "catalogue/frmCautareProdus.h"
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QSignalBlocker>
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

}  // namespace

void cautaProdusCombo(QComboBox* combo, int tasta, bool silent, bool& dupaCod) {
    if (!combo || tasta != modGeneral::tasta::Enter) return;
    const QString text = combo->currentText().trimmed();
    combo->setEditText(text);
    const RezultatCautare r = cautaProduse(text, dupaCod);
    if (text.isEmpty()) dupaCod = false;
    {
        const QSignalBlocker b(combo);
        combo->clear();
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
        for (const DateProdus& p : r.produse) combo->addItem(p.denumire, p.id);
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

}  // namespace modProduse
