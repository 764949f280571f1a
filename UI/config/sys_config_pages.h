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

class SysConfigVideo : public QWidget
{
    Q_OBJECT
public:
    explicit SysConfigVideo(QWidget* parent = nullptr);
    int SaveConfig();
    void RestoreDefaults();
    const CVideoParam& Kept() const { return m_kept; }

public slots:
    void on_cbxGPU_clicked();
    void OnDefaultStream(bool checked);

private:
    void LoadConfig();

    CVideoParam m_kept;
    CustomBaseComboBox* cbxProcess = nullptr;
    QRadioButton* radAdaptionStream = nullptr;
    QRadioButton* radDefaultStream = nullptr;
    CustomBaseComboBox* cbxStreamtype = nullptr;
    CustomBaseComboBox* cbxDisplay = nullptr;
    CustomBaseComboBox* cbxProto = nullptr;
    CustomBaseComboBox* cbxPolicy = nullptr;
    QLabel* labelPolicy = nullptr;
    CustomCheck* cbxMain = nullptr;
    CustomCheck* cbxPTZ = nullptr;
    CustomCheck* cbxIVA = nullptr;
    CustomCheck* cbxGPU = nullptr;
    QList<QLabel*> m_gpuLabels;
};

class SysConfigPic : public QWidget
{
    Q_OBJECT
public:
    explicit SysConfigPic(QWidget* parent = nullptr);
    int SaveConfig();
    void RestoreDefaults();

public slots:
    void on_btnImgBrowse_clicked();

private:
    void LoadConfig();

    CSnapshotParam m_kept;
    QButtonGroup* m_modeGroup = nullptr;
    QButtonGroup* m_formatGroup = nullptr;
    CustomBaseComboBox* SnapInterval = nullptr;
    CustomBaseComboBox* SnapNumber = nullptr;
    CustomEdit* oImgPath = nullptr;
};

class SysConfigLog : public QWidget
{
    Q_OBJECT
public:
    explicit SysConfigLog(QWidget* parent = nullptr);
    void LoadConfig();
    int SaveConfig();
    void RestoreDefaults();

private:
    CLogParam m_kept;
    CustomBaseComboBox* oOpLog = nullptr;
    CustomBaseComboBox* oAlarmLog = nullptr;
};

class SysConfigService : public QWidget
{
    Q_OBJECT
public:
    explicit SysConfigService(QWidget* parent = nullptr);
    void LoadConfig();
    int SaveConfig();
    void RestoreDefaults();

public slots:
    void EnableSync_clicked();

private:
    CServiceParam m_kept;
    CustomCheck* EnableSync = nullptr;
    CustomBaseComboBox* oInterval = nullptr;
};

class SysConfigAttribute : public QWidget
{
    Q_OBJECT
public:
    explicit SysConfigAttribute(QWidget* parent = nullptr);
    void LoadConfig();
    int SaveConfig();
    void RestoreDefaults();
    // The buttons in flag order.
    const std::array<QPushButton*, 15>& Buttons() const { return m_buttons; }

private:
    CAttributeParam m_kept;
    std::array<QPushButton*, 15> m_buttons{};
};

class SysConfigAudio : public QWidget
{
    Q_OBJECT
public:
    explicit SysConfigAudio(QWidget* parent = nullptr);
    void LoadConfig();
    int SaveConfig();

public slots:
    void on_btnDefault_clicked();
    void changeRateState(int);

private:
    CAudioParam m_kept;
    CustomBaseComboBox* oEncode = nullptr;
    CustomBaseComboBox* oSample = nullptr;
};
