/*
 * Builds archives in temporary folders through CGZipFiles, or directly through
 * modZip::arhiveazaFisiere, then reads them back with the system's unzip and with libzip, so the
 * writer is judged by other readers. A run goes in a fixed order: set the archive name and
 * options, add names, then call MakeZipFile, which returns 0 on success. Failed runs are checked
 * as closely as good ones: a message is given, the old archive keeps its bytes and no temporary
 * file stays behind.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <zip.h>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include "core/arhivazip.h"
#include "testsupport/mutatii.h"

namespace {
// Makes the parent folders as needed and returns the path, so a call can stand directly as the
// argument of AddFile. The file is closed on return, so its content is on disk before anything
// archives it.
QString scrie(const QString& cale, const QByteArray& continut) {
    QDir().mkpath(QFileInfo(cale).path());
    QFile f(cale);
    f.open(QIODevice::WriteOnly);
    f.write(continut);
    return cale;
}

// A file that cannot be opened gives empty bytes rather than an error, so a missing archive shows
// up as a failed comparison in the caller.
QByteArray citeste(const QString& cale) {
    QFile f(cale);
    f.open(QIODevice::ReadOnly);
    return f.readAll();
}

// The entry names the system's unzip lists, sorted.
QStringList listeaza(const QString& arhiva, int* cod = nullptr) {
    QProcess p;
    p.start("unzip", {"-Z1", arhiva});
    p.waitForFinished();
    if (cod) *cod = p.exitCode();
    QStringList l = QString::fromUtf8(p.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
    // Sorting keeps the comparisons independent of the order in which entries were added.
    l.sort();
    return l;
}

QByteArray extrage(const QString& arhiva, const QString& intrare) {
    QProcess p;
    // -p sends only the entry's bytes to standard output, without names or messages, so the result
    // can be compared with the source as it is.
    p.start("unzip", {"-p", arhiva, intrare});
    p.waitForFinished();
    return p.readAllStandardOutput();
}

QStringList fisiereTemporare(const QString& folder) {
    // Temporary names start with a dot; without QDir::Hidden they would be left out and the checks
    // for leftovers would pass whatever was there.
    return QDir(folder).entryList(QStringList{".*.zip.*"}, QDir::Files | QDir::Hidden);
}
}  // namespace

TEST(Zip, ListaDeFisiere) {
    CGZipFiles z;
    EXPECT_EQ(z.ZipFileCount(), 0);
    z.AddFile("/tmp/Date.fdb");
    EXPECT_EQ(z.ZipFileCount(), 1);
    try {
        // Names are compared without regard to case, so this is the same file to the list, and the
        // refusal must leave the count at 1.
        z.AddFile("/TMP/date.FDB");
        FAIL() << "a name listed twice was accepted";
    } catch (const EroareZip& e) {
        EXPECT_EQ(e.numar, CGZipFiles::eroareFisierListat);
        // The bare number is checked beside the constant, so changing the constant's value fails
        // here too.
        EXPECT_EQ(e.numar, -2147219503L);
        EXPECT_EQ(e.descriere, "File is already in Zip List");
        EXPECT_EQ(e.sursa, "CGZip::AddFile");
    }
    EXPECT_EQ(z.ZipFileCount(), 1);
    // Removing a name that is not listed does nothing and raises no error.
    z.RemoveFile("/tmp/altul");
    EXPECT_EQ(z.ZipFileCount(), 1);
    z.RemoveFile("/TMP/DATE.FDB");
    EXPECT_EQ(z.ZipFileCount(), 0);
    // yes/no properties read back what was set
    z.setEncrypted(true);
    z.setIncludeSystemFiles(true);
    EXPECT_TRUE(z.Encrypted());
    EXPECT_TRUE(z.IncludeSystemFiles());
    EXPECT_FALSE(z.RecurseFolders());
    EXPECT_EQ(z.RootDirectory(), "\\");
}

TEST(Zip, UnFisierSubNumeleLui) {
    QTemporaryDir d;
    // Long enough to need more than one small buffer, with a distinct ending that would be missing
    // if the tail were cut off.
    const QByteArray continut = QByteArray(300000, 'x') + "sfarsit";
    const QString sursa = scrie(d.filePath("sub/Folder/Date.FDB"), continut);
    const QString arhiva = d.filePath("Salvare.zip");
    CGZipFiles z;
    z.setZipFileName(arhiva);
    z.setEncrypted(true);  // kept, never applied
    z.AddFile(sursa);
    ASSERT_EQ(z.MakeZipFile(), 0) << z.GetLastMessage().toStdString();
    EXPECT_TRUE(z.GetLastMessage().contains("Date.FDB"));
    int cod = -1;
    // The entry carries the file name alone, in its own case, without the folders above it.
    EXPECT_EQ(listeaza(arhiva, &cod), QStringList{"Date.FDB"});
    EXPECT_EQ(cod, 0);
    EXPECT_EQ(extrage(arhiva, "Date.FDB"), continut) << "unencrypted and intact";
    QProcess t;
    // -t reads every entry and checks it against its stored checksum; exit code 0 means no fault
    // was found.
    t.start("unzip", {"-tq", arhiva});
    t.waitForFinished();
    EXPECT_EQ(t.exitCode(), 0) << t.readAllStandardOutput().constData();
    EXPECT_TRUE(fisiereTemporare(d.path()).isEmpty());
}

TEST(Zip, MesajulRamaneAlRulariiSale) {
    // a run on another archive, later, neither empties nor extends the first one's messages
    QTemporaryDir d;
    CGZipFiles rea, buna;
    rea.setZipFileName(d.filePath("rea.zip"));
    // AddFile accepts a file that does not exist; the absence is reported only by MakeZipFile.
    rea.AddFile(d.filePath("lipsa.txt"));
    EXPECT_NE(rea.MakeZipFile(), 0);
    const QString mesajRea = rea.GetLastMessage();
    EXPECT_TRUE(mesajRea.contains("lipsa.txt")) << mesajRea.toStdString();
    buna.setZipFileName(d.filePath("buna.zip"));
    buna.AddFile(scrie(d.filePath("Date.FDB"), "x"));
    ASSERT_EQ(buna.MakeZipFile(), 0) << buna.GetLastMessage().toStdString();
    EXPECT_EQ(rea.GetLastMessage(), mesajRea);
    EXPECT_FALSE(buna.GetLastMessage().contains("lipsa.txt"));
    // The old text shows that the call replaces the message: had it been added to, the text would
    // not start with "zip error".
    QString mesaj = QStringLiteral("vechi");
    EXPECT_EQ(modZip::arhiveazaFisiere(QString(), {}, {}, mesaj), modZip::ZE_PARMS);
    EXPECT_TRUE(mesaj.startsWith("zip error: Invalid command arguments")) << mesaj.toStdString();
    EXPECT_EQ(rea.GetLastMessage(), mesajRea);
}

TEST(Zip, FolderCuMasca) {
    QTemporaryDir d;
    const QString f = d.filePath("export");
    scrie(f + "/ARTICOLE.txt", "a");
    scrie(f + "/FACTURI IESIRE.txt", "b");
    scrie(f + "/fara_extensie", "c");
    scrie(f + "/sub/adanc.txt", "d");
    const QString arhiva = d.filePath("export.zip");
    {
        CGZipFiles z;
        z.setZipFileName(arhiva);
        // The pattern is given with backslashes on purpose. "*.*" must also match fara_extensie,
        // which has no dot, and without recursion it leaves sub/adanc.txt out.
        z.AddFile(QDir::toNativeSeparators(f).replace('/', '\\') + "\\*.*");
        ASSERT_EQ(z.MakeZipFile(), 0) << z.GetLastMessage().toStdString();
        EXPECT_EQ(listeaza(arhiva), (QStringList{"ARTICOLE.txt", "FACTURI IESIRE.txt", "fara_extensie"}));
    }
    {
        CGZipFiles z;
        z.setZipFileName(arhiva);
        z.setRecurseFolders(true);
        z.AddFile(f + "/*.txt");
        ASSERT_EQ(z.MakeZipFile(), 0) << z.GetLastMessage().toStdString();
        // The pattern applies in subfolders too, yet adanc.txt is stored without "sub/".
        // fara_extensie, present in the previous archive, must be gone.
        EXPECT_EQ(listeaza(arhiva), (QStringList{"ARTICOLE.txt", "FACTURI IESIRE.txt", "adanc.txt"}))
            << "a new archive replaces the old one";
        EXPECT_EQ(extrage(arhiva, "adanc.txt"), "d");
    }
}

TEST(Zip, EsecNuStricaArhivaVeche) {
    QTemporaryDir d;
    const QString arhiva = d.filePath("inainteUpdate.zip");
    {
        CGZipFiles z;
        z.setZipFileName(arhiva);
        z.AddFile(scrie(d.filePath("date.fdb"), "prima"));
        ASSERT_EQ(z.MakeZipFile(), 0);
    }
    // The exact bytes are kept, since a rewritten archive with the same entries would still count
    // as touched.
    const QByteArray veche = citeste(arhiva);

    // Each case must fail in MakeZipFile, not in AddFile. The two date.fdb files have different
    // paths, so both can be listed, but entries drop their folders and the names meet in the
    // archive. The first case also lists a good file, so a partly possible archive must be refused
    // as a whole.
    struct Caz {
        const char* ce;
        QStringList nume;
        QString tinta;
    } cazuri[] = {
        {"missing file", {d.filePath("date.fdb"), d.filePath("lipsa.fdb")}, arhiva},
        {"pattern matching nothing", {d.filePath("gol/*.*")}, arhiva},
        {"two files under one name", {d.filePath("date.fdb"), scrie(d.filePath("x/date.fdb"), "alta")}, arhiva},
        {"target folder missing", {d.filePath("date.fdb")}, d.filePath("nu/exista/a.zip")},
    };
    for (const auto& c : cazuri) {
        CGZipFiles z;
        z.setZipFileName(c.tinta);
        for (const QString& n : c.nume) z.AddFile(n);
        EXPECT_NE(z.MakeZipFile(), 0) << c.ce;
        EXPECT_FALSE(z.GetLastMessage().isEmpty()) << c.ce;
        EXPECT_EQ(citeste(arhiva), veche) << c.ce;
        EXPECT_TRUE(fisiereTemporare(d.path()).isEmpty()) << c.ce;
    }
}

TEST(Zip, ActualizareaAdaugaLaArhiva) {
    QTemporaryDir d;
    const QString arhiva = d.filePath("a.zip");
    {
        CGZipFiles z;
        z.setZipFileName(arhiva);
        z.AddFile(scrie(d.filePath("unu.txt"), "1"));
        ASSERT_EQ(z.MakeZipFile(), 0);
    }
    CGZipFiles z;
    z.setZipFileName(arhiva);
    // With this set, the existing entries are kept and the new file joins them; without it, the
    // run would replace the archive, as FolderCuMasca shows.
    z.setUpdatingZip(true);
    z.AddFile(scrie(d.filePath("doi.txt"), "2"));
    ASSERT_EQ(z.MakeZipFile(), 0) << z.GetLastMessage().toStdString();
    EXPECT_EQ(listeaza(arhiva), (QStringList{"doi.txt", "unu.txt"}));
}

TEST(Zip, CelMultNouazeciSiNoua) {
    QTemporaryDir d;
    CGZipFiles z;
    z.setZipFileName(d.filePath("a.zip"));
    for (int i = 0; i < 99; ++i) z.AddFile(scrie(d.filePath(QString("f%1.txt").arg(i)), "x"));
    EXPECT_EQ(z.MakeZipFile(), 0);
    EXPECT_EQ(listeaza(d.filePath("a.zip")).size(), 99);
    // The list survives a run, so this name joins the 99 already there. AddFile takes it; the
    // limit is enforced by MakeZipFile, and by an exception, not a return code.
    z.AddFile(scrie(d.filePath("f99.txt"), "x"));
    try {
        z.MakeZipFile();
        FAIL() << "a 100th name was accepted";
    } catch (const EroareZip& e) {
        EXPECT_EQ(e.numar, 9);
        EXPECT_EQ(e.sursa, "CGZipFiles::MakeZipFile");
        EXPECT_EQ(e.descriere,
                  "Arhiva " + d.filePath("a.zip") +
                      " poate cuprinde cel mult 99 fisiere, iar i s-au dat 100: impartiti fisierele in mai "
                      "multe arhive.");
    }
}

// Updating a damaged or crafted archive: a clean refusal that leaves it as it was, or a sound archive
// that holds the new file.
TEST(Zip, ActualizareaUneiArhiveAlterate) {
    QTemporaryDir d;
    const QString sursa = d.filePath("sursa.zip");
    {
        CGZipFiles z;
        z.setZipFileName(sursa);
        z.AddFile(scrie(d.filePath("unu.txt"), QByteArray("unu ").repeated(300)));
        z.AddFile(scrie(d.filePath("doi.txt"), "2"));
        ASSERT_EQ(z.MakeZipFile(), 0);
    }
    const QString nou = scrie(d.filePath("nou/nou.txt"), "nou");
    const QString arhiva = d.filePath("a.zip");

    // a pipe in the archive's place
    ASSERT_EQ(mkfifo(QFile::encodeName(arhiva).constData(), 0600), 0);
    {
        CGZipFiles z;
        z.setZipFileName(arhiva);
        z.setUpdatingZip(true);
        z.AddFile(nou);
        // Opening a pipe for reading normally waits for a writer, so a run that did not look at
        // the file type first could hang here.
        EXPECT_EQ(z.MakeZipFile(), modZip::ZE_READ);
        EXPECT_TRUE(z.GetLastMessage().contains("Not a regular file")) << z.GetLastMessage().toStdString();
    }
    // The pipe has to go before the loop: scrie would open it for writing and wait for a reader
    // instead of making a regular file.
    QFile::remove(arhiva);

    int reusite = 0, refuzate = 0;
    // Called once for each altered copy. The ASSERT inside leaves only this function, not the
    // test, so a failing copy does not by itself end the run.
    const int n = mutatii::ruleaza({citeste(sursa)}, 133, 1500, 1500, [&](const QByteArray& b, int i) {
        scrie(arhiva, b);
        CGZipFiles z;
        z.setZipFileName(arhiva);
        z.setUpdatingZip(true);
        z.AddFile(nou);
        const long rez = z.MakeZipFile();
        if (rez == 0) {
            ++reusite;
            int err = 0;
            // ZIP_CHECKCONS asks libzip for stricter consistency checks on opening, so an archive
            // reported as updated must be sound and not merely readable.
            zip_t* a = zip_open(QFile::encodeName(arhiva).constData(), ZIP_RDONLY | ZIP_CHECKCONS, &err);
            ASSERT_NE(a, nullptr) << "copia " << i;
            EXPECT_GE(zip_name_locate(a, "nou.txt", 0), 0) << "copia " << i;
            zip_discard(a);
        } else {
            ++refuzate;
            EXPECT_FALSE(z.GetLastMessage().isEmpty()) << "copia " << i;
            // A refusal must leave even a damaged archive byte for byte as it was found.
            EXPECT_EQ(citeste(arhiva), b) << "copia " << i;
        }
        EXPECT_TRUE(fisiereTemporare(d.path()).isEmpty()) << "copia " << i;
    });
    RecordProperty("copii", n);
    // Without at least one refusal, the checks of the refusing branch would have proved nothing.
    EXPECT_GT(refuzate, 0);
}

// The level asked for reaches every entry; 0 leaves the library's own, its smallest.
TEST(Zip, NivelulAlesAjungeLaIntrari) {
    QTemporaryDir d;
    QByteArray text;
    // The two remainders repeat together only after 97 * 1013 = 98261 lines, so no two of the
    // 20000 are equal, though their parts recur: i = 1 gives "Item_1=P828;buc". That leaves the
    // levels room to differ in size, and the text is the same on every run.
    for (int i = 0; i < 20000; ++i)
        text += "Item_" + QByteArray::number(i % 97) + "=P" + QByteArray::number(i * 7919 % 1013) + ";buc\r\n";
    const QString sursa = scrie(d.filePath("in/FACTURI.txt"), text);
    // Archives the same text at the given level into an archive of its own, checks that it comes
    // back intact, and returns the compressed size libzip reports for the only entry.
    const auto comprimat = [&](int nivel) -> zip_uint64_t {
        const QString arhiva = d.filePath(QStringLiteral("n%1.zip").arg(nivel));
        modZip::Optiuni o;
        o.nivel = nivel;
        QString mesaj;
        EXPECT_EQ(modZip::arhiveazaFisiere(arhiva, {sursa}, o, mesaj), modZip::ZE_OK) << mesaj.toStdString();
        EXPECT_EQ(extrage(arhiva, "FACTURI.txt"), text) << nivel;
        int err = 0;
        zip_t* z = zip_open(QFile::encodeName(arhiva).constData(), ZIP_RDONLY, &err);
        zip_stat_t st;
        zip_stat_init(&st);
        EXPECT_TRUE(z && zip_stat_index(z, 0, 0, &st) == 0);
        if (z) zip_discard(z);
        // A stored entry would have the same size at every level, and the comparisons below would
        // say nothing about the level.
        EXPECT_EQ(st.comp_method, ZIP_CM_DEFLATE);
        return st.comp_size;
    };
    const zip_uint64_t rapid = comprimat(1), mediu = comprimat(6), implicit = comprimat(0), mic = comprimat(9);
    // Must be strictly larger: equal sizes would mean the level is ignored. Between 6 and 9 a tie
    // is allowed, as the higher level may find nothing more to gain.
    EXPECT_GT(rapid, mediu);
    EXPECT_GE(mediu, mic);
    EXPECT_EQ(implicit, mic);
}
