#pragma once
#include <QByteArray>
#include <QMap>
#include <QString>
#include <QStringList>

// Reads any package the export makes and checks what WinMentor relies on; each fault found is one
// line of the result, so a test shows them all at once.
namespace verificapachet {

// The entries of a zip archive by their names (empty with *eroare set when it cannot be read).
QMap<QString, QByteArray> citesteArhiva(const QString& cale, QString* eroare = nullptr);

// Code page and line ends of one file: no byte windows-1250 leaves undefined, no control byte, no "?",
// every line ended by CR LF and no CR or LF alone. In every file a section line is "[name]" with no
// bracket inside and a value line starts with a plain key and "=".
QStringList verificaText(const QString& nume, const QByteArray& continut);

// A package of an invoice run ("PARTNER.txt", "ARTICOLE.txt", "FACTURI <kind>.txt"): header and
// TotalFacturi, contiguous Factura_k each with one Items_k, TotalArticole, "_TVA" lines exactly when the
// kind is not INVOICE, every item line of 4, 5 or 8 fields with numbers where numbers stand, every item
// key in ARTICOLE.txt and every CodClient/CodFurnizor in PARTNER.txt (a blank document, without lines,
// names none), no section twice in a file.
QStringList verificaFacturi(const QMap<QString, QByteArray>& pachet, const QString& tip);

// The collection files ("INCASARI-*.txt"): TotalDocumente documents, each with TotalIncasari collections.
QStringList verificaIncasari(const QMap<QString, QByteArray>& pachet);

// Any package: every file's text, then the checks of its kind (the kind read from its file names).
QStringList verificaPachet(const QMap<QString, QByteArray>& pachet);

}  // namespace verificapachet
