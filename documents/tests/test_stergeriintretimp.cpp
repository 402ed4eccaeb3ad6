#include <QScopeGuard>
#include <QSqlDatabase>
#include <atomic>
#include <exception>
#include <optional>
#include <thread>
#include "catalogue/modMonezi.h"
#include "catalogue/modNomenclator.h"
#include "catalogue/tests/catalog_comun.h"
#include "core/coduri.h"
#include "core/eroare.h"
#include "core/reluareconflict.h"
#include "core/scrierelimitata.h"
#include "documents/modInregistrare.h"
#include "documents/tests/fixtura_documente.h"
#include "partners/modClienti.h"
#include "partners/modFurnizori.h"
#include "partners/modSerii.h"
#include "testsupport/inregistrarealtastatie.h"
#include "testsupport/lainstructiune.h"
#include "testsupport/randuri.h"
#include "testsupport/statie.h"

using namespace modInregistrare;

namespace {

// The registration of `d` on `db`, as the editor sends it without a new delegate.
Scriere inregistrare(const compus::DocumentCompus& d, QSqlDatabase db) {
    OptiuniScriere o;
    o.cuDelegatNou = false;
    return scrieDocument(d, o, db);
}

// Exactly one of the two kept: the row, with the document naming it and the delete refused (in words that start with
// `stergereRefuzata`); or the row gone, no document naming it, and the registration refused in words that start with
// `inregistrareRefuzata`.
void unulDinDoi(bool exista, int facturi, const std::optional<QString>& refuz, const Scriere& s,
                const QString& stergereRefuzata, const QString& inregistrareRefuzata) {
    if (exista) {
        EXPECT_EQ(s.stare, Scriere::Scris);
        EXPECT_EQ(facturi, 1);
        EXPECT_TRUE(refuz && refuz->startsWith(stergereRefuzata)) << refuz.value_or("<none>").toStdString();
    } else {
        EXPECT_EQ(s.stare, Scriere::ReferintaStearsa);
        EXPECT_EQ(facturi, 0);
        EXPECT_TRUE(s.refuz.mesaj.startsWith(inregistrareRefuzata)) << s.refuz.mesaj.toStdString();
        EXPECT_FALSE(refuz);
    }
}

// This desk's delete or rename: nothing when it went through, else the words its window shows. A cut rises.
using Stergere = std::function<std::optional<QString>()>;

// Exactly one of the two kept for a receipt: the row, with the receipt naming it and the delete refused; or the row
// gone, no receipt naming it, and the receipt refused in words that start with `refuzata`, nothing stored.
void unulDinDoiChitanta(bool exista, int chitante, const std::optional<QString>& refuz, const ScriereIncasare& s,
                        const QString& refuzata) {
    if (exista) {
        EXPECT_EQ(s.stare, ScriereIncasare::Scris);
        EXPECT_EQ(chitante, 1);
        EXPECT_TRUE(refuz) << "the delete went through under a receipt naming the row";
    } else {
        EXPECT_EQ(s.stare, ScriereIncasare::ReferintaStearsa);
        EXPECT_EQ(chitante, 0);
        EXPECT_TRUE(s.refuz.mesaj.startsWith(refuzata)) << s.refuz.mesaj.toStdString();
        EXPECT_FALSE(refuz);
    }
}

}  // namespace

// A delete or rename on this desk and another desk's registration that names the row, met at every statement of
// either: the other desk's registration committed before each statement of the delete, and the delete committed
// before each statement of the registration. Whichever comes second is refused in its own words, nothing of it
// stored (or, for a rename, the registration's document follows the series); never a document naming a row that
// is gone.
class StergeriIntreTimp : public DocumenteTest {
protected:
    void SetUp() override {
        DocumenteTest::SetUp();
        randuri::serie(firma, QStringLiteral("AB"), CodTipSerie::Facturi);  // the firm lists its series
        vechi_ = bd::secundeAsteptareScriere;
        bd::secundeAsteptareScriere = 1;  // a round whose other desk waits on this desk's rows is cut soon
    }
    void TearDown() override {
        bd::secundeAsteptareScriere = vechi_;
        DocumenteTest::TearDown();
    }
    // One service line, no stock, no delegate: the fewest statements that still take every row named.
    compus::DocumentCompus document(int numar) const {
        compus::DocumentCompus d = factura();
        d.linii = {linie(QStringLiteral("Montaj"), -1, CodTipProdus::Serviciu, 1, 100)};
        totaluri(d);
        d.gestiuneActiva = false;
        d.idGestiune = -1;
        d.delegat.clear();
        d.idDelegat = -1;
        d.numar = numar;
        return d;
    }

