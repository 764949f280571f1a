/*
 * Keeps the newest alarms and shows them in a table that is filtered by level and type. Alarms
 * come in through the feed's arrived signal and go to the front of m_alarmList, while the model
 * reads a second list, m_shownList. The first is copied over the second in a refresh, run by the
 * one-shot timer or by showing the tab, and after an acknowledgement. The filters and the checks
 * live in the model (m_levelList, m_typeList, m_checkList), so each change to them here has to end
 * with RefreshModel. The sound switch takes a way of its own: a click writes the stored setting,
 * and the notification that comes back repaints the button.
 */
#include "alarm/alarmrecord_latest.h"

#include "ui_alarmrecord_latest.h"

#include "alarm/alarm_config_sub_type.h"
#include "alarm/alarm_record_confirm_dlg.h"
#include "alarm/alarm_record_level.h"
#include "alarm/alarm_record_model_ex.h"
#include "alarm/alarmrecord_linkpicture.h"
#include "common/capture_feed.h"
#include "common/clock_timer.h"
#include "dialogs/pop_info.h"
#include "skin/style_sheet.h"
#include "texts/alarm_texts.h"
#include "widgets/custom_check.h"

#include "service_manager.h"
#include "svc_codes.h"
#include "svc_sys_config.h"

#include <QHeaderView>
#include <QPushButton>

namespace {

// Levels run from 0 to 4 here; the model's level list holds these same numbers.
constexpr int kLevelCount = 5;

void ShowNotice(const QString& text)
{
    PopInfo::GetInstance()->ShowMsg(PopMsg(1, text));
}

} // namespace

