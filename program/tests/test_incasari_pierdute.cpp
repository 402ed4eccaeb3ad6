#include <QtCore/qtestsupport_core.h>
#include <QComboBox>
#include <QDialog>
#include <QEventLoop>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <memory>
#include "core/bazadate.h"
#include "core/ceas.h"
#include "core/coduri.h"
#include "core/eroare.h"
#include "core/scrierelimitata.h"
#include "core/tabelsetari.h"
#include "payments/frmEditareChitanta.h"
#include "payments/frmGenerareChitanta.h"
#include "payments/frmPlati.h"
#include "program/tests/mainpeserver.h"
#include "testsupport/documenttest.h"
#include "testsupport/ferestre.h"
#include "testsupport/randuri.h"
#include "testsupport/releucommit.h"
#include "ui/comenzi.h"
#include "ui/rapoarte.h"

// The payments, receipts and free receipt windows of the program, driven by the operator's clicks, on a server of
// the test's own reached through a relay that loses a commit's answer. A repeat of the same write after an unknown
// outcome is told stored and stored once; another write of the same window after it is stored as itself; after a
// write told stored the window shows what is stored.
class IncasariPierdute : public MainPeServerPrivat {
protected:
    IncasariPierdute() : MainPeServerPrivat("incasari", true) {}
    int portDeLegatura() override {
        releu_ = std::make_unique<ReleuCommit>(srv_.date().port.toInt());
        return releu_->port();
    }
    void SetUp() override {
        MainPeServerPrivat::SetUp();
        if (HasFatalFailure() || IsSkipped()) return;
        randuri::serie(idFirma, "ABC", CodTipSerie::Chitante);
        ron = bd::scalar("select idmoneda from monezi where nume='RON'").toInt();
        vechi_ = &rapoarte::vizualizator();
        rapoarte::inregistreaza(&previzualizari_);
    }
    void TearDown() override {
        if (vechi_) rapoarte::inregistreaza(vechi_);
        MainPeServerPrivat::TearDown();
        releu_.reset();
    }
    QString texte() const {
        QStringList t;
        for (const auto& m : raspunsuri->afisate) t << m.text;
        return t.join('|');
    }
    // An invoice of `total` lei of today (the receipts window lists this year's), series "A", to `client`, nothing
    // collected yet.
    int factura(int numar, int client, double total = 100) const {
        return documenttest::Document{.idFurnizor = idFirma,
                                      .idClient = client,
                                      .serie = "A",
                                      .numar = numar,
                                      .data = ceas::azi(),
                                      .platitor = false,
                                      .idMoneda = ron,
                                      .linii = {},
                                      .totaluri = documenttest::Document::total(total)}
            .scrie();
    }
    static double incasat(int idFactura) {
        return bd::scalar("select incasat from facturi where id=?", {idFactura}).toDouble();
    }
    static int chitante(int numar) {
        return randuri::numara("select count(*) from chitante where numar=? and serie='ABC'", {numar});
    }
    // The window of `cheie` opened from the main window's event loop, as a menu entry does; `inFereastra` is the
    // operator at work in it, the window closed after it.
    template <typename F>
    void inFereastra(const QString& cheie, const std::function<void(F&)>& lucru) {
        ferestre::SoferModal sofer(
            [&](QWidget* w) {
                auto* f = qobject_cast<F*>(w);
                EXPECT_NE(f, nullptr) << w->metaObject()->className();
                if (f) lucru(*f);
                if (auto* d = qobject_cast<QDialog*>(w)) d->done(QDialog::Rejected);
            },
            60000);
        QEventLoop bucla;
        QTimer::singleShot(0, &fereastra(), [&] {
            comenzi::fereastra(cheie)(&fereastra());
            bucla.quit();
        });
        bucla.exec();
        EXPECT_TRUE(sofer.aRulat());
    }
    static void apasa(QAbstractButton* b) { QTest::mouseClick(b, Qt::LeftButton, {}, b->rect().center()); }
    // The payments window on `client`'s invoices, for a payment by "Chitanta".
    static void chitantaPentru(frmPlati& f, int client) {
        const int i = f.cmbClient->findData(client);
        ASSERT_GE(i, 0);
        f.cmbClient->setCurrentIndex(i);
        emit f.cmbClient->activated(i);
        f.cmbDocument->setCurrentIndex(f.cmbDocument->findText("Chitanta"));
        f.cmbDocument_Click();
    }
    // The payment of `suma` typed in the window, sent, its answer lost and the journal not reachable: told "not known".
    void plataNecunoscuta(frmPlati& f, const QString& suma) {
        f.txtSuma->setText(suma);
        apasa(f.cmdEstimare);
        pierdeRaspunsul(false);
        raspunsuri->raspuns(mesaje::Yes);
        apasa(f.cmdInregistreaza);
        ASSERT_TRUE(releu_->facut());
        EXPECT_TRUE(texte().contains("nu se stie daca inregistrarea incasarii s-a facut")) << texte().toStdString();
        releu_->refuza(false);
        urmatoareaActiune();
    }
    // The first attempt loses its commit's answer; with `raspunde` false the journal cannot be asked either.
    void pierdeRaspunsul(bool raspunde) {
        releu_->pierde(ReleuCommit::Pierdere::Raspunsul);
        releu_->refuza(!raspunde);
    }
    // The row of the grid whose column `coloana` reads `text`; -1 when none.
    static int rand(const QTableWidget* g, int coloana, const QString& text) {
        for (int r = 0; r < g->rowCount(); ++r)
            if (ferestre::celula(g, r, coloana) == text) return r;
        return -1;
    }

    struct Previzualizari : rapoarte::Vizualizator {
        QList<int> chitante;
        void arata(const rapoarte::Cerere& c) override {
            if (const auto* ch = std::get_if<rapoarte::CerereChitanta>(&c)) chitante << ch->idChitanta;
        }
    } previzualizari_;
    rapoarte::Vizualizator* vechi_ = nullptr;
    std::unique_ptr<ReleuCommit> releu_;
    int ron = 0;
};

namespace {
struct Caz {
    const char* nume;
    bool raspunde;  // the journal answers at once: told stored in the first action
    bool acelasi;   // the next press repeats the same write; else the operator makes another one
};
const Caz cazuri[] = {
    {"unknown, then repeated", false, true},
    {"unknown, then another write", false, false},
    {"stored at once, then another write", true, false},
};
const QString scrisaInainte = "Incasarea a fost inregistrata inainte de pierderea legaturii cu serverul: ";
}  // namespace

