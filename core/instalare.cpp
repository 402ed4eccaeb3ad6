#include "core/instalare.h"
#include <firebird/Interface.h>
#include <ibase.h>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include "core/bazadate.h"
#include "core/eroare.h"
#include "core/folderprogram.h"
#include "core/setari.h"
#include "core/tabelsetari.h"
#include "core/versiune.h"

namespace instalare {

namespace {
// The engine reads the list of its character sets in its own INTL folder, which names their module under the
// configuration's root ("$(root)/intl/fbintl"): missing there, every process's first attach logs "Can't load INTL
// module" once per character set. The root holds a copy of each of the engine's modules (through a link its
// character sets stay unavailable), written under another name and renamed once whole, and made again when the
// engine's own changes.
void copiazaModuleleIntl(const QString& radacina) {
    using namespace Firebird;
    const QDir motor(
        QFile::decodeName(fb_get_master_interface()->getConfigManager()->getDirectory(IConfigManager::DIR_INTL)));
    const QDir intl(QDir(radacina).filePath(QStringLiteral("intl")));
    if (!motor.exists() || motor.canonicalPath() == intl.canonicalPath()) return;
    for (const QFileInfo& m : motor.entryInfoList({QStringLiteral("*.so")}, QDir::Files)) {
        const QFileInfo copie(intl.filePath(m.fileName()));
        if (copie.isFile() && !copie.isSymLink() && copie.size() == m.size() &&
            copie.lastModified() == m.lastModified())
            continue;
        const QString temp = copie.filePath() + QStringLiteral(".nou");
        QFile::remove(temp);
        if (!QDir().mkpath(intl.path()) || !QFile::copy(m.filePath(), temp)) continue;
        QFile t(temp);
        const bool gata = t.open(QIODevice::ReadWrite) &&
                          t.setFileTime(m.lastModified(), QFileDevice::FileModificationTime) && t.flush();
        t.close();
        if (!gata || (QFile::exists(copie.filePath()) && !QFile::remove(copie.filePath())) ||
            !QFile::rename(temp, copie.filePath()))
            QFile::remove(temp);
    }
}
}  // namespace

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
                     f.write(configurare) == configurare.size() && f.flush())) {
            qputenv("FIREBIRD", QFile::encodeName(radacina));
            copiazaModuleleIntl(radacina);
        }
    }
}

void opresteFirebird() { fb_shutdown(limitaOprire, fb_shutrsn_app_stopped); }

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
