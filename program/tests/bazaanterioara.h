#pragma once
// A database made with an earlier release's scripts (program/tests/fixtures/release-1, release-1.1 or release-1.2, the
// sql/ folder as that release shipped it), open, with the shipped "update.dat" in the program folder so the program's
// own upgrade can bring it up to date.
#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <filesystem>
#include "core/bazadate.h"
#include "core/globale.h"
#include "core/instalare.h"
#include "core/setari.h"
#include "testsupport/mediutest.h"

class BazaReleaseAnterior : public MediuTest {
protected:
    // The folder of the release whose scripts make the database: release-1 (1.0), release-1.1 or release-1.2.
    virtual QString release() const { return "release-1"; }
    void SetUp() override {
        MediuTest::SetUp();
        ASSERT_TRUE(setari::scrie("ConnectionString", instalare::conexiuneImplicita));
        ASSERT_TRUE(setari::scrie("ModLucru", "Local"));
        const QString sablon = sablonRelease();
        if (QFileInfo::exists(sablon)) {
            ASSERT_TRUE(copiaza(sablon, cale("date.fdb")));
        } else {
            faBazaDinScripturi();
            if (HasFatalFailure()) return;
            // made under a name of this process's own, then renamed: racing processes never see half a file
            const QString temp = sablon + QString(".%1.tmp").arg(QCoreApplication::applicationPid());
            QFile::remove(temp);
            if (copiaza(cale("date.fdb"), temp) && !QFile::rename(temp, sablon)) QFile::remove(temp);
        }
        const auto conectare = modBazaDate::deschideConexiune(instalare::conexiuneImplicita);
        ASSERT_TRUE(conectare) << conectare.descriere.toStdString();
        ASSERT_TRUE(QDir().mkpath(cale("salvari")));
        ASSERT_TRUE(setari::scrie("DestinatieSalvari", cale("salvari")));
        ASSERT_TRUE(QFile::copy(cale("sql/update.dat"), cale("update.dat")));
    }
    void TearDown() override {
        modBazaDate::inchideConexiune();
        MediuTest::TearDown();
    }

