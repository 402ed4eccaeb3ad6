/*
 * Shows a web page in a maximised window under a strip with one check box, whose state is kept in
 * the settings. The constructor builds the strip and asks a plugin for the web view. The page
 * itself is handed over only at the first show, through Form_Load. Every resize runs
 * refaMarimeaWB, which places both areas by hand, as no layout is used.
 */
#include "shell/frmNotificare.h"
#include <unistd.h>
#include <QCheckBox>
#include <QCoreApplication>
#include <QDir>
#include <QPluginLoader>
#include "core/tabelsetari.h"
#include "shell/vizorweb.h"

namespace {
// Twips of the window's layout, 15 to the pixel.
int pixeli(int twips) { return twips / 15; }
}  // namespace

void frmNotificare::pregatesteMotorWeb() {
    // Qt takes this attribute only before the application object exists. The constructor's own
    // call comes too late for it, so an early call at the program's start is what sets it.
    if (!QCoreApplication::instance()) QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    if (geteuid() == 0 && qEnvironmentVariableIsEmpty("QTWEBENGINE_DISABLE_SANDBOX"))
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
}

QWidget* frmNotificare::creeazaVizorWeb(QWidget* parinte, QString* eroare) {
    // only from the program's own folder, never from a search path
    QPluginLoader modul(QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral(TARVELO_VIZOR_WEB)));
    // instance() loads the module on demand, and a null result also fails the cast, so one test
    // covers both a failed load and a foreign plugin. The loader's destructor does not unload the
    // module, so the view can outlive this method.
    auto* fabrica = qobject_cast<FabricaVizorWeb*>(modul.instance());
    if (!fabrica) {
        if (eroare) *eroare = modul.errorString();
        return nullptr;
    }
    return fabrica->creeazaVizor(parinte);
}

frmNotificare::frmNotificare(QWidget* parent, const QUrl& pagina)
    : QWidget(parent, Qt::Window), m_pagina(pagina.isEmpty() ? QUrl(tabelsetari::paginaSuport()) : pagina) {
    pregatesteMotorWeb();
    setObjectName(QStringLiteral("frmNotificare"));
    setWindowTitle(QStringLiteral("Notificare"));
    setWindowState(windowState() | Qt::WindowMaximized);  // a later resize would undo it

    Picture1 = new QWidget(this);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    Picture1->setAutoFillBackground(true);  // the window's own background colour
    chkNotificare = new QCheckBox(QStringLiteral("Am citit. Nu mai arãta."), Picture1);
    chkNotificare->setObjectName(QStringLiteral("chkNotificare"));
    chkNotificare->setAutoFillBackground(true);
    chkNotificare->setStyleSheet(QStringLiteral("QCheckBox { color: white; background-color: #000040; }"));
    chkNotificare->setChecked(tabelsetari::AmCititNotificareaAbonamet.da());
    QString eroare;
    wb = creeazaVizorWeb(this, &eroare);
    if (!wb) {
        qWarning("Notificare: %s", qPrintable(eroare));
        // A plain widget keeps wb non-null, so the layout and Form_Load need no test for a missing
        // module.
        wb = new QWidget(this);
    }
    wb->setObjectName(QStringLiteral("wb"));
    // clicked, unlike toggled, is not emitted by setChecked, so only the user's own action writes
    // the setting.
    connect(chkNotificare, &QCheckBox::clicked, this, &frmNotificare::chkNotificare_Click);
}

void frmNotificare::showEvent(QShowEvent* e) {
    // A window can be shown many times; the flag keeps the page from being loaded again.
    if (!m_incarcat) Form_Load();
    QWidget::showEvent(e);
}

void frmNotificare::Form_Load() {
    m_incarcat = true;
    refaMarimeaWB();
    // only a web page: a file or another scheme in the setting is not opened
    const QString schema = m_pagina.scheme().toLower();
    if (m_pagina.isValid() && (schema == QLatin1String("http") || schema == QLatin1String("https")))
        wb->setProperty("url", m_pagina);
}

void frmNotificare::resizeEvent(QResizeEvent* e) {
    QWidget::resizeEvent(e);
    refaMarimeaWB();
}

void frmNotificare::refaMarimeaWB() {
    const int latime = width(), inaltime = height();
    // For a window 1000 wide and 700 high, the strip starts at 10 and is 950 wide, and the view is
    // 980 by 660. Below 50 pixels of width the strip gets 0, not a negative size.
    const int latimeBanda = qMax(0, latime - pixeli(750));
    const int inaltimeBanda = qMax(chkNotificare->sizeHint().height() + 8, 24);
    Picture1->setGeometry(pixeli(150), 4, latimeBanda, inaltimeBanda);
    chkNotificare->setGeometry(0, 0, latimeBanda, inaltimeBanda);
    // bottom() is top + height - 1: a strip 24 high at 4 gives 27, so the view starts at 31.
    const int susWb = Picture1->geometry().bottom() + 4;
    wb->setGeometry(pixeli(150), susWb, qMax(0, latime - pixeli(300)), qMax(0, inaltime - pixeli(600)));
}

void frmNotificare::chkNotificare_Click() {
    tabelsetari::AmCititNotificareaAbonamet.scrieDaNu(chkNotificare->isChecked());
}