// A "Chitanta" payment of 40 on an invoice of 100, in the payments window.
TEST_F(IncasariPierdute, FereastraIncasarilor) {
    int n = 0;
    for (const Caz& caz : cazuri) {
        SCOPED_TRACE(caz.nume);
        const int client = randuri::client(QStringLiteral("Platitor %1").arg(++n), idFirma);
        const int f1 = factura(100 + n, client);
        int numar = 0;
        inFereastra<frmPlati>(comenzi::IncasariAdauga, [&](frmPlati& f) {
            chitantaPentru(f, client);
            numar = f.txtNumar->text().toInt();
            ASSERT_GT(numar, 0);
            f.txtSuma->setText("40");
            apasa(f.cmdEstimare);
            pierdeRaspunsul(caz.raspunde);
            raspunsuri->raspuns(mesaje::Yes);
            apasa(f.cmdInregistreaza);
            ASSERT_TRUE(releu_->facut());
            const QString stocata = scrisaInainte + QStringLiteral("chitanta seria ABC numarul %1.").arg(numar);
            if (caz.raspunde) {
                EXPECT_TRUE(texte().contains(stocata)) << texte().toStdString();
            } else {
                EXPECT_TRUE(texte().contains("nu se stie daca inregistrarea incasarii s-a facut"))
                    << texte().toStdString();
            }
            releu_->refuza(false);
            urmatoareaActiune();
            if (caz.raspunde) {
                // the window shows what is stored: the invoice's new rest, and the word that it was stored
                EXPECT_EQ(ferestre::celula(f.grdFacturi, rand(f.grdFacturi, 2, QString::number(100 + n)), 3), "60.00");
                EXPECT_EQ(f.lblStatusBar->text(), "Incasarea a fost inregistrata cu succes.");
            }

            raspunsuri->raspuns(mesaje::Yes);
            if (caz.acelasi) {
                apasa(f.cmdInregistreaza);
                EXPECT_TRUE(texte().contains(stocata)) << texte().toStdString();
                EXPECT_FALSE(texte().contains("exista deja")) << texte().toStdString();
            } else {
                f.txtNumar->setText(QString::number(numar + 1));
                f.txtSuma->setText("30");
                apasa(f.cmdEstimare);
                apasa(f.cmdInregistreaza);
                EXPECT_FALSE(texte().contains(scrisaInainte)) << texte().toStdString();
            }
            urmatoareaActiune();
            EXPECT_EQ(ferestre::celula(f.grdFacturi, rand(f.grdFacturi, 2, QString::number(100 + n)), 3),
                      caz.acelasi ? "60.00" : "30.00");
        });
        EXPECT_DOUBLE_EQ(incasat(f1), caz.acelasi ? 40 : 70);
        EXPECT_EQ(randuri::numara("select count(*) from platifacturi where idfactura=?", {f1}), caz.acelasi ? 1 : 2);
        EXPECT_EQ(chitante(numar), 1);
        EXPECT_EQ(chitante(numar + 1), caz.acelasi ? 0 : 1);
    }
}

// A receipt of the whole of an invoice in the receipts window; the other write is a receipt of another invoice.
TEST_F(IncasariPierdute, FereastraChitantelor) {
    int n = 0;
    for (const Caz& caz : cazuri) {
        SCOPED_TRACE(caz.nume);
        const int client = randuri::client(QStringLiteral("Platitor %1").arg(++n), idFirma);
        const int f1 = factura(200 + n, client), f2 = factura(300 + n, client);
        int numar = 0;
        inFereastra<frmGenerareChitanta>(comenzi::ChitanteGenerare, [&](frmGenerareChitanta& f) {
            const auto alege = [&](int numarFactura, const QString& valoare) {
                const int r = rand(f.grdFacturi, 1, QString::number(numarFactura));
                ASSERT_GE(r, 0);
                f.grdFacturi->clearSelection();
                f.grdFacturi->setCurrentCell(r, 0);
                f.txtValoare->setText(valoare);
            };
            alege(200 + n, "100");
            numar = f.txtNumar->text().toInt();
            ASSERT_GT(numar, 0);
            pierdeRaspunsul(caz.raspunde);
            raspunsuri->raspuns(mesaje::Yes);
            apasa(f.cmdGenereaza);
            ASSERT_TRUE(releu_->facut());
            const QString stocata = scrisaInainte + QStringLiteral("chitanta seria ABC numarul %1.").arg(numar);
            if (caz.raspunde) {
                EXPECT_TRUE(texte().contains(stocata)) << texte().toStdString();
            } else {
                EXPECT_TRUE(texte().contains("nu se stie daca inregistrarea chitantei s-a facut"))
                    << texte().toStdString();
            }
            releu_->refuza(false);
            urmatoareaActiune();
            if (caz.raspunde) {
                // the list and the number show what is stored
                EXPECT_EQ(ferestre::celula(f.grdFacturi, rand(f.grdFacturi, 1, QString::number(200 + n)), 9), "0.00");
                EXPECT_EQ(f.txtNumar->text(), QString::number(numar + 1));
            }

            if (caz.acelasi) {
                raspunsuri->raspuns(mesaje::Yes);
                apasa(f.cmdGenereaza);
                EXPECT_TRUE(texte().contains(stocata)) << texte().toStdString();
                EXPECT_FALSE(texte().contains("achitata integral")) << texte().toStdString();
            } else {
                alege(300 + n, "50");
                if (!caz.raspunde) {
                    // the window did not know the first was stored: its number is taken, the next one proposed
                    raspunsuri->raspuns(mesaje::Yes);
                    apasa(f.cmdGenereaza);
                    EXPECT_TRUE(texte().contains(
                        QStringLiteral("Exista chitanta cu seria ABC numarul %1 inregistrata").arg(numar)))
                        << texte().toStdString();
                    EXPECT_EQ(f.txtNumar->text(), QString::number(numar + 1));
                    urmatoareaActiune();
                }
                raspunsuri->raspuns(mesaje::Yes);
                apasa(f.cmdGenereaza);
                EXPECT_FALSE(texte().contains(scrisaInainte)) << texte().toStdString();
            }
            urmatoareaActiune();
            EXPECT_EQ(ferestre::celula(f.grdFacturi, rand(f.grdFacturi, 1, QString::number(200 + n)), 9), "0.00");
            EXPECT_EQ(f.txtNumar->text(), QString::number(numar + (caz.acelasi ? 1 : 2)));
        });
        EXPECT_DOUBLE_EQ(incasat(f1), 100);
        EXPECT_DOUBLE_EQ(incasat(f2), caz.acelasi ? 0 : 50);
        EXPECT_EQ(chitante(numar), 1);
        EXPECT_EQ(chitante(numar + 1), caz.acelasi ? 0 : 1);
    }
}

// A free receipt ("Editare Chitanta") of 25 lei (each case its own sum: the same cash again would be asked about);
// the other write is another receipt under the next number.
TEST_F(IncasariPierdute, ChitantaLibera) {
    int numar = 50;
    for (const Caz& caz : cazuri) {
        SCOPED_TRACE(caz.nume);
        numar += 10;
        const int preview = int(previzualizari_.chitante.size());
        inFereastra<frmEditareChitanta>(comenzi::ChitanteEditare, [&](frmEditareChitanta& f) {
            const auto completeaza = [&](int nr, const QString& suma) {
                f.selecteazaClient(idClient);
                ASSERT_EQ(f.idClientAles(), idClient);
                f.txtNumar->setText(QString::number(nr));
                f.txtSuma->setText(suma);
                // each receipt its own: the same text and sum again would be asked about as a duplicate
                f.txtReprezentand->setText(QStringLiteral("avans %1").arg(nr));
            };
            completeaza(numar, QString::number(numar + 25));
            pierdeRaspunsul(caz.raspunde);
            apasa(f.cmdInregistreaza);
            ASSERT_TRUE(releu_->facut());
            const QString stocata = scrisaInainte + QStringLiteral("chitanta seria ABC numarul %1.").arg(numar);
            if (caz.raspunde) {
                EXPECT_TRUE(texte().contains(stocata)) << texte().toStdString();
            } else {
                EXPECT_TRUE(texte().contains("nu se stie daca inregistrarea chitantei s-a facut"))
                    << texte().toStdString();
            }
            releu_->refuza(false);
            urmatoareaActiune();
            if (caz.raspunde) {
                EXPECT_EQ(f.txtNumar->text(), QString::number(numar + 1)) << "the form goes on to the next receipt";
                EXPECT_TRUE(f.txtReprezentand->text().isEmpty());
            }

            if (caz.acelasi) {
                apasa(f.cmdInregistreaza);
                EXPECT_TRUE(texte().contains(stocata)) << texte().toStdString();
                EXPECT_FALSE(texte().contains("Exista chitanta")) << texte().toStdString();
            } else {
                completeaza(numar + 1, QString::number(numar + 26));
                apasa(f.cmdInregistreaza);
                EXPECT_FALSE(texte().contains(scrisaInainte)) << texte().toStdString();
            }
            urmatoareaActiune();
            EXPECT_EQ(f.txtNumar->text(), QString::number(numar + (caz.acelasi ? 1 : 2)));
        });
        EXPECT_EQ(chitante(numar), 1);
        EXPECT_EQ(chitante(numar + 1), caz.acelasi ? 0 : 1);
        EXPECT_EQ(randuri::numara("select count(*) from chitante where numar=? and suma=?", {numar + 1, numar + 26}),
                  caz.acelasi ? 0 : 1);
        EXPECT_EQ(int(previzualizari_.chitante.size()) - preview, caz.raspunde ? 2 : 1)
            << "each receipt told stored is shown once";
    }
}

