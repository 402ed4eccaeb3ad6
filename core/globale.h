#pragma once
#include <QDate>
#include <QString>

// Process-wide state set up at start-up and read by every subsystem.
namespace globale {
extern QString versiuneProgram;           // "major.minor"
extern QString versiuneMinimaBdGestiune;  // lowest stock-program schema marker accepted
extern bool conectatInternet;             // online test at start-up, never refreshed
extern QString mesajIncarcare;            // current start-up status line
extern bool versiuneFinala;

extern QDate dataInitialaPlanificare;
extern QDate dataFinalaPlanificare;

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
