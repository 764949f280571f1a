#include "config/sys_config_alarm.h"

#include "config/sys_config_common.h"
#include "service_manager.h"
#include "widgets/custom_btn.h"
#include "widgets/custom_check.h"
#include "widgets/line_edit_ex.h"

#include <QButtonGroup>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QSound>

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
    else
        QSound::play(file);
}

SysConfigAlarm::SysConfigAlarm(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("SysConfigAlarm"));
    auto* outer = new QGridLayout(this);
    outer->setContentsMargins(22, 26, 22, 22);
    outer->setVerticalSpacing(10);
    EnableSound = new CustomCheck(this);
    EnableSound->setObjectName(QStringLiteral("EnableSound"));

    auto browseButton = [](QWidget* parent, const char* name) {
        auto* b = new CustomMainBtn(parent);
        b->setObjectName(QLatin1String(name));
        b->setText(tr("Browse..."));
        b->setMaximumSize(80, 30);
        b->setMinimumSize(80, 23);
        return b;
    };

    // The hidden part: sound kind and the single local sound.
    oVodPart = new QFrame(this);
    oVodPart->setObjectName(QStringLiteral("oVodPart"));
    auto* vod = new QGridLayout(oVodPart);
    vod->setContentsMargins(27, 0, 0, 0);
    vod->setVerticalSpacing(10);
    auto* tts = new QRadioButton(QStringLiteral("TTS"), oVodPart);
    tts->setObjectName(QStringLiteral("rbtnTTS"));
    auto* local = new QRadioButton(tr("Local Sound"), oVodPart);
    local->setObjectName(QStringLiteral("rbtnLocalSound"));
    audioFileName = new CustomEdit(oVodPart);
    audioFileName->setObjectName(QStringLiteral("audioFileName"));
    audioFileName->setFixedSize(220, 25);
    audioFileName->setEnabled(false);
    auto* vodTest = new QPushButton(oVodPart);
    vodTest->setObjectName(QStringLiteral("btnTest"));
    vodTest->setFixedSize(24, 24);
    vodTest->setToolTip(tr("Test"));
    vod->addWidget(new QLabel(tr("Alarm Sound"), oVodPart), 0, 0);
    vod->addWidget(tts, 0, 1);
    vod->addWidget(local, 1, 1);
    vod->addWidget(audioFileName, 2, 1);
    vod->addWidget(browseButton(oVodPart, "btnGetWav"), 2, 2);
    vod->addWidget(vodTest, 2, 3);

    // The shown part.
    oHalvernPart = new QFrame(this);
    oHalvernPart->setObjectName(QStringLiteral("oHalvernPart"));
    auto* grid = new QGridLayout(oHalvernPart);
    grid->setContentsMargins(27, 0, 0, 0);
    grid->setVerticalSpacing(10);
    grid->setHorizontalSpacing(16);
    oAlarmDnT = new CustomEdit(oHalvernPart);
    oAlarmDnT->setObjectName(QStringLiteral("oAlarmDnT"));
    oAlarmUpT = new CustomEdit(oHalvernPart);
    oAlarmUpT->setObjectName(QStringLiteral("oAlarmUpT"));
    auto* befTip = new QLabel(oHalvernPart);
    befTip->setObjectName(QStringLiteral("label_AlarmBefTimeTip"));
    auto* aftTip = new QLabel(oHalvernPart);
    aftTip->setObjectName(QStringLiteral("label_AlarmAftTimeTip"));
    int row = 0;
    for (auto* e : {oAlarmDnT, oAlarmUpT})
        e->setFixedSize(220, 25);
    grid->addWidget(new QLabel(tr("Stop Playback After(s)"), oHalvernPart), row, 0);
    grid->addWidget(oAlarmDnT, row, 1);
    grid->addWidget(befTip, row++, 2);
    grid->addWidget(new QLabel(tr("Start Playback Before(s)"), oHalvernPart), row, 0);
    grid->addWidget(oAlarmUpT, row, 1);
    grid->addWidget(aftTip, row++, 2);
    struct Kind
    {
        QString label;
        QLineEdit** field;
        const char* fieldName;
        const char* browse;
        const char* test;
    };
    const Kind kinds[] = {{tr("Motion Detection"), &audioMotionDecFileName,
                           "audioMotionDecFileName", "btnGetMotionDecWav", "MotionDecbtnTest"},
                          {tr("Tampering Alarm"), &audioMaskDecFileName, "audioMaskDecFileName",
                           "btnGetMaskDecWav", "MaskDecbtnTest"},
                          {tr("Alarm Input"), &audioAlarmInputFileName, "audioAlarmInputFileName",
                           "btnGetAlarmInputWav", "AlarmInputbtnTest"},
                          {tr("Device Offline"), &audioDeviceOffFileName, "audioDeviceOffFileName",
                           "btnGetDeviceOffWav", "DeviceOffbtnTest"},
                          {tr("Other Alarm"), &audioOtherAlarmFileName, "audioOtherAlarmFileName",
                           "btnGetOtherAlarmWav", "OtherAlarmbtnTest"}};
    QList<QPushButton*> testButtons;
    for (const Kind& k : kinds) {
        auto* field = new QLineEdit(oHalvernPart);
        field->setObjectName(QLatin1String(k.fieldName));
        field->setFixedSize(220, 25);
        *k.field = field;
        auto* test = new CustomTranPicBtn(oHalvernPart);
        test->setObjectName(QLatin1String(k.test));
        test->setFixedSize(24, 24);
        testButtons << test;
        auto* extra = new QHBoxLayout;
        extra->setSpacing(10);
        extra->addWidget(browseButton(oHalvernPart, k.browse));
        extra->addWidget(test);
        extra->addStretch();
        grid->addWidget(new QLabel(k.label, oHalvernPart), row, 0);
        grid->addWidget(field, row, 1);
        grid->addLayout(extra, row++, 2);
    }
    auto* repeat = new QHBoxLayout;
    m_repeatGroup = new QButtonGroup(this);
    for (int n : {1, 3, 5, 10}) {
        auto* b = new QRadioButton(QString::number(n), oHalvernPart);
        b->setObjectName(n == 5 ? QStringLiteral("rbtntTimes_5")
                                : QStringLiteral("rbtnTimes_%1").arg(n));
        m_repeatGroup->addButton(b, n);
        repeat->addWidget(b);
    }
    repeat->addStretch();
    grid->addWidget(new QLabel(tr("Repeat Times"), oHalvernPart), row, 0);
    grid->addLayout(repeat, row++, 1, 1, 2);
    grid->setColumnStretch(3, 1);

    outer->addWidget(EnableSound, 0, 0);
    outer->addWidget(oVodPart, 1, 0);
    outer->addWidget(oHalvernPart, 2, 0);
    outer->setRowStretch(3, 1);
    outer->setColumnStretch(1, 1);

    QMetaObject::connectSlotsByName(this);
    oVodPart->hide();
    oAlarmUpT->SetNumberRange(86400, 0, befTip);
    oAlarmDnT->SetNumberRange(86400, 0, aftTip);
    for (QLineEdit* f : {audioMotionDecFileName, audioMaskDecFileName, audioAlarmInputFileName,
                         audioDeviceOffFileName, audioOtherAlarmFileName})
        f->setEnabled(false);
    // Renamed after the connection by name: the skin's selector of test buttons.
    for (QPushButton* b : qAsConst(testButtons)) {
        b->setObjectName(QStringLiteral("btnTest"));
        b->setToolTip(tr("Test"));
    }
    EnableSound->SetText(tr("Enable Alarm Sound"));
    m_kindGroup = new QButtonGroup(this);
    m_kindGroup->addButton(tts, 1);
    m_kindGroup->addButton(local, 0);
    LoadConfig();
}

