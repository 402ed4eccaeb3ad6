#pragma once
#include <QByteArray>
#include <QFile>
#include <QString>

// One import file of WinMentor being written: windows-1250 text, every line ended by CR LF, written in
// blocks through a buffer. "ș ț Ș Ț" go out as the code page's "ş ţ Ş Ţ"; any other character the code
// page lacks stops the run with an error naming the record being written (never a "?" in its place).
class FisierExport {
public:
    // Opens the file for appending. Errors rise.
    explicit FisierExport(const QString& cale);
    ~FisierExport();
    FisierExport(const FisierExport&) = delete;
    FisierExport& operator=(const FisierExport&) = delete;

    // What the lines that follow belong to ("partenerul \"X\""), for the error of a missing character.
    void inregistrare(const QString& descriere) { inregistrare_ = descriere; }
    // One line; a line break inside a value becomes a blank, so every value stays on its line.
    void linie(const QString& text = {});
    // True while nothing was written to the file, before or during this run.
    bool gol() const { return lungimeInitiala_ == 0 && tampon_.isEmpty() && scrise_ == 0; }
    // Writes what is buffered and closes the file. Errors rise.
    void inchide();
    qint64 octeti() const { return scrise_ + tampon_.size(); }

private:
    void goleste();
    QFile f_;
    QByteArray tampon_;
    QString inregistrare_;
    qint64 lungimeInitiala_ = 0;
    qint64 scrise_ = 0;
};

// The text in windows-1250; false with the first missing character in *lipsa when the page lacks one.
bool codeazaAnsi(const QString& text, QByteArray& iesire, QString* lipsa = nullptr);
