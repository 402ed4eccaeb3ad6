/*
 * Builds zip archives with libzip, reporting in the wording of a command-line zip tool and,
 * separately, in Romanian for the operator. CGZipFiles collects file names and passes them to
 * arhiveazaFisiere, which expands masks and folders into entries; scrieArhiva then writes them to
 * a temporary file and renames it over the target, so a failed run leaves the old archive as it
 * was. arhiveazaUnFisier is a separate path for one file: it writes straight to a new archive, can
 * be stopped through its progress callback and throws on failure where the other returns a code.
 * Window events are processed during a list run, so other code of the program may run before it
 * returns.
 */
#include "core/arhivazip.h"
#include <zip.h>
#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>
#include <QSet>
#include <QTemporaryFile>
#include <algorithm>
#include <cstdio>
#include "core/fisierobisnuit.h"
#include "core/jurnal.h"
#include "core/motive.h"

namespace {
// What a run says, as the archive tool prints it; the window's events run meanwhile.
void adaugaMesaj(QString& mesaj, const QString& text) {
    mesaj += text;
    QCoreApplication::processEvents();
}

struct Intrare {
    QString cale;  // file on disk
    QString nume;  // name inside the archive
};

QString separatoriUnix(QString s) {
    s.replace(QLatin1Char('\\'), QLatin1Char('/'));
    return s;
}

bool areMasca(const QString& nume) { return nume.contains(QLatin1Char('*')) || nume.contains(QLatin1Char('?')); }

QString numeInArhiva(const QString& cale, const modZip::Optiuni& o) {
    if (o.faraFoldere) return QFileInfo(cale).fileName();
    const QString rad = QDir::cleanPath(separatoriUnix(o.radacina));
    const QString abs = QDir::cleanPath(cale);
    // The added slash keeps root /a/b from matching /a/bc/f.txt. The root "/" is left to the code
    // below, which gives the same name by stripping the slash.
    if (!rad.isEmpty() && rad != QLatin1String("/") && abs.startsWith(rad + QLatin1Char('/')))
        return abs.mid(rad.size() + 1);
    QString n = abs;
    while (n.startsWith(QLatin1Char('/'))) n.remove(0, 1);
    return n;
}

// The mask applies to file names at each level visited. Hidden files are not listed, because the
// filter lacks QDir::Hidden.
void fisiereDinFolder(const QString& folder, const QString& masca, bool recursiv, QStringList& rez) {
    QDirIterator it(folder, QStringList{masca}, QDir::Files | QDir::NoDotAndDotDot,
                    recursiv ? QDirIterator::Subdirectories : QDirIterator::NoIteratorFlags);
    QStringList gasite;
    while (it.hasNext()) gasite.append(it.next());
    // The iterator gives files in no promised order; sorting makes the archive's order repeatable.
    // Only this folder's files are sorted, so the caller's order of names is kept.
    gasite.sort();
    rez += gasite;
}

// libzip calls this while zip_close reads and compresses the sources, the long part of the run, so
// the window stays responsive there too.
void progres(zip_t*, double, void*) { QCoreApplication::processEvents(); }

// Writes the archive under a temporary name in the target's folder; true with *tinta replaced.
long scrieArhiva(const QString& arhiva, const QList<Intrare>& intrari, const modZip::Optiuni& o, QString& mesaj,
                 QString& motiv) {
    const QFileInfo fiArhiva(arhiva);
    QDir folder = fiArhiva.absoluteDir();
    if (!folder.exists()) {
        adaugaMesaj(mesaj,
                    QStringLiteral("zip error: Could not create output file (") + arhiva + QStringLiteral(")\n"));
        motiv = QStringLiteral("folderul %1 nu exista").arg(QDir::toNativeSeparators(folder.path()));
        return modZip::ZE_CREAT;
    }
    // The temporary file has to be in the target's own folder: a rename cannot cross file systems.
    QTemporaryFile temp(folder.filePath(QStringLiteral(".") + fiArhiva.fileName() + QStringLiteral(".XXXXXX")));
    // From here on the file is handled by its path: renunta deletes it on failure, and the final
    // rename gives it the archive's name.
    temp.setAutoRemove(false);
    if (!temp.open()) {
        adaugaMesaj(mesaj,
                    QStringLiteral("zip error: Could not create output file (") + arhiva + QStringLiteral(")\n"));
        motiv = QStringLiteral("folderul %1 nu poate fi scris: %2")
                    .arg(QDir::toNativeSeparators(folder.path()),
                         motivFisier(temp, QStringLiteral("arhiveazaFisiere"), folder.path()));
        return modZip::ZE_CREAT;
    }
    const QString caleTemp = temp.fileName();
    temp.close();
    // the tool's words to the run's transcript, the operator's to `motiv`
    auto renunta = [&](long cod, const QString& text, const QString& cauza) {
        // Deletes the temporary file and hands back the code, so a caller can return in one
        // statement. An open libzip handle must be discarded before this is called.
        QFile::remove(caleTemp);
        adaugaMesaj(mesaj, text);
        motiv = cauza;
        return cod;
    };

    // Only updating or freshening keeps the old entries. In the other cases, or when there is no
    // archive yet, a new one is built from nothing.
    const bool peExistenta = (o.actualizare || o.improspatare) && fiArhiva.exists();
    if (peExistenta) {
        // a pipe or a device in the archive's place would never end its copy
        if (!fiArhiva.isFile())
            return renunta(modZip::ZE_READ,
                           QStringLiteral("zip error: Not a regular file (") + arhiva + QStringLiteral(")\n"),
                           QStringLiteral("in locul arhivei este altceva decat un fisier obisnuit"));
        // QFile::copy refuses to write over an existing file, so the empty temporary must go
        // first. Working on a copy leaves the real archive untouched until the rename.
        QFile::remove(caleTemp);
        if (!QFile::copy(arhiva, caleTemp))
            return renunta(modZip::ZE_READ,
                           QStringLiteral("zip error: Could not read archive (") + arhiva + QStringLiteral(")\n"),
                           QStringLiteral("arhiva existenta nu poate fi citita"));
    }
    int err = 0;
    // an existing archive is read only when its central directory agrees with its entries
    zip_t* z = zip_open(QFile::encodeName(caleTemp).constData(),
                        peExistenta ? ZIP_CHECKCONS : ZIP_CREATE | ZIP_TRUNCATE, &err);
    if (!z) {
        // A failed zip_open leaves no handle to ask, only a code, so an error object is built from
        // it. Both texts must be taken before zip_error_fini releases it.
        zip_error_t ze;
        zip_error_init_with_code(&ze, err);
        const QString t = QString::fromUtf8(zip_error_strerror(&ze));
        const QString cauza = modZip::textEroareZip(&ze, QStringLiteral("arhiveazaFisiere"), arhiva);
        zip_error_fini(&ze);
        return renunta(peExistenta ? modZip::ZE_READ : modZip::ZE_CREAT,
                       QStringLiteral("zip error: ") + t + QStringLiteral(" (") + arhiva + QStringLiteral(")\n"),
                       cauza);
    }
    // Calls progres at steps of about 5% of the writing.
    zip_register_progress_callback_with_state(z, 0.05, progres, nullptr, nullptr);
    int adaugate = 0;
    for (const Intrare& in : intrari) {
        const QByteArray nume = in.nume.toUtf8();
        // Freshening replaces only entries the archive already has; other files are skipped
        // without a message.
        if (o.improspatare && zip_name_locate(z, nume.constData(), ZIP_FL_ENC_UTF_8) < 0) continue;
        // The length -1 means up to the end of the file. The source is only registered here and
        // its data is read in zip_close, so the file must stay in place until then.
        zip_source_t* src = zip_source_file(z, QFile::encodeName(in.cale).constData(), 0, -1);
        const zip_int64_t index =
            src ? zip_file_add(z, nume.constData(), src, ZIP_FL_ENC_UTF_8 | ZIP_FL_OVERWRITE) : -1;
        if (index < 0) {
            // The texts are read before zip_discard, which frees the handle they come from.
            const QString t = QString::fromUtf8(zip_strerror(z));
            const QString cauza =
                QStringLiteral("fisierul %1 nu poate fi pus in arhiva: %2")
                    .arg(QDir::toNativeSeparators(in.cale),
                         modZip::textEroareZip(zip_get_error(z), QStringLiteral("arhiveazaFisiere"), in.cale));
            // zip_file_add takes over the source only when it succeeds; after a failure it still
            // belongs to this code and has to be freed.
            if (src) zip_source_free(src);
            zip_discard(z);
            return renunta(modZip::ZE_OPEN,
                           QStringLiteral("zip error: ") + t + QStringLiteral(" (") + in.cale + QStringLiteral(")\n"),
                           cauza);
        }
        // Level 0 or below leaves libzip's default compression; higher values are held to 1 to 9,
        // so 12 is used as 9.
        if (o.nivel > 0 && zip_set_file_compression(z, static_cast<zip_uint64_t>(index), ZIP_CM_DEFLATE,
                                                    static_cast<zip_uint32_t>(std::clamp(o.nivel, 1, 9))) < 0) {
            const QString t = QString::fromUtf8(zip_strerror(z));
            const QString cauza = modZip::textEroareZip(zip_get_error(z), QStringLiteral("arhiveazaFisiere"), arhiva);
            zip_discard(z);
            return renunta(modZip::ZE_PARMS, QStringLiteral("zip error: ") + t + QStringLiteral("\n"), cauza);
        }
        adaugaMesaj(mesaj, QStringLiteral("  adding: ") + in.nume + QStringLiteral("\n"));
        ++adaugate;
    }
    // Reached with no entries when freshening was asked for and the archive does not exist: each
    // name is then skipped. With an existing archive the run goes on and succeeds even if nothing
    // was refreshed.
    if (adaugate == 0 && !peExistenta) {
        zip_discard(z);
        return renunta(modZip::ZE_NONE, QStringLiteral("zip error: Nothing to do! (") + arhiva + QStringLiteral(")\n"),
                       QStringLiteral("nu exista fisiere de arhivat"));
    }
    // The real reading, compressing and writing happens here, so errors of the source files can
    // also appear at this point. After a failure the handle stays open and must be discarded.
    if (zip_close(z) < 0) {
        const zip_error_t* ze = zip_get_error(z);
        const int cod = zip_error_code_zip(ze);
        const QString t = QString::fromUtf8(zip_strerror(z));
        const QString cauza = modZip::textEroareZip(zip_get_error(z), QStringLiteral("arhiveazaFisiere"), arhiva);
        zip_discard(z);
        // Codes for opening, reading or a missing file are reported as ZE_OPEN, the rest as
        // ZE_WRITE.
        const long rez =
            (cod == ZIP_ER_OPEN || cod == ZIP_ER_READ || cod == ZIP_ER_NOENT) ? modZip::ZE_OPEN : modZip::ZE_WRITE;
        return renunta(
            rez, QStringLiteral("zip I/O error: ") + t + QStringLiteral(" (") + arhiva + QStringLiteral(")\n"), cauza);
    }
    // rename(2) replaces the old archive in one step
    if (std::rename(QFile::encodeName(caleTemp).constData(),
                    QFile::encodeName(fiArhiva.absoluteFilePath()).constData()) != 0) {
        const QString cauza = QStringLiteral("arhiva nu poate fi pusa in locul ei: ") +
                              motivSistem(errno, QStringLiteral("arhiveazaFisiere"), arhiva);
        return renunta(modZip::ZE_WRITE,
                       QStringLiteral("zip error: Could not replace ") + arhiva + QStringLiteral("\n"), cauza);
    }
    return modZip::ZE_OK;
}
}  // namespace

