#include "options/modSalvari.h"
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSysInfo>
#include <QTemporaryDir>
#include <cstdio>
#include "core/arhivazip.h"
#include "core/ceas.h"
#include "core/clepsidra.h"
#include "core/copiebd.h"
#include "core/eroare.h"
#include "core/folderprogram.h"
#include "core/jurnal.h"
#include "core/mesaje.h"
#include "core/tabelsetari.h"

namespace modGeneral {

namespace {

const QString formatZi = QStringLiteral("yyyyMMdd");

QString cuExtensie(const QString& cale) {
    return QFileInfo(cale).suffix().isEmpty() ? cale + QStringLiteral(".zip") : cale;
}

QString faraSeparatoriWindows(QString cale) { return cale.replace(QLatin1Char('\\'), QLatin1Char('/')); }

// The computer's name as it may stand in a file name.
QString gazdaInNume() {
    QString g = QSysInfo::machineHostName();
    for (QChar& c : g)
        if (!(c.isLetterOrNumber() && c.unicode() < 128) && c != u'.' && c != u'_') c = u'_';
    return g.isEmpty() ? QStringLiteral("_") : g;
}

// The process's start time (clock ticks since boot), which tells it from a later process given the same id.
QString pornireProces(qint64 pid) {
    QFile f(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!f.open(QIODevice::ReadOnly)) return {};
    const QByteArray b = f.read(4096);
    // the name in parentheses may hold blanks; the fields after it are plain, starttime the 20th of them
    const QList<QByteArray> campuri = b.mid(b.lastIndexOf(')') + 1).simplified().split(' ');
    return campuri.size() > 19 ? QString::fromLatin1(campuri[19]) : QString();
}

}  // namespace

QString marcaProces(qint64 pid) {
    const QString pornire = pornireProces(pid);
    return pornire.isEmpty() ? QString() : QString::number(pid) + QLatin1Char('-') + pornire;
}

void curataSalvariNeterminate(const QString& folder) {
    // only our own work folders, and only those of this computer whose run is gone; another computer's
    // run on a shared folder may still be at work
    static const QRegularExpression re(QStringLiteral("^") + QRegularExpression::escape(prefixFolderLucru) +
                                       QStringLiteral("(.+)-(\\d{1,10})-(\\d{1,20})-[A-Za-z0-9]{6}$"));
    // without the processes' start times no run can be told finished: nothing is removed
    if (marcaProces(QCoreApplication::applicationPid()).isEmpty()) return;
    const QString gazda = gazdaInNume();
    const QDir d(folder);
    for (const QFileInfo& fi : d.entryInfoList(QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot | QDir::NoSymLinks)) {
        const auto m = re.match(fi.fileName());
        if (!m.hasMatch() || fi.isSymLink() || m.captured(1) != gazda) continue;
        // the same id and start time: that run is still at work
        if (marcaProces(m.captured(2).toLongLong()) == m.captured(2) + QLatin1Char('-') + m.captured(3)) continue;
        if (!QDir(fi.absoluteFilePath()).removeRecursively())
            modErrorHandling::scrieEroare(QString::number(eroare::AccesFisier),
                                          QStringLiteral("Nu pot sterge ramasitele unei salvari neterminate"),
                                          QStringLiteral("salveazaBazaDate"), fi.absoluteFilePath());
    }
}

bool existaDirector(const QString& folder) {
    const QString f = faraSeparatoriWindows(folder).trimmed();
    return !f.isEmpty() && QFileInfo(f).isDir();
}

QString folderSalvari() {
    const QString setare = tabelsetari::DestinatieSalvari.text().trimmed();
    if (existaDirector(setare)) return QDir(faraSeparatoriWindows(setare)).absolutePath();
    const QString rezerva = QDir(folderprogram::cale()).absolutePath();
    if (!setare.isEmpty())
        mesaje::arata(QStringLiteral("Directorul de salvari '") + setare +
                          QStringLiteral("' nu exista! Salvam baza de date pe ") + QDir::toNativeSeparators(rezerva),
                      mesaje::Butoane::Ok, mesaje::Icon::Informatie, QStringLiteral("Salvare baza de date..."));
    return rezerva;
}

QString arhiveaza(const QString& sursa, const QString& destinatie) {
    const QString tinta = QFileInfo(cuExtensie(faraSeparatoriWindows(destinatie))).absoluteFilePath();
    if (QFileInfo(tinta).isDir())
        throw Eroare(eroare::AccesFisier, QStringLiteral("Destinatia este un folder: ") + tinta);
    Clepsidra clepsidra;
    CGZipFiles z;
    z.setZipFileName(tinta);
    z.setUpdatingZip(false);
    z.AddFile(sursa);
    const long rez = z.MakeZipFile();
    if (rez != 0) throw Eroare(rez, z.GetLastMessage().trimmed());
    // the archive holds every record of every firm
    if (!QFile::setPermissions(tinta, QFile::ReadOwner | QFile::WriteOwner))
        throw Eroare(eroare::AccesFisier, QStringLiteral("Nu pot restrange drepturile arhivei ") + tinta);
    return tinta;
}

QString salveazaBazaDate(const QString& numeFisier, bool caleExplicita) {
    QString tinta;
    if (caleExplicita) {
        tinta = faraSeparatoriWindows(numeFisier);
    } else {
        const QString folder = folderSalvari();
        tinta = QDir(folder).filePath(numeFisier.trimmed().isEmpty()
                                          ? ceas::azi().toString(formatZi) + QStringLiteral(".zip")
                                          : faraSeparatoriWindows(numeFisier));
    }
    if (tinta.trimmed().isEmpty()) throw Eroare(eroare::AccesFisier, QStringLiteral("Nu s-a ales o destinatie"));
    tinta = QFileInfo(cuExtensie(tinta)).absoluteFilePath();
    const QString folderTinta = QFileInfo(tinta).absolutePath();
    if (!QFileInfo(folderTinta).isDir())
        throw Eroare(eroare::AccesCale, QStringLiteral("Folderul nu exista: ") + QDir::toNativeSeparators(folderTinta));
    if (QFileInfo(tinta).isDir())
        throw Eroare(eroare::AccesFisier, QStringLiteral("Destinatia este un folder: ") + tinta);
    Clepsidra clepsidra;
    // a run that was killed left its whole copy here
    curataSalvariNeterminate(folderTinta);
    // the restored copy and the archive being written wait, private, on the target's disk in a folder
    // whose name says whose run it is, so that a killed run's one is recognised and removed
    const qint64 pid = QCoreApplication::applicationPid();
    QString marca = marcaProces(pid);
    if (marca.isEmpty()) marca = QString::number(pid) + QStringLiteral("-0");
    QTemporaryDir lucru(
        QDir(folderTinta)
            .filePath(prefixFolderLucru + gazdaInNume() + QLatin1Char('-') + marca + QStringLiteral("-XXXXXX")));
    if (!lucru.isValid())
        throw Eroare(eroare::AccesFisier,
                     QStringLiteral("Nu pot scrie in folderul ") + QDir::toNativeSeparators(folderTinta));
    const QString copie = lucru.filePath(QStringLiteral("date.fdb"));
    copiebd::copiaza(copie);
    const QString arhiva = arhiveaza(copie, lucru.filePath(QStringLiteral("arhiva.zip")));
    // rename(2) replaces an older archive in one step
    if (std::rename(QFile::encodeName(arhiva).constData(), QFile::encodeName(tinta).constData()) != 0)
        throw Eroare(eroare::AccesFisier, QStringLiteral("Nu pot scrie arhiva ") + QDir::toNativeSeparators(tinta));
    return tinta;
}

bool salveazaBazaDateCuMesaj(const QString& numeFisier, bool caleExplicita) {
    try {
        salveazaBazaDate(numeFisier, caleExplicita);
        return true;
    } catch (const std::exception& e) {
        modErrorHandling::raporteaza(
            QStringLiteral("Eroare salvare de siguranta: "), e, QStringLiteral("salveazaBazaDate"),
            QStringLiteral("destinatie: ") + (numeFisier.isEmpty() ? QStringLiteral("(implicita)") : numeFisier));
        return false;
    }
}

bool salvareScadenta(const QDate& azi) {
    if (!tabelsetari::SalvariSiguranta.da()) return false;
    const QString ultima = tabelsetari::UltimaSalvare.text().trimmed();
    if (ultima.isEmpty()) return true;
    const QDate zi = QDate::fromString(ultima, formatZi);
    switch (tabelsetari::FrecventaSalvari.intreg()) {
        case 1:
            return ultima != azi.toString(formatZi);
        // a stored day past today (written while the clock ran ahead) proves no copy this week or month
        case 2:
            return !zi.isValid() || zi < azi.addDays(1 - azi.dayOfWeek()) || zi > azi;
        case 3:
            return !zi.isValid() || zi < QDate(azi.year(), azi.month(), 1) || zi > azi;
        default:
            return false;
    }
}

void verificaSalvareAutomata() {
    const QDate azi = ceas::azi();
    if (!salvareScadenta(azi)) return;
    if (salveazaBazaDateCuMesaj()) tabelsetari::UltimaSalvare.scrieText(azi.toString(formatZi));
}

bool salveazaAcum() {
    mesaje::CerereFisier c;
    c.tip = mesaje::CerereFisier::Salveaza;
    c.titlu = QStringLiteral("Alegeti destinatia salvarii de siguranta...");
    c.filtru = QStringLiteral("Arhiva *.zip (*.zip)");
    c.numeInitial = ceas::azi().toString(formatZi) + QStringLiteral(".zip");
    const QString setare = tabelsetari::DestinatieSalvari.text().trimmed();
    c.folderInitial = existaDirector(setare) ? faraSeparatoriWindows(setare) : folderprogram::cale();
    const QString ales = mesaje::alegeFisier(c);
    if (ales.trimmed().isEmpty()) return false;
    return salveazaBazaDateCuMesaj(ales, true);
}

}  // namespace modGeneral
