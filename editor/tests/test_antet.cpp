#include <gtest/gtest.h>
#include <QCheckBox>
#include <QLineEdit>
#include <QWidget>
#include <cmath>
#include "core/ceas.h"
#include "core/sesiune.h"
#include "editor/frmEditorAntet.h"
#include "testsupport/mediutest.h"
#include "ui/txtdata.h"

namespace {
// Every field, for comparing two headers (a new field added here and in the value below).
auto campuri(const compus::Antet& a) {
    return std::tie(a.idFurnizor, a.firmaPlatitoare, a.idClient, a.numeClient, a.serie, a.numar, a.data, a.scadenta,
                    a.dataExpediere, a.numarBon, a.gestiuneActiva, a.idGestiune, a.cuPenalizare, a.penalizare,
                    a.delegat, a.idDelegat, a.biSeria, a.biNumar, a.mijlocTransport, a.cotaTva, a.discountProcent,
                    a.modPlata, a.contract, a.intocmitNume, a.intocmitCnp, a.observatii, a.idModelEmail,
                    a.tvaLaIncasare, a.alteInfo, a.idMoneda, a.curs, a.precizie, a.idImport, a.anulat);
}
}  // namespace

// The header piece alone: no editor, no main window, no database.
class AntetSingur : public MediuTest {
protected:
    void SetUp() override {
        MediuTest::SetUp();
        instaleazaSesiune(&sesiune_);
        sesiune_.seteazaFirma({4, QStringLiteral("Firma"), true, false});
        a_.cmbTipAct->incarca();
        a_.cmbClient->addItem(QStringLiteral("Alfa SRL"), 3);
        a_.cmbDelegat->addItem(QStringLiteral("Ion Pop"), 7);
        a_.cmbGestiune->addItem(QStringLiteral("Depozit"), 2);
        a_.cmbModel->addItem(QStringLiteral("Model"), 5);
        a_.incarcaModuriPlata(false);
    }
    void TearDown() override {
        instaleazaSesiune(nullptr);
        MediuTest::TearDown();
    }
    // A header of the kind as the controls can say it.
    static compus::Antet antet(compus::Tip tip) {
        return compus::Antet{
            .idFurnizor = 4,
            .firmaPlatitoare = true,
            .idClient = 3,
            .numeClient = QStringLiteral("Alfa SRL"),
            .serie = QStringLiteral("ABC"),
            .numar = 1207,
            .data = QDate(2024, 3, 10),
            .scadenta = QDate(2024, 4, 9),
            .dataExpediere = QDate(2024, 3, 11),
            .numarBon = tip == compus::Tip::FacturaBon ? 88 : 0,  // only that kind has a receipt number
            .gestiuneActiva = true,
            .idGestiune = 2,
            .cuPenalizare = true,
            .penalizare = 0.5,
            .delegat = QStringLiteral("Ion Pop"),
            .idDelegat = 7,
            .biSeria = QStringLiteral("RX"),
            .biNumar = QStringLiteral("123456"),
            .mijlocTransport = QStringLiteral("B-01-XYZ"),
            .cotaTva = 19,
            .discountProcent = 2.5,
            .modPlata = QStringLiteral("virament bancar"),
            .contract = QStringLiteral("C12"),
            .intocmitNume = QStringLiteral("Ana"),
            .intocmitCnp = QStringLiteral("2800101123456"),
            .observatii = QStringLiteral("Fara factura"),
            .idModelEmail = tip == compus::Tip::Aviz ? 0 : 5,  // a delivery note is mailed with no template
            .tvaLaIncasare = true,
            .alteInfo = QStringLiteral("Livrare la depozit"),
            .idMoneda = 1,
            .curs = 1,
            .precizie = 2,
            .idImport = 77,
            .anulat = false,
        };
    }
    Sesiune sesiune_;
    QWidget gazda_;
    editor::AntetEditor a_{&gazda_};
};

TEST_F(AntetSingur, UnAntetAratatSeCitesteInapoiLaFel) {
    for (compus::Tip tip : {compus::Tip::Factura, compus::Tip::Proforma, compus::Tip::Aviz, compus::Tip::BonFiscal,
                            compus::Tip::FacturaBon, compus::Tip::FacturaPeriodica, compus::Tip::ProformaPeriodica}) {
        const QString fel = ComboTip::descriere(tip).intrare;
        a_.cmbTipAct->seteazaTip(tip);
        const compus::Antet aratat = antet(tip);
        a_.arata(aratat);
        const compus::Antet citit = a_.antet();
        EXPECT_TRUE(campuri(citit) == campuri(aratat)) << fel.toStdString();
        EXPECT_EQ(citit.observatii, "Fara factura") << fel.toStdString();
        EXPECT_EQ(citit.numar, 1207) << fel.toStdString();
    }
}

// What the lists do not hold, and what is empty, reads back as it was shown.
TEST_F(AntetSingur, CeNuEInListeSiCampurileGoale) {
    a_.cmbTipAct->seteazaTip(compus::Tip::Factura);
    QStringList ales;  // the client box when the hook runs: the client is chosen by then
    a_.clientAles = [&] { ales << a_.cmbClient->currentText(); };
    compus::Antet aratat = antet(compus::Tip::Factura);
    aratat.idClient = 9;  // gone from the list since: it comes back under its id
    aratat.numeClient = QStringLiteral("Beta SA");
    aratat.idDelegat = -1;  // a typed delegate
    aratat.delegat = QStringLiteral("Vasile Ion");
    aratat.modPlata = QStringLiteral("compensare");  // typed, not offered
    aratat.scadenta = QDate();
    aratat.dataExpediere = QDate();
    aratat.idGestiune = -1;
    aratat.idModelEmail = 0;
    aratat.numar = 0;
    aratat.tvaLaIncasare = false;
    a_.arata(aratat);
    EXPECT_EQ(ales, QStringList{"Beta SA"});
    EXPECT_EQ(a_.cmbClient->count(), 2);
    EXPECT_TRUE(campuri(a_.antet()) == campuri(aratat));

    // an empty rate box is no rate at all
    aratat.cotaTva = qQNaN();
    a_.arata(aratat);
    EXPECT_EQ(a_.txtCotaTVA->text(), "");
    EXPECT_TRUE(std::isnan(a_.antet().cotaTva));
    // no client: the box is emptied, not left on the last one
    aratat.idClient = -1;
    aratat.numeClient = QString();
    a_.arata(aratat);
    EXPECT_EQ(a_.antet().idClient, -1);
    EXPECT_EQ(a_.cmbClient->currentText(), "");
}

// A typed text in a list box is no choice of the list, even when it starts like an entry.
TEST_F(AntetSingur, TextTastatNuEsteAlegere) {
    a_.cmbTipAct->seteazaTip(compus::Tip::Factura);
    a_.cmbClient->setCurrentIndex(0);
    a_.cmbClient->setEditText(QStringLiteral("Alfa"));
    a_.txtNumar->setText(QStringLiteral("99999999999"));  // past 32 bits: no number
    const compus::Antet citit = a_.antet();
    EXPECT_EQ(citit.idClient, -1);
    EXPECT_EQ(citit.numeClient, QString());
    EXPECT_EQ(citit.numar, 0);
    a_.cmbTipAct->seteazaTip(compus::Tip::BonFiscal);
    a_.txtNumar->setText(QStringLiteral("12a"));  // a receipt number is the whole box
    EXPECT_EQ(a_.antet().numar, 0);
    a_.txtData->setText(QString());
    EXPECT_EQ(a_.antet().data, ceas::azi()) << "a receipt without a date is dated today";
}
