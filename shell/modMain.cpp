#include "shell/modMain.h"
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include "core/bazadate.h"
#include "core/blocari.h"
#include "core/ceas.h"
#include "core/coduri.h"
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

void inlocuiesteActualizator() {
    const QDir d(folderprogram::cale());
    const QString nou = d.filePath(numeActualizatorNou);
    const QFileInfo fi(nou);
    // what the kit delivered is a file; a link would make the updater whatever it points at
    if (!fi.isFile() || fi.isSymLink()) return;
    const QString instalat = d.filePath(numeActualizator);
    if (QFileInfo(instalat).isDir()) return;
    QFile::setPermissions(nou, QFile::permissions(nou) | QFile::ExeOwner | QFile::ExeUser);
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
        modBazaDate::conecteazaLaPornire();
        sesiune().seteazaMonedaSalvata(0);
        tabelsetari::Cale.scrieText(QDir::toNativeSeparators(folderprogram::cale()));
        sesiune().seteazaModLucru(tabelsetari::modLucru() == tabelsetari::Mod::Retea ? Sesiune::ModLucru::Retea
                                                                                     : Sesiune::ModLucru::Local);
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
