#include "export/frmExportWinMentor.h"
#include <QApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>
#include <functional>
#include "core/ceas.h"
#include "core/eroare.h"
#include "core/mesaje.h"
#include "ui/txtdata.h"

using namespace modExportWinMentor;

frmExportWinMentor::frmExportWinMentor(QWidget* parinte) : QDialog(parinte) {
    setObjectName(QStringLiteral("frmExportWinMentor"));
    setWindowTitle(QStringLiteral("Export WinMentor"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    setWindowFlag(Qt::WindowMinimizeButtonHint, false);
    setWindowFlag(Qt::WindowMaximizeButtonHint, false);
    setModal(true);
    auto* radacina = new QVBoxLayout(this);
    radacina->setSizeConstraint(QLayout::SetFixedSize);

    Frame3 = new QGroupBox(QStringLiteral("Perioada"), this);
    Frame3->setObjectName(QStringLiteral("Frame3"));
    auto* lp = new QGridLayout(Frame3);
    txtDataInitiala = new CasetaData(Frame3);
    txtDataInitiala->setObjectName(QStringLiteral("txtDataInitiala"));
    txtDataFinala = new CasetaData(Frame3);
    txtDataFinala->setObjectName(QStringLiteral("txtDataFinala"));
    lp->addWidget(new QLabel(QStringLiteral("Data initiala:"), Frame3), 0, 0);
    lp->addWidget(txtDataInitiala, 0, 1);
    lp->addWidget(new QLabel(QStringLiteral("Data finala:"), Frame3), 1, 0);
    lp->addWidget(txtDataFinala, 1, 1);
    radacina->addWidget(Frame3);

    auto buton = [&](const QString& text, const char* nume) {
        auto* b = new QPushButton(text, this);
        b->setObjectName(QString::fromLatin1(nume));
        b->setAutoDefault(false);
        radacina->addWidget(b);
        return b;
    };
    cmdExportaFacturiIesire =
        buton(QStringLiteral("Exporta FACTURI IESIRE pentru toate firmele"), "cmdExportaFacturiIesire");
    cmdExportaFacturiIntrareExterne =
        buton(QStringLiteral("Exporta FACTURI INTRARE/INVOICE pentru Carti"), "cmdExportaFacturiIntrareExterne");
    cmdExportaFacturiIntrare = buton(textButonIntrare(configuratie()), "cmdExportaFacturiIntrare");
    cmdExportIncasari = buton(QStringLiteral("Exporta INCASARI pentru toate firmele"), "cmdExportIncasari");
    cmdExportCompensari = buton(QStringLiteral("Exporta Compensarile (nu se mai foloseste)"), "cmdExportCompensari");
    Label2 = new QLabel(QStringLiteral("Pentru compensari se va merge din 15 luna trecuta pana in 15 luna curenta, "
                                       "iar luna din fisier trebuie sa fie prima luna"),
                        this);
    Label2->setObjectName(QStringLiteral("Label2"));
    Label2->setWordWrap(true);
    radacina->addWidget(Label2);
    pBar = new QProgressBar(this);
    pBar->setObjectName(QStringLiteral("pBar"));
    pBar->setTextVisible(false);
    radacina->addWidget(pBar);

    connect(cmdExportaFacturiIesire, &QPushButton::clicked, this, &frmExportWinMentor::cmdExportaFacturiIesire_Click);
    connect(cmdExportaFacturiIntrare, &QPushButton::clicked, this, &frmExportWinMentor::cmdExportaFacturiIntrare_Click);
    connect(cmdExportaFacturiIntrareExterne, &QPushButton::clicked, this,
            &frmExportWinMentor::cmdExportaFacturiIntrareExterne_Click);
    connect(cmdExportIncasari, &QPushButton::clicked, this, &frmExportWinMentor::cmdExportIncasari_Click);
    connect(cmdExportCompensari, &QPushButton::clicked, this, &frmExportWinMentor::cmdExportCompensari_Click);
}

void frmExportWinMentor::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    if (e->spontaneous()) return;
    pBar->setValue(0);
    const auto [inceput, sfarsit] = perioadaImplicita(ceas::azi());
    txtDataInitiala->seteazaTextData(inceput);
    txtDataFinala->seteazaTextData(sfarsit);
}

QList<QPushButton*> frmExportWinMentor::butoane() const {
    return {cmdExportaFacturiIesire, cmdExportaFacturiIntrareExterne, cmdExportaFacturiIntrare, cmdExportIncasari,
            cmdExportCompensari};
}

void frmExportWinMentor::activeaza(bool da) {
    for (QPushButton* b : butoane()) b->setEnabled(da);
}

void frmExportWinMentor::progres(int valoare, int maxim) {
    pBar->setMaximum(maxim);
    pBar->setValue(std::min(valoare, maxim));
    QApplication::processEvents();
}

std::optional<std::pair<QDate, QDate>> frmExportWinMentor::pregateste(Buton b, Configuratie& c) {
    if (ruleaza()) return std::nullopt;
    const std::optional<QDate> inceput = txtDataInitiala->data();
    const std::optional<QDate> sfarsit = txtDataFinala->data();
    if (!inceput || !sfarsit) {
        mesaje::arata(QStringLiteral("Data invalida. Verificati ca data introdusa sa fie in formatul zz/ll/aaaa"),
                      mesaje::Butoane::Ok, mesaje::Icon::Atentie);
        (inceput ? txtDataFinala : txtDataInitiala)->setFocus();
        return std::nullopt;
    }
    c = configuratie();
    const QString lipsa = lipsuri(c, b);
    if (!lipsa.isEmpty()) {
        mesaje::arata(lipsa, mesaje::Butoane::Ok, mesaje::Icon::Atentie);
        return std::nullopt;
    }
    return std::pair{*inceput, *sfarsit};
}

namespace {
struct Dezactivare {
    std::function<void(bool)> activeaza;
    explicit Dezactivare(std::function<void(bool)> a) : activeaza(std::move(a)) { activeaza(false); }
    ~Dezactivare() { activeaza(true); }
};
}  // namespace

void frmExportWinMentor::ruleazaFacturi(const QList<RulareFacturi>& rulari, const QDate& inceput, const QDate& sfarsit,
                                        const Configuratie& c) {
    Dezactivare d([this](bool da) { activeaza(da); });
    for (const RulareFacturi& r : rulari)
        exportaFacturi(c, r, inceput, sfarsit, true, [this](int v, int m) { progres(v, m); });
}

void frmExportWinMentor::cmdExportaFacturiIesire_Click() {
    Configuratie c;
    if (const auto p = pregateste(Buton::Iesire, c)) ruleazaFacturi(c.iesire, p->first, p->second, c);
}

void frmExportWinMentor::cmdExportaFacturiIntrare_Click() {
    Configuratie c;
    if (const auto p = pregateste(Buton::Intrare, c)) ruleazaFacturi(c.intrare, p->first, p->second, c);
}

void frmExportWinMentor::cmdExportaFacturiIntrareExterne_Click() {
    Configuratie c;
    if (const auto p = pregateste(Buton::Carti, c)) ruleazaFacturi(c.carti, p->first, p->second, c);
}

void frmExportWinMentor::cmdExportIncasari_Click() {
    Configuratie c;
    const auto p = pregateste(Buton::Incasari, c);
    if (!p) return;
    Dezactivare d([this](bool da) { activeaza(da); });
    for (const RulareIncasari& r : c.incasari)
        exportaIncasari(c, r, p->first, p->second, [this](int v, int m) { progres(v, m); });
}

void frmExportWinMentor::cmdExportCompensari_Click() {
    Configuratie c;
    const auto p = pregateste(Buton::Compensari, c);
    if (!p) return;
    Dezactivare d([this](bool da) { activeaza(da); });
    try {
        pregatesteFolderExport(Compensari);
    } catch (const Eroare& e) {
        mesaje::arata(e.descriere, mesaje::Butoane::Ok, mesaje::Icon::Critic);
        return;
    }
    exportaCompensari(c, p->first, p->second, [this](int v, int m) { progres(v, m); });
}
