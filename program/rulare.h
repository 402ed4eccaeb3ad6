#pragma once
#include <functional>

// The program's run, from the engine's preparation to its shutdown: main() and the process tests' child start it
// alike, so that what the program does at its end is what they see.
namespace rulare {

// Once the application, its session and its dialogs stand: the engine prepared, a first start's installation made
// (a failure told and the program ended), every subsystem registered, the start (modMain::Main), the event loop,
// then the engine shut down. An ending through iesire::terminaProgram shuts the engine down there. `dupaPornire`,
// when given, runs once the start is over, before the event loop. The event loop's exit code.
int ruleaza(const std::function<void()>& dupaPornire = {});

}  // namespace rulare
