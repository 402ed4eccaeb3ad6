/*
 * Decodes picture bytes into a label and fits the window around it. The constructor decodes first,
 * because potrivesteFereastra sizes the window from m_areImagine and the label's pixmap, and the
 * event filter turns a mouse release on the label into accept().
 */
#include "partners/frmImagine.h"
#include <QEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QPixmap>
#include <QScreen>

frmImagine::frmImagine(const QByteArray& imagine, QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmImagine"));
    setWindowTitle(QStringLiteral("Vizualizare imagine antet facturi"));
    setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setModal(true);
    Picture1 = new QLabel(this);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    Picture1->setAutoFillBackground(true);
    QPalette p = Picture1->palette();
    p.setColor(QPalette::Window, Qt::white);
    Picture1->setPalette(p);
    Picture1->installEventFilter(this);
    QPixmap px;
    // Empty bytes skip the decoder, and undecodable ones also leave the flag false; the window is
    // then a blank white 200 by 100 box.
    m_areImagine = !imagine.isEmpty() && px.loadFromData(imagine);
    if (m_areImagine) Picture1->setPixmap(px);
    potrivesteFereastra();
}

void frmImagine::potrivesteFereastra() {
    const QSize marime = m_areImagine ? Picture1->pixmap().size() : QSize(200, 100);
    Picture1->setGeometry(QRect(QPoint(0, 0), marime));
    // the window takes the picture's size and keeps it
    setFixedSize(marime);
    if (QScreen* s = screen() ? screen() : QGuiApplication::primaryScreen()) {
        const QRect ecran = s->geometry();
        // The screen's own origin is added so that a second monitor works: origin 1920, width 1920
        // and frame 400 give 1920 + 760 = 2680.
        move(ecran.x() + (ecran.width() - frameGeometry().width()) / 2,
             ecran.y() + (ecran.height() - frameGeometry().height()) / 2);
    }
}

bool frmImagine::eventFilter(QObject* o, QEvent* e) {
    if (o == Picture1 && e->type() == QEvent::MouseButtonRelease) {
        accept();
        return true;
    }
    return QDialog::eventFilter(o, e);
}
