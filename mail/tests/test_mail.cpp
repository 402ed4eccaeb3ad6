/*
 * Checks how templates and stored settings become a mail, and how the mail of a report is sent
 * without a window. SetUp() stores a full, working configuration, one template and a report with a
 * substitute export, so each test changes just the part it is about. Most sends go through
 * frmMail::sendMail(), and the result is read from three places: the server's messages, the paths
 * recorded by the export and the boxes shown to the operator. The closing tests cover the
 * attachment's file name, which is built from free text and has to be valid as a single name.
 */
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include "core/bazadate.h"
#include "core/eroare.h"
#include "core/parolamail.h"
#include "core/tabelsetari.h"
#include "mail/frmMail.h"
#include "mail/modMail.h"
#include "mail/tests/serversmtp.h"

using namespace tabelsetari;

// Mail templates and the mail of a report, against a local SMTP server.
// One server serves the suite; each test starts with no stored message.
class Mail : public BazaTest {
protected:
    // The server asks for a login, with the same user name and password that SetUp() stores, so
    // the default configuration can send.
    static void SetUpTestSuite() {
        comun = std::make_unique<ServerSmtpTest>(QStringLiteral("auth"), QStringLiteral("facturare"),
                                                 QStringLiteral("parolă în clar"));
    }
    static void TearDownTestSuite() { comun.reset(); }
    void SetUp() override {
        BazaTest::SetUp();
        // A plain pointer to the shared server and not its owner: a test may point it at another
        // server without affecting the next test.
        server = comun.get();
        if (!server->pornit()) TARVELO_FARA_SERVER(server->motiv());
        server->goleste();
        MailServer.scrieText(QStringLiteral("127.0.0.1"));
        MailPort.scrieText(QString::number(server->port()));
        MailUsername.scrieText(QStringLiteral("facturare"));
        ASSERT_TRUE(modGeneral::scrieParolaMail(QStringLiteral("parolă în clar")));
        ServerAutentificare.scrieDaNu(true);
        // The default destination and the sender in the settings differ from those of the template
        // and the client, so the address that arrives shows which source was used.
        MailDestinatie.scrieText(QStringLiteral("implicit@firma.test"));
        MailSursa.scrieText(QStringLiteral("setari@firma.test"));
        idModel = modMail::salveazaModel({0, QStringLiteral("Factura lunara"), QStringLiteral("facturi@firma.test"),
                                          QStringLiteral("-"), QStringLiteral("Factura dvs. — martie"),
                                          QStringLiteral("Bună ziua,\natașat găsiți factura.")});
        raport.titlu = QStringLiteral("Factura");
        raport.descriere = QStringLiteral("ABC nr.123 01.02.2024 Șantier SRL");
        raport.esteFactura = true;
        raport.emailClient = QStringLiteral("client@santier.test;contabil@santier.test;");
        raport.exportaPdf = [this](const QString& fisier) {
            exporturi << fisier;
            // Noted during the export because the folder no longer exists once sendMail() returns,
            // when the test looks at it.
            permisiuniFolder = QFileInfo(QFileInfo(fisier).path()).permissions();
            QFile f(fisier);
            // An export reports failure by throwing, and sendMail() has to turn that into a
            // message.
            if (!f.open(QIODevice::WriteOnly)) throw Eroare(0, QStringLiteral("nu pot scrie ") + fisier);
            f.write(continutPdf());
        };
    }
    static inline std::unique_ptr<ServerSmtpTest> comun;
    ServerSmtpTest* server = nullptr;
    int idModel = 0;
    modMail::RaportMail raport;
    QStringList exporturi;
    QFileDevice::Permissions permisiuniFolder;
};

