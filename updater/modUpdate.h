#pragma once
#include <QObject>
#include <QString>
#include <functional>
#include <optional>
#include "updater/cftp.h"

class QProcess;

// One run of TarveloUpdate: fetch the published version, and when it is newer than the installed one,
// download the setup kit with its signature, check both, run the kit silently, wait for its log and for
// the new version. The caller (the window) then starts Tarvelo, on every path.
namespace modUpdate {

inline const QString numeProgram = QStringLiteral("Tarvelo");
inline const QString fisierVersiuneServer = QStringLiteral("revanta.txt");
inline const QString fisierVersiuneLocal = QStringLiteral("version.ver");
inline const QString jurnalKit = QStringLiteral("setup.log");
// The version file is three short lines; one larger than this is no version file and is not downloaded.
inline constexpr qint64 marimeMaximaVersiune = 64 * 1024;

// Line 1 of the version file: digits, a point and digits, with blanks around at most. Anything else names
// no kit.
bool esteVersiuneValida(const QString& linie);
// Compares two versions by their numeric components (3.10 after 3.9, 3.50 after 3.5); nothing when either
// is no version.
std::optional<int> comparaVersiuni(const QString& a, const QString& b);
// The published version is newer than the installed one.
bool maiNoua(const QString& server, const QString& local);

// How long the waits may last; tests shorten them.
struct Limite {
    int jurnalMs = 30 * 60 * 1000;  // the kit's log until "Log closed" (a silent installation's time)
    int programMs = 2 * 60 * 1000;  // the main program back in place
    int versiuneMs = 60 * 1000;     // the new version in place once the kit has finished
    int pauzaMs = 100;              // between two looks
    cFTP::Limite ftp;               // every download's size and time
};

struct Optiuni {
    std::function<bool()> esteOnline;  // empty: the computer's own network test
    Limite limite;
};

class Actualizare : public QObject {
    Q_OBJECT
public:
    explicit Actualizare(Optiuni o = {}, QObject* parinte = nullptr);
    ~Actualizare() override;

    // The whole run up to starting Tarvelo; its messages go through the messages service.
    void ruleaza();
    // Starts Tarvelo without arguments; a message when it cannot be started.
    bool pornesteTarvelo();

    QString folder() const;
    QString executabil() const;

    // The run's state, as it stands.
    QString versiuneLocala, versiuneServer, numeKit, crcLocal, crcFtp;
    bool kitPornit = false;

signals:
    void afiseaza();  // a newer kit is about to be downloaded: the window shows itself
    void progres(qint32 lCurrentBytes, qint32 lTotalBytes);

private:
    void pasi();
    bool conecteaza(cFTP& ftp);
    void asteaptaJurnal(QProcess& kit);
    void asteaptaVersiunea();
    void pauza();

    Optiuni o_;
};

}  // namespace modUpdate
