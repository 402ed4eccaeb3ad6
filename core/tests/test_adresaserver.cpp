/*
 * Checks how the parts of a Firebird server address are accepted, refused and read back. Fixed
 * tables first pin the reason given for each address, port and folder, then what is read out of a
 * whole stored connection string. Mutated input then ties the two together: a server the parser
 * accepts must pass the same part check, and parts that pass it must survive being written into a
 * string and parsed again. An empty reason means accepted throughout, so it is looked at before
 * the other results are relied on.
 */
#include <gtest/gtest.h>
#include <QString>
#include "core/adresaserver.h"
#include "core/bazadate.h"
#include "testsupport/mutatii.h"

using modBazaDate::ParteServer;
using modBazaDate::refuzParteServer;

namespace {
// Ends in ';' so that a test can append DBNAME= directly.
const QString cap = "DRIVER=Firebird/InterBase(r) driver;UID=SYSDBA;PWD=masterkey;";
// In the order refuzServer takes its values: address, port, folder. The matching name is put
// before the reason, as in "adresa contine '/'".
const std::array<QString, 3> nume = {"adresa", "portul", "calea"};
}  // namespace

// The parts a server address is made of: what would move the others, or cut the text short on its way to the
// engine, is refused with its reason; what a server is really called passes.
TEST(AdresaServer, PartileRefuzateSiCeleBune) {
    struct Caz {
        // The expected reason comes back bare, without the part's name; empty means the value
        // passes.
        ParteServer parte;
        QString valoare, refuz;
    };
    const QString control = "contine caractere de control", port = "nu este un numar intre 1 si 65535";
    // Where a value breaks several rules, the row pins which reason wins: "3050" with a NUL is
    // reported as a control character and "30;50" by its ';', not as a bad number. Square brackets
    // pass only around a whole IPv6 address, so "[srv]" and "[::1]x" are refused at '['.
    // 4294967297 is 2^32 + 1, which would become 1 if cut to 32 bits.
    const Caz cazuri[] = {
        {ParteServer::Adresa, "srv", ""},
        {ParteServer::Adresa, "server-1.firma.ro", ""},
        {ParteServer::Adresa, "10.0.0.7", ""},
        {ParteServer::Adresa, "srv_2", ""},
        {ParteServer::Adresa, "[::1]", ""},
        {ParteServer::Adresa, "[fe80::1:2]", ""},
        {ParteServer::Adresa, "s\u00E2rv", ""},
        {ParteServer::Adresa, "", "lipseste"},
        {ParteServer::Adresa, QString("srv") + QChar(0), control},
        {ParteServer::Adresa, QString("srv") + QChar(0x7F), control},
        {ParteServer::Adresa, "srv\t", control},
        {ParteServer::Adresa, QString("srv") + QChar(0x85), control},
        {ParteServer::Adresa, "srv;PWD=x", "contine ';'"},
        {ParteServer::Adresa, "srv/3179:", "contine '/'"},
        {ParteServer::Adresa, "srv:3179", "contine ':'"},
        {ParteServer::Adresa, "::1", "contine ':'"},
        {ParteServer::Adresa, "[::1]x", "contine '['"},
        {ParteServer::Adresa, "[srv]", "contine '['"},
        {ParteServer::Adresa, "\\\\srv", "contine '\\'"},
        {ParteServer::Adresa, "inet://srv", "contine ':'"},
        {ParteServer::Adresa, "user@srv", "contine '@'"},
        {ParteServer::Adresa, "s rv", "contine spatii"},
        {ParteServer::Adresa, "srv\u2215x", "contine '\u2215'"},  // a slash that is no '/'
        {ParteServer::Port, "", ""},
        {ParteServer::Port, "1", ""},
        {ParteServer::Port, "3050", ""},
        {ParteServer::Port, "03050", ""},
        {ParteServer::Port, "65535", ""},
        {ParteServer::Port, "0", port},
        {ParteServer::Port, "65536", port},
        {ParteServer::Port, "99999", port},
        {ParteServer::Port, "4294967297", port},
        {ParteServer::Port, "-1", port},
        {ParteServer::Port, "+3050", port},
        {ParteServer::Port, "3050 ", port},
        {ParteServer::Port, "30.5", port},
        {ParteServer::Port, "abc", port},
        {ParteServer::Port, "\u0663\u0660\u0665\u0660", port},  // digits, but not ASCII ones
        {ParteServer::Port, QString("3050") + QChar(0), control},
        {ParteServer::Port, "30;50", "contine ';'"},
        {ParteServer::Cale, "C:\\Date\\Tarvelo", ""},
        {ParteServer::Cale, "/var/lib/firebird/data", ""},
        {ParteServer::Cale, "", ""},
        {ParteServer::Cale, "D:\\baze;CLIENT=x", "contine ';'"},
        {ParteServer::Cale, QString("/srv") + QChar(0) + "/x", control},
        {ParteServer::Cale, "/srv\r\n", control},
    };
    for (const Caz& c : cazuri)
        EXPECT_EQ(refuzParteServer(c.parte, c.valoare), c.refuz) << int(c.parte) << ' ' << c.valoare.toStdString();
    // An empty port is allowed and stands for 3050. A leading zero does not make the number octal,
    // which would turn 03050 into 1576.
    EXPECT_EQ(modBazaDate::portServer(""), 3050);
    EXPECT_EQ(modBazaDate::portServer("03050"), 3050);
    // the first refused part is named as the caller names it
    EXPECT_EQ(modBazaDate::refuzServer("srv/1:", "x", "/a;b", nume), "adresa contine '/'");
    // Port and folder are both bad here, and the port is the one named. With the port empty, which
    // is accepted, the next line gets the folder's reason.
    EXPECT_EQ(modBazaDate::refuzServer("srv", "0", "/a;b", nume), "portul " + port);
    EXPECT_EQ(modBazaDate::refuzServer("srv", "", "/a;b", nume), "calea contine ';'");
    EXPECT_EQ(modBazaDate::refuzServer("srv", "", "/a", nume), "");
}

