/*
 * Keeps one current printer for the process and moves it between the system's printers, the
 * print-setup dialog and the stored settings. The state is the installed service, the printer in
 * curenta and the aleasa flag; reseteaza clears the last two. At start incarcaImprimanta turns the
 * stored name and properties into the current printer, or falls back to the default one. Later
 * schimbaImprimanta changes it in memory, and salveazaImprimanta writes it to the settings.
 */
#include "options/modImprimanta.h"
#include <functional>
#include "core/eroare.h"
#include "core/jurnal.h"
#include "core/mesaje.h"
#include "core/tabelsetari.h"
#include "printing/modRapoarte.h"

namespace modImprimanta {

namespace detaliu {

// Stands in while no service is installed, so that callers of serviciu never have to test for
// null: they see an empty printer list instead.
class FaraImprimante : public ServiciuImprimante {
public:
    QStringList imprimante() override { return {}; }
    QString imprimantaImplicita() override { return {}; }
    std::optional<Imprimanta> descrie(const QString&) override { return std::nullopt; }
    std::optional<Imprimanta> dialog(const Imprimanta&) override { return std::nullopt; }
};

ServiciuImprimante* instalat = nullptr;
std::optional<Imprimanta> curenta;
bool aleasa = false;  // chosen here: no longer the system's default

// Thrown when the system cannot describe a printer it lists.
struct NeinstalataCorect : Eroare {
    NeinstalataCorect() : Eroare(eroare::FaraNumar, QStringLiteral("Imprimanta nu poate fi descrisa")) {}
};

// For steps run inside pas, which turns this exception into the message about a badly installed
// printer.
Imprimanta descrieSauEroare(const QString& nume) {
    auto d = serviciu().descrie(nume);
    if (!d) throw NeinstalataCorect();
    return *d;
}

// The printer held here and the one modRapoarte prints to must change together, so a newly chosen
// printer goes through this function.
void faCurenta(const Imprimanta& i) {
    curenta = i;
    modRapoarte::seteazaImprimantaCurenta(i.nume);
}

// Runs one step and reports its failure without letting it out, so the steps after it still run.
// The catch for NeinstalataCorect stands first to give it its own message; dorit serves only the
// log.
void pas(const QString& dorit, const std::function<void()>& f) {
    try {
        f();
    } catch (const NeinstalataCorect& e) {
        modErrorHandling::scrieEroare(QString::number(e.numar), e.descriere, QStringLiteral("incarcaImprimanta"),
                                      QStringLiteral("nume: ") + dorit);
        mesaje::arata(QStringLiteral("Imprimanta probabil nu este instalata corect! Va rugam verificati acest lucru!"),
                      mesaje::Butoane::Ok, mesaje::Icon::Critic);
    } catch (const std::exception& e) {
        modErrorHandling::raporteaza(QStringLiteral("Eroare incarcare setari imprimanta: "), e,
                                     QStringLiteral("incarcaImprimanta"), QStringLiteral("nume: ") + dorit);
    }
}

// A stored property: the whole number of its text; `doarNenul` leaves a 0 (or an empty text) unapplied.
void aplica(const tabelsetari::Setare& s, int& tinta, bool doarNenul) {
    const QString t = s.text().trimmed();
    // An empty text is let through only with doarNenul; without it, toInt fails on the empty text
    // and the error below is thrown. For example " 2 " is trimmed and gives 2, while "1.5" is
    // refused.
    if (doarNenul && t.isEmpty()) return;
    bool ok = false;
    const int v = t.toInt(&ok);
    if (!ok)
        throw Eroare(13, s.faraNumar(QStringLiteral("un numar intreg")) +
                             QStringLiteral(". Alegeti din nou imprimanta si proprietatile ei din meniul Optiuni -> "
                                            "Setari program, pagina Imprimanta, si salvati."));
    if (doarNenul && v == 0) return;
    tinta = v;
}

void scrieSetari(const Imprimanta& i) {
    tabelsetari::ImprimantaNume.scrieText(i.nume);
    tabelsetari::ImprimantaCopies.scrieNumar(i.p.copii);
    tabelsetari::ImprimantaOrientation.scrieNumar(i.p.orientare);
    tabelsetari::ImprimantaColorMode.scrieNumar(i.p.culoare);
    tabelsetari::ImprimantaDuplex.scrieNumar(i.p.duplex);
    tabelsetari::ImprimantaPaperBin.scrieNumar(i.p.tava);
    tabelsetari::ImprimantaPaperSize.scrieNumar(i.p.hartie);
    tabelsetari::ImprimantaPrintQuality.scrieNumar(i.p.calitate);
}

}  // namespace detaliu

using namespace detaliu;

// The service is not owned and must outlive its use. The reset drops a printer described by the
// previous service.
void instaleazaServiciu(ServiciuImprimante* s) {
    instalat = s;
    reseteaza();
}

bool areServiciu() { return instalat != nullptr; }

ServiciuImprimante& serviciu() {
    static FaraImprimante niciuna;
    return instalat ? *instalat : niciuna;
}

// The default is looked up on first need and then kept in curenta. If the system cannot describe
// it, curenta stays empty and the next call tries again.
std::optional<Imprimanta> imprimantaCurenta() {
    if (!curenta && !aleasa) {
        const QString implicita = serviciu().imprimantaImplicita();
        if (!implicita.isEmpty()) curenta = serviciu().descrie(implicita);
    }
    return curenta;
}

void reseteaza() {
    curenta.reset();
    aleasa = false;
}

std::optional<QString> schimbaImprimanta() {
    if (serviciu().imprimante().isEmpty()) {
        mesaje::arata(mesajFaraImprimanta, mesaje::Butoane::Ok, mesaje::Icon::Critic, QStringLiteral("Atentie!"));
        return std::nullopt;
    }
    const auto c = imprimantaCurenta();
    Imprimanta preset = c ? *c : Imprimanta{};
    // Set before the dialog opens, so even after a cancel imprimantaCurenta no longer looks up the
    // default, until reseteaza.
    aleasa = true;
    const auto ales = serviciu().dialog(preset);
    if (!ales) return std::nullopt;
    // every step on its own: a printer the system cannot describe keeps the current one
    try {
        const QString dorit = ales->nume.toUpper();
        // Choosing the current printer again skips the lookup, and only its properties change
        // below. For another name, the printer is described afresh to get its driver and port.
        if (!curenta || curenta->nume.toUpper() != dorit)
            for (const QString& nume : serviciu().imprimante())
                if (nume.toUpper() == dorit)
                    if (const auto d = serviciu().descrie(nume)) faCurenta(*d);
    } catch (const std::exception&) {}
    if (!curenta) return std::nullopt;
    // The properties come from the dialog, not from descrie, whose defaults would undo what the
    // user just set.
    curenta->p = ales->p;
    return curenta->nume;
}

void salveazaImprimanta() {
    if (serviciu().imprimante().isEmpty()) return;
    if (const auto c = imprimantaCurenta()) scrieSetari(*c);
}

}  // namespace modImprimanta

