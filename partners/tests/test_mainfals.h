#pragma once
#include <QComboBox>
#include <QList>
#include <QWidget>
#include "core/sesiune.h"
#include "ui/interfatamain.h"
#include "ui/socluneutre.h"

// The main window as the partners see it: a client box, the editor's state as a test sets it, and a
// record of what was asked. Selecting a firm puts it into the session, as the main window does.
class MainFals : public InterfataMainNeutra {
public:
    MainFals() : cmbClient(new QComboBox(&fereastra_)) {
        cmbClient->setObjectName(QStringLiteral("cmbClient"));
        cmbClient->setEditable(true);
    }
    void selecteazaFurnizor(int id) override {
        selectate << id;
        Sesiune::Firma f;
        f.id = id;
        sesiune().seteazaFirma(f);
    }
    // the working firm saved: shown again as a selection does, the editor's document kept
    void furnizorDeLucruSalvat(int id) override { salvate << id; }
    void alegereFurnizor() override {}
    QWidget* fereastra() override { return &fereastra_; }
    void show() { fereastra_.show(); }
    StareEditor stareEditor() const override { return stare; }
    QComboBox* comboClient() override { return cmbClient; }
    void clientAdaugat(int id) override { adaugati << id; }
    void golesteCotaTVAProdus() override { ++coteGolite; }
    void incarcaDelegati() override { ++delegatiReincarcati; }

    StareEditor stare;
    QList<int> selectate, salvate, adaugati;
    int coteGolite = 0, delegatiReincarcati = 0;

private:
    QWidget fereastra_;

public:
    QComboBox* cmbClient;
};

// A session of the test's own, installed for its life.
class SesiuneTest {
public:
    SesiuneTest() { instaleazaSesiune(&s_); }
    ~SesiuneTest() { instaleazaSesiune(nullptr); }
    Sesiune& operator*() { return s_; }
    Sesiune* operator->() { return &s_; }

private:
    Sesiune s_;
};

inline void faFirmaDeLucru(int id) {
    if (id <= 0) {
        sesiune().golesteFirma();
        return;
    }
    Sesiune::Firma f;
    f.id = id;
    sesiune().seteazaFirma(f);
}

// The document editor's socket, counting the client list reloads it is asked for.
class EditorFals : public socluri::EditorNeutru {
public:
    EditorFals() { socluri::inregistreaza(this); }
    ~EditorFals() override { socluri::inregistreaza(static_cast<socluri::Editor*>(nullptr)); }
    void clientiSchimbati() override { ++clientiReincarcati; }
    void documentReasezat() override { ++tipActReaplicat; }
    int clientiReincarcati = 0, tipActReaplicat = 0;
};
