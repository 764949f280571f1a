#include "config/sys_config_pages.h"

#include "config/sys_config_common.h"
#include "dialogs/my_messag_box.h"
#include "service_manager.h"
#include "widgets/combo_box_ex.h"
#include "widgets/custom_btn.h"
#include "widgets/custom_check.h"
#include "widgets/line_edit_ex.h"

#include <QButtonGroup>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListView>
#include <QRadioButton>
#include <QVBoxLayout>

using namespace SysConfigCommon;

namespace {

CServiceManager* svc()
{
    return CServiceManager::GetInstance();
}

CustomBaseComboBox* makeCombo(QWidget* parent, const char* name, int minWidth = 220)
{
    auto* box = new CustomBaseComboBox(parent);
    box->setObjectName(QLatin1String(name));
    box->setView(new QListView(box));
    box->setMinimumSize(minWidth, 25);
    return box;
}

CustomCheck* makeCheck(QWidget* parent, const char* name, const QString& text)
{
    auto* check = new CustomCheck(parent);
    check->setObjectName(QLatin1String(name));
    check->SetText(text);
    return check;
}

// Spacers keep a page's rows at its top left.
void closeGrid(QGridLayout* grid)
{
    grid->setColumnStretch(grid->columnCount(), 1);
    grid->setRowStretch(grid->rowCount(), 1);
}

} // namespace

// ---- Video ------------------------------------------------------------------

SysConfigVideo::SysConfigVideo(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("SysConfigVideo"));
    resize(633, 387);
    QGridLayout* grid = PageGrid(this);
    cbxProcess = makeCombo(this, "cbxProcess");
    cbxProcess->addItem(tr("Real Time Priority"), 0);
    cbxProcess->addItem(tr("Fluency Priority"), 1);
    cbxProcess->addItem(tr("Ultra-Low Delay"), 3);
    radAdaptionStream = new QRadioButton(tr("Adapt to Screen Layout"), this);
    radAdaptionStream->setObjectName(QStringLiteral("radAdaptionStream"));
    radDefaultStream = new QRadioButton(tr("Use Default Stream Type"), this);
    radDefaultStream->setObjectName(QStringLiteral("radDefaultStream"));
    cbxStreamtype = makeCombo(this, "cbxStreamtype");
    cbxStreamtype->addItem(tr("Main"), 0);
    cbxStreamtype->addItem(tr("Sub"), 1);
    cbxStreamtype->addItem(tr("Third"), 2);
    cbxDisplay = makeCombo(this, "cbxDisplay");
    cbxDisplay->addItem(tr("High Quality"), 0);
    cbxDisplay->addItem(tr("Normal Quality"), 1);
    cbxDisplay->addItem(tr("Auto"), 2);
    cbxProto = makeCombo(this, "cbxProto");
    cbxProto->addItem(QStringLiteral("UDP"), 0);
    cbxProto->addItem(QStringLiteral("TCP"), 1);
    cbxPolicy = makeCombo(this, "cbxPolicy");
    cbxPolicy->addItem(tr("Forwarding First"), 0);
    cbxPolicy->addItem(tr("Direct Connection First"), 1);
    labelPolicy = Label(tr("Stream Transmission Policy"), this);

    auto* stream = new QVBoxLayout;
    stream->setSpacing(10);
    stream->addWidget(radAdaptionStream);
    auto* def = new QHBoxLayout;
    def->setSpacing(10);
    def->addWidget(radDefaultStream);
    def->addWidget(cbxStreamtype);
    def->addStretch();
    stream->addLayout(def);

    int row = 0;
    grid->addWidget(Label(tr("Processing Mode"), this), row, 0);
    grid->addWidget(cbxProcess, row++, 1);
    grid->addWidget(Label(tr("Stream Type"), this), row, 0, Qt::AlignTop);
    grid->addLayout(stream, row++, 1);
    grid->addWidget(Label(tr("Display Mode"), this), row, 0);
    grid->addWidget(cbxDisplay, row++, 1);
    grid->addWidget(Label(tr("Stream Transmission Protocol"), this), row, 0);
    grid->addWidget(cbxProto, row++, 1);
    grid->addWidget(labelPolicy, row, 0);
    grid->addWidget(cbxPolicy, row++, 1);
    cbxMain = makeCheck(this, "cbxMain", tr("Play Main Stream in Maximized Live View Window"));
    cbxPTZ = makeCheck(this, "cbxPTZ", tr("Enable Short PTZ Control"));
    cbxIVA = makeCheck(this, "cbxIVA", tr("Enable VCA Rule"));
    cbxGPU = makeCheck(this, "cbxGPU", tr("Enable GPU Mode"));
    for (CustomCheck* c : {cbxMain, cbxPTZ, cbxIVA, cbxGPU})
        grid->addWidget(c, row++, 0, 1, 2);
    for (const char* name : {"H264IconLbl", "label_H264", "H265IconLbl", "label_H265"}) {
        auto* l = new QLabel(this);
        l->setObjectName(QLatin1String(name));
        m_gpuLabels << l;
    }
    auto* note = Label(
        tr("Note: The changed Display Mode takes effect after the program restarts."), this);
    note->setObjectName(QStringLiteral("TipText"));
    grid->addWidget(note, row++, 0, 1, 2);
    closeGrid(grid);

    cbxIVA->hide();
    cbxGPU->hide();
    labelPolicy->hide();
    cbxPolicy->hide();
    auto* group = new QButtonGroup(this);
    group->setExclusive(true);
    group->addButton(radAdaptionStream);
    group->addButton(radDefaultStream);
    radAdaptionStream->setChecked(true);
    cbxStreamtype->setEnabled(false);
    connect(radDefaultStream, &QRadioButton::toggled, this, &SysConfigVideo::OnDefaultStream);
    connect(cbxGPU, qOverload<>(&CustomCheck::clicked), this, &SysConfigVideo::on_cbxGPU_clicked);
    setTabOrder(cbxProcess, radAdaptionStream);
    setTabOrder(radAdaptionStream, radDefaultStream);
    setTabOrder(radDefaultStream, cbxStreamtype);
    setTabOrder(cbxStreamtype, cbxDisplay);
    setTabOrder(cbxDisplay, cbxProto);
    setTabOrder(cbxProto, cbxPolicy);
    on_cbxGPU_clicked();
    LoadConfig();
}

