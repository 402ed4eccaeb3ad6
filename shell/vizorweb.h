#pragma once
#include <QtPlugin>

class QWidget;

// The notice window's web view lives in a module of its own beside the program, loaded only when the
// window opens: the program and its tests start without the web engine's libraries.
// The view it makes loads a page through its property "url", names it in "title" and reports
// loadFinished(bool).
class FabricaVizorWeb {
public:
    virtual ~FabricaVizorWeb() = default;
    virtual QWidget* creeazaVizor(QWidget* parinte) = 0;
};

#define FabricaVizorWeb_iid "ro.tarvelo.FabricaVizorWeb/1"
Q_DECLARE_INTERFACE(FabricaVizorWeb, FabricaVizorWeb_iid)
