#pragma once
#include <QString>
#include <exception>
#include "core/mesaje.h"

// The error log "error.log" in the program folder: one tab-separated line per trapped error.
namespace modErrorHandling {
// Appends "yyyyMMdd hh:mm AM/PM<TAB>number<TAB>description<TAB>procedure<TAB>context" + CR LF.
// Returns false when the file could not be written; the caller's report does not depend on it. A symbolic
// link at the name is replaced by a new log holding this line, its target never written; a FIFO, device or
// folder there is refused.
bool scrieEroare(const QString& numar, const QString& descriere, const QString& procedura, const QString& context);
QString formatLinie(const QString& numar, const QString& descriere, const QString& procedura, const QString& context);

// The common handler pattern: log the error (textJurnal), then show mesaj + CR LF + description (OK, the critical icon
// unless another is given). An operation not made (EroareNefacuta) is no fault: nothing logged, its own words shown as
// a warning.
void raporteaza(const QString& mesaj, long numar, const QString& descriere, const QString& procedura,
                const QString& context, mesaje::Icon icon = mesaje::Icon::Implicit);
void raporteaza(const QString& mesaj, const std::exception& e, const QString& procedura, const QString& context,
                mesaje::Icon icon = mesaje::Icon::Implicit);
// Runs pas; an error it raises is logged and shown as raporteaza does, and the answer is false. `mesaj` names what
// the step was doing ("Eroare incarcare ...: "): the word error alone tells the operator nothing of what failed.
// The end of the program (iesire::ProgramTerminat) is no std::exception and passes through.
template <typename F>
bool incearca(const QString& procedura, F&& pas, const QString& mesaj, mesaje::Icon icon = mesaje::Icon::Implicit,
              const QString& context = {}) {
    try {
        pas();
        return true;
    } catch (const std::exception& e) {
        raporteaza(mesaj, e, procedura, context, icon);
        return false;
    }
}
// Number and description of any exception: an Eroare keeps its own, a refusal of the database engine (EroareMotor) is
// described by its cause in the operator's words (modBazaDate::cauzaMotor), never by the engine's English text, and a
// system error the C++ library raised (std::system_error, std::bad_alloc) by textEroareSistem.
long numarEroare(const std::exception& e);
QString descriereEroare(const std::exception& e);
// What the error log keeps of an exception: its description, the engine's own text for a refusal of the engine.
QString textJurnal(const std::exception& e);
// descriereEroare for a box whose caller writes no log line of its own: a refusal of the engine leaves its text in the
// log (under `procedura` and `context`), where the cause shown may send the reader.
QString descriereDeAratat(const std::exception& e, const QString& procedura, const QString& context);
}  // namespace modErrorHandling

namespace modGeneral {
// Operations trace "operatii.txt": its switch is never turned on, so nothing is written in use.
extern bool traseazaOperatii;
void scrieOperatie(const QString& text, bool suprascrie, bool opreste);
bool existaFolder(const QString& folder);
}  // namespace modGeneral