void SysConfigVideo::LoadConfig()
{
    CVideoParam r;
    svc()->GetSysConfig(SysConfigId::VIDEO, &r);
    SelectData(cbxProcess, r.processMode);
    SelectData(cbxDisplay, r.displayMode);
    SelectData(cbxProto, r.protocol);
    SelectData(cbxPolicy, r.transmissionPolicy);
    if (r.streamType == 255) {
        cbxStreamtype->setCurrentIndex(0);
        radAdaptionStream->setChecked(true);
    } else {
        SelectData(cbxStreamtype, r.streamType);
        radDefaultStream->setChecked(true);
    }
    cbxMain->SetChecked(r.mainStreamOnMaximize != 0);
    cbxIVA->SetChecked(r.vcaRule != 0);
    cbxPTZ->SetChecked(r.shortPtz != 0);
    m_kept = r;
}

void SysConfigVideo::OnDefaultStream(bool checked)
{
    if (!checked)
        cbxStreamtype->setCurrentIndex(0);
    cbxStreamtype->setEnabled(checked);
}

void SysConfigVideo::on_cbxGPU_clicked()
{
    // The GPU indicators stay hidden: the box is never offered.
    for (QLabel* l : qAsConst(m_gpuLabels))
        l->hide();
}

int SysConfigVideo::SaveConfig()
{
    CVideoParam r = m_kept;
    r.processMode = CurrentData(cbxProcess);
    r.displayMode = CurrentData(cbxDisplay);
    r.protocol = CurrentData(cbxProto);
    r.transmissionPolicy = CurrentData(cbxPolicy);
    r.vcaRule = cbxIVA->IsChecked() ? 1 : 0;
    r.shortPtz = cbxPTZ->IsChecked() ? 1 : 0;
    r.mainStreamOnMaximize = cbxMain->IsChecked() ? 1 : 0;
    r.streamType = radDefaultStream->isChecked() ? CurrentData(cbxStreamtype) : 255;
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
{
    setObjectName(QStringLiteral("SysConfigPic"));
    resize(593, 342);
    QGridLayout* grid = PageGrid(this);
    auto* auto_ = new QRadioButton(tr("Auto"), this);
    auto_->setObjectName(QStringLiteral("rbtnModeAuto"));
    auto* manual = new QRadioButton(tr("Manual"), this);
    manual->setObjectName(QStringLiteral("rbtnModeManual"));
    auto* jpeg = new QRadioButton(QStringLiteral("JPEG"), this);
    jpeg->setObjectName(QStringLiteral("rbtnFormatJPEG"));
    auto* bmp = new QRadioButton(QStringLiteral("BMP"), this);
    bmp->setObjectName(QStringLiteral("rbtnFormatBMP"));
    SnapInterval = makeCombo(this, "SnapInterval");
    SnapInterval->setFixedSize(220, 25);
    for (int i = 1; i <= 10; ++i)
        SnapInterval->addItem(i == 1 ? tr("1 second") : tr("%1 seconds").arg(i), i);
    SnapNumber = makeCombo(this, "SnapNumber");
    SnapNumber->setFixedSize(220, 25);
    for (int i = 2; i <= 10; ++i)
        SnapNumber->addItem(tr("%1 pcs").arg(i), i);
    oImgPath = new CustomEdit(this);
    oImgPath->setObjectName(QStringLiteral("oImgPath"));
    oImgPath->setReadOnly(true);
    oImgPath->setFixedSize(220, 25);
    auto* browse = new CustomMainBtn(this);
    browse->setObjectName(QStringLiteral("btnImgBrowse"));
    browse->setText(tr("Browse..."));
    browse->setFixedSize(80, 30);

    auto row = [this](std::initializer_list<QWidget*> ws, int spacing) {
        auto* h = new QHBoxLayout;
        h->setSpacing(spacing);
        for (QWidget* w : ws)
            h->addWidget(w);
        h->addStretch();
        return h;
    };
    auto* mode = Label(tr("Snapshot Mode"), this);
    mode->setObjectName(QStringLiteral("SnapMode"));
    grid->addWidget(mode, 0, 0);
    grid->addLayout(row({auto_, manual}, 20), 0, 1);
    grid->addWidget(Label(tr("Continuous Snapshot Interval"), this), 1, 0);
    grid->addWidget(SnapInterval, 1, 1);
    grid->addWidget(Label(tr("Continuous Snapshots"), this), 2, 0);
    grid->addWidget(SnapNumber, 2, 1);
    grid->addWidget(Label(tr("Snapshot Format"), this), 3, 0);
    grid->addLayout(row({jpeg, bmp}, 20), 3, 1);
    grid->addWidget(Label(tr("Image Save Path"), this), 4, 0);
    grid->addLayout(row({oImgPath, browse}, 7), 4, 1);
    closeGrid(grid);

    m_modeGroup = new QButtonGroup(this);
    m_modeGroup->addButton(auto_, 0);
    m_modeGroup->addButton(manual, 1);
    m_formatGroup = new QButtonGroup(this);
    m_formatGroup->addButton(bmp, 0);
    m_formatGroup->addButton(jpeg, 1);
    auto_->setChecked(true);
    jpeg->setChecked(true);
    QMetaObject::connectSlotsByName(this);
    LoadConfig();
}

void SysConfigPic::LoadConfig()
{
    CSnapshotParam r;
    svc()->GetSysConfig(SysConfigId::SNAPSHOT, &r);
    if (QAbstractButton* b = m_formatGroup->button(r.format))
        b->setChecked(true);
    if (QAbstractButton* b = m_modeGroup->button(r.mode))
        b->setChecked(true);
    SelectData(SnapInterval, r.burstIntervalSec);
    SelectData(SnapNumber, r.burstCount);
    oImgPath->setText(r.folder);
    m_kept = r;
}

int SysConfigPic::SaveConfig()
{
    CSnapshotParam r = m_kept;
    r.burstIntervalSec = CurrentData(SnapInterval);
    r.burstCount = CurrentData(SnapNumber);
    r.format = m_formatGroup->checkedId();
    r.mode = m_modeGroup->checkedId();
    r.folder = oImgPath->text();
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
    QString path = Choose(ChooseFolder, this, tr("Select folder"), oImgPath->text());
    if (path.isEmpty() || PathTooLong(path))
        return;
    if (!path.endsWith(QLatin1Char('/')))
        path += QLatin1Char('/');
    QString converted;
    CCommonUtil::ConvertFolderPath(path, converted);
    oImgPath->setText(converted);
}

// ---- Log --------------------------------------------------------------------------

SysConfigLog::SysConfigLog(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("SysConfigLog"));
    QGridLayout* grid = PageGrid(this);
    grid->setHorizontalSpacing(20);
    oOpLog = makeCombo(this, "oOpLog");
    oAlarmLog = makeCombo(this, "oAlarmLog");
    for (CustomBaseComboBox* box : {oOpLog, oAlarmLog}) {
        box->setMaximumWidth(220);
        box->addItem(tr("10 Days"), 0);
        box->addItem(tr("30 Days"), 1);
        box->addItem(tr("60 Days"), 2);
        box->addItem(tr("Permanent"), 3);
    }
    grid->addWidget(Label(tr("Save Operation Log For"), this), 0, 0);
    grid->addWidget(oOpLog, 0, 1);
    grid->addWidget(Label(tr("Save Alarm Log For"), this), 1, 0);
    grid->addWidget(oAlarmLog, 1, 1);
    closeGrid(grid);
    LoadConfig();
}

