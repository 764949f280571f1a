#include "alarm/alarm_config_link_cfg.h"

#include "alarm/add_alarm_source_dlg.h"
#include "alarm/alarm_input.h"
#include "alarm/copy_alarm_cfg_dlg.h"
#include "common/camera_call.h"
#include "dialogs/my_messag_box.h"
#include "dialogs/pop_info.h"
#include "skin/style_sheet.h"
#include "skin/txt_err_code.h"
#include "skin/txt_rc.h"
#include "texts/alarm_texts.h"
#include "widgets/custom_btn.h"
#include "widgets/custom_check.h"
#include "widgets/custom_table_wdt.h"
#include "widgets/treemodel.h"
#include "widgets/treeviewex.h"

#include "service_manager.h"
#include "svc_codes.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QListView>
#include <QPushButton>
#include <QScrollArea>
#include <QTabWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <functional>

namespace {

constexpr int kNoType = 1205;
// An operator raises it from the client: the device keeps no parameters for
// it, so only its trigger actions are set.
constexpr int kManualAlarm = 1200;
constexpr int kColCheck = 0;
constexpr int kColName = 1;
constexpr int kColLive = 2;
constexpr int kColPreset = 3;
constexpr int kColOutput = 4;
constexpr int kColWall = 5;

std::function<void(QWidget*)>& mailSettingsOpener()
{
    static std::function<void(QWidget*)> opener;
    return opener;
}

void alarmConfigLinkCfgShowError(int code)
{
    PopInfo::GetInstance()->ShowMsg(PopMsg(0, TxtErrCode::GetInstance()->GetErrText(code)));
}

qint64 alarmConfigLinkCfgDeviceOfChannel(qint64 id)
{
    return static_cast<qint64>(static_cast<qint32>(id & 0xffffffffLL));
}

bool anyOf(int value, std::initializer_list<int> set)
{
    for (int v : set)
        if (v == value)
            return true;
    return false;
}

QString entryText(qint64 number, const std::string& name)
{
    return QStringLiteral("%1[%2]").arg(number).arg(QString::fromStdString(name));
}

// Refills a picker with " " and the resources, keeping the entry whose
// number was current when it is still listed.
void refill(QComboBox* box, const std::list<CResourceBean>& items)
{
    int keep = -1;
    std::string ignored;
    AlarmConfigLinkCfg::SplitNumberName(box->currentText(), keep, ignored);
    const bool had = box->currentText().contains(QLatin1Char('['));
    box->clear();
    box->addItem(QStringLiteral(" "), -1);
    for (const CResourceBean& r : items) {
        box->addItem(entryText(r.id, r.name), qlonglong(r.id));
        if (had && r.id == keep)
            box->setCurrentIndex(box->count() - 1);
    }
}

} // namespace

AlarmPresetComboBox::AlarmPresetComboBox(qint64 id, QWidget* parent)
    : CustomBaseComboBox(parent)
    , m_id(id)
{
    setView(new QListView(this));
}

void AlarmPresetComboBox::showPopup()
{
    CustomBaseComboBox::showPopup();
    if (m_reading)
        return;
    m_reading = true;
    CameraCall::ReadPresets(this, m_id, [this](int, const std::list<CResourceBean>& presets) {
        m_reading = false;
        refill(this, presets);
        if (view()->isVisible())
            CustomBaseComboBox::showPopup();
    });
}

SwitchComboBox::SwitchComboBox(qint64 id, QWidget* parent)
    : CustomBaseComboBox(parent)
    , m_id(id)
{
    setView(new QListView(this));
}

void SwitchComboBox::showPopup()
{
    // Opening the list used to drop the stored output, which the next save lost.
    std::list<CResourceBean> outputs;
    CServiceManager::GetInstance()->DevGetSwitchOutList(m_id, outputs);
    refill(this, outputs);
    CustomBaseComboBox::showPopup();
}

void AlarmConfigLinkCfg::SetMailSettingsOpener(std::function<void(QWidget*)> opener)
{
    mailSettingsOpener() = std::move(opener);
}

AlarmConfigLinkCfg::AlarmConfigLinkCfg(QWidget* parent)
    : QWidget(parent)
{
    BuildForm();
    m_wallGroup = new QButtonGroup(this);
    m_wallGroup->setExclusive(false);
    connect(m_wallGroup, QOverload<QAbstractButton*>::of(&QButtonGroup::buttonClicked), this,
            &AlarmConfigLinkCfg::onAlarmKVWallClicked);
    m_typeModel = new TreeModel(m_typeTree, false, this);
    m_typeDelegate = new TreeItemDelegate(true, false, this);
    m_typeDelegate->SetCustomColor(true, StyleSheet::GetInstance()->GetStyle(StyleId::COLOR_95));
    m_typeTree->setModel(m_typeModel);
    m_typeTree->setItemDelegate(m_typeDelegate);
    m_input = new AlarmInput(this);
    m_input->hide();
    m_paraLayout->addWidget(m_input);
    connect(m_input, &AlarmInput::showInputNumberSig, this,
            &AlarmConfigLinkCfg::showInputNumberSlot, Qt::DirectConnection);
    connect(m_typeTree, &TreeViewEx::click_left_button, this,
            &AlarmConfigLinkCfg::slotClickAlarmTypeTree);
    connect(this, &AlarmConfigLinkCfg::eventType, this, &AlarmConfigLinkCfg::showByEventType);
    connect(m_tabs, &QTabWidget::currentChanged, this, &AlarmConfigLinkCfg::showTabByIndex);
    m_events.Attach({EVENT_GROUP_DEVICE, EVENT_GROUP_SKIN});
    // The alarm types show once a device or camera is picked.
    m_typePanel->hide();
    LoadLinkConfig();
}

