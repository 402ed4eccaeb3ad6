#include "ui/controale.h"
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalBlocker>

namespace controale {

void puneFundal(QComboBox* combo, const QColor* culoare) {
    if (!culoare) {
        combo->setPalette(QApplication::palette(combo));
        return;
    }
    QPalette p = combo->palette();
    p.setColor(QPalette::Base, *culoare);
    combo->setPalette(p);
}

QLineEdit* caseta(QWidget* parinte, const char* nume, int lungime) {
    auto* t = new QLineEdit(parinte);
    t->setObjectName(QString::fromLatin1(nume));
    if (lungime > 0) t->setMaxLength(lungime);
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
            const QSignalBlocker b(t);
            t->setPlainText(s.left(lungime));
            t->moveCursor(QTextCursor::End);
        });
    }
    return t;
}

QPushButton* buton(QWidget* parinte, const QString& text, const char* nume, bool aldin) {
    auto* b = new QPushButton(text, parinte);
    b->setObjectName(QString::fromLatin1(nume));
    b->setAutoDefault(false);
    if (aldin) {
        QFont f = b->font();
        f.setBold(true);
        b->setFont(f);
    }
    return b;
}

QPixmap imagineGasit() {
    QPixmap p(16, 17);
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
    eticheta->setPixmap(m == Marcaj::Gasit ? imagineGasit() : m == Marcaj::Negasit ? imagineNegasit() : QPixmap());
}

}  // namespace controale