    // `pregateste` sets a round up (rows of its own); `scrie(db)` is the other desk's write (a registration, a
    // receipt); `sterge` is this desk's delete; `judeca(refuzStergere, scriere)` checks a round once both desks pressed
    // their buttons (a desk cut at its bound pressed again after the other ended).
    template <class R>
    void inAmbeleOrdiniCu(const std::function<void()>& pregateste, const std::function<R(QSqlDatabase)>& scrie,
                          const Stergere& sterge,
                          const std::function<void(const std::optional<QString>&, const R&)>& judeca) {
        std::optional<QString> refuz;
        std::optional<R> scriere;
        {
            SCOPED_TRACE("the write on the other desk, at each statement of the delete");
            // the other desk's time, inside the delete's write, is not the delete's
            const LimiteStatii limite;
            laFiecareInstructiune(
                [&] {
                    pregateste();
                    refuz.reset();
                    scriere.reset();
                },
                [&] { refuz = sterge(); },
                [&] {
                    const auto b = limite.pentruAlta();
                    scriere = peAltaStatie(scrie);
                },
                [&](int, bool) {
                    if (!scriere) scriere = peAltaStatie(scrie);
                    ASSERT_TRUE(scriere);
                    judeca(refuz, *scriere);
                });
        }
        {
            SCOPED_TRACE("the delete on the other desk, at each statement of the write");
            StatieSecundara statie(QStringLiteral("statiaInregistrarii"));
            ASSERT_TRUE(statie.deschisa());
            bool taiata = false;
            laFiecareInstructiune(
                [&] {
                    pregateste();
                    refuz.reset();
                    taiata = false;
                },
                [&] { scriere = scrie(statie.db()); },
                [&] {
                    try {
                        refuz = sterge();
                    } catch (const std::exception& e) {
                        if (!bd::taiataLaAsteptare(e)) throw;
                        taiata = true;
                    }
                },
                [&](int, bool) {
                    if (taiata) refuz = sterge();
                    judeca(refuz, *scriere);
                });
        }
    }
    // The same with a registration of `doc()`.
    void inAmbeleOrdini(const std::function<void()>& pregateste, const std::function<compus::DocumentCompus()>& doc,
                        const Stergere& sterge,
                        const std::function<void(const std::optional<QString>&, const Scriere&)>& judeca) {
        inAmbeleOrdiniCu<Scriere>(
            pregateste, [&](QSqlDatabase db) { return inregistrare(doc(), db); }, sterge, judeca);
    }
    // A free receipt (no invoice) of 50 for `idClient`, in `idMoneda`, each of its own number.
    Incasare chitantaLibera(int idFurnizor, int idClient, int idMoneda) {
        Incasare inc;
        inc.idFurnizor = idFurnizor;
        inc.data = QDate(2024, 3, 10);
        inc.idMoneda = idMoneda;
        inc.suma = 50;
        inc.cuPlata = false;
        inc.serie = QStringLiteral("CH");
        inc.numarChitanta = ++numar_;
        inc.idClient = idClient;
        inc.dela = QStringLiteral("Client nou");
        inc.reprezentand = QStringLiteral("avans");
        return inc;
    }
    static int numara(const QString& sql, const QVariantList& valori) { return bd::scalar(sql, valori).toInt(); }

    int vechi_ = 0;
    int numar_ = 0;
};

