/*
 * Writes numbered PTZ entries as list text and reads them back, picks the route point limit by
 * device kind and looks up the glyph of a steering button by its object name. The functions keep
 * no state and depend only on their arguments and on constants.
 */
#include "video/ptz_records.h"

namespace PtzRecords {

namespace {

// Until the skins carry pictures for them, the steering buttons show a
// glyph, so that the panel is usable in either skin.
const char* const kGlyphs[][2] = {
    {"btnN", "\u25B2"},           {"btnS", "\u25BC"},
    {"btnE", "\u25B6"},           {"btnW", "\u25C0"},
    {"btnNE", "\u25E5"},          {"btnNW", "\u25E4"},
    {"btnSE", "\u25E2"},          {"btnSW", "\u25E3"},
    {"btnStop", "\u25A0"},        {"btnZoomPlus", "+"},
    {"btnZoomSub", "-"},          {"btnFocusPlus", "+"},
    {"btnFocusSub", "-"},         {"btn3D", "3D"},
    {"btn3DOff", "3D \u2713"},    {"btnLightOn_2", "L"},
    {"btnLightOff_2", "L"},       {"btnWiperOn_2", "W"},
    {"btnWiperOff_2", "W"},       {"btnIROn_2", "IR"},
    {"btnIROff_2", "IR"},         {"btnHeatOn_2", "H"},
    {"btnHeatOff_2", "H"},        {"btnSnowOn_2", "S"},
    {"btnSnowOff_2", "S"},        {"btnAddPreset", "+"},
    {"btnGotoPreset", "\u2192"},  {"btnDelPreset", "\u00D7"},
    {"btnStartPatrol", "\u25B6"}, {"stopBtn", "\u25A0"},
    {"btnRec", "\u25CF"},         {"stopRecordBtn", "\u25A0"},
    {"btnAddPatrol", "+"},        {"btnDelPatrol", "\u00D7"},
    {"btnPatrolEdit", "\u270E"},  {"btnShowPtz", "\u25BE"},
    {"btnHidePtz", "\u25B4"},     {"btnSpeedDe", "-"},
    {"btnSpeedIn", "+"},
};

} // namespace

bool IsSmallRouteKind(int deviceKind)
{
    return deviceKind == 36865 || deviceKind == 36871;
}

int MaxRoutePoints(int deviceKind)
{
    return IsSmallRouteKind(deviceKind) ? kMaxRoutePointsSmallKinds : kMaxRoutePoints;
}

QString ItemText(int number, const QString& name)
{
    // Number 3 with the name Gate becomes "3[Gate]", the form that ParseItemText() takes apart.
    return QStringLiteral("%1[%2]").arg(number).arg(name);
}

bool ParseItemText(const QString& text, int& number, QString& name)
{
    const int open = text.indexOf(QLatin1Char('['));
    // No bracket gives -1 and a leading bracket gives 0; in both cases there is no number to read.
    if (open <= 0)
        return false;
    bool ok = false;
    const int n = text.left(open).toInt(&ok);
    if (!ok)
        return false;
    const int close = text.indexOf(QLatin1Char(']'), open + 1);
    // The outputs are written only from here on, so a refused text leaves the caller's values as
    // they were.
    number = n;
    // A missing closing bracket is accepted: "3[Gate" still yields Gate.
    name = close < 0 ? text.mid(open + 1) : text.mid(open + 1, close - open - 1);
    return true;
}

QString ButtonGlyph(const QString& objectName)
{
    for (const auto& g : kGlyphs)
        if (objectName == QLatin1String(g[0]))
            return QString::fromUtf8(g[1]);
    // An unknown name gives a null string, not an error.
    return QString();
}

} // namespace PtzRecords
