#pragma once

// The settings pages over one record each that need no more than choices:
// Video (record 0), Snapshot (2), Log (102), Service (201), Attribute
// Display (204) and Audio (1). Each reads its record when built, keeps it as
// the reference, writes only what differs from it and restores the defaults
// after a question.

#include "svc_sys_config.h"

#include <QWidget>

#include <array>

class QButtonGroup;
class QComboBox;
class QLabel;
class QPushButton;
class QRadioButton;
class CustomBaseComboBox;
class CustomCheck;
class CustomEdit;

namespace Ui {
class SysConfigVideo;
class SysConfigPic;
class SysConfigLog;
class SysConfigService;
class SysConfigAttribute;
class SysConfigAudio;
} // namespace Ui

class SysConfigVideo : public QWidget
{
    Q_OBJECT
public:
    explicit SysConfigVideo(QWidget* parent = nullptr);
    ~SysConfigVideo() override;
    int SaveConfig();
    void RestoreDefaults();
    const CVideoParam& Kept() const { return m_kept; }

public slots:
    void on_cbxGPU_clicked();
    void OnDefaultStream(bool checked);

private:
    void LoadConfig();

    Ui::SysConfigVideo* ui;
    CVideoParam m_kept;
};

class SysConfigPic : public QWidget
{
    Q_OBJECT
public:
    explicit SysConfigPic(QWidget* parent = nullptr);
    ~SysConfigPic() override;
    int SaveConfig();
    void RestoreDefaults();

public slots:
    void on_btnImgBrowse_clicked();

private:
    void LoadConfig();

    Ui::SysConfigPic* ui;
    CSnapshotParam m_kept;
    QButtonGroup* m_modeGroup = nullptr;
    QButtonGroup* m_formatGroup = nullptr;
};

class SysConfigLog : public QWidget
{
    Q_OBJECT
public:
    explicit SysConfigLog(QWidget* parent = nullptr);
    ~SysConfigLog() override;
    void LoadConfig();
    int SaveConfig();
    void RestoreDefaults();

private:
    Ui::SysConfigLog* ui;
    CLogParam m_kept;
};

class SysConfigService : public QWidget
{
    Q_OBJECT
public:
    explicit SysConfigService(QWidget* parent = nullptr);
    ~SysConfigService() override;
    void LoadConfig();
    int SaveConfig();
    void RestoreDefaults();

public slots:
    void EnableSync_clicked();

private:
    Ui::SysConfigService* ui;
    CServiceParam m_kept;
};

class SysConfigAttribute : public QWidget
{
    Q_OBJECT
public:
    explicit SysConfigAttribute(QWidget* parent = nullptr);
    ~SysConfigAttribute() override;
    void LoadConfig();
    int SaveConfig();
    void RestoreDefaults();
    // The buttons in flag order.
    const std::array<QPushButton*, 15>& Buttons() const { return m_buttons; }

private:
    Ui::SysConfigAttribute* ui;
    CAttributeParam m_kept;
    std::array<QPushButton*, 15> m_buttons{};
};

class SysConfigAudio : public QWidget
{
    Q_OBJECT
public:
    explicit SysConfigAudio(QWidget* parent = nullptr);
    ~SysConfigAudio() override;
    void LoadConfig();
    int SaveConfig();

public slots:
    void on_btnDefault_clicked();
    void changeRateState(int);

private:
    Ui::SysConfigAudio* ui;
    CAudioParam m_kept;
};