// A free receipt for a client, or in a currency, and that client's or currency's delete: one kept, never a receipt
// naming a row that is gone (the receipt's keys; its writer takes neither row).
TEST_F(StergeriIntreTimp, ChitantaLiberaClientulSauMonedaStearsa) {
    randuri::serie(firma, QStringLiteral("CH"), CodTipSerie::Chitante);
    const int ron = bd::scalar("select idmoneda from monezi where nume='RON'").toInt();
    int idClient = 0, idMoneda = 0, runda = 0;
    {
        SCOPED_TRACE("the client");
        inAmbeleOrdiniCu<ScriereIncasare>(
            [&] { idClient = randuri::client(QStringLiteral("Client %1").arg(++runda), firma); },
            [&](QSqlDatabase db) { return scrieIncasare(chitantaLibera(firma, idClient, ron), db); },
            [&]() -> std::optional<QString> {
                QString motiv;
                if (modClienti::stergeClient(idClient, &motiv)) return std::nullopt;
                return motiv;
            },
            [&](const std::optional<QString>& refuz, const ScriereIncasare& s) {
                unulDinDoiChitanta(numara("select count(*) from clienti where id=?", {idClient}) == 1,
                                   numara("select count(*) from chitante where idclient=?", {idClient}), refuz, s,
                                   QStringLiteral("Clientul a fost sters intre timp de pe alt calculator! Chitanta nu "
                                                  "a fost inregistrata"));
                if (refuz) {
                    EXPECT_TRUE(refuz->startsWith("Clientul nu poate fi sters deoarece are chitante"));
                }
                if (s.stare == ScriereIncasare::ReferintaStearsa) {
                    EXPECT_EQ(s.refuz.camp, Camp::Client);
                }
            });
    }
    {
        SCOPED_TRACE("the currency");
        inAmbeleOrdiniCu<ScriereIncasare>(
            [&] { idMoneda = catalogtest::moneda(QStringLiteral("C%1").arg(++runda), 4.9); },
            [&](QSqlDatabase db) { return scrieIncasare(chitantaLibera(firma, client, idMoneda), db); },
            [&]() -> std::optional<QString> {
                if (modMonezi::stergeMoneda(idMoneda)) return std::nullopt;
                return QStringLiteral("folosita");
            },
            [&](const std::optional<QString>& refuz, const ScriereIncasare& s) {
                unulDinDoiChitanta(numara("select count(*) from monezi where idmoneda=?", {idMoneda}) == 1,
                                   numara("select count(*) from chitante where idmoneda=?", {idMoneda}), refuz, s,
                                   QStringLiteral("Moneda documentului a fost stearsa intre timp"));
            });
    }
}

// Goods received back (a line of -3) of a product, and that product's delete: the document with its stock row and the
// product kept, or neither; never a stock row or lot naming no product.
TEST_F(StergeriIntreTimp, MarfaPrimitaInapoiSauProdusulSters) {
    int idProdus = 0, runda = 0;
    inAmbeleOrdini(
        [&] {
            ++runda;
            idProdus = catalogtest::produs(QStringLiteral("Cui%1").arg(runda), QStringLiteral("CUI%1").arg(runda));
        },
        [&] {
            compus::DocumentCompus d = document(++numar_);
            d.linii = {linie(QStringLiteral("Cui%1").arg(runda), idProdus, CodTipProdus::Marfa, -3, 10)};
            d.linii[0].cod = QStringLiteral("CUI%1").arg(runda);
            totaluri(d);
            d.gestiuneActiva = true;
            d.idGestiune = gestiune;
            return d;
        },
        [&]() -> std::optional<QString> {
            if (modNomenclator::stergeProdus(idProdus) == modNomenclator::ProdusFolosit::Nu) return std::nullopt;
            return QStringLiteral("folosit");
        },
        [&](const std::optional<QString>& refuz, const Scriere& s) {
            EXPECT_EQ(numara("select count(*) from stoc s where not exists(select 1 from produse p where "
                             "p.id=s.idprodus)",
                             {}),
                      0);
            const bool exista = numara("select count(*) from produse where id=?", {idProdus}) == 1;
            const int facturi =
                numara("select count(distinct idfactura) from facturiprodusestoc where idprodus=?", {idProdus});
            if (exista) {
                EXPECT_EQ(s.stare, Scriere::Scris);
                EXPECT_EQ(facturi, 1);
                EXPECT_EQ(stoc(idProdus, gestiune), 3);
                EXPECT_TRUE(refuz);
            } else {
                EXPECT_EQ(s.stare, Scriere::ReferintaStearsa);
                EXPECT_EQ(facturi, 0);
                EXPECT_TRUE(s.refuz.mesaj.contains(QStringLiteral("a fost sters intre timp de pe alt calculator")))
                    << s.refuz.mesaj.toStdString();
                EXPECT_EQ(s.refuz.camp, Camp::Linie);
                EXPECT_FALSE(refuz);
            }
        });
}

