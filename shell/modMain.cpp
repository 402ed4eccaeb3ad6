#include "shell/modMain.h"
#include <elf.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QProcess>
#include <QRegularExpression>
#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <optional>
#include "core/bazadate.h"
#include "core/blocari.h"
#include "core/ceas.h"
#include "core/coduri.h"
#include "core/eroare.h"
#include "core/fisierobisnuit.h"
#include "core/folderprogram.h"
#include "core/globale.h"
#include "core/iesire.h"
#include "core/jurnal.h"
#include "core/mesaje.h"
#include "core/numere.h"
#include "core/scrierelimitata.h"
#include "core/sesiune.h"
#include "core/setari.h"
#include "core/sistem.h"
#include "core/tabelsetari.h"
#include "core/versiune.h"
#include "shell/modConectare.h"
#include "shell/modUpdateBd.h"
#include "shell/modUtilizatori.h"

namespace modMain {

namespace {
QString& prescurtareTest() {
    static QString p;
    return p;
}
std::function<bool()>& testOnline() {
    static std::function<bool()> t;
    return t;
}
}  // namespace

Pasi& pasi() {
    static Pasi p{
        &modUpdateBd::verificaVersiuneBd,
        &modUtilizatori::esteNecesaraAutentificarea,
        {},
        &modUtilizatori::autentificaAdministrator,
        [](int secunde) {
            try {
                blocari::stergeBlocariExpirate(secunde);
            } catch (const std::exception& e) {
                // held past its bound: every take purges first, the start goes on
                if (!bd::taiataLaAsteptare(e)) throw;
            }
        },
        [](int idFactura) {
            blocari::stergeBlocare(sesiune().utilizator().id, idFactura, CodOperatieBlocare::Document);
        },
        [] { return modUtilizatori::areDreptGestiuneUtilizatori(sesiune().utilizator()); },
    };
    return p;
}

const QStringList& rapoarteObligatorii() {
    static const QStringList r = {QStringLiteral("rpt/rpt_facturaChitantaM1.dat"),
                                  QStringLiteral("rpt/rpt_facturaChitantaM2.dat"),
                                  QStringLiteral("rpt/rpt_facturaChitantaM3.dat"),
                                  QStringLiteral("rpt/rpt_facturaM4.dat"),
                                  QStringLiteral("rpt/rpt_facturaNM4.dat"),
                                  QStringLiteral("rpt/rpt_chitanta.dat"),
                                  QStringLiteral("rpt/rpt_situatie_client.dat"),
                                  QStringLiteral("rpt/rpt_situatie_clienti_toti.dat"),
                                  QStringLiteral("rpt/rpt_situatie_clienti_totiN.dat"),
                                  QStringLiteral("rpt/rpt_situatie_clientN.dat"),
                                  QStringLiteral("rpt/rpt_situatie_venituri.dat"),
                                  QStringLiteral("rpt/rpt_situatie_venituriN.dat")};
    return r;
}

QString getPrescurtareTara() {
    if (!prescurtareTest().isEmpty()) return prescurtareTest();
    const QLocale l = QLocale::system();
    if (l.language() == QLocale::C) return QStringLiteral("USA");  // the C locale keeps the US conventions
    switch (l.territory()) {
        case QLocale::Romania:
            return QStringLiteral("ROU");
        case QLocale::UnitedStates:
            return QStringLiteral("USA");
        default:
            return QLocale::territoryToCode(l.territory());
    }
}
void seteazaPrescurtareTaraTest(const QString& p) { prescurtareTest() = p; }

bool esteConectatInternet() {
    if (testOnline()) return testOnline()();
    return modGeneral::esteConectatInternet();
}
void seteazaTestOnline(std::function<bool()> t) { testOnline() = std::move(t); }

bool poateGestionaUtilizatori() {
    if (pasi().poateGestionaUtilizatori) return pasi().poateGestionaUtilizatori();
    return sesiune().utilizator().numeUtilizator == QLatin1String("chief");
}

void elibereazaBlocareDocument(int idFactura) {
    if (pasi().stergeBlocareDocument) pasi().stergeBlocareDocument(idFactura);
}

void inchideLaIesire() { modBazaDate::inchideConexiune(); }

void verificaCompatibilitateStoc() {
    bool compatibil = false;
    try {
        // the column as the stock program's schema has it, VARCHAR (type 37) of 10 bytes; no table SOFTWARE
        // has no such column either
        bd::Interogare c(QStringLiteral(
            "select f.rdb$field_type, f.rdb$field_length from rdb$relation_fields rf join rdb$fields f on "
            "f.rdb$field_name = rf.rdb$field_source where rf.rdb$relation_name = 'SOFTWARE' and "
            "rf.rdb$field_name = 'VERSIUNEBDGESTIUNE'"));
        const bool coloanaPotrivita = c.next() && c.valoare(0).toInt() == 37 && c.valoare(1).toInt() == 10;
        if (coloanaPotrivita) {
            bd::Interogare q(QStringLiteral("select first 1 versiunebdgestiune from software"));
            if (!q.next()) return;  // an empty table ends the check silently
            // compared by version components: "1.10" is newer than "1.3"
            const QVariant v = q.valoare(0);
            const QString marcaj = v.toString().trimmed();
            // digits in dot-separated groups ("1.3", "2"); anything else is no version
            const auto forma = [](const QString& t) {
                const QStringList parti = t.split(QLatin1Char('.'));
                for (const QString& p : parti)
                    if (p.isEmpty() || !std::all_of(p.begin(), p.end(), [](QChar ch) { return ch.isDigit(); }))
                        return false;
                return true;
            };
            if (!v.isNull() && forma(marcaj) &&
                modGeneral::comparaVersiuni(marcaj, globale::versiuneMinimaBdGestiune) >= 0)
                compatibil = true;
        }
    } catch (const EroareBd&) {
        return;
    }
    if (!compatibil)
        mesaje::arata(QStringLiteral("Tarvelov.") + globale::versiuneProgram +
                          QStringLiteral(" Stocuri functioneaza corect doar impreuna cu Morvanav") +
                          globale::versiuneMinimaBdGestiune +
                          QStringLiteral(" !\r\nVa rugam sa actualizati programul Morvana!"),
                      mesaje::Butoane::Ok, mesaje::Icon::Critic);
}

namespace {

// The ELF header of a file, read from its start; nothing for a shorter one.
template <typename Antet>
std::optional<Antet> antetElf(QFile& f) {
    Antet a{};
    if (!f.seek(0) || f.read(reinterpret_cast<char*>(&a), sizeof a) != qint64(sizeof a)) return std::nullopt;
    return a;
}

// Why the headers do not describe a whole program: a table or loaded segment they name passes the file's end (a
// file cut short loses its section headers first, which stand at its end), or it is a library; "" when whole.
template <typename Antet, typename Segment>
QString motivExecutabilNeintreg(QFile& f, const Antet& a) {
    const quint64 marime = quint64(f.size());
    const auto inFisier = [marime](quint64 inceput, quint64 lungime) {
        return inceput <= marime && lungime <= marime - inceput;
    };
    if (a.e_type != ET_EXEC && a.e_type != ET_DYN) return QStringLiteral("nu este un program");
    if (a.e_phentsize != sizeof(Segment) || a.e_phnum == 0) return QStringLiteral("nu are tabel de segmente");
    if (!inFisier(a.e_phoff, quint64(a.e_phnum) * sizeof(Segment)))
        return QStringLiteral("tabelul de segmente depaseste sfarsitul fisierului");
    if (a.e_shnum > 0 && !inFisier(a.e_shoff, quint64(a.e_shnum) * a.e_shentsize))
        return QStringLiteral("tabelul de sectiuni depaseste sfarsitul fisierului");
    if (!f.seek(qint64(a.e_phoff))) return f.errorString();
    bool interpretor = false;
    for (int i = 0; i < a.e_phnum; ++i) {
        Segment s{};
        if (f.read(reinterpret_cast<char*>(&s), sizeof s) != qint64(sizeof s)) return f.errorString();
        if (s.p_type == PT_INTERP) interpretor = true;
        if ((s.p_type == PT_LOAD || s.p_type == PT_INTERP) && !inFisier(s.p_offset, s.p_filesz))
            return QStringLiteral("un segment incarcat depaseste sfarsitul fisierului");
    }
    // a library is no program: a position-independent program names its loader
    if (a.e_type == ET_DYN && !interpretor) return QStringLiteral("este o biblioteca, nu un program");
    return {};
}

// Why `f` is no whole program for this machine (the same ELF class, byte order and machine as the running
// program, its headers and segments within the file), or "".
QString motivNuEstePentruAcestCalculator(QFile& nou) {
    QFile propriu;
    QString motiv;
    if (!deschideFisierObisnuit(propriu, QCoreApplication::applicationFilePath(), false, &motiv))
        return QStringLiteral("programul care ruleaza nu poate fi citit: ") + motiv;
    if (!nou.seek(0)) return nou.errorString();
    const QByteArray id = nou.read(EI_NIDENT), idPropriu = propriu.read(EI_NIDENT);
    if (id.size() != EI_NIDENT || !id.startsWith(QByteArray(ELFMAG, SELFMAG)))
        return QStringLiteral("nu este un program ELF");
    if (id.left(EI_DATA + 1) != idPropriu.left(EI_DATA + 1))  // magic, class, byte order
        return QStringLiteral("este pentru alt calculator");
    const auto verifica = [&]<typename Antet, typename Segment>() -> QString {
        const auto a = antetElf<Antet>(nou), p = antetElf<Antet>(propriu);
        if (!a || !p) return QStringLiteral("antetul ELF este incomplet");
        if (a->e_machine != p->e_machine) return QStringLiteral("este pentru alt calculator");
        return motivExecutabilNeintreg<Antet, Segment>(nou, *a);
    };
    return id[EI_CLASS] == ELFCLASS64 ? verifica.operator()<Elf64_Ehdr, Elf64_Phdr>()
                                      : verifica.operator()<Elf32_Ehdr, Elf32_Phdr>();
}

// Copies the open `sursa` into a new file `cale` that only this start made (mode 0700, so only its owner runs
// it before the checks end); "" or why not.
QString copiazaInFisierNou(QFile& sursa, const QString& cale) {
    const QByteArray c = QFile::encodeName(cale);
    ::unlink(c.constData());  // a copy a stopped start left
    const int fd = ::open(c.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0700);
    if (fd < 0) return QStringLiteral("copia nu poate fi creata: ") + QString::fromLocal8Bit(std::strerror(errno));
    QFile copie;
    if (!copie.open(fd, QIODevice::WriteOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return copie.errorString();
    }
    if (!sursa.seek(0)) return sursa.errorString();
    qint64 total = 0;
    while (!sursa.atEnd()) {
        const QByteArray b = sursa.read(1 << 20);
        if (b.isEmpty()) return sursa.errorString();
        total += b.size();
        if (total > marimeMaximaActualizator) return QStringLiteral("depaseste marimea maxima a unui actualizator");
        if (copie.write(b) != b.size()) return copie.errorString();
    }
    if (!copie.flush() || ::fsync(copie.handle()) != 0)
        return QStringLiteral("copia nu poate fi scrisa: ") + QString::fromLocal8Bit(std::strerror(errno));
    return {};
}

// Runs `cale` once with the argument that asks an updater for its identifying line, without a shell, with a
// small environment and a time limit; "" when it answered as TarveloUpdate and ended with 0, else why not.
QString motivNuRaspundeCaActualizator(const QString& cale) {
    QProcess p;
    QProcessEnvironment mediu;
    const QProcessEnvironment sistem = QProcessEnvironment::systemEnvironment();
    for (const QString& v : {QStringLiteral("PATH"), QStringLiteral("LD_LIBRARY_PATH")})
        if (sistem.contains(v)) mediu.insert(v, sistem.value(v));
    mediu.insert(QStringLiteral("LC_ALL"), QStringLiteral("C"));
    p.setProcessEnvironment(mediu);
    p.setWorkingDirectory(QFileInfo(cale).absolutePath());
    p.setStandardInputFile(QProcess::nullDevice());
    p.setStandardErrorFile(QProcess::nullDevice());
    p.start(cale, {argumentVersiuneActualizator});
    if (!p.waitForStarted(int(timpMaximRaspunsActualizator.count())))
        return QStringLiteral("nu porneste: ") + p.errorString();
    // what it writes is held up to a small limit: an answer is one short line
    constexpr qint64 iesireMaxima = 4096;
    QDeadlineTimer limita(timpMaximRaspunsActualizator);
    const auto opreste = [&p](const QString& motiv) {
        p.kill();
        p.waitForFinished(-1);
        return motiv;
    };
    while (p.state() != QProcess::NotRunning) {
        if (limita.hasExpired())
            return opreste(
                QStringLiteral("nu a raspuns in %1 secunde")
                    .arg(std::chrono::duration_cast<std::chrono::seconds>(timpMaximRaspunsActualizator).count()));
        if (p.bytesAvailable() > iesireMaxima) return opreste(QStringLiteral("a scris mai mult decat un raspuns"));
        if (!p.waitForReadyRead(int(std::max<qint64>(1, limita.remainingTime()))) && p.state() != QProcess::NotRunning)
            p.waitForFinished(int(std::max<qint64>(1, limita.remainingTime())));
    }
    if (p.exitStatus() != QProcess::NormalExit) return QStringLiteral("s-a oprit fortat");
    if (p.exitCode() != 0) return QStringLiteral("s-a incheiat cu codul %1").arg(p.exitCode());
    const QByteArray raspuns = p.readAll();
    static const QRegularExpression linie(QStringLiteral("\\A%1 \\d+\\.\\d+\\n?\\z").arg(numeActualizator));
    if (raspuns.size() > iesireMaxima || !linie.match(QString::fromLatin1(raspuns)).hasMatch())
        return QStringLiteral("nu s-a prezentat ca %1 (a raspuns \"%2\")")
            .arg(numeActualizator, QString::fromLatin1(raspuns.left(80)).trimmed());
    return {};
}

void scrieRefuz(const QString& cale, const QString& motiv) {
    modErrorHandling::scrieEroare(QString::number(eroare::FaraNumar),
                                  QStringLiteral("Actualizatorul livrat nu a fost instalat: ") + motiv,
                                  QStringLiteral("inlocuiesteActualizator"), QDir::toNativeSeparators(cale));
}

}  // namespace

void inlocuiesteActualizator() {
    const QDir d(folderprogram::cale());
    const QString nou = d.filePath(numeActualizatorNou), instalat = d.filePath(numeActualizator),
                  copie = d.filePath(numeActualizatorVerificat);
    if (!QFileInfo(nou).isSymLink() && !QFileInfo::exists(nou)) return;  // nothing delivered
    if (QFileInfo(instalat).isDir()) return scrieRefuz(nou, QStringLiteral("in locul actualizatorului este un folder"));
    // opened once, not followed and without waiting on a FIFO: a link would make the updater whatever it names
    QFile livrat;
    QString motiv;
    if (!deschideFisierObisnuit(livrat, nou, true, &motiv)) return scrieRefuz(nou, motiv);
    struct stat st {};
    if (::fstat(livrat.handle(), &st) != 0) return scrieRefuz(nou, QString::fromLocal8Bit(std::strerror(errno)));
    // a file with other names is not the kit's own: its rights and its content are shared with them
    if (st.st_nlink != 1) return scrieRefuz(nou, QStringLiteral("fisierul are si alte nume (legatura fixa)"));
    // what is checked and run below is a copy of our own, the file that takes the installed one's place: nothing
    // can change it between the checks and the rename
    motiv = copiazaInFisierNou(livrat, copie);
    livrat.close();
    if (motiv.isEmpty()) {
        QFile verificat;
        // an empty, cut short or foreign file would leave no updater that can run
        if (!deschideFisierObisnuit(verificat, copie, true, &motiv)) {
        } else if (motiv = motivNuEstePentruAcestCalculator(verificat); motiv.isEmpty()) {
            verificat.close();
            // a file that only looks whole (zeros where its end was to be written, a loader this machine lacks,
            // another program): only the updater itself answers as one
            motiv = motivNuRaspundeCaActualizator(copie);
        }
    }
    if (motiv.isEmpty()) {
        // the installed one's rights; without one, runnable by whoever may read it
        mode_t drepturi = st.st_mode & 0777;
        struct stat stInstalat {};
        if (::stat(QFile::encodeName(instalat).constData(), &stInstalat) == 0 && S_ISREG(stInstalat.st_mode)) {
            drepturi = stInstalat.st_mode & 0777;
        } else {
            if (drepturi & S_IRUSR) drepturi |= S_IXUSR;
            if (drepturi & S_IRGRP) drepturi |= S_IXGRP;
            if (drepturi & S_IROTH) drepturi |= S_IXOTH;
        }
        // set on the copy through its own descriptor, never through a name another file could take meanwhile
        const int fd = ::open(QFile::encodeName(copie).constData(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
        struct stat stCopie {};
        if (fd < 0 || ::fstat(fd, &stCopie) != 0 || !S_ISREG(stCopie.st_mode) || stCopie.st_nlink != 1 ||
            ::fchmod(fd, drepturi) != 0)
            motiv = QStringLiteral("drepturile nu pot fi date: ") + QString::fromLocal8Bit(std::strerror(errno));
        if (fd >= 0) ::close(fd);
    }
    // rename(2) puts it in the installed one's place in one step; on failure the installed one stays and the
    // next start tries again
    if (motiv.isEmpty() && std::rename(QFile::encodeName(copie).constData(), QFile::encodeName(instalat).constData()))
        motiv = QStringLiteral("nu poate lua locul celui instalat: ") + QString::fromLocal8Bit(std::strerror(errno));
    if (!motiv.isEmpty()) {
        ::unlink(QFile::encodeName(copie).constData());
        return scrieRefuz(nou, motiv);
    }
    ::unlink(QFile::encodeName(nou).constData());  // left behind, it is taken again at the next start
}

void initializeazaAplicatia(const std::function<void()>& monedaImplicita) {
    try {
        if (!QStringList{QStringLiteral("ROU"), QStringLiteral("ROM"), QStringLiteral("USA")}.contains(
                getPrescurtareTara()))
            mesaje::arata(
                QStringLiteral("Pentru a evita eventuale erori, va rugam schimbati setarile regionale in Romanian "
                               "sau English (United States)!"),
                mesaje::Butoane::Ok, mesaje::Icon::Atentie, QStringLiteral("Setari regionale"));
        for (const QString& r : rapoarteObligatorii())
            modGeneral::verificaFisierObligatoriu(QDir(folderprogram::cale()).filePath(r));
        modConectare::conecteazaLaPornire();
        tabelsetari::Cale.scrieText(QDir::toNativeSeparators(folderprogram::cale()));
        // a run on the local database chosen at start-up is local whatever the settings say
        const bool retea = tabelsetari::modLucru() == tabelsetari::Mod::Retea && !sesiune().localDoarInAceastaRulare();
        sesiune().seteazaModLucru(retea ? Sesiune::ModLucru::Retea : Sesiune::ModLucru::Local);
        // The whole part of NrZecimale's leading number ("+3", " 3", "3e0" are 3), kept within 2 to 6
        // decimals; only a value outside that range is written back.
        const double zec = tabelsetari::NrZecimale.numar();
        const int n = std::isnan(zec) ? 0 : int(std::floor(qBound(-1000.0, zec, 1000.0)));
        sesiune().seteazaPrecizie(n);
        if (sesiune().precizie() != n) tabelsetari::NrZecimale.scrieNumar(sesiune().precizie());
        if (!tabelsetari::TiparireLogo.exista()) tabelsetari::TiparireLogo.scrieDaNu(true);
        verificaCompatibilitateStoc();
        sesiune().seteazaMonedaEmitere(1);
        if (monedaImplicita) monedaImplicita();
        if (pasi().stergeBlocariExpirate) pasi().stergeBlocariExpirate(30);
    } catch (const std::exception& e) {
        modErrorHandling::scrieEroare(QString::number(modErrorHandling::numarEroare(e)),
                                      modErrorHandling::textJurnal(e), QStringLiteral("Eroare initializare soft"),
                                      QString());
        mesaje::arata((modBazaDate::conexiuneDeschisa ? QStringLiteral("Eroare initializare parametrii")
                                                      : QStringLiteral("Eroare conectare la baza de date")) +
                          QStringLiteral("\r\n") + modErrorHandling::descriereEroare(e),
                      mesaje::Butoane::Ok, mesaje::Icon::Critic);
        iesire::terminaProgram(1);
    }
}

}  // namespace modMain
