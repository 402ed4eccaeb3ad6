#include "partners/modSerii.h"
#include "core/bazadate.h"
#include "core/blocari.h"
#include "core/coduri.h"
#include "core/eroare.h"
#include "core/numerotare.h"
#include "core/reluareconflict.h"
#include "core/scrierelimitata.h"
#include "core/sesiune.h"

namespace modSerii {

namespace {

// a firm with a row: its series are rows of serii
bool areRand(const Firma& f) { return !f.nesalvate() && f.id() > 0; }

void verificaTip(int tip) {
    if (tip != CodTipSerie::Chitante && tip != CodTipSerie::Facturi && tip != CodTipSerie::Proforme &&
        tip != CodTipSerie::Avize)
        throw Eroare(5, QStringLiteral("Tip de serie necunoscut: ") + QString::number(tip));
}

// The documents of a kind that carry its series, as a condition on facturi.
QString conditieDocumente(int tip) {
    return QStringLiteral(" and ") + numerotare::conditie(numerotare::dupaSerie(tip));
}

// Column names only from the fixed list of the code sets.
QString coloanaCurenta(int tip) {
    verificaTip(tip);
    return CodTipSerie::coloanaSerie(tip);
}

// The unique key of serii refused the row: another workstation stored the same series first (or is
// storing it right now).
bool esteSerieDublata(const EroareBd& e) { return bd::esteCheieLuata(e) || bd::esteConflictActualizare(e); }

// The numbering row of the series (the row each registration in it updates first), taken before anything of the
// series is read: a registration committed since this transaction began makes it fail as a conflict (run again, the
// new snapshot sees that document), and one still open is waited for.
void tineNumerotare(int idFurnizor, int tip, const QString& serie) {
    const int familie = tip == CodTipSerie::Chitante ? CodTipSerie::Chitante : int(numerotare::dupaSerie(tip));
    try {
        bd::executa(QStringLiteral("update or insert into numerotare (idfurnizor, familie, serie) values (?, ?, ?) "
                                   "matching (idfurnizor, familie, serie)"),
                    {idFurnizor, familie, serie});
    } catch (const EroareBd& e) {
        // a first registration of the series inserted the row meanwhile: met, as a conflict
        if (!bd::esteCheieLuata(e)) throw;
        throw EroareBd(-913, QStringLiteral("update conflicts with concurrent update: numerotare"), e.sql);
    }
}

// A document of the series held by an editor (its edit lock), on any desk: the box that names it and where.
std::optional<QString> documentDeschis(int idFurnizor, int tip, const QString& serie) {
    if (tip == CodTipSerie::Chitante) return std::nullopt;
    bd::Interogare q(
        QStringLiteral("select first 1 f.id, f.numar, f.data from blocari b join facturi f on f.id=b.idoperand "
                       "where b.idoperatie=? and f.idfurnizor=? and f.serie=? and ") +
            numerotare::conditie(numerotare::dupaSerie(tip), QStringLiteral("f.tip")) +
            QStringLiteral(" order by b.id"),
        {CodOperatieBlocare::Document, idFurnizor, serie});
    if (!q.next()) return std::nullopt;
    const int id = int(q.intreg(QStringLiteral("id")));
    const QString document = QStringLiteral("Seria nu se poate modifica: documentul cu seria ") + serie +
                             QStringLiteral(" nr. ") + q.text(QStringLiteral("numar")) + QStringLiteral(" din ") +
                             q.valoare(QStringLiteral("data")).toDate().toString(QStringLiteral("dd/MM/yyyy"));
    // held by this desk's own editor: the operator is not told to wait for himself
    if (blocari::detineBlocare(bd::conexiune(), sesiune().utilizator().id, id, CodOperatieBlocare::Document, true))
        return document + QStringLiteral(
                              " este deschis in editorul acestui calculator!!!\r\nInchideti intai "
                              "documentul din editor (inregistrati-l sau anulati), apoi modificati seria.");
    return document + QStringLiteral(" este in curs de modificare de catre ") +
           blocari::textDetinator(blocari::verificaBlocare(id, CodOperatieBlocare::Document).value_or(QString())) +
           QStringLiteral("!!!\r\nModificati seria dupa ce utilizatorul inchide documentul.");
}

}  // namespace

int SeriiNesalvate::numar(int tipDocument) const {
    if (tipDocument < 0 || tipDocument > 5) return 0;
    return int(serii[tipDocument].size());
}

QString SeriiNesalvate::serieCurenta(int tipDocument) const {
    if (tipDocument < 0 || tipDocument > 5) return {};
    return curenta[tipDocument];
}

bool existaSerie(Firma firma, int tipDocument, const QString& serie) {
    verificaTip(tipDocument);
    if (SeriiNesalvate* n = firma.nesalvate()) return n->serii[tipDocument].contains(serie);
    if (!areRand(firma)) return false;
    return bd::scalar(QStringLiteral("select first 1 id from serii where idfurnizor=? and tipdocument=? and serie=?"),
                      {firma.id(), tipDocument, serie})
        .isValid();
}

bool adaugaSerie(Firma firma, const QString& serie, int tipDocument) {
    return bd::limitat([&] {
        verificaTip(tipDocument);
        if (serie.isEmpty() || existaSerie(firma, tipDocument, serie)) return false;
        if (SeriiNesalvate* n = firma.nesalvate()) {
            QStringList& lista = n->serii[tipDocument];
            if (lista.size() >= maxSeriiNesalvate)
                throw Eroare(0, QStringLiteral("Se pot defini cel mult %1 serii de acelasi tip inainte de salvarea "
                                               "furnizorului. Salvati furnizorul si apoi adaugati seria.")
                                    .arg(maxSeriiNesalvate));
            lista.append(serie);
            return true;
        }
        if (!areRand(firma)) return false;
        try {
            bd::executa(QStringLiteral(
                            "insert into serii(id,serie,tipdocument,idfurnizor) values (gen_id(GEN_SERII_ID,1),?,?,?)"),
                        {serie, tipDocument, firma.id()});
        } catch (const EroareBd& e) {
            if (esteSerieDublata(e)) return false;
            throw;
        }
        return true;
    });
}

bool esteSerieFolosita(Firma firma, const QString& serie, int tipDocument) {
    verificaTip(tipDocument);
    if (!areRand(firma)) return false;
    const QString sql = tipDocument == CodTipSerie::Chitante
                            ? QStringLiteral("select first 1 id from chitante where idfurnizor=? and serie=?")
                            : QStringLiteral("select first 1 id from facturi where idfurnizor=?") +
                                  conditieDocumente(tipDocument) + QStringLiteral(" and serie=?");
    return bd::scalar(sql, {firma.id(), serie}).isValid();
}

bool stergeSerie(Firma firma, const QString& serie, int tipDocument) {
    return bd::limitat([&] {
        if (SeriiNesalvate* n = firma.nesalvate()) {
            n->serii[tipDocument].removeOne(serie);
            return true;
        }
        if (!areRand(firma)) return false;
        return bd::dinNouLaConflict([&] {
            bd::Tranzactie t;
            verificaTip(tipDocument);
            tineNumerotare(firma.id(), tipDocument, serie);
            if (esteSerieFolosita(firma, serie, tipDocument)) return false;
            bd::executa(QStringLiteral("delete from serii where idfurnizor=? and serie=? and tipdocument=?"),
                        {firma.id(), serie, tipDocument});
            t.commit();
            return true;
        });
    });
}

void seteazaSerieImplicita(Firma firma, const QString& serie, int tipDocument) {
    bd::limitat([&] {
        const QString coloana = coloanaCurenta(tipDocument);
        if (SeriiNesalvate* n = firma.nesalvate()) {
            n->curenta[tipDocument] = serie;
            return;
        }
        if (!areRand(firma)) return;
        bd::executa(QStringLiteral("update furnizori set %1=? where id=?").arg(coloana), {serie, firma.id()});
    });
}

QString getSerieImplicita(Firma firma, int tipDocument) {
    const QString coloana = coloanaCurenta(tipDocument);
    if (const SeriiNesalvate* n = firma.nesalvate()) return n->curenta[tipDocument];
    if (!areRand(firma)) return {};
    return bd::scalar(QStringLiteral("select %1 from furnizori where id=?").arg(coloana), {firma.id()}).toString();
}

bool redenumesteSerie(Firma firma, const QString& serieVeche, const QString& serieNoua, int tipDocument) {
    return bd::limitat([&] {
        verificaTip(tipDocument);
        if (SeriiNesalvate* n = firma.nesalvate()) {
            const bool eraCurenta = getSerieImplicita(firma, tipDocument) == serieVeche;
            for (QString& s : n->serii[tipDocument])
                if (s == serieVeche) s = serieNoua;
            if (eraCurenta) seteazaSerieImplicita(firma, serieNoua, tipDocument);
            return true;
        }
        if (!areRand(firma)) return false;
        const int idFurnizor = firma.id();
        blocari::stergeBlocariExpirate(30);
        return bd::dinNouLaConflict([&] {
            bd::Tranzactie t;
            // the numbering row before the firm's (the current series may move on it), in the registration's order: its
            // insert's key reads the firm's row after the numbering row
            tineNumerotare(idFurnizor, tipDocument, serieVeche);
            // a document of the series an editor holds would be stored back in a series that is gone
            if (const auto deschis = documentDeschis(idFurnizor, tipDocument, serieVeche))
                throw Eroare(eroare::FaraNumar, *deschis);
            const bool eraCurenta = getSerieImplicita(firma, tipDocument) == serieVeche;
            if (tipDocument == CodTipSerie::Chitante)
                bd::executa(QStringLiteral("update chitante set serie=? where serie=? and idfurnizor=?"),
                            {serieNoua, serieVeche, idFurnizor});
            else
                bd::executa(QStringLiteral("update facturi set serie=? where serie=? and idfurnizor=?") +
                                conditieDocumente(tipDocument),
                            {serieNoua, serieVeche, idFurnizor});
            // the recurring templates issue in the series: they follow it, else every run refuses them
            if (tipDocument == CodTipSerie::Facturi || tipDocument == CodTipSerie::Proforme)
                bd::executa(QStringLiteral("update facturi f set serie=? where serie=? and idfurnizor=? and tip=? and "
                                           "exists(select 1 from facturiperiodice p where p.idfactura=f.id and "
                                           "iif(p.tipfactura=3, 1, 0)=?)"),
                            {serieNoua, serieVeche, idFurnizor, CodTipAct::FacturaPeriodica,
                             tipDocument == CodTipSerie::Proforme ? 1 : 0});
            int redenumite = 0;
            try {
                redenumite = bd::executa(
                    QStringLiteral("update serii set serie=? where serie=? and idfurnizor=? and tipdocument=?"),
                    {serieNoua, serieVeche, idFurnizor, tipDocument});
            } catch (const EroareBd& e) {
                if (esteSerieDublata(e)) return false;  // the documents go back with the transaction
                throw;
            }
            // renamed or deleted on another desk since the window listed it: nothing of it is changed
            if (redenumite == 0)
                throw Eroare(eroare::FaraNumar, QStringLiteral("Seria ") + serieVeche +
                                                    QStringLiteral(" nu mai exista: a fost redenumita sau stearsa "
                                                                   "intre timp de pe alt calculator!"));
            // the current series follows the rename in the same transaction
            if (eraCurenta) seteazaSerieImplicita(firma, serieNoua, tipDocument);
            t.commit();
            return true;
        });
    });
}

QStringList listaSerii(Firma firma, int tipDocument) {
    verificaTip(tipDocument);
    if (const SeriiNesalvate* n = firma.nesalvate()) return n->serii[tipDocument];
    if (!areRand(firma)) return {};
    QStringList rez;
    bd::Interogare q(QStringLiteral("select serie from serii where idfurnizor=? and tipdocument=? order by serie"),
                     {firma.id(), tipDocument});
    while (q.next()) rez.append(q.text(QStringLiteral("serie")));
    return rez;
}

void salveazaSeriiNesalvate(const SeriiNesalvate& nesalvate, int idFurnizor) {
    bd::limitat([&] {
        for (int tip = 0; tip <= 5; ++tip)
            for (const QString& s : nesalvate.serii[tip]) adaugaSerie(idFurnizor, s, tip);
    });
}

}  // namespace modSerii
