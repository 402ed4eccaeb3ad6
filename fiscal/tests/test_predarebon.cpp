#include <gtest/gtest.h>
#include <QCursor>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLocale>
#include <QProcess>
#include <QThread>
#include <QTimer>
#include <memory>
#include <optional>
#include "core/ceas.h"
#include "core/eroare.h"
#include "core/tabelsetari.h"
#include "fiscal/modCasaMarcat.h"
#include "fiscal/tests/casa_simulata.h"
#include "testsupport/mediutest.h"

using namespace modCasaMarcat;

namespace {

// checks close together, five seconds in all (long enough for a device program on a loaded machine);
// an answer read once its size held for 10 ms
const Asteptare scurta{250, 20, 10};

struct Dispozitiv {
    const char* casa;
    const char* dialect;
};
const Dispozitiv dispozitive[] = {
    {"PARTNER", "partner"},
    {"DATECS (maxim 6 clase de TVA)", "datecs"},
    {"DATECS (maxim 7 clase de TVA)", "datecs"},
    {"ELTRADE", "eltrade"},
    {"ORGTECH", "orgtech"},
    {"ACTIVA ROYAL EJ", "activa"},
};

}  // namespace

// An exchange folder watched by the simulated device program of one dialect.
class PredareBon : public MediuTest {
protected:
    void SetUp() override {
        MediuTest::SetUp();
        QLocale::setDefault(QLocale::c());
        schimb = folder() + "/schimb";
        ASSERT_TRUE(QDir().mkpath(schimb));
        ASSERT_TRUE(tabelsetari::CaleBonFiscal.scrieText(schimb));
        ceas::seteaza(QDateTime(QDate(2026, 3, 12), QTime(9, 5, 30)));
    }
    void TearDown() override {
        for (auto& p : casePornite) {
            p->kill();
            p->waitForFinished(3000);
        }
        casePornite.clear();
        QLocale::setDefault(QLocale::system());
        MediuTest::TearDown();
    }
    static QString script() { return surse() + "/fiscal/tests/casa_simulata.py"; }
    void pornesteCasa(const QString& dialect, const QString& mod = "ok") {
        ASSERT_TRUE(casaGata(lanseazaCasaSimulata(casePornite, script(), {dialect, schimb, mod})));
    }
    // One exchange folder a row ("<folder>/casa<n>/schimb"), each watched by its own device program,
    // all started at once; "activa" gets its folder only, its program is started by the hand-over.
    QStringList pornesteCase(const QStringList& dialecte, const QString& mod) {
        QStringList foldere;
        QList<QProcess*> procese;
        for (int i = 0; i < dialecte.size(); ++i) {
            foldere.append(folder() + QStringLiteral("/casa%1/schimb").arg(i));
            EXPECT_TRUE(QDir().mkpath(foldere.last()));
            if (dialecte[i] != "activa")
                procese.append(lanseazaCasaSimulata(casePornite, script(), {dialecte[i], foldere.last(), mod}));
        }
        for (QProcess* p : procese) EXPECT_TRUE(casaGata(p)) << "a device program did not start";
        return foldere;
    }
    // The row's exchange folder becomes the program's.
    void folosesteSchimb(const QString& f) {
        schimb = f;
        EXPECT_TRUE(tabelsetari::CaleBonFiscal.scrieText(f));
    }
    // What the device program took, kept beside its exchange folder.
    QByteArray primit(const QString& dialect) const {
        return citeste(QFileInfo(schimb).path() + QStringLiteral("/primit-") + dialect + ".bon");
    }
    // ACTIVA ROYAL EJ: its program in the exchange folder and the program the hand-over starts.
    void pregatesteActiva(const QString& mod = "ok") {
        scrieFisier(schimb + "/FPRWIN.EXE", "");
        const QString start = folder() + "/start.sh";
        // its first line marks, beside the exchange folder, that it was started
        scrieFisier(start, "#!/bin/sh\n: > ../activa-pornit\nexec /usr/bin/python3 '" + script().toUtf8() +
                               "' activa \"$PWD\" " + mod.toUtf8() + "\n");
        QFile::setPermissions(start, QFile::permissions(start) | QFileDevice::ExeOwner);
        ASSERT_TRUE(tabelsetari::ProgramPornireCasaMarcat.scrieText(start));
    }
    static void scrieFisier(const QString& cale, const QByteArray& continut) {
        QFile f(cale);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(continut);
    }
    static QByteArray citeste(const QString& cale) {
        QFile f(cale);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<lipsa>");
    }
    Rezultat preda(const QString& tip, const Asteptare& a = scurta, long long nr = 17) {
        EXPECT_TRUE(tabelsetari::CasaMarcat.scrieText(tip));
        Bon bon;
        LinieBon l;
        l.idProdus = 12;
        l.denumire = "Paine; alba\r\nT;1;;;";  // must stay one field of one line
        l.pretCuTva = 3.5;
        l.cantitate = 2;
        l.cotaTva = 19;
        l.um = "buc";
        l.discountCuTva = 0.7;
        bon.linii.append(l);
        bon.discountProcent = 10;
        bon.codPlata = codPlata("numerar", casa(tip), tabelsetari::programCasaFprint());
        bon.total = 5.67;
        bon.mesaj = "Multumim!";
        scrieBon(fisierBon(tip), tip, bon);
        trimis = citeste(caleLucru(fisierBon(tip)));
        return sendBon(tip, fisierBon(tip), nr, a);
    }
    QString arhiva(long long nr = 17) const { return folder() + "/bonuri/" + numeArhiva(ceas::acum(), nr); }

