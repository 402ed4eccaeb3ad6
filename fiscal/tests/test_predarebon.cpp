#include <gtest/gtest.h>
#include <QCursor>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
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
#include "testsupport/mediutest.h"

using namespace modCasaMarcat;

namespace {

// long enough for a device program started under a loaded machine
const Asteptare scurta{20, 250};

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
        auto p = std::make_unique<QProcess>();
        p->setProcessChannelMode(QProcess::ForwardedChannels);
        p->start("/usr/bin/python3", {script(), dialect, schimb, mod});
        ASSERT_TRUE(p->waitForStarted(5000));
        casePornite.push_back(std::move(p));
    }
    // ACTIVA ROYAL EJ: its program in the exchange folder and the program the hand-over starts.
    void pregatesteActiva(const QString& mod = "ok") {
        scrieFisier(schimb + "/FPRWIN.EXE", "");
        const QString start = folder() + "/start.sh";
        scrieFisier(start, "#!/bin/sh\nexec /usr/bin/python3 '" + script().toUtf8() + "' activa \"$PWD\" " +
                               mod.toUtf8() + "\n");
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
    for (const auto& d : dispozitive) {
        SCOPED_TRACE(d.casa);
        QFile::remove(folder() + QStringLiteral("/primit-") + d.dialect + ".bon");
        if (QString(d.dialect) == "activa")
            pregatesteActiva();
        else
            pornesteCasa(d.dialect);
        raspunsuri->afisate.clear();
        const Rezultat r = preda(d.casa);
        EXPECT_TRUE(r.tiparit);
        EXPECT_EQ(r.motiv, "");
        // the device got the work file whole, and the archive holds the same bytes
        EXPECT_EQ(citeste(folder() + QStringLiteral("/primit-") + d.dialect + ".bon"), trimis);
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
    };
    const Caz cazuri[] = {
        {"PARTNER", "partner", "0x2B;\"eroare ceruta\""},
        {"DATECS (maxim 7 clase de TVA)", "datecs", textEroriBon},
        {"ORGTECH", "orgtech", "0x2B;\"eroare ceruta\""},
        {"ELTRADE", "eltrade", textEroriBon},  // only "Tarvelo.err": the whole wait, then the reason
    };
    for (const auto& c : cazuri) {
        SCOPED_TRACE(c.casa);
        pornesteCasa(c.dialect, "eroare");
        const Rezultat r = preda(c.casa);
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
    for (const auto& c : cazuri) {
        SCOPED_TRACE(c.casa);
        pornesteCasa(c.dialect, "tacut");
        QElapsedTimer t;
        t.start();
        const Rezultat r = preda(c.casa, {4, 100});
        EXPECT_FALSE(r.tiparit);
        EXPECT_EQ(r.motiv, c.motiv);
        EXPECT_GE(t.elapsed(), 300);
    }
    // ACTIVA ROYAL EJ gives no reason of its own
    pregatesteActiva("tacut");
    const Rezultat r = preda("ACTIVA ROYAL EJ", {4, 100});
    EXPECT_FALSE(r.tiparit);
    EXPECT_EQ(r.motiv, "");
}

// While the device is awaited the pointer is the hourglass and the status line says so; both go after.
TEST_F(PredareBon, AsteptareaSeVedeInCursorSiInLiniaDeStare) {
    pornesteCasa("eltrade", "tacut");
    std::optional<Qt::CursorShape> inTimp;
    QStringList stariInTimp;
    QTimer::singleShot(150, [&] {
        if (QGuiApplication::overrideCursor()) inTimp = QGuiApplication::overrideCursor()->shape();
        stariInTimp = raspunsuri->stari;
    });
    const Rezultat r = preda("ELTRADE", {4, 100});
    EXPECT_FALSE(r.tiparit);
    EXPECT_EQ(inTimp, Qt::WaitCursor);
    EXPECT_EQ(stariInTimp, QStringList{"Se asteapta raspunsul casei de marcat\u2026"});
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    EXPECT_EQ(raspunsuri->stari.value(1, "nimic"), "") << "the status line is cleared after the wait";
}

// 15 checks one second apart: the first at once, about 14 seconds in all.
TEST_F(PredareBon, AsteptareaReala) {
    pornesteCasa("eltrade", "eroare");
    QElapsedTimer t;
    t.start();
    const Rezultat r = preda("ELTRADE", {});
    EXPECT_GE(t.elapsed(), 13900);
    EXPECT_LT(t.elapsed(), 28000) << "not twice the checks' time, even on a loaded machine";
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
    QThread::msleep(300);
    EXPECT_FALSE(QFile::exists(folder() + "/primit-activa.bon"));
}

TEST_F(PredareBon, ActivaCuProgramDePornireLipsa) {
    pregatesteActiva();
    ASSERT_TRUE(tabelsetari::ProgramPornireCasaMarcat.scrieText(folder() + "/nu exista; rm -rf x"));
    const Rezultat r = preda("ACTIVA ROYAL EJ", {2, 50});
    EXPECT_FALSE(r.tiparit);
    EXPECT_TRUE(r.motiv.startsWith("Programul casei de marcat nu poate fi pornit: ")) << r.motiv.toStdString();
}

TEST_F(PredareBon, FolderulDeSchimbLipsaEsteOEroare) {
    ASSERT_TRUE(tabelsetari::CaleBonFiscal.scrieText(folder() + "\\nu exista"));
    EXPECT_THROW(preda("PARTNER"), Eroare);
    // the receipt is not lost
    EXPECT_EQ(citeste(caleLucru("Tarvelo.bon")), trimis);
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