// The receipts window opened as the first action after a restart: one box naming its opening, the window says it
// could not read; its reload, the next action, fills the number and every list, and a receipt is registered.
TEST_F(IncasariPierdute, FereastraChitantelorDeschisaDupaRepornire) {
    tabelsetari::ModLucru.scrieText("Retea");  // the reload button shows
    const int id = factura(21, idClient);
    ASSERT_TRUE(srv_.reporneste()) << srv_.eroare().toStdString();
    urmatoareaActiune();
    QStringList laDeschidere, dupaReincarcare;
    inFereastra<frmGenerareChitanta>(comenzi::ChitanteGenerare, [&](frmGenerareChitanta& f) {
        for (const auto& m : raspunsuri->afisate) laDeschidere << m.text;
        EXPECT_TRUE(f.lblNecitita->isVisibleTo(&f));
        EXPECT_TRUE(f.txtNumar->text().isEmpty());
        raspunsuri->afisate.clear();

        apasa(f.cmdRefresh);
        for (const auto& m : raspunsuri->afisate) dupaReincarcare << m.text;
        EXPECT_FALSE(f.lblNecitita->isVisibleTo(&f));
        EXPECT_EQ(f.txtNumar->text(), "1");
        EXPECT_EQ(f.cmbPerioada->count(), 2);
        EXPECT_EQ(f.cmbMoneda->currentText(), "Toate");
        EXPECT_GE(f.cmbMoneda->findText("RON"), 0);
        EXPECT_EQ(f.cmbSerie->currentText(), "Toate");
        ASSERT_GE(rand(f.grdFacturi, 1, "21"), 0);

        f.grdFacturi->clearSelection();
        f.grdFacturi->setCurrentCell(rand(f.grdFacturi, 1, "21"), 0);
        f.txtValoare->setText("100");
        raspunsuri->raspuns(mesaje::Yes);
        apasa(f.cmdGenereaza);
        EXPECT_EQ(raspunsuri->ultimulText(), "Chitanta cu seria ABC nr 1 a fost inregistrata in baza de date");
    });
    ASSERT_EQ(laDeschidere.size(), 1) << laDeschidere.join('|').toStdString();
    EXPECT_TRUE(laDeschidere[0].startsWith("Eroare deschidere fereastra generare chitanta: "))
        << laDeschidere[0].toStdString();
    EXPECT_TRUE(laDeschidere[0].contains(mesajLegaturaPierduta)) << laDeschidere[0].toStdString();
    EXPECT_TRUE(dupaReincarcare.isEmpty()) << dupaReincarcare.join('|').toStdString();
    EXPECT_DOUBLE_EQ(incasat(id), 100);
    EXPECT_EQ(chitante(1), 1);
}

namespace {
const QString lamurire = "Serverul a raspuns pentru ce nu se stia dupa pierderea legaturii:";
// What comes after a write told "not known" and not repeated: the desk's next contact with the server.
enum class Intre { AltaScriere, FereastraRedeschisa, ProgramRepornit };
struct CazIntre {
    const char* nume;
    Intre intre;
};
const CazIntre intre[] = {
    {"another write in the window", Intre::AltaScriere},
    {"the window closed and opened again", Intre::FereastraRedeschisa},
    {"the program restarted", Intre::ProgramRepornit},
};
}  // namespace

// A payment told "not known" and not repeated: the desk's next contact with the server, whatever it is, asks the
// journal before anything else, tells in one box that it was stored and under which number, and the window shows
// it; it is stored once.
TEST_F(IncasariPierdute, PlataNelamuritaSeLamuresteLaUrmatorulContact) {
    int n = 10;
    for (const CazIntre& caz : intre) {
        SCOPED_TRACE(caz.nume);
        const int client = randuri::client(QStringLiteral("Platitor %1").arg(++n), idFirma);
        const int f1 = factura(100 + n, client);
        int numar = 0;
        QString spuse;
        const auto rest = [&](frmPlati& f) {
            return ferestre::celula(f.grdFacturi, rand(f.grdFacturi, 2, QString::number(100 + n)), 3);
        };
        inFereastra<frmPlati>(comenzi::IncasariAdauga, [&](frmPlati& f) {
            chitantaPentru(f, client);
            numar = f.txtNumar->text().toInt();
            ASSERT_GT(numar, 0);
            plataNecunoscuta(f, "40");
            if (caz.intre != Intre::AltaScriere) return;
            f.txtNumar->setText(QString::number(numar + 1));
            f.txtSuma->setText("30");
            apasa(f.cmdEstimare);
            raspunsuri->raspuns(mesaje::Yes);
            apasa(f.cmdInregistreaza);
            ASSERT_TRUE(terminaActiunea());
            spuse += texte();
            raspunsuri->afisate.clear();
            EXPECT_EQ(rest(f), "30.00") << "both payments, as stored";
        });
        if (caz.intre == Intre::ProgramRepornit) repornesteProgramul();
        if (caz.intre != Intre::AltaScriere)
            inFereastra<frmPlati>(comenzi::IncasariAdauga, [&](frmPlati& f) {
                chitantaPentru(f, client);
                EXPECT_EQ(rest(f), "60.00");
            });
        ASSERT_TRUE(terminaActiunea());
        spuse += texte();
        EXPECT_EQ(spuse.count(lamurire), 1) << spuse.toStdString();
        EXPECT_TRUE(spuse.contains(
            QStringLiteral("Inregistrarea incasarii s-a facut (seria ABC numarul %1). Nu se face a doua oara.")
                .arg(numar)))
            << spuse.toStdString();
        EXPECT_DOUBLE_EQ(incasat(f1), caz.intre == Intre::AltaScriere ? 70 : 40);
        EXPECT_EQ(chitante(numar), 1);
        EXPECT_TRUE(scriere::nelamurite::toate().isEmpty());
        urmatoareaActiune();
    }
}

