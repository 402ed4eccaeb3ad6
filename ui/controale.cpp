/*
 * Builds and paints input controls that share one setup, draws the lookup marks, and detects
 * unsaved changes in a window. The builders return widgets owned by the parent they are given. For
 * the change check, valoriControale turns a window's inputs into a list of strings; the caller
 * keeps the list taken at opening and hands it to poateRenunta, which takes a new one and compares
 * the two.
 */
#include "ui/controale.h"
#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QStyle>
#include <QTextEdit>
#include "core/mesaje.h"

namespace controale {

void puneFundal(QComboBox* combo, const QColor* culoare) {
    if (!culoare) {
        // Assigns the application's palette for this kind of widget, which drops a colour set by
        // an earlier call.
        combo->setPalette(QApplication::palette(combo));
        return;
    }
    QPalette p = combo->palette();
    p.setColor(QPalette::Base, *culoare);
    combo->setPalette(p);
}

// With a 60 pixel text, a 2 pixel frame and no text margins, this gives 60 + 4 + 0 + 4 + 1 = 69.
int latimePentruText(const QLineEdit* caseta, const QString& text) {
    const int cadru =
        caseta->hasFrame() ? caseta->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, caseta) : 0;
    const QMargins m = caseta->textMargins();
    // the box's own inner margin (2 a side) and its cursor's pixel
    return QFontMetrics(caseta->font()).horizontalAdvance(text) + 2 * cadru + m.left() + m.right() + 2 * 2 + 1;
}

QLineEdit* caseta(QWidget* parinte, const char* nume, int lungime) {
    auto* t = new QLineEdit(parinte);
    t->setObjectName(QString::fromLatin1(nume));
    // With 0 the box keeps Qt's own default limit.
    if (lungime > 0) t->setMaxLength(lungime);
    return t;
}

QLineEdit* casetaDreapta(QWidget* parinte, const char* nume, int lungime) {
    QLineEdit* t = caseta(parinte, nume, lungime);
    t->setAlignment(Qt::AlignRight);
    return t;
}

QPlainTextEdit* casetaMultipla(QWidget* parinte, const char* nume, int inaltime, int lungime) {
    auto* t = new QPlainTextEdit(parinte);
    t->setObjectName(QString::fromLatin1(nume));
    t->setTabChangesFocus(true);
    t->setFixedHeight(inaltime);
    if (lungime > 0) {
        // a plain text box has no length limit of its own
        QObject::connect(t, &QPlainTextEdit::textChanged, t, [t, lungime] {
            const QString s = t->toPlainText();
            if (s.size() <= lungime) return;
            // Setting the text would emit textChanged again and re-enter this handler, so the
            // box's signals are held until the block ends.
            const QSignalBlocker b(t);
            // With a limit of 5, "abcdefg" becomes "abcde". Replacing the text sends the cursor to
            // the start, hence the move to the end after it.
            t->setPlainText(s.left(lungime));
            t->moveCursor(QTextCursor::End);
        });
    }
    return t;
}

QPushButton* buton(QWidget* parinte, const QString& text, const char* nume, bool aldin) {
    auto* b = new QPushButton(text, parinte);
    b->setObjectName(QString::fromLatin1(nume));
    // Inside a QDialog a push button is auto-default unless told otherwise, and Enter would press
    // it when it has the focus.
    b->setAutoDefault(false);
    if (aldin) {
        QFont f = b->font();
        f.setBold(true);
        b->setFont(f);
    }
    return b;
}

QLabel* etichetaNecitita(QWidget* parinte, const QString& text) {
    auto* l = new QLabel(text, parinte);
    l->setObjectName(QStringLiteral("lblNecitita"));
    l->setWordWrap(true);
    QPalette p = l->palette();
    p.setColor(QPalette::WindowText, Qt::red);
    l->setPalette(p);
    QFont f = l->font();
    f.setBold(true);
    l->setFont(f);
    // An explicitly hidden child stays hidden when its window is shown, so the caller must show
    // the label itself.
    l->hide();
    return l;
}