// A product saved in a currency another desk deletes, committed before each statement of the save: the product kept
// in the currency and the delete refused, or the save refused in its box, nothing stored.
TEST_F(StergeriIntreTimp, ProdusSalvatInMonedaStearsa) {
    StatieSecundara alta(QStringLiteral("altaStatie"));
    ASSERT_TRUE(alta.deschisa());
    int idMoneda = 0, runda = 0;
    std::optional<modNomenclator::ProdusSalvat> salvare;
    bool stearsa = false, taiata = false;
    const auto sterge = [&] {
        // the other desk's delete, bounded: a wait on this desk's open write is cut, nothing kept
        try {
            bd::scrieLimitat(
                [&] {
                    bd::Tranzactie t(alta.db());
                    stearsa = bd::executa(alta.db(), "delete from monezi where idmoneda=?", {idMoneda}) == 1;
                    t.commit();
                },
                alta.db());
        } catch (const EroareBd& e) {
            stearsa = false;
            if (bd::taiataLaAsteptare(e))
                taiata = true;
            else if (!bd::esteStergereReferita(e))
                throw;
        }
    };
    laFiecareInstructiune(
        [&] {
            idMoneda = catalogtest::moneda(QStringLiteral("P%1").arg(++runda), 4.9);
            salvare.reset();
            stearsa = taiata = false;
        },
        [&] {
            modNomenclator::ProdusEditat p;
            p.denumire = QStringLiteral("Produs %1").arg(runda);
            p.cod = QStringLiteral("PR%1").arg(runda);
            p.um = QStringLiteral("buc");
            p.pret = 10;
            p.idmoneda = idMoneda;
            p.cotaTVA = 19;
            salvare = modNomenclator::salveazaProdus(p);
        },
        sterge,
        [&](int, bool) {
            if (taiata) sterge();
            ASSERT_TRUE(salvare);
            const int produse = numara("select count(*) from produse where cod=?", {QStringLiteral("PR%1").arg(runda)});
            if (stearsa) {
                EXPECT_EQ(salvare->refuz, modNomenclator::ProdusSalvat::Refuz::MonedaStearsa);
                EXPECT_EQ(produse, 0);
            } else {
                EXPECT_TRUE(*salvare);
                EXPECT_EQ(produse, 1);
                EXPECT_EQ(numara("select count(*) from monezi where idmoneda=?", {idMoneda}), 1);
            }
        });
}

// Registrations no longer take the firm's, client's or currency's row: another desk holding them (a firm's or
// client's save, a rate typed, not committed) keeps no registration waiting.
TEST_F(StergeriIntreTimp, InregistrareaNuAsteaptaFirmaClientulSiMonedaTinute) {
    const int ron = bd::scalar("select idmoneda from monezi where nume='RON'").toInt();
    RanduriTinute firmaTinuta("update furnizori set telefon='1' where id=?", {firma});
    RanduriTinute clientTinut("update clienti set telefon='1' where id=?", {client});
    RanduriTinute monedaTinuta("update monezi set curs=1 where idmoneda=?", {ron});
    ASSERT_TRUE(firmaTinuta.tine() && clientTinut.tine() && monedaTinuta.tine());
    compus::DocumentCompus d = document(9);
    d.idMoneda = ron;
    std::optional<Scriere> s;
    bd::scrieLimitat([&] { s = inregistrare(d, bd::conexiune()); });
    ASSERT_TRUE(s);
    EXPECT_EQ(s->stare, Scriere::Scris);
    EXPECT_FALSE(firmaTinuta.expirat() || clientTinut.expirat() || monedaTinuta.expirat());
}