    QString schimb;
    QByteArray trimis;
    std::vector<std::unique_ptr<QProcess>> casePornite;
};

TEST_F(PredareBon, TiparitLaFiecareCasa) {
    QStringList dialecte;
    for (const auto& d : dispozitive) dialecte.append(d.dialect);
    const QStringList foldere = pornesteCase(dialecte, "ok");
    for (int i = 0; i < int(std::size(dispozitive)); ++i) {
        const Dispozitiv& d = dispozitive[i];
        SCOPED_TRACE(d.casa);
        folosesteSchimb(foldere.value(i));
        if (QString(d.dialect) == "activa") pregatesteActiva();
        raspunsuri->afisate.clear();
        const Rezultat r = preda(d.casa);
        EXPECT_TRUE(r.tiparit);
        EXPECT_EQ(r.motiv, "");
        // the device got the work file whole, and the archive holds the same bytes
        EXPECT_EQ(primit(d.dialect), trimis);
        EXPECT_EQ(citeste(arhiva()), trimis);
        EXPECT_FALSE(QFile::exists(caleLucru(fisierBon(d.casa))));
        const bool cuMesaj = QString(d.dialect) == "datecs" || QString(d.dialect) == "activa";
        EXPECT_EQ(raspunsuri->aAfisat("Bon fiscal in curs de tiparire!"), cuMesaj);
    }
}

TEST_F(PredareBon, RaspunsFprintCititOSingurData) {
    ASSERT_TRUE(tabelsetari::ProgramCasaMarcat.scrieText("FPRINT"));
    pornesteCasa("datecs");
    const Rezultat r = preda("DATECS (maxim 6 clase de TVA)");
    EXPECT_TRUE(r.tiparit) << r.motiv.toStdString();
    EXPECT_FALSE(QFile::exists(schimb + "/Tarvelo.out"));
    EXPECT_TRUE(trimis.contains("T,1,______,_,__;0;5.67;;;;\r\n"));
}

TEST_F(PredareBon, RaspunsDeEroare) {
    struct Caz {
        const char* casa;
        const char* dialect;
        QString motiv;
        Asteptare asteptare = scurta;
    };
    const Caz cazuri[] = {
        {"PARTNER", "partner", "0x2B;\"eroare ceruta\""},
        {"DATECS (maxim 7 clase de TVA)", "datecs", textEroriBon},
        {"ORGTECH", "orgtech", "0x2B;\"eroare ceruta\""},
        // only "Tarvelo.err": the whole wait, then the reason; the device, already watching, answers
        // within a fraction of it
        {"ELTRADE", "eltrade", textEroriBon, {16, 50}},
    };
    QStringList dialecte;
    for (const auto& c : cazuri) dialecte.append(c.dialect);
    const QStringList foldere = pornesteCase(dialecte, "eroare");
    for (int i = 0; i < int(std::size(cazuri)); ++i) {
        const Caz& c = cazuri[i];
        SCOPED_TRACE(c.casa);
        folosesteSchimb(foldere.value(i));
        const Rezultat r = preda(c.casa, c.asteptare);
        EXPECT_FALSE(r.tiparit);
        EXPECT_EQ(r.motiv, c.motiv);
    }
}

