#include "alarm/alarm_config_sub_type.h"

#include "ui_alarm_config_sub_type.h"

#include "skin/style_sheet.h"
#include "skin/txt_rc.h"
#include "texts/alarm_texts.h"
#include "widgets/treemodel.h"
#include "widgets/treeviewex.h"

#include "service_manager.h"

#include <QListView>

#include <list>

namespace {

constexpr int kSelectAllId = 1;

// Every group of alarms a device site raises: device, video channel, VCA,
// alarm input and event alarms. The server's own alarms (group 5001) have
// their page; alarm control panels and door access raise the two types of
// kPanelAndDoorTypes.
QList<int> GroupsOfMainType(int mainType)
{
    switch (mainType) {
    case AlarmConfigSubType::MAIN_TYPE_ALL: return {5000, 5002, 5003, 5004, 5008};
    case AlarmConfigSubType::MAIN_TYPE_DEVICE: return {5000};
    case AlarmConfigSubType::MAIN_TYPE_VIDEO: return {5002};
    case AlarmConfigSubType::MAIN_TYPE_VCA: return {5003};
    case AlarmConfigSubType::MAIN_TYPE_ALARM_INPUT: return {5004};
    case AlarmConfigSubType::MAIN_TYPE_EVENT: return {5008};
    default: return {};
    }
}

// Alarm control panel and door access alarms, told apart by their sub-types.
const int kPanelAndDoorTypes[] = {701, 801};

} // namespace

AlarmConfigSubType::AlarmConfigSubType(int mode, QWidget* parent)
    : DialogEx(parent)
    , ui(new Ui::AlarmConfigSubType)
    , m_mode(mode)
{
    ui->setupUi(this);
    SetDefaultButton(ui->btnOK);
    m_model = new TreeModel(ui->oAlarmTypeTree, true, this);
    m_delegate = new TreeItemDelegate(true, false, this);
    m_delegate->SetCustomColor(true, StyleSheet::GetInstance()->GetStyle(StyleId::COLOR_94));
    ui->oAlarmTypeTree->setModel(m_model);
    ui->oAlarmTypeTree->setItemDelegate(m_delegate);
    ui->oAlarmTypeTree->setObjectName(QStringLiteral("AlarmConfigSubType"));
    ui->oAlarmTypeTree->setRootIsDecorated(false);
    ui->line->setObjectName(QStringLiteral("Line"));
    ui->oSearchEdit->SetInGroup(true);
    connect(ui->oSearchEdit, &SearchEdit::input_changed, this, &AlarmConfigSubType::on_FilterAlarm);
    connect(ui->oAlarmTypeTree, &TreeViewEx::sig_switch_style, this,
            &AlarmConfigSubType::slotSwitchStyle, Qt::QueuedConnection);

    ui->cbx_alarmMainType->setView(new QListView(ui->cbx_alarmMainType));
    ui->cbx_alarmMainType->addItem(tr("All"), int(MAIN_TYPE_ALL));
    ui->cbx_alarmMainType->addItem(tr("Device"), int(MAIN_TYPE_DEVICE));
    ui->cbx_alarmMainType->addItem(tr("Video Channel"), int(MAIN_TYPE_VIDEO));
    ui->cbx_alarmMainType->addItem(tr("VCA"), int(MAIN_TYPE_VCA));
    ui->cbx_alarmMainType->addItem(tr("Alarm Input"), int(MAIN_TYPE_ALARM_INPUT));
    ui->cbx_alarmMainType->addItem(tr("Event"), int(MAIN_TYPE_EVENT));
    ui->cbx_alarmMainType->setCurrentIndex(0);
    connect(ui->cbx_alarmMainType, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &AlarmConfigSubType::slotChangeAlarmType);
    setWindowTitle(tr("Alarm Type"));
    SetTitle(tr("Alarm Type"));
    slotChangeAlarmType(0);

    QList<AlarmTypeItem> all;
    GetTypesOfMainType(MAIN_TYPE_ALL, all);
    m_typeCount = all.size();
}

AlarmConfigSubType::~AlarmConfigSubType()
{
    ui->oAlarmTypeTree->setItemDelegate(nullptr);
    ui->oAlarmTypeTree->setModel(nullptr);
    delete ui;
}

void AlarmConfigSubType::GetTypesOfMainType(int mainType, QList<AlarmTypeItem>& out)
{
    for (int group : GroupsOfMainType(mainType)) {
        std::list<long long> codes;
        CServiceManager::GetInstance()->GetAlarmType(group, codes);
        for (long long code : codes)
            out.append({int(code), GetAlarmTypeText(int(code), -1)});
    }
    if (mainType == MAIN_TYPE_ALL) {
        for (int code : kPanelAndDoorTypes)
            out.append({code, GetAlarmTypeText(code, -1)});
    }
}

