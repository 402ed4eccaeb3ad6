#pragma once
#include <QString>
#include <QVariantList>
#include <functional>

namespace bd {

// Every statement run through bd::Interogare (and the helpers built on it) on any connection is told to
// the observer first, text and values; an empty one removes it. Tests count what a path runs.
using ObservatorInstructiuni = std::function<void(const QString& sql, const QVariantList& valori)>;
void seteazaObservatorInstructiuni(ObservatorInstructiuni observator);

// Told, on the bounded write's thread, each time the engine ended a wait of one of its statements naming the
// transaction that held the row, before the desk asks whether that transaction still lives; an empty one removes it.
// Tests end the holder there: its end at the engine's very end of the wait, built.
void seteazaObservatorAsteptari(std::function<void()> observator);

}  // namespace bd
