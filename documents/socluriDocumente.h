#pragma once
#include <QString>
#include <QVariantList>
#include <functional>
#include "documents/modInregistrare.h"
#include "ui/socluri.h"

// The registration's socket: the editor's register button. It copies the editor's content (found
// by the controls' names) into a DocumentEditor, runs the register command and resets the editor.
class SocluInregistrare : public socluri::Inregistrare {
public:
    void cmdInregistreaza_Click(QWidget* zonaEditor) override;

    // The editor's content as the register command reads it.
    static modInregistrare::DocumentEditor citesteEditor(QWidget* zona);

    // Preview of a report after registration (the program wires the report viewer in).
    std::function<void(const QString& raport, const QVariantList& parametri)> arataRaport;

private:
    bool m_numarCorectat = false;  // from a duplicate-number refusal to the next registration
};

SocluInregistrare& socluInregistrare();
