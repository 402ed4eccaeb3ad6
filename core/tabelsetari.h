#pragma once
#include <QString>
#include <QStringList>
#include <optional>
#include <span>

// The table of every setting of the program, each with the one rule by which every reader (the
// options dialog included) turns its stored text into a value. Writers store yes/no values as the
// exact texts "True" and "False" and numbers as decimal text without grouping, so reading a value and
// writing back what was read never changes its meaning.
namespace tabelsetari {

enum class Regula {
    EsteTrue,      // yes only for the exact text "True"; absent: no
    NuEsteFalse,   // yes unless the exact text "False"; absent: yes
    PrimulT,       // yes when the text begins with the capital "T"; absent: no
    DaNu,          // "True"/"False" in any case; anything else gives the setting's default
    NumarInceput,  // the leading decimal number of the text; 0 when it does not begin with one
    Numar,         // a whole or real number; anything else gives the setting's default
    Text,          // the stored text unchanged
    Cuvant,        // compared with fixed texts; anything else is the "other" branch
};

// The rules on a stored text.
bool esteTrue(const QString& text);
bool nuEsteFalse(const QString& text);
bool primulT(const QString& text);
std::optional<bool> caDaNu(const QString& text);
double numarInceput(const QString& text);
std::optional<double> caNumar(const QString& text);

inline const QString subcheieImportProduse = QStringLiteral("ImportProduse");
inline const QString subcheieImportClienti = QStringLiteral("ImportClienti");

struct Setare {
    const char* nume;
    Regula regula;
    const char* subcheie = "";      // "" for the program key itself
    double implicit = 0;            // DaNu and Numar: the value of an absent or unconvertible text (yes = 1)
    const char* textImplicit = "";  // Text: what an empty stored text reads as

    QString numeSetare() const { return QString::fromLatin1(nume); }
    QString cale() const;             // registry-style path for the settings store
    QString text() const;             // the stored text ("" when absent)
    QString textSauImplicit() const;  // the stored text, or textImplicit when it is empty
    bool exista() const;              // a non-empty text is stored
    // The value by the setting's rule. da() is for the yes/no rules, numar() for the numeric ones.
    bool da() const;
    double numar() const;
    long long intreg() const;  // the whole part of numar() (towards minus infinity)
    // Numar: nothing when the stored text is not a number (callers that report the failure).
    std::optional<double> numarStrict() const;
    // Cuvant: the position of the stored text among `variante` (case counts), -1 for any other text.
    int cuvant(const QStringList& variante) const;
    // For a reader that refuses a stored text that is not the number it needs (`ceTrebuie`: "un numar intreg"): the
    // setting, the settings file and the text it holds, or that it is missing there, in the operator's words.
    QString faraNumar(const QString& ceTrebuie) const;

