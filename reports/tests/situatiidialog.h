/*
 * Gives the report dialog tests a common fixture, built around global registries that a dialog
 * reaches without being handed anything. SetUp puts a session, a fixed clock, a working firm, the
 * recording viewer and the two search sockets in place; a test then opens a dialog, presses its
 * controls and reads what came out. Accepted runs end up as typed requests in cereri, and refusals
 * as messages in raspunsuri->afisate. The registries hold pointers to members of the fixture, so
 * TearDown has to clear them before those members are destroyed.
 */
#pragma once
// The report dialogs over a fresh database, a fixed clock (15 March 2024) and a working firm, with the
// report requests recorded where the viewer would take them, and the client and product searches of
// the sockets done over the modules (the real ones live in the partners and catalogue windows).
#include <QApplication>
#include <QComboBox>
#include <QDateTime>
#include <QTest>
#include "catalogue/modProduse.h"
#include "core/bazadate.h"
#include "core/ceas.h"
#include "core/sesiune.h"
#include "partners/modClienti.h"
#include "partners/modJudete.h"
#include "printing/modSituatii.h"
#include "printing/sablonraport.h"
#include "printing/tests/vizualizatorinregistrat.h"
#include "testsupport/documenttest.h"
#include "testsupport/mediutest.h"
#include "testsupport/randuri.h"
#include "ui/rapoarte.h"
#include "ui/socluneutre.h"

// Logs the silent flag of each call, so a test can tell a search made on opening from one asked
// for by the user. One match gets selected; with two or more the list is filled and the index
// stays -1.
struct ParteneriCautare : socluri::ParteneriNeutru {
    QList<bool> silentioase;
    void cautaClientCombo(QComboBox* c, int idFurnizor, bool silent) override {
        silentioase << silent;
        // Read before the list is rebuilt, because clearing and reselecting an editable combo box
        // replaces its text.
        const QString text = c->currentText().trimmed();
        const auto lista = modClienti::getClientiByDenumire(text, idFurnizor);
        c->clear();
        for (const auto& x : lista) c->addItem(x.denumire, x.id);
        c->setCurrentIndex(lista.size() == 1 ? 0 : -1);
        // Comes after setCurrentIndex, which would blank the text again; with no match the user's
        // words stay in the box.
        if (lista.isEmpty()) c->setEditText(text);
    }
};

struct CatalogCautare : socluri::CatalogNeutru {
    QList<QPair<bool, bool>> cautari;  // silent, by code
    void cautaProdusCombo(QComboBox* c, bool silent, bool dupaCod) override {
        cautari << qMakePair(silent, dupaCod);
        const QString text = c->currentText().trimmed();
        // With dupaCod set the text is looked up as a product code, otherwise as a name.
        const auto r = modProduse::cautaProduse(text, dupaCod);
        c->clear();
        for (const auto& x : r.produse) c->addItem(x.denumire, x.id);
        c->setCurrentIndex(r.produse.size() == 1 ? 0 : -1);
        if (r.produse.isEmpty()) c->setEditText(text);
    }
};

class DialogSituatie : public BazaTest {
protected:
    void SetUp() override {
        // The base goes first: the firm and currency lines below already need its database.
        BazaTest::SetUp();
        instaleazaSesiune(&m_sesiune);
        // The tests' expected dates follow from this moment: "today" is 15/03/2024 and the current
        // year ends on 31/12/2024.
        ceas::seteaza(QDateTime(QDate(2024, 3, 15), QTime(10, 0)));
        firma = randuri::firma(QStringLiteral("Alfa Comert SRL"));
        m_sesiune.seteazaFirma({firma, QStringLiteral("Alfa Comert SRL"), true, false});
        ron = bd::scalar("select idmoneda from monezi where nume='RON'").toInt();
        modClienti::incarcaJudete();
        rapoarte::inregistreaza(&vizualizator);
        socluri::inregistreaza(static_cast<socluri::Parteneri*>(&parteneri));
        socluri::inregistreaza(static_cast<socluri::Catalog*>(&catalog));
    }
    void TearDown() override {
        // The cast says which socket is being cleared, which a bare nullptr could not.
        socluri::inregistreaza(static_cast<socluri::Parteneri*>(nullptr));
        socluri::inregistreaza(static_cast<socluri::Catalog*>(nullptr));
        rapoarte::inregistreaza(nullptr);
        ceas::reseteaza();
        instaleazaSesiune(nullptr);
        BazaTest::TearDown();
    }