// A receipt told "not known", then another receipt of the window, or the program restarted: the first is told stored
// under its number, the window proposes the number after both, and no receipt is stored twice.
TEST_F(IncasariPierdute, ChitantaNelamuritaSeLamuresteLaUrmatorulContact) {
    int n = 10;
    for (const CazIntre& caz : intre) {
        if (caz.intre == Intre::FereastraRedeschisa) continue;  // the payments window's case shows it
        SCOPED_TRACE(caz.nume);
        const int client = randuri::client(QStringLiteral("Platitor %1").arg(++n), idFirma);
        const int f1 = factura(200 + n, client), f2 = factura(300 + n, client);
        int numar = 0;
        const auto alege = [&](frmGenerareChitanta& f, int numarFactura, const QString& valoare) {
            const int r = rand(f.grdFacturi, 1, QString::number(numarFactura));
            ASSERT_GE(r, 0);
            f.grdFacturi->clearSelection();
            f.grdFacturi->setCurrentCell(r, 0);
            f.txtValoare->setText(valoare);
        };
        QString spuse;
        inFereastra<frmGenerareChitanta>(comenzi::ChitanteGenerare, [&](frmGenerareChitanta& f) {
            alege(f, 200 + n, "100");
            numar = f.txtNumar->text().toInt();
            pierdeRaspunsul(false);
            raspunsuri->raspuns(mesaje::Yes);
            apasa(f.cmdGenereaza);
            ASSERT_TRUE(releu_->facut());
            releu_->refuza(false);
            urmatoareaActiune();
            if (caz.intre != Intre::AltaScriere) return;
            alege(f, 300 + n, "50");
            f.txtNumar->setText(QString::number(numar + 1));
            raspunsuri->raspuns(mesaje::Yes);
            apasa(f.cmdGenereaza);
            ASSERT_TRUE(terminaActiunea());
            spuse += texte();
            raspunsuri->afisate.clear();
            EXPECT_EQ(f.txtNumar->text(), QString::number(numar + 2));
            EXPECT_EQ(ferestre::celula(f.grdFacturi, rand(f.grdFacturi, 1, QString::number(200 + n)), 9), "0.00");
        });
        if (caz.intre == Intre::ProgramRepornit) {
            repornesteProgramul();
            spuse += texte();
            raspunsuri->afisate.clear();
            inFereastra<frmGenerareChitanta>(comenzi::ChitanteGenerare, [&](frmGenerareChitanta& f) {
                EXPECT_EQ(f.txtNumar->text(), QString::number(numar + 1));
            });
        }
        ASSERT_TRUE(terminaActiunea());
        spuse += texte();
        EXPECT_EQ(spuse.count(lamurire), 1) << spuse.toStdString();
        EXPECT_TRUE(
            spuse.contains(QStringLiteral("Inregistrarea chitantei s-a facut (seria ABC numarul %1).").arg(numar)))
            << spuse.toStdString();
        EXPECT_FALSE(spuse.contains("Exista chitanta")) << spuse.toStdString();
        EXPECT_DOUBLE_EQ(incasat(f1), 100);
        EXPECT_DOUBLE_EQ(incasat(f2), caz.intre == Intre::AltaScriere ? 50 : 0);
        EXPECT_EQ(chitante(numar), 1);
        EXPECT_EQ(chitante(numar + 1), caz.intre == Intre::AltaScriere ? 1 : 0);
        urmatoareaActiune();
    }
}

// A free receipt told "not known", then another one: the first is told stored, never refused as "Exista chitanta" nor
// stored under another number.
TEST_F(IncasariPierdute, ChitantaLiberaNelamuritaSeLamuresteLaUrmatorulContact) {
    const int numar = 90;
    QString spuse;
    inFereastra<frmEditareChitanta>(comenzi::ChitanteEditare, [&](frmEditareChitanta& f) {
        const auto completeaza = [&](int nr, const QString& suma) {
            f.selecteazaClient(idClient);
            f.txtNumar->setText(QString::number(nr));
            f.txtSuma->setText(suma);
            f.txtReprezentand->setText("avans");
        };
        completeaza(numar, "25");
        pierdeRaspunsul(false);
        apasa(f.cmdInregistreaza);
        ASSERT_TRUE(releu_->facut());
        releu_->refuza(false);
        urmatoareaActiune();
        completeaza(numar + 1, "26");
        apasa(f.cmdInregistreaza);
        ASSERT_TRUE(terminaActiunea());
        spuse += texte();
        raspunsuri->afisate.clear();
    });
    ASSERT_TRUE(terminaActiunea());
    spuse += texte();
    EXPECT_EQ(spuse.count(lamurire), 1) << spuse.toStdString();
    EXPECT_TRUE(spuse.contains(QStringLiteral("Inregistrarea chitantei s-a facut (seria ABC numarul %1).").arg(numar)))
        << spuse.toStdString();
    EXPECT_FALSE(spuse.contains("Exista chitanta")) << spuse.toStdString();
    EXPECT_EQ(chitante(numar), 1);
    EXPECT_EQ(chitante(numar + 1), 1);
    EXPECT_EQ(randuri::numara("select count(*) from chitante where serie='ABC'"), 2);
}

// A payment stored with its answer lost, after another payment of the invoice that the window did not show: once the
// action has ended the window reads what is stored (the rest after both), not the estimate it showed before.
TEST_F(IncasariPierdute, FereastraIncasarilorCitesteCeEsteScrisDupaPierdere) {
    const int client = randuri::client(QStringLiteral("Platitor reluat"), idFirma);
    const int f1 = factura(150, client);
    inFereastra<frmPlati>(comenzi::IncasariAdauga, [&](frmPlati& f) {
        chitantaPentru(f, client);
        f.txtSuma->setText("40");
        apasa(f.cmdEstimare);
        const auto rest = [&] { return ferestre::celula(f.grdFacturi, rand(f.grdFacturi, 2, "150"), 3); };
        EXPECT_EQ(rest(), "60.00") << "the estimate";
        // meanwhile 10 more of the invoice are collected
        modPlati::Cerere alta = ordinDePlata("OP alt", f1, 150, "10");
        alta.idClient = client;
        alta.numeClient = "Platitor reluat";
        alta.data = ceas::azi();
        alta.randuri = {{f1, "A", 150, client, "10"}};
        raspunsuri->raspuns(mesaje::Yes);
        ASSERT_EQ(modPlati::inregistreaza(alta).stare, modPlati::Rezultat::Inregistrat) << texte().toStdString();
        urmatoareaActiune();
        EXPECT_EQ(rest(), "60.00") << "the window has not read it yet";
        pierdeRaspunsul(true);
        raspunsuri->raspuns(mesaje::Yes);
        apasa(f.cmdInregistreaza);
        ASSERT_TRUE(releu_->facut());
        urmatoareaActiune();
        EXPECT_EQ(rest(), "50.00") << "read again once the action ended";
        EXPECT_EQ(f.lblStatusBar->text(), "Incasarea a fost inregistrata cu succes.");
    });
    EXPECT_DOUBLE_EQ(incasat(f1), 50);
}

namespace {
// A payment whose link broke inside its write, the server's transaction alive with the rows it changed: its commit held
// (let through later, or never), or the link gone before its journal row (no key written); the check right after the
// loss reaches the server, or not (the next contact is then the repeat).
struct CazTinut {
    const char* nume;
    ReleuCommit::Pierdere pierdere;
    bool verificata;  // the check right after the loss attaches
    bool trece;  // the held commit is let through before the repeat; else the server's side stays as it is, the server
                 // knowing nothing of the loss, until the case ends
};
const CazTinut tinute[] = {
    {"commit held, let through after the check", ReleuCommit::Pierdere::Tinut, true, true},
    {"commit held through the repeat", ReleuCommit::Pierdere::Tinut, true, false},
    {"commit held, the check not attached, let through before the repeat", ReleuCommit::Pierdere::Tinut, false, true},
    {"commit held through the repeat, the check not attached", ReleuCommit::Pierdere::Tinut, false, false},
    {"link gone before the journal row, held through the repeat", ReleuCommit::Pierdere::Legatura, true, false},
    {"link gone before the journal row, held, the check not attached", ReleuCommit::Pierdere::Legatura, false, false},
};
const QString nelamurit = "Serverul nu a lamurit inca inregistrarea incasarii";
}  // namespace