TEST_F(PredareBon, FaraRaspunsInTimpulAsteptarii) {
    struct Caz {
        const char* casa;
        const char* dialect;
        QString motiv;
    };
    const Caz cazuri[] = {
        {"PARTNER", "partner", textNepornit},
        {"DATECS (maxim 6 clase de TVA)", "datecs", textNepornitDatecs()},
        {"ELTRADE", "eltrade", textNepornit},
        {"ORGTECH", "orgtech", textNepornit},
    };
    QStringList dialecte;
    for (const auto& c : cazuri) dialecte.append(c.dialect);
    const QStringList foldere = pornesteCase(dialecte + QStringList{"activa"}, "tacut");
    for (int i = 0; i < int(std::size(cazuri)); ++i) {
        const Caz& c = cazuri[i];
        SCOPED_TRACE(c.casa);
        folosesteSchimb(foldere.value(i));
        QElapsedTimer t;
        t.start();
        const Rezultat r = preda(c.casa, {2, 50});
        EXPECT_FALSE(r.tiparit);
        EXPECT_EQ(r.motiv, c.motiv);
        EXPECT_GE(t.elapsed(), 50);
    }
    // ACTIVA ROYAL EJ gives no reason of its own
    folosesteSchimb(foldere.last());
    pregatesteActiva("tacut");
    const Rezultat r = preda("ACTIVA ROYAL EJ", {2, 50});
    EXPECT_FALSE(r.tiparit);
    EXPECT_EQ(r.motiv, "");
}

// While the device is awaited the pointer is the hourglass and the status line says so; both go after.
TEST_F(PredareBon, AsteptareaSeVedeInCursorSiInLiniaDeStare) {
    pornesteCasa("eltrade", "tacut");
    std::optional<Qt::CursorShape> inTimp;
    QStringList stariInTimp;
    // looks at the first turn of the event loop, which is the wait for the device
    QTimer privire;
    privire.setSingleShot(true);
    QObject::connect(&privire, &QTimer::timeout, [&] {
        if (QGuiApplication::overrideCursor()) inTimp = QGuiApplication::overrideCursor()->shape();
        stariInTimp = raspunsuri->stari;
    });
    privire.start(0);
    const Rezultat r = preda("ELTRADE", {2, 50});
    EXPECT_FALSE(r.tiparit);
    EXPECT_EQ(inTimp, Qt::WaitCursor);
    EXPECT_EQ(stariInTimp, QStringList{"Se asteapta raspunsul casei de marcat\u2026"});
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    EXPECT_EQ(raspunsuri->stari.value(1, "nimic"), "") << "the status line is cleared after the wait";
}

// The program's wait is 15 checks one second apart. The same mechanism, run here with checks a tenth
// of a second apart: the first at once, 14 pauses in all, then the judgement.
TEST_F(PredareBon, AsteptareaReala) {
    EXPECT_EQ(asteptareImplicita().verificari, 15);
    EXPECT_EQ(asteptareImplicita().pauzaMs, 1000);
    pornesteCasa("eltrade", "eroare");
    const Asteptare a{15, 100};
    QElapsedTimer t;
    t.start();
    const Rezultat r = preda("ELTRADE", a);
    EXPECT_GE(t.elapsed(), 14 * a.pauzaMs - 10);
    EXPECT_LT(t.elapsed(), 14 * asteptareImplicita().pauzaMs) << "the pause given is the one waited, not the program's";
    EXPECT_FALSE(r.tiparit);
    EXPECT_EQ(r.motiv, textEroriBon);
}