    // Writers; false (after the store's own report) when nothing was written.
    bool scrieText(const QString& valoare) const;
    bool scrieDaNu(bool valoare) const;  // "True" / "False"
    bool scrieNumar(long long valoare) const;
    // As scrieText, without the store's own message: the caller reports `eroare` in its own words.
    bool scrieFaraMesaj(const QString& valoare, QString* eroare) const;
};

// General, pricing and documents
inline constexpr Setare NrZecimale{"NrZecimale", Regula::NumarInceput};
inline constexpr Setare PreturiFaraTva{"PreturiFaraTva", Regula::EsteTrue};
inline constexpr Setare ForteazaRotunjirePret{"ForteazaRotunjirePret", Regula::EsteTrue};
inline constexpr Setare TVAPerProdus{"TVAPerProdus", Regula::PrimulT};
inline constexpr Setare DiscountPerProdus{"DiscountPerProdus", Regula::EsteTrue};
inline constexpr Setare CotaTVA{"CotaTVA", Regula::Text};
inline constexpr Setare ZileScadenta{"ZileScadenta", Regula::Numar, "", 0};
inline constexpr Setare ValoareAviz{"ValoareAviz", Regula::PrimulT};
inline constexpr Setare NomenclatorProduse{"NomenclatorProduse", Regula::EsteTrue};
inline constexpr Setare ClientiGlobali{"ClientiGlobali", Regula::EsteTrue};
inline constexpr Setare JudetImplicit{"JudetImplicit", Regula::Text};
inline constexpr Setare UltimFurnizor{"UltimFurnizor", Regula::Text};
inline constexpr Setare MonedaCurenta{"MonedaCurenta", Regula::Text};
inline constexpr Setare ActualizareAutomataCurs{"ActualizareAutomataCurs", Regula::PrimulT};
inline constexpr Setare ExplicatiiProdus{"ExplicatiiProdus", Regula::PrimulT};
inline constexpr Setare PreturiRON{"PreturiRON", Regula::PrimulT};
inline constexpr Setare TextPreferential{"TextPreferential", Regula::PrimulT};
inline constexpr Setare TextPreferentialValoare{"TextPreferentialValoare", Regula::Text};
inline constexpr Setare ResetareNumerotare{"ResetareNumerotare", Regula::EsteTrue};
inline constexpr Setare LungimeSerieFactura{"LungimeSerieFactura", Regula::Numar, "", 3};
inline constexpr Setare SumaInLitereCuSpatii{"SumaInLitereCuSpatii", Regula::EsteTrue};
inline constexpr Setare TiparireDupaInregistrare{"TiparireDupaInregistrare", Regula::EsteTrue};
inline constexpr Setare ActivarePenalizari{"ActivarePenalizari", Regula::EsteTrue};
inline constexpr Setare IntervalPenalizari{"IntervalPenalizari", Regula::NumarInceput};
inline constexpr Setare DescarcareExplicitaStoc{"DescarcareExplicitaStoc", Regula::DaNu, "", 0};
inline constexpr Setare ExportWinMentor{"ExportWinMentor", Regula::EsteTrue};
inline constexpr Setare ExportWinMentorMajuscule{"ExportWinMentorMajuscule", Regula::EsteTrue};
// The accounting export's installation data (empty: the button that needs it says so and writes nothing).
// Runs are separated by ";", their fields by ",": "firma,serie" (sales), "firma,serie,client" (purchases,
// the client may be empty), "firma,cont" (collections, the account may be empty).
inline constexpr Setare ExportWinMentorRulariIesire{"ExportWinMentorRulariIesire", Regula::Text};
inline constexpr Setare ExportWinMentorRulariIntrare{"ExportWinMentorRulariIntrare", Regula::Text};
inline constexpr Setare ExportWinMentorRulariInvoice{"ExportWinMentorRulariInvoice", Regula::Text};
inline constexpr Setare ExportWinMentorRulariIntrareCarti{"ExportWinMentorRulariIntrareCarti", Regula::Text};
inline constexpr Setare ExportWinMentorRulariIncasari{"ExportWinMentorRulariIncasari", Regula::Text};
// Payment types: "id,id,..." of a run without account; "cont=id;cont=id" of the accounts that have one.
inline constexpr Setare ExportWinMentorTipuriFaraCont{"ExportWinMentorTipuriFaraCont", Regula::Text};
inline constexpr Setare ExportWinMentorTipuriConturi{"ExportWinMentorTipuriConturi", Regula::Text};
// Bank blocks "firma|cont|NumeBanca|SimbolBanca|NumeCont|LocalitateCont|NrCont;...": cont "*" for any
// account; {cont} stands for the run's account, {cont6} for its last six characters.
inline constexpr Setare ExportWinMentorBanci{"ExportWinMentorBanci", Regula::Text};
inline constexpr Setare ExportWinMentorTipCompensare{"ExportWinMentorTipCompensare", Regula::Text};
inline constexpr Setare ExportWinMentorPartenerCompensare{"ExportWinMentorPartenerCompensare", Regula::Text};
inline constexpr Setare ExportWinMentorGestiuneSaltele{"ExportWinMentorGestiuneSaltele", Regula::Text};
// "id,id,...": clients whose locality in the partner file is their seat as written.
inline constexpr Setare ExportWinMentorClientiSediu{"ExportWinMentorClientiSediu", Regula::Text};
// The export's installation data as the options page "Export documente" shows it, in its order.
struct CampExport {
    const Setare* setare;
    const char* eticheta;
};
inline constexpr CampExport campuriExport[] = {
    {&ExportWinMentorRulariIesire, "Facturi iesire (firma,serie;...)"},
    {&ExportWinMentorRulariIntrare, "Facturi intrare de la o firma (firma,serie,client;...)"},
    {&ExportWinMentorRulariInvoice, "Facturi INVOICE (firma,serie;...)"},
    {&ExportWinMentorRulariIntrareCarti, "Facturi intrare carti (firma,serie,client;...)"},
    {&ExportWinMentorRulariIncasari, "Incasari (firma,cont;...)"},
    {&ExportWinMentorTipuriFaraCont, "Tipuri de plata fara cont (id,id,...)"},
    {&ExportWinMentorTipuriConturi, "Tipuri de plata pe cont (cont=id;...)"},
    {&ExportWinMentorBanci, "Banci (firma|cont|banca|simbol|nume cont|localitate|nr. cont;...)"},
    {&ExportWinMentorTipCompensare, "Tipul de plata al compensarilor"},
    {&ExportWinMentorPartenerCompensare, "Codul partenerului compensarilor"},
    {&ExportWinMentorGestiuneSaltele, "Gestiunea saltelelor"},
    {&ExportWinMentorClientiSediu, "Clienti cu localitatea din sediu (id,id,...)"},
};
inline constexpr Setare AmCititNotificareaAbonamet{"AmCititNotificareaAbonamet", Regula::EsteTrue};
inline constexpr Setare Cale{"cale", Regula::Text};

// Printing and reports
inline constexpr Setare TiparireModelFactura{"TiparireModelFactura", Regula::NumarInceput};
inline constexpr Setare TiparireFacturaSimpla{"TiparireFacturaSimpla", Regula::EsteTrue};
inline constexpr Setare TiparireFacturaChitanta{"TiparireFacturaChitanta", Regula::EsteTrue};
inline constexpr Setare TiparireFacturaFactura{"TiparireFacturaFactura", Regula::EsteTrue};
inline constexpr Setare TiparireChitantaChitanta{"TiparireChitantaChitanta", Regula::EsteTrue};
inline constexpr Setare LimbaDocument{"LimbaDocument", Regula::NumarInceput};
inline constexpr Setare TiparireLogo{"TiparireLogo", Regula::EsteTrue};
inline constexpr Setare TiparireOra{"TiparireOra", Regula::EsteTrue};
inline constexpr Setare TiparireCodProdus{"TiparireCodProdus", Regula::EsteTrue};
// Margins in twips; 567 (10 mm) when never written.
inline constexpr Setare RaportMargineSus{"RaportMargineSus", Regula::Numar, "", 567};
inline constexpr Setare RaportMargineJos{"RaportMargineJos", Regula::Numar, "", 567};
inline constexpr Setare RaportMargineStanga{"RaportMargineStanga", Regula::Numar, "", 567};
inline constexpr Setare RaportMargineDreapta{"RaportMargineDreapta", Regula::Numar, "", 567};
// Seconds a report's data may take to read before the drawing is stopped; 120 when never written.
inline constexpr Setare RaportLimitaCitire{"RaportLimitaCitire", Regula::Numar, "", 120};
inline constexpr Setare CaleExportPdf{"CaleExportPdf", Regula::Text};
inline constexpr Setare ImprimantaNume{"ImprimantaNume", Regula::Text};
inline constexpr Setare ImprimantaCopies{"ImprimantaCopies", Regula::NumarInceput};
inline constexpr Setare ImprimantaOrientation{"ImprimantaOrientation", Regula::NumarInceput};
inline constexpr Setare ImprimantaColorMode{"ImprimantaColorMode", Regula::NumarInceput};
inline constexpr Setare ImprimantaDuplex{"ImprimantaDuplex", Regula::NumarInceput};
inline constexpr Setare ImprimantaPaperBin{"ImprimantaPaperBin", Regula::NumarInceput};
inline constexpr Setare ImprimantaPaperSize{"ImprimantaPaperSize", Regula::NumarInceput};
inline constexpr Setare ImprimantaPrintQuality{"ImprimantaPrintQuality", Regula::NumarInceput};

// Backups
inline constexpr Setare SalvariSiguranta{"SalvariSiguranta", Regula::EsteTrue};
inline constexpr Setare FrecventaSalvari{"FrecventaSalvari", Regula::NumarInceput};
inline constexpr Setare DestinatieSalvari{"DestinatieSalvari", Regula::Text};
inline constexpr Setare UltimaSalvare{"UltimaSalvare", Regula::Text};

// E-mail (mailParola holds the stored form; read and write it through parolamail.h)
inline constexpr Setare MailServer{"mailServer", Regula::Text};
inline constexpr Setare MailUsername{"mailUsername", Regula::Text};
inline constexpr Setare MailParola{"mailParola", Regula::Text};
inline constexpr Setare MailPort{"mailPort", Regula::NumarInceput};
inline constexpr Setare MailSSL{"mailSSL", Regula::EsteTrue};
inline constexpr Setare ServerAutentificare{"ServerAutentificare", Regula::EsteTrue};
inline constexpr Setare CopieMail{"CopieMail", Regula::EsteTrue};
inline constexpr Setare MailDestinatieCopie{"mailDestinatieCopie", Regula::Text};
inline constexpr Setare MailDestinatie{"mailDestinatie", Regula::Text};
inline constexpr Setare MailSursa{"mailSursa", Regula::Text};
inline constexpr Setare MailSubiect{"mailSubiect", Regula::Text};
inline constexpr Setare MailText{"mailText", Regula::Text};

// Cash register and exchange folder
inline constexpr Setare CasaMarcat{"CasaMarcat", Regula::Cuvant};
inline constexpr Setare CaleBonFiscal{"CaleBonFiscal", Regula::Text};
inline constexpr Setare MesajSuplimentarBon{"MesajSuplimentarBon", Regula::Text};
inline constexpr Setare SeparatorZecimaleBon{"SeparatorZecimaleBon", Regula::NuEsteFalse};
inline constexpr Setare ProgramCasaMarcat{"ProgramCasaMarcat", Regula::Cuvant};
inline constexpr Setare ProgramCasaMarcatVersiune{"ProgramCasaMarcatVersiune", Regula::Cuvant};
// The program one device starts after a hand-over; empty: "start.bat" of the exchange folder.
inline constexpr Setare ProgramPornireCasaMarcat{"ProgramPornireCasaMarcat", Regula::Text};

// The installation's own addresses and the maker's service account
inline constexpr Setare AdresaWeb{"AdresaWeb", Regula::Text, "", 0, "https://www.tarvelo.ro"};
inline constexpr Setare PaginaSuport{"PaginaSuport", Regula::Text};            // empty: the site's "/suport"
inline constexpr Setare AdresaFirmaOnline{"AdresaFirmaOnline", Regula::Text};  // empty: no company lookup
inline constexpr Setare UtilizatorServiciu{"UtilizatorServiciu", Regula::Text, "", 0, "59062"};
inline constexpr Setare ParolaServiciu{"ParolaServiciu", Regula::Text, "", 0, "59062"};

// Database location
inline constexpr Setare ConnectionString{"ConnectionString", Regula::Text};
inline constexpr Setare ModLucru{"ModLucru", Regula::Cuvant};

// Exchange-rate feed: the feed's own address, or scheme, host and port of the page "/cursbnr.php"; by
// default the national bank's public daily feed, whose document is the one the download reads
inline constexpr Setare AdresaCursBNR{"AdresaCursBNR", Regula::Text, "", 0, "https://www.bnr.ro/nbrfxrates.xml"};

// TarveloUpdate: the update server (host, or host:port), its account, and the Ed25519 public key (64 hex
// digits) that every setup kit's signature must check against
inline constexpr Setare ServerActualizare{"ServerActualizare", Regula::Text, "", 0, "ftp.tarvelo.ro"};
inline constexpr Setare UtilizatorActualizare{"UtilizatorActualizare", Regula::Text, "", 0, "actualizari@tarvelo.ro"};
inline constexpr Setare ParolaActualizare{"ParolaActualizare", Regula::Text, "", 0, "Kp7#vW2z!Lm4"};
inline constexpr Setare CheieActualizare{"CheieActualizare", Regula::Text, "", 0,
                                         "b90e6b03fbd61ed7d8cb0989afa109d1c40bc7b75ee2f47ca651ca143e54cc23"};

// In-house greeting messages: the SMS gateway ("host" or "host:port", port 8080 when none given), its
// account and password (the password may be stored encrypted as the mail password is), the greeted firm
inline constexpr Setare SMSGazda{"SMSGazda", Regula::Text};
inline constexpr Setare SMSCont{"SMSCont", Regula::Text};
inline constexpr Setare SMSParola{"SMSParola", Regula::Text};
inline constexpr Setare SMSFirmaFelicitare{"SMSFirmaFelicitare", Regula::Text};
// In-house stock cross-check: the buying firm here, its client id in the second database, that
// database's connection string (the ConnectionString form), the codes passed over (separated by ";")
inline constexpr Setare VerificareStocIdFurnizor{"VerificareStocIdFurnizor", Regula::Text};
inline constexpr Setare VerificareStocIdClient{"VerificareStocIdClient", Regula::Text};
inline constexpr Setare VerificareStocConexiune{"VerificareStocConexiune", Regula::Text};
inline constexpr Setare VerificareStocCoduriOmise{"VerificareStocCoduriOmise", Regula::Text};
// In-house online-shop order import, one parameter set per shop under its subkey ("MagazinQuondel",
// the bookshop, whose reduced VAT rate is recognised by its tax id; "MagazinDormelia"): the shop's MySQL
// server, port (3306 when empty), database and account (the password may be stored encrypted as the mail
// password is), the firm receiving clients and invoices, the order states taken (separated by ",") and
// the cancelled one, the series, the language of country names, the VAT rate; the county of an address
// without one
struct SetariMagazin {
    Setare server, port, bazaDate, utilizator, parola, idFurnizor, stariComanda, stareAnulata, serie, idLimba, cotaTVA,
        idTaxaRedusa;
};
namespace magazinQuondel {
inline constexpr Setare Server{"Server", Regula::Text, "MagazinQuondel"};
inline constexpr Setare Port{"Port", Regula::Text, "MagazinQuondel"};
inline constexpr Setare BazaDate{"BazaDate", Regula::Text, "MagazinQuondel"};
inline constexpr Setare Utilizator{"Utilizator", Regula::Text, "MagazinQuondel"};
inline constexpr Setare Parola{"Parola", Regula::Text, "MagazinQuondel"};
inline constexpr Setare IdFurnizor{"IdFurnizor", Regula::Text, "MagazinQuondel"};
inline constexpr Setare StariComanda{"StariComanda", Regula::Text, "MagazinQuondel"};
inline constexpr Setare StareAnulata{"StareAnulata", Regula::Text, "MagazinQuondel"};
inline constexpr Setare Serie{"Serie", Regula::Text, "MagazinQuondel"};
inline constexpr Setare IdLimba{"IdLimba", Regula::Text, "MagazinQuondel"};
inline constexpr Setare CotaTVA{"CotaTVA", Regula::Text, "MagazinQuondel"};
inline constexpr Setare IdTaxaRedusa{"IdTaxaRedusa", Regula::Text, "MagazinQuondel"};
}  // namespace magazinQuondel
namespace magazinDormelia {
inline constexpr Setare Server{"Server", Regula::Text, "MagazinDormelia"};
inline constexpr Setare Port{"Port", Regula::Text, "MagazinDormelia"};
inline constexpr Setare BazaDate{"BazaDate", Regula::Text, "MagazinDormelia"};
inline constexpr Setare Utilizator{"Utilizator", Regula::Text, "MagazinDormelia"};
inline constexpr Setare Parola{"Parola", Regula::Text, "MagazinDormelia"};
inline constexpr Setare IdFurnizor{"IdFurnizor", Regula::Text, "MagazinDormelia"};
inline constexpr Setare StariComanda{"StariComanda", Regula::Text, "MagazinDormelia"};
inline constexpr Setare StareAnulata{"StareAnulata", Regula::Text, "MagazinDormelia"};
inline constexpr Setare Serie{"Serie", Regula::Text, "MagazinDormelia"};
inline constexpr Setare IdLimba{"IdLimba", Regula::Text, "MagazinDormelia"};
inline constexpr Setare CotaTVA{"CotaTVA", Regula::Text, "MagazinDormelia"};
inline constexpr Setare IdTaxaRedusa{"IdTaxaRedusa", Regula::Text, "MagazinDormelia"};
}  // namespace magazinDormelia
inline constexpr SetariMagazin MagazinQuondel{
    magazinQuondel::Server, magazinQuondel::Port,       magazinQuondel::BazaDate,     magazinQuondel::Utilizator,
    magazinQuondel::Parola, magazinQuondel::IdFurnizor, magazinQuondel::StariComanda, magazinQuondel::StareAnulata,
    magazinQuondel::Serie,  magazinQuondel::IdLimba,    magazinQuondel::CotaTVA,      magazinQuondel::IdTaxaRedusa};
inline constexpr SetariMagazin MagazinDormelia{
    magazinDormelia::Server, magazinDormelia::Port,       magazinDormelia::BazaDate,     magazinDormelia::Utilizator,
    magazinDormelia::Parola, magazinDormelia::IdFurnizor, magazinDormelia::StariComanda, magazinDormelia::StareAnulata,
    magazinDormelia::Serie,  magazinDormelia::IdLimba,    magazinDormelia::CotaTVA,      magazinDormelia::IdTaxaRedusa};
inline constexpr Setare MagazinJudetImplicit{"MagazinJudetImplicit", Regula::Text};

namespace importProduse {
inline constexpr Setare CaleExcel{"CaleExcel", Regula::Text, "ImportProduse"};
inline constexpr Setare ColoanaDenumire{"ColoanaDenumire", Regula::Text, "ImportProduse"};
inline constexpr Setare ColoanaPret{"ColoanaPret", Regula::Text, "ImportProduse"};
inline constexpr Setare ColoanaUM{"ColoanaUM", Regula::Text, "ImportProduse"};
inline constexpr Setare ColoanaCotaTVA{"ColoanaCotaTVA", Regula::Text, "ImportProduse"};
inline constexpr Setare ColoanaCod{"ColoanaCod", Regula::Text, "ImportProduse"};
inline constexpr Setare ColoanaTip{"ColoanaTip", Regula::Text, "ImportProduse"};
inline constexpr Setare StergeProduse{"StergeProduse", Regula::NumarInceput, "ImportProduse"};
inline constexpr Setare RandInceput{"RandInceput", Regula::Text, "ImportProduse"};
inline constexpr Setare RandSfarsit{"RandSfarsit", Regula::Text, "ImportProduse"};
}  // namespace importProduse

namespace importClienti {
inline constexpr Setare CaleExcel{"CaleExcel", Regula::Text, "ImportClienti"};
inline constexpr Setare ColoanaDenumire{"ColoanaDenumire", Regula::Text, "ImportClienti"};
inline constexpr Setare ColoanaCIF{"ColoanaCIF", Regula::Text, "ImportClienti"};
inline constexpr Setare ColoanaNrRegCom{"ColoanaNrRegCom", Regula::Text, "ImportClienti"};
inline constexpr Setare ColoanaSediu{"ColoanaSediu", Regula::Text, "ImportClienti"};
inline constexpr Setare ColoanaJudet{"ColoanaJudet", Regula::Text, "ImportClienti"};
inline constexpr Setare ColoanaTara{"ColoanaTara", Regula::Text, "ImportClienti"};
inline constexpr Setare ColoanaPersContact{"ColoanaPersContact", Regula::Text, "ImportClienti"};
inline constexpr Setare ColoanaBanca{"ColoanaBanca", Regula::Text, "ImportClienti"};
inline constexpr Setare ColoanaCont{"ColoanaCont", Regula::Text, "ImportClienti"};
inline constexpr Setare ColoanaTelefon{"ColoanaTelefon", Regula::Text, "ImportClienti"};
inline constexpr Setare ColoanaFax{"ColoanaFax", Regula::Text, "ImportClienti"};
inline constexpr Setare ColoanaEmail{"ColoanaEmail", Regula::Text, "ImportClienti"};
inline constexpr Setare ColoanaPlatitorTVA{"ColoanaPlatitorTVA", Regula::Text, "ImportClienti"};
inline constexpr Setare ColoanaTipPersoana{"ColoanaTipPersoana", Regula::Text, "ImportClienti"};
inline constexpr Setare ColoanaAlteDate{"ColoanaAlteDate", Regula::Text, "ImportClienti"};
inline constexpr Setare ColoanaPunctLucru{"ColoanaPunctLucru", Regula::Text, "ImportClienti"};
inline constexpr Setare ColoanaAdresaCorespondenta{"ColoanaAdresaCorespondenta", Regula::Text, "ImportClienti"};
inline constexpr Setare RandInceput{"RandInceput", Regula::Text, "ImportClienti"};
inline constexpr Setare RandSfarsit{"RandSfarsit", Regula::Text, "ImportClienti"};
}  // namespace importClienti

// Every setting above.
std::span<const Setare> toate();

// Fixed texts of the word settings.
inline const QStringList modeleCasaMarcat = {QStringLiteral("PARTNER"),
                                             QStringLiteral("DATECS (maxim 6 clase de TVA)"),
                                             QStringLiteral("DATECS (maxim 7 clase de TVA)"),
                                             QStringLiteral("ELTRADE"),
                                             QStringLiteral("ORGTECH"),
                                             QStringLiteral("ACTIVA ROYAL EJ")};
enum class Mod { Local, Retea, Altul };
Mod modLucru();                   // "Local", "Retea" (in any case), anything else Altul
bool programCasaFprint();         // ProgramCasaMarcat "FPRINT"; anything else is DATPRINT
bool programCasaVersiuneVeche();  // ProgramCasaMarcatVersiune "Mai veche de 2.96"; anything else newer
// AdresaWeb without trailing "/" (the base of the maker's pages).
QString adresaWeb();
// PaginaSuport, or adresaWeb() + "/suport" when it is empty.
QString paginaSuport();
// CaleExportPdf, or the program folder followed by "/" when it was never written.
QString caleExportPdf();

}  // namespace tabelsetari