// Names are compared without regard to case, so "A.txt" is refused after "a.txt". The list is
// unchanged when this throws.
void CGZipFiles::AddFile(const QString& sFileName) {
    for (const QString& f : fisiere_)
        if (f.compare(sFileName, Qt::CaseInsensitive) == 0)
            throw EroareZip(eroareFisierListat, QStringLiteral("File is already in Zip List"),
                            QStringLiteral("CGZip::AddFile"));
    fisiere_.append(sFileName);
}

// A name that is not in the list is ignored. Stopping at the first match is enough because AddFile
// admits no duplicates.
void CGZipFiles::RemoveFile(const QString& sFileName) {
    for (int i = 0; i < fisiere_.size(); ++i)
        if (fisiere_[i].compare(sFileName, Qt::CaseInsensitive) == 0) {
            fisiere_.removeAt(i);
            return;
        }
}

long CGZipFiles::MakeZipFile() {
    // The limit counts the listed names, before a mask among them is expanded into files; exactly
    // maxIntrari names are accepted.
    if (fisiere_.size() > maxIntrari)
        throw EroareZip(eroare::IndiceInAfara,
                        QStringLiteral("Arhiva %1 poate cuprinde cel mult %2 fisiere, iar i s-au dat %3: impartiti "
                                       "fisierele in mai multe arhive.")
                            .arg(zipFileName_)
                            .arg(maxIntrari)
                            .arg(fisiere_.size()),
                        QStringLiteral("CGZipFiles::MakeZipFile"));
    modZip::Optiuni o;
    // Entries carry bare file names, so two listed files with the same name in different folders
    // make the run fail with ZE_PARMS.
    o.faraFoldere = true;
    o.recursiv = recurse_;
    o.actualizare = updating_;
    // With the folders left out of the names, the root serves only to resolve relative paths.
    o.radacina = root_;
    return modZip::arhiveazaFisiere(zipFileName_, fisiere_, o, mesaj_);
}