// The stored ConnectionString: a server part the engine would read some other way (a NUL that cuts the host
// short, a port it would wrap or replace) is refused, never opened as something else; the good forms are read.
TEST(AdresaServer, SirulStocatRefuzatSauCitit) {
    struct Caz {
        // Only the DBNAME value; host, port and cale are compared only when server is true.
        QString dbname;
        bool server;
        QString host;
        int port;
        QString cale, refuz;
    };
    // A refused port still comes back as 3050, the same value an empty one gives in "srv/:", so
    // only refuz tells the two apart. A refused host or path keeps its control character in the
    // result.
    const Caz cazuri[] = {
        {"srv/3050:C:\\Data\\date.fdb", true, "srv", 3050, "C:\\Data\\date.fdb", ""},
        {"srv/3051:/var/baze/date.fdb", true, "srv", 3051, "/var/baze/date.fdb", ""},
        {"srv/:/var/baze/date.fdb", true, "srv", 3050, "/var/baze/date.fdb", ""},
        {"[::1]/3050:/var/baze/date.fdb", true, "[::1]", 3050, "/var/baze/date.fdb", ""},
        {"srv/99999:/b/date.fdb", true, "srv", 3050, "/b/date.fdb", "portul nu este un numar intre 1 si 65535"},
        {"srv/65536:/b/date.fdb", true, "srv", 3050, "/b/date.fdb", "portul nu este un numar intre 1 si 65535"},
        {"srv/abc:/b/date.fdb", true, "srv", 3050, "/b/date.fdb", "portul nu este un numar intre 1 si 65535"},
        {QString("srv") + QChar(0) + "/3050:/b/date.fdb", true, QString("srv") + QChar(0), 3050, "/b/date.fdb",
         "adresa serverului contine caractere de control"},
        {QString("srv/3050:/b/date.fdb") + QChar(1), true, "srv", 3050, QString("/b/date.fdb") + QChar(1),
         "calea bazei de date contine caractere de control"},
        {"date.fdb", false, "", 3050, "", ""},
        {QString("date.fdb") + QChar(0), false, "", 3050, "", "calea bazei de date contine caractere de control"},
    };
    for (const Caz& c : cazuri) {
        SCOPED_TRACE(c.dbname.toStdString());
        // CLIENT follows DBNAME, so the value must end at the ';' and not run on to the end of the
        // string.
        const auto p = modBazaDate::parseaza(cap + "DBNAME=" + c.dbname + ";CLIENT=fbclient.dll");
        EXPECT_EQ(p.server, c.server);
        EXPECT_EQ(p.refuz, c.refuz);
        if (!c.server) continue;
        EXPECT_EQ(p.host, c.host);
        EXPECT_EQ(p.port, c.port);
        EXPECT_EQ(p.cale, c.cale);
    }
    // The refusal reaches the caller as a failed result whose text names the setting and then the
    // part, and no connection is left marked as open.
    const auto r = modBazaDate::deschideConexiune(cap + "DBNAME=srv/99999:/b/date.fdb;CLIENT=fbclient.dll");
    EXPECT_FALSE(r);
    EXPECT_EQ(r.descriere,
              "Setarea ConnectionString din Tarvelo.ini nu este valida: portul nu este un numar intre 1 si 65535");
    EXPECT_FALSE(modBazaDate::conexiuneDeschisa);
}