AlarmConfigLinkCfg::~AlarmConfigLinkCfg()
{
    m_events.Detach();
}

void AlarmConfigLinkCfg::BuildForm()
{
    setObjectName(QStringLiteral("AlarmConfigLinkCfg"));
    resize(907, 644);
    auto* outer = new QHBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    auto* border = new QFrame(this);
    border->setObjectName(QStringLiteral("AlarmConfigLeftBorder"));
    outer->addWidget(border);
    auto* borderLayout = new QHBoxLayout(border);
    borderLayout->setContentsMargins(0, 0, 0, 0);
    borderLayout->setSpacing(0);

    m_typePanel = new QFrame(border);
    m_typePanel->setObjectName(QStringLiteral("AlarmConfigRightBorder"));
    auto* typeLayout = new QVBoxLayout(m_typePanel);
    typeLayout->setContentsMargins(8, 6, 0, 0);
    typeLayout->setSpacing(0);
    auto* typeCaption = new QPushButton(tr("Alarm Type"), m_typePanel);
    typeCaption->setObjectName(QStringLiteral("PanelCtrl"));
    typeLayout->addWidget(typeCaption);
    m_typeTree = new TreeViewEx(m_typePanel);
    m_typeTree->setObjectName(QStringLiteral("AlarmTypeTree"));
    m_typeTree->setMinimumWidth(220);
    m_typeTree->setFrameShape(QFrame::NoFrame);
    typeLayout->addWidget(m_typeTree);
    borderLayout->addWidget(m_typePanel);

    m_rightFrame = new QFrame(border);
    m_rightFrame->setObjectName(QStringLiteral("AlarmConfigPanelBKG"));
    auto* rightLayout = new QVBoxLayout(m_rightFrame);
    rightLayout->setContentsMargins(0, 0, 0, 0);
    rightLayout->setSpacing(0);
    borderLayout->addWidget(m_rightFrame, 1);

    m_tabs = new QTabWidget(m_rightFrame);
    m_tabs->setObjectName(QStringLiteral("oAlarmTabWgt"));
    auto* paraTab = new QWidget;
    paraTab->setObjectName(QStringLiteral("tab_2"));
    auto* paraTabLayout = new QVBoxLayout(paraTab);
    paraTabLayout->setContentsMargins(0, 0, 0, 0);
    auto* scroll = new QScrollArea(paraTab);
    scroll->setObjectName(QStringLiteral("scrollArea"));
    scroll->setWidgetResizable(true);
    auto* scrollContents = new QWidget;
    scrollContents->setObjectName(QStringLiteral("scrollAreaWidgetContents"));
    auto* scrollLayout = new QVBoxLayout(scrollContents);
    m_paraLayout = new QHBoxLayout;
    m_paraLayout->setObjectName(QStringLiteral("oAlarmParaLayout"));
    scrollLayout->addLayout(m_paraLayout);
    m_configWidget = new QWidget(scrollContents);
    m_configWidget->setObjectName(QStringLiteral("oConfigurationWidget"));
    auto* grid = new QGridLayout(m_configWidget);
    m_paraBtn = new CustomIconBtn(m_configWidget);
    m_paraBtn->setObjectName(QStringLiteral("oAlarmParaBtn"));
    m_paraBtn->setText(tr("Configuration"));
    m_paraBtn->SetIcons(403, 404, 405);
    m_paraBtn->setMinimumSize(100, 20);
    m_paraBtn->setCursor(Qt::PointingHandCursor);
    grid->addWidget(m_paraBtn, 0, 0, Qt::AlignLeft | Qt::AlignTop);
    scrollLayout->addWidget(m_configWidget);
    scrollLayout->addStretch();
    scroll->setWidget(scrollContents);
    paraTabLayout->addWidget(scroll);
    m_tabs->addTab(paraTab, tr("Alarm Parameters"));

    m_actionsFrame = new QFrame;
    m_actionsFrame->setObjectName(QStringLiteral("frame_3"));
    auto* actionsLayout = new QVBoxLayout(m_actionsFrame);
    actionsLayout->setContentsMargins(0, 0, 0, 0);
    actionsLayout->setSpacing(0);
    auto* tools = new QFrame(m_actionsFrame);
    tools->setObjectName(QStringLiteral("AlarmConfigToolPanelBKG"));
    tools->setMinimumHeight(40);
    auto* toolLayout = new QHBoxLayout(tools);
    toolLayout->setContentsMargins(10, 0, 0, 0);
    toolLayout->setSpacing(6);
    m_addBtn = new CustomIconBtn(tools);
    m_addBtn->setObjectName(QStringLiteral("oAddBtn"));
    m_addBtn->setText(tr("Add"));
    m_addBtn->SetIcons(12, 13, 14);
    m_addBtn->setFixedHeight(30);
    m_deleteBtn = new CustomIconBtn(tools);
    m_deleteBtn->setObjectName(QStringLiteral("oDeleteBtn"));
    m_deleteBtn->setText(tr("Delete"));
    m_deleteBtn->SetIcons(18, 19, 20);
    m_deleteBtn->setFixedHeight(30);
    m_mailCheck = new CustomCheck(tools);
    m_mailCheck->setObjectName(QStringLiteral("checkSendMail"));
    m_mailCheck->SetText(tr("Send Email"));
    m_mailBtn = new CustomIconBtn(tools);
    m_mailBtn->setObjectName(QStringLiteral("btnMail"));
    m_mailBtn->setText(tr("Email Parameters"));
    m_mailBtn->SetIcons(27, 27, 28);
    toolLayout->addWidget(m_addBtn);
    toolLayout->addWidget(m_deleteBtn);
    toolLayout->addWidget(m_mailCheck);
    toolLayout->addWidget(m_mailBtn);
    toolLayout->addStretch();
    actionsLayout->addWidget(tools);
    m_table = new CustomTableWdt(m_actionsFrame);
    m_table->setObjectName(QStringLiteral("tableWidget"));
    m_table->SetCheckable(true);
    m_table->setColumnCount(6);
    m_table->SetHeaderLabels({QStringLiteral("\u221A"), tr("Triggered Camera"), tr("Live View"),
                              tr("Goto Preset"), tr("Alarm Output"), tr("To Video Wall")});
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->verticalHeader()->hide();
    m_table->horizontalHeader()->setStretchLastSection(true);
    const int widths[] = {30, 200, 120, 120, 200, 100};
    for (int c = 0; c < 6; ++c)
        m_table->setColumnWidth(c, widths[c]);
    actionsLayout->addWidget(m_table);
    m_tabs->addTab(m_actionsFrame, tr("Trigger Actions"));
    rightLayout->addWidget(m_tabs, 1);

    auto* bottom = new QFrame(m_rightFrame);
    bottom->setObjectName(QStringLiteral("AlarmConfigOptPanelBKG"));
    auto* bottomLayout = new QHBoxLayout(bottom);
    bottomLayout->setContentsMargins(bottomLayout->contentsMargins().left(), 10, 10, 10);
    bottomLayout->addStretch();
    m_saveBtn = new CustomMainBtn(bottom);
    m_saveBtn->setObjectName(QStringLiteral("btnPublic"));
    m_saveBtn->setText(tr("Save"));
    m_saveBtn->setFixedHeight(30);
    m_copyBtn = new CustomComBtn(bottom);
    m_copyBtn->setObjectName(QStringLiteral("IconToolBtn"));
    m_copyBtn->setText(tr("Copy To"));
    m_copyBtn->setFixedHeight(30);
    m_copyBtn->hide();
    bottomLayout->addWidget(m_saveBtn);
    bottomLayout->addWidget(m_copyBtn);
    rightLayout->addWidget(bottom);

    connect(m_paraBtn, &QPushButton::clicked, this, &AlarmConfigLinkCfg::on_oAlarmParaBtn_clicked);
    connect(m_mailBtn, &QPushButton::clicked, this, &AlarmConfigLinkCfg::on_btnMail_clicked);
    connect(m_saveBtn, &QPushButton::clicked, this, &AlarmConfigLinkCfg::on_oSaveBtn_clicked);
    connect(m_addBtn, &QPushButton::clicked, this, &AlarmConfigLinkCfg::on_oAddBtn_clicked);
    connect(m_deleteBtn, &QPushButton::clicked, this, &AlarmConfigLinkCfg::on_oDeleteBtn_clicked);
    connect(m_copyBtn, &QPushButton::clicked, this, &AlarmConfigLinkCfg::on_btnCopy_clicked);
}

