/*
 * Carries a composed document through registration and on to its preview. inregistreaza turns a
 * plain fiscal receipt away, hands other kinds to modInregistrare and copies the outcome into the
 * result type of the socket's interface. previzualizeaza runs last, on the ids just stored, and
 * has no way to change the result already filled in.
 */
#include "documents/socluriDocumente.h"
#include <QApplication>
#include <QWidget>
#include "core/coduri.h"
#include "core/jurnal.h"
#include "core/tabelsetari.h"
#include "documents/modFacturi.h"
#include "ui/rapoarte.h"

using namespace modInregistrare;

socluri::RezultatInregistrare SocluInregistrare::inregistreaza(const compus::DocumentCompus& d) {
    socluri::RezultatInregistrare rez;
    if (d.tip == compus::Tip::BonFiscal) {
        // the plain fiscal receipt goes to the cash register, which this program does not drive yet
        mesaje::arata(QStringLiteral("Bonul fiscal nu poate fi tiparit din aceasta versiune a programului."),
                      mesaje::Butoane::Ok, mesaje::Icon::Critic);
        // The result goes back as constructed, with no field set here and nothing registered.
        return rez;
    }
    Optiuni o;
    // The registration calls back through this to have lots chosen. The active window is looked up
    // at the moment of the call, so the dialog's parent is the window in use then.
    o.alegeLoturi = [](modStoc::AlegereLoturi& a) {
        return socluri::catalog().alegeLoturi(QApplication::activeWindow(), a);
    };
    const Rezultat r = modInregistrare::inregistreaza(d, o);
    rez.idFactura = r.idFactura;
    rez.camp = r.camp;
    rez.linie = r.linie;
    rez.numarPropus = r.numarPropus;
    rez.numarCorectat = r.numarCorectat;
    rez.dupaPierdere = r.dupaPierdere;
    // A state other than Inregistrat or Renuntat counts as Refuzat, so a state added to Rezultat
    // later would be reported as a refusal until it is mapped here.
    rez.stare = r.stare == Rezultat::Inregistrat ? socluri::RezultatInregistrare::Inregistrat
                : r.stare == Rezultat::Renuntat  ? socluri::RezultatInregistrare::Renuntat
                                                 : socluri::RezultatInregistrare::Refuzat;
    // A result marked dupaPierdere is still reported as Inregistrat, but opens no preview.
    if (r.stare == Rezultat::Inregistrat && !r.dupaPierdere) previzualizeaza(d, r.idFactura, r.idChitanta);
    return rez;
}

void SocluInregistrare::previzualizeaza(const compus::DocumentCompus& d, int idFactura, int idChitanta) {
    // printing after registration: never for a template or a registration without questions
    const int tip = compus::codStocat(d);
    if (tip == CodTipAct::FacturaPeriodica || d.automat || !tabelsetari::TiparireDupaInregistrare.da()) return;
    // the kind stored, which a modification keeps from its load
    const bool aviz = tip == CodTipAct::Aviz;
    modErrorHandling::incearca(
        QStringLiteral("cmdInregistreaza"),
        [&] {
            rapoarte::CerereDocument c;
            c.idFactura = idFactura;
            c.idFurnizor = d.idFurnizor;
            c.documente = rapoarte::familieDocument(tip);
            // For an Aviz the VAT lookup is skipped and cuTva stays false, which also rules out
            // VAT per product on the next line, whatever the setting says.
            c.cuTva = !aviz && modFacturi::esteCuTVA(idFactura);
            c.tvaPerProdus = c.cuTva && tabelsetari::TVAPerProdus.da();
            c.textPreferential =
                tabelsetari::TextPreferential.da() ? tabelsetari::TextPreferentialValoare.text() : QString();
            rapoarte::arata(c);
            // The receipt follows its document as a second preview. It needs an id above 0 (the
            // default 0 means no receipt) and the setting's text to be exactly "False"; an empty
            // or differently written value skips it.
            if (idChitanta > 0 && tabelsetari::TiparireFacturaChitanta.text() == QLatin1String("False"))
                rapoarte::arata(rapoarte::CerereChitanta{rapoarte::Mod::Previzualizare, idChitanta, d.idFurnizor});
        },
        QStringLiteral("Eroare vizualizare document inregistrat: "));
}

SocluInregistrare& socluInregistrare() {
    // Built on the first call and shared by all callers, who get a reference and do not own it.
    static SocluInregistrare s;
    return s;
}