AlarmRecordLatest::AlarmRecordLatest(QWidget* parent, CaptureFeed* feed)
    : QWidget(parent)
    , ui(new Ui::AlarmRecordLatest)
    , m_feed(feed)
{
    ui->setupUi(this);
    ui->frame_2->setObjectName(QStringLiteral("PanelBackgroud1"));
    ui->frame_3->setObjectName(QStringLiteral("OptUpPanelBKG"));
    ui->btnAlarmType->setObjectName(QStringLiteral("BtnAlarmType"));
    ui->latestConfirmBTN->SetIcons(505, 506, 507);

    AlarmRecordViewEx* view = ui->latestTableView;
    // The model keeps the address of m_shownList, so that list is only ever assigned to or cleared
    // in place. It gets no parent, which leaves its deletion to the destructor.
    m_pModel = new ALarmRecordModelEx(view, &m_shownList, nullptr);
    m_pModel->sort(1, Qt::DescendingOrder);
    view->setModel(m_pModel);
    view->setItemDelegate(new AlarmDelegate(this, view, &m_shownList));
    view->setColumnWidth(0, 25);
    view->setColumnWidth(1, 150);
    view->setColumnWidth(2, 300);
    view->setColumnWidth(3, 200);
    view->setColumnWidth(4, 150);
    view->setColumnWidth(5, 150);
    view->setColumnHidden(5, true);
    for (int section : {1, 3, 4, 6})
        view->horizontalHeader()->setSectionResizeMode(section, QHeaderView::Stretch);
    view->verticalHeader()->setDefaultSectionSize(36);

    // 1. Every type is chosen at first.
    m_pTypePicker = new AlarmConfigSubType(AlarmConfigSubType::MODE_RECORD_FILTER, this);
    m_pTypePicker->SelectAllTypes();
    ui->alarmSubTypeEdit->setText(tr("All"));

    // 2. The refresh timer.
    m_pRefreshTimer = new ClockTimer(this);
    // Single shot: one burst of alarms ends in one refresh, and the next alarm has to start the
    // timer again.
    m_pRefreshTimer->setSingleShot(true);
    connect(m_pRefreshTimer, &ClockTimer::timeout, this, &AlarmRecordLatest::OnRefreshAllDelay);

    // 3. Levels: all shown.
    BuildLevelButtons();
    // The check is set first because OnSelectLevelAll reads it and copies its state to the level
    // buttons, which must exist by then.
    m_pSelectAll->SetChecked(true);
    OnSelectLevelAll();

    // 4. Connections.
    connect(ui->btnAlarmSound, &QPushButton::clicked, this, &AlarmRecordLatest::OnClickAlarmSound);
    connect(this, &AlarmRecordLatest::alarmSound_changed, this,
            &AlarmRecordLatest::UpdateAlarmSound);
    connect(view, &AlarmRecordViewEx::getAlarmInfoSignal, this,
            &AlarmRecordLatest::OnGetAlarmInfoSlot);
    connect(this, &AlarmRecordLatest::getAlarmInfoSignal, m_pModel,
            &ALarmRecordModelEx::OnGetAlarmInfoSlot);
    connect(view, &AlarmRecordViewEx::pressAlarmInfo, this,
            &AlarmRecordLatest::OnPressAlarmInfoSlot);
    connect(view, &AlarmRecordViewEx::openPreviewSig, m_pModel,
            &ALarmRecordModelEx::openPreviewSlot);
    if (auto* header = qobject_cast<TableViewHeaderEx*>(view->horizontalHeader()))
        connect(m_pModel, &ModelEx::AllCheckedChanged, header, &TableViewHeaderEx::setbCheckedType);
    connect(view, &AlarmRecordViewEx::hideViewSig, m_pModel, &ALarmRecordModelEx::hideViewSlot);
    connect(ui->latestConfirmBTN, &QPushButton::clicked, this,
            &AlarmRecordLatest::latestConfirmBtn_slot);
    connect(view->horizontalHeader(), &QHeaderView::sectionPressed, this,
            &AlarmRecordLatest::onLateViewHeaderClicked);
    connect(view, &QAbstractItemView::doubleClicked, this,
            &AlarmRecordLatest::doubleClickedLatest_slot);
    connect(view, &QAbstractItemView::entered, this, &AlarmRecordLatest::mouseEnterLatestTableView);
    connect(ui->btnAlarmType, &QPushButton::clicked, this, &AlarmRecordLatest::slotAlarmType);
    connect(m_pSelectAll, QOverload<>::of(&CustomCheck::clicked), this,
            &AlarmRecordLatest::OnSelectLevelAll);
    for (QPushButton* b : m_levelButtons)
        connect(b, &QPushButton::clicked, this, &AlarmRecordLatest::OnSelectLevel);

    // The picture pane: wired to the table, hidden in this list.
    m_pLinkAction = new AlarmRecordLinkAction(ui->frame);
    m_pLinkAction->setObjectName(QStringLiteral("oLinkAction"));
    m_pLinkAction->setFixedWidth(350);
    ui->horizontalLayout_work->addWidget(m_pLinkAction);
    // A request for pictures goes from the model to the pane, and the pane's answer that it has
    // something to show goes back to the model.
    connect(m_pModel, &ALarmRecordModelEx::open_latest_pic, m_pLinkAction,
            &AlarmRecordLinkAction::open_picture);
    connect(m_pLinkAction, &AlarmRecordLinkAction::open_link_action, m_pModel,
            &ALarmRecordModelEx::OnOpenLatestPicture);
    connect(this, &AlarmRecordLatest::ResetCtrlSignal, m_pLinkAction,
            &AlarmRecordLinkAction::ResetCtrlSignal);
    m_pLinkAction->hide();

    // 6. The alarms kept before the tab was made and those to come, the
    // sound switch, skin changes.
    if (!m_feed) {
        // The feed made here is a child of the tab and goes with it; m_ownFeed lets ResetPage
        // empty it.
        m_feed = new CaptureFeed({}, kMaxAlarms, this);
        m_feed->AttachAlarms();
        m_ownFeed = true;
    }
    // This fills m_alarmList only. The table stays empty until the first show copies the list to
    // m_shownList.
    LoadFromFeed();
    connect(m_feed, &CaptureFeed::arrived, this, &AlarmRecordLatest::OnAlarmArrived);
    m_sound.Attach(&CServiceManager::AlarmSoundAttachEvent,
                   &CServiceManager::AlarmSoundDetachEvent);
    m_events.Attach({EVENT_GROUP_SKIN});

    // 7. The sound switch as stored.
    CAlarmParam param;
    CServiceManager::GetInstance()->GetSysConfig(SysConfigId::ALARM, &param);
    m_bSoundOn = param.soundEnabled != 0;
    UpdateAlarmSound();

    ui->oAlarmLevelSpacer->hide();
}

