#pragma once

// The receipt's preview and print: the one place of this subsystem that asks for a report.
namespace incasari {
// mod 1 preview (modal), 0 print; errors of the report go back to the caller.
void arataChitanta(int mod, int idChitanta, int idFurnizor);
}  // namespace incasari
