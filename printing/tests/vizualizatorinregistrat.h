#pragma once
#include <functional>
#include "ui/rapoarte.h"

// A viewer that only hands each typed request on (to record it, or to fail it).
class VizualizatorInregistrat : public rapoarte::Vizualizator {
public:
    explicit VizualizatorInregistrat(std::function<void(const rapoarte::Cerere&)> f) : m_f(std::move(f)) {}
    void arata(const rapoarte::Cerere& c) override { m_f(c); }

private:
    std::function<void(const rapoarte::Cerere&)> m_f;
};
