#include "shell/modMain.h"
#include <elf.h>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <optional>
#include "core/bazadate.h"
#include "core/blocari.h"
#include "core/ceas.h"
#include "core/coduri.h"
#include "core/fisierobisnuit.h"
#include "core/folderprogram.h"
#include "core/globale.h"
#include "core/iesire.h"
#include "core/jurnal.h"
#include "core/mesaje.h"
#include "core/numere.h"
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
        [](int secunde) { blocari::stergeBlocariExpirate(secunde); },
        [](int idFactura) {
            blocari::stergeBlocare(sesiune().utilizator().id, idFactura, CodOperatieBlocare::Document);
        },
        [] { return modUtilizatori::areDreptGestiuneUtilizatori(sesiune().utilizator()); },
    };
    return p;
}

const QStringList& rapoarteObligatorii() {
    static const QStringList r = {QStringLiteral("rpt\\rpt_facturaChitantaM1.dat"),
                                  QStringLiteral("rpt\\rpt_facturaChitantaM2.dat"),
                                  QStringLiteral("rpt\\rpt_facturaChitantaM3.dat"),
                                  QStringLiteral("rpt\\rpt_facturaM4.dat"),
                                  QStringLiteral("rpt\\rpt_facturaNM4.dat"),
                                  QStringLiteral("rpt\\rpt_chitanta.dat"),
                                  QStringLiteral("rpt\\rpt_situatie_client.dat"),
                                  QStringLiteral("rpt\\rpt_situatie_clienti_toti.dat"),
                                  QStringLiteral("rpt\\rpt_situatie_clienti_totiN.dat"),
                                  QStringLiteral("rpt\\rpt_situatie_clientN.dat"),
                                  QStringLiteral("rpt\\rpt_situatie_venituri.dat"),
                                  QStringLiteral("rpt\\rpt_situatie_venituriN.dat")};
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

// Whether every table and loaded segment that the headers name lies within the file: a file cut short loses
// its section headers, which stand at its end.
template <typename Antet, typename Segment>
bool executabilIntreg(QFile& f, const Antet& a) {
    const quint64 marime = quint64(f.size());
    const auto inFisier = [marime](quint64 inceput, quint64 lungime) {
        return inceput <= marime && lungime <= marime - inceput;
    };
    if (a.e_type != ET_EXEC && a.e_type != ET_DYN) return false;
    if (a.e_phentsize != sizeof(Segment) || a.e_phnum == 0) return false;
    if (!inFisier(a.e_phoff, quint64(a.e_phnum) * sizeof(Segment))) return false;
    if (a.e_shnum > 0 && !inFisier(a.e_shoff, quint64(a.e_shnum) * a.e_shentsize)) return false;
    if (!f.seek(qint64(a.e_phoff))) return false;
    bool interpretor = false;
    for (int i = 0; i < a.e_phnum; ++i) {
        Segment s{};
        if (f.read(reinterpret_cast<char*>(&s), sizeof s) != qint64(sizeof s)) return false;
        if (s.p_type == PT_INTERP) interpretor = true;
        if ((s.p_type == PT_LOAD || s.p_type == PT_INTERP) && !inFisier(s.p_offset, s.p_filesz)) return false;
    }
    // a library is no program: a position-independent program names its loader
    return a.e_type == ET_EXEC || interpretor;
}

// A program for this machine, whole: the same ELF class, byte order and machine as the running program, its
// headers and segments within the file.
bool esteExecutabilIntreg(const QString& cale) {
    QFile nou, propriu;
    if (!deschideFisierObisnuit(nou, cale, true)) return false;
    if (!deschideFisierObisnuit(propriu, QCoreApplication::applicationFilePath(), false)) return false;
    const QByteArray id = nou.read(EI_NIDENT), idPropriu = propriu.read(EI_NIDENT);
    if (id.size() != EI_NIDENT || !id.startsWith(QByteArray(ELFMAG, SELFMAG))) return false;
    if (id.left(EI_DATA + 1) != idPropriu.left(EI_DATA + 1)) return false;  // magic, class, byte order
    const auto verifica = [&]<typename Antet, typename Segment>() {
        const auto a = antetElf<Antet>(nou), p = antetElf<Antet>(propriu);
        return a && p && a->e_machine == p->e_machine && executabilIntreg<Antet, Segment>(nou, *a);
    };
    return id[EI_CLASS] == ELFCLASS64 ? verifica.operator()<Elf64_Ehdr, Elf64_Phdr>()
                                      : verifica.operator()<Elf32_Ehdr, Elf32_Phdr>();
}

}  // namespace

void inlocuiesteActualizator() {
    const QDir d(folderprogram::cale());
    const QString nou = d.filePath(numeActualizatorNou);
    const QFileInfo fi(nou);
    // what the kit delivered is a file; a link would make the updater whatever it points at
    if (!fi.isFile() || fi.isSymLink()) return;
    const QString instalat = d.filePath(numeActualizator);
    const QFileInfo fiInstalat(instalat);
    if (fiInstalat.isDir()) return;
    // an empty, cut short or foreign file would leave no updater that can run: the installed one stays, and
    // a later start takes the delivery once it is whole
    if (!esteExecutabilIntreg(nou)) return;
    // the installed one's rights; without one, runnable by whoever may read it
    QFile::Permissions drepturi = QFile::permissions(nou);
    if (fiInstalat.isFile()) {
        drepturi = QFile::permissions(instalat);
    } else {
        if (drepturi & QFile::ReadOwner) drepturi |= QFile::ExeOwner | QFile::ExeUser;
        if (drepturi & QFile::ReadGroup) drepturi |= QFile::ExeGroup;
        if (drepturi & QFile::ReadOther) drepturi |= QFile::ExeOther;
    }
    if (!QFile::setPermissions(nou, drepturi)) return;
    // rename(2) puts it in the installed one's place in one step; on failure both stay as they were and
    // the next start tries again
    std::rename(QFile::encodeName(nou).constData(), QFile::encodeName(instalat).constData());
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
        sesiune().seteazaMonedaSalvata(0);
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
                                      modErrorHandling::descriereEroare(e), QStringLiteral("Eroare initializare soft"),
                                      QString());
        mesaje::arata((modBazaDate::conexiuneDeschisa ? QStringLiteral("Eroare initializare parametrii")
                                                      : QStringLiteral("Eroare conectare la baza de date")) +
                          QStringLiteral("\r\n") + modErrorHandling::descriereEroare(e),
                      mesaje::Butoane::Ok, mesaje::Icon::Critic);
        iesire::terminaProgram(1);
    }
}

}  // namespace modMain
