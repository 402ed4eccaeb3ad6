#pragma once
// The real main window with every subsystem registered, shown and active, on a working firm "Firma Test"
// (series "AB"), as the keyboard tests of the editor start it.
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include "core/sesiune.h"
#include "core/setari.h"
#include "core/tabelsetari.h"
#include "editor/socluriEditor.h"
#include "program/inregistrare.h"
#include "shell/tests/mediumain.h"
#include "testsupport/randuri.h"

class EditorInMainActiv : public MainTest {
protected:
    void porneste() {
        idFirma = randuri::firma("Firma Test", {}, "AB");
        tabelsetari::UltimFurnizor.scrieText(QString::number(idFirma));
        // what a new installation seeds
        if (tabelsetari::ZileScadenta.text().isEmpty()) setari::scrie("ZileScadenta", "30");
        if (tabelsetari::CotaTVA.text().isEmpty()) setari::scrie("CotaTVA", "19");
        inregistreazaSubsistemele();
        fereastra().Form_Load();
        EXPECT_TRUE(raspunsuri->afisate.isEmpty()) << raspunsuri->ultimulText().toStdString();
        fereastra().show();
        fereastra().activateWindow();
        QApplication::setActiveWindow(&fereastra());
        QCoreApplication::processEvents();
        ed().controale().cmbTipAct->setCurrentIndex(0);
        sesiune().seteazaPrecizie(2);
    }
    void TearDown() override {
        fereastra().hide();
        sesiune().seteazaPrecizie(2);
        MainTest::TearDown();
    }
    frmEditor& ed() { return *socluEditor().zona(); }
    // The focused control's name; a combo box's inner line counts as the box.
    QString focus() {
        QWidget* w = QApplication::focusWidget();
        if (w && w->parentWidget() && qobject_cast<QComboBox*>(w->parentWidget())) w = w->parentWidget();
        return w ? w->objectName() : QString();
    }
    // Types into the focused field and presses Enter.
    void tasteaza(const QString& text) {
        QWidget* w = QApplication::focusWidget();
        ASSERT_NE(w, nullptr);
        if (!text.isEmpty()) {
            QTest::keyClick(w, Qt::Key_A, Qt::ControlModifier);  // the field's text typed over
            QTest::keyClicks(w, text);
        }
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    }
    // Presses Enter until the add button has the focus, then once more on it.
    void adauga() {
        for (int i = 0; i < 10 && focus() != "cmdAdauga"; ++i)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        ASSERT_EQ(focus(), "cmdAdauga");
        QTest::keyClick(ed().controale().cmdAdauga, Qt::Key_Return);
    }
    // One line typed from the name box: name, unit, quantity, price, then the add button.
    void linie(const QString& nume, const QString& um, const QString& cantitate, const QString& pret) {
        ed().controale().txtProdus->setFocus();
        tasteaza(nume);
        tasteaza(um);
        tasteaza(cantitate);
        tasteaza(pret);
        adauga();
    }
    int idFirma = 0;
};
