// Two desks on one invoice: this one the whole program (its editor's register command, the list's "Copiere /
// Stornare"), the other a second connection whose write is committed before each statement of this desk's write in
// turn. Exactly one of the two is stored; the other is refused in the document list's words, and the stock and the
// amounts collected stay right.
#include <QLineEdit>
#include <QPushButton>
#include <functional>
#include "catalogue/modNomenclator.h"
#include "catalogue/modStoc.h"
#include "catalogue/tests/catalog_comun.h"
#include "core/bazadate.h"
#include "core/ceas.h"
#include "core/coduri.h"
#include "core/numerotare.h"
#include "core/scrierelimitata.h"
#include "doclist/modComenziLista.h"
#include "doclist/modCopiere.h"
#include "doclist/tests/invarianti.h"
#include "documents/modFacturi.h"
#include "documents/modInregistrare.h"
#include "partners/modFurnizori.h"
#include "program/tests/facturaserviciu.h"
#include "testsupport/documenttest.h"
#include "testsupport/lainstructiune.h"
#include "testsupport/randuri.h"
#include "testsupport/statie.h"
#include "ui/socluri.h"

namespace {

// Yes to every question but the cash receipt's, every box kept.
struct DaLaOrice : mesaje::RaspunsScriptat {
    mesaje::Raspuns raspunde(const mesaje::Mesaj& m) override {
        afisate.append(m);
        if (m.butoane == mesaje::Butoane::Ok) return mesaje::Ok;
        return m.text.contains(QStringLiteral("chitantei")) ? mesaje::No : mesaje::Yes;
    }
};

const QString anulataStornare = QStringLiteral("Documentul a fost anulat! Nu se poate storna!");
const QString anulataModificare = QStringLiteral("Documentul a fost anulat! Nu se poate modifica!");
const QString avizeAnulate =
    QStringLiteral("Ati selectat avize anulate! Selectati doar avize inregistrate pentru a genera factura!");
QString incasataSau(int numar, const QString& actiune) {
    return QStringLiteral(
               "Factura cu seria AB nr. %1 din 01/06/2024 a fost incasata (total sau partial) sau a fost "
               "stornata! Nu se poate %2 factura!")
        .arg(numar)
        .arg(actiune);
}
QString incasata(int numar) { return incasataSau(numar, QStringLiteral("storna")); }
QString stornataModificare(int numar) { return incasataSau(numar, QStringLiteral("modifica")); }

}  // namespace

// The firm (a VAT payer, series AB) with 1000 screws in one warehouse, today 15/06/2024; the other desk on `statiaB`,
// its waits on rows this desk holds ended by the engine after a second.
class StariIntreTimp : public MainCuFirma {
protected:
    void SetUp() override {
        MainCuFirma::SetUp();
        if (HasFatalFailure()) return;
        raspunsuri.reset(new DaLaOrice);
        incarcaFirma();
        if (HasFatalFailure()) return;
        ceas::seteaza(QDateTime(QDate(2024, 6, 15), QTime(10, 0)));
        ron = bd::scalar("select idmoneda from monezi where nume='RON'").toInt();
        gestiune = catalogtest::gestiune(1, idFirma);
        surub = catalogtest::produs("Surub", "S1");
        catalogtest::lot(surub, gestiune, 1000, 8, 10, QDate(2024, 1, 5));
        ed().incarcaGestiuni();
        invarianti.retineStocul();
        statiaB = std::make_unique<StatieSecundara>(QStringLiteral("statiaB"));
        ASSERT_TRUE(statiaB->deschisa()) << statiaB->eroare().toStdString();
        secunde = std::exchange(bd::secundeAsteptareScriere, 1);
    }
    void TearDown() override {
        bd::secundeAsteptareScriere = secunde;
        statiaB.reset();
        ceas::reseteaza();
        MainCuFirma::TearDown();
        bd::inchideConexiuneNoua(QStringLiteral("blocari_editor"));
    }

    documenttest::Document document(int numar, int cod = CodTipAct::Factura) const {
        return documenttest::Document{.idFurnizor = idFirma,
                                      .idClient = idClient,
                                      .serie = cod == CodTipAct::Aviz ? QStringLiteral("AV") : QStringLiteral("AB"),
                                      .numar = numar,
                                      .data = QDate(2024, 6, 1),
                                      .idMoneda = ron,
                                      .idGestiune = gestiune,
                                      .cod = cod,
                                      .linii = {documenttest::Linie{.produs = QStringLiteral("Surub"),
                                                                    .cantitate = 3,
                                                                    .pret = 10,
                                                                    .cod = QStringLiteral("S1"),
                                                                    .idProdus = surub,
                                                                    .tipProdus = CodTipProdus::Marfa}}};
    }
    // An invoice of 3 screws at 10 and 19 % VAT: 35.70 to pay. Numbered 10 apart: the documents a test stores after
    // one take the numbers that follow it.
    int factura(int numar) { return document(numar).scrie(); }

