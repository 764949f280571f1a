/*
 * Edits one sequence plan by moving it back and forth between planInfo and the widgets.
 * ShowPlanInfo writes the plan into the widgets and GetPlanInfo reads them back; a mode change or
 * an added item runs both in turn, so that the list is rebuilt with the right columns and nothing
 * typed is lost. Checked items travel from oChn to oList. OK collects the plan, checks its start
 * times and calls the add or modify function of the view or scene plans, closing the dialog only
 * when that succeeds.
 */
#include "views/patrol_plan_dlg.h"

#include "common/std_string_conv.h"
#include "dialogs/pop_info.h"
#include "dialogs/pop_msg.h"
#include "skin/txt_err_code.h"
#include "skin/txt_rc.h"
#include "ui_patrol_plan_dlg.h"
#include "views/patrol_plan_check_panel.h"
#include "views/patrol_plan_list.h"
#include "widgets/custom_btn.h"
#include "widgets/line_edit_ex.h"

#include "service_manager.h"

#include <QButtonGroup>
#include <QRadioButton>
#include <QTime>

#include <list>
#include <vector>

namespace {

constexpr int kDefaultInterval = 30;

void notify(const QString& text)
{
    PopInfo::GetInstance()->ShowMsg(PopMsg(0, text));
}

} // namespace

PatrolPlanDlg::PatrolPlanDlg(CPatrolPlanInfo* plan, qint64 wallId, QWidget* parent, int kind,
                             bool viewOnly)
    : DialogEx(parent)
    , m_wallId(wallId)
    , m_kind(kind)
    , ui(new Ui::PatrolPlanDlg)
{
    // OK, Cancel and the add button connect by the form's names here, before
    // the frames and buttons take the names the skins style them by.
    ui->setupUi(this);
    oNameEdit = ui->oNameEdit;
    radioInterval = ui->radioButton;
    radioDay = ui->radioButton_2;
    oInterval = ui->lineEdit_2;
    oChn = ui->oChn;
    oList = ui->oList;
    btnAdd = ui->btnAdd;
    oDescEdit = ui->oDescEdit;
    btnOK = ui->btnOK;
    btnCancel = ui->btnCancel;
    auto* modes = new QButtonGroup(this);
    modes->addButton(radioDay);
    modes->addButton(radioInterval);
    ui->frameTop->setObjectName(QStringLiteral("BottomFrame"));
    ui->frame_2->setObjectName(QStringLiteral("BottomFrame"));
    ui->frameBottomPanel->setObjectName(QStringLiteral("BottomFrame"));
    ui->framePort->setObjectName(QStringLiteral("FrameLeftRightBorder"));
    ui->btnVideoChannel->setObjectName(QStringLiteral("WallPatrolVideoBtn"));
    // The skin draws the arrow of the shuttle button.
    btnAdd->setObjectName(QStringLiteral("btnLeftToRightInShuttle"));
    if (m_kind != 0)
        ui->btnVideoChannel->setText(tr("View"));

    oDescEdit->SetLengthRange(128, 0);
    radioInterval->setChecked(true);
    oChn->SetWallId(m_wallId);
    oInterval->SetNumberRange(86400, 30);
    // SetWallId has already loaded the panel with the kind it had before, and SetKind does not
    // load, so the Reload below is what brings in the right items.
    oChn->SetKind(m_kind);
    oChn->Reload();
    oList->SetPlanKind(m_kind);
    oNameEdit->SetInputType(1, 64, 1);
    SetDefaultButton(btnOK);
    // The clicked signal comes from the user and not from setChecked, so ShowPlanInfo can set the
    // radio buttons without starting another mode change.
    connect(radioInterval, &QRadioButton::clicked, this, &PatrolPlanDlg::SelectModeChanged);
    connect(radioDay, &QRadioButton::clicked, this, &PatrolPlanDlg::SelectModeChanged);
    setWindowTitle(m_kind != 0 ? tr("View Sequence Plan") : tr("Scene Sequence Plan"));
    SetTitle(windowTitle());
    // The dialog works on its own copy; the caller's plan is not written to.
    if (plan) {
        m_adding = false;
        planInfo = *plan;
    }
    if (viewOnly)
        btnOK->hide();
    // Needs the list's kind set above, because loading the rows looks the item names up by it.
    ShowPlanInfo();
    btnAdd->setEnabled(false);
    connect(oChn, &PatrolPlanCheckPanel::check_changed, this, &PatrolPlanDlg::slotChangebtnAddType);
}

PatrolPlanDlg::~PatrolPlanDlg()
{
    delete ui;
}

// The list gets its mode and wall id before the rows are loaded, since the mode decides the
// columns and scene names are queried by the wall. A selectMode other than 0 or 1 leaves the rows
// as they are.
void PatrolPlanDlg::ShowPlanInfo()
{
    oNameEdit->setText(QString::fromUtf8(planInfo.name.c_str()));
    oDescEdit->setPlainText(QString::fromUtf8(planInfo.remarks.c_str()));
    oList->SetSelectMode(planInfo.selectMode);
    oList->wallId = m_wallId;
    if (planInfo.selectMode == 1) {
        radioInterval->setChecked(false);
        oInterval->setEnabled(false);
        radioDay->setChecked(true);
        oList->LoadFromTimeTable(planInfo.timeTable);
    } else if (planInfo.selectMode == 0) {
        radioInterval->setChecked(true);
        radioDay->setChecked(false);
        oInterval->setText(QString::number(planInfo.timer.interval));
        oList->LoadFromTimer(planInfo.timer);
    }
}

