#pragma once

// An invoice's value and VAT as the printout and the lists show them, over the invoice row aliased `x`:
// net of the lines' own discounts (stored apart while the document has no percentage of its own), so that
// value plus VAT is the total to pay; a whole-document discount stays apart.
namespace sumeFactura {

inline constexpr const char* valoareX = "x.totalvaloare+iif(x.discountprocent=0,x.discountvaloare,0)";
inline constexpr const char* tvaX = "x.totaltva+iif(x.discountprocent=0,x.discounttva,0)";
inline constexpr const char* discountDocumentX = "iif(x.discountprocent=0,0,x.discountvaloare+x.discounttva)";

}  // namespace sumeFactura
