#include "config/sys_config_pages.h"

#include "common/service.h"
#include "config/sys_config_common.h"
#include "dialogs/modal_runner.h"
#include "dialogs/my_messag_box.h"
#include "service_manager.h"
#include "widgets/combo_box_ex.h"
#include "widgets/custom_btn.h"
#include "widgets/custom_check.h"
#include "widgets/form_parts.h"
#include "widgets/line_edit_ex.h"

#include "svc_codes.h"
#include "ui_sys_config_attribute.h"
#include "ui_sys_config_audio.h"
#include "ui_sys_config_log.h"
#include "ui_sys_config_pic.h"
#include "ui_sys_config_service.h"
#include "ui_sys_config_video.h"

#include <QButtonGroup>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListView>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

using namespace SysConfigCommon;

namespace {} // namespace

// ---- Video ------------------------------------------------------------------

SysConfigVideo::SysConfigVideo(QWidget* parent)
    : QWidget(parent)
    , ui(new Ui::SysConfigVideo)
{
    ui->setupUi(this);
    ui->cbxIVA->hide();
    ui->cbxGPU->hide();
    ui->labelPolicy->hide();
    ui->cbxPolicy->hide();
    ui->cbxMain->SetText(tr("Play Main Stream in Maximized Live View Window"));
    ui->cbxPTZ->SetText(tr("Enable Short PTZ Control"));
    ui->cbxIVA->SetText(tr("Enable VCA Rule"));
    ui->cbxGPU->SetText(tr("Enable GPU Mode"));
    for (QComboBox* box :
         {ui->cbxProcess, ui->cbxStreamtype, ui->cbxDisplay, ui->cbxProto, ui->cbxPolicy})
        box->setView(new QListView(box));
    ui->cbxProcess->addItem(tr("Real Time Priority"), 0);
    ui->cbxProcess->addItem(tr("Fluency Priority"), 1);
    ui->cbxProcess->addItem(tr("Ultra-Low Delay"), 3);
    ui->cbxStreamtype->addItem(tr("Main"), 0);
    ui->cbxStreamtype->addItem(tr("Sub"), 1);
    ui->cbxStreamtype->addItem(tr("Third"), 2);
    ui->cbxDisplay->addItem(tr("High Quality"), 0);
    ui->cbxDisplay->addItem(tr("Normal Quality"), 1);
    ui->cbxDisplay->addItem(tr("Auto"), 2);
    ui->cbxProto->addItem(QStringLiteral("UDP"), 0);
    ui->cbxProto->addItem(QStringLiteral("TCP"), 1);
    ui->cbxPolicy->addItem(tr("Forwarding First"), 0);
    ui->cbxPolicy->addItem(tr("Direct Connection First"), 1);

    auto* group = new QButtonGroup(this);
    group->setExclusive(true);
    group->addButton(ui->radAdaptionStream);
    group->addButton(ui->radDefaultStream);
    ui->radAdaptionStream->setChecked(true);
    ui->cbxStreamtype->setEnabled(false);
    connect(ui->radDefaultStream, &QRadioButton::toggled, this, &SysConfigVideo::OnDefaultStream);
    on_cbxGPU_clicked();
    LoadConfig();
}

SysConfigVideo::~SysConfigVideo()
{
    delete ui;
}

void SysConfigVideo::LoadConfig()
{
    CVideoParam r;
    svc()->GetSysConfig(SysConfigId::VIDEO, &r);
    SelectData(ui->cbxProcess, r.processMode);
    SelectData(ui->cbxDisplay, r.displayMode);
    SelectData(ui->cbxProto, r.protocol);
    SelectData(ui->cbxPolicy, r.transmissionPolicy);
    if (r.streamType == SVC_ANY_STREAM) {
        ui->cbxStreamtype->setCurrentIndex(0);
        ui->radAdaptionStream->setChecked(true);
    } else {
        SelectData(ui->cbxStreamtype, r.streamType);
        ui->radDefaultStream->setChecked(true);
    }
    ui->cbxMain->SetChecked(r.mainStreamOnMaximize != 0);
    ui->cbxIVA->SetChecked(r.vcaRule != 0);
    ui->cbxPTZ->SetChecked(r.shortPtz != 0);
    m_kept = r;
}

void SysConfigVideo::OnDefaultStream(bool checked)
{
    if (!checked)
        ui->cbxStreamtype->setCurrentIndex(0);
    ui->cbxStreamtype->setEnabled(checked);
}

