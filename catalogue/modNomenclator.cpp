#include "catalogue/modNomenclator.h"
#include <functional>
#include <memory>
#include "catalogue/modProduse.h"
#include "core/bazadate.h"
#include "core/cheiintalnire.h"
#include "core/citirenativa.h"
#include "core/reluareconflict.h"
#include "core/scrierelimitata.h"

namespace modNomenclator {

QString textTip(int tip) {
    if (tip == 1) return QStringLiteral("Marfa");
    if (tip == 0) return QStringLiteral("Serviciu");
    return QStringLiteral("Serviciu cazare");
}

QList<RandProdus> listaProduse() {
    bd::Interogare q(
        QStringLiteral("select p.denumire, p.cod, p.cotatva, p.um, p.pret, m.nume as moneda, p.tip, "
                       "p.cont, p.id from produse p left join monezi m on m.idmoneda=p.idmoneda "
                       "order by p.denumire"));
    auto numar = [&q](const QString& c) { return q.esteNull(c) ? std::nullopt : std::optional<double>(q.numar(c)); };
    QList<RandProdus> r;
    while (q.next())
        r.append({q.text(QStringLiteral("denumire")), q.text(QStringLiteral("cod")), numar(QStringLiteral("cotatva")),
                  q.text(QStringLiteral("um")), numar(QStringLiteral("pret")), q.text(QStringLiteral("moneda")),
                  textTip(q.esteNull(QStringLiteral("tip")) ? -1 : int(q.intreg(QStringLiteral("tip")))),
                  q.text(QStringLiteral("cont")), int(q.intreg(QStringLiteral("id")))});
    return r;
}

static QVariant nulSau(const std::optional<int>& v) { return v ? QVariant(*v) : QVariant(QMetaType(QMetaType::Int)); }
static QVariant nulSau(const std::optional<double>& v) {
    return v ? QVariant(*v) : QVariant(QMetaType(QMetaType::Double));
}

// The stored row, taken (locked as it is read, held to the end) when `tine`; nothing for a product gone.
static std::optional<Detalii> citeste(int id, bool tine) {
    bd::Interogare q(QStringLiteral("select idexplicatietva, tip, procenttaxa, cotatva, denumire, cod, um, cont, pret, "
                                    "idmoneda from produse where id=?") +
                         (tine ? QStringLiteral(" with lock") : QString()),
                     {id});
    if (!q.next()) return std::nullopt;
    Detalii d;
    if (!q.esteNull(QStringLiteral("idexplicatietva")))
        d.idExplicatie = int(q.intreg(QStringLiteral("idexplicatietva")));
    if (!q.esteNull(QStringLiteral("tip"))) d.tip = int(q.intreg(QStringLiteral("tip")));
    if (!q.esteNull(QStringLiteral("procenttaxa"))) d.procentTaxa = q.numar(QStringLiteral("procenttaxa"));
    d.cotaTVA = q.numar(QStringLiteral("cotatva"));
    d.denumire = q.text(QStringLiteral("denumire"));
    d.cod = q.text(QStringLiteral("cod"));
    d.um = q.text(QStringLiteral("um"));
    d.cont = q.text(QStringLiteral("cont"));
    d.pret = q.numar(QStringLiteral("pret"));
    if (!q.esteNull(QStringLiteral("idmoneda"))) d.idmoneda = int(q.intreg(QStringLiteral("idmoneda")));
    return d;
}

// Every column the save writes stored as the window took the product into its fields (the explanation and tax only
// where the save writes them).
static bool neschimbat(const Detalii& acum, const ProdusEditat& p) {
    const Detalii& atunci = *p.laSelectie;
    return acum.denumire == atunci.denumire && acum.cod == atunci.cod && acum.um == atunci.um &&
           acum.cotaTVA == atunci.cotaTVA && acum.pret == atunci.pret && acum.idmoneda == atunci.idmoneda &&
           acum.tip == atunci.tip && acum.cont == atunci.cont &&
           (!(p.cotaTVA == 0 && p.idExplicatie) || acum.idExplicatie == atunci.idExplicatie) &&
           (!(p.tip == 2 && p.procentTaxa) || acum.procentTaxa == atunci.procentTaxa);
}

// A line of the product another desk stored since this view began, or was storing (the check waited for it): the key
// of the lines' product met by a change of the product's code or its delete.
static bool liniaIntalnita(const EroareBd& e) {
    const auto k = bd::cheieStraina(e);
    return k && k->stergere && k->cheie == modProduse::cheieLinieProdus;
}

// `instructiune` (a code change's update, a delete's) that may meet another desk's line of the product by its key: one
// committed since this view began is carried by a new try (the writer runs again at once); one not committed yet the
// engine waited for and refused in the same words: that try ends as a wait on a held row, counted against the bounded
// write's bound (bd::cheieAsteptata), never run again past it. The attachment's count of waits tells the two apart;
// when the statement waited, the line it waited for may have been committed meanwhile (a registration begun before the
// mark, met by a long change): then more of the lines it met (`sql`, its values `valori`) are committed (`vazute`:
// how many this view holds) and the write runs again too.
template <typename F>
static void intalnesteLinii(F&& instructiune, const QString& sql, const QVariantList& valori,
                            const std::function<qint64()>& vazute) {
    const std::optional<qint64> inainte = bd::asteptariAtasare(bd::conexiune());
    try {
        instructiune();
    } catch (const EroareBd& e) {
        if (!liniaIntalnita(e)) throw;
        const std::optional<qint64> dupa = inainte ? bd::asteptariAtasare(bd::conexiune()) : std::nullopt;
        if (dupa && *dupa <= *inainte) throw;
        const std::unique_ptr<bd::CitireNativa> comise = bd::CitireNativa::deschide(bd::conexiune(), sql, valori);
        if (comise && comise->next() && comise->valoare(0).toLongLong() > vazute()) throw;
        bd::cheieAsteptata(bd::conexiune(), std::nullopt);
        throw;
    }
}

// The product stored, or why not; `marcaj`, a code change's mark (its write meets the product's lines).
static ProdusSalvat scrieProdus(const ProdusEditat& p, modProduse::SchimbareProdus* marcaj) {
    using R = ProdusSalvat::Refuz;
    // a currency chosen that its window no longer found (deleted on another desk): refused, never stored as "none"
    if (p.idmoneda < 0) return {std::nullopt, R::MonedaStearsa};
    // 0 names no row
    const QVariant moneda = p.idmoneda > 0 ? QVariant(p.idmoneda) : QVariant(QMetaType(QMetaType::Int));
    return bd::limitat([&] {
        // An add of the same name takes its meeting row: met as a conflict (or a key another desk took), the save runs
        // again in a snapshot that sees that desk's rows. A code change carries the lines that name the product (their
        // key, on update cascade); a line of the old code another desk stored since this view began still names the
        // old code after the cascade: the key refuses the change and it runs again, its new view carrying that line
        // too; one not committed yet is waited for as a held row, within the bound (intalnesteLinii). Only
        // registrations begun before its mark meet it so: the later ones wait for it. Each try compares the row it took
        // with what the window loaded, so another desk's change is refused, never overwritten.
        return bd::dinNouLa(
            [&](int) -> ProdusSalvat {
                const QVariant explicatie =
                    p.cotaTVA == 0 ? nulSau(p.idExplicatie) : QVariant(QMetaType(QMetaType::Int));
                const QVariant taxa = p.tip == 2 ? nulSau(p.procentTaxa) : QVariant(QMetaType(QMetaType::Double));
                bd::Tranzactie t;
                // the row taken first: another desk's change of it meets this one here
                if (p.id > 0 && p.laSelectie) {
                    const std::optional<Detalii> stocat = citeste(p.id, true);
                    if (!stocat || !neschimbat(*stocat, p)) return {std::nullopt, R::Schimbat};
                }
                cheiintalnire::tine(cheiintalnire::DenumireProdus, p.denumire);
                if (modProduse::existaProdusDuplicat(p.denumire, modProduse::Coloana::Denumire, p.id > 0 ? p.id : -1))
                    return {std::nullopt, R::Denumire};
                if (modProduse::existaProdusDuplicat(p.cod, modProduse::Coloana::Cod, p.id > 0 ? p.id : -1))
                    return {std::nullopt, R::Cod};
                if (p.id <= 0) {
                    const int id = int(bd::insereaza(
                        QStringLiteral("insert into produse (tip,denumire,cod,um,pret,idmoneda,cotatva,idexplicatietva,"
                                       "cont,procenttaxa) values (?,?,?,?,?,?,?,?,?,?) returning id"),
                        {p.tip, p.denumire, p.cod, p.um, p.pret, moneda, p.cotaTVA, explicatie, p.cont, taxa}));
                    t.commit();
                    return {id, R::Nu};
                }
                // An explanation or tax not written keeps the stored one, as the column stays out of the update.
                QString sql = QStringLiteral(
                    "update produse set denumire=?, cod=?, um=?, cotatva=?, pret=?, idmoneda=?, tip=?, cont=?");
                QVariantList v{p.denumire, p.cod, p.um, p.cotaTVA, p.pret, moneda, p.tip, p.cont};
                if (p.cotaTVA == 0 && p.idExplicatie) {
                    sql += QStringLiteral(", idexplicatietva=?");
                    v << *p.idExplicatie;
                }
                if (p.tip == 2 && p.procentTaxa) {
                    sql += QStringLiteral(", procenttaxa=?");
                    v << *p.procentTaxa;
                }
                sql += QStringLiteral(" where id=?");
                v << p.id;
                if (marcaj) {
                    const QString linii =
                        QStringLiteral("select count(*) from facturiproduse where idprodus=? and codprodus=?");
                    const QVariantList vechi{p.id, p.laSelectie ? p.laSelectie->cod : p.codLaSelectie};
                    intalnesteLinii([&] { bd::executa(sql, v); }, linii, vechi,
                                    [&] { return bd::scalar(linii, vechi).toLongLong(); });
                } else {
                    bd::executa(sql, v);
                }
                if (!p.codLaSelectie.isEmpty() && p.cod != p.codLaSelectie) {
                    // the lines naming no catalogue product by id (an older release's, a deleted product's): by code
                    bd::executa(
                        QStringLiteral("update facturiproduse set codprodus=? where codprodus=? and idprodus is null"),
                        {p.cod, p.codLaSelectie});
                    if (modBazaDate::existaTabela(QStringLiteral("reteteproduse")))
                        bd::executa(QStringLiteral("update reteteproduse set codprodus=? where codprodus=?"),
                                    {p.cod, p.codLaSelectie});
                }
                t.commit();
                return {p.id, R::Nu};
            },
            // an update without what the window loaded could not tell a registration's take from another desk's change
            [&](const EroareBd& e) {
                return bd::esteCheieLuata(e) || liniaIntalnita(e) ||
                       (bd::esteConflictActualizare(e) && (p.id <= 0 || p.laSelectie.has_value()));
            });
    });
}

ProdusEditat caStocat(int id) {
    const Detalii d = detalii(id);
    ProdusEditat p;
    p.id = id;
    p.denumire = d.denumire;
    p.cod = p.codLaSelectie = d.cod;
    p.um = d.um;
    p.pret = d.pret;
    p.idmoneda = d.idmoneda.value_or(0);
    p.cotaTVA = d.cotaTVA;
    p.idExplicatie = d.idExplicatie;
    p.tip = d.tip.value_or(0);
    p.procentTaxa = d.procentTaxa;
    p.cont = d.cont;
    p.laSelectie = d;
    return p;
}

ProdusSalvat salveazaProdus(const ProdusEditat& p) {
    using R = ProdusSalvat::Refuz;
    try {
        // a code change: registrations naming the product wait for it while it runs
        std::optional<modProduse::SchimbareProdus> marcaj;
        if (p.id > 0 && (p.cod != p.codLaSelectie || (p.laSelectie && p.laSelectie->cod != p.cod)))
            marcaj.emplace(p.id, bd::conexiune());
        return scrieProdus(p, marcaj ? &*marcaj : nullptr);
    } catch (const EroareBd& e) {
        // lines of the old code still met after every try (desks that do not wait for the mark): told as a cut
        if (liniaIntalnita(e)) throw EroareDateOcupate();
        if (bd::esteConflictActualizare(e)) return {std::nullopt, R::Schimbat};
        // the code's key still taken after the reruns (a product this desk cannot see yet)
        if (bd::esteCheieLuata(e)) return {std::nullopt, R::Cod};
        if (const auto k = bd::cheieStraina(e); k && !k->stergere && k->cheie == QLatin1String("FK_PRODUSE_MONEDA"))
            return {std::nullopt, R::MonedaStearsa};
        throw;
    }
}

ProdusFolosit stergeProdus(int id) {
    // registrations naming the product wait for the delete while it runs, then are refused in the product's words
    const modProduse::SchimbareProdus marcaj(id, bd::conexiune());
    return bd::limitat([&] {
        // a line of it another desk stored since this view began: run again, its new view sees that line and lets it
        // go too (its copy of the name and code kept), or refuses the delete in its words; one not committed yet is
        // waited for as a held row, within the bound (intalnesteLinii)
        const auto conflict = [](const EroareBd& e) { return bd::esteConflictActualizare(e) || liniaIntalnita(e); };
        try {
            return bd::dinNouLa(
                [&](int) {
                    bd::Tranzactie t;
                    QString cod, denumire;
                    {
                        bd::Interogare q(QStringLiteral("select cod, denumire from produse where id=? with lock"),
                                         {id});
                        if (!q.next()) return ProdusFolosit::Nu;  // already deleted on another desk
                        cod = q.text(QStringLiteral("cod"));
                        denumire = q.text(QStringLiteral("denumire"));
                    }
                    // read in this transaction, not the window's check before its question: a sale takes the goods'
                    // stock rows, which this snapshot sees as long as that sale is not committed, and its lots once it
                    // is
                    if (modProduse::esteInStocInitial(cod, denumire)) return ProdusFolosit::StocInitial;
                    if (modProduse::estePeStoc(cod, denumire)) return ProdusFolosit::PeStoc;
                    if (modProduse::esteFolositPeFacturi(cod, denumire)) return ProdusFolosit::PeFacturi;
                    bd::executa(QStringLiteral("delete from preturidiferentiate where idprodus=?"), {id});
                    // the documents keep their copy of the line's name and code, naming no product any longer
                    const int lasate =
                        bd::executa(QStringLiteral("update facturiproduse set idprodus=null where idprodus=?"), {id});
                    try {
                        intalnesteLinii([id] { bd::executa(QStringLiteral("delete from produse where id=?"), {id}); },
                                        QStringLiteral("select count(*) from facturiproduse where idprodus=?"), {id},
                                        [lasate] { return qint64(lasate); });
                    } catch (const EroareBd& e) {
                        // a stock row or lot of it committed after this view began: the key keeps the product
                        const auto k = bd::cheieStraina(e);
                        if (!k || !k->stergere || liniaIntalnita(e)) throw;
                        return k->cheie == QLatin1String("FK_STOC_PRODUS") ? ProdusFolosit::PeStoc
                                                                           : ProdusFolosit::PeFacturi;
                    }
                    t.commit();
                    return ProdusFolosit::Nu;
                },
                conflict);
        } catch (const EroareBd& e) {
            // lines of it still met after every try (desks that do not wait for the mark): in use on documents
            if (liniaIntalnita(e)) return ProdusFolosit::PeFacturi;
            throw;
        }
    });
}

bool existaProduseDeExportat() {
    return bd::scalar(
               QStringLiteral("select first 1 produse.id from produse, monezi where produse.idmoneda=monezi.idmoneda"))
        .isValid();
}

bool existaIdProdus(int id) {
    bd::Interogare q(QStringLiteral("select id from produse where id=?"), {id});
    return q.next();
}

Detalii detalii(int id) { return citeste(id, false).value_or(Detalii{}); }

}  // namespace modNomenclator
