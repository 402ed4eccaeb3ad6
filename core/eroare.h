#pragma once
#include <QString>
#include <stdexcept>

// A trapped error: a number and a description, as the error log and the message boxes show them.
struct Eroare : std::runtime_error {
    long numar;
    QString descriere;
    Eroare(long n, const QString& d) : std::runtime_error(d.toStdString()), numar(n), descriere(d) {}
};

// A failed database statement; sql is kept for the log's context.
struct EroareBd : Eroare {
    QString sql;
    EroareBd(long n, const QString& d, const QString& s) : Eroare(n, d), sql(s) {}
};