void SysConfigLog::LoadConfig()
{
    CLogParam r;
    svc()->GetSysConfig(SysConfigId::LOG, &r);
    SelectData(oOpLog, r.operationLogRetention);
    SelectData(oAlarmLog, r.alarmLogRetention);
    m_kept = r;
}

int SysConfigLog::SaveConfig()
{
    CLogParam r = m_kept;
    r.operationLogRetention = CurrentData(oOpLog);
    r.alarmLogRetention = CurrentData(oAlarmLog);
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
{
    setObjectName(QStringLiteral("SysConfigService"));
    QGridLayout* grid = PageGrid(this);
    EnableSync = makeCheck(this, "EnableSync", tr("Enable Auto Time Sync"));
    oInterval = makeCombo(this, "oInterval");
    const std::pair<QString, int> entries[] = {
        {tr("5 Minutes"), 5}, {tr("15 Minutes"), 15}, {tr("30 Minutes"), 30},
        {tr("1 Hour"), 60},   {tr("2 Hours"), 120},   {tr("4 Hours"), 240},
        {tr("8 Hours"), 480}, {tr("12 Hours"), 720},  {tr("24 Hours"), 1440}};
    for (const auto& e : entries)
        oInterval->addItem(e.first, e.second);
    grid->addWidget(EnableSync, 0, 0, 1, 2);
    auto* interval = new QHBoxLayout;
    interval->addSpacing(27);
    interval->addWidget(Label(tr("Interval"), this));
    interval->addSpacing(42);
    interval->addWidget(oInterval);
    interval->addStretch();
    grid->addLayout(interval, 1, 0, 1, 2);
    closeGrid(grid);
    LoadConfig();
    connect(EnableSync, qOverload<>(&CustomCheck::clicked), this,
            &SysConfigService::EnableSync_clicked);
}

void SysConfigService::LoadConfig()
{
    CServiceParam r;
    svc()->GetSysConfig(SysConfigId::SERVICE, &r);
    EnableSync->SetChecked(r.autoTimeSync == 1);
    oInterval->setEnabled(r.autoTimeSync == 1);
    SelectData(oInterval, r.syncIntervalMin);
    m_kept = r;
}

int SysConfigService::SaveConfig()
{
    CServiceParam r = m_kept;
    r.autoTimeSync = EnableSync->IsChecked() ? 1 : 0;
    // A stored interval the list does not offer stays as it is rather than
    // turning into 0 minutes.
    if (oInterval->currentIndex() >= 0)
        r.syncIntervalMin = CurrentData(oInterval);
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
    if (!EnableSync->IsChecked()) {
        oInterval->setEnabled(false);
        return;
    }
    const bool yes = MyMessagBox::ShowMessage(
                         1, tr("The device will sync time with your PC. Continue?"))
                     == 1;
    EnableSync->SetChecked(yes);
    oInterval->setEnabled(yes);
}

// ---- Attribute display -------------------------------------------------------------

SysConfigAttribute::SysConfigAttribute(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("SysConfigAttribute"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(22, 26, 22, 22);
    column->setSpacing(10);
    const char* names[15] = {"btnMatchChnName", "btnMatchName",       "btnMatchTime",
                             "btnMatchLibName", "btnMatchSimilarity", "btnMatchTemp",
                             "btnMatchMask",    "btnNoMatchChnName",  "btnNoMatchTime",
                             "btnNoMatchTemp",  "btnNoMatchMask",     "btnSnapChnName",
                             "btnSnapTime",     "btnSnapTemp",        "btnSnapMask"};
    const QString texts[15] = {tr("Channel Name"), tr("Name"),         tr("Time"),
                               tr("Library Name"), tr("Match Degree"), tr("Temperature"),
                               tr("Mask"),         tr("Channel Name"), tr("Time"),
                               tr("Temperature"),  tr("Mask"),         tr("Channel Name"),
                               tr("Time"),         tr("Temperature"),  tr("Mask ")};
    for (int i = 0; i < 15; ++i) {
        auto* b = new QPushButton(texts[i], this);
        // The form names the button; the skin styles every toggle as one.
        b->setProperty("formName", QLatin1String(names[i]));
        b->setObjectName(QStringLiteral("btnAttribute"));
        b->setCheckable(true);
        b->setFixedSize(95, 25);
        m_buttons[size_t(i)] = b;
    }
    struct Group
    {
        QString label;
        const char* name;
        int first;
        int last;
    };
    const Group groups[] = {{tr("Match Face Info Display"), "label_FaceMatch", 0, 6},
                            {tr("Not Match Face Info Display"), "label_NoMatch", 7, 10},
                            {tr("Face Snapshot Info Display"), "label_FaceSnap", 11, 14}};
    for (const Group& g : groups) {
        auto* label = Label(g.label, this);
        label->setObjectName(QLatin1String(g.name));
        column->addWidget(label);
        auto* grid = new QGridLayout;
        grid->setSpacing(10);
        for (int i = g.first; i <= g.last; ++i)
            grid->addWidget(m_buttons[size_t(i)], (i - g.first) / 4, (i - g.first) % 4);
        grid->setColumnStretch(4, 1);
        column->addLayout(grid);
    }
    column->addStretch();
    LoadConfig();
    m_buttons[3]->hide();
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
    if (rc == 0)
        m_kept = r;
    return rc;
}

void SysConfigAttribute::RestoreDefaults()
{
    RestoreRecord(SysConfigId::ATTRIBUTE, [this] { LoadConfig(); });
}

// ---- Audio ---------------------------------------------------------------------------

SysConfigAudio::SysConfigAudio(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("SysConfigAudio"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(22, 22, 22, 22);
    auto* form = new QGridLayout;
    form->setHorizontalSpacing(16);
    oEncode = makeCombo(this, "oEncode", 160);
    oEncode->setFixedWidth(160);
    oSample = makeCombo(this, "oSample", 160);
    oSample->setFixedWidth(160);
    std::string language;
    svc()->GetSysConfig(SysConfigId::LANGUAGE, &language);
    oEncode->addItem(QStringLiteral("G.711U"), 2);
    oEncode->addItem(QStringLiteral("G.711A"), 1);
    if (language == "Chs")
        oEncode->addItem(QStringLiteral("AAC-LC"), 6);
    oSample->addItem(QStringLiteral("8"), 0);
    oSample->addItem(QStringLiteral("16"), 1);
    form->addWidget(Label(tr("Audio Compression"), this), 0, 0);
    form->addWidget(oEncode, 0, 1);
    form->addWidget(Label(tr("Sampling Rate(KHz)"), this), 1, 0);
    form->addWidget(oSample, 1, 1);
    form->setColumnStretch(2, 1);
    column->addLayout(form);
    column->addStretch();
    auto* line = new QFrame(this);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    column->addWidget(line);
    auto* def = new QPushButton(tr("Default"), this);
    def->setObjectName(QStringLiteral("btnDefault"));
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(def);
    bottom->addStretch();
    column->addLayout(bottom);
    QMetaObject::connectSlotsByName(this);
    // Renamed after the connection by name: the skin's selector for it.
    def->setObjectName(QStringLiteral("btnPublic"));
    LoadConfig();
    connect(oEncode, qOverload<int>(&QComboBox::activated), this, &SysConfigAudio::changeRateState);
}

void SysConfigAudio::LoadConfig()
{
    CAudioParam r;
    svc()->GetSysConfig(SysConfigId::AUDIO, &r);
    SelectData(oEncode, r.compression);
    SelectData(oSample, r.sampleRateIndex);
    changeRateState(0);
    m_kept = r;
}

void SysConfigAudio::changeRateState(int)
{
    // G.711 always goes with 8 kHz; only AAC-LC offers 16 kHz.
    if (oEncode->currentIndex() >= 0 && oEncode->currentData().toInt() == 6) {
        oSample->setEnabled(true);
        return;
    }
    SelectData(oSample, 0);
    oSample->setEnabled(false);
}

int SysConfigAudio::SaveConfig()
{
    CAudioParam r = m_kept;
    r.compression = CurrentData(oEncode);
    r.sampleRateIndex = CurrentData(oSample);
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
