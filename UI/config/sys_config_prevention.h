#pragma once

// The Epidemic Control settings page (record 203): mask and temperature
// detection, the temperature threshold in Celsius or Fahrenheit, and how an
// alarm is announced.

#include "svc_sys_config.h"

#include <QWidget>

class QLabel;
class QRadioButton;
class CustomCheck;
class TemperatureEdit;

class SysConfigPrevention : public QWidget
{
    Q_OBJECT
public:
    explicit SysConfigPrevention(QWidget* parent = nullptr);
    void LoadConfig();
    void ApplyTemperatureUnit();
    int SaveConfig();
    void RestoreDefaults();

public slots:
    void slotCbxTemperatureClicked();
    void slotTemperatureUnitChange(bool checked);
    void slotTempEditFinished();

private:
    CPreventionParam m_kept;
    QRadioButton* radioBtnCelsius = nullptr;
    QRadioButton* radioBtnFahrenheit = nullptr;
    CustomCheck* cbxMaskStatus = nullptr;
    CustomCheck* cbxTemperature = nullptr;
    TemperatureEdit* oTempEdit = nullptr;
    QLabel* labelUnit = nullptr;
    CustomCheck* cbxVoiceAlarm = nullptr;
    CustomCheck* cbxCPMAlarm = nullptr;
    CustomCheck* cbxSendEmail = nullptr;
};