// Nobody takes the receipt: what an earlier receipt left is no answer to this one.
TEST_F(PredareBon, RaspunsurileVechiSeStergInaintePredarii) {
    struct Caz {
        const char* casa;
        QStringList vechi;
        QString motiv;
    };
    const Caz cazuri[] = {
        {"PARTNER", {"Tarvelo.bon.log"}, textNepornit},
        {"DATECS (maxim 6 clase de TVA)", {"Tarvelo.out"}, textNepornitDatecs()},
        {"ELTRADE", {"Tarvelo.rep", "Tarvelo.err"}, textNepornit},
        {"ORGTECH", {"vsuerr.log"}, textNepornit},
    };
    for (const auto& c : cazuri) {
        SCOPED_TRACE(c.casa);
        scrieFisier(schimb + "/" + fisierBon(c.casa), "bon vechi neluat\r\n");
        for (const QString& v : c.vechi) {
            scrieFisier(schimb + "/" + v, "0x0;\r\n");
            QFile::setPermissions(schimb + "/" + v, QFileDevice::ReadOwner);
        }
        const Rezultat r = preda(c.casa, {2, 50});
        EXPECT_FALSE(r.tiparit);
        EXPECT_EQ(r.motiv, c.motiv);
        for (const QString& v : c.vechi) EXPECT_FALSE(QFile::exists(schimb + "/" + v)) << v.toStdString();
        // the new receipt waits in the exchange folder, the archive copy of the same minute replaced
        EXPECT_EQ(citeste(schimb + "/" + fisierBon(c.casa)), trimis);
        EXPECT_EQ(citeste(arhiva()), trimis);
    }
}

TEST_F(PredareBon, ActivaFaraFprWinNuPornesteNimic) {
    pregatesteActiva();
    QFile::remove(schimb + "/FPRWIN.EXE");
    const Rezultat r = preda("ACTIVA ROYAL EJ");
    EXPECT_FALSE(r.tiparit);
    EXPECT_EQ(r.motiv, "");
    EXPECT_TRUE(
        raspunsuri->aAfisat("Bonul fiscal nu poate fi tiparit. Verificati ca programul FprWin sa se afle in "
                            "directorul " +
                            QDir::toNativeSeparators(schimb + "/")));
    EXPECT_FALSE(raspunsuri->aAfisat("Bon fiscal in curs de tiparire!"));
    EXPECT_EQ(citeste(schimb + "/Tarvelo.bon"), trimis);
    QThread::msleep(100);  // a shell started by mistake has marked it by now
    EXPECT_FALSE(QFile::exists(folder() + "/activa-pornit"));
    EXPECT_FALSE(QFile::exists(folder() + "/primit-activa.bon"));
}

TEST_F(PredareBon, ActivaCuProgramDePornireLipsa) {
    pregatesteActiva();
    ASSERT_TRUE(tabelsetari::ProgramPornireCasaMarcat.scrieText(folder() + "/nu exista; rm -rf x"));
    const Rezultat r = preda("ACTIVA ROYAL EJ", {2, 50});
    EXPECT_FALSE(r.tiparit);
    EXPECT_TRUE(r.motiv.startsWith("Programul casei de marcat nu poate fi pornit: ")) << r.motiv.toStdString();
}

