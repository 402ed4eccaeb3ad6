#include <sys/stat.h>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <cstdio>
#include <memory>
#include <vector>
#include "core/folderprogram.h"
#include "core/numere.h"
#include "core/parolamail.h"
#include "core/setari.h"
#include "core/tabelsetari.h"
#include "testsupport/mediutest.h"

using namespace modGeneral;

TEST(ParolaMail, ScramblareaVeche) {
    QString toate;
    for (int i = 0; i < 256; ++i) toate += caracterAnsi(i);
    const QString codat = codificaText(toate);
    EXPECT_EQ(decodificaText(codat), toate);
    const QRegularExpression forma("^[1-9A-F][0-9A-F]*(\\.[1-9A-F][0-9A-F]*)*$");
    EXPECT_TRUE(forma.match(codificaText("Parola123 ăîţ")).hasMatch());
    EXPECT_EQ(codificaText("A"), QString::number(65 * multiplicatorParola, 16).toUpper());
    EXPECT_EQ(codificaText(""), "");
    EXPECT_EQ(decodificaText(""), "");
    const QString p = codificaText("secret");
    EXPECT_EQ(decodificaText(p + "."), "secret");             // a stray dot
    EXPECT_EQ(decodificaText("ZZ." + p + "..-1"), "secret");  // unreadable pieces add nothing
    // a piece with anything but hex digits adds nothing, even where a number reader would take it
    const QString a = codificaText("A");
    for (const QString& rau : {"0x" + a, "\t" + a, a + "\t", "+" + a, " " + a, a + "h"})
        EXPECT_EQ(decodificaText(rau + "." + p), "secret") << rau.toStdString();
    EXPECT_EQ(decodificaText("000" + a.toLower()), "A");  // leading zeros and lower case still read
    EXPECT_EQ(decodificaText(codificaText("ș")), "?");    // outside the code page
}

class ParolaMailMediu : public MediuTest {
protected:
    QString cheie() const { return cale(fisierCheieParola); }
};

TEST_F(ParolaMailMediu, ParolaNouaEsteCriptataSubCheiaInstalarii) {
    ASSERT_TRUE(scrieParolaMail("Zq7 ţ"));
    const QString stocat = tabelsetari::MailParola.text();
    EXPECT_TRUE(stocat.startsWith(prefixParolaCriptata));
    EXPECT_FALSE(stocat.contains("Zq7"));
    EXPECT_NE(stocat, codificaText("Zq7 ţ"));
    QFile k(cheie());
    ASSERT_TRUE(k.exists());
    EXPECT_EQ(k.size(), 32);
    EXPECT_EQ(k.permissions() & (QFile::ReadGroup | QFile::ReadOther | QFile::WriteGroup | QFile::WriteOther), 0);
    bool ok = false;
    EXPECT_EQ(citesteParolaMail(&ok), "Zq7 ţ");
    EXPECT_TRUE(ok);
    // a fresh nonce every time
    ASSERT_TRUE(scrieParolaMail("Zq7 ţ"));
    EXPECT_NE(tabelsetari::MailParola.text(), stocat);
    EXPECT_EQ(citesteParolaMail(), "Zq7 ţ");
}

// A link at the key's name is no key of this installation: a password read meanwhile is unreadable (the file it
// points to is never taken for the key), and the next one saved replaces the link with a new private key, leaving
// what it pointed to as it was.
TEST_F(ParolaMailMediu, OLegaturaLaCheieEsteInlocuitaNuUrmata) {
    ASSERT_TRUE(scrieParolaMail("vechi"));
    QTemporaryDir afara;
    const QString tinta = afara.filePath("cheie");
    ASSERT_TRUE(QFile::copy(cheie(), tinta));
    ASSERT_TRUE(QFile::remove(cheie()));
    ASSERT_TRUE(QFile::link(tinta, cheie()));
    bool ok = true;
    EXPECT_EQ(citesteParolaMail(&ok), "");
    EXPECT_FALSE(ok);

    QFile t(tinta);
    ASSERT_TRUE(t.open(QIODevice::ReadOnly));
    const QByteArray cheiaDinAfara = t.readAll();
    ASSERT_TRUE(scrieParolaMail("nou"));
    EXPECT_FALSE(QFileInfo(cheie()).isSymLink());
    EXPECT_EQ(QFileInfo(cheie()).size(), 32);
    EXPECT_EQ(
        QFile::permissions(cheie()) & (QFile::ReadGroup | QFile::ReadOther | QFile::WriteGroup | QFile::WriteOther), 0);
    EXPECT_EQ(citesteParolaMail(&ok), "nou");
    EXPECT_TRUE(ok);
    t.seek(0);
    EXPECT_EQ(t.readAll(), cheiaDinAfara);
}

