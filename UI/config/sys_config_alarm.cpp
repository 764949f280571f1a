#include "config/sys_config_alarm.h"

#include "config/sys_config_common.h"
#include "dialogs/modal_runner.h"
#include "service_manager.h"
#include "svc_audio.h"
#include "widgets/custom_btn.h"
#include "widgets/custom_check.h"
#include "widgets/form_parts.h"
#include "widgets/line_edit_ex.h"

#include "ui_sys_config_alarm.h"

#include <QButtonGroup>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>

using namespace SysConfigCommon;

namespace {

SysConfigAlarm::SoundPlayer& player()
{
    static SysConfigAlarm::SoundPlayer p;
    return p;
}

} // namespace

void SysConfigAlarm::SetSoundPlayer(SoundPlayer p)
{
    player() = std::move(p);
}

void SysConfigAlarm::play(const QString& file)
{
    if (player())
        player()(file);
    else if (SvcAudioDevices* devices = SvcAudio())
        devices->PlayOnce(file);
}

SysConfigAlarm::SysConfigAlarm(QWidget* parent)
    : QWidget(parent)
    , ui(new Ui::SysConfigAlarm)
{
    // The form connects the slots by object name here, before the test
    // buttons take the skin's selector as their name.
    ui->setupUi(this);
    for (QLineEdit* e :
         {ui->audioMotionDecFileName, ui->audioMaskDecFileName, ui->audioAlarmInputFileName,
          ui->audioDeviceOffFileName, ui->audioOtherAlarmFileName})
        FormParts::TipWholeText(e);
    ui->oVodPart->hide();
    ui->oAlarmUpT->SetNumberRange(86400, 0, ui->label_AlarmBefTimeTip);
    ui->oAlarmDnT->SetNumberRange(86400, 0, ui->label_AlarmAftTimeTip);
    for (QPushButton* b : {ui->MotionDecbtnTest, ui->MaskDecbtnTest, ui->AlarmInputbtnTest,
                           ui->DeviceOffbtnTest, ui->OtherAlarmbtnTest}) {
        b->setObjectName(QStringLiteral("btnTest"));
        b->setToolTip(tr("Test"));
    }
    ui->EnableSound->SetText(tr("Enable Alarm Sound"));
    m_repeatGroup = new QButtonGroup(this);
    m_repeatGroup->addButton(ui->rbtnTimes_1, 1);
    m_repeatGroup->addButton(ui->rbtnTimes_3, 3);
    m_repeatGroup->addButton(ui->rbtntTimes_5, 5);
    m_repeatGroup->addButton(ui->rbtnTimes_10, 10);
    m_kindGroup = new QButtonGroup(this);
    m_kindGroup->addButton(ui->rbtnTTS, 1);
    m_kindGroup->addButton(ui->rbtnLocalSound, 0);
    LoadConfig();
}

SysConfigAlarm::~SysConfigAlarm()
{
    delete ui;
}

void SysConfigAlarm::LoadConfig()
{
    CAlarmParam r;
    CServiceManager::GetInstance()->GetSysConfig(SysConfigId::ALARM, &r);
    ui->EnableSound->SetChecked(r.soundEnabled == 1);
    if (QAbstractButton* b = m_kindGroup->button(r.soundKind))
        b->setChecked(true);
    QAbstractButton* repeat = m_repeatGroup->button(r.repeatTimes);
    (repeat ? repeat : m_repeatGroup->button(1))->setChecked(true);
    ui->audioFileName->setText(QString::fromStdString(r.soundFile));
    ui->oAlarmUpT->setText(QString::number(r.recordBeforeSeconds));
    ui->oAlarmDnT->setText(QString::number(r.recordAfterSeconds));
    ui->audioAlarmInputFileName->setText(QString::fromStdString(r.alarmInputSoundFile));
    ui->audioDeviceOffFileName->setText(QString::fromStdString(r.deviceOfflineSoundFile));
    ui->audioMaskDecFileName->setText(QString::fromStdString(r.tamperingSoundFile));
    ui->audioMotionDecFileName->setText(QString::fromStdString(r.motionSoundFile));
    ui->audioOtherAlarmFileName->setText(QString::fromStdString(r.otherAlarmSoundFile));
    m_kept = r;
}