QPixmap imagineGasit() {
    QPixmap p(16, 17);
    // A new pixmap's content is undefined until filled; transparency lets the label's background
    // show around the mark.
    p.fill(Qt::transparent);
    QPainter g(&p);
    g.setRenderHint(QPainter::Antialiasing);
    g.setPen(QPen(QColor(0, 150, 0), 2.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    g.drawPolyline(QPolygonF({QPointF(2.5, 9), QPointF(6, 13), QPointF(13.5, 3.5)}));
    return p;
}

QPixmap imagineNegasit() {
    QPixmap p(17, 17);
    p.fill(Qt::transparent);
    QPainter g(&p);
    g.setRenderHint(QPainter::Antialiasing);
    g.setPen(QPen(QColor(210, 0, 0), 2.6, Qt::SolidLine, Qt::RoundCap));
    g.drawLine(QPointF(3.5, 3.5), QPointF(13.5, 13.5));
    g.drawLine(QPointF(13.5, 3.5), QPointF(3.5, 13.5));
    return p;
}

void arataMarcaj(QLabel* eticheta, Marcaj m) {
    // Marcaj::Nimic sets a null pixmap, which removes an earlier mark.
    eticheta->setPixmap(m == Marcaj::Gasit ? imagineGasit() : m == Marcaj::Negasit ? imagineNegasit() : QPixmap());
}

}  // namespace controale

namespace controale {

// The strings carry no control names, so two lists compare by position: adding or removing an
// input between the two calls also counts as a change. A null window gives an empty list.
QStringList valoriControale(const QWidget* fereastra) {
    QStringList v;
    if (!fereastra) return v;
    for (const QWidget* w : fereastra->findChildren<QWidget*>()) {
        if (const auto* e = qobject_cast<const QLineEdit*>(w)) {
            // a combo box's own line is counted with its box
            if (!qobject_cast<const QComboBox*>(w->parentWidget())) v << e->text();
        } else if (const auto* t = qobject_cast<const QPlainTextEdit*>(w)) {
            v << t->toPlainText();
        } else if (const auto* r = qobject_cast<const QTextEdit*>(w)) {
            v << r->toPlainText();
        } else if (const auto* c = qobject_cast<const QComboBox*>(w)) {
            // The index tells apart items with equal captions, and the text catches what is typed
            // into an editable box: the third item "EUR" gives "2|EUR".
            v << QString::number(c->currentIndex()) + QLatin1Char('|') + c->currentText();
        } else if (const auto* b = qobject_cast<const QAbstractButton*>(w); b && b->isCheckable()) {
            v << (b->isChecked() ? QStringLiteral("1") : QStringLiteral("0"));
        } else if (const auto* s = qobject_cast<const QAbstractSpinBox*>(w)) {
            v << s->text();
        } else if (const auto* l = qobject_cast<const QListWidget*>(w)) {
            // a list of choices: what is ticked or selected in it
            QString alese;
            // Each item adds its check state (0 unchecked, 1 partial, 2 checked) and a selection
            // sign: a ticked unselected item followed by an unticked selected one gives "2-0+".
            for (int i = 0; i < l->count(); ++i)
                alese += QString::number(int(l->item(i)->checkState())) + (l->item(i)->isSelected() ? u'+' : u'-');
            v << alese;
        }
    }
    return v;
}

// The empty list is tested first, so a window without input controls also closes without a
// question.
bool poateRenunta(const QWidget* fereastra, const QStringList& laDeschidere) {
    // nothing taken: the window never showed, so the operator changed nothing
    if (laDeschidere.isEmpty() || valoriControale(fereastra) == laDeschidere) return true;
    // Any answer other than Yes keeps the window open.
    return mesaje::intreabaImplicitNu(QStringLiteral("Renuntati la modificari?")) == mesaje::Yes;
}

}  // namespace controale
