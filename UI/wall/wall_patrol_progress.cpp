/*
 * Fills a page with the details of a running plan, and dims another widget with a layer that
 * carries a pause and a stop button. ShowPlan asks the service for the wall's scenes and for the
 * current one, then loads the plan's items into the list either from its timer or from its time
 * table. The dimming layer stays as large as its parent through an event filter while visible and
 * through showEvent when it appears. Its button presses leave as pause_progress and stop_progress,
 * and the pause button changes its look when the owner answers with SetPaused.
 */
#include "wall/wall_patrol_progress.h"

#include "common/service.h"
#include "views/patrol_plan_list.h"
#include "widgets/custom_table_wdt.h"

#include "service_manager.h"

#include <QEvent>
#include <QFormLayout>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QVBoxLayout>

#include <list>

WallCtrlScenePlan::WallCtrlScenePlan(QWidget* parent)
    : QWidget(parent)
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("WallCtrlScenePlan"));
    resize(816, 161);
    auto* outer = new QHBoxLayout(this);
    outer->setSpacing(0);
    outer->setContentsMargins(0, 0, 0, 0);
    auto* frame = new QFrame(this);
    frame->setObjectName(QStringLiteral("FrameCtrlScenePlan"));
    frame->setFrameShape(QFrame::NoFrame);
    outer->addWidget(frame);
    auto* row = new QHBoxLayout(frame);
    row->setSpacing(1);
    row->setContentsMargins(1, 1, 1, 1);
    auto* info = new QWidget(frame);
    info->setObjectName(QStringLiteral("WidgitCtrlScenePlan"));
    auto* infoBox = new QHBoxLayout(info);
    infoBox->addStretch();
    auto* form = new QFormLayout;
    QList<QLabel*> labels;
    // Returns the caption together with the value label, so a caller can keep both and hide a
    // whole row. The labels are also collected, for the shared object name set at the end.
    auto addRow = [&](const QString& caption) {
        auto* c = new QLabel(caption, info);
        c->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        auto* v = new QLabel(info);
        v->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        form->addRow(c, v);
        labels << c << v;
        return std::make_pair(c, v);
    };
    oPlanName = addRow(tr("Current Plan:")).second;
    oModel = addRow(tr("Sequence By:")).second;
    // Both halves are kept because ShowPlan hides this row for a 24-hour plan; hiding the value
    // alone would leave its caption standing.
    const auto interval = addRow(tr("Interval:"));
    m_intervalCaption = interval.first;
    oInterval = interval.second;
    osceneName = addRow(tr("Current Scene:")).second;
    infoBox->addLayout(form);
    infoBox->addStretch();
    row->addWidget(info, 3);
    auto* listHost = new QWidget(frame);
    auto* listBox = new QHBoxLayout(listHost);
    listBox->setSpacing(7);
    listBox->setContentsMargins(0, 0, 0, 0);
    oScenePlan = new PatrolPlanList(listHost);
    oScenePlan->setObjectName(QStringLiteral("oScenePlan"));
    // The list is for display here: no toolbar, no check boxes and no editing of times.
    oScenePlan->SetToolbarVisible(false);
    oScenePlan->SetCheckColumn(false);
    oScenePlan->SetTimeEditable(false);
    oScenePlan->SetPlanKind(0);
    oScenePlan->SetSelectMode(0);
    oScenePlan->Table()->setObjectName(QStringLiteral("WallScenePlanTableWidget"));
    listBox->addWidget(oScenePlan);
    row->addWidget(listHost, 7);
    for (QLabel* l : labels)
        l->setObjectName(QStringLiteral("ScenePlanlabel"));
}

void WallCtrlScenePlan::SetWall(COMMON_ID wallId)
{
    oScenePlan->wallId = wallId;
}

void WallCtrlScenePlan::SetCurrentSceneName(const QString& name)
{
    osceneName->setText(name);
}