    // The other desk's writes, each a bounded write on its connection; whatever refused or cut it is let go: what it
    // stored is judged from the tables.
    static void peStatiaB(const std::function<void()>& f) {
        try {
            f();
        } catch (const std::exception&) {}
    }
    // A bank payment of 30.00 on the invoice, checked against its rest, as the payments window sends it.
    void plata(int id) {
        peStatiaB([&] {
            modInregistrare::Incasare i;
            i.idFurnizor = idFirma;
            i.data = QDate(2024, 6, 10);
            i.idMoneda = ron;
            i.suma = 30;
            i.alocari = {{id, 30}};
            i.cuChitanta = false;
            i.document = 2;
            i.numarPlata = QStringLiteral("OP%1").arg(id);
            i.idClient = idClient;
            i.faraDepasireRest = true;
            bd::scrieLimitat([&] { modInregistrare::scrieIncasare(i, statiaB->db()); }, statiaB->db());
        });
    }
    // The list's cancel of the invoice.
    void anulare(int id, int numar) {
        peStatiaB([&] {
            modComenziLista::Rand r{
                id,   QStringLiteral("AB"), QString::number(numar), QStringLiteral("01/06/2024"), CodTipAct::Factura,
                35.70};
            modComenziLista::anuleaza(r, true, statiaB->db());
        });
    }
    // The list's cancel of the delivery note.
    void anulareAviz(int id, int numar) {
        peStatiaB([&] { modComenziLista::anuleaza(randAviz(id, numar), true, statiaB->db()); });
    }
    static modComenziLista::Rand randAviz(int id, int numar) {
        return {id, QStringLiteral("AV"), QString::number(numar), QStringLiteral("01/06/2024"), CodTipAct::Aviz, 35.70};
    }
    // An invoice in series FB of the delivery note, through the writer.
    void facturaDinAviz(int aviz, int numar) {
        peStatiaB([&] {
            compus::DocumentCompus d = document(500 + numar).compus();
            d.serie = QStringLiteral("FB");
            d.incarcat.dinAvize = true;
            d.incarcat.avize = {aviz};
            modInregistrare::OptiuniScriere o;
            o.cuDelegatNou = false;
            bd::scrieLimitat([&] { modInregistrare::scrieDocument(d, o, statiaB->db()); }, statiaB->db());
        });
    }
    // A whole reversal of the invoice in series ST through the writer, by a road that does not go by this desk's edit
    // lock; `laZero`: the goods given back at price 0, a reversal of value 0.
    void stornare(int id, int numar, bool laZero = false) {
        peStatiaB([&] {
            compus::DocumentCompus d = document(900 + numar).compus();
            if (laZero)
                for (compus::Linie& l : d.linii) l.pret = l.valoare = l.tva = l.tvaUnitar = 0;
            d.serie = QStringLiteral("ST");
            d.data = QDate(2024, 6, 15);
            d.mod = compus::Mod::Stornare;
            d.incarcat.id = id;
            d.incarcat.tipStocat = CodTipAct::Factura;
            d.incarcat.loturi = modStoc::getLoturiFactura(id, statiaB->db());
            d.incarcat.origine = {QStringLiteral("AB"), numar, QDate(2024, 6, 1), id};
            for (compus::Linie& l : d.linii) {
                l.cantitate = -l.cantitate;
                l.valoare = -l.valoare;
                l.tva = -l.tva;
            }
            modInregistrare::OptiuniScriere o;
            o.cuDelegatNou = false;
            bd::scrieLimitat([&] { modInregistrare::scrieDocument(d, o, statiaB->db()); }, statiaB->db());
        });
    }

    // The screw as the catalogue window sends it, unchanged.
    modNomenclator::ProdusEditat produsEditat() const {
        modNomenclator::ProdusEditat p;
        p.id = surub;
        p.denumire = QStringLiteral("Surub");
        p.cod = p.codLaSelectie = QStringLiteral("S1");
        p.um = QStringLiteral("buc");
        p.pret = 10;
        p.idmoneda = ron;
        p.cotaTVA = 19;
        p.tip = CodTipProdus::Marfa;
        return p;
    }
    static QVariant camp(int id, const char* coloana) {
        return bd::scalar(QStringLiteral("select %1 from facturi where id=?").arg(QLatin1String(coloana)), {id});
    }
    static int numara(const QString& sql, const QVariantList& v = {}) { return randuri::numara(sql, v); }
    // What this desk's editor still holds after a refused registration: given up, as its cancel command does.
    void renuntaInEditor() { ed().anuleazaModificari(false); }

    Invarianti invarianti;
    std::unique_ptr<StatieSecundara> statiaB;
    int ron = 0, gestiune = 0, surub = 0, secunde = 0;
};

// The list's full reversal registered by the editor's command while the other desk pays, cancels or reverses the same
// invoice: one of the two stands, the reversal refused in the list's words with the reversal left in the editor.
TEST_F(StariIntreTimp, StornareaDinEditorIntalnesteIncasareaAnulareaSiStornareaAlteiStatii) {
    enum class Alta { Plata, Anulare, Stornare };
    struct Caz {
        const char* nume;
        Alta alta;
    };
    int numar = 0;
    for (const Caz& caz : {Caz{"plata", Alta::Plata}, Caz{"anulare", Alta::Anulare}, Caz{"stornare", Alta::Stornare}}) {
        SCOPED_TRACE(caz.nume);
        int id = 0;
        bool stocat = false;
        laFiecareInstructiune(
            [&] {
                id = factura(numar += 10);
                ASSERT_TRUE(socluri::editor().stornareAutomata(id)) << raspunsuri->ultimulText().toStdString();
                raspunsuri->afisate.clear();
            },
            [&] { stocat = socluri::editor().inregistreazaAutomat(); },
            [&] {
                if (caz.alta == Alta::Plata) plata(id);
                if (caz.alta == Alta::Anulare) anulare(id, numar);
                if (caz.alta == Alta::Stornare) stornare(id, numar);
            },
            [&](int, bool) {
                const int aici = numara("select count(*) from facturi where idprovenienta=? and serie='AB'", {id});
                bool acolo = false;
                QString refuz = incasata(numar);
                if (caz.alta == Alta::Plata)
                    acolo = numara("select count(*) from platifacturi where idfactura=?", {id}) == 1;
                if (caz.alta == Alta::Anulare) {
                    acolo = camp(id, "anulat").toInt() == 1;
                    refuz = anulataStornare;
                }
                if (caz.alta == Alta::Stornare)
                    acolo = numara("select count(*) from facturi where idprovenienta=? and serie='ST'", {id}) == 1;
                EXPECT_EQ(aici, stocat ? 1 : 0);
                EXPECT_NE(stocat, acolo) << "exactly one of the two is stored";
                if (!stocat) {
                    EXPECT_EQ(raspunsuri->ultimulText(), refuz);
                    EXPECT_EQ(ed().idFactCrtIncarcat(), id) << "the reversal stays in the editor";
                    renuntaInEditor();
                }
                const double incasat = camp(id, "incasat").toDouble();
                if (caz.alta == Alta::Plata) {
                    EXPECT_DOUBLE_EQ(incasat, stocat ? 35.70 : 30);
                }
                if (caz.alta == Alta::Anulare) {
                    EXPECT_DOUBLE_EQ(incasat, stocat ? 35.70 : 0);
                }
                EXPECT_TRUE(invarianti.verifica());
            });
    }
}