void AlarmConfigLinkCfg::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    activateWindow();
    SetDefaultButton(m_saveBtn);
}

void AlarmConfigLinkCfg::Reset()
{
    // A new session starts with nothing picked: the alarm types of the last
    // session's device are no longer offered, and none stays chosen.
    m_deviceId = -1;
    m_channelId = -1;
    m_alarmType = kNoType;
    m_typeTree->setEnabled(false);
    m_typePanel->hide();
    m_tabs->setEnabled(false);
    m_rightFrame->setEnabled(false);
    m_actionsFrame->setEnabled(false);
    LoadLinkConfig();
}

int AlarmConfigLinkCfg::DeviceKind(qint64 id) const
{
    CDeviceBean d;
    if (CServiceManager::GetInstance()->DevGetElement(id, d) != 0)
        return -1;
    return d.kind;
}

void AlarmConfigLinkCfg::AddInputGroups(qint64 id, int, TreeItem* under)
{
    std::list<CResourceBean> inputs;
    if (CServiceManager::GetInstance()->DevGetSwitchInList(id, inputs) != 0 || inputs.empty())
        return;
    for (int type : {601, 602}) {
        TreeItem group(TreeNode(TREE_NODE_ORG_KIND2, qlonglong(type == 601 ? 4 : 5),
                                GetAlarmTypeText(type, 0)));
        group.expanded = true;
        TreeItem* g = m_typeModel->AddItem(group, under);
        for (const CResourceBean& in : inputs) {
            TreeItem node(
                TreeNode(TREE_NODE_ALARM_TYPE, qlonglong(type), QString::fromStdString(in.name)));
            m_typeModel->AddItem(node, g);
        }
    }
}

