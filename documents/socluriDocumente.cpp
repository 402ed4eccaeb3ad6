#include "documents/socluriDocumente.h"
#include <QApplication>
#include <QWidget>
#include "core/coduri.h"
#include "core/jurnal.h"
#include "core/tabelsetari.h"
#include "documents/modFacturi.h"

using namespace modInregistrare;

socluri::RezultatInregistrare SocluInregistrare::inregistreaza(const compus::DocumentCompus& d) {
    socluri::RezultatInregistrare rez;
    if (d.tip == compus::Tip::BonFiscal) {
        // the plain fiscal receipt goes to the cash register, which this program does not drive yet
        mesaje::arata(QStringLiteral("Bonul fiscal nu poate fi tiparit din aceasta versiune a programului."),
                      mesaje::Butoane::Ok, mesaje::Icon::Critic);
        return rez;
    }
    Optiuni o;
    o.alegeLoturi = [](modStoc::AlegereLoturi& a) {
        return socluri::catalog().alegeLoturi(QApplication::activeWindow(), a);
    };
    const Rezultat r = modInregistrare::inregistreaza(d, o);
    rez.idFactura = r.idFactura;
    rez.camp = r.camp;
    rez.numarPropus = r.numarPropus;
    rez.numarCorectat = r.numarCorectat;
    rez.stare = r.stare == Rezultat::Inregistrat ? socluri::RezultatInregistrare::Inregistrat
                : r.stare == Rezultat::Renuntat  ? socluri::RezultatInregistrare::Renuntat
                                                 : socluri::RezultatInregistrare::Refuzat;
    if (r.stare == Rezultat::Inregistrat) previzualizeaza(d, r.idFactura, r.idChitanta);
    return rez;
}

void SocluInregistrare::previzualizeaza(const compus::DocumentCompus& d, int idFactura, int idChitanta) {
    // printing after registration: never for a template or a registration without questions
    const int tip = compus::codStocat(d);
    if (!arataRaport || tip == CodTipAct::FacturaPeriodica || d.automat || !tabelsetari::TiparireDupaInregistrare.da())
        return;
    const QString preferential =
        tabelsetari::TextPreferential.da() ? tabelsetari::TextPreferentialValoare.text() : QString();
    const bool proforma = d.tip == compus::Tip::Proforma;
    const bool aviz = d.tip == compus::Tip::Aviz;
    const QString filtru = QString(proforma ? "tip=3" : "tip<>3") + (aviz ? " and tip=5" : " and tip<5");
    modErrorHandling::incearca(QStringLiteral("cmdInregistreaza"), [&] {
        const bool cuTva = modFacturi::esteCuTVA(idFactura);
        if (!aviz && cuTva)
            arataRaport(QStringLiteral("factura"), {idFactura, QString::number(d.idFurnizor), filtru,
                                                    tabelsetari::TVAPerProdus.da() ? 1 : 0, preferential});
        else
            arataRaport(QStringLiteral("facturaN"), {idFactura, QString::number(d.idFurnizor), filtru, preferential});
        if (idChitanta > 0 && tabelsetari::TiparireFacturaChitanta.text() == QLatin1String("False"))
            arataRaport(QStringLiteral("chitanta"), {idChitanta, QString::number(d.idFurnizor)});
    });
}

SocluInregistrare& socluInregistrare() {
    static SocluInregistrare s;
    return s;
}
