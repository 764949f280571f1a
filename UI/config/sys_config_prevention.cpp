#include "config/sys_config_prevention.h"

#include "config/sys_config_common.h"
#include "service_manager.h"
#include "widgets/custom_check.h"
#include "widgets/line_edit_ex.h"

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
{
    setObjectName(QStringLiteral("SysConfigPrevention"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(22, 26, 22, 22);
    column->setSpacing(10);
    auto row = [column](std::initializer_list<QWidget*> ws, int indent) {
        auto* h = new QHBoxLayout;
        h->setSpacing(20);
        if (indent)
            h->addSpacing(indent);
        for (QWidget* w : ws)
            h->addWidget(w);
        h->addStretch();
        column->addLayout(h);
    };
    auto check = [this](const char* name) {
        auto* c = new CustomCheck(this);
        c->setObjectName(QLatin1String(name));
        return c;
    };
    auto* unitLabel = new QLabel(tr("Temperature Unit"), this);
    unitLabel->setObjectName(QStringLiteral("labelTempDisplay"));
    auto* frame = new QFrame(this);
    frame->setObjectName(QStringLiteral("frame"));
    auto* units = new QHBoxLayout(frame);
    units->setContentsMargins(0, 0, 0, 0);
    radioBtnCelsius = new QRadioButton(tr("Celsius"), frame);
    radioBtnCelsius->setObjectName(QStringLiteral("radioBtnCelsius"));
    radioBtnFahrenheit = new QRadioButton(tr("Fahrenheit"), frame);
    radioBtnFahrenheit->setObjectName(QStringLiteral("radioBtnFahrenheit"));
    units->addWidget(radioBtnCelsius);
    units->addWidget(radioBtnFahrenheit);
    row({unitLabel, frame}, 27);
    cbxMaskStatus = check("cbxMaskStatus");
    row({cbxMaskStatus}, 0);
    cbxTemperature = check("cbxTemperature");
    row({cbxTemperature}, 0);
    auto* threshold = new QLabel(tr("Abnormal Temperature Threshold"), this);
    threshold->setObjectName(QStringLiteral("labelThreshold"));
    oTempEdit = new TemperatureEdit(this);
    oTempEdit->setObjectName(QStringLiteral("oTempEdit"));
    oTempEdit->setMaximumWidth(60);
    labelUnit = new QLabel(this);
    labelUnit->setObjectName(QStringLiteral("labelUnit"));
    labelUnit->setFixedSize(20, 20);
    row({threshold, oTempEdit, labelUnit}, 27);
    cbxVoiceAlarm = check("cbxVoiceAlarm");
    row({cbxVoiceAlarm}, 0);
    cbxCPMAlarm = check("cbxCPMAlarm");
    row({cbxCPMAlarm}, 0);
    cbxSendEmail = check("cbxSendEmail");
    row({cbxSendEmail}, 0);
    column->addStretch();

    LoadConfig();
    cbxMaskStatus->SetText(tr("Mask Detection"));
    cbxTemperature->SetText(tr("Abnormal Temperature Detection"));
    cbxVoiceAlarm->SetText(tr("Alarm Sound"));
    cbxCPMAlarm->SetText(tr("Pop-up Alarm Window"));
    cbxSendEmail->SetText(tr("Send Email"));
    ApplyTemperatureUnit();
    // After the first load, so that building the page converts nothing.
    connect(cbxTemperature, qOverload<>(&CustomCheck::clicked), this,
            &SysConfigPrevention::slotCbxTemperatureClicked);
    connect(radioBtnCelsius, &QRadioButton::toggled, this,
            &SysConfigPrevention::slotTemperatureUnitChange);
    connect(oTempEdit, &QLineEdit::editingFinished, this,
            &SysConfigPrevention::slotTempEditFinished);
}

void SysConfigPrevention::LoadConfig()
{
    CPreventionParam r;
    CServiceManager::GetInstance()->GetSysConfig(SysConfigId::PREVENTION, &r);
    cbxMaskStatus->SetChecked(r.maskDetection == 1);
    cbxTemperature->SetChecked(r.temperatureDetection == 1);
    cbxVoiceAlarm->SetChecked(r.alarmSound == 1);
    cbxCPMAlarm->SetChecked(r.popupWindow == 1);
    cbxSendEmail->SetChecked(r.sendMail == 1);
    if (r.temperatureUnit == 1) {
        radioBtnCelsius->setChecked(true);
        labelUnit->setText(kCelsius);
    } else {
        radioBtnFahrenheit->setChecked(true);
        labelUnit->setText(kFahrenheit);
    }
    oTempEdit->setEnabled(r.temperatureDetection == 1);
    ApplyTemperatureUnit();
    oTempEdit->setText(r.threshold);
    m_kept = r;
}

void SysConfigPrevention::ApplyTemperatureUnit()
{
    const bool celsius = radioBtnCelsius->isChecked();
    oTempEdit->SetUnit(!celsius);
    labelUnit->setText(celsius ? kCelsius : kFahrenheit);
}

void SysConfigPrevention::slotCbxTemperatureClicked()
{
    oTempEdit->setEnabled(cbxTemperature->IsChecked());
}

void SysConfigPrevention::slotTemperatureUnitChange(bool checked)
{
    ApplyTemperatureUnit();
    const float value = oTempEdit->text().toFloat();
    float result = 0;
    if (checked) {
        labelUnit->setText(kCelsius);
        result = (value - 32.0f) * 5.0f / 9.0f;
    } else {
        labelUnit->setText(kFahrenheit);
        result = value * 9.0f / 5.0f + 32.0f;
    }
    oTempEdit->setText(QString::number(result, 'f', 1));
}

void SysConfigPrevention::slotTempEditFinished()
{
    float v = oTempEdit->text().toFloat();
    if (v == std::floor(v)) {
        oTempEdit->setText(QString::number(int(v)));
        v = oTempEdit->text().toFloat();
    }
    if (radioBtnCelsius->isChecked()) {
        if (v < 35)
            oTempEdit->setText(QStringLiteral("35"));
        else if (v > 42)
            oTempEdit->setText(QStringLiteral("42"));
    } else {
        if (v < 95)
            oTempEdit->setText(QStringLiteral("95"));
        else if (double(v) > 107.6)
            oTempEdit->setText(QStringLiteral("107.6"));
    }
}

int SysConfigPrevention::SaveConfig()
{
    const QString text = oTempEdit->text();
    const float v = text.toFloat();
    if (cbxTemperature->IsChecked()) {
        if (radioBtnCelsius->isChecked() && (text.isEmpty() || v < 30 || v > 45))
            oTempEdit->setText(QStringLiteral("37.3"));
        else if (!radioBtnCelsius->isChecked() && (text.isEmpty() || v < 95 || v > 113))
            oTempEdit->setText(QStringLiteral("99.1"));
    }
    CPreventionParam r;
    r.maskDetection = cbxMaskStatus->IsChecked() ? 1 : 0;
    r.temperatureDetection = cbxTemperature->IsChecked() ? 1 : 0;
    r.alarmSound = cbxVoiceAlarm->IsChecked() ? 1 : 0;
    r.popupWindow = cbxCPMAlarm->IsChecked() ? 1 : 0;
    r.sendMail = cbxSendEmail->IsChecked() ? 1 : 0;
    r.temperatureUnit = radioBtnCelsius->isChecked() ? 1 : 0;
    r.threshold = oTempEdit->text();
    if (r == m_kept)
        return 0;
    const int rc = CServiceManager::GetInstance()->SetSysConfig(SysConfigId::PREVENTION, &r);
    if (rc == 0)
        m_kept = r;
    return rc;
}

void SysConfigPrevention::RestoreDefaults()
{
    RestoreRecord(SysConfigId::PREVENTION, [this] { LoadConfig(); });
}
