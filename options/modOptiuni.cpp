/*
 * Translates the program's options between the stored setting texts and the Valori structure the
 * options window works with. citeste reads the settings into Valori, replacing unusable texts with
 * defaults or -1; scrieri does the reverse and gives a list of setting and text pairs without
 * writing anything. salveaza takes that list, remembers the old texts, writes the pairs in order
 * and puts the old ones back if a write fails. The small functions before them hold the
 * conversions of margins, days and cash-register choices.
 */
#include "options/modOptiuni.h"
#include <algorithm>
#include <cmath>
#include <iterator>
#include <utility>
#include "core/adresaserver.h"
#include "core/bazadate.h"
#include "core/eroare.h"
#include "core/jurnal.h"
#include "core/numere.h"
#include "core/parolamail.h"
#include "core/sesiune.h"

namespace modOptiuni {

using namespace tabelsetari;

namespace {

constexpr double twipsPeMm = 56.7;  // the stored margins' unit, not 1440 / 25.4
// Just below 2^53, so every whole number within the limit is exact in a double and fits a long
// long.
constexpr double limitaIntreg = 9.0e15;

// Converting a NaN, an infinity or a value out of range to long long is undefined in C++, so the
// first two become 0 and the rest are clamped. The cast cuts off decimals, which is why callers
// round or floor first.
long long intreg(double v) {
    if (!std::isfinite(v)) return 0;
    return static_cast<long long>(std::clamp(v, -limitaIntreg, limitaIntreg));
}

QString daNu(bool v) { return v ? QStringLiteral("True") : QStringLiteral("False"); }

// A whole number 1..n stored as text: its position from 0, -1 for any other text.
int pozitie(const Setare& s, int n) {
    const double v = s.numar();
    // With n = 3, "2" gives 1, while "2.5", "0" and "4" give -1. A NaN also ends here, since it
    // differs from its own floor.
    if (v != std::floor(v) || v < 1 || v > n) return -1;
    return int(v) - 1;
}

}  // namespace

// Goes by position in modeleCasaMarcat: reordering that list changes which types get a program.
bool esteDatecs(const QString& tip) { return tip == modeleCasaMarcat[1] || tip == modeleCasaMarcat[2]; }

// Empty for other types; otherwise the stored program if it is still in the list, else the first
// one.
QString programPentruTip(const QString& tip, const QString& programStocat) {
    if (!esteDatecs(tip)) return {};
    return programeCasa.contains(programStocat) ? programStocat : programeCasa[0];
}

// Only the first program has versions; an unknown stored version becomes the first in the list.
QString versiunePentruProgram(const QString& program, const QString& versiuneStocata) {
    if (program != programeCasa[0]) return {};
    return versiuniProgram.contains(versiuneStocata) ? versiuneStocata : versiuniProgram[0];
}

void serverStocat(QString& ip, QString& port, QString& cale) { modBazaDate::citesteSetariConexiune(ip, port, cale); }

// 567 twips show as 10 mm, and 1000 twips (17.64 mm) as 18. The way back gives 18 * 56.7 = 1020.6,
// stored as 1021, so a save can shift a margin that was not a whole number of millimetres.
QString mmDinTwips(double twips) { return QString::number(intreg(modGeneral::rotunjeste(twips / twipsPeMm, 0))); }

long long twipsDinMm(const QString& text) {
    return intreg(modGeneral::rotunjeste(modGeneral::numarDinInceput(text) * twipsPeMm, 0));
}

// Text that is not a number becomes "0" and a minus sign is dropped: "-12" gives "12".
QString normalizeazaMargine(const QString& text) {
    const auto n = caNumar(text);
    if (!n) return QStringLiteral("0");
    return QString::number(intreg(modGeneral::rotunjeste(std::fabs(*n), 0)));
}

QString normalizeazaZile(const QString& text) {
    return QString::number(intreg(modGeneral::rotunjeste(std::fabs(modGeneral::numarDinInceput(text)), 0)));
}

// Rounds down and keeps the sign, unlike the margins and days: "7.9" gives "7", not "8".
QString intervalPenalizari(const QString& text) {
    return QString::number(intreg(std::floor(modGeneral::numarDinInceput(text))));
}

bool nomenclatorStocat() { return !NomenclatorProduse.text().isEmpty(); }

Valori citeste() {
    Valori v;
    const double zec = NrZecimale.numar();
    // Only the whole part counts: "4.7" gives 4. Outside 2 to 6, the default of Valori stays. The
    // finite test comes first because a NaN or infinity must not reach the int cast.
    if (std::isfinite(zec) && std::floor(zec) >= 2 && std::floor(zec) <= 6) v.zecimale = int(std::floor(zec));
    v.actualizareCurs = ActualizareAutomataCurs.da();
    v.sus = mmDinTwips(RaportMargineSus.numar());
    v.dreapta = mmDinTwips(RaportMargineDreapta.numar());
    v.jos = mmDinTwips(RaportMargineJos.numar());
    v.stanga = mmDinTwips(RaportMargineStanga.numar());
    v.explicatiiProdus = ExplicatiiProdus.da();
    v.preturiRON = PreturiRON.da();
    v.textPreferential = TextPreferential.da();
    v.textPreferentialValoare = TextPreferentialValoare.text();
    if (v.textPreferentialValoare.isEmpty()) v.textPreferentialValoare = textPreferentialImplicit;
    v.zileScadenta = ZileScadenta.text();
    v.sumaCuSpatii = SumaInLitereCuSpatii.da();
    v.resetareNumerotare = ResetareNumerotare.da();
    v.tiparireDupaInregistrare = TiparireDupaInregistrare.da();
    v.valoareAviz = ValoareAviz.da();
    v.clientiGlobali = ClientiGlobali.da();
    v.judet = JudetImplicit.text();
    v.nomenclatorActiv = NomenclatorProduse.da();
    v.tvaPerProdus = TVAPerProdus.da();
    v.discountPerProdus = DiscountPerProdus.da();
    v.preturiFaraTva = PreturiFaraTva.da();
    v.forteazaRotunjire = ForteazaRotunjirePret.da();
    v.salvariSiguranta = SalvariSiguranta.da();
    v.frecventa = pozitie(FrecventaSalvari, 3);
    v.destinatieSalvari = DestinatieSalvari.text();
    // two invoices on a page only when stored so: a layout never saved reads as one invoice per page
    v.modelFactura = TiparireFacturaSimpla.da()     ? 0
                     : TiparireFacturaChitanta.da() ? 1
                     : TiparireFacturaFactura.da()  ? 2
                                                    : 0;
    {
        const double l = LimbaDocument.numar();
        // -1 stands for a stored text that is no known language; scrieri saves it as 0.
        v.limba = (l == std::floor(l) && l >= 0 && l <= 2) ? int(l) : -1;
    }
    // A text never stored means the first model, while an unusable one gives -1, no model. scrieri
    // writes -1 as 0, which reads back as -1.
    v.model = TiparireModelFactura.text().isEmpty() ? 0 : pozitie(TiparireModelFactura, 5);
    v.logo = TiparireLogo.da();
    v.ora = TiparireOra.da();
    v.codProdus = TiparireCodProdus.da();
    v.chitantaChitanta = TiparireChitantaChitanta.da();
    const int tip = CasaMarcat.cuvant(modeleCasaMarcat);
    v.casaMarcat = tip >= 0 ? modeleCasaMarcat[tip] : QString();
    v.caleBon = CaleBonFiscal.text();
    v.mesajBon = MesajSuplimentarBon.text();
    v.separatorZecimale = SeparatorZecimaleBon.da();
    // The order matters: the program depends on the type just read, and the version on the
    // program.
    v.programCasa = programPentruTip(v.casaMarcat, ProgramCasaMarcat.text());
    v.versiuneProgram = versiunePentruProgram(v.programCasa, ProgramCasaMarcatVersiune.text());
    v.exportWinMentor = ExportWinMentor.da();
    v.majuscule = ExportWinMentorMajuscule.da();
    // Follows the order of campuriExport; scrieri pairs the texts with the settings by the same
    // index.
    for (const CampExport& c : campuriExport) v.dateExport << c.setare->text();
    v.penalizari = ActivarePenalizari.da();
    // Fifteen significant digits show a stored decimal without binary noise, and 'g' leaves out
    // trailing zeros.
    v.intervalPenalizari = QString::number(IntervalPenalizari.numar(), 'g', 15);
    v.descarcareExplicita = DescarcareExplicitaStoc.da();
    v.mailServer = MailServer.text();
    v.mailUsername = MailUsername.text();
    v.mailParola = modGeneral::citesteParolaMail();
    v.mailPort = MailPort.text();
    v.mailDestinatieCopie = MailDestinatieCopie.text();
    v.mailSSL = MailSSL.da();
    v.copieMail = CopieMail.da();
    v.serverAutentificare = ServerAutentificare.da();
    v.modLucru = modLucru() == Mod::Retea ? moduriLucru[1] : moduriLucru[0];
    // Only network mode has a server to show; otherwise the three fields keep their defaults.
    if (v.modLucru == moduriLucru[1]) serverStocat(v.ip, v.port, v.cale);
    return v;
}

// Whatever can be refused is refused here by an exception, so salveaza learns of a bad server or
// password before the first setting changes.
QList<Scriere> scrieri(const Valori& v, const std::optional<modImprimanta::Imprimanta>& imprimanta) {
    QList<Scriere> r;
    // Keeps the address of the setting, not a copy, so only settings that outlive the list may be
    // passed.
    auto pune = [&r](const Setare& s, const QString& t) { r.append({&s, t}); };
    auto numar = [](long long n) { return QString::number(n); };
    pune(ModLucru, v.modLucru == moduriLucru[1] ? moduriLucru[1] : moduriLucru[0]);
    pune(CasaMarcat, v.casaMarcat);
    pune(CaleBonFiscal, v.caleBon);
    pune(MesajSuplimentarBon, v.mesajBon);
    pune(SeparatorZecimaleBon, daNu(v.separatorZecimale));
    pune(RaportMargineSus, numar(twipsDinMm(v.sus)));
    pune(LimbaDocument, numar(std::max(v.limba, 0)));
    pune(RaportMargineDreapta, numar(twipsDinMm(v.dreapta)));
    pune(RaportMargineJos, numar(twipsDinMm(v.jos)));
    pune(RaportMargineStanga, numar(twipsDinMm(v.stanga)));
    pune(ZileScadenta, v.zileScadenta);
    pune(ExportWinMentor, daNu(v.exportWinMentor));
    pune(ExportWinMentorMajuscule, daNu(v.majuscule));
    // Bounded by both lengths: with fewer texts than fields, the remaining fields keep their
    // stored values.
    for (qsizetype i = 0; i < v.dateExport.size() && i < qsizetype(std::size(campuriExport)); ++i)
        pune(*campuriExport[i].setare, v.dateExport[i].trimmed());
    pune(DiscountPerProdus, daNu(v.discountPerProdus));
    pune(TVAPerProdus, daNu(v.tvaPerProdus));
    pune(TiparireLogo, daNu(v.logo));
    pune(TiparireOra, daNu(v.ora));
    pune(TiparireCodProdus, daNu(v.codProdus));
    pune(DescarcareExplicitaStoc, daNu(v.descarcareExplicita));
    pune(ResetareNumerotare, daNu(v.resetareNumerotare));
    pune(ProgramCasaMarcat, v.programCasa);
    pune(ProgramCasaMarcatVersiune, v.versiuneProgram);
    pune(SumaInLitereCuSpatii, daNu(v.sumaCuSpatii));
    pune(TiparireDupaInregistrare, daNu(v.tiparireDupaInregistrare));
    // Without a printer the eight settings are left out of the list and so keep their stored
    // texts.
    if (imprimanta) {
        pune(ImprimantaNume, imprimanta->nume);
        pune(ImprimantaCopies, numar(imprimanta->p.copii));
        pune(ImprimantaOrientation, numar(imprimanta->p.orientare));
        pune(ImprimantaColorMode, numar(imprimanta->p.culoare));
        pune(ImprimantaDuplex, numar(imprimanta->p.duplex));
        pune(ImprimantaPaperBin, numar(imprimanta->p.tava));
        pune(ImprimantaPaperSize, numar(imprimanta->p.hartie));
        pune(ImprimantaPrintQuality, numar(imprimanta->p.calitate));
    }
    // the catalogue cannot be switched off (the caller warns when INACTIV was chosen)
    pune(NomenclatorProduse, daNu(true));
    pune(ActivarePenalizari, daNu(v.penalizari));
    pune(IntervalPenalizari, v.penalizari ? intervalPenalizari(v.intervalPenalizari) : QStringLiteral("0"));
    pune(JudetImplicit, v.judet);
    pune(ClientiGlobali, daNu(v.clientiGlobali));
    pune(PreturiFaraTva, daNu(v.preturiFaraTva));
    pune(ActualizareAutomataCurs, daNu(v.actualizareCurs));
    pune(NrZecimale, numar(std::clamp(v.zecimale, 2, 6)));
    pune(PreturiRON, daNu(v.preturiRON));
    pune(ExplicatiiProdus, daNu(v.explicatiiProdus));
    pune(ValoareAviz, daNu(v.valoareAviz));
    pune(TextPreferential, daNu(v.textPreferential));
    // With the option off, the stored text is not touched and is there again when the option is
    // turned back on.
    if (v.textPreferential) pune(TextPreferentialValoare, v.textPreferentialValoare);
    pune(TiparireFacturaSimpla, daNu(v.modelFactura == 0));
    pune(TiparireFacturaChitanta, daNu(v.modelFactura == 1));
    pune(TiparireFacturaFactura, daNu(v.modelFactura == 2));
    pune(TiparireChitantaChitanta, daNu(v.chitantaChitanta));
    // Positions from 0 are stored from 1: the third model, 2, is written as "3", and no choice,
    // -1, as "0".
    pune(TiparireModelFactura, numar(v.model >= 0 ? v.model + 1 : 0));
    pune(ForteazaRotunjirePret, daNu(v.forteazaRotunjire));
    pune(SalvariSiguranta, daNu(v.salvariSiguranta));
    pune(FrecventaSalvari, numar(v.frecventa >= 0 ? v.frecventa + 1 : 0));
    pune(DestinatieSalvari, v.destinatieSalvari);
    pune(MailServer, v.mailServer);
    pune(MailUsername, v.mailUsername);
    {
        // An unchanged password keeps its stored text; one that cannot be read is kept while the box
        // stays empty, so a missing key file never wipes it.
        const QString stocat = MailParola.text();
        const auto clar = modGeneral::decripteazaParola(stocat);
        QString text;
        // Otherwise the box was changed: a new password is encrypted, and emptying the box over a
        // readable one stores an empty text, which removes it.
        if ((clar && *clar == v.mailParola) || (!clar && v.mailParola.isEmpty())) {
            text = stocat;
        } else if (!v.mailParola.isEmpty()) {
            text = modGeneral::cripteazaParola(v.mailParola);
            // An empty result means the encryption failed; storing it would silently lose the
            // password just typed.
            if (text.isEmpty())
                throw Eroare(eroare::FaraNumar, QStringLiteral("parola de e-mail nu poate fi criptata: cheia "
                                                               "instalarii nu poate fi creata sau citita"));
        }
        pune(MailParola, text);
    }
    pune(MailDestinatieCopie, v.mailDestinatieCopie);
    pune(ServerAutentificare, daNu(v.serverAutentificare));
    pune(MailSSL, daNu(v.mailSSL));
    pune(MailPort, v.mailPort);
    pune(CopieMail, daNu(v.copieMail));
    const QString ip = v.ip.trimmed(), port = v.port.trimmed(), cale = v.cale.trimmed();
    if (v.modLucru == moduriLucru[1]) {
        // a part that would move the others (a ";", a "/" or ":" in the host, a control character) or a missing
        // host would open some other database than the one typed
        const QString refuz = modBazaDate::refuzServer(ip, port, cale, numeCaseteServer);
        if (!refuz.isEmpty()) throw Eroare(eroare::FaraNumar, refuz);
    }
    // Starts from the connection text now stored and passes the mode, so it must agree with the
    // ModLucru written above.
    pune(ConnectionString,
         modBazaDate::rescrieConexiune(ConnectionString.text(), v.modLucru == moduriLucru[1], ip, port, cale));
    return r;
}

QString Depozit::citeste(const Setare& s) { return s.text(); }

bool Depozit::scrie(const Setare& s, const QString& text, QString* eroare) { return s.scrieFaraMesaj(text, eroare); }

// Saves all the options or none, as far as the store allows. A null depozit means the real
// settings; another one can take their place.
Rezultat salveaza(const Valori& v, const std::optional<modImprimanta::Imprimanta>& imprimanta, Depozit* depozit) {
    Depozit implicit;
    Depozit& d = depozit ? *depozit : implicit;
    Rezultat rez;
    auto raporteaza = [&rez](const QString& motiv) {
        rez.eroare = motiv;
        modErrorHandling::raporteaza(mesajEroareSalvare, eroare::FaraNumar, motiv, QStringLiteral("cmdSalveaza"),
                                     QStringLiteral("salvare optiuni"));
        return rez;
    };
    QList<Scriere> lista;
    QStringList vechi;
    try {
        lista = scrieri(v, imprimanta);
        // Every old text is read before the first write, so vechi[i] always belongs to lista[i]
        // and can be put back.
        for (const Scriere& s : lista) vechi << d.citeste(*s.setare);
    } catch (const std::exception& e) {
        return raporteaza(modErrorHandling::descriereDeAratat(e, QStringLiteral("cmdSalveaza"), {}));
    }
    const QString modVechi = d.citeste(ModLucru), conexiuneVeche = d.citeste(ConnectionString);
    for (qsizetype i = 0; i < lista.size(); ++i) {
        QString motiv;
        if (d.scrie(*lista[i].setare, lista[i].text, &motiv)) continue;
        // put back what this save wrote, last first
        for (qsizetype j = i - 1; j >= 0; --j) {
            QString motivRefacere;
            if (!d.scrie(*lista[j].setare, vechi[j], &motivRefacere))
                modErrorHandling::scrieEroare(QString::number(eroare::FaraNumar), motivRefacere,
                                              QStringLiteral("cmdSalveaza"),
                                              QStringLiteral("refacere ") + lista[j].setare->numeSetare());
        }
        return raporteaza(lista[i].setare->numeSetare() + QStringLiteral(": ") + motiv);
    }
    rez.salvat = true;
    // Compares what the store now returns with the texts from before the save, so rewriting the
    // same connection does not count as a change.
    rez.reteaSchimbata = d.citeste(ModLucru) != modVechi || d.citeste(ConnectionString) != conexiuneVeche;
    // Set only after every write succeeded and with the same limits as the stored value, so the
    // session and the settings agree.
    sesiune().seteazaPrecizie(std::clamp(v.zecimale, 2, 6));
    return rez;
}

}  // namespace modOptiuni