void SysConfigVideo::on_cbxGPU_clicked()
{
    // The GPU indicators stay hidden: the box is never offered.
    for (QLabel* l : {ui->H264IconLbl, ui->label_H264, ui->H265IconLbl, ui->label_H265})
        l->hide();
}

int SysConfigVideo::SaveConfig()
{
    CVideoParam r = m_kept;
    r.processMode = CurrentData(ui->cbxProcess);
    r.displayMode = CurrentData(ui->cbxDisplay);
    r.protocol = CurrentData(ui->cbxProto);
    r.transmissionPolicy = CurrentData(ui->cbxPolicy);
    r.vcaRule = ui->cbxIVA->IsChecked() ? 1 : 0;
    r.shortPtz = ui->cbxPTZ->IsChecked() ? 1 : 0;
    r.mainStreamOnMaximize = ui->cbxMain->IsChecked() ? 1 : 0;
    r.streamType = ui->radDefaultStream->isChecked() ? CurrentData(ui->cbxStreamtype)
                                                     : SVC_ANY_STREAM;
    if (r == m_kept)
        return 0;
    const int rc = svc()->SetSysConfig(SysConfigId::VIDEO, &r);
    if (rc == 0)
        m_kept = r;
    return rc;
}

void SysConfigVideo::RestoreDefaults()
{
    RestoreRecord(SysConfigId::VIDEO, [this] {
        LoadConfig();
        on_cbxGPU_clicked();
    });
}

// ---- Snapshot -----------------------------------------------------------------

SysConfigPic::SysConfigPic(QWidget* parent)
    : QWidget(parent)
    , ui(new Ui::SysConfigPic)
{
    ui->setupUi(this);
    FormParts::TipWholeText(ui->oImgPath);
    ui->SnapInterval->setView(new QListView(ui->SnapInterval));
    ui->SnapNumber->setView(new QListView(ui->SnapNumber));
    for (int i = 1; i <= 10; ++i)
        ui->SnapInterval->addItem(i == 1 ? tr("1 second") : tr("%1 seconds").arg(i), i);
    for (int i = 2; i <= 10; ++i)
        ui->SnapNumber->addItem(tr("%1 pcs").arg(i), i);

    m_modeGroup = new QButtonGroup(this);
    m_modeGroup->addButton(ui->rbtnModeAuto, 0);
    m_modeGroup->addButton(ui->rbtnModeManual, 1);
    m_formatGroup = new QButtonGroup(this);
    m_formatGroup->addButton(ui->rbtnFormatBMP, 0);
    m_formatGroup->addButton(ui->rbtnFormatJPEG, 1);
    LoadConfig();
}

SysConfigPic::~SysConfigPic()
{
    delete ui;
}

void SysConfigPic::LoadConfig()
{
    CSnapshotParam r;
    svc()->GetSysConfig(SysConfigId::SNAPSHOT, &r);
    if (QAbstractButton* b = m_formatGroup->button(r.format))
        b->setChecked(true);
    if (QAbstractButton* b = m_modeGroup->button(r.mode))
        b->setChecked(true);
    SelectData(ui->SnapInterval, r.burstIntervalSec);
    SelectData(ui->SnapNumber, r.burstCount);
    ui->oImgPath->setText(r.folder);
    m_kept = r;
}

int SysConfigPic::SaveConfig()
{
    CSnapshotParam r = m_kept;
    r.burstIntervalSec = CurrentData(ui->SnapInterval);
    r.burstCount = CurrentData(ui->SnapNumber);
    r.format = m_formatGroup->checkedId();
    r.mode = m_modeGroup->checkedId();
    r.folder = ui->oImgPath->text();
    if (r == m_kept)
        return 0;
    const int rc = svc()->SetSysConfig(SysConfigId::SNAPSHOT, &r);
    if (rc == 0)
        m_kept = r;
    return rc;
}

void SysConfigPic::RestoreDefaults()
{
    RestoreRecord(SysConfigId::SNAPSHOT, [this] { LoadConfig(); });
}

void SysConfigPic::on_btnImgBrowse_clicked()
{
    QString path = ModalRunner::Process().Folder(this, tr("Select folder"), ui->oImgPath->text());
    if (path.isEmpty() || PathTooLong(path))
        return;
    if (!path.endsWith(QLatin1Char('/')))
        path += QLatin1Char('/');
    QString converted;
    CCommonUtil::ConvertFolderPath(path, converted);
    ui->oImgPath->setText(converted);
}