TEST_F(Mail, ModeleleSeSalveazaCuIdDinInsertSiApostrofuri) {
    // Apostrophes are placed in the name, the sender and the subject, and must come back
    // unchanged.
    const int id2 = modMail::salveazaModel({0, QStringLiteral("Ofertă 'specială'"), QStringLiteral("o'neil@firma.test"),
                                            QStringLiteral("a@b.ro"), QStringLiteral("It's"), QString()});
    EXPECT_NE(id2, idModel);
    // another workstation takes numbers meanwhile: the id still names the row just written
    bd::scalar(QStringLiteral("select gen_id(GEN_MODELEMAIL_ID, 5) from rdb$database"));
    // An id of -1 means a new template just as 0 does. The generator was moved on by 5 in between,
    // so an id worked out by counting or by asking the generator again could point to a different
    // row.
    const int id3 = modMail::salveazaModel(
        {-1, QStringLiteral("Al treilea"), QStringLiteral("s@x.ro"), QStringLiteral("d@x.ro"), {}, {}});
    EXPECT_EQ(bd::scalar(QStringLiteral("select nume from modelemail where id=?"), {id3}).toString(), "Al treilea");
    const auto m = modMail::citesteModel(id2);
    ASSERT_TRUE(m);
    EXPECT_EQ(m->nume, "Ofertă 'specială'");
    EXPECT_EQ(m->sursa, "o'neil@firma.test");
    EXPECT_EQ(m->subiect, "It's");
    // With the id of an existing row, saving updates that row and returns the same id; the count
    // of 3 below confirms that nothing was inserted.
    auto schimbat = *m;
    schimbat.subiect = QStringLiteral("Nou");
    EXPECT_EQ(modMail::salveazaModel(schimbat), id2);
    EXPECT_EQ(modMail::getSubiectDinModel(id2), "Nou");
    EXPECT_EQ(modMail::listaModele().size(), 3);
    EXPECT_EQ(modMail::listaModele().first().first, "Al treilea") << "name order";
    // A template that does not exist is not an error: the single field getter gives an empty
    // string, and citesteModel() an empty optional.
    EXPECT_TRUE(modMail::getSursaDinModel(9999).isEmpty());
    EXPECT_FALSE(modMail::citesteModel(9999));
}

TEST_F(Mail, PortulDinSetari) {
    struct Caz {
        const char* stocat;
        int port;
        bool rescris;
    } cazuri[] = {{"", 25, true},      {"0", 25, true},     {"abc", 25, true},          {"-5", 25, true},
                  {"70000", 25, true}, {"587", 587, false}, {"2525 smtp", 2525, false}, {"465.4", 465, false}};
    // Text that gives no port from 1 to 65535 yields 25, and 25 is also written back to the
    // setting. Text that begins with a usable number is read up to where the number ends ("2525
    // smtp" gives 2525, "465.4" gives 465) and is left as stored.
    for (const Caz& c : cazuri) {
        MailPort.scrieText(QString::fromUtf8(c.stocat));
        const email m = modMail::mesajDinSetari(false, {});
        EXPECT_EQ(m.getPort(), c.port) << c.stocat;
        EXPECT_EQ(MailPort.text(), c.rescris ? QStringLiteral("25") : QString::fromUtf8(c.stocat)) << c.stocat;
    }
}

TEST_F(Mail, MesajulDinSetari) {
    MailSSL.scrieDaNu(true);
    MailSubiect.scrieText(QStringLiteral("Subiect"));
    MailText.scrieText(QStringLiteral("Text"));
    email m = modMail::mesajDinSetari(false, QStringLiteral("client@x.ro;"));
    EXPECT_EQ(m.getPassword(), "parolă în clar") << "the encrypted password reads back";
    EXPECT_EQ(m.getDestination(), "implicit@firma.test") << "not an invoice: the default destination";
    EXPECT_TRUE(m.getSSL());
    // A newly created email object is active, but the one built from these settings is not.
    EXPECT_FALSE(m.getActiv());
    EXPECT_EQ(m.getSource(), "setari@firma.test");
    EXPECT_EQ(m.getSubject(), "Subiect");
    // For an invoice the client's address is used, exactly as given, with its semicolon. When it
    // is empty, as on the next line, the default destination takes its place.
    EXPECT_EQ(modMail::mesajDinSetari(true, QStringLiteral("client@x.ro;")).getDestination(), "client@x.ro;");
    EXPECT_EQ(modMail::mesajDinSetari(true, {}).getDestination(), "implicit@firma.test");
    // a password stored by an older installation in the scrambled form
    MailParola.scrieText(modGeneral::codificaText(QStringLiteral("veche")));
    EXPECT_EQ(modMail::mesajDinSetari(false, {}).getPassword(), "veche");
}