void SysConfigAlarm::LoadConfig()
{
    CAlarmParam r;
    CServiceManager::GetInstance()->GetSysConfig(SysConfigId::ALARM, &r);
    EnableSound->SetChecked(r.soundEnabled == 1);
    if (QAbstractButton* b = m_kindGroup->button(r.soundKind))
        b->setChecked(true);
    QAbstractButton* repeat = m_repeatGroup->button(r.repeatTimes);
    (repeat ? repeat : m_repeatGroup->button(1))->setChecked(true);
    audioFileName->setText(QString::fromStdString(r.soundFile));
    oAlarmUpT->setText(QString::number(r.recordBeforeSeconds));
    oAlarmDnT->setText(QString::number(r.recordAfterSeconds));
    audioAlarmInputFileName->setText(QString::fromStdString(r.alarmInputSoundFile));
    audioDeviceOffFileName->setText(QString::fromStdString(r.deviceOfflineSoundFile));
    audioMaskDecFileName->setText(QString::fromStdString(r.tamperingSoundFile));
    audioMotionDecFileName->setText(QString::fromStdString(r.motionSoundFile));
    audioOtherAlarmFileName->setText(QString::fromStdString(r.otherAlarmSoundFile));
    m_kept = r;
}

int SysConfigAlarm::SaveConfig()
{
    // From the kept record: the fields this page does not show keep their values.
    CAlarmParam r = m_kept;
    r.soundEnabled = EnableSound->IsChecked() ? 1 : 0;
    r.soundFile = audioFileName->text().toStdString();
    r.alarmInputSoundFile = audioAlarmInputFileName->text().toStdString();
    r.deviceOfflineSoundFile = audioDeviceOffFileName->text().toStdString();
    r.tamperingSoundFile = audioMaskDecFileName->text().toStdString();
    r.motionSoundFile = audioMotionDecFileName->text().toStdString();
    r.otherAlarmSoundFile = audioOtherAlarmFileName->text().toStdString();
    r.recordAfterSeconds = oAlarmDnT->text().toInt();
    r.recordBeforeSeconds = oAlarmUpT->text().toInt();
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
    const QString chosen = Choose(ChooseOpenFile, this, tr("Select Audio File"), folder,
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
    browseInto(audioMotionDecFileName);
}
void SysConfigAlarm::on_btnGetMaskDecWav_clicked()
{
    browseInto(audioMaskDecFileName);
}
void SysConfigAlarm::on_btnGetAlarmInputWav_clicked()
{
    browseInto(audioAlarmInputFileName);
}
void SysConfigAlarm::on_btnGetDeviceOffWav_clicked()
{
    browseInto(audioDeviceOffFileName);
}
void SysConfigAlarm::on_btnGetOtherAlarmWav_clicked()
{
    browseInto(audioOtherAlarmFileName);
}

void SysConfigAlarm::on_btnGetWav_clicked()
{
    const QString before = audioFileName->text();
    const QString folder = before.isEmpty()
                               ? CCommonUtil::GetDefaultDataPath() + QStringLiteral("Sound")
                               : QFileInfo(before).absolutePath();
    const QString target = SelectWavFile(folder);
    if (target.isEmpty())
        return;
    QString converted;
    CCommonUtil::ConvertFolderPath(target, converted);
    audioFileName->setText(converted);
}

void SysConfigAlarm::on_MotionDecbtnTest_clicked()
{
    play(audioMotionDecFileName->text());
}
void SysConfigAlarm::on_MaskDecbtnTest_clicked()
{
    play(audioMaskDecFileName->text());
}
void SysConfigAlarm::on_AlarmInputbtnTest_clicked()
{
    play(audioAlarmInputFileName->text());
}
void SysConfigAlarm::on_DeviceOffbtnTest_clicked()
{
    play(audioDeviceOffFileName->text());
}
void SysConfigAlarm::on_OtherAlarmbtnTest_clicked()
{
    play(audioOtherAlarmFileName->text());
}
void SysConfigAlarm::on_btnTest_clicked()
{
    play(audioFileName->text());
}
