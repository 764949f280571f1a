#pragma once

#include <cstdio>

// One line a figure beside its aim, in the same shape in every benchmark:
//   "  <what>   <value> <unit> (aim at most <aim>: met)"
// scripts/bench.py reads these lines to keep bench/README.md's table of
// figures, so a figure with an aim is printed through here and nowhere else.

enum class AimKind { AtMost, AtLeast };

inline bool aimMet(double value, double aim, AimKind kind)
{
    return kind == AimKind::AtMost ? value <= aim : value >= aim;
}

// Prints the figure; a note, when given, follows the verdict inside the
// brackets ("...: met; 12 rows"). Returns whether the aim was met.
inline bool printAim(const char* what, double value, const char* unit, double aim,
                     AimKind kind = AimKind::AtMost, const char* note = nullptr)
{
    const bool met = aimMet(value, aim, kind);
    const int decimals = (value != 0 && value < 10 && value > -10) ? 2 : 1;
    std::printf("  %-44s %9.*f %s (aim %s %g: %s%s%s)\n", what, decimals, value, unit,
                kind == AimKind::AtMost ? "at most" : "at least", aim, met ? "met" : "missed",
                note ? "; " : "", note ? note : "");
    std::fflush(stdout);
    return met;
}
