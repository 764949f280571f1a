#pragma once

// The texts of the library's plate and vehicle codes: plate and vehicle
// colours, plate and vehicle types, the reasons a vehicle is listed, the two
// match alarm kinds and the speed units, as every vehicle and mixed-traffic
// page shows them; the texts of an import back into codes; the code columns
// of the vehicle library's template file; and the code combos of the search
// and input forms.
//
// The texts keep the translation contexts of the vehicle page and its
// library page, where they were first written, so that the existing
// translations still apply.

#include <QString>

class QComboBox;

namespace VehicleTexts {

constexpr int kColorOther = 19;
constexpr int kPlateTypeOther = 22;
constexpr int kVehicleTypeCount = 29; // 0 to 28

// Code to text; codes outside a table read as its fallback text ("Other").
QString PlateColorText(int code);
QString VehicleColorText(int code);
QString PlateTypeText(int code);
QString VehicleTypeText(int code);
QString ReasonText(int code);
// "Match Alarm" (0), "Not Match Alarm" (1), else empty.
QString MatchAlarmTypeText(int type);
// Text to code by exact comparison with the texts in the current
// language; the table's "Other" code when none matches.
int PlateColorCode(const QString& text);
int VehicleColorCode(const QString& text);
int PlateTypeCode(const QString& text);
// A cell of the vehicle template's code columns, whose headers list the
// codes with their texts: the code in decimal, the code's text, or the
// header's "code-text" pair give the code; an empty cell the table's
// "Other"; anything else -1.
int PlateColorOfCell(const QString& cell);
int VehicleColorOfCell(const QString& cell);
int PlateTypeOfCell(const QString& cell);
// A code as those columns hold it: decimal, the table's "Other" for a
// code the table lacks.
QString ColorCell(int code);
QString PlateTypeCell(int code);

// The header of a column of the vehicle library's template file: plate
// number (0), plate colour (1), plate type (2), vehicle type (3) and
// vehicle colour (4), each code column listing its "code-text" pairs, and
// the picture path (5); other columns give the empty text.
QString TemplateColumnText(int column);

// Fills a condition or input combo with the codes 0 to last (the code as
// item data), after "All" (-1) when asked, and selects index current.
void FillCodes(QComboBox* box, QString (*text)(int), int last, bool withAll, int current = 0);

// "km/h" (0), "mph" (1) or nothing, never translated.
QString SpeedUnitText(int code);
// The speed of a record as shown: "60km/h", "12.5mph".
QString SpeedText(float speed, int unit);

} // namespace VehicleTexts
