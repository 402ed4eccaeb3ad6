#include "core/instalare.h"
#include <QDir>
#include <QFileInfo>
#include "core/bazadate.h"
#include "core/folderprogram.h"
#include "core/setari.h"
#include "core/tabelsetari.h"

namespace instalare {

void pregatesteFirebird() {
    if (qEnvironmentVariableIsEmpty("FIREBIRD_LOCK")) {
        const QString lock = QDir(folderprogram::cale()).filePath(QStringLiteral(".fblock"));
        QDir().mkpath(lock);
        qputenv("FIREBIRD_LOCK", QFile::encodeName(lock));
    }
}

void creeazaBazaLocala(const QString& cale, bool cuTabeleGestiune) {
    bd::creeazaBazaDate(cale, QStringLiteral("SYSDBA"), {});
    const QString sir = QStringLiteral("UID=SYSDBA;DBNAME=") + cale;
    if (!modBazaDate::deschideConexiune(sir))
        throw Eroare(modBazaDate::ultimaEroareNumar, modBazaDate::ultimaEroareDescriere);
    try {
        for (const QString& s : bd::scripturiSchema(cuTabeleGestiune)) bd::ruleazaScript(s);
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
    };
    return v;
}

void initializeaza() {
    if (setari::exista()) return;
    QString eroare;
    for (const auto& [nume, valoare] : valoriInitiale())
        if (!setari::scrie(nume, valoare, {}, &eroare)) throw Eroare(0, QStringLiteral("Nu pot scrie setarile: ") + eroare);
    const QString baza = QDir(folderprogram::cale()).filePath(QStringLiteral("date.fdb"));
    if (!QFileInfo::exists(baza)) creeazaBazaLocala(baza);
}

}  // namespace instalare
