#pragma once
#include <QList>
#include <QPair>
#include <QString>
#include <functional>
#include <optional>
#include "mail/email.h"

// Mail templates (table modelemail) and the mail of a report: the message filled from the mail
// settings, the validity gate, and the send with its PDF attachment.
namespace modMail {

struct ModelEmail {
    int id = 0;
    QString nume, sursa, destinatie, subiect, text;
};

// Template names in name order, each with its id.
QList<QPair<QString, int>> listaModele();
std::optional<ModelEmail> citesteModel(int id);
// Inserts a template whose id is 0 or less (the new id comes back from the insert), else updates it.
// Returns the template's id.
int salveazaModel(const ModelEmail& m);

// The template's sender, subject or text; "" when there is no such template.
QString getSursaDinModel(int idModel);
QString getSubiectDinModel(int idModel);
QString getTextDinModel(int idModel);

// A message from the mail settings: server, user, password, first destination, sender, subject and
// text, port (a port below 1 or above 65535 writes "25" back and keeps 25) and encryption; not activ.
// An invoice whose client has addresses goes to them.
email mesajDinSetari(bool esteFactura, const QString& emailClient);

// The message of the gate: the mail settings or the recipient are missing.
inline const QString mesajNeconfigurat = QStringLiteral(
    "Pentru a putea trimite e-mail-uri va rugam configurati serverul de mail\n"
    "folosind meniul Optiuni -> Setari program -> E-mail si sa va asigurati ca clientul dvs. are setata o adresa de "
    "email valida!");
// Valid: activ. Not valid: the configuration message, and not activ.
bool itsOKgoMail(email& m);

// What the mail needs of the report on show.
struct RaportMail {
    QString titlu, descriere;
    bool esteFactura = false;
    QString emailClient;
    // Writes the report as a PDF file at the given path; throws Eroare when it cannot.
    std::function<void(const QString& fisier)> exportaPdf;
};

// The attachment's name: the label, a blank, the title and ".pdf", with path separators and
// controls replaced so the name stays one file in its folder. The name before ".pdf" takes at most
// lungimeMaximaNumeAtasament bytes in UTF-8: a long label is cut, the title kept.
inline constexpr qsizetype lungimeMaximaNumeAtasament = 200;
QString numeAtasament(const RaportMail& r);

// The rest of the mail once the message is ready (activ or not): the PDF into a private temporary
// folder, the login and copy settings, the send, the folder removed, and the outcome message. A
// failed export is the outcome "Eroare la trimitere eMail!" with its reason, and nothing is sent.
void trimite(email& m, const RaportMail& r);

}  // namespace modMail
