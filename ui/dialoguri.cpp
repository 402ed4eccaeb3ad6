#include "ui/dialoguri.h"
#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QFileDialog>
#include <QGridLayout>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollArea>
#include <QSet>
#include <QStatusBar>
#include <QStyle>
#include <QTextEdit>
#include <QTimer>
#include <QWidget>
#include <algorithm>
#include <deque>
#include <memory>
#include <vector>
#include "ui/asteptareserver.h"

namespace mesaje {

void numesteButoane(QMessageBox& box) {
    // Debian's Qt carries no Romanian translation of its own buttons
    static const QList<QPair<QMessageBox::StandardButton, const char*>> nume = {{QMessageBox::Yes, "&Da"},
                                                                                {QMessageBox::No, "&Nu"},
                                                                                {QMessageBox::Ok, "OK"},
                                                                                {QMessageBox::Cancel, "Anuleaza"},
                                                                                {QMessageBox::Retry, "&Reincearca"},
                                                                                {QMessageBox::Abort, "&Abandoneaza"},
                                                                                {QMessageBox::Ignore, "&Ignora"}};
    for (const auto& [b, text] : nume)
        if (QAbstractButton* buton = box.button(b)) buton->setText(QString::fromLatin1(text));
}

QFileDialog* dialogFisier(const CerereFisier& c, QWidget* parinte) {
    QString start = c.folderInitial;
    if (!c.numeInitial.isEmpty()) start = start.isEmpty() ? c.numeInitial : start + "/" + c.numeInitial;
    auto* d = new QFileDialog(parinte, c.titlu, c.tip == CerereFisier::Folder ? c.folderInitial : start, c.filtru);
    // the labels below belong to Qt's own dialog; the platform's would stay in English
    d->setOption(QFileDialog::DontUseNativeDialog);
    d->setLabelText(QFileDialog::LookIn, QStringLiteral("Cauta in:"));
    d->setLabelText(QFileDialog::FileName,
                    c.tip == CerereFisier::Folder ? QStringLiteral("Folder:") : QStringLiteral("Nume fisier:"));
    d->setLabelText(QFileDialog::FileType, QStringLiteral("Tip fisier:"));
    switch (c.tip) {
        case CerereFisier::Deschide:
            d->setAcceptMode(QFileDialog::AcceptOpen);
            d->setFileMode(QFileDialog::ExistingFile);
            d->setLabelText(QFileDialog::Accept, QStringLiteral("&Deschide"));
            break;
        case CerereFisier::Salveaza: {
            d->setAcceptMode(QFileDialog::AcceptSave);
            d->setFileMode(QFileDialog::AnyFile);
            d->setLabelText(QFileDialog::Accept, QStringLiteral("&Salveaza"));
            // a name typed without an extension takes the filter's one
            static const QRegularExpression extensie(QStringLiteral("\\*\\.(\\w+)"));
            const QRegularExpressionMatch m = extensie.match(c.filtru);
            if (m.hasMatch()) d->setDefaultSuffix(m.captured(1));
            break;
        }
        case CerereFisier::Folder:
            d->setFileMode(QFileDialog::Directory);
            d->setOption(QFileDialog::ShowDirsOnly);
            d->setLabelText(QFileDialog::Accept, QStringLiteral("&Alege"));
            break;
    }
    d->setLabelText(QFileDialog::Reject, QStringLiteral("Anuleaza"));  // after the mode, which names it again
    return d;
}

namespace {

QWidget* parinte() { return QApplication::activeWindow(); }

// A key that types text: printable characters, no command modifier (its press, or the check before it whether it is
// a shortcut).
bool esteText(const QKeyEvent& k) {
    if ((k.type() != QEvent::KeyPress && k.type() != QEvent::ShortcutOverride) || k.text().isEmpty()) return false;
    if (k.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) return false;
    for (const QChar c : k.text())
        if (!c.isPrint()) return false;
    return true;
}

// A field the operator types text into, taking it.
bool esteCampText(const QWidget* w) {
    if (!w || !w->isEnabled()) return false;
    if (const auto* l = qobject_cast<const QLineEdit*>(w)) return !l->isReadOnly();
    if (const auto* t = qobject_cast<const QPlainTextEdit*>(w)) return !t->isReadOnly();
    if (const auto* t = qobject_cast<const QTextEdit*>(w)) return !t->isReadOnly();
    if (const auto* c = qobject_cast<const QComboBox*>(w)) return c->isEditable();
    if (const auto* s = qobject_cast<const QAbstractSpinBox*>(w)) return !s->isReadOnly();
    return false;
}

// How the box names a key that does not reach the form.
QString numeTasta(const QKeyEvent& k) {
    if (k.key() == Qt::Key_Return || k.key() == Qt::Key_Enter) return QStringLiteral("Enter");
    if (esteText(k)) return k.text() == QStringLiteral(" ") ? QStringLiteral("Spatiu") : k.text();
    const Qt::KeyboardModifiers m = k.modifiers() & ~Qt::KeypadModifier;
    return QKeySequence(QKeyCombination(m, Qt::Key(k.key()))).toString(QKeySequence::NativeText);
}

// A box no input asked for takes keys only once the typing has paused: every key since it appeared is the form's
// (typed for the form it came over, it would answer it unread) until none came for a moment, and every key after
// that but the box's own (Enter, Space, Esc, Tab, the arrows, Alt+letter) is the form's too and starts the wait
// again. Its buttons cannot be pressed meanwhile, whoever handles Enter or Space. The form's keys are kept, in order;
// of them only text typed into a text field is given back (`ReluareTaste`), and the box names the others.
// The box blocks no window the way Qt's modality does: a window blocked so drops the keys the window system still
// sends it (those typed while the program was busy before the box, and those typed before the box took the focus).
// The box's filter on the whole application keeps them instead, and the input and closing of the other windows
// goes nowhere while the box is the topmost modal one.
class FaraTaste : public QObject {
public:
    FaraTaste(QMessageBox& box, QPointer<QWidget> formular) : QObject(&box), m_box(box), m_formular(formular) {
        m_pauza.setSingleShot(true);
        m_pauza.setInterval(msPauza);
        connect(&m_pauza, &QTimer::timeout, this, &FaraTaste::deschide);
        qApp->installEventFilter(this);
        asteapta();
    }
    ~FaraTaste() override { qApp->removeEventFilter(this); }
    bool eventFilter(QObject* o, QEvent* e) override {
        // a box or window opened over this one handles its own input, under Qt's modality
        if (!o->isWidgetType() || QApplication::activeModalWidget() != &m_box) return false;
        const bool aCutiei = m_box.isAncestorOf(static_cast<QWidget*>(o)) || o == &m_box;
        switch (e->type()) {
            case QEvent::ShortcutOverride:
                if (aCutiei && this->aCutiei(*static_cast<QKeyEvent*>(e))) return false;
                e->accept();  // delivered as a key press, kept below: no shortcut goes off with it
                return true;
            case QEvent::KeyPress: {
                auto* k = static_cast<QKeyEvent*>(e);
                if (aCutiei && this->aCutiei(*k)) {
                    m_apasate.insert(k->key());
                    return false;
                }
                pastreaza(*k);
                return true;
            }
            case QEvent::KeyRelease: {
                auto* k = static_cast<QKeyEvent*>(e);
                if (aCutiei && m_apasate.remove(k->key())) return false;
                return true;
            }
            case QEvent::Shortcut:
                return !aCutiei || !m_gata;
            case QEvent::MouseButtonPress:
            case QEvent::MouseButtonDblClick:
                if (aCutiei) return false;
                aduceInFata();
                return true;
            case QEvent::MouseButtonRelease:
            case QEvent::Wheel:
            case QEvent::ContextMenu:
                return !aCutiei;
            case QEvent::InputMethod:
                if (aCutiei) return false;
                if (!static_cast<QInputMethodEvent*>(e)->commitString().isEmpty())
                    opreste(QStringLiteral("textul metodei de intrare"));
                return true;
            case QEvent::Close:
                // the window system's close of a window under the box
                return !aCutiei && e->spontaneous();
            case QEvent::WindowActivate:
                if (!aCutiei && m_box.isVisible()) aduceInFata();
                return false;
            default:
                return false;
        }
    }
    // The form's keys, in the order they came.
    std::vector<std::unique_ptr<QKeyEvent>> taste() { return std::move(m_taste); }
    static constexpr int msPauza = 1500;

private:
    bool aCutiei(const QKeyEvent& k) const {
        if (!m_gata) return false;
        if (k.modifiers() & Qt::AltModifier) return true;
        switch (k.key()) {
            case Qt::Key_Return:
            case Qt::Key_Enter:
            case Qt::Key_Space:
            case Qt::Key_Escape:
            case Qt::Key_Tab:
            case Qt::Key_Backtab:
            case Qt::Key_Left:
            case Qt::Key_Right:
            case Qt::Key_Up:
            case Qt::Key_Down:
                return true;
            default:
                return false;
        }
    }
    void pastreaza(const QKeyEvent& k) {
        m_taste.emplace_back(static_cast<QKeyEvent*>(k.clone()));
        if (!(esteText(k) && esteCampText(m_formular))) opreste(numeTasta(k));
        asteapta();
    }
    // a key that does not reach the form: the box names it
    void opreste(const QString& nume) {
        if (m_oprite.contains(nume)) return;
        m_oprite << nume;
        m_box.setInformativeText(
            QStringLiteral("Tastele apasate cat timp este afisat acest mesaj nu ajung la formular, in afara de textul "
                           "scris intr-un camp: ") +
            m_oprite.join(QStringLiteral(", ")) + QLatin1Char('.'));
    }
    // typing goes on: the box waits for the next pause
    void asteapta() {
        m_gata = false;
        for (QAbstractButton* b : m_box.buttons()) b->setEnabled(false);
        m_pauza.start();
    }
    void deschide() {
        m_gata = true;
        const QList<QAbstractButton*> butoane = m_box.buttons();
        for (QAbstractButton* b : butoane) b->setEnabled(true);
        if (QAbstractButton* b =
                m_box.defaultButton() ? static_cast<QAbstractButton*>(m_box.defaultButton()) : butoane.value(0))
            b->setFocus();
    }
    void aduceInFata() {
        m_box.raise();
        m_box.activateWindow();
    }

