#include "views/patrol_plan_dlg.h"

#include "common/std_string_conv.h"
#include "dialogs/pop_info.h"
#include "dialogs/pop_msg.h"
#include "skin/txt_err_code.h"
#include "skin/txt_rc.h"
#include "views/patrol_plan_check_panel.h"
#include "views/patrol_plan_list.h"
#include "widgets/custom_btn.h"
#include "widgets/line_edit_ex.h"

#include "service_manager.h"

#include <QButtonGroup>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QSpacerItem>
#include <QTime>
#include <QVBoxLayout>

#include <list>
#include <vector>

namespace {

constexpr int kDefaultInterval = 30;

void notify(const QString& text)
{
    PopInfo::GetInstance()->ShowMsg(PopMsg(0, text));
}

QFrame* bottomFrame(QWidget* parent)
{
    auto* f = new QFrame(parent);
    f->setObjectName(QStringLiteral("BottomFrame"));
    return f;
}

} // namespace

PatrolPlanDlg::PatrolPlanDlg(CPatrolPlanInfo* plan, qint64 wallId, QWidget* parent, int kind,
                             bool viewOnly)
    : DialogEx(parent)
    , m_wallId(wallId)
    , m_kind(kind)
{
    setObjectName(QStringLiteral("PatrolPlanDlg"));
    setFixedSize(920, 700);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, kTitleHeight, 0, 0);
    outer->setSpacing(0);

    // Name and sequence mode.
    auto* top = new QHBoxLayout;
    top->setContentsMargins(20, 10, 20, 10);
    auto* nameFrame = new QFrame(this);
    nameFrame->setMaximumWidth(280);
    auto* nameRow = new QHBoxLayout(nameFrame);
    nameRow->setContentsMargins(0, 0, 0, 0);
    nameRow->addWidget(new QLabel(tr("Plan Name"), nameFrame));
    oNameEdit = new CustomEdit(nameFrame);
    oNameEdit->setObjectName(QStringLiteral("oNameEdit"));
    nameRow->addWidget(oNameEdit, 1);
    top->addWidget(nameFrame);
    top->addSpacing(60);
    top->addWidget(new QLabel(tr("Sequence By"), this));
    radioDay = new QRadioButton(tr("24H Plan"), this);
    radioDay->setObjectName(QStringLiteral("radioButton_2"));
    radioInterval = new QRadioButton(tr("Interval(s)"), this);
    radioInterval->setObjectName(QStringLiteral("radioButton"));
    auto* modes = new QButtonGroup(this);
    modes->addButton(radioDay);
    modes->addButton(radioInterval);
    top->addWidget(radioDay);
    top->addWidget(radioInterval);
    oInterval = new CustomEdit(this);
    oInterval->setObjectName(QStringLiteral("lineEdit_2"));
    top->addWidget(oInterval);
    top->addItem(new QSpacerItem(10, 10, QSizePolicy::Expanding, QSizePolicy::Minimum));
    outer->addLayout(top);

    // Source views, the add button, the item list.
    auto* middle = bottomFrame(this);
    auto* midRow = new QHBoxLayout(middle);
    midRow->setContentsMargins(10, 0, 10, 0);
    auto* sourceFrame = new QFrame(middle);
    sourceFrame->setMaximumWidth(280);
    auto* sourceCol = new QVBoxLayout(sourceFrame);
    sourceCol->setContentsMargins(0, 0, 0, 0);
    auto* heading = new QPushButton(m_kind != 0 ? tr("View") : tr("Scene"), sourceFrame);
    heading->setObjectName(QStringLiteral("WallPatrolVideoBtn"));
    sourceCol->addWidget(heading);
    oChn = new PatrolPlanCheckPanel(sourceFrame, 0);
    oChn->setObjectName(QStringLiteral("oChn"));
    sourceCol->addWidget(oChn, 1);
    midRow->addWidget(sourceFrame);
    auto* port = new QFrame(middle);
    port->setObjectName(QStringLiteral("FrameLeftRightBorder"));
    auto* portCol = new QVBoxLayout(port);
    portCol->addItem(new QSpacerItem(10, 10, QSizePolicy::Minimum, QSizePolicy::Expanding));
    btnAdd = new QPushButton(port);
    btnAdd->setObjectName(QStringLiteral("btnLeftToRightInShuttle"));
    btnAdd->setFixedSize(40, 30);
    // The skin draws the arrow of the shuttle button.
    portCol->addWidget(btnAdd);
    portCol->addItem(new QSpacerItem(10, 10, QSizePolicy::Minimum, QSizePolicy::Expanding));
    midRow->addWidget(port);
    oList = new PatrolPlanList(middle);
    oList->setObjectName(QStringLiteral("oList"));
    midRow->addWidget(oList, 1);
    outer->addWidget(middle, 1);

    // Remarks.
    auto* remarks = bottomFrame(this);
    auto* remarkRow = new QHBoxLayout(remarks);
    remarkRow->setContentsMargins(20, 10, 20, 10);
    remarkRow->addWidget(new QLabel(tr("Remarks:"), remarks));
    oDescEdit = new MulitLineEdit(remarks);
    oDescEdit->setObjectName(QStringLiteral("oDescEdit"));
    oDescEdit->setFixedHeight(60);
    remarkRow->addWidget(oDescEdit, 1);
    outer->addWidget(remarks);

    auto* bar = bottomFrame(this);
    auto* barRow = new QHBoxLayout(bar);
    barRow->setSpacing(10);
    barRow->setContentsMargins(0, 10, 10, 10);
    barRow->addItem(new QSpacerItem(40, 10, QSizePolicy::Expanding, QSizePolicy::Minimum));
    btnOK = new CustomMainBtn(bar);
    btnOK->setObjectName(QStringLiteral("btnOK"));
    btnOK->setText(tr("OK"));
    btnOK->setFixedHeight(30);
    btnCancel = new CustomComBtn(bar);
    btnCancel->setObjectName(QStringLiteral("btnCancel"));
    btnCancel->setText(tr("Cancel"));
    btnCancel->setFixedHeight(30);
    barRow->addWidget(btnOK);
    barRow->addWidget(btnCancel);
    outer->addWidget(bar);

    oDescEdit->SetLengthRange(128, 0);
    radioInterval->setChecked(true);
    oChn->SetWallId(m_wallId);
    oInterval->SetNumberRange(86400, 30);
    oChn->SetKind(m_kind);
    oChn->Reload();
    oList->SetPlanKind(m_kind);
    oNameEdit->SetInputType(1, 64, 1);
    SetDefaultButton(btnOK);
    connect(radioInterval, &QRadioButton::clicked, this, &PatrolPlanDlg::SelectModeChanged);
    connect(radioDay, &QRadioButton::clicked, this, &PatrolPlanDlg::SelectModeChanged);
    setWindowTitle(m_kind != 0 ? tr("View Sequence Plan") : tr("Scene Sequence Plan"));
    SetTitle(windowTitle());
    if (plan) {
        m_adding = false;
        planInfo = *plan;
    }
    if (viewOnly)
        btnOK->hide();
    ShowPlanInfo();
    btnAdd->setEnabled(false);
    connect(oChn, &PatrolPlanCheckPanel::check_changed, this, &PatrolPlanDlg::slotChangebtnAddType);
    connect(btnOK, &QPushButton::clicked, this, &PatrolPlanDlg::on_btnOK_clicked);
    connect(btnCancel, &QPushButton::clicked, this, &PatrolPlanDlg::on_btnCancel_clicked);
    connect(btnAdd, &QPushButton::clicked, this, &PatrolPlanDlg::on_btnAdd_clicked);
}

PatrolPlanDlg::~PatrolPlanDlg() = default;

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
    if (oInterval->text().toInt() <= 0)
        oInterval->setText(QString::number(kDefaultInterval));
    planInfo.timer.interval = oInterval->text().toInt();
    oList->GetItemIds(planInfo.timer);
    oList->GetTimeTable(planInfo.timeTable);
}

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
            previous = 0;
            continue;
        }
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
    int rc = SvcErr::NOT_SUPPORTED;
    // Scene plans are saved by the video wall pages' library family; this
    // editor saves view plans.
    if (m_kind != 0) {
        CServiceManager* svc = CServiceManager::GetInstance();
        rc = m_adding ? svc->ViewPlanAddElement(planInfo) : svc->ViewPlanModifyElement(planInfo);
    }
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
    SelectModeChanged();
    oChn->ClearChecked();
}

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

void PatrolPlanDlg::slotChangebtnAddType()
{
    std::list<PlanSourceItem> items;
    oChn->GetCheckedItems(items);
    btnAdd->setEnabled(!items.empty());
}
