/*
 * Turns orders of a shop's MySQL database into invoices of the program's own database. The
 * settings are checked first, then one parameterised query fetches the order lines as raw rows and
 * the shop connection is closed. The rows are validated and grouped by order, and each order is
 * then written in its own transaction: client first, then the invoice with its lines, then its
 * totals. A refused order is reported with its reason and does not stop the others. The shop's
 * order id, kept on the invoice together with the firm's id, is what recognises an order already
 * imported.
 */
#include "export/modImportMagazin.h"
#include <QRegularExpression>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QUuid>
#include <cmath>
#include <limits>
#include "core/bazadate.h"
#include "core/eroare.h"
#include "core/jurnal.h"
#include "core/mesaje.h"
#include "core/parolamail.h"
#include "core/reluareconflict.h"
#include "core/scrierelimitata.h"
#include "core/tabelsetari.h"
#include "core/validatori.h"
#include "documents/documentcompus.h"
#include "documents/modFacturiImport.h"
#include "documents/modInregistrare.h"
#include "export/modMagazin.h"

namespace modImportMagazin {

namespace {

// Upper limit for ids and numbers read as qint64: they are narrowed to int or qint32 further on,
// so a value that passes this limit survives the narrowing unchanged.
constexpr qint64 maxIntreg = std::numeric_limits<qint32>::max();
constexpr double maxSuma = 1e9;       // a price, fee or discount; beyond it the row is not an order's
constexpr qint64 maxCantitate = 1e6;  // pieces of one line

// Any value other than Quondel selects the Dormelia settings, so a new shop needs its own branch
// here.
const tabelsetari::SetariMagazin& setari(Magazin m) {
    return m == Magazin::Quondel ? tabelsetari::MagazinQuondel : tabelsetari::MagazinDormelia;
}

// The setting's name as shown in the list of missing settings: "subkey\name", or the name alone
// when the subkey is an empty string. The first character is read directly, so the subkey pointer
// must not be null.
QString nume(const tabelsetari::Setare& s) {
    return *s.subcheie ? QString::fromLatin1(s.subcheie) + QLatin1Char('\\') + s.numeSetare() : s.numeSetare();
}

// True for a missing value or a database NULL. An empty text is not counted: the number readers
// below reject it as unreadable, while NULL can mean "none" for the optional fields of a row.
bool gol(const QVariant& v) { return !v.isValid() || v.isNull(); }

QString text(const QVariant& v) { return gol(v) ? QString() : v.toString(); }

// Accepts a whole number also when it is written with decimals: "12" and "12.0" both give 12,
// "12.5" gives nothing. Empty, unreadable and out-of-range values give nothing as well, so callers
// need a single test.
std::optional<qint64> intreg(const QVariant& v, qint64 min, qint64 max) {
    if (gol(v)) return std::nullopt;
    const QString t = v.toString().trimmed();
    bool ok = false;
    qint64 x = t.toLongLong(&ok);
    if (!ok) {
        const double d = t.toDouble(&ok);
        // The range is tested on the double before the conversion, because converting a double
        // that does not fit a qint64 is undefined behaviour.
        if (!ok || !std::isfinite(d) || d != std::floor(d) || d < double(min) || d > double(max)) return std::nullopt;
        x = qint64(d);
    }
    if (x < min || x > max) return std::nullopt;
    return x;
}

// Negative amounts pass; the limit applies to the absolute value. The text is read with a decimal
// point, whatever the locale of the computer.
std::optional<double> zecimal(const QVariant& v) {
    if (gol(v)) return std::nullopt;
    bool ok = false;
    const double d = v.toString().trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(d) || std::fabs(d) > maxSuma) return std::nullopt;
    return d;
}

// Takes a date, a date with time or an ISO text, and drops the hour: "2024-03-05 10:11:12" is cut
// to its first ten characters and gives 5 March 2024. A zero date such as "0000-00-00" is not
// valid and gives nothing.
std::optional<QDate> data(const QVariant& v) {
    if (gol(v)) return std::nullopt;
    QDate d = v.typeId() == QMetaType::QDate       ? v.toDate()
              : v.typeId() == QMetaType::QDateTime ? v.toDateTime().date()
                                                   : QDate::fromString(v.toString().trimmed().left(10), Qt::ISODate);
    if (!d.isValid() || d.year() < 1900 || d.year() > 9999) return std::nullopt;
    return d;
}

// To 2 decimals, a value exactly halfway going to the even digit, judged on its printed decimal digits.
double rotunjeste2(double v) {
    // Printing to 15 significant digits removes the binary error before the halfway test. 1.015 *
    // 100 comes out just under 101.5 and would round down to 1.01; printed and read back it is
    // 101.5, which goes to the even 102, so 1.02. The half-to-even step relies on the default
    // floating-point rounding mode.
    const double x = QString::number(v * 100, 'g', 15).toDouble();
    return std::nearbyint(x) / 100;
}

// The length test matters for an empty password too: replacing an empty text would insert the
// asterisks between all the characters of the message.
QString faraParola(QString mesaj, const QString& parola) {
    if (parola.size() >= 3) mesaj.replace(parola, QStringLiteral("***"));
    return mesaj;
}

// The shop server's refusal `e` in the operator's words; its own text (the password taken out) goes to the error log.
QString motivMagazin(const QSqlError& e, const ParametriMagazin& p) {
    const QString server = QStringLiteral("%1:%2").arg(p.server).arg(p.port);
    modErrorHandling::scrieEroare(e.nativeErrorCode(), faraParola(e.text(), p.parola),
                                  QStringLiteral("importaComenziMagazin"), server);
    // the server's and its client library's error numbers
    switch (e.nativeErrorCode().toInt()) {
        case 1045:
            return QStringLiteral("serverul magazinului nu a acceptat utilizatorul sau parola din setari");
        // Access denied to the database, to a table or to a column: the login itself worked, so
        // the message points to the user's rights and not to the password.
        case 1044:
        case 1142:
        case 1143:
            return QStringLiteral("utilizatorul din setari nu are acces la baza de date %1 a magazinului")
                .arg(p.bazaDate);
        case 1049:
            return QStringLiteral("baza de date %1 nu exista pe serverul magazinului").arg(p.bazaDate);
        // No connection could be made, so the message names both host and port.
        case 2002:
        case 2003:
            return QStringLiteral(
                       "serverul magazinului %1 nu raspunde (verificati adresa, portul si legatura la "
                       "internet)")
                .arg(server);
        case 2005:
            return QStringLiteral("serverul magazinului %1 nu a fost gasit (verificati adresa lui)").arg(p.server);
        // The connection existed and then dropped, either before the query or while its rows were
        // coming.
        case 2006:
        case 2013:
            return QStringLiteral("legatura cu serverul magazinului %1 s-a pierdut").arg(server);
        // Unknown column or missing table: the database answers but does not have the structure
        // that instructiune() queries.
        case 1054:
        case 1146:
            return QStringLiteral(
                "baza de date a magazinului nu are tabelele sau coloanele pe care le citeste "
                "programul");
        // A native code that is not a number converts to 0 and also lands here.
        default:
            return QStringLiteral("serverul magazinului a refuzat cererea (detaliile sunt scrise in error.log)");
    }
}

// Builds the client record from the order's invoice address. The customer's shop id and the firm's
// id go in together, and importaComanda uses the same pair to find the stored client again.
modMagazin::ClientMagazin client(const ParametriMagazin& p, const Rand& r) {
    modMagazin::ClientMagazin c;
    // A company name of a single character, such as "-", counts as not filled in: the client is
    // then a natural person under the customer's name, without a fiscal code or a contact person.
    const bool firma = r.company.trimmed().size() > 1;
    c.denumire = (firma ? r.company : r.customer).toUpper();
    c.cif = firma ? r.cif.toUpper() : QString();
    c.tara = QStringLiteral("ROMANIA");
    c.sediu = (r.city + QStringLiteral(", ") + r.address1).toUpper();
    c.judet = r.state.trimmed().isEmpty() ? p.judetImplicit : r.state.toUpper();
    c.persoanacontact = firma ? r.customer.toUpper() : QString();
    c.telefon = r.telefon;
    c.pf = !firma;
    c.idimport = int(r.idCustomer);
    c.idFurnizor = p.idFurnizor;
    return c;
}

// One invoice line. `pret` is the unit price without VAT, while `tva` is the VAT of the whole
// line, from which the unit VAT is derived: 3 pieces with 5.70 VAT give 1.90 each. A zero quantity
// gives a unit VAT of 0 instead of a division by zero.
compus::Linie linie(const QString& produs, const QString& cod, int tipProdus, double cantitate, double pret, double tva,
                    double cota) {
    compus::Linie l;
    l.tip = editor::TipLinie::Produs;
    l.produs = produs;
    l.cod = cod;
    l.tipProdus = tipProdus;
    l.um = QStringLiteral("buc");
    l.cantitate = cantitate;
    l.pret = pret;
    // A discount arrives with quantity -1 and a positive price, so its value turns negative here.
    l.valoare = pret * cantitate;
    l.tva = tva;
    l.tvaUnitar = cantitate != 0 ? tva / cantitate : 0;
    l.cotaTva = cota;
    return l;
}

// How one order ended. Existenta is a normal outcome and is counted apart; Refuzata comes with a
// reason in `motiv`.
enum class Soarta { Importata, Existenta, Refuzata };

// One order, whole or not at all: its customer, its invoice with every line, its totals.
Soarta importaComanda(const ParametriMagazin& p, const QList<Rand>& randuri, QString& motiv) {
    // The list must hold at least one row. Everything that belongs to the whole order, such as
    // number, date, state, shipping and discount, is taken from the first row, since the query
    // repeats it on each line of the order.
    const Rand& prim = randuri.first();
    bd::Tranzactie t;
    // lines only ever go to an invoice made here and now: an existing one is left as it is
    if (modFacturiImport::ExistaFactura(prim.idComanda, p.idFurnizor)) return Soarta::Existenta;
    // The client has to be stored before the lookup below, which finds it by the same shop id and
    // firm.
    modMagazin::importaClient(client(p, prim));
    // A shop rate of 0 means sales without VAT: shipping and discount are then taken whole instead
    // of having VAT extracted from them.
    const bool cotaZero = p.cotaTVAMagazin == 0;
    // Judged on the first row's tax and used for the discount, which is a single amount for the
    // order. The product lines decide for themselves, row by row. A reduced tax id of 0 switches
    // the reduced rate off.
    const bool redusa = p.idTaxaRedusa && prim.idTax == p.idTaxaRedusa;

    const int idClient = modMagazin::getIDClientDin(int(prim.idCustomer), p.idFurnizor);
    compus::DocumentCompus d(compus::Antet{
        .idFurnizor = p.idFurnizor,
        .firmaPlatitoare = !cotaZero,
        .idClient = idClient > 0 ? idClient : -1,
        .numeClient = {},
        .serie = p.serie,
        .numar = prim.numar,
        .data = prim.data,
        .scadenta = {},
        .dataExpediere = {},
        .numarBon = 0,
        .gestiuneActiva = false,
        .idGestiune = -1,
        .cuPenalizare = false,
        .penalizare = 0,
        .delegat = {},
        .idDelegat = -1,
        .biSeria = {},
        .biNumar = {},
        .mijlocTransport = {},
        .cotaTva = p.cotaTVAMagazin,
        .discountProcent = 0,
        .modPlata = {},
        .contract = {},
        .intocmitNume = {},
        .intocmitCnp = {},
        .observatii = {},
        .idModelEmail = 0,
        .tvaLaIncasare = false,
        .alteInfo = {},
        .idMoneda = 1,
        .curs = 1,
        .precizie = 6,
        .idImport = prim.idComanda,
        .anulat = prim.stare == p.stareAnulata,
    });
    d.tip = compus::Tip::Factura;
    d.automat = true;

    // the payment fee replaces the shipping cost, the two are not added
    const double transport = prim.taxaPlata > 0 ? prim.taxaPlata : prim.costTransport;
    // The amount includes VAT, so 19% is extracted from it: 23.80 gives a price of 23.80 / 1.19 =
    // 20.00 and VAT of 23.80 * 19 / 119 = 3.80. Carrier "7" gives the article code "7T".
    if (transport > 0)
        d.linii << linie(QStringLiteral("Taxa transport ") + prim.idCarrier, prim.idCarrier + QStringLiteral("T"), 0, 1,
                         cotaZero ? rotunjeste2(transport) : rotunjeste2(transport / 1.19),
                         cotaZero ? 0 : rotunjeste2(transport * 19 / 119), cotaZero ? 0 : 19);
    // The discount also includes VAT and is written as quantity -1 with a positive price and
    // negative VAT. At 19%, 11.90 becomes price 10.00 and VAT -1.90; at the reduced rate, 10.50
    // becomes 10.00 and -0.50.
    if (prim.discountCuTVA > 0) {
        const double disc = prim.discountCuTVA;
        if (cotaZero)
            d.linii << linie(QStringLiteral("Discount"), QStringLiteral("DISC"), 0, -1, disc, 0, 0);
        else if (redusa)
            d.linii << linie(QStringLiteral("Discount"), QStringLiteral("DISC"), 0, -1, rotunjeste2(disc / 1.05),
                             -rotunjeste2(disc * 5 / 105), 5);
        else
            d.linii << linie(QStringLiteral("Discount"), QStringLiteral("DISC"), 0, -1, rotunjeste2(disc / 1.19),
                             -rotunjeste2(disc * 19 / 119), 19);
    }
    for (const Rand& r : randuri) {
        // an order with a second shop invoice repeats its lines under that number: one copy is taken
        if (r.numar != prim.numar) continue;
        const bool redusaRand = p.idTaxaRedusa && r.idTax == p.idTaxaRedusa;
        d.linii << linie(r.numeProdus, r.codProdus, 1, r.cantitate, r.pretFaraTVA,
                         cotaZero ? 0 : r.cantitate * (r.pretCuTVA - r.pretFaraTVA),
                         redusaRand ? p.cotaTVAMagazin : 19);
    }

    // The outcome must be examined before the commit: both refusals below return without
    // committing, so the client stored above is not committed without its invoice.
    const modInregistrare::Scriere s = modInregistrare::scrieDocument(d);
    if (s.stare == modInregistrare::Scriere::NumarExistent) {
        motiv = QStringLiteral("numarul %1 exista deja in seria %2").arg(prim.numar).arg(p.serie);
        return Soarta::Refuzata;
    }
    if (s.stare != modInregistrare::Scriere::Scris || s.idFactura <= 0) {
        motiv = QStringLiteral("factura nu a putut fi scrisa");
        return Soarta::Refuzata;
    }
    // Recomputes the totals once the lines are written and still inside the transaction, so the
    // invoice is not committed with totals that miss its lines.
    modFacturiImport::refaTotaluriFactura(prim.idComanda, p.idFurnizor);
    t.commit();
    return Soarta::Importata;
}

}  // namespace