void PatrolPlanDlg::GetPlanInfo()
{
    planInfo.Clear();
    planInfo.name = ToStdString(oNameEdit->text());
    planInfo.remarks = ToStdString(oDescEdit->toPlainText());
    planInfo.selectMode = radioInterval->isChecked() ? 0 : 1;
    // Text that is empty or not a number converts to 0 and is replaced by 30, in the field as well
    // as in the plan. This happens in both modes.
    if (oInterval->text().toInt() <= 0)
        oInterval->setText(QString::number(kDefaultInterval));
    planInfo.timer.interval = oInterval->text().toInt();
    // Both calls append to the plan's lists, so entries left from an earlier collection would show
    // up twice.
    oList->GetItemIds(planInfo.timer);
    oList->GetTimeTable(planInfo.timeTable);
}

// Measures each start time as its distance in seconds from the first one, which lets a plan run
// past midnight. 08:00, 20:00, 02:00 gives distances 43200 and 64800 and passes; 08:00, 20:00,
// 09:00 gives 43200 and 3600 and fails. A repeated time fails too. Interval plans and empty tables
// pass unchecked.
bool PatrolPlanDlg::CheckTimeTable(const CPatrolPlanInfo& plan)
{
    if (plan.selectMode != 1 || plan.timeTable.entries.empty())
        return true;
    constexpr int kDay = 86400;
    int first = -1;
    int previous = -1;
    for (const CPatrolTimeTableInfo& e : plan.timeTable.entries) {
        const QTime t = QTime::fromString(QString::fromLatin1(e.startTime.c_str()),
                                          QStringLiteral("hh:mm:ss"));
        if (!t.isValid())
            return false;
        const int at = t.msecsSinceStartOfDay() / 1000;
        if (first < 0) {
            first = at;
            // Zero makes the second entry fail when it repeats the first time.
            previous = 0;
            continue;
        }
        // Adding a day keeps the remainder from going negative when the time is earlier than the
        // first: 7200 - 28800 + 86400 = 64800.
        const int distance = (at - first + kDay) % kDay;
        if (distance <= previous)
            return false;
        previous = distance;
    }
    return true;
}

void PatrolPlanDlg::on_btnOK_clicked()
{
    if (oNameEdit->text().isEmpty()) {
        notify(tr("Please enter the plan name."));
        oNameEdit->setFocus(Qt::OtherFocusReason);
        return;
    }
    if (oList->GetRowCount() == 0) {
        notify(tr("Please add at least one item."));
        return;
    }
    GetPlanInfo();
    if (!CheckTimeTable(planInfo)) {
        notify(tr("Please enter a valid start time."));
        return;
    }
    CServiceManager* svc = CServiceManager::GetInstance();
    int rc = 0;
    if (m_kind != 0)
        rc = m_adding ? svc->ViewPlanAddElement(planInfo) : svc->ViewPlanModifyElement(planInfo);
    else
        rc = m_adding ? svc->ScenePlanAddElement(m_wallId, planInfo)
                      : svc->ScenePlanModifyElement(m_wallId, planInfo);
    // After an error the dialog stays open with the input intact, so the user can correct it and
    // try again.
    if (rc != 0) {
        notify(TxtErrCode::GetInstance()->GetErrText(rc));
        return;
    }
    accept();
}

void PatrolPlanDlg::on_btnCancel_clicked()
{
    reject();
}

// Nothing here looks for duplicates, so an item that is already in the list gets a further row.
void PatrolPlanDlg::on_btnAdd_clicked()
{
    std::list<PlanSourceItem> items;
    oChn->GetCheckedItems(items);
    if (items.empty()) {
        notify(tr("Please select one or more items."));
        return;
    }
    for (const PlanSourceItem& item : items) {
        oList->AddItem(item.id, item.name, QString());
        oList->ApplyStartTimes();
    }
    // Collects the enlarged list and loads it again; in day mode this also spreads the start times
    // anew.
    SelectModeChanged();
    oChn->ClearChecked();
}

// The widgets are read first because ShowPlanInfo overwrites them from planInfo. The radio button
// has already changed by then, so planInfo carries the new mode and the list is reloaded in it. On
// a switch to day mode the rows arrive without start times, and ApplyStartTimes fills them in.
void PatrolPlanDlg::SelectModeChanged()
{
    GetPlanInfo();
    if (radioDay->isChecked()) {
        oList->SetSelectMode(1);
        oInterval->setEnabled(false);
        ShowPlanInfo();
        oList->ApplyStartTimes();
    } else {
        oList->SetSelectMode(0);
        oInterval->setEnabled(true);
        ShowPlanInfo();
    }
}

// Adding is possible only while something is checked.
void PatrolPlanDlg::slotChangebtnAddType()
{
    std::list<PlanSourceItem> items;
    oChn->GetCheckedItems(items);
    btnAdd->setEnabled(!items.empty());
}

#include "moc_patrol_plan_dlg.cpp"