    // A document of the firm (or another) with its kind, date, VAT flag and cancelled flag.
    int document(int tip, const char* data, int aretva, int anulat = 0, int idFurnizor = 0) {
        // The date is in ISO form, and the due date is set to the same day. An idFurnizor of 0
        // stands for the working firm. The number is the row count plus one, so after two
        // documents the next is number 3, and it starts again at 1 once the table is emptied.
        const QDate ziua = QDate::fromString(QString::fromLatin1(data), Qt::ISODate);
        return documenttest::Document{.idFurnizor = idFurnizor ? idFurnizor : firma,
                                      .numar = bd::scalar("select count(*)+1 from facturi").toInt(),
                                      .data = ziua,
                                      .scadenta = ziua,
                                      .platitor = aretva != 0,
                                      .anulat = anulat != 0,
                                      .cod = tip,
                                      .linii = {}}
            .scrie();
    }
    int produs(const QString& denumire, const QString& cod, int tip) {
        // On an empty table coalesce turns the missing maximum into 0, so the first product gets
        // id 1.
        return int(
            bd::insereaza("insert into produse (id, tip, denumire, cod, um, pret, idmoneda, cotatva) values "
                          "((select coalesce(max(id), 0) + 1 from produse), ?, ?, ?, 'buc', 10, ?, 19) returning id",
                          {tip, denumire, cod, ron}));
    }

    // Shows the dialog, active, so that focus and keys behave as on a screen.
    static void arata(QWidget& f) {
        f.show();
        QApplication::setActiveWindow(&f);
        f.activateWindow();
        // Lets the pending show and activation events run before a test asks where the focus is.
        QCoreApplication::processEvents();
    }
    // A focused child of a combo box, such as its line edit, is reported under the combo box's own
    // name, so tests can compare with "cmbClient". No focus gives an empty text.
    static QString focus() {
        QWidget* w = QApplication::focusWidget();
        if (w && w->parentWidget() && qobject_cast<QComboBox*>(w->parentWidget())) w = w->parentWidget();
        return w ? w->objectName() : QString();
    }
    QStringList mesajeAfisate() const {
        QStringList l;
        for (const auto& m : raspunsuri->afisate) l << m.text;
        return l;
    }

    Sesiune m_sesiune;
    int firma = 0, ron = 0;
    // the dialogs' typed requests as the viewer gets them
    QList<rapoarte::Cerere> cereri;
    // The callback appends to cereri, so that list has to stay declared above this member: it is
    // then built earlier and destroyed later.
    VizualizatorInregistrat vizualizator{[this](const rapoarte::Cerere& c) { cereri << c; }};
    // the i-th request, of the type it must be
    template <typename T>
    T cerere(qsizetype i) const {
        // Throws std::bad_variant_access when the request is of another type. The index must
        // exist, which is why tests assert the size first.
        return std::get<T>(cereri.at(i));
    }
    ParteneriCautare parteneri;
    CatalogCautare catalog;
};

// Takes ISO dates and does not order them, so a period that starts after its end can be expressed
// too.
inline rapoarte::Perioada perioada(const char* inceput, const char* sfarsit) {
    return {QDate::fromString(QString::fromLatin1(inceput), Qt::ISODate),
            QDate::fromString(QString::fromLatin1(sfarsit), Qt::ISODate)};
}

inline const QString mesajData =
    QStringLiteral("Data invalida. Verificati ca data introdusa sa fie in formatul zz/ll/aaaa");
inline const QString mesajFirma =
    QStringLiteral("Nu exista furnizor activ. Adaugati un furnizor sau selectati un furnizor de lucru!");