// The order matters: the observers and the feed are cut off first, because a shared feed can
// outlive the tab and would go on reporting to it. The view then lets go of the model before the
// model is deleted.
AlarmRecordLatest::~AlarmRecordLatest()
{
    m_sound.Detach();
    m_events.Detach();
    disconnect(m_feed, nullptr, this, nullptr);
    ui->latestTableView->setModel(nullptr);
    delete m_pModel;
    delete ui;
}

void AlarmRecordLatest::BuildLevelButtons()
{
    m_pSelectAll = new CustomCheck(this);
    m_pSelectAll->SetText(tr("Select All"));
    ui->oAlarmLevelLayout->addWidget(m_pSelectAll);
    for (int level = 0; level < kLevelCount; ++level) {
        auto* b = new QPushButton(this);
        b->setObjectName(QStringLiteral("btnAlarmLevel"));
        b->setCheckable(true);
        // The picture names count from 1: level 0 shows AlarmLevel1.png and level 4 shows
        // AlarmLevel5.png.
        b->setIcon(QIcon(QStringLiteral(":/piccommon/button/AlarmLevel%1.png").arg(level + 1)));
        AlarmRecordLevel::SetLevelText(b, GetAlarmLevelText(level));
        ui->oAlarmLevelLayout->addWidget(b);
        m_levelButtons.append(b);
    }
}

QString AlarmRecordLatest::TypeFieldText() const
{
    return ui->alarmSubTypeEdit->text();
}

// Walks the feed in its own order and puts each alarm in front of the last, so the event kept last
// ends up on top. Events without an alarm are skipped, and whatever exceeds kMaxAlarms is cut from
// the old end.
void AlarmRecordLatest::LoadFromFeed()
{
    m_alarmList.clear();
    for (const ServiceEvent& event : m_feed->Kept())
        if (event.alarm)
            m_alarmList.prepend(*event.alarm);
    while (m_alarmList.size() > kMaxAlarms)
        m_alarmList.removeLast();
}

void AlarmRecordLatest::OnAlarmArrived(const ServiceEvent& event)
{
    if (event.alarm)
        OnAlarmReport(*event.alarm);
}

void AlarmRecordLatest::OnAlarmReport(const CAlarmBean& alarm)
{
    m_pModel->ReadAhead(alarm.sourceId);
    m_alarmList.prepend(alarm);
    // With 300 alarms held, the 301st goes in at the top and the one at the bottom, the oldest,
    // drops out.
    while (m_alarmList.size() > kMaxAlarms)
        m_alarmList.removeLast();
    // A running timer is not started again, or a steady stream would put the refresh off for ever.
    // An alarm at 0 ms starts it; others at 200 and 900 ms join the same refresh at 1000 ms. A
    // hidden tab starts no timer.
    if (isVisible() && !m_bRefreshPending) {
        m_bRefreshPending = true;
        m_pRefreshTimer->start(kRefreshDelayMs);
    }
}

void AlarmRecordLatest::OnRefreshAllDelay()
{
    // showEvent comes here too, perhaps with the timer still running; stopping it saves a second
    // refresh for the same alarms.
    m_bRefreshPending = false;
    m_pRefreshTimer->stop();
    // QList shares its data: the copy is cheap when nothing changed.
    m_shownList = m_alarmList;
    m_pModel->RefreshModel();
}

