#pragma once

// The document list's windows: "FACTURI:LISTA" and "FACTURI:VIZUALIZARE".
void inregistreazaListaDocumente();