// "Copiere / Stornare" while the other desk cancels the invoice: the reversal and its copy are stored only for an
// invoice not cancelled, never as cancelled documents.
TEST_F(StariIntreTimp, CopiereaSiStornareaIntalnesteAnulareaAlteiStatii) {
    int numar = 0, id = 0, documente = 0;
    modCopiere::StornareCopiere r;
    laFiecareInstructiune(
        [&] {
            id = factura(numar += 10);
            documente = numara("select count(*) from facturi");
            raspunsuri->afisate.clear();
        },
        [&] { r = modCopiere::storneazaSiCopiaza(id, QStringLiteral("AB")); }, [&] { anulare(id, numar); },
        [&](int, bool) {
            const bool anulata = camp(id, "anulat").toInt() == 1;
            const bool stocat = r.stare == modCopiere::StornareCopiere::Facut;
            EXPECT_NE(stocat, anulata) << "exactly one of the two is stored";
            EXPECT_EQ(numara("select count(*) from facturi"), documente + (stocat ? 2 : 0));
            EXPECT_EQ(numara("select count(*) from facturi where coalesce(anulat,0)<>0 and id>?", {id}), 0);
            if (anulata) {
                EXPECT_EQ(raspunsuri->ultimulText(), anulataStornare);
            }
            EXPECT_TRUE(invarianti.verifica());
        });
}

// A modification saved by the editor while the other desk cancels the invoice: a cancelled invoice stays cancelled,
// the modification refused and kept in the editor; the stock counts each document once.
TEST_F(StariIntreTimp, ModificareaDinEditorIntalnesteAnulareaAlteiStatii) {
    int numar = 0, id = 0;
    laFiecareInstructiune(
        [&] {
            id = factura(numar += 10);
            ASSERT_TRUE(socluri::editor().modificaFactura(id, false)) << raspunsuri->ultimulText().toStdString();
            ed().controale().txtContract->setText(QStringLiteral("C-%1").arg(numar));
            raspunsuri->afisate.clear();
        },
        [&] { ed().controale().cmdInregistreaza->click(); }, [&] { anulare(id, numar); },
        [&](int, bool) {
            const bool modificata =
                numara("select count(*) from facturi where contract=?", {QStringLiteral("C-%1").arg(numar)}) == 1;
            const bool anulata = camp(id, "anulat").toInt() == 1;
            EXPECT_NE(modificata, anulata) << "exactly one of the two is stored";
            if (anulata) {
                EXPECT_EQ(raspunsuri->ultimulText(), anulataModificare);
                EXPECT_EQ(ed().idFactCrtIncarcat(), id) << "the modification stays in the editor";
                renuntaInEditor();
            } else {
                EXPECT_EQ(numara("select count(*) from facturi where id=?", {id}), 0) << "replaced";
            }
            EXPECT_TRUE(invarianti.verifica());
        });
}

// The invoice of a delivery note registered by the editor while the other desk invoices the same note: one invoice
// for the note, the other refused in the list's words with nothing stored.
TEST_F(StariIntreTimp, FacturaDinAvizIntalnesteAltaFacturaAAceluiasiAviz) {
    int numar = 0, aviz = 0, facturi = 0;
    laFiecareInstructiune(
        [&] {
            aviz = document(++numar, CodTipAct::Aviz).scrie();
            facturi = numara("select count(*) from facturi where tip=1");
            socluri::editor().genereazaFacturaDinAvize({aviz});
            raspunsuri->afisate.clear();
        },
        [&] { ed().controale().cmdInregistreaza->click(); },
        [&] {
            peStatiaB([&] {
                compus::DocumentCompus d = document(500 + numar).compus();
                d.serie = QStringLiteral("FB");
                d.incarcat.dinAvize = true;
                d.incarcat.avize = {aviz};
                modInregistrare::OptiuniScriere o;
                o.cuDelegatNou = false;
                bd::scrieLimitat([&] { modInregistrare::scrieDocument(d, o, statiaB->db()); }, statiaB->db());
            });
        },
        [&](int, bool) {
            EXPECT_EQ(numara("select count(*) from facturi where tip=1"), facturi + 1) << "one invoice of the note";
            const int facturata = camp(aviz, "avizfacturat").toInt();
            EXPECT_EQ(numara("select count(*) from facturi where id=? and tip=1", {facturata}), 1)
                << "the note names the invoice stored";
            if (camp(facturata, "serie").toString() == QStringLiteral("FB")) {
                EXPECT_EQ(raspunsuri->ultimulText(),
                          QStringLiteral("Avizul seria AV, nr. %1 a fost folosit pentru generarea unei facturi!\r\nUn "
                                         "aviz nu poate fi folosit pentru mai multe facturi!")
                              .arg(numar));
                EXPECT_TRUE(ed().facturaDinAvize()) << "the invoice stays in the editor";
            }
            renuntaInEditor();
            EXPECT_TRUE(invarianti.verifica());
        });
}

// What the list checked before its question changed on the other desk before the editor took the document: the load
// refuses in the list's words and leaves no lock.
TEST_F(StariIntreTimp, IncarcareaRefuzaCeSaSchimbatDupaVerificareaListei) {
    struct Caz {
        const char* nume;
        bool storn;
        std::function<void(int, int)> alta;
        std::function<QString(int)> refuz;
    };
    const QList<Caz> cazuri = {
        {"stornare dupa plata", true, [this](int id, int) { plata(id); }, incasata},
        {"stornare dupa anulare", true, [this](int id, int n) { anulare(id, n); }, [](int) { return anulataStornare; }},
        {"stornare dupa copiere si stornare", true,
         [this](int id, int) { modCopiere::storneazaSiCopiaza(id, QStringLiteral("AB"), statiaB->db()); }, incasata},
        {"modificare dupa anulare", false, [this](int id, int n) { anulare(id, n); },
         [](int) { return anulataModificare; }},
        {"modificare dupa stornare", false, [this](int id, int n) { stornare(id, n); }, stornataModificare},
    };
    int numar = 0;
    for (const Caz& caz : cazuri) {
        SCOPED_TRACE(caz.nume);
        const int id = factura(numar += 10);
        caz.alta(id, numar);
        raspunsuri->afisate.clear();
        const bool incarcat =
            caz.storn ? socluri::editor().stornareAutomata(id) : socluri::editor().modificaFactura(id, false);
        EXPECT_FALSE(incarcat);
        EXPECT_EQ(raspunsuri->ultimulText(), caz.refuz(numar));
        EXPECT_EQ(ed().idFactCrtIncarcat(), -1);
        EXPECT_EQ(numara("select count(*) from blocari"), 0);
        EXPECT_TRUE(invarianti.verifica());
    }
}