// The desk ends its own lost attachment as soon as it reaches the server again (the check right after the loss, or
// the next contact): the transaction it held rolls back at once, so "nu s-a facut" is final, a held commit let through
// later fails, and the repeat the box invites is stored at once and once, never waiting on the rows that attachment
// held. A commit let through before the desk came back is told stored.
TEST_F(IncasariPierdute, PlataCuLegaturaPierdutaInScriere) {
    const int vechi = bd::secundeAsteptareScriere;
    bd::secundeAsteptareScriere = 2;  // a wait that came back would be cut, not hang
    const auto restabileste = qScopeGuard([&] { bd::secundeAsteptareScriere = vechi; });
    int n = 20;
    for (const CazTinut& caz : tinute) {
        SCOPED_TRACE(caz.nume);
        const int client = randuri::client(QStringLiteral("Platitor %1").arg(++n), idFirma);
        const int f1 = factura(100 + n, client);
        int numar = 0;
        QString spuse;
        inFereastra<frmPlati>(comenzi::IncasariAdauga, [&](frmPlati& f) {
            const auto scrie = [&](int nr, const QString& suma) {
                f.txtNumar->setText(QString::number(nr));
                f.txtSuma->setText(suma);
                apasa(f.cmdEstimare);
                raspunsuri->raspuns(mesaje::Yes);
                apasa(f.cmdInregistreaza);
            };
            chitantaPentru(f, client);
            numar = f.txtNumar->text().toInt();
            ASSERT_GT(numar, 0);
            releu_->pierde(caz.pierdere);
            if (!caz.verificata) releu_->refuzaDupaPierdere();
            scrie(numar, "40");
            ASSERT_TRUE(releu_->facut());
            if (caz.verificata) {
                EXPECT_TRUE(texte().contains("Inregistrarea incasarii nu s-a facut: o puteti repeta."))
                    << texte().toStdString();
                EXPECT_TRUE(scriere::nelamurite::toate().isEmpty());
            } else {
                EXPECT_TRUE(texte().contains("nu se stie daca inregistrarea incasarii s-a facut"))
                    << texte().toStdString();
                EXPECT_EQ(scriere::nelamurite::toate().size(), 1);
            }
            releu_->refuza(false);
            urmatoareaActiune();
            if (caz.trece) releu_->elibereaza();
            EXPECT_DOUBLE_EQ(incasat(f1), caz.trece && !caz.verificata ? 40 : 0)
                << "a commit let through after the desk ended its attachment fails";

            // the repeat the box invites is the next contact
            scrie(numar, "40");
            ASSERT_TRUE(terminaActiunea());
            spuse = texte();
            raspunsuri->afisate.clear();
            EXPECT_EQ(ferestre::celula(f.grdFacturi, rand(f.grdFacturi, 2, QString::number(100 + n)), 3), "60.00");
        });
        ASSERT_TRUE(terminaActiunea());
        spuse += texte();
        EXPECT_TRUE(raspunsuri->asteptari.isEmpty()) << raspunsuri->asteptari.join('|').toStdString();
        EXPECT_FALSE(spuse.contains(nelamurit)) << spuse.toStdString();
        EXPECT_FALSE(spuse.contains("Datele de care are nevoie")) << spuse.toStdString();
        if (caz.trece && !caz.verificata)
            EXPECT_TRUE(spuse.contains(scrisaInainte + QStringLiteral("chitanta seria ABC numarul %1.").arg(numar)))
                << spuse.toStdString();
        else
            EXPECT_FALSE(spuse.contains(scrisaInainte)) << spuse.toStdString();
        EXPECT_FALSE(spuse.contains("exista deja")) << spuse.toStdString();
        EXPECT_DOUBLE_EQ(incasat(f1), 40);
        EXPECT_EQ(randuri::numara("select count(*) from platifacturi where idfactura=?", {f1}), 1);
        EXPECT_EQ(chitante(numar), 1);
        EXPECT_TRUE(scriere::nelamurite::toate().isEmpty());
        releu_->renunta();
        raspunsuri->asteptari.clear();
        urmatoareaActiune();
    }
}

// The invoice's row held by another desk's transaction (nothing of this desk pending, no link of it lost): the payment
// waits a bounded time with the wait shown, is cut with one box that names that cause, never this desk's earlier
// write, stores nothing, and goes through once the other has ended.
TEST_F(IncasariPierdute, PlataPeRanduriTinuteDeAltaStatie) {
    const int vechi = bd::secundeAsteptareScriere;
    bd::secundeAsteptareScriere = 2;
    const auto restabileste = qScopeGuard([&] { bd::secundeAsteptareScriere = vechi; });
    const int client = randuri::client(QStringLiteral("Platitor asteptat"), idFirma);
    const int f1 = factura(180, client);
    const auto inchide = qScopeGuard([] { bd::inchideConexiuneNoua(QStringLiteral("alta statie")); });
    QSqlDatabase alta = bd::conexiuneNoua(QStringLiteral("alta statie"));
    auto tinuta = std::make_unique<bd::Tranzactie>(alta);
    bd::executa(alta, "update facturi set incasat=incasat where id=?", {f1});
    inFereastra<frmPlati>(comenzi::IncasariAdauga, [&](frmPlati& f) {
        chitantaPentru(f, client);
        f.txtSuma->setText("40");
        apasa(f.cmdEstimare);
        raspunsuri->raspuns(mesaje::Yes);
        apasa(f.cmdInregistreaza);
        ASSERT_TRUE(terminaActiunea());
        ASSERT_GE(raspunsuri->asteptari.size(), 2) << "shown while it lasts, then ended";
        EXPECT_TRUE(raspunsuri->asteptari.first().startsWith(
            "Se asteapta serverul: datele sunt folosite de alta operatie... 1 s din cel mult 2 s"))
            << raspunsuri->asteptari.first().toStdString();
        EXPECT_EQ(raspunsuri->asteptari.last(), "");
        // the cause's own words alone, as a warning, and no error line
        const QString taiere = raspunsuri->ultimulText();
        EXPECT_TRUE(taiere.startsWith("Datele de care are nevoie aceasta operatie sunt folosite de alta operatie"))
            << taiere.toStdString();
        EXPECT_EQ(raspunsuri->afisate.last().icon, mesaje::Icon::Atentie);
        EXPECT_FALSE(QFile::exists(cale("error.log")));
        EXPECT_FALSE(texte().contains(nelamurit)) << texte().toStdString();
        EXPECT_DOUBLE_EQ(incasat(f1), 0);
        raspunsuri->afisate.clear();
        raspunsuri->asteptari.clear();

        tinuta->rollback();
        raspunsuri->raspuns(mesaje::Yes);
        apasa(f.cmdInregistreaza);
        ASSERT_TRUE(terminaActiunea());
        EXPECT_TRUE(raspunsuri->asteptari.isEmpty());
        EXPECT_EQ(raspunsuri->afisate.size(), 1) << "the confirmation alone: " << texte().toStdString();
    });
    EXPECT_DOUBLE_EQ(incasat(f1), 40);
    EXPECT_EQ(randuri::numara("select count(*) from platifacturi where idfactura=?", {f1}), 1);
}

namespace {
const QString dublaIncasare = "S-a inregistrat deja, de curand, o incasare cu acelasi continut: ";
// The question names the stored collection by `inceput`, then ends or goes on with what it is (its text, its invoices).
bool numeste(const QString& text, const QString& inceput) {
    const qsizetype i = text.indexOf(inceput) + inceput.size();
    return i >= inceput.size() && i < text.size() && (text[i] == u'.' || text[i] == u',');
}
const QString dublaChitanta = "S-a inregistrat deja, de curand, o chitanta cu acelasi continut: ";
}  // namespace

