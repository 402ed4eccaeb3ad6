/*
 * Checks the income and cancelled invoice dialogs, which share a base class with one pair of
 * dates, together with the database question that decides the VAT flag in their requests. The
 * question is tested directly with a table of documents and periods, then through the dialogs,
 * where its answer appears as the last field of the request. Further tests follow the date boxes
 * through completion on Enter, checking on leaving and checking on generation. The last one
 * compares the dialog classes declared in the folder's headers with the registered dialogs.
 */
#include <QDir>
#include <QFileInfo>
#include <QPushButton>
#include <QRegularExpression>
#include <QSet>
#include "documents/modDocumenteTVA.h"
#include "reports/frmSituatieVenituri.h"
#include "reports/inregistraresituatiidialog.h"
#include "reports/tests/situatiidialog.h"

using Situatie = DialogSituatie;

TEST_F(Situatie, ExistaDocumenteCuTVAPrivesteFirmaPerioadaSiDocumenteleNeanulate) {
    // A second firm, whose VAT document inside the period must not count for the first one.
    const int alta = randuri::firma(QStringLiteral("Beta SRL"), {}, QStringLiteral("BT"));
    struct Caz {
        const char* ce;
        std::function<void()> documente;
        QDate inceput, sfarsit;
        bool asteptat;
    };
    const QDate ian1(2024, 1, 1), ian31(2024, 1, 31);
    // Both bounds are inclusive: 1 and 31 January count, 1 February does not. In the reversed
    // period no day can be both on or after the 31st and on or before the 1st, so the answer is
    // false although a VAT document exists on the 15th.
    const QList<Caz> cazuri = {
        {"nothing at all", [] {}, ian1, ian31, false},
        {"only a cancelled VAT invoice", [&] { document(1, "2024-01-10", 1, 1); }, ian1, ian31, false},
        {"an invoice without VAT", [&] { document(1, "2024-01-10", 0); }, ian1, ian31, false},
        {"on the start bound", [&] { document(1, "2024-01-01", 1); }, ian1, ian31, true},
        {"on the end bound", [&] { document(1, "2024-01-31", 1); }, ian1, ian31, true},
        {"a day after the end", [&] { document(1, "2024-02-01", 1); }, ian1, ian31, false},
        {"a single proforma", [&] { document(3, "2024-01-15", 1); }, ian1, ian31, true},
        {"a single delivery note", [&] { document(5, "2024-01-15", 1); }, ian1, ian31, true},
        {"a single fiscal receipt", [&] { document(11, "2024-01-15", 1); }, ian1, ian31, true},
        {"start after end", [&] { document(1, "2024-01-15", 1); }, ian31, ian1, false},
        {"another firm's documents", [&] { document(1, "2024-01-15", 1, 0, alta); }, ian1, ian31, false},
    };
    for (const auto& c : cazuri) {
        // Each case starts from an empty table. The documents are held as functions for this
        // reason: they are written by the call below and not while the list of cases is built.
        bd::executa("delete from facturi");
        c.documente();
        EXPECT_EQ(modFacturi::existaDocumenteCuTVA(firma, c.inceput, c.sfarsit), c.asteptat) << c.ce;
    }
}

