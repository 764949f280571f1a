#pragma once

// How presets and patrol routes show in lists and combo boxes ("3[Gate]",
// the number as the item's data), and the limits the client keeps to before
// it asks the camera.

#include <QString>

namespace PtzRecords {

constexpr int kMinPreset = 1;
constexpr int kMaxPreset = 255;
constexpr int kMaxPresetNameChars = 10;
constexpr int kMinRoute = 1;
constexpr int kMaxRoute = 15;
constexpr int kMaxRouteSmallKinds = 4;
constexpr int kMaxRouteNameChars = 20;
constexpr int kMinRoutePoints = 2;
constexpr int kMaxRoutePoints = 32;
constexpr int kMaxRoutePointsSmallKinds = 8;
constexpr int kMinDwell = 5;
constexpr int kMaxDwell = 1800;
constexpr int kDefaultDwell = 10;

// Devices of these kinds keep short routes: at most 4 of them, 8 points each.
bool IsSmallRouteKind(int deviceKind);
int MaxRoutePoints(int deviceKind);

// "N[name]".
QString ItemText(int number, const QString& name);
// Reads "N[name]" back: the number before the first "[", the name up to the
// next "]". False when the text has no number before a "[".
bool ParseItemText(const QString& text, int& number, QString& name);

} // namespace PtzRecords