TEST_F(StergeriIntreTimp, ClientulStersSauFacturaLui) {
    int idClient = 0;
    inAmbeleOrdini([&] { idClient = randuri::client(QStringLiteral("Client nou"), firma); },
                   [&] {
                       compus::DocumentCompus d = document(++numar_);
                       d.idClient = idClient;
                       return d;
                   },
                   [&]() -> std::optional<QString> {
                       QString motiv;
                       if (modClienti::stergeClient(idClient, &motiv)) return std::nullopt;
                       return motiv;
                   },
                   [&](const std::optional<QString>& refuz, const Scriere& s) {
                       const bool exista = numara("select count(*) from clienti where id=?", {idClient}) == 1;
                       const int facturi = numara("select count(*) from facturi where idclient=?", {idClient});
                       unulDinDoi(exista, facturi, refuz, s,
                                  QStringLiteral("Clientul nu poate fi sters deoarece are facturi inregistrate"),
                                  QStringLiteral("Clientul a fost sters intre timp de pe alt calculator!"));
                       if (!exista) {
                           EXPECT_EQ(s.refuz.camp, Camp::Client);
                       }
                   });
}

TEST_F(StergeriIntreTimp, DelegatulStersSauFacturaCareIlNumeste) {
    int idDelegat = 0;
    inAmbeleOrdini(
        [&] {
            DateDelegat dd;
            dd.nume = QStringLiteral("Ion Pop");
            idDelegat = modClienti::adaugaDelegat(client, dd);
        },
        [&] {
            compus::DocumentCompus d = document(++numar_);
            d.delegat = QStringLiteral("Ion Pop");
            d.idDelegat = idDelegat;
            return d;
        },
        [&]() -> std::optional<QString> {
            const QString refuz = modClienti::stergeDelegat(idDelegat);
            if (refuz.isEmpty()) return std::nullopt;
            return refuz;
        },
        [&](const std::optional<QString>& refuz, const Scriere& s) {
            const bool exista = numara("select count(*) from delegati where id=?", {idDelegat}) == 1;
            const int facturi = numara("select count(*) from facturi where iddelegat=?", {idDelegat});
            unulDinDoi(exista, facturi, refuz, s, QStringLiteral("Delegatul nu poate fi sters deoarece apare pe "),
                       QStringLiteral("Delegatul a fost sters intre timp"));
        });
}

TEST_F(StergeriIntreTimp, MonedaStearsaSauFacturaInEa) {
    int idMoneda = 0;
    int runda = 0;
    inAmbeleOrdini([&] { idMoneda = catalogtest::moneda(QStringLiteral("M%1").arg(++runda), 4.9); },
                   [&] {
                       compus::DocumentCompus d = document(++numar_);
                       d.idMoneda = idMoneda;
                       d.curs = 4.9;
                       return d;
                   },
                   [&]() -> std::optional<QString> {
                       if (modMonezi::stergeMoneda(idMoneda)) return std::nullopt;
                       return QStringLiteral("folosita");
                   },
                   [&](const std::optional<QString>& refuz, const Scriere& s) {
                       const bool exista = numara("select count(*) from monezi where idmoneda=?", {idMoneda}) == 1;
                       const int facturi = numara("select count(*) from facturi where idmoneda=?", {idMoneda});
                       unulDinDoi(exista, facturi, refuz, s, {}, QStringLiteral("Moneda documentului a fost stearsa"));
                   });
}

