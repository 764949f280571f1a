#pragma once

// The vehicle module page: five tabs, shown after each login by the user's
// rights (texts/vehicle_texts.h has the texts of its codes).

#include "app/page_form.h"

#include <QString>

class QTabWidget;
class VehicleConfigForm;
class VehicleLibForm;
class VehicleLiveForm;
class VehicleRecordAlarm;
class VehicleRecordPassing;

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

private:
    QTabWidget* m_tabs = nullptr;
    VehicleLiveForm* m_live = nullptr;
    VehicleRecordPassing* m_passing = nullptr;
    VehicleConfigForm* m_tasks = nullptr;
    VehicleRecordAlarm* m_alarms = nullptr;
    VehicleLibForm* m_lib = nullptr;
};