namespace modGeneral {

using namespace modImprimanta;
using namespace modImprimanta::detaliu;

void incarcaImprimanta() {
    if (serviciu().imprimante().isEmpty()) {
        mesaje::arata(mesajFaraImprimanta, mesaje::Butoane::Ok, mesaje::Icon::Critic, QStringLiteral("Atentie!"));
        return;
    }
    const QString dorit = tabelsetari::ImprimantaNume.text().toUpper();
    // Stays false when the stored printer is missing or cannot be described; in both cases the
    // default printer is made current and stored further down.
    bool gasita = false;
    pas(dorit, [&] {
        const auto c = imprimantaCurenta();
        if (!dorit.isEmpty() && c && c->nume.toUpper() == dorit) {
            gasita = true;
            faCurenta(*c);
            return;
        }
        // every printer of that name, letter case aside, becomes current in turn
        for (const QString& nume : serviciu().imprimante()) {
            if (dorit.isEmpty() || nume.toUpper() != dorit) continue;
            faCurenta(descrieSauEroare(nume));
            gasita = true;
        }
    });
    if (gasita) {
        // A found printer means curenta holds a value, and no step below replaces it, so the
        // reference stays valid.
        Proprietati& p = curenta->p;
        pas(dorit, [&] { aplica(tabelsetari::ImprimantaCopies, p.copii, false); });
        pas(dorit, [&] { aplica(tabelsetari::ImprimantaOrientation, p.orientare, false); });
        // For colour, duplex and quality a stored 0 means unknown and keeps what the system
        // described; copies, orientation and paper size are applied as stored. Each has its own
        // step, so one unreadable text does not lose the others.
        pas(dorit, [&] { aplica(tabelsetari::ImprimantaColorMode, p.culoare, true); });
        pas(dorit, [&] { aplica(tabelsetari::ImprimantaDuplex, p.duplex, true); });
        pas(dorit, [&] { aplica(tabelsetari::ImprimantaPaperSize, p.hartie, false); });
        pas(dorit, [&] { aplica(tabelsetari::ImprimantaPrintQuality, p.calitate, true); });
        // the stored paper bin stays the printer's own at start-up
        return;
    }
    pas(dorit, [&] {
        const QString implicita = serviciu().imprimantaImplicita();
        // The printer list was found non-empty at the top, which first() relies on. A failed
        // description throws here, before any setting is overwritten.
        const Imprimanta i = descrieSauEroare(implicita.isEmpty() ? serviciu().imprimante().first() : implicita);
        faCurenta(i);
        scrieSetari(i);
    });
}

}  // namespace modGeneral
