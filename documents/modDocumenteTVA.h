#pragma once
#include <QDate>

// The layout decision of the statements: with or without VAT columns, by the firm's documents.
namespace modFacturi {

// True when the firm has a document with VAT that is not cancelled, dated from `inceput` to `sfarsit`
// (both included). Every kind counts (proformas, delivery notes, fiscal receipts); the document date is
// compared, whatever the statement selects by. Errors rise.
bool existaDocumenteCuTVA(int idFurnizor, const QDate& inceput, const QDate& sfarsit);

}  // namespace modFacturi
