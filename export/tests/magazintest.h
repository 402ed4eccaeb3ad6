#pragma once
#include <QDate>
#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <QVariant>
#include <optional>

// A shop database of its own on the test MariaDB server (TARVELO_MYSQL_*), with the shop tables the
// order import joins, utf8mb4; dropped again at the end.
class MagazinTest {
public:
    struct Produs {
        QString nume, cod;
        double pretFara = 0, pretCu = 0;
        int cantitate = 1;
        std::optional<int> idTax;
    };
    struct Comanda {
        int id = 0;
        std::optional<int> numar = 1;  // the shop invoice; none: no invoice
        QString dataFactura = QStringLiteral("2024-03-05 10:00:00");
        int stare = 2;
        double transport = 0, discount = 0;
        std::optional<double> taxaPlata;
        int carrier = 3;
        int idCustomer = 0;
        QString prenume, nume, companie, cif, adresa1, oras, telefon;
        int idState = 0;  // 0: no state
        QList<Produs> produse;
    };

    // Nothing when the server is not in the environment; `eroare` says why a present one failed.
    static std::optional<MagazinTest> creeaza(QString& eroare);
    MagazinTest(MagazinTest&&) noexcept;
    ~MagazinTest();

    void comanda(const Comanda& c);
    bool executa(const QString& sql, const QVariantList& valori = {});

    QString host, utilizator, parola, bazaDate;
    int port = 0;

private:
    MagazinTest() = default;
    QString conexiune;
};