void AlarmRecordLatest::showEvent(QShowEvent* event)
{
    // Alarms that came while the tab was hidden started no timer, so this call is what brings them
    // to the table.
    OnRefreshAllDelay();
    QWidget::showEvent(event);
}

void AlarmRecordLatest::OnSelectLevelAll()
{
    // setChecked does not emit clicked, so the buttons change without a filter run for each;
    // OnSelectLevel then runs once for them all.
    const bool on = m_pSelectAll->IsChecked();
    for (QPushButton* b : m_levelButtons)
        b->setChecked(on);
    OnSelectLevel();
}

void AlarmRecordLatest::OnSelectLevel()
{
    // The filter is rebuilt from the buttons on every click. With levels 0 and 2 checked the list
    // becomes {0, 2}, and "Select All" loses its mark because 2 of 5 are on; checking the other
    // three sets it again.
    m_pModel->m_levelList.clear();
    for (int level = 0; level < m_levelButtons.size(); ++level) {
        if (m_levelButtons[level]->isChecked())
            m_pModel->m_levelList.append(level);
    }
    m_pSelectAll->SetChecked(m_pModel->m_levelList.size() == m_levelButtons.size());
    m_pModel->RefreshModel();
}

// Leaving the dialog by anything but OK returns before the text field or the filter is touched.
void AlarmRecordLatest::slotAlarmType()
{
    m_pTypePicker->RestoreSelection(m_pTypePicker->GetMainType());
    if (m_pTypePicker->exec() != QDialog::Accepted)
        return;
    const QList<qint64> codes = m_pTypePicker->GetSelectedTypes();
    QString text;
    // A full choice is recognised by its count and shown as "All"; otherwise the field lists the
    // type names, joined by commas.
    if (codes.size() == m_pTypePicker->GetTypeCount()) {
        text = tr("All");
    } else {
        QStringList names;
        for (qint64 code : codes)
            names << GetAlarmTypeText(int(code), -1);
        text = names.join(QLatin1Char(','));
    }
    ui->alarmSubTypeEdit->clear();
    ui->alarmSubTypeEdit->setText(text);
    m_chosenTypes.clear();
    for (qint64 code : codes)
        m_chosenTypes.append(int(code));
    // "All" hides no alarm the list holds, the server's own included.
    m_pModel->m_typeList = codes.size() == m_pTypePicker->GetTypeCount()
                               ? ALarmRecordModelEx::EveryType()
                               : m_chosenTypes;
    m_pModel->RefreshModel();
}

bool AlarmRecordLatest::Acknowledge(std::list<long long>& ids)
{
    AlarmRecordConfirmDlg dlg(nullptr);
    dlg.SetAlarmIds(ids);
    return dlg.exec() == QDialog::Accepted;
}

void AlarmRecordLatest::latestConfirmBtn_slot()
{
    const QList<qint64> checked = m_pModel->m_checkList;
    if (checked.isEmpty()) {
        ShowNotice(tr("Please select at least one record."));
        return;
    }
    // The dialog takes a std::list of long long, so the 64-bit ids are copied over without
    // narrowing.
    std::list<long long> ids(checked.begin(), checked.end());
    if (Acknowledge(ids))
        removeData_slot();
}

void AlarmRecordLatest::doubleClickedLatest_slot(const QModelIndex& index)
{
    if (!index.isValid() || index.row() >= m_shownList.size())
        return;
    // A double click does not pass through the acknowledge button, so the button being disabled
    // would not stop it; the right is asked for here as well.
    if (CServiceManager::GetInstance()->SessionQueryUserPermission(SvcRight::ALARM_ACK) == 0) {
        ShowNotice(tr("You do not have permission for this operation."));
        return;
    }
    // The id is read before the dialog opens. Alarms that arrive while it runs can refresh
    // m_shownList, and the same row would then hold another alarm.
    std::list<long long> ids{m_shownList.at(index.row()).id};
    if (Acknowledge(ids)) {
        // The clicks made the checks follow the selection; the double-clicked
        // row is among them whatever happened to the selection since.
        if (!m_pModel->m_checkList.contains(ids.front()))
            m_pModel->m_checkList.append(ids.front());
        removeData_slot();
    }
}