// The invoice of a delivery note registered by the editor while the other desk cancels the note: a cancelled note's
// goods went back to stock, so it is never invoiced; the invoice refused in the list's words, kept in the editor.
TEST_F(StariIntreTimp, FacturaDinAvizIntalnesteAnulareaAvizului) {
    int numar = 0, aviz = 0, facturi = 0;
    laFiecareInstructiune(
        [&] {
            aviz = document(++numar, CodTipAct::Aviz).scrie();
            facturi = numara("select count(*) from facturi where tip=1");
            socluri::editor().genereazaFacturaDinAvize({aviz});
            raspunsuri->afisate.clear();
        },
        [&] { ed().controale().cmdInregistreaza->click(); }, [&] { anulareAviz(aviz, numar); },
        [&](int, bool) {
            const bool facturat = numara("select count(*) from facturi where tip=1") == facturi + 1;
            const bool anulat = camp(aviz, "anulat").toInt() == 1;
            EXPECT_NE(facturat, anulat) << "exactly one of the two is stored";
            if (anulat) {
                EXPECT_EQ(raspunsuri->ultimulText(), avizeAnulate);
                EXPECT_TRUE(ed().facturaDinAvize()) << "the invoice stays in the editor";
            }
            renuntaInEditor();
            EXPECT_TRUE(invarianti.verifica());
        });
}

// The list's cancel of a delivery note while the other desk invoices it: the cancel reads the note after its row, so
// a note invoiced meanwhile is refused in the list's words.
TEST_F(StariIntreTimp, AnulareaAvizuluiIntalnesteFacturaDinEl) {
    int numar = 0, aviz = 0;
    std::optional<modComenziLista::Refuz> refuz;
    laFiecareInstructiune(
        [&] { aviz = document(++numar, CodTipAct::Aviz).scrie(); },
        [&] { refuz = modComenziLista::anuleaza(randAviz(aviz, numar), true); }, [&] { facturaDinAviz(aviz, numar); },
        [&](int, bool) {
            const bool facturat = camp(aviz, "avizfacturat").toInt() != 0;
            const bool anulat = camp(aviz, "anulat").toInt() == 1;
            EXPECT_NE(facturat, anulat) << "exactly one of the two is stored";
            if (facturat) {
                ASSERT_TRUE(refuz);
                // met as a conflict: the list's "changed meanwhile", then reloaded
                if (refuz->mesaj != modComenziLista::refuzSchimbat().mesaj) {
                    EXPECT_EQ(refuz->mesaj, QStringLiteral("Avizul cu seria AV nr. %1 a fost folosit pentru "
                                                           "generarea unei facturi! Nu se poate anula!")
                                                .arg(numar));
                }
            }
            EXPECT_TRUE(invarianti.verifica());
        });
}

// "Copiaza" to two clients while the other desk cancels the source: no copy of a cancelled invoice and none stored
// cancelled; the copies the cancel stopped are told in the list's words.
TEST_F(StariIntreTimp, CopiereaIntalnesteAnulareaSursei) {
    int numar = 0, id = 0, documente = 0;
    modCopiere::Copiate c;
    laFiecareInstructiune(
        [&] {
            id = factura(numar += 10);
            documente = numara("select count(*) from facturi");
            raspunsuri->afisate.clear();
        },
        [&] {
            c = modCopiere::copiazaLaClienti(id, {idClient, idClient}, QStringLiteral("AB"));
        },
        [&] { anulare(id, numar); },
        [&](int, bool) {
            const int copii = numara("select count(*) from facturi") - documente;
            EXPECT_EQ(copii, c.numar);
            EXPECT_EQ(numara("select count(*) from facturi where coalesce(anulat,0)<>0 and id>?", {id}), 0)
                << "no copy stored cancelled";
            if (copii < 2) {
                EXPECT_EQ(raspunsuri->ultimulText(), QStringLiteral("Documentul a fost anulat! Nu se poate copia!"));
                EXPECT_EQ(camp(id, "anulat").toInt(), 1);
            }
            EXPECT_TRUE(invarianti.verifica());
        });
}

// A reversal of value 0 (goods given back at price 0) leaves the amount collected at 0: the invoice is still reversed,
// and the list, the load and the writer each refuse a second reversal and a modification.
TEST_F(StariIntreTimp, StornareaDeValoareZeroOpresteAltaStornareSiModificarea) {
    const int id = factura(10);
    stornare(id, 10, true);
    const auto storno = [&] { return numara("select count(*) from facturi where idprovenienta=?", {id}); };
    ASSERT_EQ(storno(), 1);
    ASSERT_DOUBLE_EQ(camp(id, "incasat").toDouble(), 0);
    const modComenziLista::Rand r{
        id, QStringLiteral("AB"), QStringLiteral("10"), QStringLiteral("01/06/2024"), CodTipAct::Factura, 35.70};
    const auto lista = modComenziLista::verificaStornare(r);
    ASSERT_TRUE(lista);
    EXPECT_EQ(lista->mesaj, incasata(10));
    const auto listaModificare = modComenziLista::verificaModificare(r);
    ASSERT_TRUE(listaModificare);
    EXPECT_EQ(listaModificare->mesaj, stornataModificare(10));
    for (const bool storn : {true, false}) {
        raspunsuri->afisate.clear();
        EXPECT_FALSE(storn ? socluri::editor().stornareAutomata(id) : socluri::editor().modificaFactura(id, false));
        EXPECT_EQ(raspunsuri->ultimulText(), storn ? incasata(10) : stornataModificare(10));
    }
    stornare(id, 20);  // the writer, by a road that skips the list and the load
    EXPECT_EQ(storno(), 1) << "one reversal";
    EXPECT_DOUBLE_EQ(bd::scalar("select sum(cantitate) from stoc where idprodus=?", {surub}).toDouble(), 1000)
        << "the goods given back once";
    EXPECT_TRUE(invarianti.verifica());
}

