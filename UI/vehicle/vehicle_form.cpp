#include "vehicle/vehicle_form.h"

#include "common/service.h"
#include "vehicle/vehicle_config_form.h"
#include "vehicle/vehicle_lib_form.h"
#include "vehicle/vehicle_live_form.h"
#include "vehicle/vehicle_record_pages.h"

#include "svc_codes.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QTabWidget>
#include <QVBoxLayout>

#include <functional>

namespace {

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

template<size_t N> QString tableText(const char* const (&table)[N], int code)
{
    // Compared unsigned: a negative code is just another unlisted one.
    return unsigned(code) < N ? vehicleTr(table[code]) : vehicleTr("Other");
}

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
    const QString cell = raw.trimmed();
    if (cell.isEmpty())
        return other;
    bool number = false;
    const int code = cell.toInt(&number);
    if (number)
        return code >= 0 && code <= other ? code : -1;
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
    if (cell == vehicleTr("Other"))
        return other;
    for (size_t i = 0; i < N; ++i)
        if (vehicleTr(table[i]) == cell)
            return int(i);
    return -1;
}

QString tableCodeCell(int code, int other)
{
    return QString::number(code >= 0 && code <= other ? code : other);
}

} // namespace

QString SpeedUnitText(int code)
{
    return code == 0 ? QStringLiteral("km/h") : code == 1 ? QStringLiteral("mph") : QString();
}

VehicleForm::VehicleForm(QWidget* parent)
    : PageForm(parent)
{
    setObjectName(QStringLiteral("VehicleForm"));
    SetPageId(TAB_PAGE_VEHICLE);
    auto* layout = new QVBoxLayout(this);
    layout->setObjectName(QStringLiteral("verticalLayout"));
    layout->setContentsMargins(5, 5, 5, 5);
    m_tabs = new QTabWidget(this);
    m_tabs->setObjectName(QStringLiteral("tabWidget"));
    layout->addWidget(m_tabs);
    m_live = new VehicleLiveForm(m_tabs);
    m_passing = new VehicleRecordPassing(m_tabs);
    m_tasks = new VehicleConfigForm(m_tabs);
    m_alarms = new VehicleRecordAlarm(m_tabs);
    m_lib = new VehicleLibForm(m_tabs);
    for (QWidget* w : {static_cast<QWidget*>(m_live), static_cast<QWidget*>(m_passing),
                       static_cast<QWidget*>(m_tasks), static_cast<QWidget*>(m_alarms),
                       static_cast<QWidget*>(m_lib)})
        w->hide();
}

VehicleForm::~VehicleForm()
{
    delete m_live;
    delete m_passing;
    delete m_tasks;
    delete m_alarms;
    delete m_lib;
}

void VehicleForm::RefreshPage()
{
    while (m_tabs->count() > 0)
        m_tabs->removeTab(0);
    const bool live = svc()->SessionQueryUserPermission(SvcRight::VEHICLE_LIVE) != 0;
    const bool passing = svc()->SessionQueryUserPermission(SvcRight::VEHICLE_PASS_RECORDS) != 0;
    const bool tasks = svc()->SessionQueryUserPermission(SvcRight::VEHICLE_TASKS) != 0;
    const bool alarms = svc()->SessionQueryUserPermission(SvcRight::VEHICLE_ALARM_RECORDS) != 0;

    m_lib->show();
    m_lib->ResetQuery();
    m_tabs->addTab(m_lib, tr("Vehicle Library Management"));
    const struct
    {
        QWidget* page;
        bool shown;
        std::function<void()> clear;
        const char* title;
    } pages[] = {
        {m_tasks, tasks, [this] { m_tasks->ResetTaskList(); }, QT_TR_NOOP("Monitoring Task")},
        {m_live, live, [this] { m_live->ClearPage(); }, QT_TR_NOOP("Realtime Monitoring")},
        {m_alarms, alarms, [this] { m_alarms->ClearPage(); }, QT_TR_NOOP("Alarm Records")},
        {m_passing, passing, [this] { m_passing->ClearPage(); }, QT_TR_NOOP("Pass-Thru Records")},
    };
    for (const auto& p : pages) {
        if (!p.shown) {
            p.page->hide();
            continue;
        }
        p.page->show();
        p.clear();
        m_tabs->addTab(p.page, tr(p.title));
    }
    m_tabs->setCurrentIndex(0);
}

void VehicleForm::ResetPage()
{
    m_live->ResetPage();
}

QString VehicleForm::PlateColorText(int code)
{
    return tableText(kColors, code);
}

QString VehicleForm::VehicleColorText(int code)
{
    return tableText(kColors, code);
}

QString VehicleForm::PlateTypeText(int code)
{
    return tableText(kPlateTypes, code);
}

QString VehicleForm::VehicleTypeText(int code)
{
    return tableText(kVehicleTypes, code);
}

QString VehicleForm::ReasonText(int code)
{
    return tableText(kReasons, code);
}

QString VehicleForm::MatchAlarmTypeText(int type)
{
    return type == 0 ? tr("Match Alarm") : type == 1 ? tr("Not Match Alarm") : QString();
}

int VehicleForm::PlateColorCode(const QString& text)
{
    return tableCode(kColors, text, kColorOther);
}

int VehicleForm::VehicleColorCode(const QString& text)
{
    return tableCode(kColors, text, kColorOther);
}

int VehicleForm::PlateTypeCode(const QString& text)
{
    return tableCode(kPlateTypes, text, kPlateTypeOther);
}

int VehicleForm::PlateColorOfCell(const QString& cell)
{
    return tableCellCode(kColors, cell, kColorOther);
}

int VehicleForm::VehicleColorOfCell(const QString& cell)
{
    return tableCellCode(kColors, cell, kColorOther);
}

int VehicleForm::PlateTypeOfCell(const QString& cell)
{
    return tableCellCode(kPlateTypes, cell, kPlateTypeOther);
}

QString VehicleForm::ColorCell(int code)
{
    return tableCodeCell(code, kColorOther);
}

QString VehicleForm::PlateTypeCell(int code)
{
    return tableCodeCell(code, kPlateTypeOther);
}

void VehicleForm::FillCodes(QComboBox* box, QString (*text)(int), int last, bool withAll,
                            int current)
{
    box->clear();
    if (withAll)
        box->addItem(tr("All"), -1);
    for (int code = 0; code <= last; ++code)
        box->addItem(text(code), code);
    box->setCurrentIndex(current);
}

QString VehicleForm::SpeedText(float speed, int unit)
{
    return QStringLiteral("%1%2").arg(QString::number(double(speed), 'g', 6), SpeedUnitText(unit));
}

#include "moc_vehicle_form.cpp"
