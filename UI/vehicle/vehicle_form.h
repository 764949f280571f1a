#pragma once

// The vehicle module page: five tabs, shown after each login by the user's
// rights, and the code tables that turn the library's plate and vehicle codes
// into texts (and the texts of an import back into codes).

#include "app/page_form.h"

#include <QString>

class QComboBox;
class QTabWidget;
class VehicleConfigForm;
class VehicleLibForm;
class VehicleLiveForm;
class VehicleRecordAlarm;
class VehicleRecordPassing;

// "km/h", "mph" or nothing, never translated.
QString SpeedUnitText(int code);

class VehicleForm : public PageForm
{
    Q_OBJECT
public:
    explicit VehicleForm(QWidget* parent = nullptr);
    ~VehicleForm() override;

    void RefreshPage() override;
    void ResetPage() override;

    QTabWidget* Tabs() const { return m_tabs; }
    VehicleLibForm* LibPage() const { return m_lib; }
    VehicleConfigForm* TaskPage() const { return m_tasks; }
    VehicleLiveForm* LivePage() const { return m_live; }
    VehicleRecordAlarm* AlarmPage() const { return m_alarms; }
    VehicleRecordPassing* PassingPage() const { return m_passing; }

    // Code to text; codes outside a table read as its fallback text.
    static QString PlateColorText(int code);
    static QString VehicleColorText(int code);
    static QString PlateTypeText(int code);
    static QString VehicleTypeText(int code);
    static QString ReasonText(int code);
    static QString MatchAlarmTypeText(int type);
    // Text to code by exact comparison with the texts in the current
    // language; the table's "Other" code when none matches.
    static int PlateColorCode(const QString& text);
    static int VehicleColorCode(const QString& text);
    static int PlateTypeCode(const QString& text);
    // A cell of the vehicle template's code columns, whose headers list the
    // codes with their texts: the code in decimal, the code's text, or the
    // header's "code-text" pair give the code; an empty cell the table's
    // "Other"; anything else -1.
    static int PlateColorOfCell(const QString& cell);
    static int VehicleColorOfCell(const QString& cell);
    static int PlateTypeOfCell(const QString& cell);
    // A code as those columns hold it: decimal, the table's "Other" for a
    // code the table lacks.
    static QString ColorCell(int code);
    static QString PlateTypeCell(int code);

    static constexpr int kColorOther = 19;
    static constexpr int kPlateTypeOther = 22;
    static constexpr int kVehicleTypeCount = 29; // 0 to 28

    // Fills a condition or input combo with the codes 0 to last (the code
    // as item data), after "All" (-1) when asked, and selects index current.
    static void FillCodes(QComboBox* box, QString (*text)(int), int last, bool withAll,
                          int current = 0);

    // The plate text of a record as shown: "60km/h", "12.5mph".
    static QString SpeedText(float speed, int unit);

private:
    QTabWidget* m_tabs = nullptr;
    VehicleLiveForm* m_live = nullptr;
    VehicleRecordPassing* m_passing = nullptr;
    VehicleConfigForm* m_tasks = nullptr;
    VehicleRecordAlarm* m_alarms = nullptr;
    VehicleLibForm* m_lib = nullptr;
};