// A key already at the name is never replaced: the password is sealed under it. What is no ordinary file there (a
// FIFO nobody writes) is never taken for a key nor waited on: reading fails at once and nothing is sealed, the FIFO
// left in place.
TEST_F(ParolaMailMediu, OCheieExistentaRamaneIarUnFifoNuEsteCheie) {
    const QByteArray cunoscuta(32, '\x5a');
    {
        QFile k(cheie());
        ASSERT_TRUE(k.open(QIODevice::WriteOnly));
        k.write(cunoscuta);
        k.setPermissions(QFile::ReadOwner | QFile::WriteOwner);
    }
    ASSERT_TRUE(scrieParolaMail("sub cheia veche"));
    QFile k(cheie());
    ASSERT_TRUE(k.open(QIODevice::ReadOnly));
    EXPECT_EQ(k.readAll(), cunoscuta);
    k.close();
    bool ok = false;
    EXPECT_EQ(citesteParolaMail(&ok), "sub cheia veche");
    EXPECT_TRUE(ok);

    ASSERT_TRUE(QFile::remove(cheie()));
    ASSERT_EQ(::mkfifo(QFile::encodeName(cheie()).constData(), 0600), 0);
    EXPECT_EQ(citesteParolaMail(&ok), "");
    EXPECT_FALSE(ok);
    EXPECT_FALSE(scrieParolaMail("alta"));
    struct stat st {};
    ASSERT_EQ(::lstat(QFile::encodeName(cheie()).constData(), &st), 0);
    EXPECT_TRUE(S_ISFIFO(st.st_mode));
}

namespace {
const char* const variabilaFolderCheie = "TARVELO_FOLDER_CHEIE";
const QString parolaComuna = QStringLiteral("parola comuna");
}  // namespace

// One desk of a folder whose key is missing: ready, it waits for a line on its input, then seals a password (making
// the key) and writes the sealed value out.
TEST(CheieCopil, DISABLED_Sigileaza) {
    const QString folder = qEnvironmentVariable(variabilaFolderCheie);
    if (folder.isEmpty()) GTEST_SKIP() << "started by the key's test only";
    folderprogram::seteaza(folder);
    decripteazaParola(prefixParolaCriptata + QString(64, u'A'));  // the library readied before the start
    std::printf("gata\n");
    std::fflush(stdout);
    char linie[8];
    ASSERT_NE(std::fgets(linie, sizeof linie, stdin), nullptr);
    std::printf("sigilat %s\n", qPrintable(cripteazaParola(parolaComuna)));
    std::fflush(stdout);
}

// Desks of one folder making its key at the same moment: the key goes in place with link(2), which never replaces,
// so whichever process made it, every password sealed meanwhile opens with the one key on the disk, and no working
// file stays behind.
TEST_F(ParolaMailMediu, ProceseCareFacCheiaDeodataFolosescAceeasiCheie) {
    for (int runda = 0; runda < 3; ++runda) {
        SCOPED_TRACE(runda);
        QFile::remove(cheie());
        std::vector<std::unique_ptr<QProcess>> copii;
        for (int i = 0; i < 6; ++i) {
            auto p = std::make_unique<QProcess>();
            QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
            env.insert(QString::fromLatin1(variabilaFolderCheie), folder());
            p->setProcessEnvironment(env);
            p->start(QCoreApplication::applicationFilePath(),
                     {"--gtest_filter=CheieCopil.DISABLED_Sigileaza", "--gtest_also_run_disabled_tests"});
            copii.push_back(std::move(p));
        }
        // every one at its start line, then all let go at once
        for (auto& p : copii) {
            QByteArray iesire;
            while (!iesire.contains("gata\n") && p->waitForReadyRead(60000)) iesire += p->readAllStandardOutput();
            ASSERT_TRUE(iesire.contains("gata\n")) << iesire.toStdString() << p->readAllStandardError().toStdString();
        }
        for (auto& p : copii) p->write("\n");
        for (auto& p : copii) p->waitForBytesWritten(10000);
        QStringList sigilate;
        for (auto& p : copii) {
            ASSERT_TRUE(p->waitForFinished(60000));
            const QByteArray iesire = p->readAllStandardOutput();
            EXPECT_EQ(p->exitCode(), 0) << iesire.toStdString();
            for (const QByteArray& l : iesire.split('\n'))
                if (l.startsWith("sigilat ")) sigilate << QString::fromLatin1(l.mid(8).trimmed());
        }
        ASSERT_EQ(sigilate.size(), 6);
        for (const QString& s : sigilate) {
            EXPECT_TRUE(s.startsWith(prefixParolaCriptata)) << s.toStdString();
            EXPECT_EQ(decripteazaParola(s), std::optional<QString>(parolaComuna))
                << "sealed under a key replaced since";
        }
        EXPECT_EQ(QDir(folder()).entryList({"Tarvelo.key*"}, QDir::Files | QDir::Hidden | QDir::System),
                  QStringList{"Tarvelo.key"});
    }
}

