/*
 * Checks the CRC-32 and CRC-16 calculators, and the binary stream that feeds one of them, against
 * known values and a slow bitwise reference. Input files are written by scrie into a temporary
 * directory that lives as long as the test. The stream keeps state: setFile opens a file,
 * successive Read calls move through it, and the read that returns 0 closes it, so a second pass
 * needs setFile again.
 */
#include <gtest/gtest.h>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <functional>
#include "core/crc32.h"
#include "core/fisierbinar.h"

namespace {
// Bit-by-bit CRC-32, independent of any table, as the reference.
uint32_t crcReferinta(const QByteArray& b) {
    // All ones at the start and the inversion at the end cancel out for empty input, which gives
    // 0.
    uint32_t r = 0xFFFFFFFFu;
    for (const char c : b) {
        // Without the cast, a byte such as 0xE3 could be sign-extended to 0xFFFFFFE3 and flip the
        // upper 24 bits too.
        r ^= static_cast<uint8_t>(c);
        for (int k = 0; k < 8; ++k) r = (r & 1) ? (r >> 1) ^ 0xEDB88320u : r >> 1;
    }
    return ~r;
}

QString scrie(const QTemporaryDir& d, const QString& nume, const QByteArray& continut) {
    const QString cale = d.filePath(nume);
    QFile f(cale);
    f.open(QIODevice::WriteOnly);
    f.write(continut);
    // The QFile is destroyed on return, which flushes and closes it, so the caller can open the
    // complete content.
    return cale;
}

QByteArray aleator(int n) {
    QByteArray b(n, '\0');
    // The fixed seed gives the same bytes on each run, so a failure can be repeated.
    QRandomGenerator g(12345);
    for (char& c : b) c = static_cast<char>(g.bounded(256));
    return b;
}
}  // namespace

TEST(Crc32, ValoriCunoscute) {
    const cCRC32 crc;
    struct Caz {
        QByteArray intrare;
        uint32_t asteptat;
    } cazuri[] = {
        {"", 0u},
        {"abc", 0x352441C2u},
        {"123456789", 0xCBF43926u},
        {"The quick brown fox jumps over the lazy dog", 0x414FA339u},
    };
    for (const auto& c : cazuri) EXPECT_EQ(crc.GetByteArrayCrc32(c.intrare), c.asteptat) << c.intrare.constData();
    EXPECT_EQ(cCRC32::intrareTabel(1), 0x77073096u);
    EXPECT_EQ(cCRC32::intrareTabel(255), 0x2D02EF8Du);
    const QByteArray mare = aleator(100000);
    EXPECT_EQ(crc.GetByteArrayCrc32(mare), crcReferinta(mare));
}

TEST(Crc32, FisierPeBlocuri) {
    QTemporaryDir d;
    const cCRC32 crc;
    struct Caz {
        int marime;
        // Expected results of successive reads: 20000 bytes come as 8192 + 8192 + 3616, then 0 for
        // the end. An exact 8192 still needs that extra read.
        std::vector<qint64> citiri;
    } cazuri[] = {
        {0, {0}}, {3, {3, 0}}, {8192, {8192, 0}}, {8193, {8192, 1, 0}}, {20000, {8192, 8192, 3616, 0}},
    };
    for (const auto& c : cazuri) {
        // The three-byte file must hold "abc", because f3.bin is used again after the loop with a
        // known CRC.
        const QByteArray continut = c.marime == 3 ? QByteArray("abc") : aleator(c.marime);
        const QString cale = scrie(d, QString("f%1.bin").arg(c.marime), continut);

        cBinaryFileStream s;
        s.setFile(cale);
        EXPECT_EQ(s.Length(), c.marime);
        EXPECT_EQ(s.File(), cale);
        QByteArray buf(cCRC32::marimeBloc, '\0');
        std::vector<qint64> citiri;
        qint64 n;
        do {
            n = s.Read(buf, cCRC32::marimeBloc);
            citiri.push_back(n);
        } while (n > 0 && citiri.size() < 10);
        EXPECT_EQ(citiri, c.citiri) << c.marime;
        EXPECT_FALSE(s.esteDeschis()) << "the last read closes the file";

        // The loop above drained and closed the stream; without reopening, the CRC would be 0, as
        // for a stream with nothing open.
        s.setFile(cale);
        EXPECT_EQ(crc.GetFileCrc32(s), crcReferinta(continut)) << c.marime;
        EXPECT_FALSE(s.esteDeschis());
    }
    cBinaryFileStream abc;
    abc.setFile(d.filePath("f3.bin"));
    EXPECT_EQ(crc.GetFileCrc32(abc), 0x352441C2u);
}