    // Every table and view with its columns (type, length, precision, scale, not null), every index (its table,
    // columns or expression, unique, descending; the engine's own names left out) and every sequence.
    static QStringList schema() {
        QStringList s;
        bd::Interogare c(
            "select trim(rf.rdb$relation_name) t, trim(rf.rdb$field_name) c, f.rdb$field_type tip, "
            "coalesce(f.rdb$field_sub_type, 0) sub, coalesce(f.rdb$character_length, 0) lung, "
            "coalesce(f.rdb$field_precision, 0) prec, coalesce(f.rdb$field_scale, 0) scala, "
            "coalesce(rf.rdb$null_flag, f.rdb$null_flag, 0) nenul from rdb$relation_fields rf "
            "join rdb$relations r on r.rdb$relation_name = rf.rdb$relation_name "
            "join rdb$fields f on f.rdb$field_name = rf.rdb$field_source where coalesce(r.rdb$system_flag, 0) = 0");
        while (c.next())
            s << QString("coloana %1.%2 %3/%4 (%5) %6,%7%8")
                     .arg(c.text("t"), c.text("c"))
                     .arg(c.intreg("tip"))
                     .arg(c.intreg("sub"))
                     .arg(c.intreg("lung"))
                     .arg(c.intreg("prec"))
                     .arg(c.intreg("scala"))
                     .arg(c.intreg("nenul") ? " not null" : "");
        bd::Interogare i(
            "select trim(i.rdb$index_name) n, trim(i.rdb$relation_name) t, coalesce(i.rdb$unique_flag, 0) u, "
            "coalesce(i.rdb$index_type, 0) d, cast(i.rdb$expression_source as varchar(2000)) e from rdb$indices i "
            "where coalesce(i.rdb$system_flag, 0) = 0");
        while (i.next()) {
            QStringList campuri;
            bd::Interogare seg(
                "select trim(rdb$field_name) c from rdb$index_segments where rdb$index_name = ? "
                "order by rdb$field_position",
                {i.text("n")});
            while (seg.next()) campuri << seg.text("c");
            const QString nume = i.text("n").startsWith("RDB$") ? QString("(al motorului)") : i.text("n");
            s << QString("index %1 %2 (%3%4)%5%6")
                     .arg(i.text("t"), nume, campuri.join(","), i.text("e").simplified().toLower())
                     .arg(i.intreg("u") ? " unique" : "")
                     .arg(i.intreg("d") ? " desc" : "");
        }
        // the keys: a primary or unique key by its columns, a foreign key by its name, columns, the columns it names
        // and what a delete or change of those does
        const auto segmente = [](const QString& index) {
            QStringList campuri;
            bd::Interogare seg(
                "select trim(rdb$field_name) c from rdb$index_segments where rdb$index_name = ? "
                "order by rdb$field_position",
                {index});
            while (seg.next()) campuri << seg.text("c");
            return campuri.join(",");
        };
        bd::Interogare k(
            "select trim(c.rdb$constraint_name) n, trim(c.rdb$constraint_type) tip, trim(c.rdb$relation_name) t, "
            "trim(c.rdb$index_name) i, trim(p.rdb$relation_name) pt, trim(p.rdb$index_name) pi, "
            "trim(r.rdb$update_rule) ru, trim(r.rdb$delete_rule) rd from rdb$relation_constraints c "
            "left join rdb$ref_constraints r on r.rdb$constraint_name = c.rdb$constraint_name "
            "left join rdb$relation_constraints p on p.rdb$constraint_name = r.rdb$const_name_uq "
            "where c.rdb$constraint_type in ('PRIMARY KEY', 'UNIQUE', 'FOREIGN KEY')");
        while (k.next()) {
            if (k.text("tip") != "FOREIGN KEY")
                s << QString("cheie %1 %2 (%3)").arg(k.text("tip"), k.text("t"), segmente(k.text("i")));
            else
                s << QString("cheie %1 %2 (%3) -> %4 (%5) update %6 delete %7")
                         .arg(k.text("n"), k.text("t"), segmente(k.text("i")), k.text("pt"), segmente(k.text("pi")),
                              k.text("ru"), k.text("rd"));
        }
        bd::Interogare g(
            "select trim(rdb$generator_name) n from rdb$generators where coalesce(rdb$system_flag, 0) = 0");
        while (g.next()) s << "secventa " + g.text("n");
        s.sort();
        return s;
    }

private:
    QString scripturi() const { return QDir(surse()).filePath("program/tests/fixtures/" + release()); }

    // The release's scripts run on a new "date.fdb" of the test's folder, closed afterwards.
    void faBazaDinScripturi() {
        bd::creeazaBazaDate(cale("date.fdb"), "SYSDBA", {});
        faraAsteptareaDiscului(cale("date.fdb"));
        const auto conectare = modBazaDate::deschideConexiune(instalare::conexiuneImplicita);
        ASSERT_TRUE(conectare) << conectare.descriere.toStdString();
        const QDir vechi(scripturi());
        for (const char* s : {"schema.sql", "gestiune.sql", "date_initiale.sql"}) bd::ruleazaScript(vechi.filePath(s));
        ASSERT_TRUE(modBazaDate::inchideConexiune());
    }

    // Running the scripts was most of each test's time: the database they make is kept once for every
    // test process (keyed by the scripts' contents) and copied for each test.
    QString sablonRelease() const {
        QCryptographicHash h(QCryptographicHash::Sha1);
        h.addData(QByteArrayLiteral("release anterior, scriere asincrona"));
        h.addData(release().toUtf8());
        for (const char* s : {"schema.sql", "gestiune.sql", "date_initiale.sql"}) {
            QFile f(QDir(scripturi()).filePath(s));
            if (f.open(QIODevice::ReadOnly)) h.addData(f.readAll());
        }
        const QString dir = QDir(QDir::tempPath()).filePath("tarvelo-sabloane");
        QDir().mkpath(dir);
        return QDir(dir).filePath("release-" + QString::fromLatin1(h.result().toHex()) + ".fdb");
    }

    // A copy that does not wait for the disk, as the fixture's own copies.
    static bool copiaza(const QString& din, const QString& in) {
        std::error_code ec;
        std::filesystem::copy_file(din.toStdString(), in.toStdString(), ec);
        return !ec && QFile::setPermissions(in, QFile::ReadOwner | QFile::WriteOwner);
    }
};

// Release 1.1.
class BazaRelease11 : public BazaReleaseAnterior {
protected:
    QString release() const override { return "release-1.1"; }
};
