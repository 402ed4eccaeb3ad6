#include "core/instalare.h"
#include <QDir>
#include <QFileInfo>
#include "core/bazadate.h"
#include "core/eroare.h"
#include "core/folderprogram.h"
#include "core/setari.h"
#include "core/tabelsetari.h"
#include "core/versiune.h"

namespace instalare {

void pregatesteFirebird() {
    if (qEnvironmentVariableIsEmpty("FIREBIRD_LOCK")) {
        const QString lock = QDir(folderprogram::cale()).filePath(QStringLiteral(".fblock"));
        QDir().mkpath(lock);
        qputenv("FIREBIRD_LOCK", QFile::encodeName(lock));
    }
    // The embedded engine lives in this process: a sort keeps at most 8 MB of its runs in memory, as an
    // engine of one connection does, and writes the rest to temporary files, where the shared server's
    // default would hold up to 64 MB in the program's memory for one statement (a statement of products
    // or clients groups and orders by their names, fixed-width in the sort).
    if (qEnvironmentVariableIsEmpty("FIREBIRD")) {
        const QString radacina = QDir(folderprogram::cale()).filePath(QStringLiteral(".fbconf"));
        const QByteArray configurare = QByteArrayLiteral("TempCacheLimit = 8M\nUdfAccess = None\n");
        QFile f(QDir(radacina).filePath(QStringLiteral("firebird.conf")));
        const bool laZi = f.open(QIODevice::ReadOnly) && f.readAll() == configurare;
        f.close();
        if (laZi || (QDir().mkpath(radacina) && f.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
                     f.write(configurare) == configurare.size() && f.flush()))
            qputenv("FIREBIRD", QFile::encodeName(radacina));
    }
}

void creeazaBazaLocala(const QString& cale, bool cuTabeleGestiune) {
    bd::creeazaBazaDate(cale, QStringLiteral("SYSDBA"), {});
    const QString sir = QStringLiteral("UID=SYSDBA;DBNAME=") + cale;
    if (const auto r = modBazaDate::deschideConexiune(sir); !r) throw Eroare(r.numar, r.descriere);
    try {
        for (const QString& s : bd::scripturiSchema(cuTabeleGestiune)) bd::ruleazaScript(s);
        // the schema version is the program's own, kept only in the build
        bd::executa(QStringLiteral("update software set versiunebd=?"), {QStringLiteral(TARVELO_VERSIUNE)});
    } catch (...) {
        modBazaDate::inchideConexiune();
        QFile::remove(cale);
        throw;
    }
    modBazaDate::inchideConexiune();
}

const QList<QPair<QString, QString>>& valoriInitiale() {
    static const QList<QPair<QString, QString>> v = {
        {tabelsetari::ConnectionString.numeSetare(), conexiuneImplicita},
        {tabelsetari::ModLucru.numeSetare(), QStringLiteral("Local")},
        {tabelsetari::ZileScadenta.numeSetare(), QStringLiteral("30")},
        {tabelsetari::CotaTVA.numeSetare(), QStringLiteral("21")},
        // the first invoice opens in the preview, its amount in words with blanks
        {tabelsetari::TiparireDupaInregistrare.numeSetare(), QStringLiteral("True")},
        {tabelsetari::SumaInLitereCuSpatii.numeSetare(), QStringLiteral("True")},
        // one invoice per page, as the options show it until the user picks another layout
        {tabelsetari::TiparireFacturaSimpla.numeSetare(), QStringLiteral("True")},
        {tabelsetari::TiparireFacturaChitanta.numeSetare(), QStringLiteral("False")},
        {tabelsetari::TiparireFacturaFactura.numeSetare(), QStringLiteral("False")},
    };
    return v;
}

void initializeaza() {
    if (setari::exista()) return;
    QString motiv;
    for (const auto& [nume, valoare] : valoriInitiale())
        if (!setari::scrie(nume, valoare, {}, &motiv))
            throw Eroare(eroare::FaraNumar, QStringLiteral("Nu pot scrie setarile: ") + motiv);
    const QString baza = QDir(folderprogram::cale()).filePath(QStringLiteral("date.fdb"));
    if (!QFileInfo::exists(baza)) creeazaBazaLocala(baza);
}

}  // namespace instalare