    QMessageBox& m_box;
    QPointer<QWidget> m_formular;
    QTimer m_pauza;
    bool m_gata = false;
    QSet<int> m_apasate;  // keys whose press the box took: their release is its own
    std::vector<std::unique_ptr<QKeyEvent>> m_taste;
    QStringList m_oprite;  // the keys that do not reach the form, as the box names them
};

// The form's keys a box kept, given back one at a time to the widget that has the focus in the form's window, each
// once the action the one before set going has ended (as typed keys come); the form gone, they go with it. Only text
// typed into a text field is given back: Enter, Esc, Tab, a command key or a key for a button would act on the form
// unseen (press its default button, close its window). Keys the window system hands the form's window meanwhile
// (typed after the box closed, while the action that showed it still ran) come after them: text waits its turn
// behind them, and any other key gives back at once what waits before it and then acts as typed, so the operator's
// typing keeps its order.
class ReluareTaste : public QObject {
public:
    ReluareTaste(std::vector<std::unique_ptr<QKeyEvent>> pastrate, QPointer<QWidget> formular)
        : m_formular(std::move(formular)) {
        for (std::unique_ptr<QKeyEvent>& k : pastrate)
            if (esteText(*k)) m_taste.push_back({std::move(k), false});
        if (m_taste.empty() || !m_formular) {
            termina();
            return;
        }
        qApp->installEventFilter(this);
        urmatoarea();
    }
    ~ReluareTaste() override { qApp->removeEventFilter(this); }
    bool eventFilter(QObject* o, QEvent* e) override {
        if (m_terminat || m_reda || !e->spontaneous() || !o->isWidgetType() || !m_formular) return false;
        if (static_cast<QWidget*>(o)->window() != m_formular->window()) return false;
        switch (e->type()) {
            case QEvent::ShortcutOverride: {
                auto* k = static_cast<QKeyEvent*>(e);
                if (!esteText(*k)) return false;
                e->accept();  // delivered as a key press, held below
                return true;
            }
            case QEvent::KeyPress: {
                auto* k = static_cast<QKeyEvent*>(e);
                if (esteText(*k)) {
                    m_taste.push_back({std::unique_ptr<QKeyEvent>(static_cast<QKeyEvent*>(k->clone())), true});
                    m_tinute.insert(k->key());
                    return true;
                }
                // a command typed after the text: the text reaches the form first
                redaToate();
                termina();
                return false;
            }
            case QEvent::KeyRelease:
                return m_tinute.remove(static_cast<QKeyEvent*>(e)->key());
            default:
                return false;
        }
    }

private:
    struct Tasta {
        std::unique_ptr<QKeyEvent> k;
        bool dupa;  // typed after the box closed
    };
    void urmatoarea() {
        laSfarsitulActiunii([self = QPointer<ReluareTaste>(this)] {
            if (self) self->reda();
        });
    }
    QWidget* tinta() const {
        QWidget* f = m_formular->window()->focusWidget();
        return f ? f : m_formular.data();
    }
    // The next key; a box's kept text meets a focus the action moved off a text field: it stays out, and the status
    // line says so (what was typed after goes on).
    void redaUna() {
        Tasta t = std::move(m_taste.front());
        m_taste.pop_front();
        if (!t.dupa && !esteCampText(tinta())) {
            QString text = t.k->text();
            while (!m_taste.empty() && !m_taste.front().dupa) {
                text += m_taste.front().k->text();
                m_taste.pop_front();
            }
            arataStare(QStringLiteral("Textul tastat cat timp era afisat mesajul nu a ajuns la formular: \"") + text +
                       QStringLiteral("\"."));
            return;
        }
        m_reda = true;
        QCoreApplication::sendEvent(tinta(), t.k.get());
        m_reda = false;
    }
    void reda() {
        if (m_terminat) return;
        if (!m_formular || !m_formular->window()->isVisible()) {
            termina();
            return;
        }
        redaUna();
        if (m_taste.empty()) {
            termina();
            return;
        }
        urmatoarea();
    }
    // nothing waits any longer: every later key goes its own way
    void termina() {
        m_terminat = true;
        m_taste.clear();
        deleteLater();
    }
    void redaToate() {
        while (!m_taste.empty() && m_formular && m_formular->window()->isVisible()) redaUna();
        m_taste.clear();
    }

