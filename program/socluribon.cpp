#include "program/socluribon.h"
#include "documents/documentcompus.h"
#include "documents/socluriDocumente.h"
#include "fiscal/modBonFiscal.h"

socluri::RezultatInregistrare SocluInregistrareBon::inregistreaza(const compus::DocumentCompus& d) {
    socluri::RezultatInregistrare rez;
    // the device wait runs the window's events: nothing starts until it has returned
    if (modBonFiscal::inregistrareInCurs()) {
        rez.stare = socluri::RezultatInregistrare::Renuntat;
        return rez;
    }
    if (d.mod != compus::Mod::Nou || !d.bonFiscal()) return m_interior.inregistreaza(d);
    const modBonFiscal::Rezultat r = modBonFiscal::inregistreaza(d);
    rez.idFactura = r.idDocument;
    rez.camp = r.camp;
    rez.linie = r.linie;
    rez.numarPropus = r.numarPropus;
    rez.dupaPierdere = r.dupaPierdere;
    rez.stare = r.stare == modBonFiscal::Rezultat::Inregistrat ? socluri::RezultatInregistrare::Inregistrat
                : r.stare == modBonFiscal::Rezultat::Renuntat || r.stare == modBonFiscal::Rezultat::InCurs
                    ? socluri::RezultatInregistrare::Renuntat
                    : socluri::RezultatInregistrare::Refuzat;
    // an invoice paid by receipt is previewed as any invoice
    // (found stored after a lost connection: this action has none to read it with)
    if (r.stare == modBonFiscal::Rezultat::Inregistrat && d.tip == compus::Tip::FacturaBon && !r.dupaPierdere)
        socluInregistrare().previzualizeaza(d, r.idDocument);
    return rez;
}