void AlarmConfigSubType::RestoreSelection(int mainType)
{
    const int index = ui->cbx_alarmMainType->findData(mainType);
    if (index >= 0)
        ui->cbx_alarmMainType->setCurrentIndex(index);
    m_working = m_confirmed;
    m_model->SetCheckedIds(m_working, TREE_NODE_ALARM_TYPE);
    slotChangeAlarmType(index);
}

void AlarmConfigSubType::SelectAllTypes()
{
    m_shownMainType = MAIN_TYPE_ALL;
    QList<AlarmTypeItem> all;
    GetTypesOfMainType(MAIN_TYPE_ALL, all);
    m_working.clear();
    for (const AlarmTypeItem& t : all)
        m_working.append(t.code);
    m_confirmed = m_working;
    m_model->SetCheckedIds(m_working, TREE_NODE_ALARM_TYPE);
}

void AlarmConfigSubType::ResetToAll()
{
    m_confirmed.clear();
    m_working.clear();
    m_confirmedMainType = MAIN_TYPE_ALL;
    ui->cbx_alarmMainType->setCurrentIndex(0);
    SelectAllTypes();
}

void AlarmConfigSubType::MergeCheckedTypes()
{
    QList<AlarmTypeItem> listed;
    GetTypesOfMainType(m_shownMainType, listed);
    QList<qint64> checked;
    m_model->GetCheckedIds(checked, TREE_NODE_ALARM_TYPE, false, true);
    for (const AlarmTypeItem& t : listed) {
        if (checked.contains(t.code)) {
            if (!m_working.contains(t.code))
                m_working.append(t.code);
        } else {
            m_working.removeOne(t.code);
        }
    }
}

void AlarmConfigSubType::RebuildTree()
{
    m_model->BeginUpdate(false);
    if (!m_shownTypes.isEmpty()) {
        TreeItem root(TreeNode(TREE_NODE_NONE, qlonglong(kSelectAllId), tr("Select All")));
        root.expanded = true;
        TreeItem* top = m_model->AddItem(root, nullptr);
        for (const AlarmTypeItem& t : m_shownTypes) {
            TreeItem item(TreeNode(TREE_NODE_ALARM_TYPE, qlonglong(t.code), t.text));
            m_model->AddItem(item, top);
        }
    }
    m_model->EndUpdate(true, false);
    ui->oAlarmTypeTree->expandAll();
    m_model->SetCheckedIds(m_working, TREE_NODE_ALARM_TYPE);
}

void AlarmConfigSubType::slotChangeAlarmType(int)
{
    MergeCheckedTypes();
    m_shownMainType = ui->cbx_alarmMainType->currentData().toInt();
    m_shownTypes.clear();
    GetTypesOfMainType(m_shownMainType, m_shownTypes);
    RebuildTree();
    const QString keyword = ui->oSearchEdit->GetKeyword();
    if (!keyword.isEmpty())
        m_model->Filter(keyword);
}

void AlarmConfigSubType::on_FilterAlarm(const QString& text)
{
    m_model->Filter(text);
}

void AlarmConfigSubType::slotSwitchStyle()
{
    m_delegate->SetCustomColor(true, StyleSheet::GetInstance()->GetStyle(StyleId::COLOR_94));
    ui->oAlarmTypeTree->viewport()->update();
}

void AlarmConfigSubType::on_btnOK_clicked()
{
    if (m_mode == MODE_PANEL_SET || m_mode == MODE_DOOR_SET) {
        CServiceManager* svc = CServiceManager::GetInstance();
        std::list<long long> panel;
        std::list<long long> door;
        svc->GetAlarmType(5005, panel);
        svc->GetAlarmType(5006, door);
        QList<qint64> checked;
        m_model->GetCheckedIds(checked, TREE_NODE_ALARM_TYPE, true, true);
        std::list<long long>& target = m_mode == MODE_PANEL_SET ? panel : door;
        target.assign(checked.begin(), checked.end());
        svc->InitAlarmSubType(panel, door);
    }
    m_confirmedMainType = ui->cbx_alarmMainType->currentData().toInt();
    slotChangeAlarmType(ui->cbx_alarmMainType->currentIndex());
    m_confirmed = m_working;
    accept();
}

void AlarmConfigSubType::on_btnCancel_clicked()
{
    reject();
}

#include "moc_alarm_config_sub_type.cpp"