// Reads all the settings of a shop and collects the names of the missing or unreadable ones, so
// the user sees the whole list at once. The parameters are complete only when `lipsa` is empty;
// callers must test it before using them.
Configurare citesteConfigurare(Magazin m) {
    const tabelsetari::SetariMagazin& s = setari(m);
    Configurare c;
    ParametriMagazin& p = c.p;
    auto lipsa = [&](const tabelsetari::Setare& x) { c.lipsa << nume(x); };
    p.server = s.server.text().trimmed();
    if (p.server.isEmpty()) lipsa(s.server);
    // An empty port is allowed and keeps the default of the parameters; a port that is filled in
    // but wrong is reported.
    const QString port = s.port.text().trimmed();
    if (!port.isEmpty()) {
        const auto v = intreg(port, 1, 65535);
        if (v)
            p.port = int(*v);
        else
            lipsa(s.port);
    }
    p.bazaDate = s.bazaDate.text().trimmed();
    if (p.bazaDate.isEmpty()) lipsa(s.bazaDate);
    p.utilizator = s.utilizator.text().trimmed();
    if (p.utilizator.isEmpty()) lipsa(s.utilizator);
    // Unlike the other texts the password is not trimmed here, as spaces at its ends may belong to
    // it.
    p.parola = modGeneral::citesteSecret(s.parola);
    if (p.parola.isEmpty()) lipsa(s.parola);
    if (const auto v = intreg(s.idFurnizor.text(), 1, maxIntreg))
        p.idFurnizor = int(*v);
    else
        lipsa(s.idFurnizor);
    // A single bad entry discards the whole list, so the setting is reported instead of importing
    // with some of the states. "2, 5" gives 2 and 5; "2,x,5" gives an empty list.
    for (const QString& x : s.stariComanda.text().split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        const auto v = intreg(x, 0, maxIntreg);
        if (!v) {
            p.stariComanda.clear();
            break;
        }
        p.stariComanda << int(*v);
    }
    if (p.stariComanda.isEmpty()) lipsa(s.stariComanda);
    if (const auto v = intreg(s.stareAnulata.text(), 0, maxIntreg))
        p.stareAnulata = int(*v);
    else
        lipsa(s.stareAnulata);
    p.serie = s.serie.text().trimmed();
    if (p.serie.isEmpty()) lipsa(s.serie);
    if (const auto v = intreg(s.idLimba.text(), 1, maxIntreg))
        p.idLimba = int(*v);
    else
        lipsa(s.idLimba);
    // The rate is read with a decimal point: "19,5" does not convert and is reported. 0 is a valid
    // rate, meaning a shop without VAT.
    bool ok = false;
    p.cotaTVAMagazin = s.cotaTVA.text().trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(p.cotaTVAMagazin) || p.cotaTVAMagazin < 0 || p.cotaTVAMagazin > 100) lipsa(s.cotaTVA);
    // The reduced tax is read for this shop alone. 0 is accepted and means that no tax counts as
    // reduced.
    if (m == Magazin::Quondel) {
        if (const auto v = intreg(s.idTaxaRedusa.text(), 0, maxIntreg))
            p.idTaxaRedusa = *v;
        else
            lipsa(s.idTaxaRedusa);
    }
    // One default county serves both shops; it is used for addresses that have no county of their
    // own.
    p.judetImplicit = tabelsetari::MagazinJudetImplicit.text().trimmed();
    if (p.judetImplicit.isEmpty()) lipsa(tabelsetari::MagazinJudetImplicit);
    return c;
}