TEST(Crc32, FisierLipsa) {
    QTemporaryDir d;
    cBinaryFileStream s;
    // A valid file is opened first so that the failed setFile has something to close.
    s.setFile(scrie(d, "a.bin", "abc"));
    try {
        s.setFile(d.filePath("nu-exista.bin"));
        FAIL() << "no error";
    } catch (const EroareFisier& e) {
        EXPECT_EQ(e.numar, 53);
        EXPECT_TRUE(e.sursa.endsWith(".File"));
    }
    EXPECT_FALSE(s.esteDeschis()) << "the earlier file was closed";
    // a stream with nothing open reads nothing
    EXPECT_EQ(cCRC32().GetFileCrc32(s), 0u);
}

// A file that is missing, or that ends before the length it had when opened, is told in the operator's words naming
// it: the stream's and the whole-file CRC's alike.
TEST(Crc32, EroareaDeFisierNumesteFisierul) {
    QTemporaryDir d;
    const QString lipsa = d.filePath("lipsa.bin"), scurtat = scrie(d, "scurtat.bin", QByteArray(100, 'x'));
    cBinaryFileStream s, deschis;
    // Opening must come before the resize: the stream then remembers 100 bytes while only 10
    // remain.
    deschis.setFile(scurtat);
    ASSERT_TRUE(QFile::resize(scurtat, 10));
    const std::function<void()> cazuri[] = {
        [&] { s.setFile(lipsa); },
        [&] { clsCRC().CalculateFile(lipsa); },
        [&] {
            QByteArray b;
            deschis.Read(b, 100);
        },
    };
    const struct {
        long numar;
        QString text;
    } asteptat[] = {
        {53, "Fisierul " + lipsa + " nu exista. Verificati calea lui si repetati operatia."},
        {53, "Fisierul " + lipsa + " nu exista. Verificati calea lui si repetati operatia."},
        {62, "Fisierul " + scurtat +
                 " s-a terminat dupa 10 din cei 100 octeti pe care ii avea la deschidere: a fost schimbat in timpul "
                 "citirii. Repetati operatia dupa ce nu il mai schimba nimeni."},
    };
    // Each action is paired by index with its expected error, so both arrays must keep the same
    // order.
    for (int i = 0; i < 3; ++i) {
        try {
            cazuri[i]();
            ADD_FAILURE() << "no error " << i;
        } catch (const Eroare& e) {
            EXPECT_EQ(e.numar, asteptat[i].numar) << i;
            EXPECT_EQ(e.descriere, asteptat[i].text) << i;
        }
    }
}

TEST(Crc16si32, Acumulare) {
    clsCRC c;
    EXPECT_EQ(c.Algorithm(), -1) << "a new object computes CRC-32";
    // The cast compares 32 unsigned bits, so a result with the top bit set, such as 0xCBF43926,
    // matches even when returned as negative.
    EXPECT_EQ(static_cast<uint32_t>(c.CalculateString("abc")), 0x352441C2u);
    c.setAlgorithm(0);
    EXPECT_EQ(c.Algorithm(), 0);
    EXPECT_EQ(c.CalculateString("abc"), 0x9DD6);
    EXPECT_EQ(c.CalculateString("123456789"), 0x31C3);
    // continuing across calls gives the same as one call
    c.Clear();
    c.AddString("1234");
    EXPECT_EQ(c.AddString("56789"), 0x31C3);
    // Switching the algorithm also restarts the calculation: the register still held the CRC-16 of
    // nine digits, yet the next two calls give the plain CRC-32 of "123456789".
    c.setAlgorithm(1);
    EXPECT_EQ(c.Algorithm(), -1);
    c.AddString("12345");
    EXPECT_EQ(static_cast<uint32_t>(c.AddBytes("6789")), 0xCBF43926u);
    EXPECT_EQ(static_cast<uint32_t>(c.AddBytes(QByteArray())), 0xCBF43926u) << "no bytes leave the register";
    c.setValue(0);
    EXPECT_EQ(c.Value(), -1);
    // Empty text is an error, unlike the empty byte array above.
    EXPECT_THROW(c.AddString(""), Eroare);
    // texts go in as bytes of the 8-bit code page: "ă" and "ş" are 0xE3 and 0xBA there
    EXPECT_EQ(c.CalculateString(QStringLiteral("ăş")), c.CalculateBytes(QByteArray("\xE3\xBA", 2)));

    QTemporaryDir d;
    // An empty file yields no value instead of a CRC of 0, while a missing one throws.
    EXPECT_FALSE(c.CalculateFile(scrie(d, "gol.bin", "")).has_value());
    EXPECT_EQ(static_cast<uint32_t>(*c.CalculateFile(scrie(d, "abc.bin", "abc"))), 0x352441C2u);
    EXPECT_THROW(c.CalculateFile(d.filePath("lipsa.bin")), Eroare);
}