// An exchange folder the receipt cannot reach (missing, or its files' names past the system's limit): nothing was
// handed over, so the receipt is not printed, told by its cause naming the folder; the receipt is not lost.
TEST_F(PredareBon, FolderulDeSchimbDeNeatinsLasaBonulNetiparit) {
    QString lung = folder() + "/lung";
    while (lung.size() < 4090) lung += '/' + QString(std::min<qsizetype>(200, 4089 - lung.size()), u'd');
    ASSERT_TRUE(QDir().mkpath(lung));
    const struct {
        QString folder, motiv;
    } cazuri[] = {
        {folder() + "\\nu exista", "Nu exista directorul " + folder() +
                                       "/nu exista/, folderul casei de marcat din setarea CaleBonFiscal. Creati-l "
                                       "sau alegeti alt folder din meniul Optiuni -> Setari program, pagina Setari "
                                       "casa de marcat (Cale fisier bon)."},
        {lung, "Fisierul " + caleLucru("Tarvelo.bon") + " nu poate fi mutat in folderul casei de marcat " + lung +
                   "/: numele este prea lung. Verificati ca programul sa poata scrie in acest folder (setarea "
                   "CaleBonFiscal)."},
    };
    for (const auto& c : cazuri) {
        SCOPED_TRACE(c.folder.left(80).toStdString());
        ASSERT_TRUE(tabelsetari::CaleBonFiscal.scrieText(c.folder));
        Rezultat r;
        ASSERT_NO_THROW(r = preda("PARTNER"));
        EXPECT_FALSE(r.tiparit);
        EXPECT_EQ(r.motiv, c.motiv);
        EXPECT_EQ(citeste(caleLucru("Tarvelo.bon")), trimis);
    }
}

TEST_F(PredareBon, CasaNecunoscutaNuAsteapta) {
    QElapsedTimer t;
    t.start();
    ASSERT_TRUE(tabelsetari::CasaMarcat.scrieText("ALTA"));
    scrieFisier(caleLucru("Tarvelo.bon"), "x\r\n");
    const Rezultat r = sendBon("ALTA", "Tarvelo.bon", 3);
    EXPECT_FALSE(r.tiparit);
    EXPECT_LT(t.elapsed(), 10000) << "the 14 seconds of checks are not waited";
}

// A link at the receipt's name or at its archive copy's is replaced, never written through: what it points to,
// outside the program folder, stays as it was.
TEST_F(PredareBon, BonulSiArhivaNuScriuPrinLegatura) {
    QTemporaryDir afara;
    const QString tinta = afara.filePath("tinta"), bon = caleLucru("Tarvelo.bon");
    scrieFisier(tinta, "al altcuiva");
    ASSERT_TRUE(QDir().mkpath(folder() + "/bonuri"));
    for (const QString& nume : {bon, arhiva(3)}) ASSERT_TRUE(QFile::link(tinta, nume));
    incepeBon("Tarvelo.bon", "PARTNER");
    scrieLinieText("Tarvelo.bon", "PARTNER", "Multumim!");
    EXPECT_FALSE(QFileInfo(bon).isSymLink());
    const QByteArray scris = citeste(bon);
    EXPECT_TRUE(scris.contains("Multumim!"));
    ASSERT_TRUE(tabelsetari::CasaMarcat.scrieText("ALTA"));
    EXPECT_FALSE(sendBon("ALTA", "Tarvelo.bon", 3).tiparit);
    EXPECT_FALSE(QFileInfo(arhiva(3)).isSymLink());
    EXPECT_EQ(citeste(arhiva(3)), scris);
    EXPECT_EQ(citeste(tinta), "al altcuiva");
}

// A link in place of the archive folder "bonuri" goes itself, a folder of the program's made in its place: the folder
// it pointed to is left as it was, no copy written into it.
TEST_F(PredareBon, ArhivaNuScriePrintrOLegaturaLaFolder) {
    QTemporaryDir afara;
    ASSERT_TRUE(afara.isValid());
    scrieFisier(afara.filePath("al altcuiva"), "pastrat");
    ASSERT_TRUE(QFile::link(afara.path(), folder() + "/bonuri"));
    incepeBon("Tarvelo.bon", "PARTNER");
    scrieLinieText("Tarvelo.bon", "PARTNER", "Multumim!");
    const QByteArray scris = citeste(caleLucru("Tarvelo.bon"));
    ASSERT_TRUE(tabelsetari::CasaMarcat.scrieText("ALTA"));
    EXPECT_FALSE(sendBon("ALTA", "Tarvelo.bon", 3).tiparit);
    EXPECT_FALSE(QFileInfo(folder() + "/bonuri").isSymLink());
    EXPECT_EQ(citeste(arhiva(3)), scris);
    EXPECT_EQ(QDir(afara.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"al altcuiva"});
    EXPECT_EQ(citeste(afara.filePath("al altcuiva")), "pastrat");
}
