#include <sys/stat.h>
#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include "core/ceas.h"
#include "core/eroare.h"
#include "core/jurnal.h"
#include "testsupport/mediutest.h"

class Jurnal : public MediuTest {};

TEST_F(Jurnal, LiniiCuOraPe12OreSiCampGolLaFinal) {
    ceas::seteaza(QDateTime(QDate(2026, 3, 12), QTime(15, 7)));
    ASSERT_TRUE(modErrorHandling::scrieEroare("13", "Type mismatch", "incarcaClient", "idClient: 5"));
    ceas::seteaza(QDateTime(QDate(2026, 3, 13), QTime(0, 5)));
    modErrorHandling::raporteaza("Eroare incarcare date client: ", 91, "Object variable", "MAIN LOAD: ", "");
    QFile f(cale("error.log"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray continut = f.readAll();
    EXPECT_EQ(continut,
              "20260312 03:07 PM\t13\tType mismatch\tincarcaClient\tidClient: 5\r\n"
              "20260313 12:05 AM\t91\tObject variable\tMAIN LOAD: \t\r\n");
    ASSERT_EQ(raspunsuri->afisate.size(), 1);
    EXPECT_EQ(raspunsuri->afisate[0].text, "Eroare incarcare date client: \r\nObject variable");
    EXPECT_EQ(raspunsuri->afisate[0].icon, mesaje::Icon::Critic) << "a trapped error's box has the critical icon";
}

// No box shows without an icon: one the caller names none for takes its kind's.
TEST_F(Jurnal, FiecareCasetaAreIcon) {
    using mesaje::Butoane;
    using mesaje::Icon;
    mesaje::arata("raport");
    mesaje::arata("intrebare", Butoane::YesNo);
    mesaje::arata("reincercare", Butoane::RetryCancel);
    mesaje::intreaba("intreaba");
    mesaje::intreabaImplicitNu("renuntati");
    mesaje::arataNeasteptat("raspuns tarziu");
    mesaje::arataEroare("eroare", Eroare(5, "x"));
    modErrorHandling::incearca(
        "pas", [] { throw Eroare(5, "x"); }, "Eroare pas: ");
    mesaje::arata("ales", Butoane::Ok, Icon::Atentie);
    const QList<Icon> asteptat = {Icon::Informatie, Icon::Intrebare, Icon::Intrebare, Icon::Intrebare, Icon::Intrebare,
                                  Icon::Informatie, Icon::Critic,    Icon::Critic,    Icon::Atentie};
    ASSERT_EQ(raspunsuri->afisate.size(), asteptat.size());
    for (qsizetype i = 0; i < asteptat.size(); ++i)
        EXPECT_EQ(raspunsuri->afisate[i].icon, asteptat[i]) << raspunsuri->afisate[i].text.toStdString();
}

// A write cut at its bound (two desks on one document meet it in ordinary work) is no fault: whatever heading the
// step gave, one warning box in the cause's own words, no line in error.log; through raporteaza and arataEroare alike.
TEST_F(Jurnal, OScriereTaiataSeSpuneCaAtentionareInCuvinteleEiFaraJurnal) {
    modErrorHandling::raporteaza("Eroare inregistrare plata: ", EroareLegaturaTinuta{}, "scrie", "");
    mesaje::arataEroare("Eroare stergere chitanta: ", EroareDateOcupate{}, mesaje::Butoane::Ok, mesaje::Icon::Critic);
    EXPECT_TRUE(modErrorHandling::incearca(
                    "salveaza", [] { throw EroareDateOcupate(); }, "Eroare salvare serie: ", mesaje::Icon::Critic) ==
                false);
    ASSERT_EQ(raspunsuri->afisate.size(), 3);
    EXPECT_EQ(raspunsuri->afisate[0].text, EroareLegaturaTinuta().descriere);
    EXPECT_EQ(raspunsuri->afisate[1].text, EroareDateOcupate().descriere);
    EXPECT_EQ(raspunsuri->afisate[2].text, EroareDateOcupate().descriere);
    for (const mesaje::Mesaj& m : raspunsuri->afisate) EXPECT_EQ(m.icon, mesaje::Icon::Atentie) << m.text.toStdString();
    EXPECT_FALSE(QFile::exists(cale("error.log")));
}

TEST_F(Jurnal, UrmaOperatiilorNuSeScrie) {
    modGeneral::scrieOperatie("pornire", true, false);
    modGeneral::scrieOperatie("pas", false, true);
    EXPECT_FALSE(QFile::exists(cale("operatii.txt")));
    EXPECT_TRUE(modGeneral::existaFolder(folder()));
    EXPECT_FALSE(modGeneral::existaFolder(cale("nu-exista")));
}

// A link at the log's name is replaced by a new log with the line, never written through; a FIFO there is refused
// at once and left as it was.
TEST_F(Jurnal, OLegaturaLaJurnalEsteInlocuitaUnFifoRefuzat) {
    QTemporaryDir afara;
    const QString tinta = afara.filePath("error.log"), jurnal = cale("error.log");
    {
        QFile f(tinta);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("al altcuiva\n");
    }
    ASSERT_TRUE(QFile::link(tinta, jurnal));
    ASSERT_TRUE(modErrorHandling::scrieEroare("5", "Invalid call", "p", ""));
    EXPECT_FALSE(QFileInfo(jurnal).isSymLink());
    QFile f(jurnal);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_TRUE(f.readAll().endsWith("\t5\tInvalid call\tp\t\r\n"));
    QFile t(tinta);
    ASSERT_TRUE(t.open(QIODevice::ReadOnly));
    EXPECT_EQ(t.readAll(), "al altcuiva\n");

    ASSERT_TRUE(QFile::remove(jurnal));
    ASSERT_EQ(::mkfifo(QFile::encodeName(jurnal).constData(), 0600), 0);
    EXPECT_FALSE(modErrorHandling::scrieEroare("5", "Invalid call", "p", ""));
    EXPECT_EQ(QFileInfo(jurnal).isFile(), false);
}

namespace {
class Arunca : public QObject {
protected:
    bool event(QEvent* e) override {
        if (e->type() == QEvent::User) throw EroareBd(-902, "conexiune pierduta", "select 1");
        return QObject::event(e);
    }
};
}  // namespace

TEST_F(Jurnal, EroareaScapataDintrOFereastraEsteRaportataNuOpresteProgramul) {
    Arunca o;
    QEvent e(QEvent::User);
    QCoreApplication::sendEvent(&o, &e);
    ASSERT_EQ(raspunsuri->afisate.size(), 1);
    EXPECT_EQ(raspunsuri->afisate[0].text, "Eroare neprevazuta: \r\nconexiune pierduta");
    QFile f(cale("error.log"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_TRUE(f.readAll().contains("\t-902\tconexiune pierduta\tnotify\t"));
}

// Every box of a failed step names what the step was doing: no source of the program (tests aside) hands a bare
// "Eroare: " or the list's old "Eroare la executarea comenzii: " to a box as its message.
TEST_F(Jurnal, NicioCutieNuSpuneDoarEroare) {
    const QRegularExpression gol(R"re("(Eroare|Eroare la executarea comenzii)\s*:\s*")re");
    const QString radacina = QDir(surse()).canonicalPath();
    int fisiere = 0;
    QDirIterator it(radacina, {"*.h", "*.cpp"}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString cale = it.next();
        const QString relativ = cale.mid(radacina.size() + 1);
        if (relativ.contains(QLatin1String("/tests/")) || relativ.startsWith(QLatin1String("build")) ||
            relativ.startsWith(QLatin1Char('.')))
            continue;
        QFile f(cale);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << cale.toStdString();
        ++fisiere;
        const QString text = QString::fromUtf8(f.readAll());
        for (auto m = gol.globalMatch(text); m.hasNext();) {
            const auto gasit = m.next();
            ADD_FAILURE() << relativ.toStdString() << ":" << text.left(gasit.capturedStart()).count(u'\n') + 1
                          << " names no step: " << gasit.captured().toStdString();
        }
    }
    EXPECT_GT(fisiere, 200);
}