TEST_F(Mail, TrimitereCuModelFaraFereastra) {
    CopieMail.scrieDaNu(true);
    MailDestinatieCopie.scrieText(QStringLiteral("arhiva@firma.test"));
    // No window this time: the second argument is false and the template goes in third place.
    frmMail::sendMail(raport, false, idModel, 0);
    const auto primite = server->mesaje();
    ASSERT_EQ(primite.size(), 1) << raspunsuri->ultimulText().toStdString();
    const QJsonObject& p = primite[0];
    EXPECT_EQ(p["mail_from"].toString(), "facturi@firma.test") << "the template's sender";
    // Both client addresses come first, in their stored order, then the copy. It is the "-" in the
    // template that calls for the client's addresses.
    EXPECT_EQ(ServerSmtpTest::destinatari(p),
              QStringList({"client@santier.test", "contabil@santier.test", "arhiva@firma.test"}))
        << "the client's addresses, not the template's, and the copy";
    EXPECT_EQ(p["subject"].toString(), "Factura dvs. — martie");
    EXPECT_EQ(p["text"].toString(), "Bună ziua,\r\natașat găsiți factura.");
    EXPECT_TRUE(p["autentificat"].toBool());
    // The file name is the description, a space, the title and ".pdf".
    EXPECT_EQ(ServerSmtpTest::numeAtasament(p), "ABC nr.123 01.02.2024 Șantier SRL Factura.pdf");
    EXPECT_EQ(ServerSmtpTest::atasament(p), continutPdf());
    ASSERT_EQ(exporturi.size(), 1);
    // Both the exported file and the folder made for it must be gone by the time sendMail()
    // returns.
    EXPECT_FALSE(QFileInfo::exists(exporturi[0]));
    EXPECT_FALSE(QFileInfo::exists(QFileInfo(exporturi[0]).path())) << "the private folder is removed after sending";
    // The PDF holds a client's data while it waits to be sent, so others on the machine must not
    // be able to read the folder or write into it.
    EXPECT_EQ(permisiuniFolder & (QFileDevice::ReadGroup | QFileDevice::ReadOther | QFileDevice::WriteOther), 0);
    ASSERT_EQ(raspunsuri->afisate.size(), 1);
    EXPECT_EQ(raspunsuri->ultimulText(), "eMail-ul a fost trimis! >ABC nr.123 01.02.2024 Șantier SRL");
    EXPECT_EQ(raspunsuri->afisate[0].icon, mesaje::Icon::Informatie);
}

TEST_F(Mail, CopieFaraAdresaTrimiteCelorlalti) {
    CopieMail.scrieDaNu(true);
    // The copy is switched on but has no address. That must neither stop the mail nor add an empty
    // recipient.
    frmMail::sendMail(raport, false, idModel, 0);
    ASSERT_EQ(server->mesaje().size(), 1);
    EXPECT_EQ(ServerSmtpTest::destinatari(server->mesaje()[0]),
              QStringList({"client@santier.test", "contabil@santier.test"}));
}