// ---- Log --------------------------------------------------------------------------

SysConfigLog::SysConfigLog(QWidget* parent)
    : QWidget(parent)
    , ui(new Ui::SysConfigLog)
{
    ui->setupUi(this);
    for (CustomBaseComboBox* box : {ui->oOpLog, ui->oAlarmLog}) {
        box->setView(new QListView(box));
        box->addItem(tr("10 Days"), 0);
        box->addItem(tr("30 Days"), 1);
        box->addItem(tr("60 Days"), 2);
        box->addItem(tr("Permanent"), 3);
    }
    LoadConfig();
}

SysConfigLog::~SysConfigLog()
{
    delete ui;
}

void SysConfigLog::LoadConfig()
{
    CLogParam r;
    svc()->GetSysConfig(SysConfigId::LOG, &r);
    SelectData(ui->oOpLog, r.operationLogRetention);
    SelectData(ui->oAlarmLog, r.alarmLogRetention);
    m_kept = r;
}

int SysConfigLog::SaveConfig()
{
    CLogParam r = m_kept;
    r.operationLogRetention = CurrentData(ui->oOpLog);
    r.alarmLogRetention = CurrentData(ui->oAlarmLog);
    if (r == m_kept)
        return 0;
    const int rc = svc()->SetSysConfig(SysConfigId::LOG, &r);
    if (rc == 0)
        m_kept = r;
    return rc;
}

void SysConfigLog::RestoreDefaults()
{
    RestoreRecord(SysConfigId::LOG, [this] { LoadConfig(); });
}

// ---- Service ---------------------------------------------------------------------

SysConfigService::SysConfigService(QWidget* parent)
    : QWidget(parent)
    , ui(new Ui::SysConfigService)
{
    ui->setupUi(this);
    ui->oInterval->setView(new QListView(ui->oInterval));
    ui->EnableSync->SetText(tr("Enable Auto Time Sync"));
    const std::pair<QString, int> entries[] = {
        {tr("5 Minutes"), 5}, {tr("15 Minutes"), 15}, {tr("30 Minutes"), 30},
        {tr("1 Hour"), 60},   {tr("2 Hours"), 120},   {tr("4 Hours"), 240},
        {tr("8 Hours"), 480}, {tr("12 Hours"), 720},  {tr("24 Hours"), 1440}};
    for (const auto& e : entries)
        ui->oInterval->addItem(e.first, e.second);
    LoadConfig();
    connect(ui->EnableSync, qOverload<>(&CustomCheck::clicked), this,
            &SysConfigService::EnableSync_clicked);
}

SysConfigService::~SysConfigService()
{
    delete ui;
}

void SysConfigService::LoadConfig()
{
    CServiceParam r;
    svc()->GetSysConfig(SysConfigId::SERVICE, &r);
    ui->EnableSync->SetChecked(r.autoTimeSync == 1);
    ui->oInterval->setEnabled(r.autoTimeSync == 1);
    SelectData(ui->oInterval, r.syncIntervalMin);
    m_kept = r;
}

int SysConfigService::SaveConfig()
{
    CServiceParam r = m_kept;
    r.autoTimeSync = ui->EnableSync->IsChecked() ? 1 : 0;
    // A stored interval the list does not offer stays as it is rather than
    // turning into 0 minutes.
    if (ui->oInterval->currentIndex() >= 0)
        r.syncIntervalMin = CurrentData(ui->oInterval);
    if (r == m_kept)
        return 0;
    const int rc = svc()->SetSysConfig(SysConfigId::SERVICE, &r);
    if (rc == 0)
        m_kept = r;
    return rc;
}

void SysConfigService::RestoreDefaults()
{
    RestoreRecord(SysConfigId::SERVICE, [this] { LoadConfig(); });
}

void SysConfigService::EnableSync_clicked()
{
    if (!ui->EnableSync->IsChecked()) {
        ui->oInterval->setEnabled(false);
        return;
    }
    const bool yes = MyMessagBox::ShowMessage(
                         1, tr("The device will sync time with your PC. Continue?"))
                     == 1;
    ui->EnableSync->SetChecked(yes);
    ui->oInterval->setEnabled(yes);
}

// ---- Attribute display -------------------------------------------------------------

