#pragma once
// Registers the document registration's socket.
void inregistreazaDocumente();
