#pragma once

// The collections' windows: "CHITANTE:GENERARE", "CHITANTE:EDITARE" and "CHITANTE:LISTA".
void inregistreazaIncasari();