// Wraps an SQL expression in ten nested REPLACE calls, one for each Romanian letter in small and
// capital form, so "Brăila" comes back as "Braila". The argument becomes part of the statement's
// text, so it must be a fixed column expression and never a value from outside. The result begins
// and ends with a space, which the pieces joined after it depend on.
QString EliminaDiacritice(const QString& strIntrare) {
    return QStringLiteral(" REPLACE(REPLACE(REPLACE(REPLACE(REPLACE(REPLACE(REPLACE(REPLACE(REPLACE(REPLACE(") +
           strIntrare + QStringLiteral(",'") + QChar(0x0219) + QStringLiteral("','s'),'") + QChar(0x021B) +
           QStringLiteral("','t'),'") + QChar(0x0103) + QStringLiteral("','a'),'") + QChar(0x00EE) +
           QStringLiteral("','i'),'") + QChar(0x00E2) + QStringLiteral("','a'),'") + QChar(0x0218) +
           QStringLiteral("','S'),'") + QChar(0x021A) + QStringLiteral("','T'),'") + QChar(0x0102) +
           QStringLiteral("','A'),'") + QChar(0x00CE) + QStringLiteral("','I'),'") + QChar(0x00C2) +
           QStringLiteral("','A') ");
}

// Builds the query together with its values. The question marks are filled by position, so each
// condition must append its values in the order in which its marks appear: language, period,
// states, order id.
Instructiune instructiune(const ParametriMagazin& p, const Filtru& f) {
    Instructiune i;
    // One row per order line, with the order and address data repeated on each. The column names
    // and aliases are the keys by which citesteRand looks up the values, so a change here needs
    // the same change there. The left joins give NULL where nothing matches.
    i.sql = QStringLiteral("SELECT d.id_order, i.number, date(i.date_add) as datafacturii, ad.id_customer,") +
            EliminaDiacritice(QStringLiteral("UCASE(CONCAT_WS(' ', ad.firstname, ad.lastname))")) +
            QStringLiteral(
                "AS customer, ad.vat_number as CIF, d.product_name as numeProdus, d.product_reference as "
                "codProdus, ROUND(d.unit_price_tax_excl,2) as pretFaraTVA, ROUND(d.unit_price_tax_incl,6) "
                "as pretCuTVA, d.product_quantity,") +
            EliminaDiacritice(QStringLiteral("ad.company")) + QStringLiteral("as company,") +
            EliminaDiacritice(QStringLiteral("ad.address1")) + QStringLiteral("as address1,") +
            EliminaDiacritice(QStringLiteral("ad.address2")) + QStringLiteral("as address2, ad.postcode,") +
            EliminaDiacritice(QStringLiteral("ad.city")) + QStringLiteral(" as city, ") +
            EliminaDiacritice(QStringLiteral("ste.name")) + QStringLiteral(" AS state,") +
            EliminaDiacritice(QStringLiteral("cl.name")) +
            QStringLiteral(
                " AS country, ad.phone_mobile, o.total_shipping as costTransport, o.id_carrier, "
                "o.total_discounts_tax_incl as discountCuTVA, o.current_state, t.id_tax, "
                "op.price_tax_incl ") +
            QStringLiteral(
                " FROM ps_order_detail d "
                " LEFT JOIN ps_order_detail_tax t ON (d.id_order_detail = t.id_order_detail)"
                " LEFT JOIN ps_orders o ON (d.id_order = o.id_order)"
                " LEFT JOIN ps_order_invoice i ON (d.id_order = i.id_order)"
                " LEFT JOIN ps_customer g ON (o.id_customer = g.id_customer)"
                " LEFT JOIN ps_address ad ON (o.id_address_invoice = ad.id_address)"
                " LEFT JOIN ps_state ste ON (ste.id_state = ad.id_state)"
                " LEFT JOIN ps_country_lang cl ON (cl.id_country = ad.id_country)"
                " LEFT JOIN ps_carrier carrier ON (carrier.id_carrier = o.id_carrier)"
                " LEFT JOIN ps_of_payment_order op ON i.id_order = op.id_order"
                " WHERE cl.id_lang=?");
    i.valori << p.idLimba;
    // The period counts only when no order id was given. A date without an hour compares as
    // midnight, so the upper end is moved one day on to take in the whole last day: for 1 to 31
    // March the limits are 1 March and 1 April.
    if (f.idComanda == 0) {
        i.sql += QStringLiteral(" AND (o.invoice_date between ? and ?)");
        i.valori << f.inceput << f.sfarsit.addDays(1);
    }
    // With `iaOricum` set, orders in any state are taken.
    if (!f.iaOricum) {
        QStringList semne;
        for (int s : p.stariComanda) {
            semne << QStringLiteral("?");
            i.valori << s;
        }
        // The cancelled state is always added to the accepted ones: such an order is imported too,
        // as an invoice marked annulled.
        semne << QStringLiteral("?");
        i.valori << p.stareAnulata;
        i.sql += QStringLiteral(" and (o.current_state in (") + semne.join(QLatin1Char(',')) + QStringLiteral("))");
    }
    // a typed order id limits the run to that order, whatever the check box
    if (f.idComanda != 0) {
        i.sql += QStringLiteral(" and d.id_order=?");
        i.valori << f.idComanda;
    }
    // Orders that have no invoice number in the shop are left out. Sorting by date makes the
    // import write the older invoices first.
    i.sql += QStringLiteral(" and number>0 Order By i.date_add ASC, numeprodus");
    return i;
}

