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

// One document of a batch (the batch printing window) in print mode: pdf saves an invoice or a receipt
// as its batch PDF file instead of printing it; the viewer is unloaded after each. Errors go back to
// the caller; until the program hands the request over, a batch request throws.
using CerereLot = std::function<void(const QString& numeRaport, const QVariantList& param, bool pdf)>;
inline CerereLot& cerereLotInregistrata() {
    static CerereLot c;
    return c;
}
inline void inregistreazaLot(CerereLot c) { cerereLotInregistrata() = std::move(c); }
inline bool areLot() { return bool(cerereLotInregistrata()); }

}  // namespace rapoarte
