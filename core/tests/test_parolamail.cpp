#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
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
