#pragma once
#include <functional>

// The ending signals of a session (SIGTERM at a log-out or shutdown, SIGINT, SIGHUP) handed to the
// event loop: the handler only writes a byte to a pipe, and `laSemnal` runs in the main thread at the
// loop's next turn. The embedded engine puts its own handler in at its first attach (which would keep the
// program on), so this is installed after that attach, replacing it. Installed before that attach, it is kept in the
// engine's chain: both run at a signal (the engine shuts itself down in a thread of its own).
namespace semnale {
void instaleaza(std::function<void()> laSemnal);
// Whether one of them came since the first instaleaza: read at once, without waiting for the loop's turn (a step that
// does not let the events through, or an error the engine's own handler caused, asks here).
bool primit();
}  // namespace semnale