int SysConfigAlarm::SaveConfig()
{
    // From the kept record: the fields this page does not show keep their values.
    CAlarmParam r = m_kept;
    r.soundEnabled = ui->EnableSound->IsChecked() ? 1 : 0;
    r.soundFile = ui->audioFileName->text().toStdString();
    r.alarmInputSoundFile = ui->audioAlarmInputFileName->text().toStdString();
    r.deviceOfflineSoundFile = ui->audioDeviceOffFileName->text().toStdString();
    r.tamperingSoundFile = ui->audioMaskDecFileName->text().toStdString();
    r.motionSoundFile = ui->audioMotionDecFileName->text().toStdString();
    r.otherAlarmSoundFile = ui->audioOtherAlarmFileName->text().toStdString();
    r.recordAfterSeconds = ui->oAlarmDnT->text().toInt();
    r.recordBeforeSeconds = ui->oAlarmUpT->text().toInt();
    r.soundKind = m_kindGroup->checkedId();
    r.repeatTimes = m_repeatGroup->checkedId();
    if (r == m_kept)
        return 0;
    const int rc = CServiceManager::GetInstance()->SetSysConfig(SysConfigId::ALARM, &r);
    if (rc == 0)
        m_kept = r;
    return rc;
}

void SysConfigAlarm::RestoreDefaults()
{
    RestoreRecord(SysConfigId::ALARM, [this] { LoadConfig(); });
}

QString SysConfigAlarm::SelectWavFile(const QString& folder)
{
    const QString chosen = ModalRunner::Process().OpenFile(this, tr("Select Audio File"), folder,
                                                           tr("Audio Files(*.wav)"));
    if (chosen.isEmpty())
        return QString();
    const QString target = folder + QLatin1Char('/') + QFileInfo(chosen).fileName();
    if (QFileInfo::exists(target))
        return target;
    QDir().mkpath(folder);
    return QFile::copy(chosen, target) ? target : QString();
}

void SysConfigAlarm::browseInto(QLineEdit* field)
{
    // A field without a file yet takes its sound into the data folder's
    // sound folder rather than the file-system root.
    const QString folder = field->text().isEmpty()
                               ? CCommonUtil::GetDefaultDataPath() + QStringLiteral("Sound")
                               : QFileInfo(field->text()).absolutePath();
    const QString target = SelectWavFile(folder);
    if (!target.isEmpty())
        field->setText(QDir::toNativeSeparators(target));
}

void SysConfigAlarm::on_btnGetMotionDecWav_clicked()
{
    browseInto(ui->audioMotionDecFileName);
}
void SysConfigAlarm::on_btnGetMaskDecWav_clicked()
{
    browseInto(ui->audioMaskDecFileName);
}
void SysConfigAlarm::on_btnGetAlarmInputWav_clicked()
{
    browseInto(ui->audioAlarmInputFileName);
}
void SysConfigAlarm::on_btnGetDeviceOffWav_clicked()
{
    browseInto(ui->audioDeviceOffFileName);
}
void SysConfigAlarm::on_btnGetOtherAlarmWav_clicked()
{
    browseInto(ui->audioOtherAlarmFileName);
}

void SysConfigAlarm::on_btnGetWav_clicked()
{
    const QString before = ui->audioFileName->text();
    const QString folder = before.isEmpty()
                               ? CCommonUtil::GetDefaultDataPath() + QStringLiteral("Sound")
                               : QFileInfo(before).absolutePath();
    const QString target = SelectWavFile(folder);
    if (target.isEmpty())
        return;
    QString converted;
    CCommonUtil::ConvertFolderPath(target, converted);
    ui->audioFileName->setText(converted);
}

void SysConfigAlarm::on_MotionDecbtnTest_clicked()
{
    play(ui->audioMotionDecFileName->text());
}
void SysConfigAlarm::on_MaskDecbtnTest_clicked()
{
    play(ui->audioMaskDecFileName->text());
}
void SysConfigAlarm::on_AlarmInputbtnTest_clicked()
{
    play(ui->audioAlarmInputFileName->text());
}
void SysConfigAlarm::on_DeviceOffbtnTest_clicked()
{
    play(ui->audioDeviceOffFileName->text());
}
void SysConfigAlarm::on_OtherAlarmbtnTest_clicked()
{
    play(ui->audioOtherAlarmFileName->text());
}
void SysConfigAlarm::on_btnTest_clicked()
{
    play(ui->audioFileName->text());
}

#include "moc_sys_config_alarm.cpp"
