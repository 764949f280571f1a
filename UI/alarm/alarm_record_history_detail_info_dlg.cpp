#include "alarm/alarm_record_history_detail_info_dlg.h"

#include "ui_alarm_record_history_detail_info_dlg.h"

#include "skin/txt_rc.h"
#include "texts/alarm_texts.h"

#include <QLineEdit>
#include <QTextEdit>

ALarmRecordHistoryDetailInfoDlg::ALarmRecordHistoryDetailInfoDlg(const CAlarmBean& alarm,
                                                                 QWidget* parent)
    : DialogEx(parent)
    , ui(new Ui::ALarmRecordHistoryDetailInfoDlg)
{
    ui->setupUi(this);
    SetTitle(windowTitle());
    SetDefaultButton(ui->hCloseBtn);
    ui->frame_bottom->setObjectName(QStringLiteral("TopBorderFrame"));
    ui->alarmTypeEdit->setText(GetAlarmTypeText(alarm.type, alarm.subType));
    ui->deviceNameEdit->setText(QString::fromUtf8(alarm.sourceName.c_str()));
    ui->alarmTimeEdit->setText(QString::fromUtf8(alarm.alarmTime.c_str()));
    ui->devAlarmTimeEdit->setText(QString::fromUtf8(alarm.deviceTime.c_str()));
    ui->alarmStatusEdit->setText(GetAlarmCheckText(alarm.acknowledged != 0));
    ui->confirmUserEdit->setText(QString::fromUtf8(alarm.ackUser.c_str()));
    ui->confirmTimeEdit->setText(QString::fromUtf8(alarm.ackTime.c_str()));
    ui->confirmDescTextEdit->setPlainText(QString::fromUtf8(alarm.ackRemark.c_str()));
}

ALarmRecordHistoryDetailInfoDlg::~ALarmRecordHistoryDetailInfoDlg()
{
    delete ui;
}

QString ALarmRecordHistoryDetailInfoDlg::FieldText(const QString& objectName) const
{
    if (auto* edit = findChild<QLineEdit*>(objectName))
        return edit->text();
    if (auto* text = findChild<QTextEdit*>(objectName))
        return text->toPlainText();
    return QString();
}

void ALarmRecordHistoryDetailInfoDlg::on_hCloseBtn_clicked()
{
    close();
}

#include "moc_alarm_record_history_detail_info_dlg.cpp"
