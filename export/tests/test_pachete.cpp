/*
 * Runs the accounting export end to end, through the form's buttons or the export functions, and
 * checks what lands on disk. A run writes text files into a folder for its kind, then packs that
 * folder into a ZIP under "_EXPORT"; compensations stay in their folder. The tests set up rows and
 * settings, run an export, then read the archive back and compare it with stored files, search it
 * for exact fragments or pass it to the package checker. They share the fixture's database, work
 * folder and recorder of shown messages, so a check on the last message must follow its run
 * directly.
 */
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProgressBar>
#include <QPushButton>
#include <QTemporaryDir>
#include "core/bazadate.h"
#include "core/folderprogram.h"
#include "core/sesiune.h"
#include "core/tabelsetari.h"
#include "export/frmExportWinMentor.h"
#include "export/modExportWinMentor.h"
#include "export/tests/fixtureexport.h"
#include "export/tests/verificapachet.h"
#include "ui/txtdata.h"

using namespace modExportWinMentor;

namespace {

// Adds archive-wide checks to the shared fixture. They work on what is on disk at the moment of
// the call, so they belong after the runs a test wants judged.
class ExportPachete : public ExportFixture {
protected:
    // Every package the test made passes the checker.
    void verificaToate() {
        // With no archive in "_EXPORT" the loop has nothing to judge and the helper passes, so a
        // test that relies on it must also prove in another way that its archive exists.
        const QStringList arhive = QDir(cale("_EXPORT")).entryList(QDir::Files);
        for (const QString& a : arhive) {
            const auto p = verificapachet::citesteArhiva(cale("_EXPORT/" + a));
            EXPECT_EQ(verificapachet::verificaPachet(p), QStringList()) << a.toStdString();
        }
    }
    // Compares both ways: the loop finds expected files that are missing or differ, since value()
    // gives empty bytes for an absent name, and the final list comparison finds entries the
    // package has in excess. That last check also compares order: the map's keys come sorted
    // case-sensitively while QDir sorts ignoring case by default, so new expected files need names
    // on which the two orders agree.
    void comparaCu(const QMap<QString, QByteArray>& pachet, const QString& tip) {
        QStringList nume;
        for (const QString& f : QDir(surse() + "/export/tests/asteptat/" + tip).entryList(QDir::Files)) {
            nume << f;
            EXPECT_EQ(pachet.value(f), asteptat(tip + "/" + f)) << (tip + "/" + f).toStdString();
        }
        EXPECT_EQ(QStringList(pachet.keys()), nume) << tip.toStdString();
    }
    // Sets the period as typed text, day/month/year, so the form's own reading of the dates is
    // exercised too.
    void perioada(frmExportWinMentor& f, const char* inceput, const char* sfarsit) {
        f.txtDataInitiala->seteazaTextData(inceput);
        f.txtDataFinala->seteazaTextData(sfarsit);
    }
};

TEST_F(ExportPachete, FiecareButonScrieFisiereleAsteptate) {
    frmExportWinMentor f;
    f.show();
    // The form proposes the whole previous month, so these two texts hold only while the fixture's
    // today lies in April 2024.
    EXPECT_EQ(f.txtDataInitiala->textData(), "01/03/2024") << "the month before today";
    EXPECT_EQ(f.txtDataFinala->textData(), "31/03/2024");

    f.cmdExportaFacturiIesire->click();
    f.cmdExportaFacturiIntrareExterne->click();
    f.cmdExportaFacturiIntrare->click();
    f.cmdExportIncasari->click();
    // Four clicks but three messages: one of these runs ends without a count. Reading the size
    // before the compensations click keeps that run's closing text out of the tally.
    EXPECT_EQ(raspunsuri->afisate.size(), 3);
    for (const auto& m : raspunsuri->afisate) EXPECT_EQ(m.text, "Am exportat:1");
    // Compensations accept a period that crosses a month's end. The collections run refuses such a
    // period, so the dates change only after its button was clicked.
    perioada(f, "15/02/2024", "15/03/2024");
    f.cmdExportCompensari->click();
    EXPECT_EQ(raspunsuri->ultimulText(), "Am terminat!");
    for (QPushButton* b : {f.cmdExportaFacturiIesire, f.cmdExportIncasari}) EXPECT_TRUE(b->isEnabled());

    comparaCu(arhiva("WinMentorIESIRE ID Furnizor1 - ID Client - Serie Document AB"), "IESIRE");
    comparaCu(arhiva("WinMentorINVOICE ID Furnizor2 - ID Client - Serie Document IMP"), "INVOICE");
    comparaCu(arhiva("WinMentorINTRARE ID Furnizor2 - ID Client6 - Serie Document INT"), "INTRARE");
    comparaCu(arhiva("WinMentorINTRARE-DORMELIA ID Furnizor3 - ID Client7 - Serie Document FS"), "INTRARE-DORMELIA");
    comparaCu(arhiva("WinMentorINCASARI-1"), "INCASARI");
    // Five archives, none of them for compensations, although only four of the buttons pack: a
    // single click can make more than one archive.
    EXPECT_EQ(QDir(cale("_EXPORT")).entryList(QDir::Files).size(), 5);
    // packed folders are gone; the compensations stay where they were written
    for (const char* tip : {"IESIRE", "INVOICE", "INTRARE", "INTRARE-DORMELIA", "INCASARI"})
        EXPECT_FALSE(QDir(cale(QString("WinMentor") + tip)).exists()) << tip;
    QFile c(cale("WinMentorCOMPENSARI/COMPENSARI.txt"));
    ASSERT_TRUE(c.open(QIODevice::ReadOnly));
    EXPECT_EQ(c.readAll(), asteptat("COMPENSARI/COMPENSARI.txt"));
    verificaToate();
}

// A long run's bar moves a few times a second, not at every row, and ends full.
TEST_F(ExportPachete, BaraUneiRulariLungiSeMutaRarSiAjungeLaCapat) {
    QProgressBar bara;
    int mutari = 0;
    QObject::connect(&bara, &QProgressBar::valueChanged, [&] { ++mutari; });
    // The callback takes the current step and the last step, not a count: with 100000 steps the
    // calls run from (0, 99999) to (99999, 99999), which is why the bar's maximum is expected to
    // be pasi - 1.
    const Progres progres = frmExportWinMentor::progresPeBara(&bara);
    constexpr int pasi = 100000;
    for (int i = 0; i < pasi; ++i) progres(i, pasi - 1);
    EXPECT_EQ(bara.maximum(), pasi - 1);
    EXPECT_EQ(bara.value(), pasi - 1);
    EXPECT_GE(mutari, 2) << "the first and the last step";
    // The limit is deliberately loose. How many updates get through depends on how fast the loop
    // runs, so an exact number would make the test fail on some machines; half of the steps is
    // enough to tell throttled from unthrottled.
    EXPECT_LT(mutari, pasi / 2) << "events ran at every row";
}

TEST_F(ExportPachete, ArhiveleSeActualizeazaPeNume) {
    // Kind, supplier, series, client. A client of 0 means no particular one, and the archive's
    // name then shows nothing after "ID Client"; with client 6 it reads "ID Client6".
    const RulareFacturi r{Iesire, 1, "AB", 0};
    const Configuratie c = configuratie();
    ASSERT_EQ(exportaFacturi(c, r, {2024, 3, 1}, {2024, 3, 31}, true), Rezultat::Exportat);
    // an entry of an earlier run under another name stays; the run's own entries are replaced
    const QString nume = numeArhivaFacturi(r);
    // The successful run above packed its folder and removed it, so the folder has to be made
    // again before a stray file can be put in it and packed by a direct call.
    ASSERT_TRUE(QDir().mkpath(folderExport(Iesire)));
    QFile altul(folderExport(Iesire) + "/ALTUL.txt");
    ASSERT_TRUE(altul.open(QIODevice::WriteOnly));
    altul.write("x\r\n");
    altul.close();
    ASSERT_TRUE(arhiveazaExport(Iesire, nume));
    // A changed name makes the second run's PARTNER.txt differ from the first, so finding the new
    // name proves that the entry was replaced and not merely kept.
    bd::executa("update clienti set denumire='Ion Popescu Nou' where id=1");
    ASSERT_EQ(exportaFacturi(c, r, {2024, 3, 1}, {2024, 3, 31}, true), Rezultat::Exportat);
    const auto p = arhiva(nume);
    EXPECT_EQ(QStringList(p.keys()), (QStringList{"ALTUL.txt", "ARTICOLE.txt", "FACTURI IESIRE.txt", "PARTNER.txt"}));
    EXPECT_TRUE(p.value("PARTNER.txt").contains("Denumire=Ion Popescu Nou\r\n"));
    EXPECT_EQ(p.value("FACTURI IESIRE.txt"), asteptat("IESIRE/FACTURI IESIRE.txt")) << "the counter starts again";
    for (const QString& n : p.keys()) EXPECT_FALSE(n.contains('/')) << "bare names";

    // a series that is no file name is made safe in the archive's name
    bd::executa("update facturi set serie='A/B' where serie='AB'");
    // The run still selects by the stored series "A/B"; only the archive's name turns the slash
    // into "_", because a slash there would be read as a folder separator.
    const RulareFacturi s{Iesire, 1, "A/B", 0};
    ASSERT_EQ(exportaFacturi(c, s, {2024, 3, 1}, {2024, 3, 31}, true), Rezultat::Exportat);
    EXPECT_TRUE(QFile::exists(cale("_EXPORT/WinMentorIESIRE ID Furnizor1 - ID Client - Serie Document A_B.ZIP")));
    verificaToate();
}

TEST_F(ExportPachete, SelectiaLeagaValorileSiNuCitesteAlteActe) {
    // a series that would end the statement's text is only a value
    const RulareFacturi r{Iesire, 1, "AB' or '1'='1", 0};
    // Pasted between quotes, this series would read 'AB' or '1'='1' and the condition would hold
    // for any row. As a bound value it is compared whole, matches no document, and the run ends
    // with Nimic.
    EXPECT_EQ(exportaFacturi(configuratie(), r, {2024, 3, 1}, {2024, 3, 31}, true), Rezultat::Nimic);
    EXPECT_EQ(raspunsuri->ultimulText(), "Nu exista acte selectate!");
    EXPECT_EQ(raspunsuri->afisate.last().icon, mesaje::Icon::Informatie);
    // the folder stays with its three empty files, and no archive is made
    for (const char* n : {"PARTNER.txt", "ARTICOLE.txt", "FACTURI IESIRE.txt"})
        EXPECT_EQ(QFileInfo(folderExport(Iesire) + "/" + n).size(), 0) << n;
    EXPECT_TRUE(QDir(cale("_EXPORT")).isEmpty());
}

TEST_F(ExportPachete, OpririleRulariiNuScriuNimic) {
    const Configuratie c = configuratie();
    // a purchase run without its client
    EXPECT_EQ(exportaFacturi(c, {Intrare, 2, "INT", 0}, {2024, 3, 1}, {2024, 3, 31}, true), Rezultat::Nimic);
    EXPECT_EQ(raspunsuri->ultimulText(), "Alege un client!");
    EXPECT_FALSE(QDir(folderExport(Intrare)).exists());
    // a collections period over two months
    EXPECT_EQ(exportaIncasari(c, {1, "RO11BANK1"}, {2024, 2, 20}, {2024, 3, 10}), Rezultat::Nimic);
    EXPECT_FALSE(QDir(folderExport(Incasari)).exists());
    // compensations without a working firm, or without payments
    sesiune().golesteFirma();
    EXPECT_EQ(exportaCompensari(c, {2024, 3, 1}, {2024, 3, 31}), Rezultat::Nimic);
    // The firm is put back so that the next run gets past that check and stops for the other
    // reason, the lack of payments in January.
    sesiune().seteazaFirma({1, "Firma Test SRL", true, false});
    EXPECT_EQ(exportaCompensari(c, {2024, 1, 1}, {2024, 1, 31}), Rezultat::Nimic);
    EXPECT_EQ(raspunsuri->ultimulText(), "Nu exista compensari in perioada selectata!");
    // a collections run without payment dates: silent, no archive
    const int mesaje = int(raspunsuri->afisate.size());
    EXPECT_EQ(exportaIncasari(c, {1, "RO11BANK1"}, {2024, 1, 1}, {2024, 1, 31}), Rezultat::Nimic);
    EXPECT_EQ(raspunsuri->afisate.size(), mesaje);
    EXPECT_FALSE(QFile::exists(cale("_EXPORT/WinMentorINCASARI-1.ZIP")));
}

TEST_F(ExportPachete, UnButonFaraDateleInstalariiSpuneCeLipsesteSiUndeSeCompleteaza) {
    tabelsetari::ExportWinMentorRulariIesire.scrieText("");
    tabelsetari::ExportWinMentorTipCompensare.scrieText("trei");
    frmExportWinMentor f;
    f.show();
    f.cmdExportaFacturiIesire->click();
    EXPECT_TRUE(raspunsuri->ultimulText().contains("ExportWinMentorRulariIesire"));
    // The pattern opens a quote and does not close it: the label of the setting may go on after
    // these words.
    EXPECT_TRUE(raspunsuri->ultimulText().contains("\"Facturi iesire"));
    EXPECT_TRUE(raspunsuri->ultimulText().contains("Optiuni, pagina \"Export documente\""));
    f.cmdExportCompensari->click();
    EXPECT_TRUE(raspunsuri->ultimulText().contains("ExportWinMentorTipCompensare"));
    EXPECT_FALSE(QDir(folderExport(Iesire)).exists());
    EXPECT_FALSE(QDir(folderExport(Compensari)).exists());
    // a period that is no date
    tabelsetari::ExportWinMentorRulariIesire.scrieText("1,AB");
    tabelsetari::ExportWinMentorTipCompensare.scrieText("3");
    // The box takes 31 February as text; it is refused at the click, before the folder is made.
    f.txtDataFinala->seteazaTextData("31/02/2024");
    f.cmdExportaFacturiIesire->click();
    EXPECT_TRUE(raspunsuri->ultimulText().startsWith("Data invalida"));
    EXPECT_FALSE(QDir(folderExport(Iesire)).exists());
}

TEST_F(ExportPachete, UnCaracterFaraLocInCodificareOpresteRulareaNumindInregistrarea) {
    // This client has a document in the AB series, so the run meets the name while writing. "Alfa
    // " can be encoded and "株" is the first character that cannot, hence it is the one the message
    // must quote.
    bd::executa("update clienti set denumire=? where id=2", {QString::fromUtf8("Alfa 株式会社")});
    EXPECT_EQ(exportaFacturi(configuratie(), {Iesire, 1, "AB", 0}, {2024, 3, 1}, {2024, 3, 31}, true), Rezultat::Esuat);
    EXPECT_TRUE(raspunsuri->ultimulText().contains(QString::fromUtf8("clientul \"Alfa 株式会社\"")))
        << raspunsuri->ultimulText().toStdString();
    EXPECT_TRUE(raspunsuri->ultimulText().contains(QString::fromUtf8("\"株\"")));
    EXPECT_FALSE(QDir(cale("_EXPORT")).exists()) << "nothing packed";
    // The failed run leaves its folder behind, so the partially written file can be read. A "?" in
    // it would mean that the unencodable characters had been replaced silently, as lossy
    // conversions commonly do.
    QFile p(folderExport(Iesire) + "/PARTNER.txt");
    ASSERT_TRUE(p.open(QIODevice::ReadOnly));
    EXPECT_FALSE(p.readAll().contains('?'));
}

TEST_F(ExportPachete, CompensarileDinIanuarieSuntPeDecembrieAnulTrecut) {
    // A payment of 12.25 dated 20 January, tied by the next call to invoice 101. The last argument
    // is the payment's type: 3 marks a compensation here, while a collection further down is made
    // with 2.
    plata(10, "C9", "2024-01-20", 12.25, 3);
    alocare(10, 10, 101, 12.25);
    pregatesteFolderExport(Compensari);
    ASSERT_EQ(exportaCompensari(configuratie(), {2023, 12, 15}, {2024, 1, 31}), Rezultat::Exportat);
    QFile f(folderExport(Compensari) + "/COMPENSARI.txt");
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray b = f.readAll();
    // Stepping back from January has to change the year as well: the package says year 2023, month
    // 12, not month 0 of 2024. The line is dated day 30, and the amount is written with a decimal
    // comma, 12,25.
    EXPECT_TRUE(b.startsWith("[InfoPachet]\r\nAnLucru=2023\r\nLunaLucru=12\r\n")) << b.constData();
    EXPECT_TRUE(b.contains("Zi=30\r\n"));
    EXPECT_TRUE(b.contains("Linia_1=1;C9;;12,25\r\n"));
}

TEST_F(ExportPachete, ArhivaEsuataPastreazaFolderulSiNuAnuntaExportul) {
    // "_EXPORT" cannot be made: a file of that name is in the way
    QFile blocaj(cale("_EXPORT"));
    ASSERT_TRUE(blocaj.open(QIODevice::WriteOnly));
    blocaj.close();
    EXPECT_EQ(exportaIncasari(configuratie(), {1, "RO11BANK1"}, {2024, 3, 1}, {2024, 3, 31}), Rezultat::Esuat);
    // The success message may come only after packing worked, otherwise the user would look for an
    // archive that does not exist.
    EXPECT_FALSE(raspunsuri->aAfisat("Am exportat:"));
    EXPECT_EQ(raspunsuri->afisate.last().icon, mesaje::Icon::Critic);
    EXPECT_TRUE(QFile::exists(folderExport(Incasari) + "/INCASARI-RO11BANK1.txt")) << "the folder is kept";
    // a missing "_EXPORT" is made
    QFile::remove(cale("_EXPORT"));
    EXPECT_EQ(exportaIncasari(configuratie(), {1, "RO11BANK1"}, {2024, 3, 1}, {2024, 3, 31}), Rezultat::Exportat);
    EXPECT_TRUE(QFile::exists(cale("_EXPORT/WinMentorINCASARI-1.ZIP")));
}

// A link in place of a kind's folder or of "_EXPORT" goes itself, a folder of the program's made in its place: the
// folder it pointed to keeps its files as they were, and no export file or archive is written into it.
TEST_F(ExportPachete, OLegaturaInLoculFolderelorEsteInlocuitaNuUrmata) {
    // Stands for a place outside the program's work folder; it is deleted with its contents when
    // the test ends.
    QTemporaryDir afara;
    ASSERT_TRUE(afara.isValid());
    const QString tintaTip = afara.filePath("tip"), tintaArhive = afara.filePath("arhive");
    for (const QString& t : {tintaTip, tintaArhive}) {
        ASSERT_TRUE(QDir().mkpath(t));
        // The name is one the collections export itself writes, so following the link would
        // overwrite this content. The file object closes at the end of each pass, which puts the
        // bytes on disk before the links are made.
        QFile f(t + "/INCASARI.txt");
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("al altcuiva");
    }
    // QFile::link takes the existing target first and the name of the new link second.
    ASSERT_TRUE(QFile::link(tintaTip, folderExport(Incasari)));
    ASSERT_TRUE(QFile::link(tintaArhive, cale("_EXPORT")));
    EXPECT_EQ(exportaIncasari(configuratie(), {1, "RO11BANK1"}, {2024, 3, 1}, {2024, 3, 31}), Rezultat::Exportat);
    EXPECT_FALSE(QFileInfo(cale("_EXPORT")).isSymLink());
    EXPECT_TRUE(QFileInfo(cale("_EXPORT/WinMentorINCASARI-1.ZIP")).isFile());
    EXPECT_FALSE(QFileInfo(folderExport(Incasari)).isSymLink());
    for (const QString& t : {tintaTip, tintaArhive}) {
        SCOPED_TRACE(t.toStdString());
        // Hidden files are listed too, so that a temporary or dot file left in the target would
        // also fail the test.
        EXPECT_EQ(QDir(t).entryList(QDir::Files | QDir::Hidden), QStringList{"INCASARI.txt"});
        QFile f(t + "/INCASARI.txt");
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        EXPECT_EQ(f.readAll(), "al altcuiva");
    }
}

TEST_F(ExportPachete, OIncasareEsuataNuIntraInArhivaNiciNuPrimesteAltPachet) {
    // the run of the first account stops midway, at a client whose name has no place in the code page
    const QString numeBun = "Alfa SRL", numeRau = QString::fromUtf8("Alfa 株式会社");
    bd::executa("update clienti set denumire=? where id=2", {numeRau});
    const Configuratie c = configuratie();
    // Client 2 is met in the first account's run and not in the second's, which is why the same
    // bad name stops one and lets the other through.
    EXPECT_EQ(exportaIncasari(c, {1, "RO11BANK1"}, {2024, 3, 1}, {2024, 3, 31}), Rezultat::Esuat);
    EXPECT_TRUE(raspunsuri->ultimulText().startsWith("Exportul incasarilor firmei 1, contul RO11BANK1 nu s-a facut"))
        << raspunsuri->ultimulText().toStdString();
    // the next account's run packs its own file only
    EXPECT_EQ(exportaIncasari(c, {1, "RO22BANK2"}, {2024, 3, 1}, {2024, 3, 31}), Rezultat::Exportat);
    // The archive's name carries the firm and not the account, so the accounts of a firm gather in
    // one ZIP. A file left by the failed run would therefore be packed by the next account's run,
    // unless it is cleared first.
    auto p = arhiva("WinMentorINCASARI-1");
    EXPECT_EQ(QStringList(p.keys()), (QStringList{"INCASARI-RO22BANK2.txt", "INCASARI.txt"}));
    // the failed account again, once mended: a whole file, not a second package after the cut one
    bd::executa("update clienti set denumire=? where id=2", {numeBun});
    EXPECT_EQ(exportaIncasari(c, {1, "RO11BANK1"}, {2024, 3, 1}, {2024, 3, 31}), Rezultat::Exportat);
    p = arhiva("WinMentorINCASARI-1");
    // Equality with the stored file rules out a second package appended to the cut one. The other
    // account's file comes from the earlier run: updating the archive keeps entries that the
    // current run does not write.
    EXPECT_EQ(p.value("INCASARI-RO11BANK1.txt"), asteptat("INCASARI/INCASARI-RO11BANK1.txt"));
    EXPECT_EQ(p.value("INCASARI-RO22BANK2.txt"), asteptat("INCASARI/INCASARI-RO22BANK2.txt"));

    // a failed sales run leaves nothing the next run of another series would pack
    bd::executa("update clienti set denumire=? where id=4", {numeRau});
    EXPECT_EQ(exportaFacturi(c, {Iesire, 1, "AB", 0}, {2024, 3, 1}, {2024, 3, 31}, true), Rezultat::Esuat);
    EXPECT_TRUE(raspunsuri->ultimulText().startsWith("Exportul WinMentorIESIRE ID Furnizor1"));
    EXPECT_EQ(exportaFacturi(c, {Iesire, 1, "XY", 0}, {2024, 3, 1}, {2024, 3, 31}, true), Rezultat::Exportat);
    const auto xy = arhiva("WinMentorIESIRE ID Furnizor1 - ID Client - Serie Document XY");
    // The XY series has a single document here, so a second invoice could only come from the
    // failed AB run. In the partner check the closing bracket keeps codes that merely begin with 1
    // from matching.
    EXPECT_FALSE(xy.value("FACTURI IESIRE.txt").contains("Factura_2"));
    EXPECT_FALSE(xy.value("PARTNER.txt").contains("ParteneriNoi_1]"));
}

// The file's own signs in every kind of value: a section name, an item or payment field, a value of its own
// (names, places, addresses, counties, accounts, currencies, bank blocks, payment numbers); control
// characters in names. Look-alikes the code page writes as those signs ("；", "］", "﹔", "［") too.
TEST_F(ExportPachete, ValorileCuSemneDeSintaxaNuMutaCampurileSiControaleleDispar) {
    const QString semne = QStringLiteral(";=]");
    // Each syntax sign must become one space, look-alikes included: "C;1=]" plus two wide signs
    // turns into "C", a space, "1" and four spaces, and "b;[c]" into "b", two spaces, "c" and a
    // space.
    bd::executa("update facturiproduse set codprodus=?, produsum='b;[c]' where id=1014",
                {QString::fromUtf8("C;1=]\uFF1B\uFF3D")});
    // The code's signs become spaces, but control and invisible characters in the name vanish
    // without one, giving "AlfaSRL". The last two are added as QChar because a lone 0x81 byte is
    // not valid UTF-8 and fromUtf8 would not yield that character.
    bd::executa("update clienti set cif=?, denumire=? where id=2",
                {QString::fromUtf8("RO[1]=2;\uFE54\uFF3B"),
                 QString::fromUtf8("Alfa\x01\tSRL\x7f") + QChar(0x81) + QChar(0x200B)});
    bd::executa("update clienti set sediu=sediu || ?, judet=judet || ? where id in (1, 2, 4, 5, 6, 7)", {semne, semne});
    bd::executa("update clienti set denumire=denumire || ? where id in (1, 4, 6)", {semne});
    bd::executa("update furnizori set denumire=denumire || ?, sediu=sediu || ?", {semne, semne});
    bd::executa("update produse set denumire=denumire || ?, cont=? where id in (12, 14)", {semne, "704;=]"});
    bd::executa("update facturiproduse set produsdenumire=produsdenumire || ? where id in (2001, 2003, 3002)", {semne});
    // The rename must come before the next statement, which looks the currency up by its new name.
    bd::executa("update monezi set nume='E;U=R' where nume='EUR'");
    bd::executa("update facturi set idmoneda=(select idmoneda from monezi where nume='E;U=R'), curs=5 where id=201");
    bd::executa("update plati set numar=numar || ?", {semne});
    using namespace tabelsetari;
    // the bank block's own separators are ";" and "|": the rest of the signs go in its values
    ASSERT_TRUE(ExportWinMentorBanci.scrieText(
        "1|RO11BANK1|Banca=Unu]|B[U|Cont=Unu|Ia]si|RO11=BANK1;1|*|Banca Grup|BG|Grup-{cont6}|Cluj|{cont}"));
    // Comes out as "RO 9 9 " in CodPartener, checked at the end of the test.
    ASSERT_TRUE(ExportWinMentorPartenerCompensare.scrieText("RO;9=9]"));
    frmExportWinMentor f;
    f.show();
    f.cmdExportaFacturiIesire->click();
    f.cmdExportaFacturiIntrareExterne->click();
    f.cmdExportaFacturiIntrare->click();
    f.cmdExportIncasari->click();
    perioada(f, "15/02/2024", "15/03/2024");
    f.cmdExportCompensari->click();
    EXPECT_EQ(raspunsuri->ultimulText(), "Am terminat!");
    // The buttons' sales run does not cover the XY series, which holds the line and the client
    // altered above, so it is exported directly. It also makes the sixth archive counted below.
    ASSERT_EQ(exportaFacturi(configuratie(), {Iesire, 1, "XY", 0}, {2024, 3, 1}, {2024, 3, 31}, true),
              Rezultat::Exportat);

    const QStringList arhive = QDir(cale("_EXPORT")).entryList(QDir::Files);
    EXPECT_GE(arhive.size(), 6);
    QMap<QString, QByteArray> toate;
    for (const QString& a : arhive) {
        const auto p = verificapachet::citesteArhiva(cale("_EXPORT/" + a));
        EXPECT_EQ(verificapachet::verificaPachet(p), QStringList()) << a.toStdString();
        // File names such as PARTNER.txt repeat from one archive to another, so the archive's name
        // goes into the key; without it later files would overwrite earlier ones and escape the
        // scan.
        for (auto it = p.begin(); it != p.end(); ++it) toate[a + "/" + it.key()] = it.value();
    }
    QFile compensari(cale("WinMentorCOMPENSARI/COMPENSARI.txt"));
    ASSERT_TRUE(compensari.open(QIODevice::ReadOnly));
    toate["COMPENSARI.txt"] = compensari.readAll();
    // The compensations are not packed, so their text is checked on its own instead of as part of
    // a package.
    EXPECT_EQ(verificapachet::verificaText("COMPENSARI.txt", toate["COMPENSARI.txt"]), QStringList());
    for (auto it = toate.begin(); it != toate.end(); ++it) {
        SCOPED_TRACE(it.key().toStdString());
        for (const QByteArray& l : it.value().split('\n')) {
            if (l.startsWith('[') || !l.contains('=')) continue;  // the checker holds the section lines
            // Cuts at the first "=", so any further one stays in the value and is caught. Item and
            // Linia rows separate their fields with ";", which is why that sign is forbidden only
            // in the other lines.
            const QByteArray valoare = l.mid(l.indexOf('=') + 1);
            const bool campuri = l.startsWith("Item_") || l.startsWith("Linia_");
            EXPECT_FALSE(valoare.contains('=') || valoare.contains('[') || valoare.contains(']') ||
                         (!campuri && valoare.contains(';')))
                << l.constData();
        }
    }
    const auto xy = arhiva("WinMentorIESIRE ID Furnizor1 - ID Client - Serie Document XY");
    EXPECT_TRUE(xy.value("FACTURI IESIRE.txt").contains("Item_1=C 1    ;b  c ;1;1\r\n"));
    EXPECT_TRUE(xy.value("FACTURI IESIRE.txt").contains("CodClient=RO 1  2   \r\nLocalitate=Cluj   \r\n"));
    EXPECT_TRUE(xy.value("ARTICOLE.txt").contains("[ArticoleNoi_C 1    ]\r\n"));
    EXPECT_TRUE(xy.value("PARTNER.txt").contains("[ParteneriNoi_RO 1  2   ]\r\nDenumire=AlfaSRL\r\n"));
    EXPECT_TRUE(toate["COMPENSARI.txt"].contains("Linia_1=1;C1   ;;75\r\n"));
    EXPECT_TRUE(toate["COMPENSARI.txt"].contains("CodPartener=RO 9 9 \r\n"));
}

TEST_F(ExportPachete, VerificatorulPrindeFisiereStricate) {
    const QByteArray bun = asteptat("IESIRE/FACTURI IESIRE.txt");
    // PARTNER.txt stays intact in each package, so a complaint can come only from the invoice or
    // article text passed in.
    const auto pachet = [&](const QByteArray& facturi, const QByteArray& articole) {
        return QMap<QString, QByteArray>{{"PARTNER.txt", asteptat("IESIRE/PARTNER.txt")},
                                         {"ARTICOLE.txt", articole},
                                         {"FACTURI IESIRE.txt", facturi}};
    };
    const QByteArray articole = asteptat("IESIRE/ARTICOLE.txt");
    // The undamaged package must pass first; otherwise the failures expected below would prove
    // nothing.
    ASSERT_EQ(verificapachet::verificaPachet(pachet(bun, articole)), QStringList());
    // One damage per row: a field too many, a price that is no number, a bracket inside a section
    // name, a control character, the byte 0x81, a space in a key, then ";" and "=" with "]" in a
    // plain value. The flag picks the file to damage.
    const struct {
        QByteArray inainte, dupa;
        bool inArticole;
    } stricari[] = {
        {"Item_1=9780975229804;buc;2;50;CARTI\r\n", "Item_1=9780975229804;b;uc;2;50;CARTI\r\n", false},
        {"Item_1=9780975229804;buc;2;50;CARTI\r\n", "Item_1=9780975229804;buc;2;x;CARTI\r\n", false},
        {"[ArticoleNoi_9780975229804]", "[ArticoleNoi_97809]75229804]", true},
        {"Denumire=Carte buna", "Denumire=Carte\x01 buna", true},
        {"Denumire=Carte buna", "Denumire=Carte\x81 buna", true},
        {"MarcaAgent=\r\n", "Marca Agent=\r\n", false},
        {"SerieCarnet=AB\r\n", "SerieCarnet=A;B\r\n", false},
        {"SerieCarnet=AB\r\n", "SerieCarnet=A=B]\r\n", false},
    };
    for (const auto& s : stricari) {
        // Fresh copies for each row, so damages do not add up and every row has to be caught by
        // itself.
        QByteArray f = bun, a = articole;
        QByteArray& tinta = s.inArticole ? a : f;
        // If the stored text changes and no longer holds the fragment, replace() would do nothing;
        // this stops the test with the fragment's name instead of blaming the checker.
        ASSERT_TRUE(tinta.contains(s.inainte)) << s.inainte.constData();
        tinta.replace(s.inainte, s.dupa);
        EXPECT_FALSE(verificapachet::verificaPachet(pachet(f, a)).isEmpty()) << s.dupa.constData();
    }
}

TEST_F(ExportPachete, FacturaInEuroIeseInLeiIarIncasareaFolosesteCodulPartenerului) {
    const int eur = bd::scalar("select idmoneda from monezi where nume='EUR'").toInt();
    factura(120, 1, 1, "EU", 1, "2024-03-20", 3);
    bd::executa("update facturi set idmoneda=?, curs=5 where id=120", {eur});
    // Two hours at 10.5 with a stored VAT of 4, at a rate of 5: the price becomes 52,5 and the VAT
    // 20. The VAT comes from the stored amount, since 19% of 21 would be 3.99 and give 19,95.
    linie(1200, 120, "Consultanta", "CONS", "ora", 2, 10.5, 4, 19);
    // a purchase in euro keeps its amounts and says its currency
    bd::executa("update facturi set idmoneda=?, curs=5 where id=202", {eur});
    const Configuratie c = configuratie();
    ASSERT_EQ(exportaFacturi(c, {Iesire, 1, "EU", 0}, {2024, 3, 1}, {2024, 3, 31}, true), Rezultat::Exportat);
    const auto v = arhiva("WinMentorIESIRE ID Furnizor1 - ID Client - Serie Document EU");
    EXPECT_TRUE(v.value("FACTURI IESIRE.txt").contains("Item_1=CONS;ora;2;52,5\r\nItem_1_TVA=20\r\n"))
        << v.value("FACTURI IESIRE.txt").constData();
    ASSERT_EQ(exportaFacturi(c, {Intrare, 2, "INT", 6}, {2024, 3, 1}, {2024, 3, 31}, true), Rezultat::Exportat);
    const auto i = arhiva("WinMentorINTRARE ID Furnizor2 - ID Client6 - Serie Document INT");
    EXPECT_TRUE(i.value("FACTURI INTRARE.txt").contains("MONEDA=EUR\r\nCURS=5\r\n"));
    // The price stays 20 although the rate is 5; converting it as in a sales run would write 100.
    EXPECT_TRUE(i.value("FACTURI INTRARE.txt").contains("Item_1=H1;top;5;20\r\n"));

    // the client stored as "ro123" is "RO123" in the collections as in PARTNER.txt
    plata(20, "OP20", "2024-03-21", 60, 2);
    alocare(20, 20, 120, 60);
    ASSERT_EQ(exportaIncasari(c, {1, "RO11BANK1"}, {2024, 3, 1}, {2024, 3, 31}), Rezultat::Exportat);
    const QByteArray incasari = arhiva("WinMentorINCASARI-1").value("INCASARI-RO11BANK1.txt");
    // The code must be spelled the same in both exports, because it is what ties a collection to
    // its partner's section.
    EXPECT_TRUE(incasari.contains("CodClient=RO123\r\n"));
    EXPECT_FALSE(incasari.contains("CodClient=ro123"));
    EXPECT_TRUE(v.value("PARTNER.txt").contains("[ParteneriNoi_RO123]"));
}

// The largest amounts the editor takes go out to the ban: a line of 99,999,999.99, one whose VAT is 17,850,000.00
// and one of 9,999,999.99 in euro, in lei at a rate of six decimals.
TEST_F(ExportPachete, SumeleMariIesLaBan) {
    const int eur = bd::scalar("select idmoneda from monezi where nume='EUR'").toInt();
    factura(120, 1, 1, "SM", 1, "2024-03-20", 3);
    // The amounts need up to ten significant digits, so a default six-digit number format would
    // round or switch to exponents. The stored VAT is 21% rounded to the ban: 99,999,999.99 gives
    // 21,000,000.00, and 2 x 42,500,000 gives 17,850,000.
    linie(1200, 120, "Utilaj", "UT1", "buc", 1, 99999999.99, 21000000, 21);
    linie(1201, 120, "Linie", "UT2", "buc", 2, 42500000, 17850000, 21);
    factura(121, 1, 1, "SM", 2, "2024-03-21", 3);
    bd::executa("update facturi set idmoneda=?, curs=4.977123 where id=121", {eur});
    linie(1210, 121, "Utilaj", "UT1", "buc", 1, 9999999.99, 2100000, 21);
    ASSERT_EQ(exportaFacturi(configuratie(), {Iesire, 1, "SM", 0}, {2024, 3, 1}, {2024, 3, 31}, true),
              Rezultat::Exportat);
    // Trailing zeros are dropped: 21000000 has no decimals and 10451958,3 has one. Item numbers
    // restart with each invoice, so "Item_1=UT1" occurs twice and only the price tells the two
    // lines apart.
    const QByteArray v =
        arhiva("WinMentorIESIRE ID Furnizor1 - ID Client - Serie Document SM").value("FACTURI IESIRE.txt");
    // 9,999,999.99 x 4.977123 = 49,771,229.95022877 to four decimals; 2,100,000 x 4.977123 to the ban
    for (const char* s : {"Item_1=UT1;buc;1;99999999,99\r\nItem_1_TVA=21000000\r\n",
                          "Item_2=UT2;buc;2;42500000\r\nItem_2_TVA=17850000\r\n",
                          "Item_1=UT1;buc;1;49771229,9502\r\nItem_1_TVA=10451958,3\r\n"})
        EXPECT_TRUE(v.contains(s)) << s << "\n" << v.constData();
    verificaToate();
}

TEST_F(ExportPachete, CaractereleFaraLocDevinEchivalenteSiSuntAnuntate) {
    // Characters with a plain equivalent are rewritten and the run goes on, unlike "株", which
    // stops it. "ă" is not replaced: it has a place in the code page, as byte 0xE3.
    bd::executa("update facturiproduse set produsdenumire=?, produsum=? where id=1014",
                {QString::fromUtf8("Tabl\u0103 2 m\u00b2 \u201Fx\u201F \u2015 \u00bd"), QString::fromUtf8("m\u00b2")});
    ASSERT_EQ(exportaFacturi(configuratie(), {Iesire, 1, "XY", 0}, {2024, 3, 1}, {2024, 3, 31}, true),
              Rezultat::Exportat);
    const auto p = arhiva("WinMentorIESIRE ID Furnizor1 - ID Client - Serie Document XY");
    EXPECT_TRUE(p.value("ARTICOLE.txt").contains("Denumire=Tabl\xE3 2 m2 \"x\" - 1/2\r\n"))
        << p.value("ARTICOLE.txt").constData();
    EXPECT_TRUE(p.value("FACTURI IESIRE.txt").contains(";m2;1;1\r\n"));
    // A replacement changes the user's data, so the closing message has to show each original
    // beside its substitute and say in which record it was.
    const QString m = raspunsuri->ultimulText();
    for (const char* parte : {"\"\u00b2\" ca \"2\"", "\"\u2015\" ca \"-\"", "\"\u00bd\" ca \"1/2\""})
        EXPECT_TRUE(m.contains(QString::fromUtf8(parte))) << parte << "\n" << m.toStdString();
    EXPECT_TRUE(m.contains("articolul")) << "where it was";
}

TEST_F(ExportPachete, DocumenteleAlbeSeScriuFaraClient) {
    // a blank number, then one cancelled: no client, no lines
    factura(130, 1, 1, "XY", 7, "2024-03-11", -1);
    factura(131, 1, 1, "XY", 8, "2024-03-12", -1, nullptr, 0, 1);
    ASSERT_EQ(exportaFacturi(configuratie(), {Iesire, 1, "XY", 0}, {2024, 3, 1}, {2024, 3, 31}, true),
              Rezultat::Exportat);
    const auto p = arhiva("WinMentorIESIRE ID Furnizor1 - ID Client - Serie Document XY");
    const QByteArray f = p.value("FACTURI IESIRE.txt");
    // The series' existing invoice plus the two blank numbers: these still count and take a place
    // in the numbering.
    EXPECT_TRUE(f.contains("TotalFacturi=3\r\n"));
    EXPECT_TRUE(
        f.contains("[Factura_3]\r\nNrDoc=8\r\nSerieCarnet=XY\r\nData=12.03.2024\r\nMarcaAgent=\r\nCodClient=\r\n"
                   "Localitate=\r\nOperat=D\r\nScadenta=\r\nMajorari=0\r\nANULAT=D\r\nTotalArticole=0\r\n"
                   "[Items_3]\r\n\r\n"))
        << f.constData();
    // A document without a client must not add a partner section with an empty code.
    EXPECT_FALSE(p.value("PARTNER.txt").contains("[ParteneriNoi_]"));
}
TEST_F(ExportPachete, ActeleSiLiniileIesInOrdineaLorOricumAuFostScrise) {
    // stored out of order: by date, then number (a missing one first), then id; a document's lines by id
    factura(140, 1, 1, "OR", 30, "2024-03-20", 1);
    factura(141, 1, 1, "OR", 31, "2024-03-10", 1);
    factura(142, 1, 1, "OR", 29, "2024-03-10", 1);
    factura(143, 1, 1, "OR", 28, "2024-03-10", 1);
    // The row is first stored with number 28 and then cleared. The missing number sorts first
    // within 10 March and is written as NrDoc=0.
    bd::executa("update facturi set numar=null where id=143");
    // Ids 1403, 1401, 1402 in order of insertion, so C1, C2, C3 in the file can only come from
    // sorting by id.
    linie(1403, 140, "Consultanta", "C3", "ora", 1, 3, 0, 19);
    linie(1401, 140, "Consultanta", "C1", "ora", 1, 1, 0, 19);
    linie(1402, 140, "Consultanta", "C2", "ora", 1, 2, 0, 19);
    ASSERT_EQ(exportaFacturi(configuratie(), {Iesire, 1, "OR", 0}, {2024, 3, 1}, {2024, 3, 31}, true),
              Rezultat::Exportat);
    const QByteArray f =
        arhiva("WinMentorIESIRE ID Furnizor1 - ID Client - Serie Document OR").value("FACTURI IESIRE.txt");
    // Each search starts where the previous fragment was found. One that stands earlier in the
    // file gives -1, which is below dupa and fails, so the loop proves the order as well as the
    // presence: 143, 142, 141, 140, then the lines of 140.
    qsizetype dupa = 0;
    for (const char* urmatorul :
         {"[Factura_1]\r\nNrDoc=0\r\n", "[Factura_2]\r\nNrDoc=29\r\n", "[Factura_3]\r\nNrDoc=31\r\n",
          "[Factura_4]\r\nNrDoc=30\r\n", "Item_1=C1;ora;1;1\r\n", "Item_2=C2;ora;1;2\r\n", "Item_3=C3;ora;1;3\r\n"}) {
        const qsizetype i = f.indexOf(urmatorul, dupa);
        ASSERT_GE(i, dupa) << urmatorul << "\n" << f.constData();
        dupa = i;
    }
}
}  // namespace
