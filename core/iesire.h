#pragma once
#include <functional>

// "Ends the program at once": every such place calls terminaProgram. Tests install a handler
// that throws ProgramTerminat so the ending can be observed. It is deliberately no std::exception:
// the handlers that report errors catch std::exception and so let the ending pass through.
namespace iesire {
struct ProgramTerminat {
    int cod;
    explicit ProgramTerminat(int c) : cod(c) {}
};
using Handler = std::function<void(int)>;
void seteazaHandler(Handler h);  // empty handler: the real process exit, the embedded engine shut down first
[[noreturn]] void terminaProgram(int cod = 0);
}  // namespace iesire
