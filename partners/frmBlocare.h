#pragma once
#include <QString>

struct BlocarePierduta;

// A save refused because the editor's lock is no longer its own (a renewal failed and another
// workstation may have changed the record): the operator is told who holds it now, or that it lapsed.
// `inregistrare` starts the holder's line: "Clientul", "Furnizorul".
void arataBlocarePierduta(const BlocarePierduta& e, const QString& inregistrare, int idOperand);