// A payment told "not known", then told stored by the next contact (another payment of the invoice, which the window
// has not read): the settlement box is one that eats keys typed for the form, and the payments window clears the
// typed payment and reads again what is stored (the rest and what was collected before, both payments in them, not
// its estimate); the same payment typed again is asked about, naming the stored one, No by default, and "Nu" stores
// nothing.
TEST_F(IncasariPierdute, FereastraIncasarilorDupaLamurireIntreabaDeDublura) {
    const int client = randuri::client(QStringLiteral("Platitor dublu"), idFirma);
    const int f1 = factura(160, client);
    int numar = 0;
    inFereastra<frmPlati>(comenzi::IncasariAdauga, [&](frmPlati& f) {
        const auto celula = [&](int coloana) {
            return ferestre::celula(f.grdFacturi, rand(f.grdFacturi, 2, "160"), coloana);
        };
        const auto rest = [&] { return celula(3); };
        chitantaPentru(f, client);
        numar = f.txtNumar->text().toInt();
        ASSERT_GT(numar, 0);
        f.txtSuma->setText("40");
        apasa(f.cmdEstimare);
        pierdeRaspunsul(false);
        raspunsuri->raspuns(mesaje::Yes);
        apasa(f.cmdInregistreaza);
        ASSERT_TRUE(releu_->facut());
        releu_->refuza(false);
        urmatoareaActiune();
        EXPECT_EQ(f.txtSuma->text(), "40") << "kept while not known";
        EXPECT_EQ(rest(), "60.00") << "the estimate";
        EXPECT_EQ(celula(5), "0.00");

        // the next contact: 10 more of the invoice collected, which the window does not read
        modPlati::Cerere alta = ordinDePlata("OP alt", f1, 160, "10");
        alta.idClient = client;
        alta.numeClient = "Platitor dublu";
        alta.data = ceas::azi();
        alta.randuri = {{f1, "A", 160, client, "10"}};
        raspunsuri->raspuns(mesaje::Yes);
        ASSERT_EQ(modPlati::inregistreaza(alta).stare, modPlati::Rezultat::Inregistrat) << texte().toStdString();
        raspunsuri->afisate.clear();
        ASSERT_TRUE(terminaActiunea());
        const QString spus =
            QStringLiteral("Inregistrarea incasarii s-a facut (seria ABC numarul %1). Nu se face a doua oara.")
                .arg(numar);
        ASSERT_EQ(raspunsuri->afisate.size(), 1) << texte().toStdString();
        EXPECT_TRUE(texte().contains(spus)) << texte().toStdString();
        EXPECT_TRUE(raspunsuri->afisate[0].faraTaste);
        EXPECT_TRUE(f.txtSuma->text().isEmpty()) << "the form of the stored payment is gone";
        EXPECT_EQ(rest(), "50.00") << "the rest as stored";
        EXPECT_EQ(celula(5), "50.00") << "collected before, as stored";
        // the box is not the only word: the window's status line and the main one keep it
        EXPECT_EQ(f.lblStatusBar->text(), lamurire + " - " + spus);
        EXPECT_TRUE(raspunsuri->stari.contains(lamurire + " - " + spus)) << raspunsuri->stari.join('|').toStdString();
        raspunsuri->afisate.clear();

        // typed again: under the number the window proposes now, the same payment
        f.txtNumar->setText(QString::number(numar + 1));
        f.txtSuma->setText("40");
        apasa(f.cmdEstimare);
        raspunsuri->raspuns(mesaje::Yes).raspuns(mesaje::No);
        apasa(f.cmdInregistreaza);
        const QString care = QStringLiteral("chitanta seria ABC numarul %1").arg(numar);
        bool intrebat = false;
        for (const auto& m : raspunsuri->afisate)
            if (numeste(m.text, dublaIncasare + care)) {
                intrebat = true;
                EXPECT_TRUE(m.implicitNu);
            }
        EXPECT_TRUE(intrebat) << texte().toStdString();
        EXPECT_TRUE(texte().contains("Nu s-a inregistrat a doua oara (" + care + ").")) << texte().toStdString();
        urmatoareaActiune();
        EXPECT_EQ(rest(), "50.00");
        EXPECT_TRUE(f.txtSuma->text().isEmpty());
    });
    EXPECT_DOUBLE_EQ(incasat(f1), 50);
    EXPECT_EQ(randuri::numara("select count(*) from platifacturi where idfactura=?", {f1}), 2);
    EXPECT_EQ(chitante(numar), 1);
    EXPECT_EQ(chitante(numar + 1), 0);
}

namespace {
// A payment order typed again after the settlement box told the first stored: the window lists the invoices again and
// the estimate spreads the repeat otherwise, the payment is the same.
struct CazAceeasiPlata {
    const char* nume;
    bool primaDinComanda;     // the first payment lists the invoices by their order's ID, the client box empty
    bool dinComanda;          // the repeat lists the invoices by their order's ID, the client box empty
    bool doiClienti;          // the order's two invoices are of two clients
    mesaje::Raspuns raspuns;  // to the question naming the stored one
};
const CazAceeasiPlata aceleasiPlati[] = {
    {"the estimate puts it on the other invoice, Nu", false, false, false, mesaje::No},
    {"the estimate puts it on the other invoice, Da: a real second payment", false, false, false, mesaje::Yes},
    {"the invoices listed by the order's ID", false, true, false, mesaje::No},
    {"an order of two clients, the estimate on the other client's invoice, Nu", true, true, true, mesaje::No},
    {"an order of two clients, the estimate on the other client's invoice, Da", true, true, true, mesaje::Yes},
};
}  // namespace

// Two open invoices of 242.00 of one order, the window's default allocation to the larger rest: OPB 100 on one, its
// answer lost, told stored by the settlement box; typed again as the box said, the estimate now puts it on the other
// invoice (the larger rest) or the invoices come by the order's ID: asked about, naming the stored one, No by default;
// "Da" stores a second. The invoices of two clients listed by their order's ID: the payer is every client of the
// order, whichever invoice the estimate picks.
TEST_F(IncasariPierdute, AceeasiPlataOricumOAlocaEstimareaEsteIntrebata) {
    int n = 0;
    for (const CazAceeasiPlata& caz : aceleasiPlati) {
        SCOPED_TRACE(caz.nume);
        ++n;
        const int client = randuri::client(QStringLiteral("Platitor estimat %1").arg(n), idFirma);
        const int alt =
            caz.doiClienti ? randuri::client(QStringLiteral("Platitor estimat %1 B").arg(n), idFirma) : client;
        const int f1 = factura(400 + 10 * n, client, 242), f2 = factura(401 + 10 * n, alt, 242);
        const int comanda = 500 + n;
        bd::executa("update facturi set idimport=? where id in (?,?)", {comanda, f1, f2});
        const QString numar = QStringLiteral("OPB%1").arg(n);
        inFereastra<frmPlati>(comenzi::IncasariAdauga, [&](frmPlati& f) {
            const auto plata = [&] {
                f.cmbDocument->setCurrentIndex(f.cmbDocument->findText("Ordin de plata"));
                f.cmbDocument_Click();
                f.txtNumar->setText(numar);
                f.txtSuma->setText("100");
                apasa(f.cmdEstimare);
            };
            const auto celula = [&](int idFactura, int coloana) {
                return ferestre::celula(f.grdFacturi, rand(f.grdFacturi, 7, QString::number(idFactura)), coloana);
            };
            const auto dinComanda = [&] {
                f.cmbClient->setCurrentIndex(-1);
                f.txtIDComanda->setText(QString::number(comanda));
            };
            EXPECT_TRUE(f.optSumaRestanta->isChecked());
            if (caz.primaDinComanda) {
                dinComanda();
            } else {
                const int i = f.cmbClient->findData(client);
                ASSERT_GE(i, 0);
                f.cmbClient->setCurrentIndex(i);
                emit f.cmbClient->activated(i);
            }
            plata();
            pierdeRaspunsul(false);
            raspunsuri->raspuns(mesaje::Yes);
            apasa(f.cmdInregistreaza);
            ASSERT_TRUE(releu_->facut());
            EXPECT_TRUE(texte().contains("nu se stie daca inregistrarea incasarii s-a facut")) << texte().toStdString();
            releu_->refuza(false);
            urmatoareaActiune();
            bd::scalar("select count(*) from rdb$database");
            ASSERT_TRUE(terminaActiunea());
            EXPECT_TRUE(
                texte().contains("Inregistrarea incasarii s-a facut (numarul " + numar + "). Nu se face a doua oara."))
                << texte().toStdString();
            raspunsuri->afisate.clear();
            // the invoice the first one was put on, as the window read it again
            const int platita = celula(f1, 3) == "142.00" ? f1 : f2, cealalta = platita == f1 ? f2 : f1;
            ASSERT_EQ(celula(platita, 3), "142.00");
            ASSERT_EQ(celula(cealalta, 3), "242.00");

            if (caz.dinComanda && !caz.primaDinComanda) dinComanda();
            plata();
            EXPECT_EQ(celula(cealalta, 6), "100.00") << "the estimate spreads the repeat otherwise";
            EXPECT_EQ(celula(platita, 6), "0.00");
            raspunsuri->raspuns(mesaje::Yes).raspuns(caz.raspuns);
            apasa(f.cmdInregistreaza);
            bool intrebat = false;
            for (const auto& m : raspunsuri->afisate)
                if (numeste(m.text, dublaIncasare + "documentul numarul " + numar)) {
                    intrebat = true;
                    EXPECT_TRUE(m.implicitNu);
                }
            EXPECT_TRUE(intrebat) << texte().toStdString();
            urmatoareaActiune();
        });
        const bool doua = caz.raspuns == mesaje::Yes;
        EXPECT_EQ(randuri::numara("select count(*) from plati where numar=?", {numar}), doua ? 2 : 1);
        EXPECT_DOUBLE_EQ(incasat(f1) + incasat(f2), doua ? 200 : 100);
    }
}

