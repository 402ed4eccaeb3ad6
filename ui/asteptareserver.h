#pragma once
#include <QString>
#include <optional>

namespace mesaje {
// The box of a wait on the server (mesaje::arataAsteptarea): modal over every window, so the keys typed for them
// while the UI thread waited are never delivered to a form, and it says so; the event loop runs a moment at each
// call, which paints the windows. "" closes it, once the keys typed meanwhile were taken.
void arataAsteptareaReala(const QString& text);
// What the wait's box shows now: its text and the line of the keys it took ("" while none); nothing when it is closed.
struct AsteptareAratata {
    QString text;
    QString taste;
};
std::optional<AsteptareAratata> asteptareaAratata();
}  // namespace mesaje