// A server without authentication: no user name or password is read, needed or sent.
TEST_F(Mail, FaraAutentificareNuSeCereNiciSeTrimiteLogin) {
    // Just the local pointer is changed, so the port in the settings must be changed with it, or
    // the mail would still go to the server that asks for a login.
    server = &ServerSimpluComun::server();
    if (!server->pornit()) TARVELO_FARA_SERVER(server->motiv());
    MailPort.scrieText(QString::number(server->port()));
    ServerAutentificare.scrieDaNu(false);
    MailUsername.scrieText({});
    MailParola.scrieText({});
    const email m = modMail::mesajDinSetari(false, {});
    EXPECT_FALSE(m.getAuth());
    EXPECT_TRUE(m.getUserName().isEmpty());
    EXPECT_TRUE(m.getPassword().isEmpty());
    frmMail::sendMail(raport, false, idModel, 0);
    const auto primite = server->mesaje();
    ASSERT_EQ(primite.size(), 1) << raspunsuri->ultimulText().toStdString();
    EXPECT_FALSE(primite[0]["autentificat"].toBool());
    EXPECT_EQ(raspunsuri->ultimulText(), "eMail-ul a fost trimis! >ABC nr.123 01.02.2024 Șantier SRL");
    // a stored login stays unused while the server asks for none
    MailUsername.scrieText(QStringLiteral("facturare"));
    ASSERT_TRUE(modGeneral::scrieParolaMail(QStringLiteral("parolă în clar")));
    frmMail::sendMail(raport, false, idModel, 0);
    // The second send adds to the first, since nothing empties the server within the test; index 1
    // is the one made with a stored login.
    ASSERT_EQ(server->mesaje().size(), 2);
    EXPECT_FALSE(server->mesaje()[1]["autentificat"].toBool());
}

TEST_F(Mail, ModelLipsaSauSetariIncompleteNuTrimitNimic) {
    // Two separate causes, with the same message for each: a template id that does not exist, then
    // an empty server name. The first runs while the settings are still complete, so the order
    // matters.
    frmMail::sendMail(raport, false, 9999, 0);
    MailServer.scrieText({});
    frmMail::sendMail(raport, false, idModel, 0);
    EXPECT_TRUE(server->mesaje().isEmpty());
    // The configuration is checked before the export, so no file is produced for a mail that
    // cannot leave.
    EXPECT_TRUE(exporturi.isEmpty());
    ASSERT_EQ(raspunsuri->afisate.size(), 2) << "the configuration message only, no outcome";
    for (const auto& m : raspunsuri->afisate) EXPECT_EQ(m.text, modMail::mesajNeconfigurat);
}

TEST_F(Mail, ExportEsuatNuTrimiteNimic) {
    // Replaces the export from SetUp() with one that fails before writing a file. The text of the
    // exception must reach the operator between the usual first line and the description.
    raport.exportaPdf = [](const QString&) { throw Eroare(0, QStringLiteral("Sablonul lipseste")); };
    frmMail::sendMail(raport, false, idModel, 0);
    EXPECT_TRUE(server->mesaje().isEmpty());
    ASSERT_EQ(raspunsuri->afisate.size(), 1);
    EXPECT_EQ(raspunsuri->ultimulText(),
              "Eroare la trimitere eMail!\nSablonul lipseste >ABC nr.123 01.02.2024 Șantier SRL");
    EXPECT_EQ(raspunsuri->afisate[0].icon, mesaje::Icon::Critic);
}

TEST_F(Mail, EsecLaServerSeRaporteazaCuMotivul) {
    // The stored password no longer matches the server's, so the export succeeds and the failure
    // comes later, at the login.
    ASSERT_TRUE(modGeneral::scrieParolaMail(QStringLiteral("gresita")));
    frmMail::sendMail(raport, false, idModel, 0);
    EXPECT_TRUE(server->mesaje().isEmpty());
    ASSERT_EQ(raspunsuri->afisate.size(), 1);
    EXPECT_TRUE(raspunsuri->ultimulText().startsWith("Eroare la trimitere eMail!\n"));
    EXPECT_TRUE(raspunsuri->ultimulText().endsWith(" >ABC nr.123 01.02.2024 Șantier SRL"));
    EXPECT_EQ(raspunsuri->afisate[0].icon, mesaje::Icon::Critic);
    // The folder has to be removed on this path too, not just after a successful send. value(0)
    // gives an empty string if nothing was exported, where indexing an empty list would be
    // invalid.
    EXPECT_FALSE(QFileInfo::exists(QFileInfo(exporturi.value(0)).path()));
}