// The receipts window: after its receipt told "not known" is told stored at the next contact, it proposes the next
// number, the amount typed is gone and the list shows the rest as stored; the same receipt typed again is asked
// about, and "Nu" stores nothing.
TEST_F(IncasariPierdute, FereastraChitantelorDupaLamurireIntreabaDeDublura) {
    const int client = randuri::client(QStringLiteral("Platitor dublu"), idFirma);
    const int f1 = factura(260, client);
    int numar = 0;
    inFereastra<frmGenerareChitanta>(comenzi::ChitanteGenerare, [&](frmGenerareChitanta& f) {
        const auto alege = [&](const QString& valoare) {
            const int r = rand(f.grdFacturi, 1, "260");
            ASSERT_GE(r, 0);
            f.grdFacturi->clearSelection();
            f.grdFacturi->setCurrentCell(r, 0);
            f.txtValoare->setText(valoare);
        };
        alege("40");
        numar = f.txtNumar->text().toInt();
        ASSERT_GT(numar, 0);
        pierdeRaspunsul(false);
        raspunsuri->raspuns(mesaje::Yes);
        apasa(f.cmdGenereaza);
        ASSERT_TRUE(releu_->facut());
        releu_->refuza(false);
        urmatoareaActiune();
        EXPECT_EQ(f.txtNumar->text(), QString::number(numar));

        bd::scalar("select count(*) from rdb$database");
        ASSERT_TRUE(terminaActiunea());
        EXPECT_TRUE(
            texte().contains(QStringLiteral("Inregistrarea chitantei s-a facut (seria ABC numarul %1).").arg(numar)))
            << texte().toStdString();
        EXPECT_EQ(f.txtNumar->text(), QString::number(numar + 1));
        EXPECT_TRUE(f.txtValoare->text().isEmpty());
        EXPECT_EQ(ferestre::celula(f.grdFacturi, rand(f.grdFacturi, 1, "260"), 9), "60.00");
        raspunsuri->afisate.clear();

        alege("40");
        raspunsuri->raspuns(mesaje::Yes).raspuns(mesaje::No);
        apasa(f.cmdGenereaza);
        const QString care = QStringLiteral("chitanta seria ABC numarul %1").arg(numar);
        EXPECT_TRUE(numeste(texte(), dublaChitanta + care)) << texte().toStdString();
        EXPECT_TRUE(texte().contains("Nu s-a inregistrat a doua oara (" + care + ").")) << texte().toStdString();
        urmatoareaActiune();
        EXPECT_EQ(f.txtNumar->text(), QString::number(numar + 1));
    });
    EXPECT_DOUBLE_EQ(incasat(f1), 40);
    EXPECT_EQ(chitante(numar), 1);
    EXPECT_EQ(chitante(numar + 1), 0);
}

// A cash receipt made in the payments window ("Chitanta"), then the same cash typed in the receipts window under the
// number it proposes: one collection whichever window makes it, asked about, naming the stored one, No by default;
// "Da" stores a second.
TEST_F(IncasariPierdute, AceeasiChitantaDinAmbeleFerestreEsteIntrebata) {
    int n = 0;
    for (const mesaje::Raspuns raspuns : {mesaje::No, mesaje::Yes}) {
        const bool doua = raspuns == mesaje::Yes;
        SCOPED_TRACE(doua ? "Da" : "Nu");
        const int client = randuri::client(QStringLiteral("Platitor doua ferestre %1").arg(++n), idFirma);
        const int f1 = factura(600 + n, client);
        int numar = 0;
        inFereastra<frmPlati>(comenzi::IncasariAdauga, [&](frmPlati& f) {
            chitantaPentru(f, client);
            numar = f.txtNumar->text().toInt();
            ASSERT_GT(numar, 0);
            f.txtSuma->setText("30");
            apasa(f.cmdEstimare);
            raspunsuri->raspuns(mesaje::Yes);
            apasa(f.cmdInregistreaza);
            urmatoareaActiune();
            EXPECT_EQ(ferestre::celula(f.grdFacturi, rand(f.grdFacturi, 2, QString::number(600 + n)), 3), "70.00");
        });
        inFereastra<frmGenerareChitanta>(comenzi::ChitanteGenerare, [&](frmGenerareChitanta& f) {
            const int r = rand(f.grdFacturi, 1, QString::number(600 + n));
            ASSERT_GE(r, 0);
            f.grdFacturi->clearSelection();
            f.grdFacturi->setCurrentCell(r, 0);
            f.txtValoare->setText("30");
            EXPECT_EQ(f.txtNumar->text(), QString::number(numar + 1));
            raspunsuri->raspuns(mesaje::Yes).raspuns(raspuns);
            apasa(f.cmdGenereaza);
            const QString care = QStringLiteral("chitanta seria ABC numarul %1").arg(numar);
            bool intrebat = false;
            for (const auto& m : raspunsuri->afisate)
                if (numeste(m.text, dublaChitanta + care)) {
                    intrebat = true;
                    EXPECT_TRUE(m.implicitNu);
                }
            EXPECT_TRUE(intrebat) << texte().toStdString();
            urmatoareaActiune();
        });
        EXPECT_DOUBLE_EQ(incasat(f1), doua ? 60 : 30);
        EXPECT_EQ(chitante(numar), 1);
        EXPECT_EQ(chitante(numar + 1), doua ? 1 : 0);
    }
}

namespace {
// The receipts window's list when a receipt told "not known" is typed again.
struct CazListaChitante {
    const char* nume;
    bool doarClientul;  // read again narrowed to the client: the next contact, in the repeat's action
    bool altaFactura;   // the client's other invoice chosen
};
const CazListaChitante listeChitante[] = {
    {"the list narrowed to the client", true, false},
    {"the client's other invoice chosen", false, true},
};
}  // namespace

