#pragma once

// The style table: the raw texts of every style id, in the set common to both
// skins and in the White and Black sets. Texts still hold the colour keys
// ("$CustomColor1$".."$CustomColor6$") and the skin picture folder ":/$pic$/",
// which StyleSheet substitutes when it builds.

struct StyleEntry
{
    int id;
    const char* text;
};

struct StyleSet
{
    const StyleEntry* entries;
    int count;
};

namespace StyleTable {
StyleSet Common();
StyleSet White();
StyleSet Black();
} // namespace StyleTable
