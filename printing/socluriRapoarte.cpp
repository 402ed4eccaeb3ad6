/*
 * Hands each typed report request unchanged to the viewer window's static entry point.
 */
#include "printing/socluriRapoarte.h"
#include "printing/frmVizualizareRaport.h"

void SocluRapoarte::arata(const rapoarte::Cerere& c) { frmVizualizareRaport::arata(c); }
