#pragma once
#include <QDate>
#include <QString>
#include "core/versiune.h"

// The program's version constants and the user record, shared by every subsystem.
namespace globale {
inline const QString versiuneProgram = QStringLiteral(TARVELO_VERSIUNE);  // "major.minor"
inline const QString versiuneMinimaBdGestiune = QStringLiteral("1.3");    // lowest stock-program schema marker accepted
inline constexpr bool versiuneFinala = true;  // false shows the test button on the main window

struct DateUtilizator {
    int id = 0;
    QString numeUtilizator;
    QString parola;
    QString nume;
    QString cnp;
};

// "True" begins with the capital T: the rule for the values copied at start-up.
inline bool incepeCuT(const QString& s) { return s.startsWith(QLatin1Char('T')); }
}  // namespace globale
