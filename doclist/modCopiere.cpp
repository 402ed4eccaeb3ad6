/*
 * Turns a stored document into new ones: a copy for one or more clients, a reversal with negated
 * amounts, or the reversal and a fresh copy together. The checks that refuse a command run first.
 * The stored source is then read, reshaped in memory as a document dated today, numbered and
 * handed to the registration writer. Copying opens its own transaction and starts it again on a
 * conflict, unless the caller already has one open, while the reversal relies on its caller for
 * both. A write key ties an attempt to the journal of committed writes, so a repeat after a lost
 * connection finds what was already stored. Refusals come back as states with a text, and
 * unexpected outcomes are thrown.
 */
#include "doclist/modCopiere.h"
#include <cmath>
#include <cstdlib>
#include "catalogue/modStoc.h"
#include "core/blocari.h"
#include "core/ceas.h"
#include "core/coduri.h"
#include "core/jurnal.h"
#include "core/mesaje.h"
#include "core/numere.h"
#include "core/reluareconflict.h"
#include "core/tabelsetari.h"
#include "documents/cheiescriere.h"
#include "documents/citire.h"
#include "documents/modInregistrare.h"
#include "documents/modStareFacturi.h"
#include "documents/planificare.h"
#include "partners/modFurnizori.h"

namespace modCopiere {

namespace {

using mesaje::Icon;
using modComenziLista::Dupa;

// The empty last member is the title, so these refusals appear under the main window's caption.
Refuz refuz(const QString& mesaj, Icon icon, Dupa dupa = Dupa::Nimic) { return Refuz{mesaj, icon, dupa, {}}; }

// Shared by the checks before the command and the steps inside it, so a document that vanishes
// midway is reported in the same words as one missing from the start.
const QString inexistenta = QStringLiteral("Factura selectata nu mai exista in baza de date");
const QString mesajAnulata = QStringLiteral("Documentul a fost anulat! Nu se poate copia!");
QString textData(const QDate& d) { return d.toString(QStringLiteral("dd/MM/yyyy")); }
// Money is rounded to two decimals: 118.996 becomes 119.00.
double bani(double v) { return modGeneral::rotunjeste(v, 2); }
QString mesajStoc(const QString& produs) {
    return QStringLiteral("Cantitate stoc insuficienta pentru produsul ") + produs + QStringLiteral("!");
}

// The stored document a copy or a reversal repeats, as the reader finds it.
using Sursa = compus::DocumentCompus;
std::optional<Sursa> citesteSursa(QSqlDatabase db, int id) { return compus::citeste(id, db); }
int tipStocat(const Sursa& s) { return s.incarcat.tipStocat; }
// The kind a copy is stored with: its source's, but a copy of an invoice made from a proforma carries no
// origin on paper and is a plain invoice, for the list's colour, its filters and the statements alike.
int tipCopie(const Sursa& s, const compus::DocumentCompus& copie) {
    // The test looks at the copy's origin, not the source's: documentNou clears it, so a copy of a
    // FacturaDinProforma is stored as Factura. Every other kind passes through unchanged.
    if (tipStocat(s) == CodTipAct::FacturaDinProforma && !copie.incarcat.origine.are()) return CodTipAct::Factura;
    return tipStocat(s);
}

// The source as a new document dated today, for `idClient`, in `serie`: nothing recomputed.
compus::DocumentCompus documentNou(const Sursa& s, int idClient, const QString& serie) {
    // Read once, so the document date, the shipping date and the due date all start from the same
    // day even if midnight passes meanwhile.
    const QDate azi = ceas::azi();
    // the source's delegate goes with its own client only; another client gets the blank one
    const bool delegat = idClient == s.idClient && s.idDelegat > 0;
    // Designated initializers must follow the declaration order of Antet, so a new field has to go
    // in at its declared place. Fields set to empty, 0 or false here are deliberately not
    // inherited. The penalty is one of them: copiazaFactura passes it on through the write options
    // instead.
    compus::DocumentCompus d(compus::Antet{
        .idFurnizor = s.idFurnizor,
        .firmaPlatitoare = s.firmaPlatitoare,
        .idClient = idClient,
        .numeClient = {},
        .serie = serie,
        .numar = 0,  // the caller numbers it
        .data = azi,
        .scadenta = azi.addDays(tabelsetari::ZileScadenta.intreg()),
        .dataExpediere = azi,
        .numarBon = 0,
        .gestiuneActiva = s.idGestiune >= 0,
        .idGestiune = s.idGestiune,
        .cuPenalizare = false,
        .penalizare = 0,
        .delegat = delegat ? s.delegat : QString(),
        .idDelegat = delegat ? s.idDelegat : -1,
        .biSeria = {},
        .biNumar = {},
        .mijlocTransport = {},
        .cotaTva = s.cotaTva,
        .discountProcent = s.discountProcent,
        .modPlata = s.modPlata,
        .contract = s.contract,
        .intocmitNume = s.intocmitNume,
        .intocmitCnp = s.intocmitCnp,
        .observatii = s.observatii,
        .idModelEmail = 0,
        .tvaLaIncasare = false,
        .alteInfo = s.alteInfo,  // as stored: VAT on collection is not asked again
        .idMoneda = s.idMoneda,
        .curs = s.curs,
        .precizie = s.precizie,  // the prices keep their decimals
        .idImport = 0,
        .anulat = false,  // a copy is a live document whatever its source
    });
    // the source's kind, a proforma template told by its own row; a fiscal receipt is no kind a copy takes
    d.tip = s.tip == compus::Tip::BonFiscal ? compus::Tip::Factura : s.tip;
    d.taxareInversa = s.taxareInversa;
    d.automat = true;
    d.linii = s.linii;
    // The totals are taken from the source rather than added up from the copied lines, so the copy
    // shows the same amounts to the last decimal.
    d.totaluriStocate = compus::totaluri(s);
    // no origin: the source's proforma or reversed invoice is no document of the copy's client, and a
    // copy of a reversal would reverse that invoice a second time
    d.incarcat.origine = {};
    // The number is still 0 and the origin empty. A caller that needs other values, as the
    // reversal does for its origin, must set them after this call.
    return d;
}

// Another workstation's registration got in the way: the whole transaction starts again.
template <typename F>
auto cuReincercare(QSqlDatabase db, F&& pas) {
    // A retry is useful only from the start of a transaction. Inside a caller's transaction the
    // step runs once and its exception passes through, so whoever opened the transaction repeats
    // all of its work and not just this part.
    if (bd::tranzactieDeschisa(db)) return pas();  // the caller's transaction: the conflict is the caller's
    return bd::dinNouLa([&](int) { return pas(); }, modInregistrare::esteConflict);
}

// Turns the writer's "number exists" status into an exception, because only an exception leaves
// the transaction's scope and reaches cuReincercare, where esteConflict decides about another try.
// A new try asks for the next number again.
[[noreturn]] void numarLuat() { throw EroareBd(-803, QStringLiteral("unique key: the number was taken"), {}); }

// The goods the document consumed, per product, in its warehouse.
QList<modStoc::LinieStoc> liniiStoc(const QList<modStoc::LotStoc>& loturi, int idGestiune) {
    // One product may have been taken from several lots. Grouping gives one line per product, so
    // the stock is checked or allocated against the whole quantity and not lot by lot.
    QList<modStoc::LinieStoc> linii = modStoc::transformaLoturiInLinii(loturi, idGestiune);
    modStoc::grupeazaProduse(linii);
    return linii;
}

}  // namespace

// A missing document and a null series both give an empty string, so the result cannot serve as an
// existence test.
QString getSerieFactura(int idFactura) {
    const QVariant v = bd::scalar(QStringLiteral("select serie from facturi where id=?"), {idFactura});
    return v.isValid() && !v.isNull() ? v.toString() : QString();
}

// Gives -1 both for a missing document and for a null supplier.
int getIdFurnizorFactura(int idFactura) {
    const QVariant v = bd::scalar(QStringLiteral("select idfurnizor from facturi where id=?"), {idFactura});
    return v.isValid() && !v.isNull() ? v.toInt() : -1;
}

int getIdClientFactura(int idFactura) {
    const QVariant v = bd::scalar(QStringLiteral("select idclient from facturi where id=?"), {idFactura});
    return v.isValid() && !v.isNull() ? v.toInt() : -1;
}

// Maps the stored kind to the kind of series its copy may be numbered from. The result -1 stands
// for a missing document, a null kind and a kind with no series to copy into, so callers must test
// for it before using it with serii.
int tipSerieCopie(int idFactura) {
    const QVariant v = bd::scalar(QStringLiteral("select tip from facturi where id=?"), {idFactura});
    if (!v.isValid() || v.isNull()) return -1;
    switch (v.toInt()) {
        case CodTipAct::Factura:
        case CodTipAct::FacturaTaxareInversa:
        case CodTipAct::FacturaDinProforma:
            return CodTipSerie::Facturi;
        case CodTipAct::Proforma:
            return CodTipSerie::Proforme;
        case CodTipAct::Aviz:
            return CodTipSerie::Avize;
        case CodTipAct::FacturaPeriodica:
            // A template's kind does not tell what it issues, so its own row is asked: type 3
            // takes its series from the proformas, any other type from the invoices.
            return modFacturiPeriodice::getTipFacturaPeriodica(idFactura) == 3 ? CodTipSerie::Proforme
                                                                               : CodTipSerie::Facturi;
        default:
            return -1;
    }
}

QStringList serii(int idFurnizor, int tipSerie) {
    QStringList rez;
    // Sorting by id gives the series the same order on every call. With no match the list is
    // empty.
    bd::Interogare q(QStringLiteral("select serie from serii where tipdocument=? and idfurnizor=? order by id"),
                     {tipSerie, idFurnizor});
    while (q.next()) rez.append(q.text(QStringLiteral("serie")));
    return rez;
}

// The first refusal met wins, so the order matters: the selection is tested before any query,
// existence before the state queries that need the row, and the edit lock last. The test on kind
// is a range, so it relies on the numeric order of the codes: a new code placed between Factura
// and FacturaPeriodica becomes copyable without further change.
std::optional<Refuz> verificaCopiere(const Rand& r) {
    if (r.numar.isEmpty())
        return refuz(QStringLiteral("Trebuie sa selectati un document din tabel pentru a-l copia!"), Icon::Informatie);
    if (!modComenziLista::existaDocument(r.id)) return refuz(inexistenta, Icon::Atentie, Dupa::Reincarca);
    if (modFacturi::esteAnulata(r.id)) return refuz(mesajAnulata, Icon::Atentie, Dupa::ToateStarile);
    if (modFacturi::esteFaraClient(r.id))
        return refuz(QStringLiteral("Documentul in alb nu se poate copia! Nu se poate copia!"), Icon::Atentie,
                     Dupa::ToateStarile);
    if (modFacturi::esteStorno(r.id))
        return refuz(QStringLiteral("Documentul este o factura storno! Nu se poate copia!"), Icon::Atentie);
    // a fiscal receipt exists only once printed, a purchase invoice belongs to the stock program
    if (r.tip < CodTipAct::Factura || r.tip > CodTipAct::FacturaPeriodica)
        return refuz(QStringLiteral("Documentul nu se poate copia!"), Icon::Atentie);
    return modComenziLista::verificaBlocareDocument(r);
}

// Narrower than verificaCopiere because the document will also be reversed: only the kind Factura
// passes, so proformas, delivery notes, reverse-charge invoices and templates are refused before
// their state is queried.
std::optional<Refuz> verificaCopiereStornare(const Rand& r) {
    if (r.numar.isEmpty())
        return refuz(QStringLiteral("Trebuie sa selectati un document din tabel pentru a-l copia!"), Icon::Informatie);
    if (!modComenziLista::existaDocument(r.id)) return refuz(inexistenta, Icon::Atentie);
    if (r.tip != CodTipAct::Factura)
        return refuz(QStringLiteral("Aceasta operatie poate fi efectuata doar pentru documente de tip factura!"),
                     Icon::Atentie);
    if (modFacturi::esteAnulata(r.id))
        return refuz(QStringLiteral("Documentul a fost anulat! Nu se poate storna/copia!"), Icon::Atentie,
                     Dupa::ToateStarile);
    if (modFacturi::esteFaraClient(r.id))
        return refuz(QStringLiteral("Documentul in alb nu se poate storna/copia!"), Icon::Atentie, Dupa::ToateStarile);
    // Written as a negated comparison, so zero, negative totals and a NaN are all refused. A test
    // with <= 0 would let NaN through.
    if (!(r.totalPlata > 0))
        return refuz(QStringLiteral("Nu se poate storna o factura cu valoare negativa sau zero"), Icon::Atentie);
    return modComenziLista::verificaBlocareDocument(r);
}

// Returns a state for every expected outcome and throws for the rest. The lambda may run several
// times, so everything it builds (result, document, options) is local to one try and nothing of a
// failed try leaks into the next.
Copie copiazaFactura(int idSursa, int idClient, const QString& serie, QSqlDatabase db, const QString& cheie) {
    return cuReincercare(db, [&]() -> Copie {
        Copie r;
        bd::Tranzactie t(db);
        // the source's row held first: a cancel committed since the list's check conflicts and this try runs again
        const std::optional<int> anulat = modFacturi::tineDocument(idSursa, db);
        // No value means the row is gone, and the result goes back in its default state. A value
        // other than 0 means the document is cancelled.
        if (!anulat) return r;
        if (*anulat != 0) {
            r.stare = Copie::Anulat;
            r.mesaj = mesajAnulata;
            return r;
        }
        // Read only after the row is held. Read earlier, the content could be from before a change
        // that the hold then waited for.
        const std::optional<Sursa> s = citesteSursa(db, idSursa);
        if (!s) return r;
        compus::DocumentCompus d = documentNou(*s, idClient, serie);
        modInregistrare::OptiuniScriere o;
        o.cheie = cheie;
        o.cuDelegatNou = false;
        // Must be set before the number is asked for below, because the numbering family is
        // derived from it and not from the source's kind.
        o.tipCopiat = tipCopie(*s, d);
        // the goods the source consumed, per product, allocated afresh oldest lot first in its warehouse
        if (s->idGestiune >= 0) o.stocDeAlocat = liniiStoc(s->incarcat.loturi, s->idGestiune);
        // documentNou leaves the penalty switched off in the header, so the source's setting
        // reaches the writer only through this option.
        o.cuPenalizare = s->incarcat.penalizare;
        if (tipStocat(*s) == CodTipAct::FacturaPeriodica) {
            // A recurring template takes no number from a series. Its schedule settings are
            // carried over instead, without the list of documents it has already issued.
            modFacturiPeriodice::Memorat m = modFacturiPeriodice::memoreaza(db, idSursa);
            m.emise.clear();  // the copy has issued nothing yet
            o.sablonCopiat = m;
            d.numar = 0;
        } else {
            // Asked on the same connection, inside the transaction. Another desk may still
            // register the number first, which the writer then reports as NumarExistent.
            d.numar = modFurnizori::getNumarUrmator(s->idFurnizor, numerotare::familie(o.tipCopiat), serie, d.data, db);
        }
        modInregistrare::Scriere w;
        try {
            w = modInregistrare::scrieDocument(d, o, db);
        } catch (const EroareBd& e) {
            // inside this transaction the writer's key failure rises here: a client (or other row) deleted on another
            // desk meanwhile is told in the writer's own words, as the editor tells it
            const auto refuz = modInregistrare::refuzReferintaStearsa(db, e, d);
            // Only a deleted reference becomes a refusal. Any other database error, conflicts
            // included, must keep rising so that cuReincercare can see it.
            if (!refuz) throw;
            w.stare = modInregistrare::Scriere::ReferintaStearsa;
            w.refuz = *refuz;
        }
        // The key was already in the journal, so nothing new was written and there is nothing to
        // commit. The number comes from the journal's record: the one in d.numar was picked for
        // this try and belongs to no stored document.
        if (w.stare == modInregistrare::Scriere::DejaScris) {
            r.stare = Copie::Copiat;
            r.dejaScrisa = true;
            r.idFactura = w.idFactura;
            r.numar = w.inainte.numar.toInt();
            return r;
        }
        if (w.stare == modInregistrare::Scriere::NumarExistent) numarLuat();
        if (w.stare == modInregistrare::Scriere::StocInsuficient) {
            r.stare = Copie::StocInsuficient;
            r.mesaj = w.mesajStoc;
            return r;
        }
        if (w.stare == modInregistrare::Scriere::ReferintaStearsa) {
            r.stare = Copie::Refuzat;
            r.mesaj = w.refuz.mesaj;
            return r;
        }
        if (w.stare != modInregistrare::Scriere::Scris)
            throw Eroare(eroare::FaraNumar, QStringLiteral("Copia documentului nu a putut fi inregistrata"));
        // The result is filled in only after the commit, so a commit that throws can never be
        // taken for a finished copy.
        t.commit();
        r.stare = Copie::Copiat;
        r.idFactura = w.idFactura;
        r.numar = d.numar;
        return r;
    });
}

QByteArray continutCopie(int idSursa, int idClient, const QString& serie) {
    // The leading word keeps this fingerprint apart from the one of the reversal with copy.
    // Source, client and series complete it, so copying one document to two clients gives two
    // different contents and two keys.
    return scriere::amprenta({QStringLiteral("copie"), idSursa, idClient, serie});
}

// Each client is a separate copy with its own transaction and key, so a failure leaves the earlier
// copies in place. With three clients where only the second lacks stock, two copies are stored and
// the count is 2.
Copiate copiazaLaClienti(int idSursa, const QList<int>& clienti, const QString& serie, QSqlDatabase db,
                         scriere::Chei* chei) {
    // Without the caller's set, the keys live only as long as this call, and a later run has no
    // means to ask about an attempt made in this one.
    scriere::Chei proprii;
    if (!chei) chei = &proprii;
    Copiate r;
    int& copiate = r.numar;
    for (const int idClient : clienti) {
        scriere::Cheie& cheie = chei->pentru(continutCopie(idSursa, idClient, serie));
        // A copy stored by an earlier attempt is announced and also counted, so the final number
        // covers all the clients who now have their document.
        const auto scrisaInainte = [&](const modInregistrare::ScriereConfirmata& s) {
            mesaje::arata(modInregistrare::mesajDocumentScrisInainte(s), mesaje::Butoane::Ok, Icon::Informatie);
            ++copiate;
        };
        std::optional<modInregistrare::ScriereConfirmata> inainte;
        if (!modErrorHandling::incearca(
                QStringLiteral("copiazaFactura"), [&] { inainte = scriere::scrisaInainte(cheie, db); },
                QStringLiteral("Eroare la copierea documentului: "), Icon::Critic)) {
            r.legaturaPierduta = bd::legaturaPierduta();
            break;  // the server still does not answer: the key asks again at the next run
        }
        if (inainte) {
            scrisaInainte(*inainte);
            continue;
        }
        Copie c;
        // Set apart from ordinary errors: those are shown by incearca and the loop goes on to the
        // next client, while a lost connection ends the loop after the journal has been asked.
        bool pierduta = false;
        if (!modErrorHandling::incearca(
                QStringLiteral("copiazaFactura"),
                [&] {
                    pierduta = scriere::legaturaPierdutaIn(
                        cheie.valoare(), [&] { c = copiazaFactura(idSursa, idClient, serie, db, cheie.valoare()); },
                        db);
                },
                QStringLiteral("Eroare la copierea documentului: "), Icon::Critic))
            continue;
        if (pierduta) {
            const scriere::DupaPierdere p = scriere::dupaPierdere(cheie, QStringLiteral("copierea documentului"));
            if (p.stare == scriere::DupaPierdere::Scrisa) scrisaInainte(p.scriere);
            r.legaturaPierduta = true;
            break;  // this action has no connection left for the next clients
        }
        // These refusals concern one client's copy, so the loop goes on after the message. A
        // cancelled source, below, ends it.
        if (c.stare == Copie::StocInsuficient || c.stare == Copie::Refuzat)
            mesaje::arata(c.mesaj, mesaje::Butoane::Ok, Icon::Critic);
        if (c.stare == Copie::Anulat) {
            // every further copy would be refused alike
            mesaje::arata(c.mesaj, mesaje::Butoane::Ok, Icon::Atentie);
            break;
        }
        // Whatever is not a stored copy ends this client's turn here, before the key is marked as
        // used and before anything is counted.
        if (c.stare != Copie::Copiat) continue;
        cheie.scrisa();
        // The lambda does its own counting, so exactly one of the two branches adds to the total.
        if (c.dejaScrisa)
            scrisaInainte({c.idFactura, 0, 0, serie, QString::number(c.numar)});
        else
            ++copiate;
    }
    return r;
}

// Opens no transaction and does not retry. It must run inside the caller's, because the number it
// picks, the stock it checks and the document it writes belong together. A taken number is thrown
// so that the caller can start everything again.
Storno storneazaFactura(int idFactura, const QString& serieStorno, QSqlDatabase db, const QString& cheie) {
    Storno r;
    const std::optional<Sursa> s = citesteSursa(db, idFactura);
    if (!s) return r;
    // Any collected amount blocks the reversal, a partial one too. The state Incasata covers both
    // collected and reversed, which is why the text names both.
    if (s->incarcat.incasat != 0 || modFacturi::esteStornata(idFactura, db)) {
        r.stare = Storno::Incasata;
        r.mesaj =
            QStringLiteral("Factura cu seria ") + s->serie + QStringLiteral(" nr. ") + QString::number(s->numar) +
            QStringLiteral(" din ") + textData(s->data) +
            QStringLiteral(" a fost incasata (total sau partial) sau a fost stornata! Nu se poate storna factura!");
        return r;
    }
    // The mode, the reversed invoice's id and the origin are set after documentNou, which has just
    // cleared the origin. The origin ties the reversal to its invoice by series, number, date and
    // id.
    compus::DocumentCompus d = documentNou(*s, s->idClient, serieStorno);
    d.mod = compus::Mod::Stornare;
    d.incarcat.id = idFactura;
    d.incarcat.subBlocare = blocari::existaBlocare(db, idFactura, CodOperatieBlocare::Document);
    d.incarcat.origine = {s->serie, s->numar, s->data, idFactura};
    // Only quantity, value and VAT change sign and the line's other fields stay as copied. A line
    // of 3 pieces worth 30 with VAT 6 becomes -3, -30 and -6. Negating a unit price as well would
    // make the product positive again.
    for (compus::Linie& l : d.linii) {
        l.cantitate = -l.cantitate;
        l.valoare = -l.valoare;
        l.tva = -l.tva;
    }
    // Computed from the untouched source, not from d, whose lines are already negated. Only the
    // amount to pay is also rounded: 118.996 gives -119.00.
    const compus::Totaluri t = compus::totaluri(*s);
    d.totaluriStocate = compus::Totaluri{-t.valoare, -t.tva, -t.discountValoare, -t.discountTva, -bani(t.dePlata)};
    if (s->idGestiune >= 0) {
        // the lots come back to their warehouse through the writer
        d.incarcat.loturi = s->incarcat.loturi;
        const QList<modStoc::LinieStoc> linii = liniiStoc(d.incarcat.loturi, s->idGestiune);
        double disponibil = 0;
        // The check returns the name of a product that falls short, or an empty string when none
        // does. A document that consumed no lots has nothing to check and skips the query.
        const QString lipsa = linii.isEmpty() ? QString() : modStoc::verificaStocInsuficient(linii, disponibil, db);
        if (!lipsa.isEmpty()) {
            r.stare = Storno::StocInsuficient;
            r.mesaj = mesajStoc(lipsa);
            return r;
        }
    }
    // The family is always that of invoices, whereas a copy derives its family from the kind it is
    // stored with.
    d.numar = modFurnizori::getNumarUrmator(s->idFurnizor, numerotare::Familie::Factura, serieStorno, d.data, db);
    modInregistrare::OptiuniScriere o;
    o.cuDelegatNou = false;
    o.cheie = cheie;
    const modInregistrare::Scriere w = modInregistrare::scrieDocument(d, o, db);
    if (w.stare == modInregistrare::Scriere::NumarExistent) numarLuat();
    // An expired lock is thrown and not returned as a state, so storneazaSiCopiaza leaves its
    // transaction without committing and reports the failure through its error handler.
    if (w.stare == modInregistrare::Scriere::BlocareExpirata) throw Eroare(eroare::FaraNumar, w.mesajBlocare);
    // cancelled, collected or reversed by another desk since the invoice was read: told in the list's words
    if (w.stare == modInregistrare::Scriere::Anulat || w.stare == modInregistrare::Scriere::IncasataSauStornata) {
        // A cancelled invoice shares the state Incasata here. Callers tell the cases apart only by
        // the text, which comes from the writer.
        r.stare = Storno::Incasata;
        r.mesaj = w.refuz.mesaj;
        return r;
    }
    if (w.stare == modInregistrare::Scriere::ReferintaStearsa) throw Eroare(eroare::FaraNumar, w.refuz.mesaj);
    if (w.stare != modInregistrare::Scriere::Scris)
        throw Eroare(eroare::FaraNumar, QStringLiteral("Stornarea facturii nu a putut fi inregistrata"));
    r.stare = Storno::Stornat;
    r.idFactura = w.idFactura;
    r.numar = d.numar;
    return r;
}

QByteArray continutStornareCopiere(int idFactura, const QString& serieStorno) {
    return scriere::amprenta({QStringLiteral("stornare si copiere"), idFactura, serieStorno});
}

// Runs in a fixed order: the journal is asked about an earlier attempt, the user confirms, the
// edit lock is taken, both documents are written in one transaction, and the outcome is told. The
// messages are shown here, so the caller only acts on the returned state and ids.
StornareCopiere storneazaSiCopiaza(int idFactura, const QString& serieStorno, QSqlDatabase db, scriere::Cheie* cheie) {
    StornareCopiere r;
    scriere::Cheie proprie;
    if (!cheie) {
        proprie.pentru(continutStornareCopiere(idFactura, serieStorno));
        cheie = &proprie;
    }
    // The journal's record names one document, the reversal, since only that one carries the key.
    // The copy's id is therefore not filled in on this path.
    const auto facutInainte = [&](const modInregistrare::ScriereConfirmata& w) {
        mesaje::arata(modInregistrare::mesajDocumentScrisInainte(w), mesaje::Butoane::Ok, Icon::Informatie);
        r.stare = StornareCopiere::Facut;
        r.idStorno = w.idFactura;
        return r;
    };
    const int utilizator = blocari::utilizatorCurent();
    std::optional<Sursa> s;
    bool luata = false;
    // the repeat of an attempt whose outcome was not known: the journal first (the reversal it stored would refuse it)
    std::optional<modInregistrare::ScriereConfirmata> inainte;
    if (!modErrorHandling::incearca(
            QStringLiteral("cmdCopiaza_Click"), [&] { inainte = scriere::scrisaInainte(*cheie, db); },
            QStringLiteral("Eroare la stornarea si copierea documentului: "), Icon::Critic)) {
        r.stare = StornareCopiere::Esuat;
        return r;
    }
    if (inainte) return facutInainte(*inainte);
    // An early return inside the block still counts as success for incearca. Only luata tells that
    // the command may go on, so each exit before the lock leaves it false.
    const bool fara = modErrorHandling::incearca(
        QStringLiteral("cmdCopiaza_Click"),
        [&] {
            s = citesteSursa(db, idFactura);
            if (!s) {
                mesaje::arata(inexistenta, mesaje::Butoane::Ok, Icon::Atentie);
                return;
            }
            const QString factura = QStringLiteral(" cu seria ") + s->serie + QStringLiteral(" nr. ") +
                                    QString::number(s->numar) + QStringLiteral(" din ") + textData(s->data);
            // Tested before the question so that the user is not asked in vain. storneazaFactura
            // tests it again inside the transaction, since the invoice may be collected while the
            // question is open.
            if (s->incarcat.incasat != 0 || modFacturi::esteStornata(idFactura, db)) {
                mesaje::arata(QStringLiteral("Factura") + factura +
                                  QStringLiteral(" a fost incasata (total sau partial) sau a fost stornata! "
                                                 "Nu se poate storna factura!"),
                              mesaje::Butoane::Ok, Icon::Critic);
                return;
            }
            // Asked before the lock is taken, so a question left unanswered does not block the
            // document for the other users.
            if (mesaje::intreabaImplicitNu(QStringLiteral("Confirmati stornarea facturii") + factura +
                                           QStringLiteral("?")) != mesaje::Yes) {
                r.stare = StornareCopiere::Renuntat;
                return;
            }
            // one atomic take: refused while any row of the lock exists
            blocari::stergeBlocariExpirate(db, 30);
            int detinator = 0;
            luata = blocari::adaugaBlocare(db, utilizator, idFactura, CodOperatieBlocare::Document, false, &detinator);
            if (!luata)
                mesaje::arata(QStringLiteral("Factura/avizul") + factura +
                                  QStringLiteral(" este in curs de modificare de catre ") +
                                  blocari::textDetinator(blocari::numeDetinator(db, detinator)) +
                                  QStringLiteral("!!!\r\nVa rugam sa asteptati pana cand utilizatorul termina de "
                                                 "modificat factura!"),
                              mesaje::Butoane::Ok, Icon::Critic);
        },
        QStringLiteral("Eroare la stornarea si copierea documentului: "), Icon::Critic);
    if (!fara) r.stare = StornareCopiere::Esuat;
    // Must stay ahead of the releasing object below: that object may exist only when this command
    // took the lock, or it would release one it does not own.
    if (!luata) return r;
    // the lock goes when the command ends, whatever happened
    struct Elibereaza {
        QSqlDatabase db;
        int utilizator, id;
        ~Elibereaza() {
            // An exception leaving a destructor would end the program, so a failed release is
            // swallowed.
            try {
                blocari::stergeBlocare(db, utilizator, id, CodOperatieBlocare::Document);
            } catch (...) {
                // a row left behind lapses with the purge
            }
        }
    } elibereaza{db, utilizator, idFactura};

    QString refuzat;
    bool pierduta = false;
    // Declared outside the lambdas because it is filled in during a try and read only after the
    // transaction and the error handling are over.
    std::optional<modInregistrare::ScriereConfirmata> dejaScrisa;
    const bool ok = modErrorHandling::incearca(
        QStringLiteral("cmdCopiaza_Click"),
        [&] {
            pierduta = scriere::legaturaPierdutaIn(
                cheie->valoare(),
                [&] {
                    // The whole pair is the unit that gets repeated. A conflict in the copy passes
                    // through its own cuReincercare, which sees the open transaction, and arrives
                    // here, so the reversal is written again too.
                    r = cuReincercare(db, [&]() -> StornareCopiere {
                        StornareCopiere x;
                        refuzat.clear();
                        bd::Tranzactie t(db);
                        // the pair is one write: the reversal carries its key
                        dejaScrisa = modInregistrare::scriereConfirmata(cheie->valoare(), db);
                        if (dejaScrisa) return x;
                        const Storno st = storneazaFactura(idFactura, serieStorno, db, cheie->valoare());
                        // Returning before the commit is what keeps the pair whole: if either step
                        // is refused, neither document is stored.
                        if (st.stare != Storno::Stornat) {
                            refuzat = st.stare == Storno::Lipsa ? inexistenta : st.mesaj;
                            return x;
                        }
                        // The copy stays with the source's own client and series, while
                        // serieStorno serves the reversal alone. No key is passed, as the reversal
                        // already carries the one that stands for both.
                        const Copie c = copiazaFactura(idFactura, s->idClient, s->serie, db);
                        if (c.stare != Copie::Copiat) {
                            refuzat = c.stare == Copie::Lipsa ? inexistenta : c.mesaj;
                            return x;
                        }
                        t.commit();
                        x.stare = StornareCopiere::Facut;
                        x.idStorno = st.idFactura;
                        x.idCopie = c.idFactura;
                        return x;
                    });
                },
                db);
        },
        QStringLiteral("Eroare la stornarea si copierea documentului: "), Icon::Critic);
    if (!ok) {
        // Rebuilt from scratch so that a failure carries no document ids.
        r = StornareCopiere{StornareCopiere::Esuat};
        return r;
    }
    // After a lost connection the commit may or may not have gone through, so the journal decides:
    // a recorded write is told as done, anything else as failed.
    if (pierduta) {
        const scriere::DupaPierdere p =
            scriere::dupaPierdere(*cheie, QStringLiteral("stornarea si copierea documentului"));
        if (p.stare == scriere::DupaPierdere::Scrisa) return facutInainte(p.scriere);
        r = StornareCopiere{StornareCopiere::Esuat};
        return r;
    }
    if (dejaScrisa) {
        // The write is now known to be stored, so the key has done its job and the next command
        // must not be answered with this result.
        cheie->scrisa();
        return facutInainte(*dejaScrisa);
    }
    // Only a stored pair uses up the key. A refused run leaves it as it was for the next attempt.
    if (r.stare == StornareCopiere::Facut) cheie->scrisa();
    if (r.stare == StornareCopiere::Facut)
        mesaje::arata(QStringLiteral("S-a stornat si copiat documentul!"), mesaje::Butoane::Ok, Icon::Informatie);
    else if (!refuzat.isEmpty())
        mesaje::arata(refuzat, mesaje::Butoane::Ok, Icon::Critic);
    return r;
}

// Follows the Romanian rule for numerals: "de" goes before the noun when the last two digits are
// 00 or 20 to 99. So 19 and 101 give "documente", while 20, 100 and 120 give "de documente".
QString mesajCopiate(int numar) {
    if (numar == 1) return QStringLiteral("S-a copiat 1 document!");
    const int rest = std::abs(numar) % 100;
    // Zero has the remainder 0 as well and would wrongly get "de", hence the separate test.
    const bool cuDe = numar != 0 && (rest == 0 || rest >= 20);
    return QStringLiteral("S-au copiat ") + QString::number(numar) +
           (cuDe ? QStringLiteral(" de documente!") : QStringLiteral(" documente!"));
}

}  // namespace modCopiere
