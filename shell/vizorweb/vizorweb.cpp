/*
 * Hands out a QWebEngineView as a plain QWidget owned by the given parent, through a Qt plugin.
 */
#include "shell/vizorweb.h"
#include <QObject>
#include <QWebEngineView>

class ModulVizorWeb : public QObject, public FabricaVizorWeb {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID FabricaVizorWeb_iid)
    Q_INTERFACES(FabricaVizorWeb)
public:
    QWidget* creeazaVizor(QWidget* parinte) override { return new QWebEngineView(parinte); }
};

#include "vizorweb.moc"
