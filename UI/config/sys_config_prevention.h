#pragma once

// The Epidemic Control settings page (record 203): mask and temperature
// detection, the temperature threshold in Celsius or Fahrenheit, and how an
// alarm is announced.

#include "svc_sys_config.h"

#include <QWidget>

namespace Ui {
class SysConfigPrevention;
} // namespace Ui

class SysConfigPrevention : public QWidget
{
    Q_OBJECT
public:
    explicit SysConfigPrevention(QWidget* parent = nullptr);
    ~SysConfigPrevention() override;
    void LoadConfig();
    void ApplyTemperatureUnit();
    int SaveConfig();
    void RestoreDefaults();

public slots:
    void slotCbxTemperatureClicked();
    void slotTemperatureUnitChange(bool checked);
    void slotTempEditFinished();

private:
    Ui::SysConfigPrevention* ui;
    CPreventionParam m_kept;
};
