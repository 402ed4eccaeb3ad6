#pragma once

// The options subsystem at start-up: the printers of the computer, the printer loaded by the printing
// socket, the scheduled safety copy, and the windows of the options and of the change-protection lock.
// Registered after printing and mail, whose socket it wraps.
void inregistreazaOptiuni();