// A long client name still gives a file the system can write (255 bytes a name): the label is cut by
// UTF-8 bytes at a whole character, the title stays, and the mail leaves with its attachment.
TEST_F(Mail, NumeleLungAlAtasamentuluiEsteTaiat) {
    // Each "Șantier " takes 9 bytes, as Ș needs two, so the description comes to 11 + 360 + 3 =
    // 374 bytes, well over what a file name may have.
    raport.descriere = QStringLiteral("ABC nr.123 ") + QStringLiteral("Șantier ").repeated(40) + "SRL";
    frmMail::sendMail(raport, false, idModel, 0);
    const auto primite = server->mesaje();
    ASSERT_EQ(primite.size(), 1) << raspunsuri->ultimulText().toStdString();
    const QString nume = ServerSmtpTest::numeAtasament(primite[0]);
    // The limit covers the name without its extension; the 4 added here are the bytes of ".pdf".
    EXPECT_LE(nume.toUtf8().size(), modMail::lungimeMaximaNumeAtasament + 4);
    EXPECT_TRUE(nume.startsWith("ABC nr.123 Șantier")) << nume.toStdString();
    EXPECT_TRUE(nume.endsWith(" Factura.pdf")) << nume.toStdString();
    EXPECT_EQ(ServerSmtpTest::atasament(primite[0]), continutPdf());

    modMail::RaportMail r;
    r.titlu = QStringLiteral("Factura");
    // One character for each UTF-8 length, from 1 to 4 bytes. Repeated 400 times they give 400 to
    // 1600 bytes, so each description has to be cut, and for some the limit falls inside a
    // character.
    for (const QString& bucata :
         {QStringLiteral("a"), QStringLiteral("ș"), QStringLiteral("€"), QString::fromUtf8("\xF0\x9F\x98\x80")}) {
        r.descriere = bucata.repeated(400);
        const QString n = modMail::numeAtasament(r);
        const QByteArray octeti = n.toUtf8();
        EXPECT_LE(octeti.size(), modMail::lungimeMaximaNumeAtasament + 4) << n.toStdString();
        // The lower bound catches a cut that removes far too much. Dropping a character that does
        // not fit whole costs at most 3 bytes.
        EXPECT_GT(octeti.size(), modMail::lungimeMaximaNumeAtasament - 4) << n.toStdString();
        // Half a character would decode to the replacement character, and the round trip would no
        // longer give the same text.
        EXPECT_EQ(QString::fromUtf8(octeti), n) << "no character split";
        EXPECT_FALSE(n.contains(QChar::ReplacementCharacter));
        EXPECT_TRUE(n.endsWith(" Factura.pdf"));
    }
    r.descriere = QStringLiteral("X");
    // Here the title alone is over the limit, so cutting the description is not enough and the
    // title has to be shortened as well.
    r.titlu = QStringLiteral("T").repeated(500);
    EXPECT_LE(modMail::numeAtasament(r).toUtf8().size(), modMail::lungimeMaximaNumeAtasament + 4);
}

TEST_F(Mail, NumeleAtasamentuluiRamaneInFolder) {
    modMail::RaportMail r;
    r.titlu = QStringLiteral("Factura");
    // Slashes become dashes, so the name cannot lead out of the folder it is written to. The dots
    // may stay: without a separator, ".." at the start of a longer name has no special meaning.
    r.descriere = QStringLiteral("../../etc/ABC nr.1 A/B SRL");
    EXPECT_EQ(modMail::numeAtasament(r), "..-..-etc-ABC nr.1 A-B SRL Factura.pdf");
    // A line break is replaced too; this name ends up in the mail's headers as well as on disk.
    r.descriere = QStringLiteral("X\nY");
    EXPECT_EQ(modMail::numeAtasament(r), "X-Y Factura.pdf");
}
