#include <fcntl.h>
#include <gtest/gtest.h>
#include <sodium.h>
#include <sys/stat.h>
#include <unistd.h>
#include <QFile>
#include <chrono>
#include <future>
#include "chei.h"
#include "testsupport/mediutest.h"
#include "updater/semnatura.h"

namespace {

class SemnaturaKit : public MediuTest {
protected:
    void SetUp() override {
        MediuTest::SetUp();
        ASSERT_GE(sodium_init(), 0);
    }
    QString scrie(const QString& nume, const QByteArray& continut) {
        QFile f(cale(nume));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(continut);
        return cale(nume);
    }
};

QByteArray inversat(QByteArray b, qsizetype i) {
    b[i] = char(b[i] ^ 0x01);
    return b;
}

// A signature file with one byte of the signature itself changed (not a hex digit made invalid).
QByteArray semnaturaInversata(const QByteArray& fisier, qsizetype i) {
    return inversat(QByteArray::fromHex(fisier.trimmed()), i).toHex() + "\n";
}

// Only the kit and the version the supplier signed, under the supplier's key, pass; every change to the kit,
// the signature, the version or the key, and a signature file cut short, empty or missing, is refused.
TEST_F(SemnaturaKit, DoarKitulSiVersiuneaSemnateSubCheiaFurnizoruluiTrec) {
    const Chei chei, alte;
    QByteArray kit;
    for (int i = 0; i < 3000; ++i) kit.append(char(i * 7 % 256));
    const QString versiune = QStringLiteral("3.6");
    const QByteArray sig = chei.semneaza(versiune, kit);
    const qsizetype mijloc = kit.size() / 2;
    struct Caz {
        const char* nume;
        QByteArray kit, sig;
        QString versiune, cheie;
        bool bun;
    };
    const Caz cazuri[] = {
        {"signed kit", kit, sig, versiune, chei.publica(), true},
        {"version with blanks around it", kit, sig, QStringLiteral(" 3.6\n"), chei.publica(), true},
        {"signature without line end, upper case", kit, sig.trimmed().toUpper(), versiune, chei.publica().toUpper(),
         true},
        {"first byte of the kit", inversat(kit, 0), sig, versiune, chei.publica(), false},
        {"middle byte of the kit", inversat(kit, mijloc), sig, versiune, chei.publica(), false},
        {"last byte of the kit", inversat(kit, kit.size() - 1), sig, versiune, chei.publica(), false},
        {"kit one byte longer", kit + '\0', sig, versiune, chei.publica(), false},
        {"kit one byte shorter", kit.chopped(1), sig, versiune, chei.publica(), false},
        {"empty kit", {}, sig, versiune, chei.publica(), false},
        {"first byte of the signature", kit, semnaturaInversata(sig, 0), versiune, chei.publica(), false},
        {"middle byte of the signature", kit, semnaturaInversata(sig, 31), versiune, chei.publica(), false},
        {"last byte of the signature", kit, semnaturaInversata(sig, 63), versiune, chei.publica(), false},
        {"another version", kit, sig, QStringLiteral("3.7"), chei.publica(), false},
        {"one character of the version", kit, sig, QStringLiteral("3.60"), chei.publica(), false},
        {"signed for another version", kit, chei.semneaza(QStringLiteral("3.7"), kit), versiune, chei.publica(), false},
        {"another key", kit, sig, versiune, alte.publica(), false},
        {"signed with another key", kit, alte.semneaza(versiune, kit), versiune, chei.publica(), false},
        {"key cut short", kit, sig, versiune, chei.publica().chopped(2), false},
        {"no key", kit, sig, versiune, QString(), false},
        {"signature one digit short", kit, sig.trimmed().chopped(1), versiune, chei.publica(), false},
        {"signature one byte short", kit, sig.trimmed().chopped(2), versiune, chei.publica(), false},
        {"signature doubled", kit, sig.trimmed() + sig.trimmed(), versiune, chei.publica(), false},
        {"empty signature", kit, {}, versiune, chei.publica(), false},
        {"signature of zeros", kit, QByteArray(128, '0'), versiune, chei.publica(), false},
    };
    for (const Caz& c : cazuri) {
        const QString k = scrie(QStringLiteral("kit.bin"), c.kit);
        const QString s = scrie(QStringLiteral("kit.bin.sig"), c.sig);
        EXPECT_EQ(semnatura::verificaKit(k, c.versiune, s, c.cheie), c.bun) << c.nume;
    }
    // a file that is not there
    const QString k = scrie(QStringLiteral("kit.bin"), kit);
    const QString s = scrie(QStringLiteral("kit.bin.sig"), sig);
    ASSERT_TRUE(semnatura::verificaKit(k, versiune, s, chei.publica()));
    EXPECT_FALSE(semnatura::verificaKit(cale(QStringLiteral("lipsa.bin")), versiune, s, chei.publica()));
    EXPECT_FALSE(semnatura::verificaKit(k, versiune, cale(QStringLiteral("lipsa.sig")), chei.publica()));
}

// What lies in the kit's or the signature's place and is no ordinary file within its ceiling is refused at
// once: a FIFO nobody writes to, an endless device, a file past the ceiling (sparse: no disk spent). A check
// that waits on the FIFO is a failure, and the FIFO is then opened for writing so that it ends.
TEST_F(SemnaturaKit, KitulSiSemnaturaDoarCaFisiereObisnuite) {
    const Chei chei;
    const QByteArray kit(3000, 'k');
    const QString versiune = QStringLiteral("3.6");
    const QString k = scrie(QStringLiteral("kit.bin"), kit),
                  s = scrie(QStringLiteral("kit.bin.sig"), chei.semneaza(versiune, kit));
    ASSERT_TRUE(semnatura::verificaKit(k, versiune, s, chei.publica()));
    const QString fifo = cale(QStringLiteral("fifo")), mare = cale(QStringLiteral("mare.bin"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    {
        QFile f(mare);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        ASSERT_TRUE(f.resize(semnatura::marimeMaximaKit + 1));
    }
    for (const QString& inLoc : {fifo, QStringLiteral("/dev/zero"), mare}) {
        for (bool inLocDeKit : {true, false}) {
            SCOPED_TRACE((inLocDeKit ? "kit: " : "signature: ") + inLoc.toStdString());
            auto verificare = std::async(std::launch::async, [&] {
                return semnatura::verificaKit(inLocDeKit ? inLoc : k, versiune, inLocDeKit ? s : inLoc, chei.publica());
            });
            if (verificare.wait_for(std::chrono::seconds(10)) != std::future_status::ready) {
                ADD_FAILURE() << "the check waits on what is in the file's place";
                const int fd = ::open(QFile::encodeName(fifo).constData(), O_WRONLY | O_NONBLOCK);
                if (fd >= 0) ::close(fd);
            }
            EXPECT_FALSE(verificare.get());
        }
    }
}

}  // namespace