// A modification saved by the editor while the other desk reverses the invoice: never stored over a reversed invoice;
// refused in the list's words and kept in the editor.
TEST_F(StariIntreTimp, ModificareaDinEditorIntalnesteStornareaAlteiStatii) {
    int numar = 0, id = 0;
    laFiecareInstructiune(
        [&] {
            id = factura(numar += 10);
            ASSERT_TRUE(socluri::editor().modificaFactura(id, false)) << raspunsuri->ultimulText().toStdString();
            ed().controale().txtContract->setText(QStringLiteral("C-%1").arg(numar));
            raspunsuri->afisate.clear();
        },
        [&] { ed().controale().cmdInregistreaza->click(); }, [&] { stornare(id, numar); },
        [&](int, bool) {
            const bool modificata =
                numara("select count(*) from facturi where contract=?", {QStringLiteral("C-%1").arg(numar)}) == 1;
            const bool stornata =
                numara("select count(*) from facturi where idprovenienta=? and serie='ST'", {id}) == 1;
            EXPECT_NE(modificata, stornata) << "exactly one of the two is stored";
            if (stornata) {
                EXPECT_EQ(raspunsuri->ultimulText(), stornataModificare(numar));
                EXPECT_EQ(ed().idFactCrtIncarcat(), id) << "the modification stays in the editor";
                EXPECT_EQ(numara("select count(*) from facturi where id=?", {id}), 1) << "the reversed row kept";
                renuntaInEditor();
            }
            EXPECT_TRUE(invarianti.verifica());
        });
}

// A product's code changed here while the other desk registers a line of the old code: every line's code names a
// product, whichever commits first, and the registration's take of the row never stops the save.
TEST_F(StariIntreTimp, CodulProdusuluiSchimbatCatAltaStatieInregistreazaOLinie) {
    int runda = 0;
    modNomenclator::ProdusEditat p = produsEditat();
    QString vechi;
    modNomenclator::ProdusSalvat salvare;
    laFiecareInstructiune(
        [&] {
            ++runda;
            vechi = bd::scalar("select cod from produse where id=?", {surub}).toString();
            p.codLaSelectie = vechi;
            p.laSelectie = modNomenclator::detalii(surub);
            p.cod = QStringLiteral("R%1").arg(runda);
            salvare = {};
        },
        [&] { salvare = modNomenclator::salveazaProdus(p); },
        [&] {
            peStatiaB([&] {
                compus::DocumentCompus d = document(10 * runda).compus();
                for (compus::Linie& l : d.linii) l.cod = vechi;
                modInregistrare::OptiuniScriere o;
                o.cuDelegatNou = false;
                bd::scrieLimitat([&] { modInregistrare::scrieDocument(d, o, statiaB->db()); }, statiaB->db());
            });
        },
        [&](int, bool) {
            EXPECT_EQ(salvare.refuz, modNomenclator::ProdusSalvat::Refuz::Nu);
            EXPECT_EQ(bd::scalar("select cod from produse where id=?", {surub}).toString(),
                      QStringLiteral("R%1").arg(runda));
            EXPECT_EQ(numara("select count(*) from facturiproduse f where not exists(select 1 from produse p where "
                             "p.cod=f.codprodus)"),
                      0)
                << "a line whose code no product has";
            EXPECT_TRUE(invarianti.verifica());
        });
}

// A service of the catalogue, priced 50 in lei.
static int serviciu(const QString& denumire, const QString& cod, int ron) {
    catalogtest::Produs p;
    p.denumire = denumire;
    p.cod = cod;
    p.tip = CodTipProdus::Serviciu;
    p.pret = 50;
    p.idmoneda = ron;
    return catalogtest::produs(p);
}

// A service's code changed, or the service deleted, on the other desk, committed before each statement of this desk's
// registration of a line of it in turn. No line is stored naming a code its product no longer has: a code changed
// before the line went in is the line's code, a service deleted before it is refused in the product's words with
// nothing stored, and a change or delete that meets the line not committed yet waits for it (cut at its bound here,
// as this desk holds the line) and leaves both as they were. A delete after the registration leaves the document its
// copy of the line.
TEST_F(StariIntreTimp, CodulSchimbatSauServiciulStersLaFiecareInstructiuneAInregistrarii) {
    const LimiteStatii limite;
    int runda = 0;
    for (const bool stergere : {false, true}) {
        SCOPED_TRACE(stergere ? "stergere" : "cod schimbat");
        int id = 0, numar = 0;
        QString vechi;
        std::optional<modInregistrare::Scriere> scrisa;
        int inainteDeLinie = 0;  // rounds whose change or delete came before the line
        const int runde = laFiecareInstructiune(
            [&] {
                ++runda;
                numar = 2000 + runda;
                vechi = QStringLiteral("M%1").arg(runda);
                id = serviciu(QStringLiteral("Montaj %1").arg(runda), vechi, ron);
                scrisa.reset();
            },
            [&] {
                documenttest::Document doc = document(numar);
                doc.linii = {documenttest::Linie{.produs = QStringLiteral("Montaj %1").arg(runda),
                                                 .cantitate = 1,
                                                 .pret = 50,
                                                 .cod = vechi,
                                                 .idProdus = id,
                                                 .tipProdus = CodTipProdus::Serviciu}};
                modInregistrare::OptiuniScriere o;
                o.cuDelegatNou = false;
                peStatiaB([&] {
                    bd::scrieLimitat([&] { scrisa = modInregistrare::scrieDocument(doc.compus(), o, statiaB->db()); },
                                     statiaB->db());
                });
            },
            [&] {
                const auto pentru = limite.pentruAlta();
                peStatiaB([&] {
                    if (stergere) {
                        modNomenclator::stergeProdus(id);
                        return;
                    }
                    modNomenclator::ProdusEditat p;
                    p.id = id;
                    p.denumire = QStringLiteral("Montaj %1").arg(runda);
                    p.codLaSelectie = vechi;
                    p.cod = vechi + QStringLiteral("N");
                    p.um = QStringLiteral("buc");
                    p.pret = 50;
                    p.idmoneda = ron;
                    p.cotaTVA = 19;
                    p.tip = CodTipProdus::Serviciu;
                    p.laSelectie = modNomenclator::detalii(id);
                    modNomenclator::salveazaProdus(p);
                });
            },
            [&](int, bool inainte) {
                ASSERT_TRUE(scrisa.has_value());
                const QVariant cod = bd::scalar("select cod from produse where id=?", {id});
                const int linii =
                    numara("select count(*) from facturiproduse l join facturi f on f.id=l.idfactura where f.numar=?",
                           {numar});
                if (inainte && !(cod.isValid() && cod.toString() == vechi)) ++inainteDeLinie;
                if (stergere && !cod.isValid() && inainte) {
                    EXPECT_EQ(scrisa->stare, modInregistrare::Scriere::ReferintaStearsa);
                    EXPECT_TRUE(scrisa->refuz.mesaj.startsWith(QStringLiteral("Produsul Montaj %1 a fost sters intre "
                                                                              "timp de pe alt calculator!")
                                                                   .arg(runda)))
                        << scrisa->refuz.mesaj.toStdString();
                    EXPECT_EQ(numara("select count(*) from facturi where numar=?", {numar}), 0) << "nothing stored";
                    return;
                }
                EXPECT_EQ(scrisa->stare, modInregistrare::Scriere::Scris);
                EXPECT_EQ(linii, 1);
                if (cod.isValid()) {
                    EXPECT_EQ(numara("select count(*) from facturiproduse where codprodus=? and idprodus=?",
                                     {cod.toString(), id}),
                              1)
                        << "the line names its product's code";
                    if (cod.toString() != vechi) {
                        EXPECT_EQ(numara("select count(*) from facturiproduse where codprodus=?", {vechi}), 0)
                            << "a line of a code no product has";
                    }
                } else {
                    EXPECT_FALSE(inainte) << "deleted under a line not committed yet";
                    EXPECT_EQ(
                        numara("select count(*) from facturiproduse where codprodus=? and idprodus is null", {vechi}),
                        1)
                        << "the document keeps its copy of the deleted service's line";
                }
                EXPECT_TRUE(invarianti.verifica());
            });
        EXPECT_GT(runde, 2);
        EXPECT_GT(inainteDeLinie, 0);
    }
}