void AlarmConfigLinkCfg::OnSelDevice(qint64 id)
{
    AskSaveChanges();
    m_tabs->setEnabled(true);
    m_tabs->setTabEnabled(0, true);
    if (m_configWidget->isHidden()) {
        m_tabs->setCurrentIndex(1);
        m_tabs->setTabEnabled(0, false);
    } else {
        m_tabs->setCurrentIndex(0);
    }
    m_deviceId = id;
    m_deviceMode = true;
    m_alarmType = kNoType;
    CDeviceBean device;
    if (id == -1 || CServiceManager::GetInstance()->DevGetElement(id, device) != 0
        || !SvcIsOnlineStatus(device.status)) {
        m_deviceId = -1;
        m_typeTree->setEnabled(false);
        m_tabs->setEnabled(false);
        m_rightFrame->setEnabled(false);
        m_actionsFrame->setEnabled(false);
        m_typePanel->hide();
        LoadLinkConfig();
        return;
    }
    m_typeTree->setEnabled(true);
    m_tabs->setEnabled(false);
    m_rightFrame->setEnabled(false);
    m_actionsFrame->setEnabled(false);
    m_typePanel->show();
    if (device.kind != DEV_SUB_UNKNOWN) {
        m_typeModel->BeginUpdate(false);
        TreeItem group(TreeNode(TREE_NODE_ORG, qlonglong(3), tr("Device")));
        group.expanded = true;
        TreeItem* top = m_typeModel->AddItem(group, nullptr);
        auto addTypes = [&](const QList<int>& types) {
            for (int t : types) {
                TreeItem node(TreeNode(TREE_NODE_ALARM_TYPE, qlonglong(t), GetAlarmTypeText(t, 0)));
                m_typeModel->AddItem(node, top);
            }
        };
        if (device.kind == DEV_SUB_NVR || device.kind == DEV_SUB_CLOUD_NVR) {
            addTypes({18, 19, 16, 1, 9, 12, 14, 11});
            AddInputGroups(id, 3, top);
        } else if (device.kind == DEV_SUB_IPC || device.kind == DEV_SUB_CLOUD_IPC) {
            addTypes({22, 23, 24, 18, 19});
        } else if (device.kind == DEV_SUB_ADU || device.kind == DEV_SUB_ADU_KV) {
            std::list<int> codes;
            CServiceManager::GetInstance()->DevGetExpAlarmCapability(id, codes);
            addTypes(QList<int>(codes.begin(), codes.end()));
        } else {
            m_deviceId = -1;
        }
        m_typeModel->EndUpdate(true, false);
        m_typeTree->expandAll();
    }
    LoadLinkConfig();
}

