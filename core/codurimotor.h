#pragma once
#include <QRegularExpression>
#include <QString>
#include <initializer_list>

// The engine's failures known by their status codes (ibase.h) in the text the driver reports, whatever words the
// client library's message file gives them: the one place below the database layer and the open's reasons that
// knows how.
namespace codurimotor {

// The engine's message of `cod` as a pattern of the driver's text, its arguments left open as groups; `numar`: its
// first argument is a number. An engine that has no text for the code gives a pattern that matches nothing.
const QRegularExpression& tipar(long cod, bool numar = false);
// The driver's text of a failure holds the engine's message of one of `coduri`.
bool areCod(const QString& text, std::initializer_list<long> coduri);

}  // namespace codurimotor
