#pragma once
#include <QString>

namespace mesaje {
// The box of a wait on the server (mesaje::arataAsteptarea): modal over every window, so the keys typed for them
// while the UI thread waited are never delivered to a form, and it says so; the event loop runs a moment at each
// call, which paints the windows. "" closes it, once the keys typed meanwhile were taken.
void arataAsteptareaReala(const QString& text);
}  // namespace mesaje