// A series deleted: its first document or the delete, never both.
TEST_F(StergeriIntreTimp, SeriaStearsaSauPrimulEiDocument) {
    QString serie;
    int runda = 0;
    inAmbeleOrdini(
        [&] {
            serie = QStringLiteral("S%1").arg(++runda);
            randuri::serie(firma, serie, CodTipSerie::Facturi);
        },
        [&] {
            compus::DocumentCompus d = document(1);
            d.serie = serie;
            return d;
        },
        [&]() -> std::optional<QString> {
            if (modSerii::stergeSerie(firma, serie, CodTipSerie::Facturi)) return std::nullopt;
            return QStringLiteral("Seria este folosita in documente, nu se poate sterge!");
        },
        [&](const std::optional<QString>& refuz, const Scriere& s) {
            const bool exista =
                numara("select count(*) from serii where idfurnizor=? and serie=?", {firma, serie}) == 1;
            const int facturi = numara("select count(*) from facturi where idfurnizor=? and serie=?", {firma, serie});
            unulDinDoi(exista, facturi, refuz, s, {},
                       QStringLiteral("Seria ") + serie + QStringLiteral(" nu mai exista pentru furnizorul de lucru"));
        });
}

// A series the firm no longer lists (its documents stored before the firm's series rows) is still the firm's while
// documents are numbered in it: a new document in it is stored; one in a series neither listed nor numbering any
// document is refused in the series' words, nothing stored.
TEST_F(StergeriIntreTimp, SeriaCunoscutaDoarDinDocumente) {
    bd::executa(QStringLiteral("delete from serii where idfurnizor=?"), {firma});  // the firm lists none: any series
    compus::DocumentCompus d = document(1);
    d.serie = QStringLiteral("VECHE");
    ASSERT_EQ(inregistrare(d, bd::conexiune()).stare, Scriere::Scris);
    randuri::serie(firma, QStringLiteral("AB"), CodTipSerie::Facturi);
    struct Caz {
        const char* serie;
        bool scris;
    };
    for (const Caz& caz : {Caz{"VECHE", true}, Caz{"NOUA", false}}) {
        SCOPED_TRACE(caz.serie);
        d = document(2);
        d.serie = QString::fromLatin1(caz.serie);
        const Scriere s = inregistrare(d, bd::conexiune());
        EXPECT_EQ(numara("select count(*) from facturi where serie=? and numar=2", {d.serie}), caz.scris ? 1 : 0);
        if (caz.scris) {
            EXPECT_EQ(s.stare, Scriere::Scris) << s.refuz.mesaj.toStdString();
        } else {
            EXPECT_EQ(s.stare, Scriere::ReferintaStearsa);
            EXPECT_TRUE(s.refuz.mesaj.startsWith(QStringLiteral("Seria NOUA nu mai exista pentru furnizorul de lucru")))
                << s.refuz.mesaj.toStdString();
        }
    }
}

// A series renamed: the document registered first is renamed with the rest, one registered after is refused; never
// a document left in the old series, nor a number given twice in the new one.
TEST_F(StergeriIntreTimp, SeriaRedenumitaIaSiDocumentulSauIlRefuza) {
    QString serie, noua;
    int runda = 0;
    inAmbeleOrdini(
        [&] {
            ++runda;
            serie = QStringLiteral("V%1").arg(runda);
            noua = QStringLiteral("N%1").arg(runda);
            randuri::serie(firma, serie, CodTipSerie::Facturi);
        },
        [&] {
            compus::DocumentCompus d = document(1);
            d.serie = serie;
            return d;
        },
        [&]() -> std::optional<QString> {
            if (modSerii::redenumesteSerie(firma, serie, noua, CodTipSerie::Facturi)) return std::nullopt;
            return QStringLiteral("exista");
        },
        [&](const std::optional<QString>& refuz, const Scriere& s) {
            EXPECT_FALSE(refuz);
            EXPECT_EQ(numara("select count(*) from serii where idfurnizor=? and serie=?", {firma, serie}), 0);
            EXPECT_EQ(numara("select count(*) from facturi where idfurnizor=? and serie=?", {firma, serie}), 0);
            const int inNoua = numara("select count(*) from facturi where idfurnizor=? and serie=?", {firma, noua});
            if (s.stare == Scriere::Scris) {
                EXPECT_EQ(inNoua, 1);
            } else {
                EXPECT_EQ(s.stare, Scriere::ReferintaStearsa);
                EXPECT_EQ(inNoua, 0);
                EXPECT_TRUE(s.refuz.mesaj.startsWith(QStringLiteral("Seria ") + serie));
            }
        });
}