void AlarmConfigLinkCfg::OnSelCamera(qint64 id)
{
    AskSaveChanges();
    m_tabs->setEnabled(true);
    m_tabs->setTabEnabled(0, true);
    if (m_configWidget->isHidden() && m_alarmType != 601 && m_alarmType != 501) {
        m_tabs->setCurrentIndex(1);
        m_tabs->setTabEnabled(0, false);
    } else {
        m_tabs->setCurrentIndex(0);
    }
    m_channelId = id;
    m_deviceId = id == -1 ? -1 : alarmConfigLinkCfgDeviceOfChannel(id);
    m_deviceMode = false;
    m_alarmType = kNoType;
    auto nothing = [this] {
        m_typeTree->setEnabled(false);
        m_tabs->setCurrentIndex(1);
        m_tabs->setEnabled(false);
        m_rightFrame->setEnabled(false);
        m_actionsFrame->setEnabled(false);
        m_typePanel->hide();
        LoadLinkConfig();
    };
    if (id == -1) {
        nothing();
        showByEventType(kNoType);
        return;
    }
    CDeviceBean device;
    if (CServiceManager::GetInstance()->DevGetElement(m_deviceId, device) != 0
        || !SvcIsOnlineStatus(device.status)) {
        m_deviceId = -1;
        nothing();
        return;
    }
    m_typePanel->show();
    m_typeTree->setEnabled(true);
    m_tabs->setEnabled(false);
    m_rightFrame->setEnabled(false);
    m_actionsFrame->setEnabled(false);
    m_typeModel->BeginUpdate(false);
    auto addGroup = [&](int number, const QString& caption) {
        TreeItem group(TreeNode(TREE_NODE_ORG, qlonglong(number), caption));
        group.expanded = true;
        return m_typeModel->AddItem(group, nullptr);
    };
    auto addTypes = [&](TreeItem* under, const QList<int>& types) {
        for (int t : types) {
            TreeItem node(TreeNode(TREE_NODE_ALARM_TYPE, qlonglong(t), GetAlarmTypeText(t, 0)));
            m_typeModel->AddItem(node, under);
        }
    };
    addTypes(addGroup(0, tr("Online/Offline")), {18, 19});
    addTypes(addGroup(1, tr("VCA")), {904, 905, 903, 911, 909, 906, 908, 915, 916, 914, 922, 925});
    TreeItem* events = addGroup(2, tr("Event"));
    AddInputGroups(id, 2, events);
    addTypes(events, {501, 502, 503, 504, 1200, 901, 902});
    if (device.kind == DEV_SUB_CLOUD_DOOR_STATION || device.kind == DEV_SUB_DOOR_STATION)
        addTypes(events, {505, 506});
    m_typeModel->EndUpdate(true, false);
    m_typeTree->expandAll();
    LoadLinkConfig();
    showByEventType(kNoType);
}

void AlarmConfigLinkCfg::slotClickAlarmTypeTree(long, const QModelIndex& index)
{
    TreeItem* item = m_typeModel->ItemOf(index);
    if (!item)
        return;
    if (item->bean.kind != TREE_NODE_ALARM_TYPE || !item->Parent()) {
        m_rightFrame->setEnabled(false);
        return;
    }
    m_tabs->setEnabled(true);
    m_rightFrame->setEnabled(true);
    m_actionsFrame->setEnabled(true);
    m_clickedName = item->bean.name;
    SelectAlarmType(int(TreeIdToInt64(item->bean.id)));
}

void AlarmConfigLinkCfg::SelectAlarmType(int type)
{
    AskSaveChanges();
    m_inputName = m_clickedName;
    m_alarmType = type;
    CDeviceBean device;
    if (CServiceManager::GetInstance()->DevGetElement(m_deviceId, device) != 0) {
        PopInfo::GetInstance()->ShowMsg(PopMsg(0, tr("The device does not exist.")));
        return;
    }
    if (device.kind == DEV_SUB_ADU || device.kind == DEV_SUB_ADU_KV || type == kManualAlarm) {
        m_configWidget->hide();
        m_tabs->setTabEnabled(0, false);
        m_tabs->setCurrentIndex(1);
    } else {
        m_configWidget->show();
        m_tabs->setTabEnabled(0, true);
        m_tabs->setCurrentIndex(0);
    }
    m_editAllowed = true;
    emit eventType(m_alarmType);
    LoadLinkConfig();
}

void AlarmConfigLinkCfg::showByEventType(int type)
{
    m_input->hide();
    if (type == 501) {
        m_configWidget->show();
    } else if (type == 601 || type == 602) {
        if (m_input->LoadDevice(int(m_deviceId)) == 0) {
            m_configWidget->hide();
            m_input->show();
        } else {
            m_configWidget->show();
        }
    }
}

void AlarmConfigLinkCfg::showTabByIndex(int index)
{
    if (index == 0 && !m_tabs->isTabEnabled(0))
        m_tabs->setCurrentIndex(1);
}

void AlarmConfigLinkCfg::showInputNumberSlot(std::list<CResourceBean> inputs)
{
    if (inputs.empty())
        m_editAllowed = false;
}

void AlarmConfigLinkCfg::on_oAlarmParaBtn_clicked()
{
    if (const int rc = CServiceManager::GetInstance()->DevGotoRemoteConfig(m_deviceId, 0))
        alarmConfigLinkCfgShowError(rc);
}

void AlarmConfigLinkCfg::on_btnMail_clicked()
{
    if (mailSettingsOpener())
        mailSettingsOpener()(this);
}

void AlarmConfigLinkCfg::on_oSaveBtn_clicked()
{
    SaveLinkConfig(true);
}

void AlarmConfigLinkCfg::onEventReport(const ServiceEvent& event)
{
    if ((event.code == SvcEvent::DEVICE_STATUS || event.code == SvcEvent::DEVICE_LINKAGE_CHANGED)
        && event.p1 == m_deviceId && m_deviceId != -1) {
        LoadLinkConfig();
    } else if (event.code == SvcEvent::SKIN_CHANGED) {
        m_typeDelegate->SetCustomColor(true,
                                       StyleSheet::GetInstance()->GetStyle(StyleId::COLOR_95));
    }
}

