#pragma once
#include <QByteArray>
#include <QString>
#include <cstdint>
#include <optional>

class cBinaryFileStream;

// The standard CRC-32 (zip, Ethernet) of byte blocks and whole files; the updater checks its
// downloaded kit with it.
class cCRC32 {
public:
    // CRC-32 of every byte of the buffer; 0 for an empty one.
    uint32_t GetByteArrayCrc32(const QByteArray& buffer) const;
    // CRC-32 of the stream from its current position to its end, read in blocks of 8192 bytes;
    // the stream is closed at the end.
    uint32_t GetFileCrc32(cBinaryFileStream& stream) const;
    // The reflected-polynomial table the computation follows (entry 1 is 0x77073096).
    static uint32_t intrareTabel(int i);

    static constexpr int marimeBloc = 8192;
};

// CRC-16 (XMODEM: polynomial 0x1021, start 0, no final inversion) or CRC-32 of bytes, texts and files,
// accumulated across calls.
class clsCRC {
public:
    clsCRC();
    // 0 chooses CRC-16, anything else CRC-32; clears the registers.
    void setAlgorithm(int valoare);
    int Algorithm() const { return crc32_ ? -1 : 0; }  // -1 for CRC-32, 0 for CRC-16
    void Clear();
    int32_t AddBytes(const QByteArray& octeti);
    // The text in the system's 8-bit code page; an empty text throws Eroare 9 (no bytes to add).
    int32_t AddString(const QString& text);
    int32_t CalculateBytes(const QByteArray& octeti);
    int32_t CalculateString(const QString& text);
    // The CRC of the whole file; an empty file gives no number. A missing file throws Eroare 53.
    std::optional<int32_t> CalculateFile(const QString& cale);
    // CRC-32: the register inverted, as a signed 32-bit value; CRC-16: the low 16 bits.
    int32_t Value() const;
    void setValue(int32_t v);

private:
    bool crc32_ = true;
    uint16_t reg16_ = 0;
    uint32_t reg32_ = 0xFFFFFFFFu;
    uint16_t tabel16_[256] = {};
    bool tabel16Gata_ = false;
};
