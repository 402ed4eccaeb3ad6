#pragma once
#include <QString>
#include <QTemporaryDir>
#include "testsupport/mediutest.h"

// Handles the events until the action that ran has ended (mesaje::actiuniNeincheiate): what the next one does
// is another action's. False when it does not end within the bound.
bool terminaActiunea();

// A Firebird server of the test's own, which the test may stop and start again (a restart under the program's
// connections): scripts/fbserver.sh in a scratch folder, on a free port of 127.0.0.1. The shared server of the
// test run is never restarted: other tests use it at the same time. It needs what that one needs, so a case
// skips (TARVELO_FARA_SERVER) when ServerTest::dinMediu() has no server. Stopped on destruction.
class ServerPrivat {
public:
    // faraCriptare: its wire is not encrypted, so a relay between it and the program sees the operations
    // (testsupport/releucommit.h).
    explicit ServerPrivat(bool faraCriptare = false);
    ~ServerPrivat();
    ServerPrivat(const ServerPrivat&) = delete;
    ServerPrivat& operator=(const ServerPrivat&) = delete;

    // Starts it and waits until its port answers; false, with eroare(), when it does not.
    bool porneste();
    // Stops it and waits for its process to end (its clients' attachments break).
    bool opreste();
    bool reporneste() { return opreste() && porneste(); }
    // Kills it (SIGKILL: no shutdown, its clients' links just drop) and waits for its process to end.
    bool omoara();
    bool pornit() const { return pornit_; }
    QString eroare() const { return eroare_; }

    // The server as the tests' helpers take it (host, port, password, its data folder).
    ServerTest date() const;
    // A new database made from the template in its data folder; empty when it could not be made.
    QString bazaNoua(const QString& nume) const;
    // The program's connection string for the database `cale` on it.
    QString sirConexiune(const QString& cale) const { return date().sirConexiune(cale); }

private:
    bool ruleaza(const QString& comanda);
    QTemporaryDir dir_;
    int port_ = 0;
    int rezervare_ = -1;  // the lock file that keeps port_ this server's while it lives, stopped or killed too
    bool pornit_ = false;
    bool faraCriptare_ = false;
    QString eroare_;
};
