/*
 * Holds one WallVideoWall page per tab and finds it by comparing wall ids in a linear search, with
 * no separate index to keep in step. Signals of a canvas pass straight through to the area's
 * signals of the same name, so listeners connect once, whatever walls come and go. Calls in the
 * other direction go to one wall's canvas or to all of them. Alarm windows are the exception: a
 * change on one canvas also acts on the others.
 */
#include "wall/wall_area.h"

#include "dialogs/pop_info.h"
#include "dialogs/pop_msg.h"
#include "wall/alarm_kv_wall_ini.h"
#include "wall/wall_patrol_progress.h"
#include "wall/wall_scene.h"
#include "wall/wall_video_wall.h"

#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>

WallArea::WallArea(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("WallArea"));
    resize(400, 300);
    auto* box = new QVBoxLayout(this);
    box->setObjectName(QStringLiteral("verticalLayout"));
    box->setSpacing(0);
    box->setContentsMargins(0, 0, 0, 0);
    m_tabs = new QTabWidget(this);
    m_tabs->setObjectName(QStringLiteral("WalltabWidget"));
    box->addWidget(m_tabs);
    // No page has been added yet, so the search can only find the tab widget's own bar.
    if (QTabBar* bar = m_tabs->findChild<QTabBar*>())
        bar->hide();
    m_patrolProgress = new WallPatrolProgress(this);
    m_patrolProgress->setObjectName(QStringLiteral("oAreaPatrolProgress"));
    m_patrolProgress->hide();
    connect(m_patrolProgress, &WallPatrolProgress::stop_progress, this, &WallArea::stop_patrol);
    connect(m_patrolProgress, &WallPatrolProgress::pause_progress, this, &WallArea::pause_patrol);
}

// Deletes the pages while m_tabs and the area are still whole, instead of leaving them to the base
// class destructor.
WallArea::~WallArea()
{
    Clear();
}

QString WallArea::WallLabel(const CVideoWallInfo& wall)
{
    const QString name = QString::fromStdString(wall.strName);
    return wall.nWallNo != 0 ? QStringLiteral("NO.%1 %2").arg(wall.nWallNo).arg(name) : name;
}

// Null for an index out of range as well as for a page of another type, hence the checks in the
// loops below.
WallVideoWall* WallArea::PageAt(int index) const
{
    return qobject_cast<WallVideoWall*>(m_tabs->widget(index));
}

WallVideoWall* WallArea::AddWall(const CVideoWallInfo& wall, bool follow)
{
    // The page starts without a parent and is owned by the tab widget once addTab has run.
    // nWorkMode is read here only, so changing it later leaves existing pages as they were.
    auto* page = new WallVideoWall(nWorkMode, wall, follow, nullptr);
    WallScene* canvas = page->Canvas();
    connect(canvas, &WallScene::select_changed, this, &WallArea::select_changed);
    connect(canvas, &WallScene::sel_chn, this, &WallArea::sel_chn);
    connect(canvas, &WallScene::sel_patrol, this, &WallArea::sel_patrol);
    connect(canvas, &WallScene::show_ptz, this, &WallArea::show_ptz);
    connect(canvas, &WallScene::finish_playback, this, &WallArea::finish_playback);
    connect(canvas, &WallScene::refresh_play_time, this, &WallArea::refresh_play_time);
    // With walls A, B and C, a change announced by B clears the alarm windows of A and C. The
    // canvas pointer is captured just for this comparison.
    connect(canvas, &WallScene::alarm_window_changing, this, [this, canvas] {
        for (int i = 0; i < m_tabs->count(); ++i)
            if (WallVideoWall* other = PageAt(i); other && other->Canvas() != canvas)
                other->Canvas()->ClearAlarmWindows();
    });
    m_tabs->addTab(page, WallLabel(wall));
    return page;
}

