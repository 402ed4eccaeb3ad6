/*
 * Hands the one shared SocluEditor to the socket registry through its socluri::Editor base.
 */
#include "editor/inregistrareeditor.h"
#include "editor/socluriEditor.h"

void inregistreazaEditor() { socluri::inregistreaza(static_cast<socluri::Editor*>(&socluEditor())); }
