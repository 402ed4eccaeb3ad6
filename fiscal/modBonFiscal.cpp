#include "fiscal/modBonFiscal.h"
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cmath>
#include "catalogue/modProduse.h"
#include "core/bazadate.h"
#include "core/cautari.h"
#include "core/ceas.h"
#include "core/coduri.h"
#include "core/fisierobisnuit.h"
#include "core/folderprogram.h"
#include "core/jurnal.h"
#include "core/numere.h"
#include "core/reluareconflict.h"
#include "core/tabelsetari.h"
#include "documents/cheiescriere.h"
#include "documents/modEditor.h"
#include "documents/modInregistrare.h"

namespace modBonFiscal {

namespace {
bool inCurs = false;

// A receipt handed to the device and not stored yet, recorded beside the receipt archive before the
// hand-over: a failed storing or a restart stores it later without a second print.
QString caleNeinregistrat() { return QDir(folderprogram::cale()).filePath(QStringLiteral("bonneinregistrat.dat")); }

std::optional<BonNeinregistrat> citesteNeinregistrat() {
    const QString cale = caleNeinregistrat();
    const QFileInfo info(cale);
    if (!info.exists() || info.isSymLink() || !info.isFile() || info.size() > 1024 * 1024) return std::nullopt;
    QFile f(cale);
    if (!f.open(QIODevice::ReadOnly)) return std::nullopt;
    const QList<QByteArray> parti = f.readAll().split('\n');
    if (parti.size() < 3) return std::nullopt;
    bool ok1 = false, ok2 = false;
    BonNeinregistrat b;
    b.idFurnizor = parti[0].toInt(&ok1);
    b.numar = QString::fromLatin1(parti[1]);
    parti[1].toInt(&ok2);
    b.continut = QByteArray::fromBase64(parti[2]);
    if (!ok1 || !ok2) return std::nullopt;
    return b;
}

void scrieNeinregistrat(const BonNeinregistrat& b) {
    QDir().mkpath(QFileInfo(caleNeinregistrat()).path());
    const QString cale = caleNeinregistrat();
    // a link at the name is replaced, never written through
    if (!scrieFisierIntreg(
            cale, QByteArray::number(b.idFurnizor) + '\n' + b.numar.toLatin1() + '\n' + b.continut.toBase64() + '\n',
            permisiuniDePastrat(cale, permisiuniImplicite)))
        throw Eroare(eroare::AccesCale, QStringLiteral("Nu se poate scrie ") + QDir::toNativeSeparators(cale));
}

struct Garda {
    Garda() { inCurs = true; }
    ~Garda() { inCurs = false; }
};

void spune(const QString& text, mesaje::Icon i) { mesaje::arata(text, mesaje::Butoane::Ok, i); }

bool cuFactura(const DocumentCompus& d) { return d.tip == compus::Tip::FacturaBon; }
Camp campNumar(const DocumentCompus& d) { return cuFactura(d) ? Camp::NumarBon : Camp::Numar; }
qint32 numarBon(const DocumentCompus& d) { return cuFactura(d) ? d.numarBon : d.numar; }

std::optional<int> numarIntreg(const QString& text) {
    bool ok = false;
    const qlonglong n = text.trimmed().toLongLong(&ok);
    if (!ok || n <= 0 || n > 2147483647LL) return std::nullopt;
    return int(n);
}

QList<modStoc::LinieStoc> liniiStoc(const DocumentCompus& d) {
    QList<modStoc::LinieStoc> r;
    for (const compus::Linie& l : d.linii) {
        if (l.tip == editor::TipLinie::Discount || l.tipProdus != 1 || l.idProdus <= 0) continue;
        bool unit = false;
        for (modStoc::LinieStoc& s : r)
            if (s.idProdus == l.idProdus) {
                s.cantitate += l.cantitate;
                unit = true;
            }
        if (!unit) r.append({l.idProdus, l.cantitate, d.idGestiune});
    }
    return r;
}

// The receipt alone as the one writer stores it: no series, client, delegate or texts, due and
// shipping on its own date, paid.
DocumentCompus documentBon(const DocumentCompus& d) {
    DocumentCompus b = d;
    b.tip = compus::Tip::BonFiscal;
    b.mod = compus::Mod::Nou;
    b.incarcat = {};
    b.antet() = compus::Antet{
        .idFurnizor = d.idFurnizor,
        .firmaPlatitoare = d.firmaPlatitoare,
        .idClient = -1,
        .numeClient = {},
        .serie = {},
        .numar = d.numar,
        .data = d.data,
        .scadenta = d.data,
        .dataExpediere = d.data,
        .numarBon = d.numarBon,
        .gestiuneActiva = d.gestiuneActiva,
        .idGestiune = d.idGestiune <= 0 ? -1 : d.idGestiune,
        .cuPenalizare = false,
        .penalizare = 0,
        .delegat = {},
        .idDelegat = -1,
        .biSeria = d.biSeria,
        .biNumar = d.biNumar,
        .mijlocTransport = d.mijlocTransport,
        .cotaTva = d.cotaTva,
        .discountProcent = d.discountProcent,
        .modPlata = {},
        .contract = {},
        .intocmitNume = {},
        .intocmitCnp = {},
        .observatii = {},
        .idModelEmail = 0,
        .tvaLaIncasare = false,
        .alteInfo = {},
        .idMoneda = d.idMoneda,
        .curs = d.curs,
        .precizie = d.precizie,
        .idImport = 0,
        .anulat = d.anulat,
    };
    return b;
}

[[noreturn]] void nescris(const modInregistrare::Scriere& s) {
    QString motiv = QStringLiteral("Documentul nu a putut fi scris.");
    if (s.stare == modInregistrare::Scriere::NumarExistent)
        motiv = QStringLiteral("Numarul exista deja, inregistrat in data ") +
                s.dataExistenta.toString(QStringLiteral("dd/MM/yyyy"));
    else if (s.stare == modInregistrare::Scriere::BlocareExpirata)
        motiv = s.mesajBlocare;
    else if (s.stare == modInregistrare::Scriere::StocInsuficient)
        motiv = s.mesajStoc;
    else if (s.stare == modInregistrare::Scriere::ReferintaStearsa)
        motiv = s.refuz.mesaj;
    throw Eroare(eroare::FaraNumar, motiv);
}

QByteArray citeste(const QString& cale) {
    QFile f(cale);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The receipt file of this sale, as the device gets it (the number is not in it); left in the work folder.
QByteArray scrieFisierBon(const DocumentCompus& d, const QString& tip) {
    const QString fisier = modCasaMarcat::fisierBon(tip);
    modCasaMarcat::scrieBon(fisier, tip, construiesteBon(d));
    return citeste(modCasaMarcat::caleLucru(fisier));
}

// The kept printed receipt when it is this sale: the same firm and the same receipt file, whatever number the press
// brings (the editor proposes another once its number was taken).
std::optional<BonNeinregistrat> pastratPentru(const DocumentCompus& d, const QByteArray& continut) {
    std::optional<BonNeinregistrat> p = citesteNeinregistrat();
    if (p && p->idFurnizor == d.idFurnizor && !continut.isEmpty() && p->continut == continut) return p;
    return std::nullopt;
}

// The first number after the firm's counter that no stored receipt of the year holds.
qint32 numarLiber(int idFurnizor, int an) {
    long long propus = modEditor::getNumarBonUrmator(idFurnizor);
    while (propus < 2147483647LL && bonExistent(idFurnizor, an, QString::number(propus))) ++propus;
    return qint32(propus);
}

QString textExistent(qint32 numar, const QDate& data) {
    return QStringLiteral("Exista bonul fiscal cu numarul ") + QString::number(numar) +
           QStringLiteral(" inregistrat in data ") + data.toString(QStringLiteral("dd/MM/yyyy")) +
           QStringLiteral("\r\nVerificati numarul documentului!");
}

QVariant contorScris(const QVariant& v) { return v.isNull() ? QVariant(QMetaType(QMetaType::Int)) : v; }

// The number claimed in the firm's counter (`nrmaxbon`, the last receipt printed) before the receipt goes to the
// device, in a bounded write of its own, committed: a desk whose proposal another desk has printed since (or prints
// now, or keeps printed and not stored) finds it the counter's own and is refused before its print, so two desks are
// never led to print one number. A receipt alone's number stored in the year meanwhile is refused here too.
struct Rezervare {
    std::optional<QDate> existent;  // receipt alone: stored in the year
    bool luat = false;              // the counter's own number, no receipt of another year under it
    bool ridicat = false;           // the counter raised to the number: given back if nothing is printed
    QVariant inainte;               // the counter before
};

Rezervare rezerva(const DocumentCompus& d, qint32 numar, QSqlDatabase db) {
    Rezervare r;
    const int an = (d.data.isValid() ? d.data : ceas::azi()).year();
    bd::scrieLimitat(
        [&] {
            bd::dinNouLaConflict([&] {
                r = {};
                bd::Tranzactie t(db);
                const QString bon = QStringLiteral("select first 1 data from facturi where ") +
                                    numerotare::conditie(numerotare::Familie::BonFiscal) +
                                    QStringLiteral(" and idfurnizor=? and numar=? and extract(year from data)");
                if (!cuFactura(d)) {
                    bd::Interogare q(db, bon + QStringLiteral("=?"), {d.idFurnizor, numar, an});
                    if (q.next()) {
                        r.existent = q.valoare(0).toDate();
                        return;
                    }
                }
                bd::Interogare c(db, QStringLiteral("select nrmaxbon from furnizori where id=?"), {d.idFurnizor});
                if (!c.next()) return;  // the firm gone: its storing refuses it
                r.inainte = c.valoare(0);
                const long long contor = r.inainte.isNull() ? 0 : r.inainte.toLongLong();
                if (contor == numar) {
                    // a number of last year's counter is free again in a new year
                    bd::Interogare a(db, bon + QStringLiteral("<>?"), {d.idFurnizor, numar, an});
                    r.luat = !a.next();
                    if (r.luat) return;
                }
                if (contor < numar) {
                    bd::executa(db, QStringLiteral("update furnizori set nrmaxbon=? where id=?"),
                                {numar, d.idFurnizor});
                    r.ridicat = true;
                }
                t.commit();
            });
        },
        db);
    return r;
}

// Nothing was printed: the counter goes back where it was, unless another desk has raised it since.
void elibereaza(const Rezervare& r, const DocumentCompus& d, qint32 numar) {
    if (!r.ridicat) return;
    try {
        bd::scrieLimitat([&] {
            bd::dinNouLaConflict([&] {
                bd::Tranzactie t;
                bd::executa(QStringLiteral("update furnizori set nrmaxbon=? where id=? and nrmaxbon=?"),
                            {contorScris(r.inainte), d.idFurnizor, numar});
                t.commit();
            });
        });
    } catch (const std::exception& e) {
        modErrorHandling::raporteaza(QStringLiteral("Eroare bon fiscal: "), e, QStringLiteral("inregistreazaBon"), {});
    }
}
}  // namespace

std::optional<BonNeinregistrat> bonNeinregistrat() { return citesteNeinregistrat(); }
void uitaBonNeinregistrat() { QFile::remove(caleNeinregistrat()); }
bool inregistrareInCurs() { return inCurs; }

std::optional<Refuz> verifica(const DocumentCompus& d) {
    if (tabelsetari::CaleBonFiscal.text().isEmpty())
        return Refuz{
            QStringLiteral("Nu este setata calea bonului fiscal! Folositi meniul Optiuni -> Setari casa de marcat"),
            mesaje::Icon::Atentie,
            {}};
    if (modCasaMarcat::fisierBon(tabelsetari::CasaMarcat.text()).isEmpty())
        return Refuz{
            QStringLiteral("Nu este setat tipul casei de marcat! Folositi meniul Optiuni -> Setari casa de marcat"),
            mesaje::Icon::Atentie,
            {}};
    if (numarBon(d) <= 0)
        return Refuz{QStringLiteral("Numarul bonului este eronat. Verificati numarul introdus!"), mesaje::Icon::Atentie,
                     campNumar(d)};
    const int cota = int(std::lround(d.cotaTva));
    if (std::isnan(d.cotaTva) || cota != d.cotaTva || !modGeneral::existaCotaTVA(cota))
        return Refuz{QStringLiteral("Cota TVA introdusa nu exista in baza de date!"), mesaje::Icon::Atentie, {}};
    if (d.linii.isEmpty())
        return Refuz{QStringLiteral("Nu ati introdus produse pe bon. Nu puteti inregistra un document vid!"),
                     mesaje::Icon::Informatie, Camp::Produs};
    return std::nullopt;
}

std::optional<QDate> bonExistent(int idFurnizor, int an, const QString& numar) {
    const auto n = numarIntreg(numar);
    if (!n) return std::nullopt;
    bd::Interogare q(QStringLiteral("select data from facturi where ") +
                         numerotare::conditie(numerotare::Familie::BonFiscal) +
                         QStringLiteral(" and extract(year from data)=? and idfurnizor=? and numar=?"),
                     {an, idFurnizor, *n});
    if (!q.next()) return std::nullopt;
    return q.valoare("data").toDate();
}

double totalBon(const DocumentCompus& d) { return compus::totaluri(d).suma(); }

modCasaMarcat::Bon construiesteBon(const DocumentCompus& d) {
    const QString tip = tabelsetari::CasaMarcat.text();
    modCasaMarcat::Bon b;
    for (const compus::Linie& l : d.linii) {
        if (l.tip == editor::TipLinie::Discount && !b.linii.isEmpty()) {
            // the line's own discount, VAT included, at the line's rate
            b.linii.last().discountCuTva = std::fabs(l.pret * l.cantitate) + std::fabs(l.tva);
            b.linii.last().denumireDiscount = modGeneral::eliminaNotaCurs(l.produs);
            continue;
        }
        modCasaMarcat::LinieBon r;
        const modProduse::DateProdus p = modProduse::cautaDateProdus(modGeneral::eliminaNotaCurs(l.produs), QString());
        r.idProdus = p.id > 0 ? p.id : 0;
        r.denumire = modGeneral::eliminaNotaCurs(l.produs);
        r.pretCuTva = l.pret + l.tvaUnitar;
        r.cantitate = l.cantitate;
        r.cotaTva = d.firmaPlatitoare ? int(std::lround(l.cotaTva)) : 0;
        r.um = l.um;
        b.linii.append(r);
    }
    b.discountProcent = d.discountProcent;
    b.codPlata = modCasaMarcat::codPlata(d.modPlata, modCasaMarcat::casa(tip), tabelsetari::programCasaFprint());
    b.total = totalBon(d);
    b.mesaj = tabelsetari::MesajSuplimentarBon.text();
    return b;
}

Rezultat inregistreazaBon(const DocumentCompus& d, const modCasaMarcat::Asteptare& asteptare,
                          const QList<modStoc::LotStoc>& loturiFactura, bool cuDelegatNou) {
    Rezultat r;
    // stored by an earlier attempt with the document's key: told, and the printed receipt awaits nothing more
    const auto scrisInainte = [&](const modInregistrare::ScriereConfirmata& s, bool dupaPierdere) {
        uitaBonNeinregistrat();
        spune(modInregistrare::mesajDocumentScrisInainte(s), mesaje::Icon::Informatie);
        r.stare = Rezultat::Inregistrat;
        r.idDocument = s.idFactura;
        r.dupaPierdere = dupaPierdere;
        return r;
    };
    if (inCurs) {
        r.stare = Rezultat::InCurs;
        return r;
    }
    Garda garda;
    if (const auto refuz = verifica(d)) {
        spune(refuz->mesaj, refuz->icon);
        r.camp = refuz->camp;
        return r;
    }
    qint32 numar = numarBon(d);
    const QString tip = tabelsetari::CasaMarcat.text();

    // stock, receipt alone: checked and allocated here, before the print, from its warehouse as an
    // invoice's goods are; without one the receipt leaves the stock alone
    QList<modStoc::LotStoc> loturi = loturiFactura;
    if (!cuFactura(d) && loturi.isEmpty() && modInregistrare::cuGestiune(d)) {
        const QList<modStoc::LinieStoc> linii = liniiStoc(d);
        double disponibil = 0;
        const QString lipsa = modStoc::verificaStocInsuficient(linii, disponibil);
        if (!lipsa.isEmpty()) {
            spune(QStringLiteral("Cantitate stoc insuficienta pentru produsul ") + lipsa + QStringLiteral("!"),
                  mesaje::Icon::Critic);
            return r;
        }
        modStoc::alocaLoturi(linii, loturi);
    }

    // the receipt file; a receipt printed and not stored is not printed again, whatever number this press brings
    const QString fisier = modCasaMarcat::fisierBon(tip);
    const QByteArray continut = scrieFisierBon(d, tip);
    const std::optional<BonNeinregistrat> pastrat = pastratPentru(d, continut);
    QSqlDatabase db = bd::conexiune();
    const auto refuzaNumarul = [&](const Rezervare& z) {
        const int an = (d.data.isValid() ? d.data : ceas::azi()).year();
        spune(z.existent ? textExistent(numar, *z.existent)
                         : QStringLiteral("Bonul fiscal cu numarul ") + QString::number(numar) +
                               QStringLiteral(" este ultimul tiparit pentru aceasta firma (pe acest calculator sau pe "
                                              "altul).\r\nVerificati numarul documentului!"),
              mesaje::Icon::Informatie);
        r.camp = campNumar(d);
        r.numarPropus = numarLiber(d.idFurnizor, an);
        return r;
    };
    // the number the kept receipt is now stored under when it is not the one it was printed with
    QString renumerotat;
    if (pastrat) {
        QFile::remove(modCasaMarcat::caleLucru(fisier));
        // under the number it was kept with while no stored receipt of the year holds it, else the one pressed, claimed
        const int kept = pastrat->numar.toInt();
        const int an = (d.data.isValid() ? d.data : ceas::azi()).year();
        if (kept > 0 && kept != numar && (cuFactura(d) || !bonExistent(d.idFurnizor, an, pastrat->numar))) {
            numar = kept;
        } else if (kept != numar) {
            try {
                const Rezervare z = rezerva(d, numar, db);
                if (z.existent || z.luat) return refuzaNumarul(z);
                scrieNeinregistrat(BonNeinregistrat{d.idFurnizor, QString::number(numar), continut});
            } catch (const std::exception& e) {
                modErrorHandling::raporteaza(QStringLiteral("Eroare bon fiscal: "), e,
                                             QStringLiteral("inregistreazaBon"), {});
                return r;
            }
        }
        if (numar != numarBon(d) || numar != kept) renumerotat = QString::number(numar);
    } else {
        Rezervare z;
        try {
            z = rezerva(d, numar, db);
            if (z.existent || z.luat) {
                QFile::remove(modCasaMarcat::caleLucru(fisier));
                return refuzaNumarul(z);
            }
            // recorded before the hand-over: whatever happens after it, this receipt is never printed twice
            scrieNeinregistrat(BonNeinregistrat{d.idFurnizor, QString::number(numar), continut});
        } catch (const std::exception& e) {
            QFile::remove(modCasaMarcat::caleLucru(fisier));
            elibereaza(z, d, numar);
            modErrorHandling::raporteaza(QStringLiteral("Eroare bon fiscal: "), e, QStringLiteral("inregistreazaBon"),
                                         {});
            return r;
        }
        modCasaMarcat::Rezultat t;
        try {
            t = modCasaMarcat::sendBon(tip, fisier, numar, asteptare);
        } catch (...) {
            uitaBonNeinregistrat();
            elibereaza(z, d, numar);
            throw;
        }
        if (!t.tiparit) {
            uitaBonNeinregistrat();
            elibereaza(z, d, numar);
            spune(QStringLiteral("Bonul fiscal nu a putut fi tiparit! Eroare casa marcat: ") + t.motiv,
                  mesaje::Icon::Critic);
            r.stare = Rezultat::Netiparit;
            r.motiv = t.motiv;
            return r;
        }
        spune(QStringLiteral("Bonul fiscal cu nr ") + QString::number(numar) + QStringLiteral(" a fost tiparit!"),
              mesaje::Icon::Informatie);
    }
    // the document stored: under the number chosen above
    DocumentCompus scris = cuFactura(d) ? d : documentBon(d);
    (cuFactura(d) ? scris.numarBon : scris.numar) = numar;

    // printed: stock, counter and the document (or the invoice with its payment) together, waiting a bounded time on
    // rows another transaction holds; what it found is told once out of the write, which asks nothing; met by another
    // desk's commit (the numbering's row, a lot), it runs again in a view that sees it
    scriere::Cheie cheie(d.cheieScriere, scriere::amprenta(d));
    bool pierduta = false;
    modInregistrare::Scriere s;
    try {
        scriere::scrieCuCheie(
            d.cheieScriere,
            [&] {
                bd::dinNouLa(
                    [&](int) {
                        s = {};
                        bd::Tranzactie t(db);
                        if (modInregistrare::cuGestiune(d) && !loturi.isEmpty()) {
                            QList<modStoc::LotStoc> miscare = loturi;
                            modStoc::aplicaMiscareStoc(miscare, d.idGestiune, true, db);
                        }
                        bd::executa(
                            db, QStringLiteral("update furnizori set nrmaxbon=? where id=? and coalesce(nrmaxbon,0)<?"),
                            {numar, d.idFurnizor, numar});  // the counter never goes down
                        modInregistrare::OptiuniScriere o;
                        o.cheie = d.cheieScriere;
                        o.cuStoc = false;
                        o.loturiGata = loturi;
                        o.cuDelegatNou = cuDelegatNou;
                        if (cuFactura(d)) {
                            o.platitCuBon = true;
                        } else {
                            o.incasatIntegral = true;
                        }
                        s = modInregistrare::scrieDocument(scris, o, db);
                        // not written (stored by an earlier attempt with this key, or refused): nothing of it is kept,
                        // the stock and counter moved then or not at all
                        if (s.stare == modInregistrare::Scriere::Scris) t.commit();
                    },
                    modInregistrare::esteConflict);
            },
            db);
        if (s.stare == modInregistrare::Scriere::DejaScris) return scrisInainte(s.inainte, false);
        if (s.stare != modInregistrare::Scriere::Scris) nescris(s);
        r.idDocument = s.idFactura;
    } catch (const EroareConexiune& e) {
        pierduta = true;  // the commit may have reached the server: asked below, out of this catch
        r.motiv = modErrorHandling::descriereEroare(e);
    } catch (const std::exception& e) {
        r.stare = Rezultat::TiparitNeinregistrat;
        r.motiv = modErrorHandling::descriereEroare(e);
        const QString tiparit = QStringLiteral("Bonul fiscal cu nr ") + QString::number(numar);
        QString dinNou = QStringLiteral(
            "\r\nApasati din nou butonul de inregistrare: bonul se inregistreaza fara a fi tiparit din nou.");
        if (s.stare == modInregistrare::Scriere::NumarExistent && !cuFactura(d)) {
            // its number stored meanwhile by another desk: the next free one goes into the box, and the kept receipt
            // is stored under it at the next press
            try {
                r.numarPropus = numarLiber(d.idFurnizor, (d.data.isValid() ? d.data : ceas::azi()).year());
            } catch (const std::exception&) {
                r.numarPropus = 0;  // the box keeps its number: the next press is refused with the next one proposed
            }
            if (r.numarPropus > 0) {
                r.camp = campNumar(d);
                dinNou = QStringLiteral("\r\nApasati din nou butonul de inregistrare: bonul se inregistreaza cu nr ") +
                         QString::number(r.numarPropus) + QStringLiteral(", fara a fi tiparit din nou.");
            }
        }
        if (const auto* n = dynamic_cast<const EroareNefacuta*>(&e)) {
            // cut at its bound: nothing stored, but the print was made: its cause alone, then what becomes of the
            // printed receipt, which stays kept (the cut's own "nothing was done" would say otherwise)
            r.motiv = n->cauza;
            spune(tiparit + QStringLiteral(" a fost tiparit, dar nu a fost inregistrat. ") + n->cauza +
                      QStringLiteral("\r\nBonul tiparit este pastrat: apasati din nou butonul de inregistrare") +
                      (n->cand.isEmpty() ? QString() : QLatin1Char(' ') + n->cand) +
                      QStringLiteral(", iar bonul se inregistreaza fara a fi tiparit din nou."),
                  mesaje::Icon::Atentie);
            return r;
        }
        modErrorHandling::scrieEroare(QString::number(modErrorHandling::numarEroare(e)),
                                      modErrorHandling::textJurnal(e), QStringLiteral("inregistreazaBon"),
                                      QStringLiteral("bon fiscal tiparit, neinregistrat: nr %1, furnizor %2, total %3")
                                          .arg(numar)
                                          .arg(d.idFurnizor)
                                          .arg(modGeneral::formateazaNumar(totalBon(d), 2)));
        spune(tiparit + QStringLiteral(" a fost tiparit, dar nu a putut fi inregistrat: ") + r.motiv + dinNou,
              mesaje::Icon::Critic);
        return r;
    }
    if (pierduta) {
        // the printed receipt's box is one the operator must read: shown out of the loss's catch, never skipped
        const scriere::DupaPierdere p = scriere::dupaPierdere(
            cheie, QStringLiteral("inregistrarea lui"),
            QStringLiteral("Bonul fiscal cu nr ") + QString::number(numar) + QStringLiteral(" a fost tiparit. "),
            QStringLiteral("\r\nApasati din nou butonul de inregistrare: bonul nu se tipareste din nou."));
        if (p.stare == scriere::DupaPierdere::Scrisa) return scrisInainte(p.scriere, true);
        r.stare = Rezultat::TiparitNeinregistrat;
        return r;
    }
    uitaBonNeinregistrat();
    // the device printed nothing at this press: the operator hears which receipt was stored in its place
    if (!renumerotat.isEmpty())
        spune(QStringLiteral("Bonul fiscal tiparit anterior a fost inregistrat cu nr ") + renumerotat +
                  QStringLiteral(", fara a fi tiparit din nou."),
              mesaje::Icon::Informatie);
    else if (pastrat)
        spune(QStringLiteral("Bonul fiscal cu nr ") + QString::number(numar) +
                  QStringLiteral(" tiparit anterior a fost inregistrat, fara a fi tiparit din nou."),
              mesaje::Icon::Informatie);
    r.stare = Rezultat::Inregistrat;
    return r;
}

namespace {

// "Factura + Bon fiscal": every check of the invoice and of the receipt before the print; after a
// confirmed print the invoice, its lots, its payment by fiscal receipt and the stock discharge are
// stored in the receipt's one transaction.
Rezultat facturaCuBon(const DocumentCompus& d, const modCasaMarcat::Asteptare& asteptare) {
    Rezultat r;
    const auto refuza = [&](const QString& mesaj, mesaje::Icon icon, Camp camp, int linie = -1) {
        spune(mesaj, icon);
        r.camp = camp;
        r.linie = linie;
        return r;
    };
    const int tip = compus::codStocat(d);
    bool intreabaDelegat = false;
    if (const auto refuz = modInregistrare::valideaza(d, tip, intreabaDelegat))
        return refuza(refuz->mesaj, refuz->icon, refuz->camp, refuz->linie);
    // the receipt's own checks, before any question
    if (const auto refuz = verifica(d)) return refuza(refuz->mesaj, refuz->icon, refuz->camp);
    // the invoice number, before the print: a number taken is refused now, not after it
    if (d.data.isValid())
        if (const auto existenta = modEditor::dataDocumentExistent(
                d.serie, d.data.year(), compus::FamilieNumerotare::Factura, d.idFurnizor, d.numar))
            return refuza(QStringLiteral("Exista factura cu numarul ") + QString::number(d.numar) +
                              QStringLiteral(" inregistrata in data ") +
                              existenta->toString(QStringLiteral("dd/MM/yyyy")) +
                              QStringLiteral("\r\nVerificati numarul documentului!"),
                          mesaje::Icon::Informatie, Camp::Numar);
    bool cuDelegat = true;
    if (intreabaDelegat) {
        if (mesaje::intreaba(modInregistrare::textIntrebareDelegat(d.tip)) != mesaje::Yes) {
            r.stare = Rezultat::Renuntat;
            return r;
        }
        cuDelegat = false;
    }
    // stock: checked and allocated now; discharged with the receipt
    QList<modStoc::LotStoc> loturi;
    const QList<modStoc::LinieStoc> linii = modInregistrare::colecteazaLiniiStoc(d);
    if (!modInregistrare::avertizeazaFaraGestiune(d, linii) && !linii.isEmpty()) {
        double disponibil = 0;
        const QString lipsa = modStoc::verificaStocInsuficient(linii, disponibil);
        if (!lipsa.isEmpty())
            return refuza(QStringLiteral("Cantitate stoc insuficienta pentru produsul ") + lipsa + QStringLiteral("!"),
                          mesaje::Icon::Critic, Camp::Niciunul);
        modStoc::alocaLoturi(linii, loturi);
    }
    if (mesaje::intreaba(QStringLiteral("Confirmati inregistrarea definitiva a facturii?")) != mesaje::Yes) {
        r.stare = Rezultat::Renuntat;
        return r;
    }
    return inregistreazaBon(d, asteptare, loturi, cuDelegat);
}

}  // namespace

Rezultat inregistreaza(const DocumentCompus& d, const modCasaMarcat::Asteptare& asteptare) {
    Rezultat r;
    if (inCurs) {
        r.stare = Rezultat::InCurs;
        return r;
    }
    // a repeat after a lost connection whose outcome was not known: the journal first, before any number check;
    // told not stored, the key is claimed so and the receipt is written under the one the check left
    DocumentCompus doc = d;
    if (scriere::Cheie(d.cheieScriere).necunoscuta()) {
        try {
            scriere::Cheie cheie(d.cheieScriere, scriere::amprenta(d));
            if (const auto s = scriere::scrisaInainte(cheie)) {
                uitaBonNeinregistrat();
                spune(modInregistrare::mesajDocumentScrisInainte(*s), mesaje::Icon::Informatie);
                r.stare = Rezultat::Inregistrat;
                r.idDocument = s->idFactura;
                return r;
            }
            doc.cheieScriere = cheie.valoare();
        } catch (const std::exception& e) {
            modErrorHandling::raporteaza(QStringLiteral("Eroare inregistrare document: "), e,
                                         QStringLiteral("scriereConfirmata"), {});
            return r;
        }
    }
    if (doc.tip == compus::Tip::FacturaBon) {
        try {
            return facturaCuBon(doc, asteptare);
        } catch (const std::exception& e) {
            modErrorHandling::raporteaza(QStringLiteral("Eroare inregistrare document: "), e,
                                         QStringLiteral("facturaCuBon"), {});
            return r;
        }
    }
    if (d.numar <= 0) {
        spune(QStringLiteral("Numarul bonului fiscal nu poate fi vid!"), mesaje::Icon::Informatie);
        r.camp = Camp::Numar;
        return r;
    }
    const QDate data = d.data.isValid() ? d.data : ceas::azi();
    if (const auto gasit = bonExistent(d.idFurnizor, data.year(), QString::number(d.numar))) {
        r.camp = Camp::Numar;
        r.numarPropus = numarLiber(d.idFurnizor, data.year());
        // this sale printed and kept (its number stored meanwhile by another desk): the number proposed takes it
        QString pastrat;
        const QString tip = tabelsetari::CasaMarcat.text();
        if (citesteNeinregistrat() && !modCasaMarcat::fisierBon(tip).isEmpty()) {
            try {
                const QByteArray continut = scrieFisierBon(d, tip);
                QFile::remove(modCasaMarcat::caleLucru(modCasaMarcat::fisierBon(tip)));
                if (pastratPentru(d, continut))
                    pastrat = QStringLiteral(
                                  "\r\nBonul tiparit este pastrat: apasati din nou butonul de "
                                  "inregistrare, iar bonul se inregistreaza cu nr ") +
                              QString::number(r.numarPropus) + QStringLiteral(", fara a fi tiparit din nou.");
            } catch (const EroareConexiune&) {
                throw;
            } catch (const std::exception&) {
                // the receipt file could not be made: the refusal alone; the next press finds the kept receipt
            }
        }
        spune(textExistent(d.numar, *gasit) + pastrat, mesaje::Icon::Informatie);
        return r;
    }
    return inregistreazaBon(doc, asteptare);
}

}  // namespace modBonFiscal