// A Romanian fiscal code: an optional "RO", then only its digits, with a right control digit.
bool cifValid(const QString& cif) {
    // Fixes the form before the control digit is judged: two to ten digits, optionally after "RO"
    // in any case and with spaces between, so letters or punctuation elsewhere are refused.
    static const QRegularExpression forma(QStringLiteral("^(RO)?\\s*[0-9]{2,10}$"),
                                          QRegularExpression::CaseInsensitiveOption);
    const QString t = cif.trimmed();
    return forma.match(t).hasMatch() && modGeneral::esteCIFValid(t);
}

// Checks one raw row and converts it. The first field that fails ends the reading with its reason
// in `motiv`, and the partly filled row is not returned.
std::optional<Rand> citesteRand(const RandBrut& b, QString& motiv) {
    Rand r;
    const auto v = [&](const char* c) { return b.value(QString::fromLatin1(c)); };
    const auto refuz = [&](const QString& m) {
        motiv = m;
        return std::nullopt;
    };
    if (const auto x = intreg(v("id_order"), 1, maxIntreg))
        r.idComanda = *x;
    else
        return refuz(QStringLiteral("id-ul comenzii lipseste sau nu este valid"));
    if (const auto x = intreg(v("number"), 1, maxIntreg))
        r.numar = qint32(*x);
    else
        return refuz(QStringLiteral("numarul facturii din magazin nu este valid"));
    if (const auto x = data(v("datafacturii")))
        r.data = *x;
    else
        return refuz(QStringLiteral("data facturii din magazin nu este valida"));
    // This id comes from the joined invoice address, so an order without such an address has NULL
    // here and is refused.
    if (const auto x = intreg(v("id_customer"), 1, maxIntreg))
        r.idCustomer = *x;
    else
        return refuz(QStringLiteral("comanda nu are adresa de facturare cu un client valid"));
    if (const auto x = zecimal(v("pretFaraTVA")))
        r.pretFaraTVA = *x;
    else
        return refuz(QStringLiteral("pretul fara TVA al produsului nu este valid"));
    if (const auto x = zecimal(v("pretCuTVA")))
        r.pretCuTVA = *x;
    else
        return refuz(QStringLiteral("pretul cu TVA al produsului nu este valid"));
    // A quantity of zero is accepted; linie() guards its division for it.
    if (const auto x = intreg(v("product_quantity"), 0, maxCantitate))
        r.cantitate = qint32(*x);
    else
        return refuz(QStringLiteral("cantitatea produsului nu este valida"));
    // The state is required because it decides whether the invoice is written as annulled.
    if (const auto x = intreg(v("current_state"), 0, maxIntreg))
        r.stare = *x;
    else
        return refuz(QStringLiteral("starea comenzii lipseste"));
    // an order without shipping, discount or fee has none of them
    const auto suma = [&](const char* c, double& tinta) {
        // NULL leaves the target as it was and counts as success, whereas a value that is present
        // but unreadable returns false and refuses the row. A wrong amount is therefore not
        // silently taken as zero.
        if (gol(v(c))) return true;
        const auto x = zecimal(v(c));
        if (x) tinta = *x;
        return bool(x);
    };
    if (!suma("costTransport", r.costTransport)) return refuz(QStringLiteral("costul transportului nu este valid"));
    if (!suma("discountCuTVA", r.discountCuTVA)) return refuz(QStringLiteral("discountul nu este valid"));
    if (!suma("price_tax_incl", r.taxaPlata)) return refuz(QStringLiteral("taxa de plata nu este valida"));
    // Without a carrier the id stays an empty text. A number is stored in its plain form, since it
    // becomes part of the shipping line's name and code.
    if (!gol(v("id_carrier"))) {
        if (const auto x = intreg(v("id_carrier"), 0, maxIntreg))
            r.idCarrier = QString::number(*x);
        else
            return refuz(QStringLiteral("transportatorul nu este valid"));
    }
    if (!gol(v("id_tax"))) {
        if (const auto x = intreg(v("id_tax"), 0, maxIntreg))
            r.idTax = *x;
        else
            return refuz(QStringLiteral("taxa produsului nu este valida"));
    }
    r.customer = text(v("customer"));
    r.cif = text(v("CIF"));
    r.numeProdus = text(v("numeProdus"));
    r.codProdus = text(v("codProdus"));
    r.company = text(v("company"));
    r.address1 = text(v("address1"));
    r.address2 = text(v("address2"));
    r.postcode = text(v("postcode"));
    r.city = text(v("city"));
    r.state = text(v("state"));
    r.country = text(v("country"));
    r.telefon = text(v("phone_mobile"));
    // a firm's fiscal code is stored on its client: only a real one goes in
    if (r.company.trimmed().size() > 1 && !r.cif.trimmed().isEmpty() && !cifValid(r.cif))
        return refuz(QStringLiteral("codul fiscal \"") + r.cif.left(40) +
                     QStringLiteral("\" al clientului nu este un cod fiscal valid"));
    return r;
}

