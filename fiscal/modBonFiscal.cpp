#include "fiscal/modBonFiscal.h"
#include <QFile>
#include <cmath>
#include "catalogue/modProduse.h"
#include "core/bazadate.h"
#include "core/cautari.h"
#include "core/coduri.h"
#include "core/jurnal.h"
#include "core/numere.h"
#include "core/tabelsetari.h"

namespace modBonFiscal {

namespace {
bool inCurs = false;
std::optional<BonNeinregistrat> neinregistrat;

struct Garda {
    Garda() { inCurs = true; }
    ~Garda() { inCurs = false; }
};

void spune(const QString& text, mesaje::Icon i) { mesaje::arata(text, mesaje::Butoane::Ok, i); }

QString focusNumar(const Date& d) { return d.cuFactura ? QStringLiteral("txtNrBon") : QStringLiteral("txtNumar"); }

std::optional<int> numarIntreg(const QString& text) {
    bool ok = false;
    const qlonglong n = text.trimmed().toLongLong(&ok);
    if (!ok || n <= 0 || n > 2147483647LL) return std::nullopt;
    return int(n);
}

QList<modStoc::LinieStoc> liniiStoc(const Date& d) {
    QList<modStoc::LinieStoc> r;
    for (const Linie& l : d.linii) {
        if (l.discount || l.tipProdus != 1 || l.idProdus <= 0) continue;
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

int salveazaDocumentBon(const Date& d, int numar) {
    const bool cuGestiune = d.idGestiune > 0;
    const int id = int(bd::insereaza(
        QStringLiteral(
            "insert into facturi(id,penalizari,aretva,incasat,alteinfo,avizfacturat,observatii,tip,idfurnizor,"
            "numar,data,cotatva,totalvaloare,totaltva,expedieredata,scadenta,iddelegat,discountprocent,"
            "discountvaloare,discounttva,modplata,contract,intocmitnume,intocmitcnp,anulat,idmoneda,curs,"
            "serie,precizie") +
            (cuGestiune ? QStringLiteral(",idgestiune") : QString()) +
            QStringLiteral(
                ") values(gen_id(seq_facturi_id,1),0,?,?,'',0,'',?,?,?,?,?,?,?,?,?,?,?,?,?,'','','','',0,?,?,'',?") +
            (cuGestiune ? QStringLiteral(",?") : QString()) + QStringLiteral(") returning id"),
        [&] {
            QString cota = d.cotaTva;
            QVariantList v{QVariant(d.platitor ? 1 : 0),
                           modGeneral::rotunjeste(totalBon(d), 2),
                           CodTipAct::BonFiscal,
                           d.idFurnizor,
                           numar,
                           d.data,
                           modGeneral::numarDinInceput(cota.replace(QLatin1Char(','), QLatin1Char('.'))),
                           d.totalValoare,
                           d.totalTva,
                           d.data,
                           d.data,
                           modGeneral::getIdDelegatGol(),
                           [&] {
                               QString t = d.discountProcent;
                               return modGeneral::numarDinInceput(t.replace(QLatin1Char(','), QLatin1Char('.')));
                           }(),
                           d.discountValoare,
                           d.discountTva,
                           d.idMoneda,
                           modGeneral::rotunjeste(d.curs, 4),
                           d.precizie};
            if (cuGestiune) v << d.idGestiune;
            return v;
        }()));
    for (const Linie& l : d.linii) {
        bd::executa(QStringLiteral("insert into facturiproduse(id,idfactura,nrcrt,produsdenumire,codprodus,tipprodus,"
                                   "produsum,cantitate,pret,tva,cotatva,idexplicatietva) "
                                   "values(gen_id(seq_facturiproduse_id,1),?,?,?,?,?,?,?,?,?,?,?)"),
                    {id, l.nrCrt.toInt(), l.produs, l.cod, l.tipProdus, l.um, l.cantitate,
                     modGeneral::rotunjeste(l.pret, d.precizie), modGeneral::rotunjeste(l.tva, d.precizie),
                     d.platitor ? l.cota : 0.0,
                     l.idExplicatie > 0 ? QVariant(l.idExplicatie) : QVariant(QMetaType(QMetaType::Int))});
    }
    scrieLoturiDocument(id, d.loturi, d.precizie);
    return id;
}

QByteArray citeste(const QString& cale) {
    QFile f(cale);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}
}  // namespace

void scrieLoturiDocument(int idFactura, const QList<modStoc::LotStoc>& loturi, int precizie) {
    for (const modStoc::LotStoc& lot : loturi)
        bd::executa(
            QStringLiteral("insert into facturiprodusestoc(id,idfactura,idprodus,cantitate,pretachizitie,pretstoc) "
                           "values(gen_id(gen_facturiprodusestoc_id,1),?,?,?,?,?)"),
            {idFactura, lot.produs.id, modGeneral::rotunjeste(lot.cantitate, precizie),
             modGeneral::rotunjeste(lot.pretAchizitie, precizie), modGeneral::rotunjeste(lot.pretStoc, precizie)});
}

std::optional<BonNeinregistrat> bonNeinregistrat() { return neinregistrat; }
void uitaBonNeinregistrat() { neinregistrat.reset(); }
bool inregistrareInCurs() { return inCurs; }

std::optional<Refuz> verifica(const Date& d) {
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
    if (!numarIntreg(d.numarBon))
        return Refuz{QStringLiteral("Numarul bonului este eronat. Verificati numarul introdus!"), mesaje::Icon::Atentie,
                     focusNumar(d)};
    bool ok = false;
    const int cota = d.cotaTva.trimmed().toInt(&ok);
    if (!ok || !modGeneral::existaCotaTVA(cota))
        return Refuz{QStringLiteral("Cota TVA introdusa nu exista in baza de date!"), mesaje::Icon::Atentie, {}};
    if (d.linii.isEmpty())
        return Refuz{QStringLiteral("Nu ati introdus produse pe bon. Nu puteti inregistra un document vid!"),
                     mesaje::Icon::Informatie, QStringLiteral("produs")};
    return std::nullopt;
}

std::optional<QDate> bonExistent(int idFurnizor, int an, const QString& numar) {
    const auto n = numarIntreg(numar);
    if (!n) return std::nullopt;
    bd::Interogare q(
        QStringLiteral("select data from facturi where tip=? and extract(year from data)=? and idfurnizor=? "
                       "and numar=?"),
        {CodTipAct::BonFiscal, an, idFurnizor, *n});
    if (!q.next()) return std::nullopt;
    return q.valoare("data").toDate();
}

double totalBon(const Date& d) { return d.totalValoare + d.totalTva + d.discountValoare + d.discountTva; }

modCasaMarcat::Bon construiesteBon(const Date& d) {
    const QString tip = tabelsetari::CasaMarcat.text();
    modCasaMarcat::Bon b;
    for (const Linie& l : d.linii) {
        if (l.discount && !b.linii.isEmpty()) {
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
        r.cotaTva = d.platitor ? int(std::lround(l.cota)) : 0;
        r.um = l.um;
        b.linii.append(r);
    }
    QString t = d.discountProcent;
    b.discountProcent = modGeneral::numarDinInceput(t.replace(QLatin1Char(','), QLatin1Char('.')));
    b.codPlata = modCasaMarcat::codPlata(d.modPlata, modCasaMarcat::casa(tip), tabelsetari::programCasaFprint());
    b.total = totalBon(d);
    b.mesaj = tabelsetari::MesajSuplimentarBon.text();
    return b;
}

void scriePlataBon(int idFactura, const QString& numarBon, const QDate& data, double suma, int idFurnizor,
                   int idMoneda) {
    const int idPlata = int(bd::insereaza(
        QStringLiteral("insert into plati(id,numar,data,suma,document,idfurnizor,idmoneda) "
                       "values(gen_id(gen_plati_id,1),?,?,?,?,?,?) returning id"),
        {numarBon, data, modGeneral::rotunjeste(suma, 2), CodDocumentPlata::BonFiscal, idFurnizor, idMoneda}));
    bd::executa(QStringLiteral(
                    "insert into platifacturi(id,idplata,idfactura,suma) values(gen_id(gen_platifacturi_id,1),?,?,?)"),
                {idPlata, idFactura, modGeneral::rotunjeste(suma, 2)});
}

Rezultat inregistreazaBon(Date& d, const std::function<void()>& scrieFactura,
                          const modCasaMarcat::Asteptare& asteptare) {
    Rezultat r;
    if (inCurs) {
        r.stare = Rezultat::InCurs;
        return r;
    }
    Garda garda;
    if (const auto refuz = verifica(d)) {
        spune(refuz->mesaj, refuz->icon);
        r.focus = refuz->focus;
        return r;
    }
    const int numar = *numarIntreg(d.numarBon);
    const QString tip = tabelsetari::CasaMarcat.text();

    // stock, receipt alone: checked and allocated here, before the print
    if (d.actualizeazaStoc && !d.cuFactura) {
        const QList<modStoc::LinieStoc> linii = liniiStoc(d);
        double disponibil = 0;
        const QString lipsa = modStoc::verificaStocInsuficient(linii, disponibil);
        if (!lipsa.isEmpty()) {
            spune(QStringLiteral("Cantitate stoc insuficienta pentru produsul ") + lipsa + QStringLiteral("!"),
                  mesaje::Icon::Critic);
            return r;
        }
        d.loturi.clear();
        modStoc::alocaLoturi(linii, d.loturi);
    }

    // the receipt file; a receipt printed and not stored is not printed again
    const QString fisier = modCasaMarcat::fisierBon(tip);
    modCasaMarcat::scrieBon(fisier, tip, construiesteBon(d));
    const QByteArray continut = citeste(modCasaMarcat::caleLucru(fisier));
    const bool dejaTiparit = neinregistrat && neinregistrat->idFurnizor == d.idFurnizor &&
                             neinregistrat->numar == QString::number(numar) && neinregistrat->continut == continut;
    if (dejaTiparit) {
        QFile::remove(modCasaMarcat::caleLucru(fisier));
    } else {
        const modCasaMarcat::Rezultat t = modCasaMarcat::sendBon(tip, fisier, numar, asteptare);
        if (!t.tiparit) {
            spune(QStringLiteral("Bonul fiscal nu a putut fi tiparit! Eroare casa marcat: ") + t.motiv,
                  mesaje::Icon::Critic);
            r.stare = Rezultat::Netiparit;
            r.motiv = t.motiv;
            return r;
        }
        spune(QStringLiteral("Bonul fiscal cu nr ") + QString::number(numar) + QStringLiteral(" a fost tiparit!"),
              mesaje::Icon::Informatie);
        neinregistrat = BonNeinregistrat{d.idFurnizor, QString::number(numar), continut};
    }

    // printed: stock, counter and the document (or the invoice with its payment) together
    try {
        bd::Tranzactie t;
        if (d.actualizeazaStoc && d.idGestiune > 0 && !d.loturi.isEmpty()) {
            QList<modStoc::LotStoc> loturi = d.loturi;
            modStoc::aplicaMiscareStoc(loturi, d.idGestiune, true);
        }
        bd::executa(QStringLiteral("update furnizori set nrmaxbon=? where id=? and coalesce(nrmaxbon,0)<?"),
                    {numar, d.idFurnizor, numar});  // the counter never goes down
        if (!d.cuFactura)
            r.idDocument = salveazaDocumentBon(d, numar);
        else if (scrieFactura)
            scrieFactura();
        t.commit();
    } catch (const std::exception& e) {
        r.stare = Rezultat::TiparitNeinregistrat;
        r.motiv = modErrorHandling::descriereEroare(e);
        modErrorHandling::scrieEroare(QString::number(modErrorHandling::numarEroare(e)), r.motiv,
                                      QStringLiteral("inregistreazaBon"),
                                      QStringLiteral("bon fiscal tiparit, neinregistrat: nr %1, furnizor %2, total %3")
                                          .arg(numar)
                                          .arg(d.idFurnizor)
                                          .arg(modGeneral::formateazaNumar(totalBon(d), 2)));
        spune(QStringLiteral("Bonul fiscal cu nr ") + QString::number(numar) +
                  QStringLiteral(" a fost tiparit, dar nu a putut fi inregistrat: ") + r.motiv +
                  QStringLiteral(
                      "\r\nApasati din nou butonul de inregistrare: bonul se inregistreaza fara a fi tiparit din nou."),
              mesaje::Icon::Critic);
        return r;
    }
    neinregistrat.reset();
    r.stare = Rezultat::Inregistrat;
    return r;
}

}  // namespace modBonFiscal
