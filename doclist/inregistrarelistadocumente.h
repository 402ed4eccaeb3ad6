#pragma once

// The document list's windows: "FACTURI:LISTA", "FACTURI:VIZUALIZARE" and "FACTURI:ALB".
void inregistreazaListaDocumente();
