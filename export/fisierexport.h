#pragma once
#include <QByteArray>
#include <QFile>
#include <QList>
#include <QString>
#include <QStringList>

// A character the code page lacks written as its plain equivalent, and the record it was in.
struct Inlocuire {
    QString caracter, cu, unde;
    bool operator==(const Inlocuire&) const = default;
};

// One import file of WinMentor being written: windows-1250 text, every line ended by CR LF, written in
// blocks through a buffer. "ș ț Ș Ț" go out as the code page's "ş ţ Ş Ţ"; a character the code page lacks
// goes out as its plain equivalent ("²" as "2", "―" as "-") and is listed in inlocuiri(); one without any
// stops the run with an error naming the record being written (never a "?" in its place). Control
// characters are dropped.
class FisierExport {
public:
    // Opens the file for appending, never through a symbolic link (a link or any other non-file at the name is
    // refused). Errors rise.
    explicit FisierExport(const QString& cale);
    ~FisierExport();
    FisierExport(const FisierExport&) = delete;
    FisierExport& operator=(const FisierExport&) = delete;

    // What the lines that follow belong to ("partenerul \"X\""), for the error of a missing character.
    void inregistrare(const QString& descriere) { inregistrare_ = descriere; }
    // In every value the bytes of "[", "]", ";", "=" and the line ends are blanks once the value is encoded
    // (whatever character the code page wrote them for), so none can close a section name, start a key or
    // shift a field, and every value stays on its line.
    // "[name]".
    void sectiune(const QString& nume);
    // "key=value".
    void camp(const QString& cheie, const QString& valoare = {});
    // "key=v1;v2;...".
    void campuri(const QString& cheie, const QStringList& valori);
    // An empty line.
    void linie() { scrie({}); }
    // True while nothing was written to the file, before or during this run.
    bool gol() const { return lungimeInitiala_ == 0 && tampon_.isEmpty() && scrise_ == 0; }
    // Writes what is buffered and closes the file. Errors rise.
    void inchide();
    qint64 octeti() const { return scrise_ + tampon_.size(); }
    // The characters written as an equivalent, once per character and record.
    const QList<Inlocuire>& inlocuiri() const { return inlocuiri_; }

private:
    // A fixed text of the line (a key, the empty line), encoded.
    void scrie(const QString& text);
    void codeaza(const QString& text);
    // A value, encoded, with every byte that is one of the file's signs or a line end made a blank.
    void scrieValoare(const QString& text);
    // Ends the line.
    void termina();
    void goleste();
    QString cale_;
    QFile f_;
    QByteArray tampon_;
    QString inregistrare_;
    QList<Inlocuire> inlocuiri_;
    qint64 lungimeInitiala_ = 0;
    qint64 scrise_ = 0;
};

// The text in windows-1250; false with the first character without equivalent in *lipsa. Each character
// written as an equivalent is added to *inlocuiri as {character, equivalent} (unde left empty).
bool codeazaAnsi(const QString& text, QByteArray& iesire, QString* lipsa = nullptr,
                 QList<Inlocuire>* inlocuiri = nullptr);

// A value that stands in a section name or in a ";"-separated field: "[", "]", ";" and "=", and every
// character the code page writes as one of them ("；", "＝", "［", "﹔", ...), become blanks, so the value can
// neither close the section name nor shift the fields after it.
QString campExport(const QString& text);

// The replacements of a run as the user reads them at its end; "" when there were none.
QString descriereInlocuiri(const QList<Inlocuire>& inlocuiri);