// Outside bytes: stored strings and server-file lines, mutated. The parser never takes a part it refuses, and
// whatever the input check accepts is stored and read back as the same server, port and folder.
TEST(AdresaServer, FuzzSirSiParti) {
    const QList<QByteArray> siruri = {
        (cap + "DBNAME=10.0.0.1/3050:C:\\Data\\date.fdb;CLIENT=fbclient.dll").toUtf8(),
        (cap + "DBNAME=[::1]/3051:/var/lib/firebird/date.fdb;CLIENT=fbclient.dll").toUtf8(),
        (cap + "DBNAME=date.fdb;CLIENT=fbclient.dll").toUtf8()};
    mutatii::ruleaza(siruri, 3073, 200000, 1000, [](const QByteArray& b, int) {
        // The same bytes are read both ways: invalid UTF-8 turns into replacement characters,
        // while Latin-1 keeps every byte as the character of that value, so bytes 0x80 to 0x9F
        // arrive as control characters.
        for (const QString& sir : {QString::fromUtf8(b), QString::fromLatin1(b)}) {
            const auto p = modBazaDate::parseaza(sir);
            if (!p.refuz.isEmpty()) continue;
            // Stands before the server test, so it also covers strings that name a local database.
            for (QChar ch : p.cale) ASSERT_FALSE(ch.unicode() < 0x20 || ch.unicode() == 0x7F);
            if (!p.server) continue;
            ASSERT_EQ(refuzParteServer(ParteServer::Adresa, p.host), "") << sir.toStdString();
            ASSERT_TRUE(p.port >= 1 && p.port <= 65535) << sir.toStdString();
        }
    });
    // Address, port and folder, one per line; the second seed leaves the port empty to cover the
    // default.
    const QList<QByteArray> linii = {"srv\n3050\nC:\\Data", "10.0.0.1\n\n/var/lib/firebird", "[::1]\n3051\n/b"};
    mutatii::ruleaza(linii, 5050, 200000, 1000, [](const QByteArray& b, int) {
        QStringList l = QString::fromUtf8(b).split('\n');
        while (l.size() < 3) l << QString();
        // Trimming comes before the check, so "3050 " passes here although the port check alone
        // refuses it.
        for (QString& s : l) s = s.trimmed();
        if (!modBazaDate::refuzServer(l[0], l[1], l[2], nume).isEmpty()) return;
        // The accepted parts go into a string that has no DBNAME yet, and that string is parsed
        // back.
        const auto p = modBazaDate::parseaza(modBazaDate::rescrieConexiune(cap, true, l[0], l[1], l[2]));
        ASSERT_TRUE(p.server) << b.toStdString();
        ASSERT_EQ(p.refuz, "") << b.toStdString();
        ASSERT_EQ(p.host, l[0]);
        // Compared through portServer because the text may be empty or have leading zeros: "" must
        // come back as 3050.
        ASSERT_EQ(p.port, modBazaDate::portServer(l[1]));
        QString folder = l[2];
        // A mutated folder may itself end in the database's file name; those 8 characters are left
        // out of the comparison, so "/b/date.fdb" is only required to come back starting with
        // "/b/".
        if (folder.endsWith("date.fdb")) folder.chop(8);
        // Only the beginning is compared, since the path read back goes on past the folder to the
        // database file.
        ASSERT_TRUE(p.cale.startsWith(folder)) << b.toStdString();
    });
}
