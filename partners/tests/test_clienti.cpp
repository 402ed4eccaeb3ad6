/*
 * Checks the client boxes, client and delegate records, locality lookup, deletion rules, client
 * list and export against rows the tests insert. The box tests put text in a Caseta, run
 * cautareClient on it and read back entries, signals, colour and focus; the others call modClienti
 * and compare its answers with the tables. Messages meant for the operator are collected in
 * raspunsuri, so a test can require one or require none. Steps inside a test build on each other,
 * because settings, a renamed id or a closed connection stay in force for the lines after them.
 */
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QListView>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>
#include "core/observatorbd.h"
#include "core/setari.h"
#include "core/sistem.h"
#include "partners/frmCautareClient.h"
#include "partners/tests/test_clienti_comun.h"
#include "spreadsheet/foaiecalcul.h"
#include "ui/modelcaseta.h"
#include "ui/tastatura.h"

namespace {

// Reads as many entries as count() reports. For a box filled page by page these are the pages
// fetched so far, not the whole answer.
QStringList intrari(const QComboBox* c) {
    QStringList l;
    for (int i = 0; i < c->count(); ++i) l << c->itemText(i);
    return l;
}

// A client box in a window with a field after it, as the program's windows have them.
struct Caseta {
    // Parent of both fields and of the layout, so they are freed with it and the raw pointers
    // below need no delete.
    QWidget fereastra;
    QComboBox* combo;
    QLineEdit* urmator;
    Caseta() {
        auto* l = new QVBoxLayout(&fereastra);
        combo = new QComboBox(&fereastra);
        combo->setEditable(true);
        // Without this, Enter in an editable box would add the typed text as an entry of its own
        // and spoil the lists the tests compare.
        combo->setInsertPolicy(QComboBox::NoInsert);
        urmator = new QLineEdit(&fereastra);
        l->addWidget(combo);
        l->addWidget(urmator);
        fereastra.show();
        // Keyboard focus works only inside the active window, so the window is activated before
        // the box asks for it; the focus checks depend on this order.
        QApplication::setActiveWindow(&fereastra);
        combo->setFocus();
    }
    // The Base colour is the background behind the text, the one the search turns pink when
    // nothing is found.
    QColor fundal() const { return combo->palette().color(QPalette::Base); }
};

class Cautare : public ClientiTest {
protected:
    // The names are chosen to collide: "ALFA" is also the start of "Alfa Comert SRL", "O'Neill
    // Grup" carries an apostrophe, and "Gama Alfa SA" belongs to firma2, so it must stay out of
    // firma1's answers.
    void SetUp() override {
        ClientiTest::SetUp();
        client("Beta Trans SRL", firma1);
        client("Alfa Comert SRL", firma1);
        client("ALFA", firma1);
        client("O'Neill Grup", firma1);
        client("Gama Alfa SA", firma2);
    }
};

TEST_F(Cautare, RegulileCautariiInCasetaClientului) {
    principal(firma1).show();  // several hits drop the list only while the main window is visible
    // The expected normal colour is read from the application's palette for a combo box, so the
    // test doesn't depend on the desktop theme.
    QComboBox referinta;
    const QColor normal = QApplication::palette(&referinta).color(QPalette::Base);
    // One search and the state it must leave. "  alfa co " is trimmed and matches one name, which
    // is selected at index 0. "alfa" matches two, so nothing is selected and the text is emptied.
    // "ALFA" matches the same two, but equals one name letter for letter and takes it: the search
    // ignores case, the whole-name test does not.
    struct Caz {
        const char* text;
        bool silent;
        QStringList lista;
        int selectat;
        // An empty value in a pink case means that the typed text must still be there unchanged,
        // which spares repeating the very long one.
        QString textRamas;
        bool roz;
        bool listaDeschisa;
        bool focusMutat;
    } cazuri[] = {
        {"", false, {"ALFA", "Alfa Comert SRL", "Beta Trans SRL", "O'Neill Grup"}, -1, "", false, true, false},
        {"  alfa co ", false, {"Alfa Comert SRL"}, 0, "Alfa Comert SRL", false, false, true},
        {"ALFA", false, {"ALFA"}, 0, "ALFA", false, false, true},  // the whole name wins over longer names
        {"alfa", false, {"ALFA", "Alfa Comert SRL"}, -1, "", false, true, false},
        {"o'neill", false, {"O'Neill Grup"}, 0, "O'Neill Grup", false, false, true},
        {"zeta ", false, {}, -1, "zeta", true, false, false},
        // longer than any name: nothing found, no error
        {"alfa "
         "xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx"
         "xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx",
         false,
         {},
         -1,
         "",
         true,
         false,
         false},
        {"alfa", true, {"ALFA", "Alfa Comert SRL"}, -1, "", false, false, false},
        {"beta", true, {"Beta Trans SRL"}, 0, "Beta Trans SRL", false, false, false},
    };
    // A new box for each case keeps the colour, focus and entries of one search from reaching the
    // next.
    for (const auto& c : cazuri) {
        Caseta k;
        // The spies are connected before the search, so they also count signals sent while the old
        // entries are being removed.
        QSignalSpy activat(k.combo, &QComboBox::activated);
        QSignalSpy schimbat(k.combo, &QComboBox::currentIndexChanged);
        k.combo->setEditText(QString::fromUtf8(c.text));
        // 13 is the code of Enter, the key that starts a search.
        cautareClient::cautaClientCombo(k.combo, firma1, 13, c.silent);
        // Lets queued events run, so that the focus and the open list are read in their final
        // state.
        QCoreApplication::processEvents();
        EXPECT_EQ(intrari(k.combo), c.lista) << c.text;
        EXPECT_EQ(k.combo->currentIndex(), c.selectat) << c.text;
        EXPECT_EQ(k.combo->currentText(), c.textRamas.isEmpty() && c.roz ? QString::fromUtf8(c.text) : c.textRamas)
            << c.text;
        EXPECT_EQ(activat.count(), c.selectat == 0 ? 1 : 0)
            << c.text << ": the owner hears of a single hit as of a click";
        EXPECT_EQ(schimbat.count(), c.selectat == 0 ? 1 : 0)
            << c.text << ": nothing is heard of the list being emptied";
        if (c.selectat == 0) {
            // Owners read the client's id from the entry's data, so it must belong to the very
            // name shown.
            EXPECT_EQ(k.combo->itemData(0).toInt(),
                      bd::scalar("select id from clienti where denumire=?", {k.combo->itemText(0)}).toInt());
        }
        EXPECT_EQ(k.fundal(), c.roz ? cautareClient::culoareNegasit() : normal) << c.text;
        EXPECT_EQ(k.combo->view()->isVisible(), c.listaDeschisa) << c.text;
        if (c.listaDeschisa) {
            // The open list marks its first row although the box itself still has no current entry
            // (-1).
            EXPECT_EQ(k.combo->view()->currentIndex().row(), 0) << c.text;
        }
        // The focus moves on for a single hit that isn't silent. "beta" with silent set is
        // selected too, but the focus stays in the box.
        EXPECT_EQ(k.urmator->hasFocus(), c.focusMutat) << c.text;
        if (c.roz) {
            // After a miss the cursor stands behind the last letter, ready for the operator to go
            // on typing.
            EXPECT_EQ(k.combo->lineEdit()->cursorPosition(), k.combo->currentText().size());
        }
        k.combo->hidePopup();
    }
    // No case may show a message, not even the text that is longer than any stored name.
    EXPECT_TRUE(raspunsuri->afisate.isEmpty()) << raspunsuri->ultimulText().toStdString();
}

TEST_F(Cautare, FundalulRozDispareLaUrmatoareaGasireSiAltaTastaNuCauta) {
    Caseta k;
    k.combo->setEditText("nimic");
    cautareClient::cautaClientCombo(k.combo, firma1, 13, true);
    EXPECT_EQ(k.fundal(), cautareClient::culoareNegasit());
    // 65 is the code of the letter A. The call must leave both the text and the pink of the
    // earlier miss alone.
    cautareClient::cautaClientCombo(k.combo, firma1, 65, true);  // only Enter searches
    EXPECT_EQ(k.combo->currentText(), "nimic");
    EXPECT_EQ(k.fundal(), cautareClient::culoareNegasit());
    // A new text is needed here, since "nimic" would miss again; the check below is made after the
    // search has found the client.
    k.combo->setEditText("beta");
    cautareClient::cautaClientCombo(k.combo, firma1, 13, true);
    EXPECT_NE(k.fundal(), cautareClient::culoareNegasit());
}

// Pink means that a typed text wasn't found. With nothing typed, an empty answer says only that
// the firm has no clients, so the colour stays normal.
TEST_F(Cautare, CaseteGoalaFaraClientiRamaneNormalaSiClientiGlobali) {
    const int firmaGoala = furnizor("Firma Goala");
    Caseta k;
    cautareClient::cautaClientCombo(k.combo, firmaGoala, 13, true);
    EXPECT_EQ(k.combo->count(), 0);
    EXPECT_NE(k.fundal(), cautareClient::culoareNegasit()) << "an empty box without clients keeps its colour";

    // With the setting on, a firm without clients of its own finds those of the other two firms,
    // including "Gama Alfa SA", where the text stands in the middle of the name.
    ASSERT_TRUE(setari::scrie("ClientiGlobali", "True"));
    k.combo->setEditText("alfa");
    cautareClient::cautaClientCombo(k.combo, firmaGoala, 13, true);
    EXPECT_EQ(intrari(k.combo), QStringList({"ALFA", "Alfa Comert SRL", "Gama Alfa SA"}));
    ASSERT_TRUE(setari::scrie("ClientiGlobali", "true"));  // only the exact text shares the clients
    // The previous search had three hits and emptied the box, so the text has to be entered again;
    // otherwise this would be a search for nothing.
    k.combo->setEditText("alfa");
    cautareClient::cautaClientCombo(k.combo, firmaGoala, 13, true);
    EXPECT_EQ(k.combo->count(), 0);
}

TEST_F(Cautare, EnterInCasetaAtasataCautaIarCasetaPrincipalaSeReumplePentruFirma) {
    Caseta k;
    modGeneral::aplicaObiceiuriTastatura(&k.fereastra);  // Enter would otherwise move on
    // The firm is given as a function, so the box can ask for it at the time of a search instead
    // of keeping an id.
    cautareClient::ataseazaCautareClient(k.combo, [this] { return firma1; });
    cautareClient::ataseazaCautareClient(k.combo, [this] { return firma1; });  // once is enough
    k.combo->setEditText("beta");
    // A real key press goes through the attached filter, unlike the direct calls in the tests
    // above.
    QTest::keyClick(k.combo, Qt::Key_Return);
    EXPECT_EQ(intrari(k.combo), QStringList({"Beta Trans SRL"}));
    EXPECT_TRUE(k.urmator->hasFocus());

    MainFals& m = principal(firma2);
    // The refill ignores what was in the box: "ceva scris" matches no client, yet the one client
    // of firma2 is listed and, being alone, selected.
    m.cmbClient->setEditText("ceva scris");
    cautareClient::cautaClientComboMain(firma2);
    EXPECT_EQ(intrari(m.cmbClient), QStringList({"Gama Alfa SA"}));
    EXPECT_EQ(m.cmbClient->currentIndex(), 0);
}

TEST_F(ClientiTest, EroareaCautariiEsteRaportataSiNuGasesteNimic) {
    // With the connection closed the reads below can't succeed. Each must report its own message
    // and return an empty result instead of letting the error out.
    modBazaDate::inchideConexiune();
    EXPECT_TRUE(modClienti::getClientiByDenumire("x", firma1).isEmpty());
    EXPECT_TRUE(raspunsuri->aAfisat("Eroare cautare client: "));
    const DateClient c = modClienti::getDateClient(1);
    // An id of 0 marks a failed read; a client that doesn't exist gives -1, as the next test
    // shows.
    EXPECT_EQ(c.id, 0);
    EXPECT_TRUE(raspunsuri->aAfisat("Eroare incarcare date client: "));
    EXPECT_TRUE(modClienti::getDelegatiClient(1).isEmpty());
    EXPECT_TRUE(raspunsuri->aAfisat("Eroare cautare delegati: "));
}

TEST_F(ClientiTest, IncarcareaClientului) {
    // The null columns are set on purpose: null texts must be read as "" and a null pf as false.
    const int id = client("Client Unu", firma1,
                          {{"cif", "RO123"},
                           {"sediu", "Str. A"},
                           {"email", QVariant(QMetaType(QMetaType::QString))},
                           {"judet", QVariant(QMetaType(QMetaType::QString))},
                           {"pf", QVariant(QMetaType(QMetaType::Int))}});
    const DateClient c = modClienti::getDateClient(id);
    EXPECT_EQ(c.id, id);
    EXPECT_EQ(c.denumire, "Client Unu");
    EXPECT_EQ(c.cif, "RO123");
    EXPECT_EQ(c.email, "");
    EXPECT_EQ(c.judet, "");
    EXPECT_FALSE(c.pf);
    // This reading leaves the locality empty even though the client has an address;
    // getDateClientExport is the one that works it out.
    EXPECT_EQ(c.localitate, "");
    const int pf = client("Ion Pop", firma1, {{"pf", 1}, {"email", "ion@exemplu.ro"}});
    EXPECT_TRUE(modClienti::getDateClient(pf).pf);
    EXPECT_EQ(modClienti::getDateClient(pf).email, "ion@exemplu.ro");
    bd::executa("delete from clienti where id=?", {id});
    // -1 tells a deleted or unknown client from the 0 of a failed read.
    EXPECT_EQ(modClienti::getDateClient(id).id, -1);
}

// The list holds the client's own delegates and the global ones of other clients, sorted together
// by name, then one blank entry. The stored blank delegate appears with its own id only when there
// is no named one; otherwise the blank entry has id 0.
TEST_F(ClientiTest, DelegatiiClientului_NumitiIntaiApoiIntrariGoale) {
    const int c = client("Client", firma1);
    // only the blank global delegate: one entry, the blank one with its real id
    auto lista = modClienti::getDelegatiClient(c);
    ASSERT_EQ(lista.size(), 1);
    EXPECT_EQ(lista[0].id, idDelegatGol);
    EXPECT_EQ(lista[0].nume, "");

    const int zeta = delegat(c, "Zeta Ion");
    const int ana = delegat(c, "Ana Pop");
    const int altul = client("Altul", firma1);
    const int global = delegat(altul, "Mihai Global", true);
    // Belongs to another client and isn't global, so it must not be among the four entries below.
    delegat(altul, "Nu Se Vede");
    lista = modClienti::getDelegatiClient(c);
    ASSERT_EQ(lista.size(), 4);
    EXPECT_EQ(lista[0].id, ana);
    EXPECT_EQ(lista[1].id, global);
    EXPECT_EQ(lista[2].id, zeta);
    EXPECT_EQ(lista[2].binumar, "123456");
    EXPECT_EQ(lista[2].biseria, "AB");
    EXPECT_EQ(lista[3].id, 0) << "the blank delegate is not listed beside named ones";
    EXPECT_EQ(lista[3].nume, "");
}

// The town may be the last part of the address or the first. Spaces around a part and the case of
// its letters don't matter, an apostrophe does no harm, and an address without a known town gives
// the row of dashes.
TEST_F(ClientiTest, LocalitateaDinAdresa) {
    struct Caz {
        const char* adresa;
        const char* localitate;
    } cazuri[] = {
        {"Str. Lunga nr. 3,  bucuresti ", "BUCURESTI SECTORUL 1"},
        {"Str. Memorandumului 2, Cluj-Napoca", "CLUJ-NAPOCA"},
        {"Brasov, Str. Lunga 5", "BRASOV"},
        {"Str. O'Brien 1, Loc'alitate", "--------------------------------------"},
        {"", "--------------------------------------"},
        {"Satul Nicaieri", "--------------------------------------"},
    };
    for (const auto& c : cazuri)
        EXPECT_EQ(modClienti::gasesteLocalitateSiruta(QString::fromUtf8(c.adresa)), QString::fromUtf8(c.localitate))
            << c.adresa;

    // many addresses with one lookup memory: the same answers, each address part searched once
    modClienti::LocalitatiCautate cautate;
    int cautari = 0;
    // Counts the statements that read the locality register, which is how the test sees whether
    // the lookup memory saves any work.
    bd::seteazaObservatorInstructiuni([&](const QString& sql, const QVariantList&) {
        if (sql.contains("from siruta")) ++cautari;
    });
    for (const auto& c : cazuri)
        EXPECT_EQ(modClienti::gasesteLocalitateSiruta(QString::fromUtf8(c.adresa), &cautate),
                  QString::fromUtf8(c.localitate))
            << c.adresa;
    // The first round must have searched at least once; without that check, a count of 0 in the
    // second round would prove nothing.
    const int primaRunda = cautari;
    cautari = 0;
    // The addresses that found nothing are in this round too, so misses have to be remembered like
    // hits.
    for (const auto& c : cazuri) modClienti::gasesteLocalitateSiruta(QString::fromUtf8(c.adresa), &cautate);
    // The observer holds a reference to the local counter, so it is removed before the test ends.
    bd::seteazaObservatorInstructiuni({});
    EXPECT_GT(primaRunda, 0);
    EXPECT_EQ(cautari, 0) << "a part already searched is searched again";
}

// The register holds its names without diacritics: an address names the same locality however its
// letters are written (comma below or cedilla, lower or upper case).
TEST_F(ClientiTest, LocalitateaCuDiacriticeEsteCeaFaraEle) {
    EXPECT_EQ(modClienti::gasesteLocalitateSiruta(QString::fromUtf8("București, Bd. Unirii Nr. 7")),
              "BUCURESTI SECTORUL 1");
    EXPECT_EQ(modClienti::gasesteLocalitateSiruta(QString::fromUtf8("Reșița, Str. Libertății 12")), "RESITA");
    EXPECT_EQ(modClienti::gasesteLocalitateSiruta(QString::fromUtf8("Str. Lungă 3, Târgu Mureș")), "TARGU MURES");
    const struct {
        const char *plain, *cuDiacritice;
    } orase[] = {
        {"Bucuresti", "București"},     {"Iasi", "Iași"},         {"Brasov", "Brașov"}, {"Timisoara", "Timișoara"},
        {"Targu Mures", "Târgu Mureș"}, {"Pitesti", "Pitești"},   {"Resita", "Reșița"}, {"Galati", "Galați"},
        {"Constanta", "Constanța"},     {"Bistrita", "Bistrița"},
    };
    // Turns the comma-below letters into their cedilla forms. It handles the small letters alone,
    // so the capital spellings below are made by converting first and raising the case afterwards.
    const auto cuSedila = [](QString t) {
        return t.replace(QChar(0x0219), QChar(0x015F)).replace(QChar(0x021B), QChar(0x0163));
    };
    for (const auto& o : orase) {
        const QString plain = QString::fromUtf8(o.plain), virgula = QString::fromUtf8(o.cuDiacritice);
        // the town as the last part, and as the first part (searched more loosely)
        for (const QString& tipar : {QStringLiteral("Str. Lunga 5, %1"), QStringLiteral("%1, Str. Lunga 5")}) {
            // The answer for the plain spelling is the measure for the other six. With ten towns
            // and two positions in the address this makes 120 comparisons.
            const QString asteptat = modClienti::gasesteLocalitateSiruta(tipar.arg(plain));
            // Without this check two misses would count as equal and the comparison would pass for
            // a town that is never found.
            EXPECT_NE(asteptat, modClienti::localitateNegasita) << o.plain;
            for (const QString& oras : {virgula, cuSedila(virgula), virgula.toUpper(), cuSedila(virgula).toUpper(),
                                        virgula.toLower(), cuSedila(virgula).toLower()})
                EXPECT_EQ(modClienti::gasesteLocalitateSiruta(tipar.arg(oras)), asteptat)
                    << tipar.arg(oras).toStdString();
        }
    }
}

TEST_F(ClientiTest, TextePentruExportSiAdrese) {
    // Spaces, dashes and slashes are dropped, while the plus sign, brackets and dots stay.
    EXPECT_EQ(modClienti::curataTelefon("+40 (21) 123-45/67.8"), "+40(21)1234567.8");
    struct Caz {
        const char* text;
        // The word goes only when it leads the text, is written with a capital M and stands alone;
        // the spaces after it go with it, so "Municipiul  Cluj" gives "Cluj".
        const char* rezultat;
    } municipii[] = {
        {"Municipiul Bucuresti", "Bucuresti"},
        {"Municipiul  Cluj", "Cluj"},
        {"municipiul Bucuresti", "municipiul Bucuresti"},
        {"Sector 1 Municipiul Bucuresti", "Sector 1 Municipiul Bucuresti"},  // only as the leading word
        {"Municipiulx", "Municipiulx"},
        {"Municipiul", ""},
        {"Iasi", "Iasi"},
    };
    for (const auto& m : municipii) {
        QString t = QString::fromUtf8(m.text);
        EXPECT_EQ(modClienti::scoatePrefixMunicipiu(t), QString::fromUtf8(m.rezultat)) << m.text;
        EXPECT_EQ(t, QString::fromUtf8(m.rezultat)) << "the argument gets the result too";
        // A fresh copy, because the call above has already changed t.
        QString u = QString::fromUtf8(m.text);
        EXPECT_EQ(modClienti::eliminaMunicipiul(u), QString::fromUtf8(m.rezultat)) << m.text;
    }

    // The address ends in a town, so the export record of this client can be checked for a
    // locality derived from it.
    const int a =
        client("Export SRL", firma1, {{"sediu", "Str. Mare 1, Arad"}, {"email", "x@y.ro"}, {"pf", 0}, {"cif", "RO1"}});
    const int b = client("Fara Adresa", firma1, {{"sediu", QVariant(QMetaType(QMetaType::QString))}, {"pf", 1}});
    // ids that once had their address kept as the locality are ordinary clients now
    bd::executa("update clienti set id=550 where id=?", {b});
    DateClient e = modClienti::getDateClientExport(a);
    EXPECT_EQ(e.localitate, "ARAD");
    EXPECT_EQ(e.email, "") << "the export record carries no e-mail";
    EXPECT_EQ(e.cif, "RO1");
    EXPECT_FALSE(e.pf);
    e = modClienti::getDateClientExport(550);
    EXPECT_EQ(e.localitate, modClienti::localitateNegasita);
    EXPECT_TRUE(e.pf);
    // The export reading answers 0 for a client that doesn't exist, where getDateClient answers
    // -1.
    EXPECT_EQ(modClienti::getDateClientExport(99999).id, 0);
    EXPECT_EQ(modClienti::getSediuClient(a), "Str. Mare 1, Arad");
    // A null address and an unknown client both give "", so the caller can't tell them apart by
    // the result.
    EXPECT_EQ(modClienti::getSediuClient(550), "");
    EXPECT_EQ(modClienti::getSediuClient(99999), "");
    const int f = document(a, firma1, 1);
    EXPECT_EQ(modClienti::getClientFactura(f), a);
    // No document has this id, and -1 says so.
    EXPECT_EQ(modClienti::getClientFactura(f + 100), -1);
}

TEST_F(ClientiTest, StergereaRefuzataCandCevaSeRefeaLaClient) {
    // Each case ties the client to one thing that must block its deletion, with the exact message
    // expected. In the last one the client has no document of its own: its global delegate is
    // named on an invoice of the other client, and that is enough.
    struct Caz {
        const char* ce;
        std::function<void(int client, int altul)> pregateste;
        QString mesaj;
    } cazuri[] = {
        {"a proforma", [this](int c, int) { document(c, firma1, 3); },
         "Clientul nu poate fi sters deoarece are facturi inregistrate"},
        {"a recurring template", [this](int c, int) { document(c, firma1, 6); },
         "Clientul nu poate fi sters deoarece are facturi inregistrate"},
        {"a receipt",
         [this](int c, int) {
             bd::executa("insert into chitante(idclient,numar,idfurnizor,serie) values(?,1,?,'CH')", {c, firma1});
         },
         "Clientul nu poate fi sters deoarece are chitante inregistrate"},
        {"its delegate on another client's invoice",
         [this](int c, int altul) { document(altul, firma1, 1, delegat(c, "Dan Global", true), 42); },
         "Clientul nu poate fi sters deoarece delegatul sau Dan Global apare pe factura cu seria FCT nr. 42 din "
         "05/03/2024"},
    };
    for (const auto& c : cazuri) {
        // Every case gets a new pair of clients, so a refusal can come only from what that case
        // prepared.
        const int id = client("De Sters", firma1);
        const int altul = client("Altul", firma1);
        c.pregateste(id, altul);
        QString motiv;
        EXPECT_FALSE(modClienti::stergeClient(id, &motiv)) << c.ce;
        EXPECT_EQ(motiv, c.mesaj) << c.ce;
        // Reading the client back proves that the refusal came with the row still in place.
        EXPECT_EQ(modClienti::getDateClient(id).id, id) << c.ce << ": nothing deleted";
    }
}

TEST_F(ClientiTest, StergereaIaDelegatiiSiPreturileInAceeasiTranzactie) {
    const int id = client("De Sters", firma1);
    bd::executa("update clienti set id=40000 where id=?", {id});  // an id above 32767
    delegat(40000, "Propriu");
    // A global delegate may be used by other clients, but it goes with its owner as long as no
    // document names it.
    delegat(40000, "Global Al Lui", true);
    // Belongs to another client, so it must outlive the deletion, as must the shared blank
    // delegate checked at the end.
    const int pastrat = delegat(client("Altul", firma1), "Ramane");
    bd::executa("update or insert into produse(id,denumire) values(1,'Produs') matching(id)");  // the price's product
    // A special price kept for this client, which must disappear along with it.
    bd::executa(
        "insert into preturidiferentiate(id,idclient,idprodus,pret) values(gen_id(GEN_PRETURIDIFERENTIATE_ID,1),?,1,5)",
        {40000});
    QString motiv;
    ASSERT_TRUE(modClienti::stergeClient(40000, &motiv)) << motiv.toStdString();
    EXPECT_EQ(motiv, "");
    EXPECT_EQ(modClienti::getDateClient(40000).id, -1);
    EXPECT_EQ(bd::scalar("select count(*) from delegati where idclient=40000").toInt(), 0);
    EXPECT_EQ(bd::scalar("select count(*) from preturidiferentiate where idclient=40000").toInt(), 0);
    EXPECT_TRUE(modClienti::existaDelegat(pastrat));
    EXPECT_TRUE(modClienti::existaDelegat(idDelegatGol));
}

TEST_F(ClientiTest, InterogareaListeiSiExportul) {
    client("Alfa 100% Bio", firma1, {{"pf", 0}, {"cif", "RO1"}, {"telefon", "0722"}});
    client("Beta O'Hara", firma1, {{"pf", 0}});
    client("Ion Pop", firma1, {{"pf", 1}, {"cif", "1800101"}});
    // A pf of 2 is neither 0 nor 1, so this client must be missing from both kinds of list below.
    client("Ciudat", firma1, {{"pf", 2}});
    client("Alta Firma", firma2, {{"pf", 0}});
    // sqlListaClienti returns the statement and puts its values in v, which the query then binds;
    // the helper keeps just the names, in the order of the list.
    auto nume = [](const modClienti::FiltruClienti& f) {
        QVariantList v;
        bd::Interogare q(modClienti::sqlListaClienti(f, false, v), v);
        QStringList l;
        while (q.next()) l << q.text("denumire");
        return l;
    };
    EXPECT_EQ(nume({0, firma1, ""}), QStringList({"Alfa 100% Bio", "Beta O'Hara"}));
    // A firm id of -1 lifts the restriction to one firm, so the client of firma2 joins the list.
    EXPECT_EQ(nume({0, -1, ""}), QStringList({"Alfa 100% Bio", "Alta Firma", "Beta O'Hara"}));
    EXPECT_EQ(nume({1, firma1, ""}), QStringList({"Ion Pop"}));
    // The text is trimmed, ignores case and may hold an apostrophe.
    EXPECT_EQ(nume({0, firma1, "  o'h "}), QStringList({"Beta O'Hara"}));
    EXPECT_EQ(nume({0, -1, "a%b"}), QStringList({"Alfa 100% Bio"})) << "a typed % is a wildcard";
    // An underscore stands for exactly one character, so "_lt" finds the "Alt" of "Alta Firma" and
    // passes over "Alfa".
    EXPECT_EQ(nume({0, -1, "_lt"}), QStringList({"Alta Firma"}));

    const QString cale = this->cale("export/Clienti.xlsx");
    QDir().mkpath(this->cale("export"));
    // The result is the number of clients written. The sheet has no heading row: the first client
    // stands in row 1, so two clients end at row 2.
    EXPECT_EQ(modClienti::exportaClienti({0, firma1, ""}, cale), 2);
    const foaiecalcul::Foaie f = foaiecalcul::citesteRegistru(cale);
    EXPECT_EQ(f.ultimulRand(), 2);
    EXPECT_EQ(f.celula("A1").caText().value_or(""), "Alfa 100% Bio");
    EXPECT_EQ(f.celula("B1").caText().value_or(""), "RO1");
    EXPECT_EQ(f.celula("E1").caText().value_or(""), "0722");
    EXPECT_EQ(f.celula("A2").caText().value_or(""), "Beta O'Hara");
    const QString gol = this->cale("export/Gol.xlsx");
    // An empty answer returns 0 and leaves no workbook behind.
    EXPECT_EQ(modClienti::exportaClienti({0, firma1, "nimeni"}, gol), 0);
    EXPECT_FALSE(QFile::exists(gol));
}

TEST_F(ClientiTest, DelegatiiSeAdaugaModificaStergSiDevinGlobali) {
    const int c = client("Client", firma1);
    DateDelegat d;
    d.nume = "Ana";
    d.biseria = "XY";
    const int id = modClienti::adaugaDelegat(c, d);
    // A delegate is added as its client's own; it becomes global only through
    // seteazaDelegatGlobal.
    EXPECT_EQ(bd::scalar("select delegati.\"GLOBAL\" from delegati where id=?", {id}).toInt(), 0);
    d.nume = "Ana Maria";
    modClienti::modificaDelegat(id, d);
    EXPECT_EQ(bd::scalar("select nume from delegati where id=?", {id}).toString(), "Ana Maria");
    modClienti::seteazaDelegatGlobal(id, true);
    EXPECT_EQ(bd::scalar("select delegati.\"GLOBAL\" from delegati where id=?", {id}).toInt(), 1);
    EXPECT_FALSE(modClienti::esteDelegatGol(id));
    EXPECT_TRUE(modClienti::esteDelegatGol(idDelegatGol));
    document(c, firma1, 5, id, 9);  // a delivery note counts as any document
    // The result is the reason for a refusal and "" after a deletion, the reverse of stergeClient,
    // which returns a bool and gives the reason through its argument.
    EXPECT_EQ(modClienti::stergeDelegat(id),
              "Delegatul nu poate fi sters deoarece apare pe factura cu seria FCT nr. 9 din 05/03/2024");
    EXPECT_TRUE(modClienti::existaDelegat(id));
    // With the document gone nothing names the delegate any more, so the same call now succeeds.
    bd::executa("delete from facturi");
    EXPECT_EQ(modClienti::stergeDelegat(id), "");
    EXPECT_FALSE(modClienti::existaDelegat(id));
}

TEST_F(ClientiTest, TabelulJudetelor) {
    // 42 counties and a last empty entry. Positions matter, as the box is filled from this table
    // and the checks below expect the same indexes.
    ASSERT_EQ(modClienti::judete.size(), 43u);
    EXPECT_EQ(modClienti::judete[0], "Alba");
    EXPECT_EQ(modClienti::judete[9], "Bucuresti");
    EXPECT_EQ(modClienti::judete[33], "Satu Mare");
    EXPECT_EQ(modClienti::judete[41], "Vrancea");
    EXPECT_EQ(modClienti::judete[42], "");
    QComboBox cmb;
    struct Caz {
        const char* setare;
        int selectat;
    } cazuri[] = {{nullptr, 42}, {"Cluj", 13}, {"cluj", -1}};
    for (const auto& c : cazuri) {
        if (c.setare) {
            ASSERT_TRUE(setari::scrie("JudetImplicit", c.setare));
        }
        cautareClient::incarcaComboJudete(&cmb, true);
        EXPECT_EQ(cmb.count(), 43);
        EXPECT_EQ(cmb.currentIndex(), c.selectat) << (c.setare ? c.setare : "(none)");
    }
    cautareClient::incarcaComboJudete(&cmb, false);
    EXPECT_EQ(cmb.currentIndex(), -1) << "a list without the default county selects nothing";
}

}  // namespace

