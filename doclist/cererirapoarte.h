#pragma once
#include "ui/rapoarte.h"

// The report requests of the document list and of the find window (ui/rapoarte.h).
namespace cererirapoarte {

// The printout of a stored document of the working firm: the VAT layout for a document bearing VAT
// that is not a delivery note; a blank numbered document asks for invoice model 4.
// documente: which kinds it admits (the family of its kind, or the find window's family).
rapoarte::CerereDocument cerereDocument(rapoarte::Mod mod, int idFactura, int tip, rapoarte::Documente documente);
rapoarte::CererePlic cererePlic(int idFactura);  // one C7 envelope, printed

}  // namespace cererirapoarte