// A service's code changed, or the service deleted, here while the other desk's registration of a line of it is not
// committed yet: the change waits for it (the wait shown), the other desk commits inside that wait, and the change runs
// again and carries the line (a code change) or leaves the document its copy of the line (a delete).
TEST_F(StariIntreTimp, CodulSchimbatSauServiciulStersAsteaptaLiniaNecomisa) {
    bd::secundeAsteptareScriere = 10;  // the fixture puts it back
    for (const bool stergere : {false, true}) {
        SCOPED_TRACE(stergere ? "stergere" : "cod schimbat");
        const QString vechi = stergere ? QStringLiteral("MS") : QStringLiteral("MC");
        const int id = serviciu(QStringLiteral("Montaj ") + vechi, vechi, ron);
        documenttest::Document doc = document(stergere ? 3001 : 3000);
        doc.linii = {documenttest::Linie{.produs = QStringLiteral("Montaj ") + vechi,
                                         .cantitate = 1,
                                         .pret = 50,
                                         .cod = vechi,
                                         .idProdus = id,
                                         .tipProdus = CodTipProdus::Serviciu}};
        modInregistrare::OptiuniScriere o;
        o.cuDelegatNou = false;
        auto tinuta = std::make_unique<bd::Tranzactie>(statiaB->db());
        ASSERT_EQ(modInregistrare::scrieDocument(doc.compus(), o, statiaB->db()).stare,
                  modInregistrare::Scriere::Scris);
        RaspunsLaAsteptare r;
        bool asteptata = false;
        r.pas = [&] {
            asteptata = true;
            tinuta->commit();
        };
        if (stergere) {
            EXPECT_EQ(modNomenclator::stergeProdus(id), modNomenclator::ProdusFolosit::Nu);
        } else {
            modNomenclator::ProdusEditat p;
            p.id = id;
            p.denumire = QStringLiteral("Montaj ") + vechi;
            p.codLaSelectie = vechi;
            p.cod = vechi + QStringLiteral("N");
            p.um = QStringLiteral("buc");
            p.pret = 50;
            p.idmoneda = ron;
            p.cotaTVA = 19;
            p.tip = CodTipProdus::Serviciu;
            p.laSelectie = modNomenclator::detalii(id);
            EXPECT_EQ(modNomenclator::salveazaProdus(p).refuz, modNomenclator::ProdusSalvat::Refuz::Nu);
        }
        mesaje::instaleazaRaspunzator(raspunsuri.get());
        if (r.pas) tinuta->commit();
        EXPECT_TRUE(asteptata) << "the change waited for the line";
        if (stergere) {
            EXPECT_FALSE(bd::scalar("select 1 from produse where id=?", {id}).isValid());
            EXPECT_EQ(numara("select count(*) from facturiproduse where codprodus=? and idprodus is null", {vechi}), 1)
                << "the document keeps its copy of the line";
        } else {
            EXPECT_EQ(numara("select count(*) from facturiproduse where codprodus=?", {vechi}), 0)
                << "a line of a code no product has";
            EXPECT_EQ(numara("select count(*) from facturiproduse where codprodus=? and idprodus=?",
                             {vechi + QStringLiteral("N"), id}),
                      1);
        }
    }
}

