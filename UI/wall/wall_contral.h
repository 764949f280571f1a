#pragma once

// The screen power page of one video wall: the serial port and protocol by
// which the wall's device reaches its screens, a daily switch-on and
// switch-off time, and switching all screens on or off now or after a delay.

#include "svc_beans_wall.h"
#include "svc_types.h"

#include <QWidget>

class QCheckBox;
class QFrame;
class QLabel;
class QMovie;
class ClockTimer;
class CustomBaseComboBox;
class CustomCheck;
class CustomEdit;
class CustomMainBtn;
class CustomSecBtn;
class CustomTimeEdit;

class WallContral : public QWidget
{
    Q_OBJECT
public:
    explicit WallContral(WALL_ID wallId, QWidget* parent = nullptr);
    ~WallContral() override;

    WALL_ID GetWallId() const { return m_wallId; }
    // The delay notice's timer (runs from an accepted delayed switch-off).
    ClockTimer* DelayTimer() const { return m_delayTimer; }

public slots:
    void OnTimingOnChkChanged();
    void OnTimingOffChkChanged();
    void OnDelayChkChanged();
    void OnSaveConfig();
    void OnSwitchOnAll();
    void OnSwitchOffAll();
    void OnCanelSwitchOff();
    void OnDelayTimeOut();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void BuildForm();
    void LoadSettings();
    void ShowError(int code);
    void ShowDone();
    void HideDelayNotice();

    WALL_ID m_wallId = -1;
    CVideoWallScreenCtrlInfo m_ctrl;
    ClockTimer* m_delayTimer = nullptr;
    QMovie* m_movie = nullptr;

    CustomBaseComboBox* oCOM = nullptr;
    CustomBaseComboBox* oProtocal = nullptr;
    QCheckBox* oOnChk = nullptr;
    QCheckBox* oOffChk = nullptr;
    CustomTimeEdit* openTimeEdit = nullptr;
    CustomTimeEdit* closeTimeEdit = nullptr;
    CustomMainBtn* saveButton = nullptr;
    CustomSecBtn* openAllButton = nullptr;
    CustomSecBtn* closeAllButton = nullptr;
    CustomCheck* delayedCheckBox = nullptr;
    CustomEdit* oDelayTime = nullptr;
    QFrame* pop_delayclose = nullptr;
    QLabel* icon = nullptr;
    QLabel* delaylabel = nullptr;
    CustomMainBtn* oCancelBtn = nullptr;
};