// Leaves the page as it was when the wall's scene list can't be read or is empty, so an earlier
// plan may still be displayed after a call.
void WallCtrlScenePlan::ShowPlan(COMMON_ID wallId, const CPatrolPlanInfo& plan)
{
    std::list<CVideoWallSceneInfo> scenes;
    if (svc()->VideoWallGetSceneList(wallId, scenes) != 0 || scenes.empty())
        return;
    // The scene the wall shows now, not merely the first of its list.
    CVideoWallSceneInfo current;
    // If the current scene can't be read, the name already displayed stays and the plan is still
    // loaded.
    if (svc()->VideoWallGetCurSceneInfo(wallId, current) == 0)
        osceneName->setText(QString::fromUtf8(current.strName.c_str()));
    m_planName = QString::fromUtf8(plan.name.c_str());
    oPlanName->setText(m_planName);
    oScenePlan->wallId = wallId;
    // A selectMode of 0 means the plan steps by a fixed interval; other values mean a time table
    // and are passed to the list as 1. An interval of 30 then reads "30" followed by the seconds
    // suffix.
    const bool dayPlan = plan.selectMode != 0;
    oScenePlan->SetSelectMode(dayPlan ? 1 : 0);
    if (dayPlan)
        oScenePlan->LoadFromTimeTable(plan.timeTable);
    else
        oScenePlan->LoadFromTimer(plan.timer);
    oModel->setText(dayPlan ? tr("24H Plan") : tr("Interval"));
    m_intervalCaption->setVisible(!dayPlan);
    oInterval->setVisible(!dayPlan);
    if (!dayPlan)
        oInterval->setText(QString::number(unsigned(plan.timer.interval)) + tr("s"));
}

PauseAndResumeBtn::PauseAndResumeBtn(QWidget* parent)
    : QPushButton(parent)
{}

// The base handler is not called, so Qt neither toggles the button nor emits clicked for a mouse
// press. An unchecked button emits true, a request to pause, and a checked one emits false, a
// request to resume.
void PauseAndResumeBtn::mousePressEvent(QMouseEvent* event)
{
    // The owner sets the check state once the library has done it.
    if (event->button() == Qt::LeftButton)
        emit btn_left_clicked(!isChecked());
}

WallPatrolProgress::WallPatrolProgress(QWidget* covered)
    : QWidget(covered)
    , m_covered(covered)
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("WallPatrolProgress"));
    resize(400, 300);
    auto* outer = new QHBoxLayout(this);
    outer->setSpacing(0);
    outer->setContentsMargins(0, 0, 0, 0);
    auto* column = new QVBoxLayout;
    column->addStretch();
    auto* row = new QHBoxLayout;
    row->addStretch();
    auto* frame = new QFrame(this);
    frame->setObjectName(QStringLiteral("frame"));
    frame->setFrameShape(QFrame::NoFrame);
    frame->setFixedHeight(72);
    auto* buttons = new QHBoxLayout(frame);
    buttons->setSpacing(24);
    buttons->setContentsMargins(0, 0, 0, 0);
    btnPause = new PauseAndResumeBtn(frame);
    btnPause->setObjectName(QStringLiteral("btnPatrolPauseOrResume"));
    btnPause->setFixedSize(72, 72);
    btnPause->setCheckable(true);
    btnStop = new QPushButton(frame);
    btnStop->setObjectName(QStringLiteral("btnPatrolStop"));
    btnStop->setFixedSize(72, 72);
    btnStop->setToolTip(tr("Stop"));
    buttons->addWidget(btnPause);
    buttons->addWidget(btnStop);
    row->addWidget(frame);
    row->addStretch();
    column->addLayout(row);
    column->addStretch();
    outer->addLayout(column);
    // The filter lets the layer see the parent's resize and close events without the parent
    // knowing about it.
    if (m_covered)
        m_covered->installEventFilter(this);
    connect(btnStop, &QPushButton::clicked, this, &WallPatrolProgress::stop_progress);
    connect(btnPause, &PauseAndResumeBtn::btn_left_clicked, this,
            &WallPatrolProgress::pause_progress);
    // An explicitly hidden child doesn't appear along with its parent, so the owner has to show
    // the layer when a sequence starts.
    hide();
}

// setChecked doesn't pass through mousePressEvent, so confirming a state sends out no new request.
void WallPatrolProgress::SetPaused(bool paused)
{
    btnPause->setChecked(paused);
    btnPause->setToolTip(paused ? tr("Resume") : tr("Pause"));
}

void WallPatrolProgress::SetPauseDisabled(bool disabled)
{
    btnPause->setDisabled(disabled);
}

bool WallPatrolProgress::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != m_covered || !isVisible())
        return false;
    // While the layer is visible its parent can't be closed: the event is marked as refused and
    // stopped here, before the parent's own handler sees it.
    if (event->type() == QEvent::Close) {
        event->ignore();
        return true;
    }
    if (event->type() == QEvent::Resize)
        setGeometry(0, 0, m_covered->width(), m_covered->height());
    return false;
}

void WallPatrolProgress::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), QColor(0, 0, 0, 150));
}

// Resizes of the parent are skipped by the filter while the layer is hidden, so the size has to be
// caught up here.
void WallPatrolProgress::showEvent(QShowEvent* event)
{
    if (m_covered)
        setGeometry(0, 0, m_covered->width(), m_covered->height());
    QWidget::showEvent(event);
}

#include "moc_wall_patrol_progress.cpp"