// Drops the checked alarms everywhere they are held. It works from m_checkList, so callers must
// have the acknowledged ids in there before the call.
void AlarmRecordLatest::removeData_slot()
{
    const QList<qint64> gone = m_pModel->m_checkList;
    // The feed has to forget them too, otherwise the next LoadFromFeed would bring acknowledged
    // alarms back.
    m_feed->RemoveIf([&gone](const ServiceEvent& event) {
        return event.alarm && gone.contains(event.alarm->id);
    });
    for (qint64 id : gone) {
        for (int i = 0; i < m_alarmList.size(); ++i) {
            if (m_alarmList.at(i).id == id) {
                m_alarmList.removeAt(i);
                break;
            }
        }
    }
    // Copied at once rather than through the timer, so the rows vanish right after the
    // acknowledgement; alarms still waiting for a refresh appear along with it.
    m_shownList = m_alarmList;
    m_pModel->m_checkList.clear();
    m_pModel->RefreshModel();
}

void AlarmRecordLatest::onLateViewHeaderClicked(int column)
{
    m_nLastHeaderColumn = column;
    // Column 0 holds the checks; a press on another header is only remembered.
    if (column == 0)
        m_pModel->ToggleAllChecked();
}

void AlarmRecordLatest::mouseEnterLatestTableView(const QModelIndex& index)
{
    m_pModel->SetHoverRow(index.row());
}

void AlarmRecordLatest::OnClickAlarmSound()
{
    // Only the record changes here; the library's notification repaints every
    // sound button, this one included.
    m_bSoundOn = !m_bSoundOn;
    CServiceManager* svc = CServiceManager::GetInstance();
    // The whole alarm record is read before it is written back, so its other settings keep their
    // stored values.
    CAlarmParam param;
    svc->GetSysConfig(SysConfigId::ALARM, &param);
    param.soundEnabled = m_bSoundOn ? 1 : 0;
    svc->SetSysConfig(SysConfigId::ALARM, &param);
}

// Runs for a change made anywhere, not only by this tab's button, and takes over the reported
// state before the repaint.
void AlarmRecordLatest::OnAlarmSoundChanged(const int& soundOn)
{
    m_bSoundOn = soundOn != 0;
    emit alarmSound_changed();
}

void AlarmRecordLatest::OnReportEvent(const ServiceEvent&)
{
    // The skin changed: the sound button's pictures follow it.
    UpdateAlarmSound();
}

void AlarmRecordLatest::UpdateAlarmSound()
{
    ui->btnAlarmSound->setStyleSheet(
        StyleSheet::GetInstance()->GetStyle(m_bSoundOn ? StyleId::SHEET_511 : StyleId::SHEET_512));
}

void AlarmRecordLatest::OnGetAlarmInfoSlot(int row)
{
    m_nInfoRow = row;
    emit getAlarmInfoSignal(row);
}

void AlarmRecordLatest::OnPressAlarmInfoSlot(int row)
{
    m_nInfoRow = row;
}

void AlarmRecordLatest::ResetPage()
{
    // A tab of its own starts each session empty; a shared feed is emptied
    // by its owner at the login.
    if (m_ownFeed)
        m_feed->Clear();
    LoadFromFeed();
    // The table is emptied here; alarms loaded above reach it with the next refresh.
    m_shownList.clear();
    m_bRefreshPending = false;
    m_pRefreshTimer->stop();
    m_pSelectAll->SetChecked(true);
    OnSelectLevelAll();
    // The button follows the right of the user now logged in, so this has to run after each login.
    ui->latestConfirmBTN->setEnabled(
        CServiceManager::GetInstance()->SessionQueryUserPermission(SvcRight::ALARM_ACK) == 1);
    m_pModel->m_checkList.clear();
    m_pModel->RefreshModel();
    emit ResetCtrlSignal();
}

#include "moc_alarmrecord_latest.cpp"
