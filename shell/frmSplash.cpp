/*
 * Builds one small frameless window that serves both as the start's progress display and as the
 * about box. The status box and the about text share the same rectangle, and arataCaDespre swaps
 * which of them is seen. Version and web address are filled in by seteazaInterfata, which the
 * constructor calls and which may be called again to refresh them. Clicks on the address reach the
 * browser through an event filter.
 */
#include "shell/frmSplash.h"
#include <QDesktopServices>
#include <QEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTextEdit>
#include <QUrl>
#include "core/globale.h"
#include "core/tabelsetari.h"

frmSplash::frmSplash(QWidget* parent) : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint) {
    setObjectName(QStringLiteral("frmSplash"));
    // Closing only hides the window, so the same object can be shown again; whoever created it
    // must delete it.
    setAttribute(Qt::WA_DeleteOnClose, false);
    setFixedSize(299, 214);
    setAutoFillBackground(true);
    QPalette p = palette();
    // The same grey stands in the style sheet of txtStatusIncarcare, so that the box blends into
    // the window; change both together.
    p.setColor(QPalette::Window, QColor(0x5B, 0x5B, 0x5B));
    setPalette(p);

    // The shadow is created first, so the white title, a later sibling, is painted over it. It
    // sits 4 pixels lower, at 18 against 14.
    lblTitluUmbra = new QLabel(QStringLiteral("Tarvelo"), this);
    lblTitlu = new QLabel(QStringLiteral("Tarvelo"), this);
    for (QLabel* l : {lblTitluUmbra, lblTitlu}) {
        l->setFont(QFont(QStringLiteral("Verdana"), 14, QFont::Bold));
        l->setAlignment(Qt::AlignCenter);
    }
    lblTitlu->setStyleSheet(QStringLiteral("color: white"));
    lblTitluUmbra->setStyleSheet(QStringLiteral("color: black"));
    lblTitlu->setGeometry(0, 14, 299, 30);
    lblTitluUmbra->setGeometry(0, 18, 299, 30);

    lblVersiune = new QLabel(this);
    lblVersiune->setObjectName(QStringLiteral("lblVersiune"));
    lblVersiune->setStyleSheet(QStringLiteral("color: white; font-weight: bold"));
    lblVersiune->setAlignment(Qt::AlignCenter);
    lblVersiune->setGeometry(0, 46, 299, 18);

    txtStatusIncarcare = new QTextEdit(this);
    txtStatusIncarcare->setObjectName(QStringLiteral("txtStatusIncarcare"));
    txtStatusIncarcare->setReadOnly(true);
    // Disabled as well as read-only, so it takes neither focus nor selection; text set from code
    // still appears.
    txtStatusIncarcare->setEnabled(false);
    txtStatusIncarcare->setFrameShape(QFrame::NoFrame);
    txtStatusIncarcare->setStyleSheet(
        QStringLiteral("QTextEdit { background: #5B5B5B; color: white; font: bold 8pt 'Tahoma'; }"));
    txtStatusIncarcare->setGeometry(10, 70, 279, 110);

    lblContinut = new QLabel(this);
    lblContinut->setObjectName(QStringLiteral("lblContinut"));
    lblContinut->setStyleSheet(QStringLiteral("color: white"));
    lblContinut->setAlignment(Qt::AlignCenter);
    lblContinut->setWordWrap(true);
    lblContinut->setGeometry(10, 70, 279, 110);
    lblContinut->hide();

    Label5 = new QLabel(this);
    Label5->setObjectName(QStringLiteral("Label5"));
    Label5->setStyleSheet(QStringLiteral("color: white; text-decoration: underline"));
    Label5->setAlignment(Qt::AlignCenter);
    Label5->setCursor(Qt::PointingHandCursor);
    Label5->setGeometry(0, 190, 299, 18);
    // QLabel has no clicked signal, so the mouse release is caught in eventFilter.
    Label5->installEventFilter(this);

    cmdIesire = new QPushButton(QStringLiteral("X"), this);
    cmdIesire->setObjectName(QStringLiteral("cmdIesire"));
    cmdIesire->setGeometry(275, 4, 20, 20);
    connect(cmdIesire, &QPushButton::clicked, this, &QWidget::close);

    seteazaInterfata();
    // On a 1920 x 1080 screen at the origin the centres are (959, 539) and (149, 106), so the
    // window goes to (810, 433). Without a screen the position is left to the window system.
    if (QScreen* s = QGuiApplication::primaryScreen()) move(s->geometry().center() - rect().center());
}

void frmSplash::seteazaInterfata() {
    lblVersiune->setText(QStringLiteral("v") + globale::versiuneProgram);
    Label5->setText(tabelsetari::adresaWeb());
    lblContinut->setText(QStringLiteral("Tarvelo v") + globale::versiuneProgram +
                         QStringLiteral("\nProgram de facturare"));
}

// Call it when a step begins, not when it ends: each new message marks the one before as done. "A"
// and then "B" give "AOK!" with "B" on the next line, and the last message stays without its
// "OK!".
void frmSplash::refreshStatusIncarcare(const QString& mesaj) {
    if (txtStatusIncarcare->toPlainText().isEmpty())
        txtStatusIncarcare->setPlainText(mesaj);
    else
        txtStatusIncarcare->setPlainText(txtStatusIncarcare->toPlainText() + QStringLiteral("OK!\n") + mesaj);
}

void frmSplash::arataCaDespre() {
    // The start hides this button, so it has to be brought back here.
    cmdIesire->show();
    show();
    txtStatusIncarcare->hide();
    lblContinut->show();
}

bool frmSplash::eventFilter(QObject* o, QEvent* e) {
    if (o == Label5 && e->type() == QEvent::MouseButtonRelease && !tabelsetari::adresaWeb().isEmpty())
        QDesktopServices::openUrl(QUrl(tabelsetari::adresaWeb()));
    // The click is not consumed; the label still gets its event.
    return QWidget::eventFilter(o, e);
}