bool AlarmConfigLinkCfg::SplitNumberName(const QString& text, int& number, std::string& name)
{
    const int open = text.indexOf(QLatin1Char('['));
    if (open < 0)
        return false;
    bool ok = false;
    number = text.left(open).toInt(&ok, 10);
    if (!ok)
        return false;
    // The name runs to the last "]", so that a name holding brackets comes back whole.
    const int close = text.lastIndexOf(QLatin1Char(']'));
    const int end = close > open ? close : text.size();
    name = text.mid(open + 1, end - open - 1).toStdString();
    return true;
}

void AlarmConfigLinkCfg::AddRow(int row, qint64 id)
{
    CServiceManager* svc = CServiceManager::GetInstance();
    m_table->setRowHeight(row, 30);
    auto* check = new QCheckBox;
    connect(check, &QCheckBox::stateChanged, m_table,
            [this](int state) { m_table->slotAllCheckedChanged(state); });
    m_table->SetCellWidget(row, kColCheck, check, false);

    // A row links a camera (a channel) or a whole device; either way its
    // kind is its device's.
    CDeviceBean device;
    device.kind = DEV_SUB_UNKNOWN;
    svc->DevGetElement(alarmConfigLinkCfgDeviceOfChannel(id), device);
    CChannelBean channel;
    const bool camera = svc->GetChnInfo(id, channel) == 0 && channel.type == CHANNEL_TYPE_VIDEO;
    auto* name = new TableWidgetItemEx(QString::fromStdString(camera ? channel.name : device.name));
    name->setData(Qt::UserRole, qlonglong(id));
    m_table->setItem(row, kColName, name);

    // The wall shows the camera, or the device's first camera: a row without
    // video has nothing to send there.
    bool video = camera;
    if (!video) {
        std::list<CChannelBean> cameras;
        video = svc->DevGetChannelList(device.id, CHANNEL_TYPE_VIDEO, 0, cameras) == 0
                && !cameras.empty();
    }
    auto* wall = new QCheckBox;
    wall->setEnabled(video
                     && !(anyOf(device.kind, {DEV_SUB_UNKNOWN, DEV_SUB_ACCESS_TERMINAL})
                          || SvcIsCloudDeviceKind(device.kind)));
    m_wallGroup->addButton(wall, -1);
    m_table->SetCellWidget(row, kColWall, wall, false);

    auto* live = new CustomBaseComboBox;
    live->setView(new QListView(live));
    live->addItem(QStringLiteral(" "), -1);
    if (anyOf(device.kind, {DEV_SUB_UNKNOWN, DEV_SUB_NVR, DEV_SUB_IPC, DEV_SUB_CLOUD_DEVICE,
                            DEV_SUB_CLOUD_IPC, DEV_SUB_CLOUD_NVR, DEV_SUB_ACCESS_TERMINAL})) {
        live->setEnabled(false);
    } else {
        live->addItem(tr("%1 Second(s)").arg(10), 10);
        live->addItem(tr("%1 Second(s)").arg(30), 30);
        live->addItem(tr("%1 Minute").arg(1), 60);
        live->addItem(tr("%1 Minute(s)").arg(5), 300);
        live->addItem(tr("%1 Minute(s)").arg(15), 900);
        live->addItem(tr("%1 Minute(s)").arg(30), 1800);
        live->addItem(tr("%1 Minute(s)").arg(60), 3600);
    }
    m_table->SetCellWidget(row, kColLive, live, true);

    auto* output = new SwitchComboBox(id);
    output->addItem(QStringLiteral(" "), -1);
    std::list<CResourceBean> outputs;
    output->setEnabled(svc->DevGetSwitchOutList(id, outputs) == 0 && !outputs.empty());
    m_table->SetCellWidget(row, kColOutput, output, true);

    std::list<CResourceBean> presets;
    if (anyOf(device.kind, {DEV_SUB_DOOR_STATION, DEV_SUB_INTERCOM_36866,
                            DEV_SUB_CLOUD_INTERCOM_36870, DEV_SUB_CLOUD_DOOR_STATION})
        && svc->PtzGetPresetList(id, presets) == 0 && !presets.empty()) {
        auto* preset = new AlarmPresetComboBox(id);
        preset->addItem(QStringLiteral(" "), -1);
        m_table->SetCellWidget(row, kColPreset, preset, true);
    }
}