    QPointer<QWidget> m_formular;
    std::deque<Tasta> m_taste;
    QSet<int> m_tinute;  // keys whose press waits here: their release is held too
    bool m_reda = false;
    bool m_terminat = false;
};

class Cutie : public QMessageBox {
public:
    using QMessageBox::QMessageBox;
    QPointer<QWidget> peste;  // the window a box without a parent shows over

protected:
    void showEvent(QShowEvent* e) override {
        if (!e->spontaneous()) incapePeEcran();
        QMessageBox::showEvent(e);
        if (e->spontaneous()) return;
        if (peste) move(peste->window()->frameGeometry().center() - rect().center());
        tineInEcran();
    }
    bool event(QEvent* e) override {
        const bool r = QMessageBox::event(e);
        // the box sizes itself again to its content once shown: it stays whole on its screen
        if (e->type() == QEvent::LayoutRequest && isVisible()) tineInEcran();
        return r;
    }

private:
    // Whole on its screen, the frame included, whatever window it shows over.
    void tineInEcran() {
        QScreen* ecran = peste ? peste->screen() : screen();
        if (!ecran) return;
        const QRect loc = ecran->availableGeometry(), cadru = frameGeometry();
        const int x = std::clamp(cadru.x(), loc.left(), std::max(loc.left(), loc.right() + 1 - cadru.width()));
        const int y = std::clamp(cadru.y(), loc.top(), std::max(loc.top(), loc.bottom() + 1 - cadru.height()));
        if (x != cadru.x() || y != cadru.y()) move(pos() + QPoint(x - cadru.x(), y - cadru.y()));
    }
    // A text taller than the screen scrolls inside the box, whose buttons stay on the screen. Decided before the
    // box sizes itself to its content, which then holds the scrolled text at a fixed size.
    void incapePeEcran() {
        // the box's own label is the one showing its text (Qt keeps no accessor for it)
        QLabel* text = nullptr;
        for (QLabel* l : findChildren<QLabel*>())
            if (!l->text().isEmpty() && l->text() == QMessageBox::text()) text = l;
        auto* grila = qobject_cast<QGridLayout*>(layout());
        QScreen* ecran = peste ? peste->screen() : screen();
        if (m_derulare || !text || !grila || !ecran || text->isHidden()) return;
        const QRect loc = ecran->availableGeometry();
        // the title bar, the margins and the buttons' row, as the box lays them out
        const int rest = 40 + 2 * style()->pixelMetric(QStyle::PM_LayoutTopMargin) + 3 * grila->verticalSpacing() +
                         (buttons().isEmpty() ? 0 : buttons().first()->sizeHint().height());
        const int latimeMaxima = std::max(200, loc.width() - 160);
        QLabel proba;
        proba.setFont(text->font());
        proba.setTextFormat(text->textFormat());
        proba.setText(text->text());
        const int latime = std::min(proba.sizeHint().width(), latimeMaxima);
        proba.setWordWrap(true);
        const int inaltime = proba.heightForWidth(latime);
        if (inaltime + rest <= loc.height()) return;
        const int idx = grila->indexOf(text);
        int rand = 0, coloana = 0, randuri = 1, coloane = 1;
        grila->getItemPosition(idx, &rand, &coloana, &randuri, &coloane);
        auto* copie = new QLabel(text->text());
        copie->setTextFormat(text->textFormat());
        copie->setWordWrap(true);
        copie->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        copie->setTextInteractionFlags(text->textInteractionFlags());
        m_derulare = new QScrollArea(this);
        m_derulare->setFrameShape(QFrame::NoFrame);
        m_derulare->setWidgetResizable(true);
        m_derulare->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        m_derulare->setWidget(copie);
        m_derulare->setFixedSize(latime + style()->pixelMetric(QStyle::PM_ScrollBarExtent) + 8,
                                 std::max(100, loc.height() - rest));
        // the box's own label stays, hidden: the box keeps measuring it
        text->hide();
        grila->addWidget(m_derulare, rand, coloana, randuri, coloane);
    }
    QScrollArea* m_derulare = nullptr;
};

class RaspunzatorReal : public Raspunzator {
public:
    Raspuns raspunde(const Mesaj& m) override {
        const QPointer<QWidget> acoperita = parinte();
        // a box no input asked for is a window of its own over the one it covers, which it does not block (see
        // FaraTaste); it shows over that window's middle, as a child box would
        Cutie box(m.faraTaste ? nullptr : acoperita.data());
        if (m.faraTaste) {
            box.peste = acoperita;
            box.setWindowModality(Qt::WindowModal);
        }
        box.setWindowTitle(m.titlu);
        box.setText(m.text);
        switch (m.icon) {
            case Icon::Implicit:  // chosen before the answerer (iconAles)
            case Icon::Informatie:
                box.setIcon(QMessageBox::Information);
                break;
            case Icon::Intrebare:
                box.setIcon(QMessageBox::Question);
                break;
            case Icon::Atentie:
                box.setIcon(QMessageBox::Warning);
                break;
            case Icon::Critic:
                box.setIcon(QMessageBox::Critical);
                break;
        }
        QMessageBox::StandardButtons b;
        switch (m.butoane) {
            case Butoane::Ok:
                b = QMessageBox::Ok;
                break;
            case Butoane::OkCancel:
                b = QMessageBox::Ok | QMessageBox::Cancel;
                break;
            case Butoane::YesNo:
                b = QMessageBox::Yes | QMessageBox::No;
                break;
            case Butoane::YesNoCancel:
                b = QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
                break;
            case Butoane::RetryCancel:
                b = QMessageBox::Retry | QMessageBox::Cancel;
                break;
            case Butoane::AbortRetryIgnore:
                b = QMessageBox::Abort | QMessageBox::Retry | QMessageBox::Ignore;
                break;
        }
        box.setStandardButtons(b);
        numesteButoane(box);
        if (m.implicitNu && box.button(QMessageBox::No)) box.setDefaultButton(QMessageBox::No);
        const QPointer<QWidget> formular = QApplication::focusWidget();
        FaraTaste* faraTaste = m.faraTaste ? new FaraTaste(box, formular) : nullptr;
        const int ales = box.exec();
        box.hide();
        if (faraTaste) new ReluareTaste(faraTaste->taste(), formular);
        // the window the box covered is active again, as the operator left it: a list's reload button shows only
        // while its window is active, and where no window took the activation a click would only activate it
        if (acoperita && acoperita->isVisible() && !QApplication::activeWindow()) acoperita->activateWindow();
        switch (ales) {
            case QMessageBox::Yes:
                return Yes;
            case QMessageBox::No:
                return No;
            case QMessageBox::Retry:
                return Retry;
            case QMessageBox::Abort:
                return Abort;
            case QMessageBox::Ignore:
                return Ignore;
            case QMessageBox::Ok:
                return Ok;
            default:
                return m.butoane == Butoane::Ok ? Ok : Cancel;
        }
    }
    QString alegeFisier(const CerereFisier& c) override {
        const std::unique_ptr<QFileDialog> d(dialogFisier(c, parinte()));
        if (d->exec() != QDialog::Accepted || d->selectedFiles().isEmpty()) return {};
        return d->selectedFiles().constFirst();
    }
    void stare(const QString& text) override {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            auto* principala = qobject_cast<QMainWindow*>(w);
            if (!principala || !principala->isVisible()) continue;
            if (text.isEmpty())
                principala->statusBar()->clearMessage();
            else
                principala->statusBar()->showMessage(text);
            // the line shows at once, also before a wait that keeps the loop busy
            principala->statusBar()->repaint();
        }
    }
    void asteapta(const QString& text) override { arataAsteptareaReala(text); }
    AlegereTiparire alegeImprimanta(const CerereTiparire& c) override {
        QPrinter p(QPrinter::HighResolution);
        if (!c.imprimanta.isEmpty()) p.setPrinterName(c.imprimanta);
        if (c.pagini > 0) p.setFromTo(1, c.pagini);
        QPrintDialog d(&p, parinte());
        d.setWindowTitle(c.titlu);
        d.setOption(QAbstractPrintDialog::PrintPageRange, false);
        AlegereTiparire a;
        if (d.exec() != QDialog::Accepted) return a;
        a.acceptat = true;
        a.imprimanta = p.printerName();
        if (p.outputFormat() == QPrinter::PdfFormat) a.fisierPdf = p.outputFileName();
        a.copii = std::max(1, p.copyCount());
        return a;
    }
};

}  // namespace

void instaleazaDialoguriReale() {
    static RaspunzatorReal r;
    seteazaRaspunzatorDeBaza(&r);
}

}  // namespace mesaje
