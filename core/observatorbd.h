#pragma once
#include <QString>
#include <QVariantList>
#include <functional>

namespace bd {

// Every statement run through bd::Interogare (and the helpers built on it) on any connection is told to
// the observer first, text and values; an empty one removes it. Tests count what a path runs.
using ObservatorInstructiuni = std::function<void(const QString& sql, const QVariantList& valori)>;
void seteazaObservatorInstructiuni(ObservatorInstructiuni observator);

}  // namespace bd