// Works in two passes: first all rows are checked and gathered by order, then the orders are
// written one by one. No order is written before its last row has been seen, even when rows of
// different orders are mixed.
Rezultat importaRanduri(const ParametriMagazin& p, const QList<RandBrut>& randuri,
                        const std::function<void(int, int)>& progres) {
    Rezultat rez;
    rez.citit = true;
    rez.randuri = int(randuri.size());
    // the rows of each order, in the order of their first row
    struct Comanda {
        QString cheie;
        QList<Rand> randuri;
        QString motiv;
        int ultimulRand = 0;
    };
    QList<Comanda> comenzi;
    QHash<QString, qsizetype> pozitie;
    for (int i = 0; i < randuri.size(); ++i) {
        const RandBrut& b = randuri.at(i);
        // A row without a usable order id gets a key of its own, so it is refused alone and can
        // still be named. Ids 15, 15, x, 16 give the keys "15", "randul 3" and "16".
        const auto id = intreg(b.value(QStringLiteral("id_order")), 1, maxIntreg);
        const QString cheie = id ? QString::number(*id) : QStringLiteral("randul %1").arg(i + 1);
        if (!pozitie.contains(cheie)) {
            pozitie.insert(cheie, comenzi.size());
            comenzi.append({cheie, {}, {}, 0});
        }
        // The reference is taken after the append above, which may move the list's elements in
        // memory.
        Comanda& c = comenzi[pozitie.value(cheie)];
        c.ultimulRand = i + 1;
        QString motiv;
        // One bad row refuses its whole order, since an invoice missing a line would be wrong. The
        // reason kept is that of the first bad row.
        if (const auto r = citesteRand(b, motiv))
            c.randuri << *r;
        else if (c.motiv.isEmpty())
            c.motiv = motiv;
    }
    int facute = 0;
    // an order whose rows another transaction holds waits a bounded time, shared by the run: cut, it is told among
    // the refused and the next import takes it (its order number keeps it from being imported twice)
    bd::BugetAsteptare buget;
    for (const Comanda& c : comenzi) {
        QString motiv = c.motiv;
        // An order without a reason has had all its rows accepted, so its list is not empty, as
        // importaComanda requires.
        if (motiv.isEmpty()) {
            try {
                // Remains Refuzata when the write is cut short or throws before giving an outcome,
                // so such an order is not counted as imported.
                Soarta soarta = Soarta::Refuzata;
                if (const QString taiata = bd::scrieInLot(
                        [&] {
                            // another desk's commit on a row the order takes (the client linked or its meeting
                            // rows, the registration's, a line's product whose code changed): the order runs again,
                            // in a snapshot that sees it; a product's change under way is waited for by the bounded
                            // write around it
                            soarta = bd::dinNouLa(
                                [&](int) {
                                    // Each new attempt starts without a reason; otherwise one left
                                    // by an earlier attempt would list a successful order among
                                    // the refused.
                                    motiv.clear();
                                    return importaComanda(p, c.randuri, motiv);
                                },
                                modInregistrare::esteConflict);
                        },
                        bd::conexiune(), buget);
                    !taiata.isEmpty())
                    motiv = taiata == bd::mesajBugetEpuizat ? taiata + QStringLiteral(" Se preia la urmatorul import.")
                                                            : taiata.trimmed();
                // Counted here, outside the function that may be repeated, so an order that needed
                // several attempts counts once.
                switch (soarta) {
                    case Soarta::Importata:
                        ++rez.importate;
                        break;
                    case Soarta::Existenta:
                        ++rez.existente;
                        break;
                    case Soarta::Refuzata:
                        break;
                }
            } catch (const Eroare& e) {
                // A failure is caught per order and becomes its refusal reason, and the loop goes
                // on with the next one.
                motiv =
                    modErrorHandling::descriereDeAratat(e, QStringLiteral("importaComenziMagazin"), c.cheie).trimmed();
            } catch (const std::exception& e) {
                motiv = modErrorHandling::descriereEroare(e).trimmed();
            }
        }
        if (!motiv.isEmpty())
            rez.refuzate << (c.cheie.startsWith(QLatin1String("randul")) ? c.cheie
                                                                         : QStringLiteral("comanda ") + c.cheie) +
                                QStringLiteral(": ") + motiv;
        // Orders can have interleaved rows, so the highest row reached is reported and the bar
        // does not go back. With rows of orders A, B, A, order A ends at row 3 and B at row 2: the
        // progress is 3 and then 3 again.
        facute = c.ultimulRand > facute ? c.ultimulRand : facute;
        if (progres) progres(facute, rez.randuri);
    }
    return rez;
}

