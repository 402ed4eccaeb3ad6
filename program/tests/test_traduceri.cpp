/*
 * Loads the translation from TARVELO_TRADUCERI, reads the texts Qt's dialogs then carry, and
 * unloads it to see the English come back. The translation acts on the whole application, so each
 * dialog is built after the load or unload whose effect it shows.
 */
#include <gtest/gtest.h>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QGroupBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include "program/traduceri.h"

// Qt's own dialogs speak Romanian once the program's translation is loaded: the file dialog's buttons
// and labels, the print dialog's frames and the standard buttons.
TEST(TraduceriQt, DialogurileQtInRomana) {
    ASSERT_TRUE(incarcaTraducerileQt(QStringLiteral(TARVELO_TRADUCERI)));
    {
        QFileDialog f;
        // A native dialog would have no Qt button box for findChild to return.
        f.setOption(QFileDialog::DontUseNativeDialog);
        f.setAcceptMode(QFileDialog::AcceptOpen);
        f.show();
        const auto* butoane = f.findChild<QDialogButtonBox*>();
        ASSERT_NE(butoane, nullptr);
        EXPECT_EQ(butoane->button(QDialogButtonBox::Open)->text(), "&Deschide");
        EXPECT_EQ(butoane->button(QDialogButtonBox::Cancel)->text(), "Anuleaza");
        EXPECT_EQ(f.labelText(QFileDialog::LookIn), "Cauta in:");
        // Changing the mode swaps the Open button for Save in the same box.
        f.setAcceptMode(QFileDialog::AcceptSave);
        EXPECT_EQ(butoane->button(QDialogButtonBox::Save)->text(), "&Salveaza");
    }
    {
        QPrinter imprimanta;
        QPrintDialog p(&imprimanta);
        QStringList cadre;
        for (const QGroupBox* g : p.findChildren<QGroupBox*>()) cadre << g->title();
        EXPECT_TRUE(cadre.contains("Imprimanta")) << cadre.join(", ").toStdString();
        EXPECT_EQ(p.windowTitle(), "Tiparire");
    }
    descarcaTraducerileQt();
    QFileDialog englez;
    englez.setOption(QFileDialog::DontUseNativeDialog);
    EXPECT_EQ(englez.labelText(QFileDialog::LookIn), "Look in:") << "taken off again";
    // A folder that does not exist is reported by the return value.
    EXPECT_FALSE(incarcaTraducerileQt(QStringLiteral("/nu/exista")));
}