void AlarmConfigLinkCfg::ShowLinkConfig()
{
    m_mailCheck->SetChecked(m_stored.sendMail == 1);
    for (QAbstractButton* b : m_wallGroup->buttons())
        m_wallGroup->removeButton(b);
    m_table->clearContents();
    m_table->setRowCount(0);
    m_table->slotAllCheckedChanged();
    for (const auto& kv : m_stored.links) {
        const int row = m_table->rowCount();
        m_table->setRowCount(row + 1);
        AddRow(row, kv.first);
        const CAlarmLinkActBean& b = kv.second;
        if (b.liveSeconds != -1) {
            auto* live = qobject_cast<QComboBox*>(m_table->GetCellWidget(row, kColLive));
            const int at = live ? live->findData(b.liveSeconds) : -1;
            if (at >= 0)
                live->setCurrentIndex(at);
        }
        auto showChoice = [&](int column, int number, const std::string& text) {
            auto* box = qobject_cast<QComboBox*>(m_table->GetCellWidget(row, column));
            if (!box || number == -1)
                return;
            box->addItem(entryText(number, text), number);
            box->setCurrentIndex(box->count() - 1);
        };
        showChoice(kColPreset, b.preset, b.presetName);
        showChoice(kColOutput, b.output, b.outputName);
        if (b.toWall == 1)
            if (auto* wall = qobject_cast<QCheckBox*>(m_table->GetCellWidget(row, kColWall)))
                wall->setChecked(true);
    }
}

bool AlarmConfigLinkCfg::CollectLinkConfig(CAlarmLinkActCfg& cfg, bool warn)
{
    cfg.Clear();
    cfg.sendMail = m_mailCheck->IsChecked() ? 1 : 0;
    for (int row = 0; row < m_table->rowCount(); ++row) {
        CAlarmLinkActBean bean;
        const CAlarmLinkActBean none;
        if (auto* wall = qobject_cast<QCheckBox*>(m_table->GetCellWidget(row, kColWall)))
            bean.toWall = wall->isChecked() ? 1 : 0;
        if (auto* live = qobject_cast<QComboBox*>(m_table->GetCellWidget(row, kColLive)))
            bean.liveSeconds = live->currentData().isValid() ? live->currentData().toInt() : -1;
        if (auto* preset = qobject_cast<QComboBox*>(m_table->GetCellWidget(row, kColPreset)))
            if (!SplitNumberName(preset->currentText(), bean.preset, bean.presetName))
                bean.preset = -1;
        if (auto* output = qobject_cast<QComboBox*>(m_table->GetCellWidget(row, kColOutput)))
            if (!SplitNumberName(output->currentText(), bean.output, bean.outputName))
                bean.output = -1;
        if (bean == none) {
            if (warn) {
                PopInfo::GetInstance()->ShowMsg(PopMsg(
                    0, tr("Please select the alarm-triggered action in row %1.").arg(row + 1)));
                return false;
            }
            continue;
        }
        QTableWidgetItem* name = m_table->item(row, kColName);
        bean.id = name ? name->data(Qt::UserRole).toLongLong() : -1;
        cfg.links.emplace(bean.id, bean);
    }
    return true;
}

void AlarmConfigLinkCfg::SetEditable(bool on)
{
    for (QWidget* w :
         std::initializer_list<QWidget*>{m_saveBtn, m_copyBtn, m_addBtn, m_paraBtn, m_deleteBtn,
                                         m_table, m_mailCheck, m_mailBtn, m_actionsFrame})
        w->setEnabled(on);
    m_tabs->setTabEnabled(1, on);
    if (!on) {
        m_tabs->setCurrentIndex(1);
        m_tabs->setTabEnabled(0, false);
    }
}

qint64 AlarmConfigLinkCfg::LinkTarget() const
{
    if (m_alarmType != 18 && m_alarmType != 19)
        return m_deviceId;
    // Online and offline alarms of these devices are configured under their second id.
    CDeviceBean d;
    if (CServiceManager::GetInstance()->DevGetElement(m_deviceId, d) == 0
        && (d.kind == DEV_SUB_INTERCOM_36866 || d.kind == DEV_SUB_CLOUD_INTERCOM_36870))
        return d.parentId;
    return m_deviceId;
}

void AlarmConfigLinkCfg::LoadLinkConfig()
{
    CServiceManager* svc = CServiceManager::GetInstance();
    m_stored.Clear();
    if (m_deviceId == -1 || m_alarmType == kNoType) {
        SetEditable(false);
    } else {
        CDeviceBean device;
        if (svc->DevGetElement(m_deviceId, device) != 0 || !SvcIsOnlineStatus(device.status)) {
            SetEditable(false);
        } else {
            const QByteArray name = (m_alarmType == 601 || m_alarmType == 602)
                                        ? m_inputName.toUtf8()
                                        : QByteArray();
            const int rc = svc->AlarmGetLink(LinkTarget(), m_alarmType, name.constData(), m_stored);
            if (rc != 0) {
                m_stored.Clear();
                alarmConfigLinkCfgShowError(rc);
                SetEditable(false);
            } else {
                SetEditable(true);
                for (QWidget* w : std::initializer_list<QWidget*>{m_tabs, m_saveBtn, m_rightFrame,
                                                                  m_actionsFrame})
                    w->setEnabled(m_editAllowed);
            }
        }
    }
    ShowLinkConfig();
    if (svc->SessionQueryUserPermission(SvcRight::SYSTEM_CONFIG) == 0)
        m_mailBtn->setEnabled(false);
    CChannelBean caps;
    const qint64 capsId = m_deviceMode ? m_deviceId : m_channelId;
    const unsigned bit = m_deviceMode ? CHN_ABILITY_DEVICE_LINKAGE : CHN_ABILITY_CAMERA_LINKAGE;
    if (svc->GetChnInfo(capsId, caps) != 0 || (caps.ability & bit) == 0) {
        for (QWidget* w : std::initializer_list<QWidget*>{
                 m_mailCheck, m_mailBtn, m_saveBtn, m_copyBtn, m_addBtn, m_deleteBtn, m_table})
            w->setEnabled(false);
    }
}