// Reads the shop completely, closes its connection and only then writes to the program's database,
// so slow local writes do not keep the shop's server busy. The outcomes reached here are shown to
// the user before returning.
Rezultat importaComenziMagazin(const ParametriMagazin& p, const Filtru& f,
                               const std::function<void(int, int)>& progres) {
    Rezultat rez;
    QList<RandBrut> randuri;
    QString eroare;
    // A unique name, because adding a Qt connection under a name already in use replaces the
    // existing one.
    const QString conexiune = QStringLiteral("magazin-") + QUuid::createUuid().toString(QUuid::WithoutBraces);
    {
        // The connection and its query live in this inner block: Qt requires that no object still
        // uses a connection when removeDatabase is called after it.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QMYSQL"), conexiune);
        // field by field: no value can change what the others say
        db.setHostName(p.server);
        db.setPort(p.port);
        db.setDatabaseName(p.bazaDate);
        db.setUserName(p.utilizator);
        db.setPassword(p.parola);
        // Limits in seconds, 15 for connecting and 120 for a read, so a server that stops
        // answering ends in an error instead of blocking the program.
        db.setConnectOptions(QStringLiteral("MYSQL_OPT_CONNECT_TIMEOUT=15;MYSQL_OPT_READ_TIMEOUT=120"));
        if (!db.isValid()) {
            eroare = QStringLiteral("Driverul MySQL (QMYSQL) nu este instalat.");
        } else if (!db.open()) {
            eroare = QStringLiteral("Nu ma pot conecta la magazin:\n") + motivMagazin(db.lastError(), p) + u'.';
        } else {
            const Instructiune ins = instructiune(p, f);
            QSqlQuery q(db);
            // The rows are read once from first to last, so the query need not keep them for
            // moving back.
            q.setForwardOnly(true);
            bool ok = q.prepare(ins.sql);
            for (const QVariant& v : ins.valori) q.addBindValue(v);
            // A failed prepare skips the execution, and both failures are reported through the
            // same path below.
            ok = ok && q.exec();
            if (ok) {
                const QSqlRecord rec = q.record();
                while (q.next()) {
                    RandBrut b;
                    for (int i = 0; i < rec.count(); ++i) b.insert(rec.fieldName(i), q.value(i));
                    randuri << b;
                }
                // a connection lost while the rows came gives an error, not a shorter list
                if (q.lastError().isValid()) ok = false;
            }
            if (!ok) {
                eroare =
                    QStringLiteral("Magazinul a refuzat citirea comenzilor:\n") + motivMagazin(q.lastError(), p) + u'.';
                // Rows that arrived before the failure are dropped: the last order among them
                // might be missing lines and would be written incomplete.
                randuri.clear();
            }
            db.close();
        }
    }
    QSqlDatabase::removeDatabase(conexiune);
    if (!eroare.isEmpty()) {
        mesaje::arata(faraParola(eroare.trimmed(), p.parola), mesaje::Butoane::Ok, mesaje::Icon::Critic);
        return rez;
    }
    if (randuri.isEmpty()) {
        // An empty answer is still a successful read, which separates it for the caller from a
        // failed connection.
        rez.citit = true;
        mesaje::arata(QStringLiteral("Nu am ce sa import! Verifica data."));
        return rez;
    }
    rez = importaRanduri(p, randuri, progres);
    // One refused order is enough for the warning with the full list. Orders that already existed
    // do not count as errors, so repeating an import ends with the plain message.
    if (rez.refuzate.isEmpty())
        mesaje::arata(QStringLiteral("Am terminat cu bine!"));
    else
        mesaje::arata(
            QStringLiteral("Import incheiat cu erori: %1 comenzi importate, %2 existau deja, %3 neimportate:\n")
                    .arg(rez.importate)
                    .arg(rez.existente)
                    .arg(rez.refuzate.size()) +
                faraParola(rez.refuzate.join(QLatin1Char('\n')), p.parola),
            mesaje::Butoane::Ok, mesaje::Icon::Atentie);
    return rez;
}