// Two desks registering a line of one catalogue service at once, each in its own series: the second neither waits for
// the first, still open, nor is refused.
TEST_F(StariIntreTimp, DouaInregistrariAleAceluiasiServiciuNuSeAsteapta) {
    randuri::serie(idFirma, QStringLiteral("AC"), CodTipSerie::Facturi);
    if (numara("select count(*) from serii where idfurnizor=? and serie='AB' and tipdocument=?",
               {idFirma, CodTipSerie::Facturi}) == 0)
        randuri::serie(idFirma, QStringLiteral("AB"), CodTipSerie::Facturi);
    const int id = serviciu(QStringLiteral("Montaj"), QStringLiteral("M1"), ron);
    const documenttest::Linie linie{.produs = QStringLiteral("Montaj"),
                                    .cantitate = 1,
                                    .pret = 50,
                                    .cod = QStringLiteral("M1"),
                                    .idProdus = id,
                                    .tipProdus = CodTipProdus::Serviciu};
    documenttest::Document a = document(500);
    a.linii = {linie};
    documenttest::Document b = document(1);
    b.serie = QStringLiteral("AC");
    b.linii = {linie};
    modInregistrare::OptiuniScriere o;
    o.cuDelegatNou = false;
    // the other desk's registration, its transaction still open
    auto tinuta = std::make_unique<bd::Tranzactie>(statiaB->db());
    ASSERT_EQ(modInregistrare::scrieDocument(a.compus(), o, statiaB->db()).stare, modInregistrare::Scriere::Scris);
    raspunsuri->asteptari.clear();
    modInregistrare::Scriere r;
    EXPECT_NO_THROW(bd::scrieLimitat([&] { r = modInregistrare::scrieDocument(b.compus(), o, bd::conexiune()); }));
    EXPECT_EQ(r.stare, modInregistrare::Scriere::Scris);
    EXPECT_TRUE(raspunsuri->asteptari.isEmpty()) << "it waited for the other desk";
    tinuta->commit();
    EXPECT_EQ(numara("select count(*) from facturiproduse where codprodus='M1' and idprodus=?", {id}), 2);
}

// Two desks registering proformas numbered above the firm's highest, each in its own series: the second neither waits
// for the first, still open, nor is refused; the firm's counter is the highest of the two once both are stored, and
// the firm's current series numbers after it.
TEST_F(StariIntreTimp, ProformePesteContorulFirmeiInSeriiPropriiNuSeAsteapta) {
    randuri::serie(idFirma, QStringLiteral("PA"), CodTipSerie::Proforme);
    randuri::serie(idFirma, QStringLiteral("PB"), CodTipSerie::Proforme);
    bd::executa("update furnizori set nrmaxproforma=50, serieproforme='PA' where id=?", {idFirma});
    const int id = serviciu(QStringLiteral("Montaj"), QStringLiteral("M1"), ron);
    const auto proforma = [&](const QString& serie, int numar) {
        documenttest::Document d = document(numar, CodTipAct::Proforma);
        d.serie = serie;
        d.idGestiune = -1;
        d.linii = {documenttest::Linie{.produs = QStringLiteral("Montaj"),
                                       .cantitate = 1,
                                       .pret = 50,
                                       .cod = QStringLiteral("M1"),
                                       .idProdus = id,
                                       .tipProdus = CodTipProdus::Serviciu}};
        return d.compus();
    };
    modInregistrare::OptiuniScriere o;
    o.cuDelegatNou = false;
    auto tinuta = std::make_unique<bd::Tranzactie>(statiaB->db());
    ASSERT_EQ(modInregistrare::scrieDocument(proforma(QStringLiteral("PA"), 100), o, statiaB->db()).stare,
              modInregistrare::Scriere::Scris);
    raspunsuri->asteptari.clear();
    modInregistrare::Scriere r;
    EXPECT_NO_THROW(
        bd::scrieLimitat([&] { r = modInregistrare::scrieDocument(proforma(QStringLiteral("PB"), 200), o); }));
    EXPECT_EQ(r.stare, modInregistrare::Scriere::Scris);
    EXPECT_TRUE(raspunsuri->asteptari.isEmpty()) << "it waited for the other desk";
    tinuta->commit();
    EXPECT_EQ(modFurnizori::nrMaxProforma(idFirma), 200);
    EXPECT_EQ(
        modFurnizori::getNumarUrmator(idFirma, numerotare::Familie::Proforma, QStringLiteral("PA"), QDate(2024, 6, 15)),
        201);
    EXPECT_EQ(numara("select nrmaxproforma from furnizori where id=?", {idFirma}), 50) << "the firm's row not written";
}

// A product's name and price changed here while the other desk changes its name: the other desk's name, once
// committed, is never overwritten; the save is refused with nothing of it stored.
TEST_F(StariIntreTimp, ProdusulModificatCatAltaStatieIiSchimbaDenumirea) {
    modNomenclator::ProdusEditat p = produsEditat();
    p.denumire = QStringLiteral("Surub A");
    p.pret = 12;
    modNomenclator::ProdusSalvat salvare;
    bool altaScrisa = false;
    const auto denumire = [&] { return bd::scalar("select denumire from produse where id=?", {surub}).toString(); };
    const auto pret = [&] { return bd::scalar("select pret from produse where id=?", {surub}).toDouble(); };
    laFiecareInstructiune(
        [&] {
            bd::executa("update produse set denumire='Surub', pret=10 where id=?", {surub});
            p.laSelectie = modNomenclator::detalii(surub);
            salvare = {};
            altaScrisa = false;
        },
        [&] { salvare = modNomenclator::salveazaProdus(p); },
        [&] {
            // the other desk's save of the name, cut when this desk holds the row
            peStatiaB([&] {
                bd::scrieLimitat(
                    [&] {
                        bd::Tranzactie t(statiaB->db());
                        bd::executa(statiaB->db(), "update produse set denumire='Surub B' where id=?", {surub});
                        t.commit();
                    },
                    statiaB->db());
                altaScrisa = true;
            });
        },
        [&](int, bool inainte) {
            if (inainte && altaScrisa) {
                EXPECT_EQ(salvare.refuz, modNomenclator::ProdusSalvat::Refuz::Schimbat);
                EXPECT_EQ(denumire(), QStringLiteral("Surub B"));
                EXPECT_DOUBLE_EQ(pret(), 10) << "nothing of the refused save stored";
            } else {
                EXPECT_EQ(salvare.refuz, modNomenclator::ProdusSalvat::Refuz::Nu);
                EXPECT_EQ(denumire(), altaScrisa ? QStringLiteral("Surub B") : QStringLiteral("Surub A"));
                EXPECT_DOUBLE_EQ(pret(), 12);
            }
        });
}

