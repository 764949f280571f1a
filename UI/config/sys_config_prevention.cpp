#include "config/sys_config_prevention.h"

#include "config/sys_config_common.h"
#include "service_manager.h"
#include "widgets/custom_check.h"
#include "widgets/line_edit_ex.h"

#include "ui_sys_config_prevention.h"

#include <QButtonGroup>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>

#include <cmath>

using namespace SysConfigCommon;

namespace {
const QString kCelsius = QStringLiteral("\u2103");
const QString kFahrenheit = QStringLiteral("\u2109");
} // namespace

SysConfigPrevention::SysConfigPrevention(QWidget* parent)
    : QWidget(parent)
    , ui(new Ui::SysConfigPrevention)
{
    ui->setupUi(this);
    LoadConfig();
    ui->cbxMaskStatus->SetText(tr("Mask Detection"));
    ui->cbxTemperature->SetText(tr("Abnormal Temperature Detection"));
    ui->cbxVoiceAlarm->SetText(tr("Alarm Sound"));
    ui->cbxCPMAlarm->SetText(tr("Pop-up Alarm Window"));
    ui->cbxSendEmail->SetText(tr("Send Email"));
    ApplyTemperatureUnit();
    // After the first load, so that building the page converts nothing.
    connect(ui->cbxTemperature, qOverload<>(&CustomCheck::clicked), this,
            &SysConfigPrevention::slotCbxTemperatureClicked);
    connect(ui->radioBtnCelsius, &QRadioButton::toggled, this,
            &SysConfigPrevention::slotTemperatureUnitChange);
    connect(ui->oTempEdit, &QLineEdit::editingFinished, this,
            &SysConfigPrevention::slotTempEditFinished);
}

SysConfigPrevention::~SysConfigPrevention()
{
    delete ui;
}

void SysConfigPrevention::LoadConfig()
{
    CPreventionParam r;
    CServiceManager::GetInstance()->GetSysConfig(SysConfigId::PREVENTION, &r);
    ui->cbxMaskStatus->SetChecked(r.maskDetection == 1);
    ui->cbxTemperature->SetChecked(r.temperatureDetection == 1);
    ui->cbxVoiceAlarm->SetChecked(r.alarmSound == 1);
    ui->cbxCPMAlarm->SetChecked(r.popupWindow == 1);
    ui->cbxSendEmail->SetChecked(r.sendMail == 1);
    if (r.temperatureUnit == 1) {
        ui->radioBtnCelsius->setChecked(true);
        ui->labelUnit->setText(kCelsius);
    } else {
        ui->radioBtnFahrenheit->setChecked(true);
        ui->labelUnit->setText(kFahrenheit);
    }
    ui->oTempEdit->setEnabled(r.temperatureDetection == 1);
    ApplyTemperatureUnit();
    ui->oTempEdit->setText(r.threshold);
    m_kept = r;
}

void SysConfigPrevention::ApplyTemperatureUnit()
{
    const bool celsius = ui->radioBtnCelsius->isChecked();
    ui->oTempEdit->SetUnit(!celsius);
    ui->labelUnit->setText(celsius ? kCelsius : kFahrenheit);
}

void SysConfigPrevention::slotCbxTemperatureClicked()
{
    ui->oTempEdit->setEnabled(ui->cbxTemperature->IsChecked());
}

void SysConfigPrevention::slotTemperatureUnitChange(bool checked)
{
    ApplyTemperatureUnit();
    const float value = ui->oTempEdit->text().toFloat();
    float result = 0;
    if (checked) {
        ui->labelUnit->setText(kCelsius);
        result = (value - 32.0f) * 5.0f / 9.0f;
    } else {
        ui->labelUnit->setText(kFahrenheit);
        result = value * 9.0f / 5.0f + 32.0f;
    }
    ui->oTempEdit->setText(QString::number(result, 'f', 1));
}

void SysConfigPrevention::slotTempEditFinished()
{
    float v = ui->oTempEdit->text().toFloat();
    if (v == std::floor(v)) {
        ui->oTempEdit->setText(QString::number(int(v)));
        v = ui->oTempEdit->text().toFloat();
    }
    if (ui->radioBtnCelsius->isChecked()) {
        if (v < 35)
            ui->oTempEdit->setText(QStringLiteral("35"));
        else if (v > 42)
            ui->oTempEdit->setText(QStringLiteral("42"));
    } else {
        if (v < 95)
            ui->oTempEdit->setText(QStringLiteral("95"));
        else if (double(v) > 107.6)
            ui->oTempEdit->setText(QStringLiteral("107.6"));
    }
}

int SysConfigPrevention::SaveConfig()
{
    const QString text = ui->oTempEdit->text();
    const float v = text.toFloat();
    if (ui->cbxTemperature->IsChecked()) {
        if (ui->radioBtnCelsius->isChecked() && (text.isEmpty() || v < 30 || v > 45))
            ui->oTempEdit->setText(QStringLiteral("37.3"));
        else if (!ui->radioBtnCelsius->isChecked() && (text.isEmpty() || v < 95 || v > 113))
            ui->oTempEdit->setText(QStringLiteral("99.1"));
    }
    CPreventionParam r;
    r.maskDetection = ui->cbxMaskStatus->IsChecked() ? 1 : 0;
    r.temperatureDetection = ui->cbxTemperature->IsChecked() ? 1 : 0;
    r.alarmSound = ui->cbxVoiceAlarm->IsChecked() ? 1 : 0;
    r.popupWindow = ui->cbxCPMAlarm->IsChecked() ? 1 : 0;
    r.sendMail = ui->cbxSendEmail->IsChecked() ? 1 : 0;
    r.temperatureUnit = ui->radioBtnCelsius->isChecked() ? 1 : 0;
    r.threshold = ui->oTempEdit->text();
    if (r == m_kept)
        return 0;
    const int rc = CServiceManager::GetInstance()->SetSysConfig(SysConfigId::PREVENTION, &r);
    if (rc == 0) {
        m_kept = r;
        NoteRecordWritten();
    }
    return rc;
}

void SysConfigPrevention::RestoreDefaults()
{
    RestoreRecord(SysConfigId::PREVENTION, [this] { LoadConfig(); });
}

#include "moc_sys_config_prevention.cpp"
