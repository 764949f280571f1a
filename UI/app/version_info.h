#pragma once

// Build constants of the client: the version string shown to the operator
// ("<prefix>V<number>"), the marker of the maker's package names, and the
// build date and time as the compiler writes them.

namespace ClientBuild {
constexpr const char* kVersionString = "Halvern Client V" HALVERN_CLIENT_VERSION;
constexpr const char* kBuildMarker = "HVC";
constexpr const char* kBuildDate = __DATE__;
constexpr const char* kBuildTime = __TIME__;
} // namespace ClientBuild
