#pragma once

// Registers the document editor's socket.
void inregistreazaEditor();