// The transcript of the latest MakeZipFile run; each run clears it at its start.
QString CGZipFiles::GetLastMessage() const { return mesaj_; }

namespace modZip {

// Logs libzip's own text with the procedure and context, then returns the operator's wording. A
// null error gives a general sentence and no log entry.
QString textEroareZip(zip_error_t* e, const QString& procedura, const QString& context) {
    if (!e) return QStringLiteral("eroare la arhivare");
    modErrorHandling::scrieEroare(QString::number(eroare::AccesFisier), QString::fromUtf8(zip_error_strerror(e)),
                                  procedura, context);
    const int cod = zip_error_code_zip(e);
    // The cases that set this and break let a system error replace the sentence; those that return
    // are final. ZIP_ER_OPEN with a system code of ENOENT thus gives the system's reason, while
    // ZIP_ER_CRC gives the damaged-archive text.
    QString operatie;
    switch (cod) {
        case ZIP_ER_OPEN:
            operatie = QStringLiteral("fisierul nu poate fi deschis");
            break;
        case ZIP_ER_READ:
        case ZIP_ER_SEEK:
            operatie = QStringLiteral("fisierul nu poate fi citit");
            break;
        case ZIP_ER_WRITE:
        case ZIP_ER_CLOSE:
            operatie = QStringLiteral("arhiva nu poate fi scrisa");
            break;
        case ZIP_ER_TMPOPEN:
            operatie = QStringLiteral("fisierul temporar nu poate fi creat");
            break;
        case ZIP_ER_RENAME:
            operatie = QStringLiteral("arhiva nu poate fi pusa in locul ei");
            break;
        case ZIP_ER_REMOVE:
            operatie = QStringLiteral("fisierul nu poate fi sters");
            break;
        case ZIP_ER_EXISTS:
            return QStringLiteral("fisierul exista deja");
        case ZIP_ER_NOENT:
            return QStringLiteral("fisierul nu exista");
        case ZIP_ER_MEMORY:
            return textEroareSistem(ENOMEM);
        case ZIP_ER_NOZIP:
            return QStringLiteral("fisierul nu este o arhiva zip");
        case ZIP_ER_INCONS:
        case ZIP_ER_CRC:
        case ZIP_ER_ZLIB:
        case ZIP_ER_EOF:
            return QStringLiteral("arhiva este deteriorata");
        case ZIP_ER_COMPNOTSUPP:
        case ZIP_ER_ENCRNOTSUPP:
            return QStringLiteral("arhiva foloseste o compresie sau o criptare necunoscuta");
        case ZIP_ER_NOPASSWD:
        case ZIP_ER_WRONGPASSWD:
            return QStringLiteral("arhiva este protejata cu parola");
        case ZIP_ER_RDONLY:
            return QStringLiteral("arhiva poate fi doar citita");
        case ZIP_ER_CANCELLED:
            return QStringLiteral("operatia a fost oprita");
        default:
            return QStringLiteral("eroare la arhivare (%1)").arg(cod);
    }
    // the system's error says it better than the step it stopped
    if (zip_error_system_type(e) == ZIP_ET_SYS && zip_error_code_system(e) != 0)
        return textEroareSistem(zip_error_code_system(e));
    // Used when libzip has no system error to add to the failed step.
    return operatie;
}

// Reports failure only by throwing Eroare, with one of the ZE_ codes and a sentence for the
// operator. The entry takes the source's bare file name.
void arhiveazaUnFisier(const QString& sursa, const QString& arhiva, int nivel,
                       const std::function<bool(double)>& progres) {
    const QByteArray caleArhiva = QFile::encodeName(arhiva);
    int err = 0;
    const QString procedura = QStringLiteral("arhiveazaUnFisier");
    // ZIP_EXCL makes an existing archive an error. That failure throws before renunta is defined,
    // so the older file is not deleted.
    zip_t* z = zip_open(caleArhiva.constData(), ZIP_CREATE | ZIP_EXCL, &err);
    if (!z) {
        // Saved at once, because later calls may change errno.
        const int sistem = errno;
        zip_error_t ze;
        zip_error_init_with_code(&ze, err);
        // the code alone carries no system error: the open's own is still in errno
        if (zip_error_system_type(&ze) == ZIP_ET_SYS && ze.sys_err == 0) ze.sys_err = sistem;
        const QString t = textEroareZip(&ze, procedura, arhiva);
        zip_error_fini(&ze);
        throw Eroare(ZE_CREAT,
                     QStringLiteral("Arhiva %1 nu poate fi creata: %2").arg(QDir::toNativeSeparators(arhiva), t));
    }
    // Ends in a throw, so no code after a call to it runs. Its text argument is built before the
    // call, which lets callers read the error from z before zip_discard frees it.
    auto renunta = [&](long cod, const QString& text) {
        zip_discard(z);
        QFile::remove(arhiva);
        throw Eroare(cod, text);
    };
    const QByteArray nume = QFileInfo(sursa).fileName().toUtf8();
    zip_source_t* src = zip_source_file(z, QFile::encodeName(sursa).constData(), 0, -1);
    zip_int64_t index = src ? zip_file_add(z, nume.constData(), src, ZIP_FL_ENC_UTF_8) : -1;
    if (index < 0) {
        const QString t = textEroareZip(zip_get_error(z), procedura, sursa);
        // As the add failed, the source was not taken over by the archive.
        if (src) zip_source_free(src);
        renunta(ZE_OPEN,
                QStringLiteral("Fisierul %1 nu poate fi pus in arhiva: %2").arg(QDir::toNativeSeparators(sursa), t));
    }
    if (zip_set_file_compression(z, static_cast<zip_uint64_t>(index), ZIP_CM_DEFLATE,
                                 static_cast<zip_uint32_t>(std::clamp(nivel, 1, 9))) < 0)
        renunta(ZE_PARMS,
                QStringLiteral("Arhiva %1 nu poate fi facuta: %2")
                    .arg(QDir::toNativeSeparators(arhiva), textEroareZip(zip_get_error(z), procedura, arhiva)));
    // the progress at each hundredth; the stop is asked for there and honoured while writing
    struct Stare {
        // Points at the caller's function, and libzip gets the address of this local object; both
        // outlive the callbacks, which are last used inside zip_close.
        const std::function<bool(double)>* progres;
        // Once set it stays set, even if a later progress call returns true.
        bool opreste = false;
    } stare{&progres};
    // An empty function means no progress and no way to stop, so neither callback is registered.
    if (progres) {
        zip_register_progress_callback_with_state(
            z, 0.01,
            [](zip_t*, double f, void* p) {
                auto* st = static_cast<Stare*>(p);
                // The progress callback has no return value to stop with, so it leaves a mark that
                // the cancel callback below reads.
                if (!(*st->progres)(f)) st->opreste = true;
            },
            nullptr, &stare);
        zip_register_cancel_callback_with_state(
            z, [](zip_t*, void* p) { return static_cast<Stare*>(p)->opreste ? 1 : 0; }, nullptr, &stare);
    }
    // A stop asked for by the caller ends here too: zip_close fails with ZIP_ER_CANCELLED, the
    // archive is removed and Eroare is thrown with ZE_WRITE.
    if (zip_close(z) < 0) {
        const QString t = textEroareZip(zip_get_error(z), procedura, arhiva);
        renunta(ZE_WRITE, QStringLiteral("Arhiva %1 nu poate fi scrisa: %2").arg(QDir::toNativeSeparators(arhiva), t));
    }
}

// Two passes: first all names are resolved to files and archive names, then scrieArhiva writes
// them. A bad name in the first pass therefore ends the run before the target's folder is touched.
long arhiveazaFisiere(const QString& arhiva, const QStringList& nume, const Optiuni& o, QString& mesaj,
                      QString* motiv) {
    mesaj.clear();
    QString cauza;
    // Copies the reason out on whichever return is taken, including the one from scrieArhiva. On
    // success it is empty, since warnings do not set it.
    const auto spune = qScopeGuard([&] {
        if (motiv) *motiv = cauza;
    });
    if (arhiva.trimmed().isEmpty()) {
        adaugaMesaj(mesaj, QStringLiteral("zip error: Invalid command arguments (no zip file name)\n"));
        cauza = QStringLiteral("lipseste numele arhivei");
        return ZE_PARMS;
    }
    // Relative names are resolved from the given root, or from the current folder when there is
    // none.
    QString radacina = separatoriUnix(o.radacina);
    if (radacina.isEmpty()) radacina = QDir::currentPath();

    QList<Intrare> intrari;
    QSet<QString> numeVazute;
    for (const QString& n0 : nume) {
        QString n = separatoriUnix(n0.trimmed());
        if (n.isEmpty()) continue;
        if (QDir::isRelativePath(n)) n = QDir(radacina).filePath(n);
        QStringList gasite;
        const QFileInfo fi(n);
        // Only the last part of the path is treated as a mask; a '*' in a folder name is taken
        // literally.
        if (areMasca(fi.fileName())) {
            QString masca = fi.fileName();
            if (masca == QLatin1String("*.*")) masca = QStringLiteral("*");  // every file, with or without a dot
            if (fi.dir().exists()) fisiereDinFolder(fi.path(), masca, o.recursiv, gasite);
            if (gasite.isEmpty())
                adaugaMesaj(mesaj, QStringLiteral("zip warning: name not matched: ") + n0 + QStringLiteral("\n"));
        } else if (fi.isDir()) {
            // Without the recursive option a folder contributes nothing and only produces the
            // warning.
            if (o.recursiv) fisiereDinFolder(n, QStringLiteral("*"), true, gasite);
            if (gasite.isEmpty())
                adaugaMesaj(mesaj, QStringLiteral("zip warning: name not matched: ") + n0 + QStringLiteral("\n"));
        } else {
            // A plainly named file that is missing or unreadable stops the whole run, unlike a
            // mask that matches nothing.
            if (!fi.isFile() || !fi.isReadable()) {
                adaugaMesaj(mesaj,
                            QStringLiteral("zip warning: could not open for reading: ") + n0 + QStringLiteral("\n"));
                cauza = QStringLiteral("fisierul %1 nu poate fi citit").arg(QDir::toNativeSeparators(n));
                return ZE_OPEN;
            }
            gasite.append(fi.absoluteFilePath());
        }
        for (const QString& g : gasite) {
            const QString ni = numeInArhiva(g, o);
            // Two files may not share an archive name: a/x.txt and b/x.txt clash when folders are
            // left out, and so does one file found by two masks. The comparison is case sensitive.
            if (numeVazute.contains(ni)) {
                adaugaMesaj(mesaj,
                            QStringLiteral("zip error: Invalid command arguments (cannot repeat names in zip file): ") +
                                ni + QStringLiteral("\n"));
                cauza = QStringLiteral("numele %1 ar fi de doua ori in arhiva").arg(ni);
                return ZE_PARMS;
            }
            numeVazute.insert(ni);
            intrari.append({g, ni});
        }
    }
    // Happens when the list is empty or its names were all blank or matched nothing; the warnings
    // are already in the transcript.
    if (intrari.isEmpty()) {
        adaugaMesaj(mesaj, QStringLiteral("zip error: Nothing to do! (") + arhiva + QStringLiteral(")\n"));
        cauza = QStringLiteral("nu exista fisiere de arhivat");
        return ZE_NONE;
    }
    // The archive's own path is used as given apart from its separators; a relative one is
    // resolved from the current folder, not from the root.
    return scrieArhiva(separatoriUnix(arhiva), intrari, o, mesaj, cauza);
}

}  // namespace modZip
