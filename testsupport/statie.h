#pragma once
#include <gtest/gtest.h>
#include <QSqlDatabase>
#include <QString>
#include "core/mesaje.h"

// A second workstation: another connection, under its own name, to the database `conexiune` has
// open (same file or server, same user). Closed and removed on destruction.
class StatieSecundara {
public:
    explicit StatieSecundara(const QString& nume = QStringLiteral("statia2"));
    ~StatieSecundara();
    QSqlDatabase db() const;
    bool deschisa() const;
    QString eroare() const;  // why it did not open
    const QString& nume() const { return nume_; }
    StatieSecundara(const StatieSecundara&) = delete;
    StatieSecundara& operator=(const StatieSecundara&) = delete;

private:
    QString nume_;
};

// What a write cut at its bound leaves on screen: the wait box shown, then closed, and `casete` boxes in all (a
// question asked before it included), the last naming `cauza`.
::testing::AssertionResult taiereaSpusa(const mesaje::RaspunsScriptat& r, const QString& cauza, int casete);