bool AlarmConfigLinkCfg::SaveLinkConfig(bool warn)
{
    CAlarmLinkActCfg cfg;
    if (!CollectLinkConfig(cfg, warn))
        return false;
    const QByteArray name = (m_alarmType == 601 || m_alarmType == 602) ? m_inputName.toUtf8()
                                                                       : QByteArray();
    if (const int rc = CServiceManager::GetInstance()->AlarmSetLink(LinkTarget(), m_alarmType,
                                                                    name.constData(), cfg)) {
        alarmConfigLinkCfgShowError(rc);
        return false;
    }
    if ((m_alarmType == 601 || m_alarmType == 602) && m_input->isVisibleTo(m_tabs->widget(0)))
        m_input->SaveDevice(int(m_deviceId));
    m_stored = cfg;
    PopInfo::GetInstance()->ShowMsg(PopMsg(1, tr("Configuration succeeded")));
    return true;
}

void AlarmConfigLinkCfg::AskSaveChanges()
{
    if (m_deviceId == -1 || m_alarmType == kNoType)
        return;
    CAlarmLinkActCfg now;
    if (!CollectLinkConfig(now, false) || now == m_stored)
        return;
    if (MyMessagBox::ShowMessage(
            1,
            tr("Settings of the current alarm-triggered action have changed. Save the settings?"))
        == 1)
        SaveLinkConfig(false);
    else
        ShowLinkConfig();
}

void AlarmConfigLinkCfg::on_oAddBtn_clicked()
{
    QList<qint64> present;
    for (int row = 0; row < m_table->rowCount(); ++row)
        if (QTableWidgetItem* name = m_table->item(row, kColName))
            present.append(name->data(Qt::UserRole).toLongLong());
    AddAlarmSourceDlg dlg(present, this);
    if (dlg.exec() == QDialog::Accepted) {
        QList<qint64> ids;
        dlg.GetSelectedIds(ids);
        for (qint64 id : ids) {
            const int row = m_table->rowCount();
            m_table->setRowCount(row + 1);
            AddRow(row, id);
        }
    }
    m_table->slotAllCheckedChanged();
}

void AlarmConfigLinkCfg::on_oDeleteBtn_clicked()
{
    for (int row = m_table->rowCount() - 1; row >= 0; --row) {
        auto* check = qobject_cast<QCheckBox*>(m_table->GetCellWidget(row, kColCheck));
        if (check && check->isChecked()) {
            if (auto* wall = qobject_cast<QCheckBox*>(m_table->GetCellWidget(row, kColWall)))
                m_wallGroup->removeButton(wall);
            m_table->removeRow(row);
        }
    }
    m_table->slotAllCheckedChanged();
}

void AlarmConfigLinkCfg::on_btnCopy_clicked()
{
    CopyAlarmCfgDlg dlg(this);
    dlg.SetCopyMode(m_deviceMode);
    if (dlg.exec() != QDialog::Accepted)
        return;
    QList<qint64> ids;
    dlg.GetTargetIds(ids);
    CAlarmLinkActCfg cfg;
    if (ids.isEmpty() || !CollectLinkConfig(cfg, true))
        return;
    // Cameras keep their linkage under their device's id.
    std::list<long long> targets;
    for (qint64 id : ids) {
        const qint64 target = alarmConfigLinkCfgDeviceOfChannel(id);
        if (std::find(targets.begin(), targets.end(), target) == targets.end())
            targets.push_back(target);
    }
    // Stored under the same name as a save, so that the copies take effect:
    // only alarm inputs are told apart by name.
    const QByteArray name = (m_alarmType == 601 || m_alarmType == 602) ? m_inputName.toUtf8()
                                                                       : QByteArray();
    if (const int rc = CServiceManager::GetInstance()->CopyAlarmCfg(targets, m_alarmType,
                                                                    name.constData(), cfg))
        alarmConfigLinkCfgShowError(rc);
}

void AlarmConfigLinkCfg::onAlarmKVWallClicked(QAbstractButton* button)
{
    if (!button || !button->isChecked())
        return;
    for (QAbstractButton* other : m_wallGroup->buttons())
        if (other != button && other->isChecked())
            other->setChecked(false);
}

#include "moc_alarm_config_link_cfg.cpp"
