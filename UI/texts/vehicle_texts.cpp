/*
 * Maps vehicle codes to translated texts and back, and builds the headers, cells and combo boxes
 * that use them. A code is the index into a constant table, and the public lookups are thin calls
 * that hand a table to one of the shared templates. Reading comes in two strengths: plain text
 * falls back to "Other", while a template cell that can't be understood gives -1. The column
 * headers list the same "code-text" pairs that the cell reader accepts, so both depend on the same
 * tables and the same language.
 */
#include "texts/vehicle_texts.h"

#include <QComboBox>
#include <QCoreApplication>

namespace {

// Nineteen texts, codes 0 to 18; kColorOther must stay equal to this count, so that "Other" is the
// first code past the end. Plate and vehicle colours share the table.
const char* const kColors[] = {
    QT_TRANSLATE_NOOP("VehicleForm", "Black"),
    QT_TRANSLATE_NOOP("VehicleForm", "White"),
    QT_TRANSLATE_NOOP("VehicleForm", "Gray"),
    QT_TRANSLATE_NOOP("VehicleForm", "Red"),
    QT_TRANSLATE_NOOP("VehicleForm", "Blue"),
    QT_TRANSLATE_NOOP("VehicleForm", "Yellow"),
    QT_TRANSLATE_NOOP("VehicleForm", "Orange"),
    QT_TRANSLATE_NOOP("VehicleForm", "Brown"),
    QT_TRANSLATE_NOOP("VehicleForm", "Green"),
    QT_TRANSLATE_NOOP("VehicleForm", "Purple"),
    QT_TRANSLATE_NOOP("VehicleForm", "Cyan"),
    QT_TRANSLATE_NOOP("VehicleForm", "Pink"),
    QT_TRANSLATE_NOOP("VehicleForm", "Transparent"),
    QT_TRANSLATE_NOOP("VehicleForm", "Silvery White"),
    QT_TRANSLATE_NOOP("VehicleForm", "Dark"),
    QT_TRANSLATE_NOOP("VehicleForm", "Light"),
    QT_TRANSLATE_NOOP("VehicleForm", "No Color"),
    QT_TRANSLATE_NOOP("VehicleForm", "Yellow&Green"),
    QT_TRANSLATE_NOOP("VehicleForm", "Gradated Green"),
};

// Twenty-two texts, codes 0 to 21, followed by kPlateTypeOther at 22.
const char* const kPlateTypes[] = {
    QT_TRANSLATE_NOOP("VehicleForm", "Large Vehicle Plate"),
    QT_TRANSLATE_NOOP("VehicleForm", "Small Vehicle Plate"),
    QT_TRANSLATE_NOOP("VehicleForm", "Embassy Vehicle Plate"),
    QT_TRANSLATE_NOOP("VehicleForm", "Consulate Vehicle Plate"),
    QT_TRANSLATE_NOOP("VehicleForm", "Common Motorcycle Plate"),
    QT_TRANSLATE_NOOP("VehicleForm", "Light Motorcycle Plate"),
    QT_TRANSLATE_NOOP("VehicleForm", "Embassy Motorcycle Plate"),
    QT_TRANSLATE_NOOP("VehicleForm", "Consulate Motorcycle Plate"),
    QT_TRANSLATE_NOOP("VehicleForm", "Low Speed Vehicle Plate"),
    QT_TRANSLATE_NOOP("VehicleForm", "Tractor Plate"),
    QT_TRANSLATE_NOOP("VehicleForm", "Trailer Plate"),
    QT_TRANSLATE_NOOP("VehicleForm", "Coach Vehicle Plate"),
    QT_TRANSLATE_NOOP("VehicleForm", "Coach Motorcycle Plate"),
    QT_TRANSLATE_NOOP("VehicleForm", "Temporary Entry Vehicle Plate"),
    QT_TRANSLATE_NOOP("VehicleForm", "Temporary Entry Motorcycle Plate"),
    QT_TRANSLATE_NOOP("VehicleForm", "Temporary Vehicle Plate"),
    QT_TRANSLATE_NOOP("VehicleForm", "Police Vehicle Plate"),
    QT_TRANSLATE_NOOP("VehicleForm", "Police Motorcycle Plate"),
    QT_TRANSLATE_NOOP("VehicleForm", "Border Crossing Vehicle (Hong Kong) Plate"),
    QT_TRANSLATE_NOOP("VehicleForm", "Border Crossing Vehicle (Macau) Plate"),
    QT_TRANSLATE_NOOP("VehicleForm", "Armed Police Plate"),
    QT_TRANSLATE_NOOP("VehicleForm", "Military Plate"),
};

// Unlike the two tables above, this one holds its own "Other" (27) and "Unknown" (28), so its last
// code is kVehicleTypeCount - 1.
const char* const kVehicleTypes[] = {
    QT_TRANSLATE_NOOP("VehicleForm", "3-Wheel Vehicle"),
    QT_TRANSLATE_NOOP("VehicleForm", "Bus"),
    QT_TRANSLATE_NOOP("VehicleForm", "Small Vehicle"),
    QT_TRANSLATE_NOOP("VehicleForm", "Mid-size Vehicle"),
    QT_TRANSLATE_NOOP("VehicleForm", "Large Vehicle"),
    QT_TRANSLATE_NOOP("VehicleForm", "2-wheel Vehicle"),
    QT_TRANSLATE_NOOP("VehicleForm", "Motorcycle"),
    QT_TRANSLATE_NOOP("VehicleForm", "Tractor"),
    QT_TRANSLATE_NOOP("VehicleForm", "Farm Truck"),
    QT_TRANSLATE_NOOP("VehicleForm", "Sedan"),
    QT_TRANSLATE_NOOP("VehicleForm", "SUV"),
    QT_TRANSLATE_NOOP("VehicleForm", "Minibus"),
    QT_TRANSLATE_NOOP("VehicleForm", "Van"),
    QT_TRANSLATE_NOOP("VehicleForm", "Medium car"),
    QT_TRANSLATE_NOOP("VehicleForm", "Large Bus"),
    QT_TRANSLATE_NOOP("VehicleForm", "Large Truck"),
    QT_TRANSLATE_NOOP("VehicleForm", "Pickup"),
    QT_TRANSLATE_NOOP("VehicleForm", "MPV"),
    QT_TRANSLATE_NOOP("VehicleForm", "Roadster"),
    QT_TRANSLATE_NOOP("VehicleForm", "Mini Car"),
    QT_TRANSLATE_NOOP("VehicleForm", "Two-box Sedan"),
    QT_TRANSLATE_NOOP("VehicleForm", "Three-box Sedan"),
    QT_TRANSLATE_NOOP("VehicleForm", "Light Bus"),
    QT_TRANSLATE_NOOP("VehicleForm", "Medium Duty Truck"),
    QT_TRANSLATE_NOOP("VehicleForm", "Trailer"),
    QT_TRANSLATE_NOOP("VehicleForm", "Tanker"),
    QT_TRANSLATE_NOOP("VehicleForm", "Street Sprinkler"),
    QT_TRANSLATE_NOOP("VehicleForm", "Other"),
    QT_TRANSLATE_NOOP("VehicleForm", "Unknown"),
};

// Code 0 is "All"; the reasons themselves are 1 to 5, and 6 reads "Other".
const char* const kReasons[] = {
    QT_TRANSLATE_NOOP("VehicleForm", "All"),
    QT_TRANSLATE_NOOP("VehicleForm", "Robbed Vehicle"),
    QT_TRANSLATE_NOOP("VehicleForm", "Stolen Vehicle"),
    QT_TRANSLATE_NOOP("VehicleForm", "Suspect Vehicle"),
    QT_TRANSLATE_NOOP("VehicleForm", "Traffic Violation"),
    QT_TRANSLATE_NOOP("VehicleForm", "Emergency Control"),
};

QString vehicleTr(const char* text)
{
    return QCoreApplication::translate("VehicleForm", text);
}

// N is deduced from the table, so the bound follows when a text is added. In kColors, 3 gives
// "Red" and 19 gives "Other".
template<size_t N> QString tableText(const char* const (&table)[N], int code)
{
    // Compared unsigned: a negative code is just another unlisted one.
    return unsigned(code) < N ? vehicleTr(table[code]) : vehicleTr("Other");
}

// A linear search that translates each entry afresh, since the tables hold only source texts. When
// two entries translate alike, the lower code wins.
template<size_t N> int tableCode(const char* const (&table)[N], const QString& text, int other)
{
    for (size_t i = 0; i < N; ++i)
        if (vehicleTr(table[i]) == text)
            return int(i);
    return other;
}

// other is the table's "Other" code, the one after its last text.
template<size_t N> int tableCellCode(const char* const (&table)[N], const QString& raw, int other)
{
    // Blanks around the cell are ignored, and an empty cell is a valid "Other", not an error.
    const QString cell = raw.trimmed();
    if (cell.isEmpty())
        return other;
    bool number = false;
    const int code = cell.toInt(&number);
    // A cell that is a number is settled here: for colours "19" is accepted, while "20" and "-1"
    // give -1.
    if (number)
        return code >= 0 && code <= other ? code : -1;
    // The first dash splits a pair, as in the headers: "3-Red" gives 3, but "3-Blue" gives -1
    // because code and text disagree. When no number stands before the dash, the cell goes on to
    // the text comparison, so a text with a dash in it can still match.
    const int dash = cell.indexOf(QLatin1Char('-'));
    if (dash > 0) {
        bool paired = false;
        const int pairCode = cell.left(dash).toInt(&paired);
        if (paired)
            return pairCode >= 0 && pairCode <= other
                           && cell.mid(dash + 1).trimmed() == tableText(table, pairCode)
                       ? pairCode
                       : -1;
    }
    // In the colour and plate type tables "Other" is not an entry, so the loop below wouldn't find
    // it.
    if (cell == vehicleTr("Other"))
        return other;
    for (size_t i = 0; i < N; ++i)
        if (vehicleTr(table[i]) == cell)
            return int(i);
    // Unlike in tableCode(), an unknown text isn't turned into "Other", so the caller can tell a
    // wrong cell from an empty one.
    return -1;
}

// The reverse of the number form in tableCellCode(): with other at 19, 3 gives "3", and 25 or -1
// gives "19".
QString tableCodeCell(int code, int other)
{
    return QString::number(code >= 0 && code <= other ? code : other);
}

QString vehicleLibTr(const char* text)
{
    return QCoreApplication::translate("VehicleLibForm", text);
}

// last is included. The result ends in a blank, as in "0-Black 1-White ", which then stands before
// the closing bracket of the header.
QString codeList(QString (*text)(int), int last)
{
    QString out;
    for (int code = 0; code <= last; ++code)
        out += QStringLiteral("%1-%2 ").arg(code).arg(text(code));
    return out;
}

} // namespace

