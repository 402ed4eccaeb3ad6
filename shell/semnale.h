#pragma once
#include <functional>

// The ending signals of a session (SIGTERM at a log-out or shutdown, SIGINT, SIGHUP) handed to the
// event loop: the handler only writes a byte to a pipe, and `laSemnal` runs in the main thread at the
// loop's next turn. The embedded engine puts its own handler in at its first attach (which would keep the
// program on), so this is installed after that attach, replacing it.
namespace semnale {
void instaleaza(std::function<void()> laSemnal);
}  // namespace semnale