TEST_F(Situatie, VenituriSiAnulateCerLayoutulDupaDocumenteleFirmei) {
    // January gets a VAT document and February one without VAT, so the period alone decides the
    // flag.
    document(1, "2024-01-20", 1);
    document(1, "2024-02-20", 0);
    struct Caz {
        bool anulate;
        const char* inceput;
        const char* sfarsit;
        rapoarte::Cerere asteptat;
    };
    using rapoarte::CerereFacturiAnulate, rapoarte::CerereVenituri;
    // The document of 20 January makes the flag true for the whole month and for that single day.
    // February and the reversed period give false, yet the request is still sent: dates in the
    // wrong order are not refused. The cancelled invoice statement follows the same rule, although
    // neither document here is cancelled.
    const QList<Caz> cazuri = {
        {false, "01/01/2024", "31/01/2024", CerereVenituri{firma, perioada("2024-01-01", "2024-01-31"), true}},
        {false, "01/02/2024", "29/02/2024", CerereVenituri{firma, perioada("2024-02-01", "2024-02-29"), false}},
        {false, "31/01/2024", "01/01/2024", CerereVenituri{firma, perioada("2024-01-31", "2024-01-01"), false}},
        {true, "20/01/2024", "20/01/2024", CerereFacturiAnulate{firma, perioada("2024-01-20", "2024-01-20"), true}},
        {true, "01/02/2024", "29/02/2024", CerereFacturiAnulate{firma, perioada("2024-02-01", "2024-02-29"), false}},
    };
    for (const auto& c : cazuri) {
        cereri.clear();
        // Held through the common base, which owns the date boxes and the button, so the steps
        // below serve both dialogs.
        std::unique_ptr<frmSituatiePerioada> d;
        if (c.anulate)
            d = std::make_unique<frmSituatieFactAnulate>();
        else
            d = std::make_unique<frmSituatieVenituri>();
        d->txtDataInitiala->seteazaTextData(QString::fromLatin1(c.inceput));
        d->txtDataFinala->seteazaTextData(QString::fromLatin1(c.sfarsit));
        d->cmdGenereaza->click();
        // a statement is always previewed: its request has no mode
        ASSERT_EQ(cereri.size(), 1) << c.inceput;
        EXPECT_TRUE(cereri[0] == c.asteptat) << c.inceput;
        // a second run with the inputs as they stand
        d->cmdGenereaza->click();
        EXPECT_EQ(cereri.size(), 2);
    }
    EXPECT_TRUE(raspunsuri->afisate.isEmpty()) << raspunsuri->ultimulText().toStdString();
}

TEST_F(Situatie, FaraFirmaDeLucruDialogulSeDeschideCuPerioadaSiRefuzaLaGenerare) {
    m_sesiune.golesteFirma();
    frmSituatieVenituri d;
    EXPECT_EQ(d.windowTitle(), "Situatie Venituri");
    // The default period runs from today to the end of the year, and it is filled in even without
    // a firm.
    EXPECT_EQ(d.txtDataInitiala->textData(), "15/03/2024");
    EXPECT_EQ(d.txtDataFinala->textData(), "31/12/2024");
    // No message on opening, unlike the clients dialog; the missing firm is reported when the
    // statement is asked for.
    EXPECT_TRUE(raspunsuri->afisate.isEmpty());
    d.cmdGenereaza->click();
    EXPECT_EQ(mesajeAfisate(), QStringList{mesajFirma});
    EXPECT_TRUE(cereri.isEmpty());
    frmSituatieFactAnulate a;
    EXPECT_EQ(a.windowTitle(), "Facturi anulate");
}

TEST_F(Situatie, OPerioadaInvalidaLaGenerareEsteRefuzataCuFocusPeCaseta) {
    struct Caz {
        const char* inceput;
        const char* sfarsit;
        const char* focus;
    };
    // The cases are an empty box, a day that does not exist (31 February), a month 13 and a
    // missing year. In the third both boxes are bad, and the focus goes to the first. The last
    // shows that generating does not complete a date, whereas Enter in the box does.
    for (const Caz& c :
         {Caz{"", "31/12/2024", "txtDataInitiala"}, Caz{"01/01/2024", "31/02/2024", "txtDataFinala"},
          Caz{"01/13/2024", "", "txtDataInitiala"}, Caz{"05/03/    ", "31/12/2024", "txtDataInitiala"}}) {
        frmSituatieVenituri d;
        arata(d);
        raspunsuri->afisate.clear();
        d.txtDataInitiala->seteazaTextData(QString::fromLatin1(c.inceput));
        d.txtDataFinala->seteazaTextData(QString::fromLatin1(c.sfarsit));
        // With the focus on the button, finding it in a date box afterwards is the work of the
        // refusal.
        d.cmdGenereaza->setFocus();
        d.cmdGenereaza->click();
        EXPECT_EQ(mesajeAfisate(), QStringList{mesajData}) << c.inceput << " " << c.sfarsit;
        EXPECT_EQ(focus(), QString::fromLatin1(c.focus));
        // The list is not cleared between cases, so it proves that none of the runs so far sent a
        // request.
        EXPECT_TRUE(cereri.isEmpty());
    }
}