// A receipt told "not known" typed again while the list shows other invoices, or with the client's other invoice
// chosen: the same receipt, under the same key, told stored, never asked about nor stored again.
TEST_F(IncasariPierdute, ChitantaRepetataOricareFacturiListeazaFereastra) {
    int n = 0;
    for (const CazListaChitante& caz : listeChitante) {
        SCOPED_TRACE(caz.nume);
        ++n;
        const QString nume = QStringLiteral("Platitor listat %1").arg(n);
        const int client = randuri::client(nume, idFirma);
        const int altul = randuri::client(QStringLiteral("Altul listat %1").arg(n), idFirma);
        const int prima = 700 + 10 * n, aDoua = prima + 1, aAltuia = prima + 2;
        const int f1 = factura(prima, client), f2 = factura(aDoua, client);
        factura(aAltuia, altul);
        int numar = 0;
        inFereastra<frmGenerareChitanta>(comenzi::ChitanteGenerare, [&](frmGenerareChitanta& f) {
            const auto alege = [&](int numarFactura) {
                const int r = rand(f.grdFacturi, 1, QString::number(numarFactura));
                ASSERT_GE(r, 0);
                f.grdFacturi->clearSelection();
                f.grdFacturi->setCurrentCell(r, 0);
                f.txtValoare->setText("40");
            };
            ASSERT_GE(rand(f.grdFacturi, 1, QString::number(aAltuia)), 0) << "every client listed";
            alege(prima);
            numar = f.txtNumar->text().toInt();
            ASSERT_GT(numar, 0);
            pierdeRaspunsul(false);
            raspunsuri->raspuns(mesaje::Yes);
            apasa(f.cmdGenereaza);
            ASSERT_TRUE(releu_->facut());
            EXPECT_TRUE(texte().contains("nu se stie daca inregistrarea chitantei s-a facut")) << texte().toStdString();
            releu_->refuza(false);
            urmatoareaActiune();

            if (caz.doarClientul) {
                f.optDoarClientul->setChecked(true);
                f.cmbClient->setEnabled(true);
                f.cmbClient->clear();
                f.cmbClient->addItem(nume, client);
                f.cmbClient->setCurrentIndex(0);
                emit f.cmbClient->activated(0);
                EXPECT_EQ(rand(f.grdFacturi, 1, QString::number(aAltuia)), -1) << "the client's alone";
            }
            alege(caz.altaFactura ? aDoua : prima);
            raspunsuri->raspuns(mesaje::Yes);
            apasa(f.cmdGenereaza);
            EXPECT_TRUE(texte().contains(scrisaInainte + QStringLiteral("chitanta seria ABC numarul %1.").arg(numar)))
                << texte().toStdString();
            EXPECT_FALSE(texte().contains(dublaChitanta)) << texte().toStdString();
            EXPECT_FALSE(texte().contains("Exista chitanta")) << texte().toStdString();
            urmatoareaActiune();
        });
        EXPECT_DOUBLE_EQ(incasat(f1), 40);
        EXPECT_DOUBLE_EQ(incasat(f2), 0);
        EXPECT_EQ(chitante(numar), 1);
        EXPECT_EQ(chitante(numar + 1), 0);
    }
}

// The free receipt told "not known", then told stored at the next contact: the form goes on to the next receipt under
// the next number, as the receipts window does; typed again there it is asked about, naming the stored one (never
// refused for its own number), and "Nu" stores nothing.
TEST_F(IncasariPierdute, ChitantaLiberaDupaLamurireIntreabaDeDublura) {
    const int numar = 70;
    inFereastra<frmEditareChitanta>(comenzi::ChitanteEditare, [&](frmEditareChitanta& f) {
        const auto completeaza = [&] {
            f.selecteazaClient(idClient);
            f.txtSuma->setText("25");
            f.txtReprezentand->setText("avans");
        };
        f.txtNumar->setText(QString::number(numar));
        completeaza();
        pierdeRaspunsul(false);
        apasa(f.cmdInregistreaza);
        ASSERT_TRUE(releu_->facut());
        releu_->refuza(false);
        urmatoareaActiune();
        EXPECT_EQ(f.txtNumar->text(), QString::number(numar)) << "kept while not known";
        bd::scalar("select count(*) from rdb$database");
        ASSERT_TRUE(terminaActiunea());
        EXPECT_TRUE(
            texte().contains(QStringLiteral("Inregistrarea chitantei s-a facut (seria ABC numarul %1).").arg(numar)))
            << texte().toStdString();
        EXPECT_EQ(f.txtNumar->text(), QString::number(numar + 1));
        EXPECT_TRUE(f.txtSuma->text().isEmpty()) << "the form of the stored receipt is gone";
        EXPECT_TRUE(f.txtReprezentand->text().isEmpty());
        raspunsuri->afisate.clear();

        completeaza();
        raspunsuri->raspuns(mesaje::No);
        apasa(f.cmdInregistreaza);
        const QString care = QStringLiteral("chitanta seria ABC numarul %1").arg(numar);
        EXPECT_FALSE(texte().contains("Exista chitanta")) << texte().toStdString();
        EXPECT_TRUE(numeste(texte(), dublaChitanta + care)) << texte().toStdString();
        EXPECT_TRUE(texte().contains("Nu s-a inregistrat a doua oara (" + care + ").")) << texte().toStdString();
        urmatoareaActiune();
        EXPECT_EQ(f.txtNumar->text(), QString::number(numar + 1));
    });
    EXPECT_EQ(chitante(numar), 1);
    EXPECT_EQ(chitante(numar + 1), 0);
    EXPECT_EQ(randuri::numara("select count(*) from chitante where serie='ABC'"), 1);
}

// Desk A's payment stored, its answer lost and told "not known"; desk B (which knows nothing of A's pending write)
// registers the same payment: asked about, naming A's; "Da" stores a real second one. A's next contact tells its own.
TEST_F(IncasariPierdute, AceeasiPlataDePeAltaStatieEsteIntrebataSiSePoateScrieDinNou) {
    const int client = randuri::client(QStringLiteral("Platitor doua statii"), idFirma);
    const int f1 = factura(170, client);
    int numar = 0;
    inFereastra<frmPlati>(comenzi::IncasariAdauga, [&](frmPlati& f) {
        chitantaPentru(f, client);
        numar = f.txtNumar->text().toInt();
        ASSERT_GT(numar, 0);
        plataNecunoscuta(f, "40");
    });
    // desk B: the same program without desk A's pending writes
    const QString fisier = scriere::nelamurite::fisier();
    ASSERT_TRUE(QFile::rename(fisier, fisier + ".A"));
    scriere::nelamurite::reincarca();
    inFereastra<frmPlati>(comenzi::IncasariAdauga, [&](frmPlati& f) {
        chitantaPentru(f, client);
        EXPECT_EQ(f.txtNumar->text(), QString::number(numar + 1));
        f.txtSuma->setText("40");
        apasa(f.cmdEstimare);
        raspunsuri->raspuns(mesaje::Yes).raspuns(mesaje::Yes);
        apasa(f.cmdInregistreaza);
        EXPECT_TRUE(numeste(texte(), dublaIncasare + QStringLiteral("chitanta seria ABC numarul %1").arg(numar)))
            << texte().toStdString();
        EXPECT_FALSE(texte().contains("Nu s-a inregistrat a doua oara")) << texte().toStdString();
        urmatoareaActiune();
        EXPECT_EQ(ferestre::celula(f.grdFacturi, rand(f.grdFacturi, 2, "170"), 3), "20.00");
    });
    EXPECT_DOUBLE_EQ(incasat(f1), 80);
    EXPECT_EQ(randuri::numara("select count(*) from platifacturi where idfactura=?", {f1}), 2);
    EXPECT_EQ(chitante(numar), 1);
    EXPECT_EQ(chitante(numar + 1), 1);

    // desk A again: its next contact tells its own payment stored
    ASSERT_TRUE(QFile::remove(fisier) || !QFile::exists(fisier));
    ASSERT_TRUE(QFile::rename(fisier + ".A", fisier));
    repornesteProgramul();
    EXPECT_TRUE(texte().contains(
        QStringLiteral("Inregistrarea incasarii s-a facut (seria ABC numarul %1). Nu se face a doua oara.").arg(numar)))
        << texte().toStdString();
    EXPECT_TRUE(scriere::nelamurite::toate().isEmpty());
}
