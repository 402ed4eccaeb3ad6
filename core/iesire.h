#pragma once
#include <functional>
#include <stdexcept>

// "Ends the program at once": every such place calls terminaProgram. Tests install a handler
// that throws ProgramTerminat so the ending can be observed.
namespace iesire {
struct ProgramTerminat : std::runtime_error {
    int cod;
    explicit ProgramTerminat(int c) : std::runtime_error("program terminat"), cod(c) {}
};
using Handler = std::function<void(int)>;
void seteazaHandler(Handler h);  // empty handler: the real process exit
[[noreturn]] void terminaProgram(int cod = 0);
}
