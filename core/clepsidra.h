#pragma once

// The hourglass pointer while a long step runs: shown by the guard's constructor, the previous
// pointer back when the guard goes out of scope, also when the step throws. Guards nest.
class Clepsidra {
public:
    Clepsidra();
    ~Clepsidra();
    Clepsidra(const Clepsidra&) = delete;
    Clepsidra& operator=(const Clepsidra&) = delete;

private:
    bool activa_ = false;
};

namespace modGeneral {
// The older pair: the pointer becomes the hourglass until ascundeClepsidra (not counted: one call
// restores it whatever number of calls set it).
void arataClepsidra();
void ascundeClepsidra();
}  // namespace modGeneral
