#pragma once
#include <QString>
#include <QVariantList>
#include <functional>

// The report request as the windows of other subsystems make it (the catalogue's price offer): the
// program hands it to the report viewer at start-up; until then a request does nothing.
namespace rapoarte {

using Cerere = std::function<void(int mod, const QString& numeRaport, const QVariantList& param)>;

inline Cerere& cerereInregistrata() {
    static Cerere c;
    return c;
}
inline void inregistreaza(Cerere c) { cerereInregistrata() = std::move(c); }
// mod 1 preview, 0 print; errors of the report go back to the caller.
inline void arata(int mod, const QString& numeRaport, const QVariantList& param = {}) {
    if (cerereInregistrata()) cerereInregistrata()(mod, numeRaport, param);
}

}  // namespace rapoarte
