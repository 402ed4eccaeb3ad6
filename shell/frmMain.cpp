#include "frmMain.h"
#include <QCloseEvent>
#include <QLabel>
#include "bazadate.h"
#include "mesaje.h"
#include "versiune.h"

frmMain::frmMain(QWidget* parent) : QMainWindow(parent) {
    setObjectName(QStringLiteral("frmMain"));
    setWindowTitle(caption());
    mesaje::seteazaTitlu(caption());
    auto* zona = new QLabel(this);  // the document editor's area
    zona->setObjectName(QStringLiteral("picFundalColoanaMijloc"));
    setCentralWidget(zona);
    resize(1024, 740);
}

QString frmMain::caption() { return QStringLiteral("Tarvelo v") + QStringLiteral(TARVELO_VERSIUNE); }

void frmMain::closeEvent(QCloseEvent* e) {
    modBazaDate::inchideConexiune();
    e->accept();
}
