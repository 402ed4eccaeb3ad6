#include "updater/semnatura.h"
#include <sodium.h>
#include <QFile>
#include "core/fisierobisnuit.h"

namespace semnatura {

namespace {
template <size_t N>
std::optional<std::array<unsigned char, N>> hex(const QByteArray& text) {
    const QByteArray t = text.trimmed();
    if (t.size() != qsizetype(2 * N)) return std::nullopt;
    for (char c : t)
        if (!std::isxdigit(static_cast<unsigned char>(c))) return std::nullopt;
    std::array<unsigned char, N> rez{};
    const QByteArray b = QByteArray::fromHex(t);
    if (b.size() != qsizetype(N)) return std::nullopt;
    std::copy(b.begin(), b.end(), rez.begin());
    return rez;
}
}  // namespace

QByteArray continutSemnat(const QString& versiune, const QByteArray& kit) {
    return versiune.trimmed().toUtf8() + '\n' + kit;
}

std::optional<Semnatura> citeste(const QByteArray& text) { return hex<64>(text); }

std::optional<Cheie> cheie(const QString& text) { return hex<32>(text.toLatin1()); }

bool verificaKit(const QString& caleKit, const QString& versiune, const QString& caleSemnatura,
                 const QString& cheiePublica) {
    static const bool gata = sodium_init() >= 0;
    if (!gata) return false;
    const auto k = cheie(cheiePublica);
    if (!k) return false;
    // both files lie where a download put them: what is no ordinary file there (a FIFO, a device) is refused
    // without waiting on it
    bool intreaga = false;
    const auto textSemnatura = citesteFisierObisnuit(caleSemnatura, marimeMaxima, false, nullptr, &intreaga);
    if (!textSemnatura || !intreaga) return false;
    const auto s = citeste(*textSemnatura);
    if (!s) return false;
    // Pure Ed25519 hashes the whole message inside the check, so it is held once, read straight into place
    // behind the version, and never past the ceiling
    QFile fk;
    if (!deschideFisierObisnuit(fk, caleKit, false)) return false;
    const qint64 marime = fk.size();
    if (marime < 0 || marime > marimeMaximaKit) return false;
    QByteArray mesaj = continutSemnat(versiune, {});
    const qsizetype inceput = mesaj.size();
    mesaj.resize(inceput + qsizetype(marime));
    if (fk.read(mesaj.data() + inceput, marime) != marime || !fk.read(1).isEmpty()) return false;
    return crypto_sign_verify_detached(s->data(), reinterpret_cast<const unsigned char*>(mesaj.constData()),
                                       static_cast<unsigned long long>(mesaj.size()), k->data()) == 0;
}

}  // namespace semnatura