// A firm deleted whose questions counted no document, and another desk's registration of its first invoice: the delete
// counts again once it holds the firm's row, so either the delete is refused naming the invoice (firm and invoice
// kept), or the firm is gone and the registration refused; never an invoice registered and then deleted unasked.
TEST_F(StergeriIntreTimp, FirmaStearsaNuIaDocumenteNespuse) {
    int idFirma = 0;
    int runda = 0;
    modFurnizori::ContinutFurnizor spus;
    inAmbeleOrdini(
        [&] {
            idFirma = randuri::firma(QStringLiteral("Firma%1").arg(++runda));
            spus = modFurnizori::continut(idFirma);
        },
        [&] {
            compus::DocumentCompus d = document(1);
            d.idFurnizor = idFirma;
            return d;
        },
        [&]() -> std::optional<QString> {
            try {
                modFurnizori::stergeFurnizor(idFirma, spus);
            } catch (const modFurnizori::StergereNespusa& e) {
                return e.descriere;
            }
            return std::nullopt;
        },
        [&](const std::optional<QString>& refuz, const Scriere& s) {
            const int firme = numara("select count(*) from furnizori where id=?", {idFirma});
            const int facturi = numara("select count(*) from facturi where idfurnizor=?", {idFirma});
            if (s.stare == Scriere::Scris) {
                EXPECT_EQ(firme, 1);
                EXPECT_EQ(facturi, 1) << "the registered invoice was deleted unasked";
                ASSERT_TRUE(refuz);
                EXPECT_TRUE(refuz->startsWith(QStringLiteral("Intre timp s-au adaugat date ale furnizorului 'Firma")))
                    << refuz->toStdString();
                EXPECT_TRUE(refuz->contains(QStringLiteral("- Factura AB nr. 1 din "))) << refuz->toStdString();
            } else {
                EXPECT_EQ(s.stare, Scriere::ReferintaStearsa);
                EXPECT_TRUE(s.refuz.mesaj.startsWith(QStringLiteral("Furnizorul a fost sters intre timp")));
                EXPECT_FALSE(refuz);
                EXPECT_EQ(firme, 0);
                EXPECT_EQ(facturi, 0);
            }
            EXPECT_EQ(numara("select count(*) from facturiproduse p where not exists(select 1 from facturi f where "
                             "f.id=p.idfactura)",
                             {}),
                      0);
        });
}

// Through the register command: the box, the field, nothing stored; the document stays for another client.
TEST_F(StergeriIntreTimp, InregistrareaSpuneClientulStersSiNuScrieNimic) {
    const int idClient = randuri::client(QStringLiteral("Client sters"), firma);
    compus::DocumentCompus d = document(7);
    d.idClient = idClient;
    d.delegat = QStringLiteral("Ion Pop");  // no delegate question
    {
        StatieSecundara alta(QStringLiteral("altaStatie"));
        ASSERT_TRUE(alta.deschisa());
        bd::executa(alta.db(), "delete from clienti where id=?", {idClient});
    }
    raspunsuri->afisate.clear();
    raspunsuri->raspuns(mesaje::Yes);  // the registration's confirmation
    const Rezultat r = inregistreaza(d, {});
    EXPECT_EQ(r.stare, Rezultat::Refuzat);
    EXPECT_EQ(r.camp, Camp::Client);
    ASSERT_FALSE(raspunsuri->afisate.isEmpty());
    EXPECT_TRUE(raspunsuri->afisate.last().text.startsWith(
        QStringLiteral("Clientul a fost sters intre timp de pe alt calculator!")));
    EXPECT_EQ(numara("select count(*) from facturi", {}), 0);
    d.idClient = client;
    raspunsuri->raspuns(mesaje::Yes);
    EXPECT_EQ(inregistreaza(d, {}).stare, Rezultat::Inregistrat);
}

