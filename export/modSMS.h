#pragma once
#include <QString>
#include <QStringList>
#include <functional>

// The New Year greeting to every distinct mobile number among the clients of one firm, one HTTP
// request per message through the SMS gateway of the installation's settings.
namespace modSMS {

inline const QString textFelicitare = QStringLiteral("Echipa Quondel va doreste un An Nou Fericit si La Multi Ani !!!");
inline constexpr int pauzaImplicitaMs = 350;

struct Gateway {
    QString gazda;  // "host" or "host:port"
    QString cont;
    QString parola;
};

// The gateway and the greeted firm from the settings; `lipsa` names each setting missing or unusable.
struct Configurare {
    Gateway gateway;
    int idFurnizor = 0;
    QStringList lipsa;
};
Configurare citesteConfigurare();

// A mobile number as the gateway takes it: "07" and eight digits, nothing else.
bool esteNumarMobil(const QString& telefon);
// The distinct mobile numbers of the firm's clients, in the database's order.
QStringList numereMobile(int idFurnizor);
// The gateway's address for one message: every value encoded. Empty when the host is not usable.
QString adresaMesaj(const Gateway& g, const QString& numar, const QString& text);

struct Optiuni {
    QString text = textFelicitare;
    int pauzaMs = pauzaImplicitaMs;
    // Waits between two requests; the default waits on a timer with the events handled.
    std::function<void(int ms)> pauza;
    // After each number: its position from 1 and the count.
    std::function<void(int i, int n)> progres;
};

struct Rezultat {
    int numere = 0;
    int trimise = 0;
    int esuate = 0;
};

// Sends the greeting to every mobile number of the firm; a request counts as sent only on a 2xx
// reply from the gateway. Ends with a message of the counts.
Rezultat trimiteSMSFelicitare(const Gateway& g, int idFurnizor, const Optiuni& o = {});
// The same with the settings; a missing setting is named and nothing is sent.
Rezultat trimiteSMSFelicitare(const Optiuni& o = {});

// Waits on a timer while the calling thread keeps handling its events.
void pauzaCuTimer(int ms);

}  // namespace modSMS