TEST_F(ParolaMailMediu, ValoareVecheSeCitesteFaraCheie) {
    ASSERT_TRUE(tabelsetari::MailParola.scrieText(codificaText("vechi")));
    bool ok = false;
    EXPECT_EQ(citesteParolaMail(&ok), "vechi");
    EXPECT_TRUE(ok);
    EXPECT_FALSE(QFile::exists(cheie()));  // reading made no key
    ASSERT_TRUE(tabelsetari::MailParola.scrieText(""));
    EXPECT_EQ(citesteParolaMail(&ok), "");
    EXPECT_TRUE(ok);
}

TEST_F(ParolaMailMediu, ParolaGoalaSiValoriCareNuSePotDeschide) {
    ASSERT_TRUE(scrieParolaMail(""));
    EXPECT_EQ(tabelsetari::MailParola.text(), "");
    ASSERT_TRUE(scrieParolaMail("Zq7pw"));
    const QString stocat = tabelsetari::MailParola.text();

    // damaged value
    QString stricat = stocat;
    stricat[stricat.size() - 3] = stricat[stricat.size() - 3] == 'A' ? 'B' : 'A';
    ASSERT_TRUE(tabelsetari::MailParola.scrieText(stricat));
    bool ok = true;
    EXPECT_EQ(citesteParolaMail(&ok), "");
    EXPECT_FALSE(ok);
    ASSERT_TRUE(tabelsetari::MailParola.scrieText(prefixParolaCriptata + "nu-e-base64!"));
    EXPECT_EQ(citesteParolaMail(&ok), "");
    EXPECT_FALSE(ok);

    // another installation's key
    ASSERT_TRUE(tabelsetari::MailParola.scrieText(stocat));
    ASSERT_TRUE(QFile::remove(cheie()));
    EXPECT_EQ(citesteParolaMail(&ok), "");
    EXPECT_FALSE(ok);
    ASSERT_TRUE(scrieParolaMail("altul"));  // a new key is made
    EXPECT_EQ(citesteParolaMail(&ok), "altul");
    EXPECT_TRUE(ok);
    EXPECT_FALSE(decripteazaParola(stocat).has_value());
    // the cause is logged, the secret is not
    QFile log(cale("error.log"));
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    const QByteArray text = log.readAll();
    EXPECT_TRUE(text.contains("Parola de mail"));
    EXPECT_FALSE(text.contains("Zq7pw"));
}

// The FTP, shop and SMS passwords: a value set in clear by hand reads back as it was and lies sealed from
// that first reading on; nothing stored gives the built-in default.
TEST_F(ParolaMailMediu, ParoleleSalvateInClarSeSigileazaLaPrimaCitire) {
    const tabelsetari::Setare* setari[] = {&tabelsetari::ParolaActualizare, &tabelsetari::SMSParola,
                                           &tabelsetari::magazinQuondel::Parola, &tabelsetari::magazinDormelia::Parola};
    const QString clar = QStringLiteral("Hy[w^&Qpa(7s ţ");
    for (const tabelsetari::Setare* s : setari) {
        SCOPED_TRACE(s->numeSetare().toStdString());
        ASSERT_TRUE(s->scrieText(clar));
        bool ok = false;
        EXPECT_EQ(citesteSecret(*s, &ok), clar);
        EXPECT_TRUE(ok);
        const QString stocat = s->text();
        EXPECT_TRUE(stocat.startsWith(prefixParolaCriptata));
        QFile ini(setari::fisier());
        ASSERT_TRUE(ini.open(QIODevice::ReadOnly));
        // a fragment no base64 text holds: the sealed value itself may carry "Qpa" by chance
        EXPECT_FALSE(ini.readAll().contains("&Qpa("));
        EXPECT_EQ(citesteSecret(*s, &ok), clar);
        EXPECT_EQ(s->text(), stocat) << "a sealed value is not written again";
        ASSERT_TRUE(scrieSecret(*s, "altul"));
        EXPECT_TRUE(s->text().startsWith(prefixParolaCriptata));
        EXPECT_EQ(citesteSecret(*s), "altul");
        ASSERT_TRUE(scrieSecret(*s, ""));
        EXPECT_EQ(s->text(), "");
    }
    EXPECT_EQ(citesteSecret(tabelsetari::ParolaActualizare), tabelsetari::ParolaActualizare.textSauImplicit());
    // a sealed value under another installation's key cannot be opened: nothing, and said so
    ASSERT_TRUE(scrieSecret(tabelsetari::SMSParola, "sigilat"));
    ASSERT_TRUE(QFile::remove(cheie()));
    bool ok = true;
    EXPECT_EQ(citesteSecret(tabelsetari::SMSParola, &ok), "");
    EXPECT_FALSE(ok);
}
