#pragma once
#include <QObject>
#include <QString>
#include <optional>
#include "core/globale.h"

// What the whole program shares while it runs: the working firm, the logged-in user with the
// change restrictions, the work mode, the working and issue currencies and the price precision. The shell owns the one
// instance and installs it at start; every other folder reads it here and listens to its signals, never to a widget.
class Sesiune : public QObject {
    Q_OBJECT
public:
    struct Firma {
        int id = 0;
        QString denumire;
        bool platitorTva = false;
        bool tvaLaIncasare = false;
    };
    enum class ModLucru { Local, Retea };

    explicit Sesiune(QObject* parinte = nullptr) : QObject(parinte) {}

    // The working firm; nothing while none is selected.
    const std::optional<Firma>& firma() const { return firma_; }
    bool areFirma() const { return firma_.has_value(); }
    int idFirma() const { return firma_ ? firma_->id : 0; }  // 0 while none is selected
    void seteazaFirma(const Firma& f);
    void golesteFirma();
    // 1 after the message "Nu exista furnizor activ. ..." when no firm is selected, else 0.
    int faraFirmaActiva() const;

    // The logged-in user (parola holds the stored hash) and the change restrictions.
    const globale::DateUtilizator& utilizator() const { return utilizator_; }
    void seteazaUtilizator(const globale::DateUtilizator& u);
    bool permiteModificare() const { return permiteModificare_; }
    bool permiteStergere() const { return permiteStergere_; }
    void seteazaDrepturi(bool modificare, bool stergere);

    // The printer last chosen in a print dialog; empty until one is chosen.
    const QString& imprimantaAleasa() const { return imprimanta_; }
    void seteazaImprimantaAleasa(const QString& nume) { imprimanta_ = nume; }
    // The station's printer made current by the printer options; nothing: the stored setting's.
    const std::optional<QString>& imprimantaStatie() const { return imprimantaStatie_; }
    void seteazaImprimantaStatie(std::optional<QString> nume) { imprimantaStatie_ = std::move(nume); }

    // The working currency (0 while none) at its rate in RON, and the issue currency (1 until chosen). The working
    // currency, rate and precision are what the next document starts with: a document in the editor keeps its own.
    int idMonedaCurenta() const { return idMonedaCurenta_; }
    double cursCurent() const { return cursCurent_; }
    int idMonedaEmitere() const { return idMonedaEmitere_; }
    void seteazaMonedaCurenta(int id, double curs);
    void seteazaMonedaEmitere(int id);

    // Decimals of unit prices, 2 to 6 (a value outside is brought within), and the step 10^-precizie.
    int precizie() const { return precizie_; }
    double pasRotunjire() const;
    void seteazaPrecizie(int zecimale);

    // Whether the online test at start-up found a connection; never refreshed.
    bool conectatInternet() const { return conectatInternet_; }
    void seteazaConectatInternet(bool da) { conectatInternet_ = da; }

    ModLucru modLucru() const { return mod_; }
    bool esteRetea() const { return mod_ == ModLucru::Retea; }
    void seteazaModLucru(ModLucru m);
    // The operator chose the folder's local database at start-up for this run, the settings naming a server.
    bool localDoarInAceastaRulare() const { return localDoarAcum_; }
    void seteazaLocalDoarInAceastaRulare(bool da) { localDoarAcum_ = da; }

signals:
    void firmaSchimbata();
    void utilizatorSchimbat();
    void drepturiSchimbate();
    void modLucruSchimbat();
    void monedaSchimbata();
    void precizieSchimbata();

private:
    std::optional<Firma> firma_;
    globale::DateUtilizator utilizator_;
    bool permiteModificare_ = true;
    bool permiteStergere_ = true;
    ModLucru mod_ = ModLucru::Local;
    QString imprimanta_;
    std::optional<QString> imprimantaStatie_;
    int idMonedaCurenta_ = 0;
    double cursCurent_ = 1;
    int idMonedaEmitere_ = 1;
    int precizie_ = 2;
    bool conectatInternet_ = false;
    bool localDoarAcum_ = false;
};

// The installed session. Until the shell (or a test) installs one, a process-wide default serves.
Sesiune& sesiune();
void instaleazaSesiune(Sesiune* s);  // nullptr: back to the default