SysConfigAttribute::SysConfigAttribute(QWidget* parent)
    : QWidget(parent)
    , ui(new Ui::SysConfigAttribute)
{
    ui->setupUi(this);
    m_buttons = {ui->btnMatchChnName, ui->btnMatchName,       ui->btnMatchTime,
                 ui->btnMatchLibName, ui->btnMatchSimilarity, ui->btnMatchTemp,
                 ui->btnMatchMask,    ui->btnNoMatchChnName,  ui->btnNoMatchTime,
                 ui->btnNoMatchTemp,  ui->btnNoMatchMask,     ui->btnSnapChnName,
                 ui->btnSnapTime,     ui->btnSnapTemp,        ui->btnSnapMask};
    for (QPushButton* b : m_buttons) {
        // The form names the button; the skin styles every toggle as one.
        b->setProperty("formName", b->objectName());
        b->setObjectName(QStringLiteral("btnAttribute"));
    }
    LoadConfig();
    ui->btnMatchLibName->hide();
}

SysConfigAttribute::~SysConfigAttribute()
{
    delete ui;
}

void SysConfigAttribute::LoadConfig()
{
    CAttributeParam r;
    svc()->GetSysConfig(SysConfigId::ATTRIBUTE, &r);
    for (size_t i = 0; i < m_buttons.size(); ++i)
        m_buttons[i]->setChecked(r.flags[i] == 1);
    m_kept = r;
}

int SysConfigAttribute::SaveConfig()
{
    CAttributeParam r;
    for (size_t i = 0; i < m_buttons.size(); ++i)
        r.flags[i] = m_buttons[i]->isChecked() ? 1 : 0;
    if (r == m_kept)
        return 0;
    const int rc = svc()->SetSysConfig(SysConfigId::ATTRIBUTE, &r);
    if (rc == 0) {
        m_kept = r;
        NoteRecordWritten();
    }
    return rc;
}

void SysConfigAttribute::RestoreDefaults()
{
    RestoreRecord(SysConfigId::ATTRIBUTE, [this] { LoadConfig(); });
}

// ---- Audio ---------------------------------------------------------------------------

SysConfigAudio::SysConfigAudio(QWidget* parent)
    : QWidget(parent)
    , ui(new Ui::SysConfigAudio)
{
    ui->setupUi(this);
    ui->oEncode->setView(new QListView(ui->oEncode));
    ui->oSample->setView(new QListView(ui->oSample));
    std::string language;
    svc()->GetSysConfig(SysConfigId::LANGUAGE, &language);
    ui->oEncode->addItem(QStringLiteral("G.711U"), 2);
    ui->oEncode->addItem(QStringLiteral("G.711A"), 1);
    if (language == "Chs")
        ui->oEncode->addItem(QStringLiteral("AAC-LC"), 6);
    ui->oSample->addItem(QStringLiteral("8"), 0);
    ui->oSample->addItem(QStringLiteral("16"), 1);
    // Renamed after the form connected the slots by name: the skin's
    // selector for it.
    ui->btnDefault->setObjectName(QStringLiteral("btnPublic"));
    LoadConfig();
    connect(ui->oEncode, qOverload<int>(&QComboBox::activated), this,
            &SysConfigAudio::changeRateState);
}

SysConfigAudio::~SysConfigAudio()
{
    delete ui;
}

void SysConfigAudio::LoadConfig()
{
    CAudioParam r;
    svc()->GetSysConfig(SysConfigId::AUDIO, &r);
    SelectData(ui->oEncode, r.compression);
    SelectData(ui->oSample, r.sampleRateIndex);
    changeRateState(0);
    m_kept = r;
}

void SysConfigAudio::changeRateState(int)
{
    // G.711 always goes with 8 kHz; only AAC-LC offers 16 kHz.
    if (ui->oEncode->currentIndex() >= 0 && ui->oEncode->currentData().toInt() == 6) {
        ui->oSample->setEnabled(true);
        return;
    }
    SelectData(ui->oSample, 0);
    ui->oSample->setEnabled(false);
}

int SysConfigAudio::SaveConfig()
{
    CAudioParam r = m_kept;
    r.compression = CurrentData(ui->oEncode);
    r.sampleRateIndex = CurrentData(ui->oSample);
    if (r == m_kept)
        return 0;
    const int rc = svc()->SetSysConfig(SysConfigId::AUDIO, &r);
    if (rc == 0)
        m_kept = r;
    return rc;
}

void SysConfigAudio::on_btnDefault_clicked()
{
    RestoreRecord(SysConfigId::AUDIO, [this] { LoadConfig(); });
}

#include "moc_sys_config_pages.cpp"
