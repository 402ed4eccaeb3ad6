/*
 * Checks that registering the subsystems fills the program's extension points: command windows,
 * sockets, the report viewer and the document list's commands. Lists of what is not built yet hold
 * the exceptions, and they are checked both ways, so a missing registration fails and so does an
 * outdated exception.
 */
#include <gtest/gtest.h>
#include <QStringList>
#include "doclist/frmFacturi.h"
#include "program/inregistrare.h"
#include "ui/comenzi.h"
#include "ui/rapoarte.h"
#include "ui/socluri.h"

namespace {

// What is not built yet: the windows of these keys and these sockets. The list shrinks as
// subsystems land; a key or socket that gets registered must leave it.
const QStringList cheiFaraFereastra = {};
const QStringList socluriNeconstruite = {};
// The document list's commands not built yet.
const QList<frmFacturi::Comanda> comenziListaNeconstruite = {};

}  // namespace

TEST(Socluri, FiecareCheieSiFiecareSoclulConstruitSuntInregistrate) {
    inregistreazaSubsistemele();
    for (const QString& cheie : comenzi::cuFereastra()) {
        // With the list empty, each key takes the other branch and must have a window.
        if (cheiFaraFereastra.contains(cheie))
            EXPECT_FALSE(comenzi::areFereastra(cheie))
                << cheie.toStdString() << " has its window: take it off the list";
        else
            EXPECT_TRUE(comenzi::areFereastra(cheie)) << cheie.toStdString() << " has no window";
    }
    for (const QString& nume : socluri::toate()) {
        if (socluriNeconstruite.contains(nume))
            EXPECT_FALSE(socluri::esteInregistrat(nume))
                << nume.toStdString() << " is registered: take it off the list";
        else
            EXPECT_TRUE(socluri::esteInregistrat(nume)) << nume.toStdString() << " is not registered";
    }
    // The cast gives null for a viewer of another type, so this passes once the neutral one is
    // replaced.
    EXPECT_FALSE(dynamic_cast<rapoarte::VizualizatorNeutru*>(&rapoarte::vizualizator()))
        << "the report viewer is not registered";
}

// The loops above walk the known names, so a misspelt exception would go unnoticed there.
TEST(Socluri, ListeleNeconstruitelorNumescDoarCheiSiSocluriCunoscute) {
    for (const QString& cheie : cheiFaraFereastra)
        EXPECT_TRUE(comenzi::cuFereastra().contains(cheie)) << cheie.toStdString();
    for (const QString& nume : socluriNeconstruite) EXPECT_TRUE(socluri::toate().contains(nume)) << nume.toStdString();
}

TEST(Socluri, ComenzileListeiDeDocumenteConstruiteSuntInregistrate) {
    inregistreazaSubsistemele();
    using C = frmFacturi::Comanda;
    // Registered and listed must be opposites: an unlisted command has to be registered, a listed
    // one must not be.
    for (C c : {C::Anuleaza, C::Modifica, C::Sterge, C::Storneaza, C::Copiaza})
        EXPECT_EQ(frmFacturi::areComanda(c), !comenziListaNeconstruite.contains(c)) << int(c);
}