// A proforma converted into a series while the other desk deletes or renames it (as the series window does: the
// numbering row first, a used series never deleted, a rename moving the series' invoices): converted in the series
// that stands, or refused in the registration's words with the proforma as it was and no number spent.
TEST_F(StariIntreTimp, ConversiaProformeiIntalnesteSeriaStearsaSauRedenumita) {
    // the firm lists another invoice series: one that lists none numbers in any
    if (numara("select count(*) from serii where idfurnizor=? and serie='AB' and tipdocument=?",
               {idFirma, CodTipSerie::Facturi}) == 0)
        randuri::serie(idFirma, QStringLiteral("AB"), CodTipSerie::Facturi);
    int runda = 0;
    for (const bool redenumire : {false, true}) {
        SCOPED_TRACE(redenumire ? "redenumire" : "stergere");
        int proforma = 0;
        QString serie, noua;
        std::optional<modInregistrare::Conversie> c;
        laFiecareInstructiune(
            [&] {
                ++runda;
                serie = QStringLiteral("C%1").arg(runda);
                noua = QStringLiteral("N%1").arg(runda);
                randuri::serie(idFirma, serie, CodTipSerie::Facturi);
                proforma = document(runda, CodTipAct::Proforma).scrie();
                c.reset();
            },
            [&] {
                c = modInregistrare::scrieConversieProforma(proforma, idFirma, serie, ceas::azi(),
                                                            [](const QString& t) { return t; });
            },
            [&] {
                peStatiaB([&] {
                    QSqlDatabase db = statiaB->db();
                    bd::scrieLimitat(
                        [&] {
                            bd::Tranzactie t(db);
                            bd::executa(db,
                                        "update or insert into numerotare (idfurnizor, familie, serie) values (?, ?, "
                                        "?) matching (idfurnizor, familie, serie)",
                                        {idFirma, int(numerotare::Familie::Factura), serie});
                            const QString facturi = " and " + numerotare::conditie(numerotare::Familie::Factura);
                            if (redenumire) {
                                bd::executa(db, "update facturi set serie=? where serie=? and idfurnizor=?" + facturi,
                                            {noua, serie, idFirma});
                                bd::executa(db, "update serii set serie=? where serie=? and idfurnizor=?",
                                            {noua, serie, idFirma});
                            } else {
                                if (bd::scalar(
                                        db, "select first 1 id from facturi where serie=? and idfurnizor=?" + facturi,
                                        {serie, idFirma})
                                        .isValid())
                                    return;
                                bd::executa(db, "delete from serii where serie=? and idfurnizor=?", {serie, idFirma});
                            }
                            t.commit();
                        },
                        db);
                });
            },
            [&](int, bool) {
                ASSERT_TRUE(c);
                const bool ramasa =
                    numara("select count(*) from serii where idfurnizor=? and serie=?", {idFirma, serie}) == 1;
                if (c->stare == modInregistrare::Conversie::Transformat) {
                    EXPECT_EQ(camp(proforma, "tip").toInt(), CodTipAct::FacturaDinProforma);
                    EXPECT_EQ(camp(proforma, "serie").toString(), ramasa ? serie : noua);
                    if (!redenumire) {
                        EXPECT_TRUE(ramasa) << "a series in use never deleted";
                    }
                } else {
                    EXPECT_EQ(c->stare, modInregistrare::Conversie::SerieStearsa);
                    EXPECT_FALSE(ramasa);
                    EXPECT_EQ(c->mesajSerie,
                              QStringLiteral("Seria %1 nu mai exista pentru furnizorul de lucru (a fost redenumita "
                                             "sau stearsa intre timp)! Documentul nu a fost inregistrat: alegeti "
                                             "seria documentului din nou.")
                                  .arg(serie));
                    EXPECT_EQ(camp(proforma, "tip").toInt(), CodTipAct::Proforma) << "the proforma as it was";
                    EXPECT_EQ(camp(proforma, "serie").toString(), QStringLiteral("AB"));
                    EXPECT_EQ(numara("select count(*) from facturi where idfurnizor=? and serie in (?, ?)",
                                     {idFirma, serie, noua}),
                              0)
                        << "no number spent";
                }
                EXPECT_TRUE(invarianti.verifica());
            });
    }
}

// A delivery note's modification saved by the editor while the other desk invoices the note: the other desk's invoice
// marks the note in its own write (`marcheazaAvizeFacturate`, committed), as one whose snapshot began before this
// desk's edit lock does. The note modified, or refused in the list's words with its row and its invoice's link kept;
// never stored again as a second row.
TEST_F(StariIntreTimp, ModificareaAvizuluiIntalnesteFacturaDinEl) {
    int numar = 0, aviz = 0, factura = 0;
    bool marcat = false;
    laFiecareInstructiune(
        [&] {
            aviz = document(++numar, CodTipAct::Aviz).scrie();
            // the other desk's invoice of the note, its goods the note's: no stock of its own
            documenttest::Document f = document(500 + numar);
            f.serie = QStringLiteral("FB");
            f.idGestiune = -1;
            factura = f.scrie();
            marcat = false;
            ASSERT_TRUE(socluri::editor().modificaFactura(aviz, false)) << raspunsuri->ultimulText().toStdString();
            ed().controale().txtContract->setText(QStringLiteral("C-%1").arg(numar));
            raspunsuri->afisate.clear();
        },
        [&] { ed().controale().cmdInregistreaza->click(); },
        [&] {
            peStatiaB([&] {
                QSqlDatabase db = statiaB->db();
                bd::scrieLimitat(
                    [&] {
                        bd::Tranzactie t(db);
                        if (modFacturi::marcheazaAvizeFacturate({aviz}, factura, db)) return;
                        t.commit();
                        marcat = true;
                    },
                    db);
            });
        },
        [&](int, bool) {
            EXPECT_EQ(
                numara("select count(*) from facturi where tip=? and serie='AV' and numar=?", {CodTipAct::Aviz, numar}),
                1)
                << "the note never stored twice";
            const bool modificat =
                numara("select count(*) from facturi where contract=?", {QStringLiteral("C-%1").arg(numar)}) == 1;
            EXPECT_NE(modificat, marcat) << "exactly one of the two is stored";
            if (marcat) {
                EXPECT_EQ(raspunsuri->ultimulText(), QStringLiteral("Avizul cu seria AV nr. %1 a fost folosit pentru "
                                                                    "generarea unei facturi! Nu se poate modifica!")
                                                         .arg(numar));
                EXPECT_EQ(camp(aviz, "avizfacturat").toInt(), factura) << "the invoice's link kept";
                EXPECT_EQ(ed().idFactCrtIncarcat(), aviz) << "the modification stays in the editor";
                renuntaInEditor();
            }
            EXPECT_TRUE(invarianti.verifica());
        });
}