// A box that finds thousands of clients shows them a page at a time as its list scrolls, yet holds every one in the
// search's order: what the view fetches, page after page, is the search's answer; the box's lookups and its clear
// see every entry.
TEST_F(Cautare, ORaspunsLungSeVedePePaginiSiLeTineInOrdinePeToate) {
    // The numbers run from 5000 down to 1, so the order of insertion isn't the order of the names
    // and can't pass for the search's sorting.
    bd::executa(
        "execute block (f integer = ?) as declare i integer = 0; begin while (i < 5000) do begin "
        "insert into clienti(denumire, idfurnizor) values ('Client ' || (5000 - :i) || ' SRL', :f); i = i + 1; "
        "end end",
        {firma1});
    QStringList asteptat;
    QList<int> iduri;
    // The expected answer comes straight from the search, without a box: an empty text lists the
    // whole firm, the 5000 new clients and the four from SetUp.
    for (const DateClient& c : modClienti::cautaClienti(QString(), firma1, false, bd::conexiune())) {
        asteptat << c.denumire;
        iduri << c.id;
    }
    ASSERT_EQ(asteptat.size(), 5004);
    Caseta k;
    cautareClient::cautaClientCombo(k.combo, firma1, 13, true);
    auto* model = dynamic_cast<ModelCaseta*>(k.combo->model());
    ASSERT_NE(model, nullptr);
    // The model holds the complete answer at once, while count() grows only as pages are fetched.
    EXPECT_EQ(model->intrari().size(), 5004);
    // the view (and the box's completer, which asks for a page whenever its prefix is set) gets the first pages
    EXPECT_LE(k.combo->count(), 2 * ModelCaseta::pas);
    EXPECT_GE(k.combo->count(), ModelCaseta::pas);
    EXPECT_EQ(k.combo->currentIndex(), -1);
    // The last client is at row 5003, far beyond the pages shown, so the lookup has to reach past
    // them and report the true row.
    EXPECT_EQ(k.combo->findData(iduri.last()), 5003) << "a lookup sees every entry";
    EXPECT_EQ(k.combo->count(), 5004) << "and shows the pages up to the one it found";
    cautareClient::cautaClientCombo(k.combo, firma1, 13, true);
    // A new search starts again from the first pages, even after a lookup had opened the whole
    // list.
    EXPECT_LE(k.combo->count(), 2 * ModelCaseta::pas);
    while (model->canFetchMore({})) model->fetchMore({});
    EXPECT_EQ(intrari(k.combo), asteptat);
    // Names and ids are checked separately, since a page fetched with shifted data would still
    // show the right texts.
    for (int i = 0; i < k.combo->count(); ++i) ASSERT_EQ(k.combo->itemData(i).toInt(), iduri[i]) << i;

    // a new search and an owner's clear and additions work on the whole list
    cautareClient::cautaClientCombo(k.combo, firma1, 13, true);
    EXPECT_EQ(k.combo->findText(asteptat[4000]), 4000);
    // The clear must also drop the entries never shown; if they stayed, later pages would bring
    // old clients back into an emptied box.
    k.combo->clear();
    EXPECT_EQ(k.combo->count(), 0);
    EXPECT_TRUE(model->intrari().isEmpty());
    // Entries added by the owner go into the same model and keep their data.
    k.combo->addItem("Adaugat", 7);
    EXPECT_EQ(intrari(k.combo), QStringList{"Adaugat"});
    EXPECT_EQ(k.combo->itemData(0).toInt(), 7);
    k.combo->setEditText("srl");
    cautareClient::cautaClientCombo(k.combo, firma1, 13, true);
    // The 5000 new names hold "SRL", as do "Beta Trans SRL" and "Alfa Comert SRL"; "ALFA" and
    // "O'Neill Grup" don't, and the entry added by hand is gone.
    EXPECT_EQ(model->intrari().size(), 5002);
}
