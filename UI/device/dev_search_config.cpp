#include "device/dev_search_config.h"

#include "common/ini_store.h"
#include "ui_dev_search_config.h"

#include "device/dev_search_form.h"
#include "dialogs/dialog_title.h"
#include "dialogs/pop_info.h"
#include "dialogs/pop_msg.h"
#include "skin/txt_err_code.h"
#include "skin/txt_rc.h"

#include <QRegularExpression>

DevSearchConfig::DevSearchConfig(QWidget* parent)
    : DialogEx(parent)
    , ui(new Ui::DevSearchConfig)
{
    ui->setupUi(this);
    setObjectName(QStringLiteral("DialogBK"));
    ui->frame->setObjectName(QStringLiteral("BottomFrame"));
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    SetDefaultButton(ui->btnOK);
    LoadConfig();
    // Only what the operator types carries over to the other edit; texts set
    // by code (loading the settings, the copy made here) stay where they are.
    connect(ui->oStartAddress, &IpAddress::textedited, this, [this](const QString& text) {
        const QStringList p = text.split(QLatin1Char('.'));
        OnStartChanged(p.value(0), p.value(1), p.value(2), p.value(3));
    });
    connect(ui->oEndAddress, &IpAddress::textedited, this, [this](const QString& text) {
        const QStringList p = text.split(QLatin1Char('.'));
        OnEndChanged(p.value(0), p.value(1), p.value(2), p.value(3));
    });
    Title()->GetMaxButton()->hide();
}

DevSearchConfig::~DevSearchConfig()
{
    delete ui;
}

void DevSearchConfig::SetDeviceKind(int kind)
{
    m_nKind = kind;
    LoadConfig();
}

void DevSearchConfig::LoadConfig()
{
    const QString path = DevSearchForm::ConfigPath();
    const QString group = DevSearchForm::SearchGroupOf(m_nKind);
    const bool autoOn = IniStore::ReadValue(path, group, QStringLiteral("EnableAuto")).toBool();
    const bool section = IniStore::ReadValue(path, group, QStringLiteral("EnableSection")).toBool();
    // Exclusive buttons cannot both be cleared by unchecking one of them.
    ui->EnableAuto->setAutoExclusive(false);
    ui->EnableSection->setAutoExclusive(false);
    ui->EnableAuto->setChecked(autoOn);
    ui->EnableSection->setChecked(section);
    ui->EnableAuto->setAutoExclusive(true);
    ui->EnableSection->setAutoExclusive(true);
    on_EnableSection_toggled(ui->EnableSection->isChecked());
    // The stored pair as it is: loading one edit must not rewrite the other.
    m_bByCode = true;
    ui->oStartAddress->SetText(IniStore::ReadText(path, group, QStringLiteral("StartAddress")));
    ui->oEndAddress->SetText(IniStore::ReadText(path, group, QStringLiteral("EndAddress")));
    m_bByCode = false;
}

void DevSearchConfig::SaveConfig()
{
    IniStore::WriteValues(DevSearchForm::ConfigPath(), DevSearchForm::SearchGroupOf(m_nKind),
                          {{QStringLiteral("EnableAuto"), ui->EnableAuto->isChecked()},
                           {QStringLiteral("EnableSection"), ui->EnableSection->isChecked()},
                           {QStringLiteral("StartAddress"), ui->oStartAddress->GetText()},
                           {QStringLiteral("EndAddress"), ui->oEndAddress->GetText()}});
}

bool DevSearchConfig::IsValidIpText(const QString& text)
{
    static const QRegularExpression pattern(QStringLiteral(
        "^(1\\d{2}|2[0-4]\\d|25[0-5]|[1-9]\\d|[1-9])\\.(1\\d{2}|2[0-4]\\d|25[0-5]|[1-9]\\d|\\d)"
        "\\.(1\\d{2}|2[0-4]\\d|25[0-5]|[1-9]\\d|\\d)\\.(1\\d{2}|2[0-4]\\d|25[0-5]|[1-9]\\d|\\d)$"));
    return pattern.match(text).hasMatch();
}

void DevSearchConfig::on_EnableSection_toggled(bool on)
{
    ui->oStartAddress->setEnabled(on);
    ui->oEndAddress->setEnabled(on);
}

void DevSearchConfig::OnStartChanged(QString a, QString b, QString c, QString)
{
    // Only the operator's typing carries over; the copy made here would
    // otherwise come back and overwrite the edit being typed in.
    if (m_bByCode)
        return;
    m_bByCode = true;
    ui->oEndAddress->SetPartText(a, 0);
    ui->oEndAddress->SetPartText(b, 1);
    ui->oEndAddress->SetPartText(c, 2);
    m_bByCode = false;
}

void DevSearchConfig::OnEndChanged(QString a, QString b, QString c, QString)
{
    if (m_bByCode)
        return;
    m_bByCode = true;
    ui->oStartAddress->SetPartText(a, 0);
    ui->oStartAddress->SetPartText(b, 1);
    ui->oStartAddress->SetPartText(c, 2);
    m_bByCode = false;
}

void DevSearchConfig::on_btnOK_clicked()
{
    if (ui->EnableAuto->isChecked()) {
        SaveConfig();
        accept();
        return;
    }
    const QString start = ui->oStartAddress->GetText();
    const QString end = ui->oEndAddress->GetText();
    if (!IsValidIpText(start) || !IsValidIpText(end)) {
        PopInfo::GetInstance()->ShowMsg(PopMsg(1, TxtErrCode::GetInstance()->GetErrText(5045)));
        return;
    }
    if (ui->oStartAddress->ToULongIp() <= ui->oEndAddress->ToULongIp()) {
        SaveConfig();
        accept();
        return;
    }
    PopInfo::GetInstance()->ShowMsg(PopMsg(1, tr("Start IP should be less than end IP.")));
}

void DevSearchConfig::on_btnCancel_clicked()
{
    reject();
}

#include "moc_dev_search_config.cpp"
