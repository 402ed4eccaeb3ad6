#pragma once

// Registers the mail's part of the printing socket: the main window's template list. Call after the
// printing subsystem registered its socket: the printer stays its own.
void inregistreazaMail();