// A receipt in a series another desk renames or deletes (having made another one current), met at every statement of
// either: the receipt stored in the series and then renamed with it (or the delete refused, the series used), or the
// receipt refused in the invoices' words, nothing stored, no number spent; never a receipt under a name no list offers.
TEST_F(StergeriIntreTimp, ChitantaInSeriaRedenumitaSauStearsa) {
    randuri::serie(firma, QStringLiteral("CH"), CodTipSerie::Chitante);
    const int ron = bd::scalar("select idmoneda from monezi where nume='RON'").toInt();
    QString serie, noua;
    int runda = 0;
    const auto chitanta = [&](QSqlDatabase db) {
        Incasare inc = chitantaLibera(firma, client, ron);
        inc.serie = serie;
        inc.numarChitanta = 1;
        return scrieIncasare(inc, db);
    };
    const auto pregateste = [&] {
        ++runda;
        serie = QStringLiteral("R%1").arg(runda);
        noua = QStringLiteral("N%1").arg(runda);
        randuri::serie(firma, serie, CodTipSerie::Chitante);
    };
    const auto inSerie = [&](const QString& s) {
        return numara("select count(*) from chitante where idfurnizor=? and serie=?", {firma, s});
    };
    const auto refuzata = [&](const ScriereIncasare& s) {
        EXPECT_EQ(s.stare, ScriereIncasare::ReferintaStearsa);
        EXPECT_EQ(s.refuz.mesaj, QStringLiteral("Seria ") + serie +
                                     QStringLiteral(" nu mai exista pentru furnizorul de lucru (a fost redenumita sau "
                                                    "stearsa intre timp)! Chitanta nu a fost inregistrata: incercati "
                                                    "din nou (chitanta primeste seria curenta a furnizorului)."));
        EXPECT_EQ(numara("select count(*) from chitante where numar=1", {}), 0);
    };
    {
        SCOPED_TRACE("the rename");
        inAmbeleOrdiniCu<ScriereIncasare>(
            pregateste, chitanta,
            [&]() -> std::optional<QString> {
                if (modSerii::redenumesteSerie(firma, serie, noua, CodTipSerie::Chitante)) return std::nullopt;
                return QStringLiteral("exista");
            },
            [&](const std::optional<QString>& refuz, const ScriereIncasare& s) {
                EXPECT_FALSE(refuz);
                EXPECT_EQ(inSerie(serie), 0);
                if (s.stare == ScriereIncasare::Scris) {
                    EXPECT_EQ(inSerie(noua), 1);
                } else {
                    refuzata(s);
                    EXPECT_EQ(inSerie(noua), 0);
                }
                bd::executa("delete from chitante");
            });
    }
    {
        SCOPED_TRACE("the delete");
        inAmbeleOrdiniCu<ScriereIncasare>(
            pregateste, chitanta,
            [&]() -> std::optional<QString> {
                if (modSerii::stergeSerie(firma, serie, CodTipSerie::Chitante)) return std::nullopt;
                return QStringLiteral("Seria este folosita in documente, nu se poate sterge!");
            },
            [&](const std::optional<QString>& refuz, const ScriereIncasare& s) {
                const bool exista =
                    numara("select count(*) from serii where idfurnizor=? and serie=?", {firma, serie}) == 1;
                if (exista) {
                    EXPECT_EQ(s.stare, ScriereIncasare::Scris);
                    EXPECT_EQ(inSerie(serie), 1);
                    EXPECT_TRUE(refuz);
                } else {
                    refuzata(s);
                    EXPECT_FALSE(refuz);
                }
                bd::executa("delete from chitante");
            });
    }
}
