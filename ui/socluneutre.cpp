/*
 * Keeps one pointer per socket interface and reads it again on every access, so a caller gets
 * whatever is registered at that moment. The inregistreaza overloads write the pointer; the
 * accessors and the check by name read it. Nothing here deletes a socket.
 */
#include "ui/socluneutre.h"
#include <QStringList>

// The registry of ui/socluri.h: the registered socket, or the neutral one.
namespace socluri {
namespace {

template <typename S>
S*& inregistrat() {
    // Each S gets its own static pointer, returned by reference so that registration can assign
    // through it.
    static S* s = nullptr;
    return s;
}

template <typename S, typename Neutru>
S& activ() {
    // Built at the first call for S, even when a socket is registered by then.
    static Neutru neutru;
    return inregistrat<S>() ? *inregistrat<S>() : neutru;
}

}  // namespace

Editor& editor() { return activ<Editor, EditorNeutru>(); }
Catalog& catalog() { return activ<Catalog, CatalogNeutru>(); }
Parteneri& parteneri() { return activ<Parteneri, ParteneriNeutru>(); }
Tiparire& tiparire() { return activ<Tiparire, TiparireNeutru>(); }
FacturareAutomata& facturareAutomata() { return activ<FacturareAutomata, FacturareAutomataNeutru>(); }
Salvari& salvari() { return activ<Salvari, SalvariNeutru>(); }
Inregistrare& inregistrare() { return activ<Inregistrare, InregistrareNeutru>(); }

// The argument's type picks the overload, so a bare nullptr is ambiguous: cast it to the interface
// pointer.
void inregistreaza(Editor* s) { inregistrat<Editor>() = s; }
void inregistreaza(Catalog* s) { inregistrat<Catalog>() = s; }
void inregistreaza(Parteneri* s) { inregistrat<Parteneri>() = s; }
void inregistreaza(Tiparire* s) { inregistrat<Tiparire>() = s; }
void inregistreaza(FacturareAutomata* s) { inregistrat<FacturareAutomata>() = s; }
void inregistreaza(Salvari* s) { inregistrat<Salvari>() = s; }
void inregistreaza(Inregistrare* s) { inregistrat<Inregistrare>() = s; }

QStringList toate() {
    // A name added here needs its own branch in esteInregistrat.
    return {QStringLiteral("Editor"),      QStringLiteral("Catalog"),           QStringLiteral("Parteneri"),
            QStringLiteral("Tiparire"),    QStringLiteral("FacturareAutomata"), QStringLiteral("Salvari"),
            QStringLiteral("Inregistrare")};
}

bool esteInregistrat(const QString& nume) {
    if (nume == QLatin1String("Editor")) return inregistrat<Editor>();
    if (nume == QLatin1String("Catalog")) return inregistrat<Catalog>();
    if (nume == QLatin1String("Parteneri")) return inregistrat<Parteneri>();
    if (nume == QLatin1String("Tiparire")) return inregistrat<Tiparire>();
    if (nume == QLatin1String("FacturareAutomata")) return inregistrat<FacturareAutomata>();
    if (nume == QLatin1String("Salvari")) return inregistrat<Salvari>();
    if (nume == QLatin1String("Inregistrare")) return inregistrat<Inregistrare>();
    // Names match exactly, so "editor" gives false like an unknown name.
    return false;
}

}  // namespace socluri
