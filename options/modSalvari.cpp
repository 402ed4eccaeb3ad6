#include "options/modSalvari.h"
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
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

}  // namespace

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
    Clepsidra clepsidra;
    // the restored copy waits, private, on the target's disk until it is zipped
    QTemporaryDir lucru(QDir(folderTinta).filePath(QStringLiteral(".salvare-XXXXXX")));
    if (!lucru.isValid())
        throw Eroare(eroare::AccesFisier,
                     QStringLiteral("Nu pot scrie in folderul ") + QDir::toNativeSeparators(folderTinta));
    const QString copie = lucru.filePath(QStringLiteral("date.fdb"));
    copiebd::copiaza(copie);
    return arhiveaza(copie, tinta);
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
        case 2:
            // none since this week's Monday
            return !zi.isValid() || zi < azi.addDays(1 - azi.dayOfWeek());
        case 3:
            return !zi.isValid() || zi < QDate(azi.year(), azi.month(), 1);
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
