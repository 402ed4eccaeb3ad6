#pragma once
#include <QString>
#include "partners/modClienti.h"

// The shop customer behind an order row becomes a client of the run's firm: a firm is found by its
// fiscal code, a private person by phone; the client found gets the customer id in `idimport`,
// otherwise a new client is written with it. Keys are compared normalised, an empty key never
// matches, and a customer already linked to a client of the firm is never inserted again.
namespace modMagazin {

// The client of one shop row, as the order import builds it.
struct ClientMagazin {
    QString denumire, cif, nrregcom, tara, sediu, punctlucru, judet, banca, cont, persoanacontact, telefon, altedate,
        adresacorespondenta, email;
    bool pf = false;
    int idimport = 0;  // the shop's id_customer
    int idFurnizor = 0;
};

// The fiscal code as stored: blanks removed, upper case ("ro 123" -> "RO123").
QString cifStocat(const QString& cif);
// The lookup key of a fiscal code: the stored form without a leading "RO" ("RO 123" -> "123").
QString cheieCif(const QString& cif);
// The lookup key (and stored form) of a phone: trimmed, without blanks, "-" and "/".
QString cheieTelefon(const QString& telefon);

// The first client of the firm (lowest id) whose fiscal code, normalised, is the code with or
// without "RO"; the empty record (id 0) for an empty code or none.
DateClient getDateClientDupaCIF(const QString& cif, int idFurnizor);
// The first client of the firm whose phone without blanks, "-" and "/" is the phone's; the empty
// record for an empty phone or none.
DateClient getDateClientDupaTelefon(const QString& telefon, int idFurnizor);

// The first client (lowest id) of the firm linked to the customer; 0 when none.
int getIDClientDin(int idCustomer, int idFurnizor);
bool ExistaClientul(int idCustomer, int idFurnizor);

// Links the customer to a matching client of the firm or inserts a new one; runs inside the caller's
// transaction when one is open. A private customer without a phone is told about and still gets a
// client of its own.
void importaClient(const ClientMagazin& c);

}  // namespace modMagazin
