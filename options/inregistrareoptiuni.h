#pragma once

// The options subsystem at start-up: the printers of the computer, the printer loaded by the printing
// socket and the scheduled safety copy. Registered after printing and mail, whose socket it wraps.
void inregistreazaOptiuni();