QString VehicleTexts::PlateColorText(int code)
{
    return tableText(kColors, code);
}

QString VehicleTexts::VehicleColorText(int code)
{
    return tableText(kColors, code);
}

QString VehicleTexts::PlateTypeText(int code)
{
    return tableText(kPlateTypes, code);
}

QString VehicleTexts::VehicleTypeText(int code)
{
    return tableText(kVehicleTypes, code);
}

QString VehicleTexts::ReasonText(int code)
{
    return tableText(kReasons, code);
}

QString VehicleTexts::MatchAlarmTypeText(int type)
{
    return type == 0   ? vehicleTr(QT_TRANSLATE_NOOP("VehicleForm", "Match Alarm"))
           : type == 1 ? vehicleTr(QT_TRANSLATE_NOOP("VehicleForm", "Not Match Alarm"))
                       : QString();
}

int VehicleTexts::PlateColorCode(const QString& text)
{
    return tableCode(kColors, text, kColorOther);
}

int VehicleTexts::VehicleColorCode(const QString& text)
{
    return tableCode(kColors, text, kColorOther);
}

int VehicleTexts::PlateTypeCode(const QString& text)
{
    return tableCode(kPlateTypes, text, kPlateTypeOther);
}

int VehicleTexts::PlateColorOfCell(const QString& cell)
{
    return tableCellCode(kColors, cell, kColorOther);
}