// Entry point by shop: with settings missing it names them and returns an empty result before any
// connection is tried.
Rezultat importaComenziMagazin(Magazin m, const Filtru& f, const std::function<void(int, int)>& progres) {
    const Configurare c = citesteConfigurare(m);
    if (!c.lipsa.isEmpty()) {
        mesaje::arata(QStringLiteral("Importul din magazin nu este configurat. Lipsesc setarile: ") +
                          c.lipsa.join(QStringLiteral(", ")),
                      mesaje::Butoane::Ok, mesaje::Icon::Atentie);
        return {};
    }
    return importaComenziMagazin(c.p, f, progres);
}

// Recomputes the totals of invoices already imported, for shop order ids from `start` to `stop`,
// both included. It works for the firm in the Dormelia settings alone and returns false only when
// that firm's id is not configured.
bool refaTotaluri(qint64 start, qint64 stop) {
    const tabelsetari::Setare& s = tabelsetari::MagazinDormelia.idFurnizor;
    const auto firma = intreg(s.text(), 1, maxIntreg);
    if (!firma) {
        mesaje::arata(QStringLiteral("Importul din magazin nu este configurat. Lipsesc setarile: ") + nume(s),
                      mesaje::Butoane::Ok, mesaje::Icon::Atentie);
        return false;
    }
    // only the ids the firm has invoices for: a wide range costs no statement per empty id
    QList<qint64> ids;
    {
        // Several invoices may carry the same order id; `distinct` has each id recomputed once.
        // The block ends the reading before the transaction below begins.
        bd::Interogare q(QStringLiteral("select distinct idimport from facturi where idfurnizor=? and idimport "
                                        "between ? and ?"),
                         {*firma, start, stop});
        while (q.next()) ids << q.intreg(QStringLiteral("idimport"));
    }
    // all of them or none, waiting a bounded time on invoices another operation holds
    bd::limitat([&] {
        bd::Tranzactie t;
        for (qint64 id : ids) modFacturiImport::refaTotaluriFactura(id, int(*firma));
        t.commit();
    });
    // Also reached when no invoice falls in the range, for example with `start` above `stop`:
    // nothing to recompute counts as done.
    return true;
}

}  // namespace modImportMagazin
