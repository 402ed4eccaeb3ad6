#pragma once
#include <QByteArray>
#include <QString>
#include <optional>

// The version of an installed program, read without running it: the installation and every setup kit
// write beside the executable a small text file, its name followed by ".versiune", of "Key=Value" lines
// with the keys below. ProductVersion holds the numbers ("3.5" or "3.5.0.12"); the others are free texts.
namespace VersionStuff {

struct InfoVersiune {
    QString CompanyName, FileDescription, FileVersion, InternalName, LegalCopyright, OriginalFileName, ProductName,
        ProductVersion;
};

// The version file of an executable.
QString fisierVersiune(const QString& executabil);

// What a version file holds; the texts cut at 255 characters. `versiune` is "major.minor" when
// ProductVersion is one to four numbers of 0 to 65535 joined by points.
struct ContinutVersiune {
    InfoVersiune info;
    int cheiGasite = 0;
    std::optional<QString> versiune;
};
// Nothing when the bytes are no version file at all (too large).
std::optional<ContinutVersiune> analizeaza(const QByteArray& octeti);

// "major.minor" of the executable's product version; "" after the message "No version information
// available" (no version file, or an empty one), "Error getting version information" (unreadable) or
// "Error getting fixed file version information" (no usable ProductVersion). Without `cuMesaje` it shows
// nothing.
QString citesteVersiuneFisier(const QString& executabil, bool cuMesaje = true);
// Fills info: 1 when at least one key was found, 2 when the file cannot be read or holds none.
// FileVersion and ProductVersion both get citesteVersiuneFisier.
int citesteInfoVersiune(const QString& executabil, InfoVersiune& info);

}  // namespace VersionStuff