void WallArea::RemoveWall(WALL_ID wallId)
{
    for (int i = m_tabs->count() - 1; i >= 0; --i) {
        WallVideoWall* page = PageAt(i);
        if (page && page->Wall().lWallId == wallId) {
            // removeTab only detaches the page, so it has to be deleted separately.
            m_tabs->removeTab(i);
            delete page;
            return;
        }
    }
}

// The id is the search key: a record with an unknown id changes nothing, and a wall cannot get a
// new id this way.
void WallArea::UpdateWall(const CVideoWallInfo& wall)
{
    for (int i = 0; i < m_tabs->count(); ++i) {
        WallVideoWall* page = PageAt(i);
        if (page && page->Wall().lWallId == wall.lWallId) {
            page->SetWall(wall);
            m_tabs->setTabText(i, WallLabel(wall));
            return;
        }
    }
}

void WallArea::SelectWall(const CVideoWallInfo& wall)
{
    for (int i = 0; i < m_tabs->count(); ++i) {
        WallVideoWall* page = PageAt(i);
        if (page && page->Wall().lWallId == wall.lWallId)
            m_tabs->setCurrentIndex(i);
    }
}

void WallArea::Clear()
{
    // Counting down keeps the remaining indexes valid: three tabs go as 2, 1, 0.
    for (int i = m_tabs->count() - 1; i >= 0; --i) {
        QWidget* page = m_tabs->widget(i);
        m_tabs->removeTab(i);
        delete page;
    }
    m_tabs->clear();
}

int WallArea::WallCount() const
{
    return m_tabs->count();
}

WallVideoWall* WallArea::GetCurWall() const
{
    return qobject_cast<WallVideoWall*>(m_tabs->currentWidget());
}

WallVideoWall* WallArea::GetWall(WALL_ID wallId) const
{
    for (int i = 0; i < m_tabs->count(); ++i) {
        WallVideoWall* page = PageAt(i);
        if (page && page->Wall().lWallId == wallId)
            return page;
    }
    return nullptr;
}

WallScene* WallArea::GetCurScene() const
{
    WallVideoWall* page = GetCurWall();
    return page ? page->Canvas() : nullptr;
}

WallScreen* WallArea::GetCurScreen() const
{
    WallScene* canvas = GetCurScene();
    return canvas ? canvas->GetCurScreen() : nullptr;
}

WallPane* WallArea::GetCurPane(bool showTip) const
{
    // A current window implies a current canvas, so GetCurScene needs no null check here. With no
    // wall loaded the tip appears too.
    if (GetCurScreen())
        return GetCurScene()->GetCurPane();
    if (showTip)
        PopInfo::GetInstance()->ShowMsg(PopMsg(1, tr("Please select a window.")));
    return nullptr;
}

void WallArea::OnServiceEvent(const ServiceEvent& event)
{
    for (int i = 0; i < m_tabs->count(); ++i)
        if (WallVideoWall* page = PageAt(i))
            page->Canvas()->OnServiceEvent(event);
}

void WallArea::RefreshAudioOut(WALL_ID wallId)
{
    if (WallVideoWall* page = GetWall(wallId))
        page->Canvas()->RefreshAudioOut();
}

void WallArea::PlayAlarmChannel(CHN_ID channel)
{
    CAlarmKVWallIni* ini = CAlarmKVWallIni::GetInstance();
    // Load comes before wnd is read, so the wall is looked up anew for every alarm.
    ini->Load(CAlarmKVWallIni::WALL_INFO);
    if (WallVideoWall* page = GetWall(ini->wnd.lWallId))
        page->Canvas()->ShowAlarmChannel(channel);
}

// Goes to every canvas, so the caller need not know which wall showed the alarm.
void WallArea::RestoreAlarmWindows()
{
    for (int i = 0; i < m_tabs->count(); ++i)
        if (WallVideoWall* page = PageAt(i))
            page->Canvas()->RestoreAlarmWindows();
}

void WallArea::RefreshPaneStatus()
{
    for (int i = 0; i < m_tabs->count(); ++i)
        if (WallVideoWall* page = PageAt(i))
            page->RefreshPaneStatus();
}

#include "moc_wall_area.cpp"