// Enter and Tab part ways here: Enter repairs an empty or half-typed date before moving on, while
// leaving with a full but impossible date is reported and brings the focus back.
TEST_F(Situatie, CaseteleDeDataCompleteazaLaEnterSiVerificaLaIesire) {
    frmSituatieVenituri d;
    arata(d);
    d.txtDataInitiala->setFocus();
    // Enter in an empty box: today, and the focus moves on
    d.txtDataInitiala->goleste();
    QTest::keyClick(d.txtDataInitiala, Qt::Key_Return);
    EXPECT_EQ(d.txtDataInitiala->textData(), "15/03/2024");
    EXPECT_EQ(focus(), "txtDataFinala");
    // a half-typed date gets two-digit parts and the current year
    d.txtDataFinala->seteazaTextData(QStringLiteral("05/3 /    "));
    QTest::keyClick(d.txtDataFinala, Qt::Key_Return);
    // "05/3 " becomes day 05 and month 03, and the year comes from the fixed clock, 2024.
    EXPECT_EQ(d.txtDataFinala->textData(), "05/03/2024");
    EXPECT_TRUE(raspunsuri->afisate.isEmpty());
    // a bad date left: the message and the focus back in the box
    d.txtDataInitiala->setFocus();
    d.txtDataInitiala->seteazaTextData(QStringLiteral("30/02/2024"));
    QTest::keyClick(d.txtDataInitiala, Qt::Key_Tab);
    EXPECT_EQ(mesajeAfisate(), QStringList{mesajData});
    EXPECT_EQ(raspunsuri->afisate.last().icon, mesaje::Icon::Informatie);
    EXPECT_EQ(focus(), "txtDataInitiala");
    EXPECT_TRUE(cereri.isEmpty());
}

// Every dialog class of the folder has its row in the menu: the classes are read from the folder's headers (a class
// another one derives from is a frame, not a dialog).
TEST_F(Situatie, FiecareDialogAlDosaruluiAreRandulSau) {
    // Captures the class and its base, and matches just this form of declaration: one public base
    // whose name begins with frmSituatie, on the same line and spaced like this. A dialog header
    // written otherwise is not seen by the test.
    static const QRegularExpression clasa(QStringLiteral("class (\\w+) : public (frmSituatie\\w*)"));
    QSet<QString> clase, baze;
    // The listing does not go into subfolders, so headers of the tests are left out.
    for (const QFileInfo& f : QDir(surse() + QStringLiteral("/reports")).entryInfoList({"*.h"}, QDir::Files)) {
        QFile h(f.filePath());
        ASSERT_TRUE(h.open(QIODevice::ReadOnly));
        const QString text = QString::fromUtf8(h.readAll());
        for (auto it = clasa.globalMatch(text); it.hasNext();) {
            const auto m = it.next();
            clase << m.captured(1);
            // Being named as a base is what later removes a class from the list of dialogs.
            baze << m.captured(2);
        }
    }
    QSet<QString> inregistrate;
    for (const situatii::Dialog& d : situatii::dialoguri()) inregistrate << QString::fromLatin1(d.tip->className());
    // Without this floor the test would pass on an empty set, for instance when the folder is not
    // found.
    ASSERT_GE(clase.size(), 8);
    // If B derives from A and A from a root class, clase holds A and B while baze holds the root
    // and A, which leaves B as the one that needs a row. The difference works one way: a
    // registered dialog whose class was not read from a header is not reported.
    EXPECT_EQ(clase - baze - inregistrate, QSet<QString>());
}
