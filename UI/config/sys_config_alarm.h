#pragma once

// The Alarm settings page (record 200): alarm sound on or off, playback
// offsets of the alarm preview, one sound file per alarm kind and the repeat
// count; the sound kind and the single local sound are kept but not shown.

#include "svc_sys_config.h"

#include <QWidget>

#include <functional>

class QButtonGroup;
class QLineEdit;

namespace Ui {
class SysConfigAlarm;
} // namespace Ui

class SysConfigAlarm : public QWidget
{
    Q_OBJECT
public:
    explicit SysConfigAlarm(QWidget* parent = nullptr);
    ~SysConfigAlarm() override;
    void LoadConfig();
    int SaveConfig();
    void RestoreDefaults();
    // Asks for a WAV file and copies it into folder unless a file of that name
    // is there already; the path in folder, or empty (cancelled, copy failed).
    QString SelectWavFile(const QString& folder);

    // How the test buttons play a file: Qt's sound output unless replaced.
    using SoundPlayer = std::function<void(const QString& file)>;
    static void SetSoundPlayer(SoundPlayer player);

public slots:
    void on_btnGetMotionDecWav_clicked();
    void on_btnGetMaskDecWav_clicked();
    void on_btnGetAlarmInputWav_clicked();
    void on_btnGetDeviceOffWav_clicked();
    void on_btnGetOtherAlarmWav_clicked();
    void on_btnGetWav_clicked();
    void on_MotionDecbtnTest_clicked();
    void on_MaskDecbtnTest_clicked();
    void on_AlarmInputbtnTest_clicked();
    void on_DeviceOffbtnTest_clicked();
    void on_OtherAlarmbtnTest_clicked();
    void on_btnTest_clicked();

private:
    void browseInto(QLineEdit* field);
    static void play(const QString& file);

    Ui::SysConfigAlarm* ui;
    CAlarmParam m_kept;
    QButtonGroup* m_repeatGroup = nullptr;
    QButtonGroup* m_kindGroup = nullptr;
};
