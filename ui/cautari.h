#pragma once
// The lookups (core/cautari.h) and their combo fillers (ui/listecombo.h) under the old include.
#include "core/cautari.h"
#include "ui/listecombo.h"