int VehicleTexts::VehicleColorOfCell(const QString& cell)
{
    return tableCellCode(kColors, cell, kColorOther);
}

int VehicleTexts::PlateTypeOfCell(const QString& cell)
{
    return tableCellCode(kPlateTypes, cell, kPlateTypeOther);
}

QString VehicleTexts::ColorCell(int code)
{
    return tableCodeCell(code, kColorOther);
}

QString VehicleTexts::PlateTypeCell(int code)
{
    return tableCodeCell(code, kPlateTypeOther);
}

QString VehicleTexts::TemplateColumnText(int column)
{
    const QChar close = QLatin1Char(')');
    switch (column) {
    case 0: return vehicleLibTr(QT_TRANSLATE_NOOP("VehicleLibForm", "Plate No."));
    case 1:
        return vehicleLibTr(QT_TRANSLATE_NOOP("VehicleLibForm", "Plate Color ("))
               + codeList(&PlateColorText, kColorOther) + close;
    case 2:
        return vehicleLibTr(QT_TRANSLATE_NOOP("VehicleLibForm", "Plate Type ("))
               + codeList(&PlateTypeText, kPlateTypeOther) + close;
    // "Other" lies inside this table, so the list ends at its last index, 28, instead of one past
    // the end.
    case 3:
        return vehicleLibTr(QT_TRANSLATE_NOOP("VehicleLibForm", "Vehicle Type ("))
               + codeList(&VehicleTypeText, kVehicleTypeCount - 1) + close;
    case 4:
        return vehicleLibTr(QT_TRANSLATE_NOOP("VehicleLibForm", "Vehicle Color ("))
               + codeList(&VehicleColorText, kColorOther) + close;
    case 5: return vehicleLibTr(QT_TRANSLATE_NOOP("VehicleLibForm", "Image Path"));
    default: return QString();
    }
}

// current is an index, not a code: with "All" in front, code 3 stands at index 4. The item data
// holds the code in both cases.
void VehicleTexts::FillCodes(QComboBox* box, QString (*text)(int), int last, bool withAll,
                             int current)
{
    // Signals aren't blocked, so slots connected to the box can run while it is being refilled.
    box->clear();
    if (withAll)
        box->addItem(vehicleTr(QT_TRANSLATE_NOOP("VehicleForm", "All")), -1);
    for (int code = 0; code <= last; ++code)
        box->addItem(text(code), code);
    box->setCurrentIndex(current);
}

QString VehicleTexts::SpeedUnitText(int code)
{
    // An unlisted code gives empty text, so SpeedText() then shows the bare number.
    return code == 0 ? QStringLiteral("km/h") : code == 1 ? QStringLiteral("mph") : QString();
}

QString VehicleTexts::SpeedText(float speed, int unit)
{
    // Up to six significant digits without trailing zeros: 60.0 gives "60" and 12.5 gives "12.5".
    return QStringLiteral("%1%2").arg(QString::number(double(speed), 'g', 6), SpeedUnitText(unit));
}
