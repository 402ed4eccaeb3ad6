#pragma once

// Registers the windows and sockets of every subsystem built into the program.
void inregistreazaSubsistemele();
