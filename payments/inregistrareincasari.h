#pragma once

// The collections' windows: "CHITANTE:GENERARE", "CHITANTE:EDITARE", "CHITANTE:LISTA", "INCASARI:ADAUGA" and
// "INCASARI:LISTA".
void inregistreazaIncasari();
