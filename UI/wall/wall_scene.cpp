/*
 * Keeps one WallScreen widget for each displayed window of a wall's scene and holds them in step
 * with the service. SetWall supplies the geometry and limits that SetScene builds on; later
 * service events refresh single windows, LEDs or the whole scene. Edits by the operator go to the
 * service first and reach the widgets once it agrees, except in work mode 2, where they stay on
 * the canvas. Windows and helper sections reach the canvas through Context. m_windows is kept in
 * stacking order, and SyncSceneWindows writes the widgets' data back to m_scene after a change.
 * The selection is a window id with a pane index, 0 and -1 meaning none.
 */
#include "wall/wall_scene.h"

#include "common/client_log.h"
#include "common/service.h"
#include "common/service_event.h"
#include "dialogs/page_messages.h"
#include "dialogs/pop_info.h"
#include "dialogs/pop_msg.h"
#include "skin/style_sheet.h"
#include "skin/txt_err_code.h"
#include "wall/alarm_kv_wall_ini.h"
#include "wall/custom_wall.h"
#include "wall/wall_canvas_painter.h"
#include "wall/wall_cells.h"
#include "wall/wall_led_pane.h"
#include "wall/wall_scene_drawing.h"
#include "wall/wall_screen_info.h"

#include "common_util.h"
#include "service_manager.h"
#include "svc_codes.h"
#include "svc_errors.h"
#include "svc_event_codes.h"
#include "svc_sys_config.h"

#include <QApplication>
#include <QHelpEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QResizeEvent>
#include <QToolTip>

#include <algorithm>

namespace {

int wallScenePaneCount(int layout)
{
    return WallPaneCells(layout).cells.size();
}

// "Selected window always on top".
bool wallSceneRaiseSelected()
{
    CWallParam param;
    // A setting that can't be read counts as switched on.
    if (svc()->GetSysConfig(SysConfigId::WALL, &param) != 0)
        return true;
    return param.selectedWindowOnTop != 0;
}

// Offline windows (an alarm task edited on the canvas) are numbered -1, -2,
// ... from one counter for the whole run, so two never share an id.
int wallSceneOfflineCounter = 0;

// The counter is lowered before use, so the first id is -1 and the next -2. Zero is left free
// because the selection uses it for no window.
int wallSceneNextOfflineId()
{
    return --wallSceneOfflineCounter;
}

} // namespace

// What the windows and sections see of the canvas.
class WallScene::Context : public WallSceneContext
{
public:
    explicit Context(WallScene& canvas)
        : m_canvas(canvas)
    {}

    QWidget* Widget() override { return &m_canvas; }
    int CanvasMode() const override { return m_canvas.nWorkMode; }
    bool HasWall() const override { return m_canvas.HasWall(); }
    const CVideoWallInfo& Wall() const override { return m_canvas.m_wall; }
    const CADUCapability& Capability() const override { return m_canvas.m_capability; }
    const WallGeometry& Geometry() const override { return m_canvas.Geo(); }
    CVideoWallScene& Scene() override { return m_canvas.m_scene; }
    const QList<WallScreen*>& Windows() const override { return m_canvas.m_windows; }
    WallScreen* WindowById(int wndId) const override { return m_canvas.WindowById(wndId); }
    void SelectPane(int wndId, int index) override { m_canvas.SelectPane(wndId, index); }
    // Selecting the same pane again renews the marks but neither raises the window nor announces a
    // change of window.
    void RefreshSelection() override { m_canvas.SelectPane(m_canvas.m_selWnd, m_canvas.m_selPane); }
    bool IsSelectedPane(int wndId, int index) const override
    {
        return wndId == m_canvas.m_selWnd && index == m_canvas.m_selPane;
    }
    WallPane* CurrentPane() const override { return m_canvas.GetCurPane(); }
    void SyncSceneWindows() override { m_canvas.SyncSceneWindows(); }
    void RefreshScene() override { m_canvas.RefreshScene(); }
    void MaxWindow(WallScreen* window) override { m_canvas.MaxWindow(window); }
    int CloseAllWindows() override { return m_canvas.CloseAllWindows(); }
    int AddWindows(const QList<QRect>& rects, long long outputChnId) override
    {
        return m_canvas.AddWindows(rects, outputChnId);
    }
    bool IsAreaUnbound(const QRect& pos) const override { return m_canvas.IsAreaUnbound(pos); }
    void ChannelSelected(CHN_ID channel) override { emit m_canvas.sel_chn(channel); }
    void SelectionChanged() override { emit m_canvas.select_changed(); }
    void BeginAreaPreview() override { m_canvas.BeginAreaPreview(); }
    void PreviewArea(QRect& px) override { m_canvas.OnWndAreaChanged(px); }
    void EndAreaPreview() override { m_canvas.EndAreaPreview(); }
    bool IsBusy() const override { return m_canvas.IsBusy(); }
    void StartTask(TaskThread* task) override { m_canvas.StartTask(task); }
    long long GetBindingOfWindow(int wndId) const override
    {
        return m_canvas.GetBindingOfWindow(wndId);
    }
    int GetPatrolBind(long long bindId, CPatrolSceneWndsBindInfo& out) const override
    {
        return m_canvas.GetPatrolBind(bindId, out);
    }
    void GetBoundWindows(WallScreen* window, QList<WallScreen*>& out) const override
    {
        m_canvas.GetBoundWindows(window, out);
    }
    bool DeletePatrolBind(long long bindId) override { return m_canvas.DeletePatrolBind(bindId); }
    int DetachWindowsFromPatrols(const QList<WallScreen*>& windows) override
    {
        return m_canvas.DetachWindowsFromPatrols(windows);
    }
    int StartPatrolIn(WallScreen* window, COMMON_ID patrolId) override
    {
        return m_canvas.m_sequences->StartPatrol(window, patrolId);
    }
    void PausePatrol(WallScreen* window, bool pause) override
    {
        m_canvas.PausePatrol(window, pause);
    }
    qint64 CurAudioChannel() const override { return m_canvas.CurAudioChannel(); }
    bool HasAudioOutputs() const override { return m_canvas.HasAudioOutputs(); }
    bool ChooseAudioChannel(qint64& chosen) override { return m_canvas.ChooseAudioChannel(chosen); }

private:
    // The context doesn't own the canvas, and it has to outlive the windows and sections that hold
    // a reference to it.
    WallScene& m_canvas;
};

WallScene::WallScene(QWidget* parent)
    : WallScene(true, parent)
{}

// With followCurrentScene false the canvas keeps the scene it was given: RefreshScene,
// RefreshWindows and RefreshWallLeds then return without reading the service.
WallScene::WallScene(bool followCurrentScene, QWidget* parent)
    : WaitTaskWidget(parent, true, false)
    , m_follow(followCurrentScene)
{
    setObjectName(QStringLiteral("WallScene"));
    setMinimumSize(200, 120);
    setAcceptDrops(true);
    // The wall's background follows the skin.
    QPalette pal = palette();
    pal.setColor(QPalette::All, QPalette::Window,
                 StyleSheet::GetInstance()->GetColor(StyleId::COLOR_426));
    setPalette(pal);
    // Without this flag Qt would not paint the palette's window colour behind the canvas.
    setAutoFillBackground(true);
    m_preview = new WallCustomScreen(this);
    m_preview->hide();
    // The context comes before the sections, since their constructors take a reference to it.
    m_context = std::make_unique<Context>(*this);
    m_draw = std::make_unique<WallSceneDrawing>(*m_context);
    m_audio = new WallSceneAudio(*m_context, this);
    m_sequences = std::make_unique<WallSceneSequences>(*m_context);
    m_leds = new WallSceneLeds(*m_context, this);
    connect(m_leds, &WallSceneLeds::show_coord, this, &WallScene::show_led_coord);
    m_decoding = new WallSceneDecoding(*m_context, this);
    m_alarms = std::make_unique<WallSceneAlarms>(*m_context);
    m_layouts = std::make_unique<WallSceneLayouts>(*m_context);
    m_events.Attach({EVENT_GROUP_VIDEO_WALL});
    m_patrolEvents.Attach({EVENT_GROUP_PATROL});
}

WallScene::~WallScene()
{
    // The windows and the sections reach the canvas through its context:
    // they go while it is still there.
    qDeleteAll(m_windows);
    m_windows.clear();
    // Left to the base class destructor, these three would still exist after m_context, because a
    // class's members are destroyed before its base.
    delete m_decoding;
    delete m_leds;
    delete m_audio;
}

void WallScene::OnReportEvent(const ServiceEvent& event)
{
    if (event.code == SvcEvent::WALL_ALARM_OVER)
        RestoreAlarmWindows();
}

void WallScene::SetWall(CVideoWallInfo& wall, CADUCapability& capability)
{
    m_wall = wall;
    m_capability = capability;
    int w = 1;
    int h = 1;
    // For an unknown video format the geometry gets an invalid QSize rather than the 1 by 1 the
    // variables start with.
    const bool known = CCommonUtil::GetRealPixel(m_wall.nVideoFmt, w, h) != 0;
    m_geometry.SetWall(m_wall, known ? QSize(w, h) : QSize());
    if (m_wall.nWallType == VIDEO_WALL_KV) {
        // A KV decoder's window limit is shared among its outputs.
        std::list<CChannelBean> outputs;
        CServiceManager::GetInstance()->DevGetChannelList(m_wall.lDevId, CHANNEL_TYPE_DECODER, 0,
                                                          outputs);
        // The limit is shared in proportion to the outputs bound to this wall. With 20 windows and
        // 6 of 16 outputs bound, 20 * 6 / 16 gives 7; dividing first would give only 6. The 64-bit
        // operands keep the product from overflowing, and a device without outputs gets 0 instead
        // of a division by zero.
        const long long bound = static_cast<long long>(m_wall.mapBind.size());
        const long long count = static_cast<long long>(outputs.size());
        m_capability.nMaxWnd = count == 0 ? 0 : int(capability.nMaxWnd * bound / count);
    } else if (m_draw->ShowType() != 0)
        SetShowType(0); // LEDs are laid on KV walls only
    PlaceWindows();
    update();
}

// Tells whether the scene has the same windows in the same places, so that SetScene may keep the
// widgets. The final count catches closed windows: with 1, 2 and 3 on the canvas and only 1 and 2
// in the scene, both match but 2 differs from 3.
bool WallScene::SameWindows(const CVideoWallScene& scene) const
{
    // The canvas keeps its windows in stacking order: they are matched by id.
    int i = 0;
    for (const CVideoWallSceneWndBean& bean : scene.listWnd) {
        if (bean.bDcOnly && m_wall.nWallType != VIDEO_WALL_DC)
            continue;
        ++i;
        const WallScreen* window = WindowById(bean.nWndId);
        if (!window)
            return false;
        const CVideoWallSceneWndBean& shown = window->Window();
        // In patrol mode 1 one sequence covers the whole scene and replaces the windows' own ids.
        // The widgets were created with the same replacement, so it has to be made here too. Only
        // whether a sequence is present is compared, not which one.
        const long long patrol = scene.nWndPatrolMode == 1 ? scene.lWndPatrolId : bean.lPatrolId;
        if (shown.nWndId != bean.nWndId || shown.nWndNo != bean.nWndNo
            || shown.nLayout != bean.nLayout || shown.nLayer != bean.nLayer
            || shown.rcPos != bean.rcPos || (shown.lPatrolId > 0) != (patrol > 0))
            return false;
    }
    return i == m_windows.size();
}

// Takes one of two paths. If the windows are unchanged, the panes are updated in place and the
// selection stays; otherwise the widgets are rebuilt and the selection is cleared.
void WallScene::SetScene(CVideoWallScene& scene)
{
    if (!m_windows.isEmpty() && SameWindows(scene)) {
        // Only what the panes play changed: the panes stay (a rebuild of many
        // panes, each with a native video area, is what costs).
        m_scene = scene;
        // The loop works on copies, so the scene-wide sequence id reaches the widgets without
        // overwriting the ids in m_scene here.
        for (CVideoWallSceneWndBean bean : m_scene.listWnd) {
            if (bean.bDcOnly && m_wall.nWallType != VIDEO_WALL_DC)
                continue;
            if (m_scene.nWndPatrolMode == 1)
                bean.lPatrolId = m_scene.lWndPatrolId;
            if (WallScreen* window = WindowById(bean.nWndId))
                window->UpdatePanes(bean);
        }
        m_leds->SyncLeds();
        m_audio->RefreshAudioChannels();
        SelectPane(m_selWnd, m_selPane);
        return;
    }
    m_scene = scene;
    m_selWnd = 0;
    m_selPane = -1;
    RebuildWindows();
    m_leds->SyncLeds();
    m_audio->RefreshAudioChannels();
    // A new scene starts with nothing selected: the user picks the pane.
    emit select_changed();
}

// The widgets hold the current data of the windows, and this copies it into the scene in stacking
// order. It is needed after a change to m_windows or to a window's bean, because painting and
// ApplyWindowMove read m_scene.listWnd.
void WallScene::SyncSceneWindows()
{
    m_scene.listWnd.clear();
    for (WallScreen* w : qAsConst(m_windows))
        m_scene.listWnd.push_back(w->Window());
}

CVideoWallScene& WallScene::GetScene()
{
    SyncSceneWindows();
    return m_scene;
}

void WallScene::RefreshScene()
{
    // An alarm task is edited offline: the wall's live scene must not replace it.
    if (nWorkMode == 2 || !m_follow || !HasWall())
        return;
    CVideoWallScene scene;
    if (CServiceManager::GetInstance()->VideoWallGetCurScene(m_wall.lWallId, m_wall.nWallType,
                                                             scene)
        == 0) {
        // SetScene clears the selection when it rebuilds, so it is saved first and put back if the
        // window still exists. If the scene can't be read, the canvas stays as it is.
        const int wnd = m_selWnd;
        const int pane = m_selPane;
        SetScene(scene);
        if (WindowById(wnd))
            SelectPane(wnd, pane);
    }
}

void WallScene::OnServiceEvent(const ServiceEvent& event)
{
    if (!HasWall())
        return;
    // For window and LED events each pair holds the item's id and then its wall. For a scene event
    // the first value is the wall itself.
    ItemPairs pairs;
    for (const CVideoWallChange& c : event.wallChanges)
        pairs.emplace_back(c.v1, c.v2);
    switch (event.code) {
    case SvcEvent::WALL_SCENES: {
        // Only a modified scene is read again, once for this wall.
        bool mine = false;
        for (const CVideoWallChange& c : event.wallChanges)
            mine = mine || c.v1 == m_wall.lWallId;
        if (mine && event.p2 == 2)
            RefreshScene();
        break;
    }
    case SvcEvent::WALL_WINDOWS: RefreshWindows(pairs, int(event.p2)); break;
    case SvcEvent::WALL_LEDS: RefreshWallLeds(pairs, int(event.p2), event.p3 != 0); break;
    case SvcEvent::DECODER_BINDINGS: UpdateScreens(); break;
    default: break;
    }
}

// The kind is 0 for an opened window, 1 for a closed one and 2 for a modified one. A wall id of 0
// in a pair is taken as this wall. However many windows change, select_changed is emitted once.
bool WallScene::RefreshWindows(const ItemPairs& windows, int kind)
{
    // An offline or pinned canvas keeps the windows it was given.
    if (nWorkMode == 2 || !m_follow || !HasWall())
        return false;
    bool changed = false;
    // RefreshWindow stands to the left of the || so that it runs for each matching pair. The other
    // way round, the first change would keep the remaining windows from being refreshed.
    for (const auto& pair : windows)
        if (pair.second == 0 || pair.second == m_wall.lWallId)
            changed = RefreshWindow(int(pair.first), kind) || changed;
    if (changed)
        emit select_changed();
    return changed;
}

// Brings one window in line with the service and returns whether the canvas changed. A report of
// an opening for a window already present is ignored, and so are a close or a modification of an
// unknown one.
bool WallScene::RefreshWindow(int wndId, int kind)
{
    WallScreen* w = WindowById(wndId);
    CVideoWallSceneWndBean record;
    // The decoder may give a closed window's id to a window opened since:
    // a late report of the close must not take the new window away.
    if (w && kind == 1 && svc()->VideoWallGetSceneWnd(m_wall.lWallId, wndId, record) == 0)
        kind = 2;
    if (w) {
        if (kind == 1) {
            if (wndId == m_selWnd) {
                m_selWnd = 0;
                m_selPane = -1;
            }
            m_windows.removeOne(w);
            SyncSceneWindows();
            // The widget disappears at once, while deleteLater frees it only when control is back
            // in the event loop.
            w->hide();
            w->deleteLater();
            return true;
        }
        if (kind != 2)
            return false;
        if (svc()->VideoWallGetSceneWnd(m_wall.lWallId, wndId, record) != 0) {
            UiLog(4, "wall_scene", __LINE__, QStringLiteral("Failed to get wnd %1").arg(wndId));
            return false;
        }
        if (m_scene.nWndPatrolMode == 1)
            record.lPatrolId = m_scene.lWndPatrolId;
        // The new data goes in before the area is refreshed, because RefreshScreenArea decides by
        // the window's nMaxState.
        w->SetWndInfo(record);
        RefreshScreenArea(w);
        SyncSceneWindows();
        if (wndId == m_selWnd)
            SelectPane(m_selWnd, m_selPane);
        return true;
    }
    if (kind != 0)
        return false;
    if (svc()->VideoWallGetSceneWnd(m_wall.lWallId, wndId, record) != 0) {
        UiLog(4, "wall_scene", __LINE__, QStringLiteral("Failed to add wnd %1").arg(wndId));
        return false;
    }
    // Windows the decoder keeps for itself are not shown on KV and card walls.
    if (record.bDcOnly && m_wall.nWallType != VIDEO_WALL_DC)
        return false;
    WallScreen* added = CreateScreenWidget(record);
    // m_nextLayer stays above the highest layer seen: a window arriving with layer 1030 while the
    // next is 1024 moves it to 1031.
    if (record.nLayer >= m_nextLayer)
        m_nextLayer = record.nLayer + 1;
    SortByLayer();
    if (m_draw->RightButtonHeld())
        added->SetInputBlocked(true);
    SyncSceneWindows();
    return true;
}

// A window in full screen gets the whole screens it touches; otherwise its position is read again
// from the service. In work mode 2 there is nothing to read, so a normal window keeps its area and
// only its information is refreshed.
void WallScene::RefreshScreenArea(WallScreen* window)
{
    if (!window)
        return;
    if (window->Window().nMaxState == 2) {
        window->SetArea(FullScreensRect(window->Window().rcPos), false);
    } else if (nWorkMode != 2) {
        CVideoWallSceneWndBean record;
        if (svc()->VideoWallGetSceneWnd(m_wall.lWallId, window->WndId(), record) == 0)
            window->SetArea(record.rcPos, false);
        else
            UiLog(4, "wall_scene", __LINE__,
                  QStringLiteral("Failed to get wnd (%1)").arg(window->WndId()));
    }
    window->RefreshInfo();
}

void WallScene::UpdateScreens()
{
    update();
}

void WallScene::RefreshPaneStatus()
{
    for (WallScreen* w : qAsConst(m_windows))
        w->RefreshPaneStatus();
}

WallScreen* WallScene::WindowById(int wndId) const
{
    for (WallScreen* w : m_windows)
        if (w->WndId() == wndId)
            return w;
    return nullptr;
}

WallScreen* WallScene::GetCurScreen() const
{
    return WindowById(m_selWnd);
}

WallPane* WallScene::GetCurPane() const
{
    WallScreen* w = GetCurScreen();
    return w ? w->Pane(m_selPane) : nullptr;
}

void WallScene::SetCurWindowLayout(int layout)
{
    WallScreen* w = GetCurScreen();
    if (!CanSetScreenLayout(w, layout) || !w->SetLayout(layout))
        return;
    // The new layout may have fewer panes than the old one. With pane 8 selected and a change to
    // four panes, the selection moves to pane 3, the last of them.
    SelectPane(w->WndId(), qBound(0, m_selPane, wallScenePaneCount(layout) - 1));
}

// The single place where the selection changes. It marks the chosen pane, the windows bound to the
// same sequence and the title, then tells the listeners. Passing the current values again is a way
// to renew the marks after panes were rebuilt or updated; an id without a window leaves nothing
// marked.
void WallScene::SelectPane(int wndId, int index)
{
    m_selWnd = wndId;
    m_selPane = index;
    // The other windows of the selected window's sequence binding are marked.
    QList<WallScreen*> bound;
    if (m_wall.nWallType != VIDEO_WALL_CARD)
        GetBoundWindows(WindowById(wndId), bound);
    WallScreen* previous = nullptr;
    WallScreen* current = nullptr;
    bool newlySelected = false;
    for (WallScreen* w : qAsConst(m_windows)) {
        const bool related = w->WndId() != wndId && bound.contains(w);
        for (WallPane* p : w->Panes())
            p->SetSelected(w->WndId() == wndId && p->Index() == index, related);
        // The window's old selected state must be read before SetSelected below overwrites it.
        // Both the previous window and the test for a newly selected one depend on it.
        if (w->IsSelected() && w->WndId() != wndId)
            previous = w;
        if (w->WndId() == wndId) {
            current = w;
            newlySelected = !w->IsSelected();
            // Only a window that becomes the selected one comes to the front:
            // a refresh that selects it again keeps the stacking the
            // operator chose (a window sent to the bottom stays there).
            if (newlySelected && wallSceneRaiseSelected())
                w->RaiseWithPanes();
        }
        w->SetSelected(w->WndId() == wndId);
        w->SetTitleSelected(w->WndId() == wndId && w->Pane(index));
    }
    // Only a change of window is announced; a pane of the same window or a
    // refreshed scene is not.
    if (current && newlySelected) {
        // The sequence resource the window shows: its binding's, or the
        // window's own (a card wall's window sequence, the whole-wall one).
        CPatrolSceneWndsBindInfo bind;
        long long patrolId = current->Window().lPatrolId;
        // A result of 0 means the window belongs to a binding, whose sequence then takes
        // precedence over the window's own.
        if (GetPatrolBind(GetBindingOfWindow(wndId), bind) == 0)
            patrolId = bind.lPatrolId;
        if (patrolId > 0)
            emit sel_patrol(patrolId);
        emit sig_SelectScreen(previous, current);
    }
    emit select_changed();
    if (WallPane* pane = GetCurPane())
        emit sel_chn(pane->Channel());
}

// Throws away the widgets and creates new ones from m_scene, then stacks and places them. The
// caller deals with the selection, which this method doesn't touch.
void WallScene::RebuildWindows()
{
    qDeleteAll(m_windows);
    m_windows.clear();
    // The search for the highest layer starts at 10, so the next free layer is at least 11.
    // Windows on layers 12 and 1030 make it 1031.
    int layer = 10;
    QList<WallScreen*> byLayer;
    for (CVideoWallSceneWndBean bean : m_scene.listWnd) {
        // Windows the decoder keeps for itself are not shown on KV and card walls.
        if (bean.bDcOnly && m_wall.nWallType != VIDEO_WALL_DC)
            continue;
        if (m_scene.nWndPatrolMode == 1)
            bean.lPatrolId = m_scene.lWndPatrolId;
        layer = qMax(layer, bean.nLayer);
        CreateScreenWidget(bean);
    }
    m_nextLayer = layer + 1;
    // Higher layers lie in front.
    byLayer = m_windows;
    // A stable sort keeps windows of equal layer in the scene's order. Raising them from the
    // lowest to the highest leaves the highest in front.
    std::stable_sort(byLayer.begin(), byLayer.end(), [](WallScreen* a, WallScreen* b) {
        return a->Window().nLayer < b->Window().nLayer;
    });
    for (WallScreen* w : qAsConst(byLayer))
        w->RaiseWithPanes();
    m_windows = byLayer;
    PlaceWindows();
    // Raising the windows would cover the LEDs, so these are brought up afterwards.
    m_leds->RaiseAll();
}

// Lays out windows and LEDs from their wall positions, not from their present pixels, so rounding
// doesn't add up over many resizes.
void WallScene::PlaceWindows()
{
    for (WallScreen* w : qAsConst(m_windows)) {
        // The minimum size goes first: Qt doesn't let a widget's geometry fall below its minimum,
        // and the old minimum may come from a larger canvas.
        SetScreenMinSize(w);
        // A window in full screen covers the whole screens it touches.
        const QRect& pos = w->Window().rcPos;
        w->SetArea(w->Window().nMaxState == 2 ? FullScreensRect(pos) : pos, false);
        w->RefreshInfo();
    }
    m_leds->RelayoutAll();
}

void WallScene::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    PlaceWindows();
}

// Shows the name of the screen under the mouse as a tooltip. Outside the drawn wall an earlier tip
// is hidden and the event is ignored, but still reported as handled so that the base class doesn't
// deal with it again.
bool WallScene::event(QEvent* event)
{
    if (event->type() != QEvent::ToolTip || !HasWall())
        return WaitTaskWidget::event(event);
    const QPoint at = static_cast<QHelpEvent*>(event)->pos();
    const WallGeometry& geometry = Geo();
    if (at.x() < 0 || at.y() < 0 || at.x() >= geometry.DrawWidth()
        || at.y() >= geometry.DrawHeight()) {
        QToolTip::hideText();
        event->ignore();
        return true;
    }
    // Integer division turns a wall position into a screen index: a point two and a half screens
    // from the left gives column 2. The check that follows rejects an index beyond the last row or
    // column.
    const int col = geometry.CanvasToPosX(at.x()) / WALL_SCREEN_UNITS;
    const int row = geometry.CanvasToPosY(at.y()) / WALL_SCREEN_UNITS;
    if (row >= m_wall.nRows || col >= m_wall.nCols) {
        QToolTip::hideText();
        event->ignore();
        return true;
    }
    QToolTip::showText(static_cast<QHelpEvent*>(event)->globalPos(),
                       WallCanvasScreenName(m_wall, row, col), this);
    return true;
}

void WallScene::paintEvent(QPaintEvent* event)
{
    QPainter p(this);
    if (HasWall()) {
        WallCanvasPicture picture;
        picture.geometry = &Geo();
        picture.wall = &m_wall;
        picture.windows = &m_scene.listWnd;
        picture.ledPage = m_draw->ShowType() == 1;
        picture.ledEditing = m_leds->IsEditing();
        // The hint for drawing is given only when the canvas has a work mode other than 0 and the
        // device lets windows be moved.
        picture.drawHint = nWorkMode != 0 && m_capability.bWndMovable;
        picture.band = m_draw->Band();
        PaintWallCanvas(p, picture);
    }
    // The painter is ended before the base class paints, since a widget can have only one active
    // painter at a time.
    p.end();
    QWidget::paintEvent(event);
}

// Returns the lowest number not in use, so closed windows leave numbers to be taken again: with 1,
// 2 and 4 present the result is 3.
int WallScene::NewWindowNo() const
{
    QList<int> used;
    for (WallScreen* w : m_windows)
        used << w->Window().nWndNo;
    int no = 1;
    while (used.contains(no))
        ++no;
    return no;
}

// Empties the canvas and returns 0, or returns an error code and leaves the widgets alone. In work
// mode 1 the windows are first detached from their sequences and then deleted through the service;
// in other modes only the canvas is cleared.
int WallScene::CloseAllWindows()
{
    int rc = 0;
    if (nWorkMode == 1 && HasWall()) {
        std::list<CBatchTaskResult> items;
        for (WallScreen* w : qAsConst(m_windows)) {
            CBatchTaskResult item;
            item.lId = w->WndId();
            items.push_back(item);
        }
        if (!items.empty()) {
            // The sequences shown in the windows end with them; a binding the
            // decoder keeps (already shown) keeps the windows too.
            rc = DetachWindowsFromPatrols(m_windows);
            if (rc != 0)
                return rc;
            rc = CServiceManager::GetInstance()->VideoWallDelSceneWnd(m_wall.lWallId, items);
        }
        // The call can succeed as a whole while single windows are refused, so the items are
        // checked too. A window the decoder no longer knows counts as closed. With several
        // refusals the code of the last one is returned.
        if (rc == 0)
            for (const CBatchTaskResult& item : items)
                if (item.nResult != 0 && item.nResult != SvcErr::NOT_FOUND)
                    rc = item.nResult;
        if (rc != 0) {
            PopInfo::GetInstance()->ShowMsg(PopMsg(0, TxtErrCode::GetInstance()->GetErrText(rc)));
            return rc;
        }
    }
    qDeleteAll(m_windows);
    m_windows.clear();
    m_scene.listWnd.clear();
    m_scene.vecPatrolBind.clear();
    m_scene.nPatrolBindCount = 0;
    m_selWnd = 0;
    m_selPane = -1;
    m_nextLayer = 1024;
    emit select_changed();
    return 0;
}

// Opens a set of windows at given positions in one call. Numbers start at 1 each time, which fits
// a canvas that CloseAllWindows has just emptied. If the service refuses, its code is returned and
// the scene is not changed.
int WallScene::AddWindows(const QList<QRect>& rects, long long outputChnId)
{
    std::list<CVideoWallSceneWndInfo> windows;
    int no = 1;
    for (const QRect& r : rects) {
        CVideoWallSceneWndInfo w;
        w.rcPos = r;
        w.bLocked = 1;
        w.nWndNo = no++;
        w.nLayer = m_nextLayer++;
        w.lOutputChnId = outputChnId;
        windows.push_back(w);
    }
    if (nWorkMode == 1) {
        const int rc = CServiceManager::GetInstance()->VideoWallAddSceneWnds(m_wall.lWallId,
                                                                             windows);
        if (rc != 0) {
            PopInfo::GetInstance()->ShowMsg(PopMsg(0, TxtErrCode::GetInstance()->GetErrText(rc)));
            return rc;
        }
    } else {
        for (CVideoWallSceneWndInfo& w : windows)
            w.nWndId = wallSceneNextOfflineId();
    }
    for (const CVideoWallSceneWndInfo& w : windows) {
        CVideoWallSceneWndBean bean;
        // Only the base part of the bean is assigned; the fields the bean adds keep their
        // defaults.
        static_cast<CVideoWallSceneWndInfo&>(bean) = w;
        m_scene.listWnd.push_back(bean);
    }
    // SetScene assigns its argument to m_scene, so it is given a copy rather than m_scene itself.
    // The added ids make the window lists differ, which leads to a rebuild with nothing selected.
    CVideoWallScene scene = m_scene;
    SetScene(scene);
    return 0;
}

// Returns -1 if the pane still has a channel after the attempt to clear it. Without a selected
// pane there is nothing to stop, and the result is 0.
int WallScene::StopCurPane()
{
    WallScreen* w = GetCurScreen();
    WallPane* pane = GetCurPane();
    if (!w || !pane)
        return 0;
    pane->ClearChannel();
    return pane->Channel() > 0 ? -1 : 0;
}

void WallScene::OnPaneDoubleClicked(WallScreen* window)
{
    MaxWindow(window);
}

void WallScene::ShowCheckBoxes()
{
    for (WallScreen* w : qAsConst(m_windows))
        w->ShowCheckBox();
}

void WallScene::HideCheckBoxes()
{
    for (WallScreen* w : qAsConst(m_windows))
        w->HideCheckBox();
}

void WallScene::ClearCheckBoxes()
{
    for (WallScreen* w : qAsConst(m_windows))
        w->Uncheck();
}

void WallScene::CheckAllWindows(bool checked)
{
    for (WallScreen* w : qAsConst(m_windows))
        w->SetChecked(checked);
}

// Returns a reference to a member that the next call refills, so a caller that needs the list for
// longer has to copy it. The order is by window number, not by stacking.
QList<WallScreen*>& WallScene::GetCheckedWindows()
{
    m_checked.clear();
    for (WallScreen* w : qAsConst(m_windows))
        if (w->IsChecked())
            m_checked << w;
    std::stable_sort(m_checked.begin(), m_checked.end(), [](WallScreen* a, WallScreen* b) {
        return a->Window().nWndNo < b->Window().nWndNo;
    });
    return m_checked;
}

void WallScene::OnPatrolEvent(const ServiceEvent& event)
{
    if (event.code == SvcEvent::PATROLS_CHANGED && HasWall()) {
        // The low 32 bits are read as a signed number before widening, so 0xFFFFFFFF becomes -1
        // and not 4294967295.
        const long long id = static_cast<qint32>(event.p1);
        // A p2 of 1 reports a removed sequence and 2 a modified one. The bindings are dealt with
        // first, so the scene read afterwards already reflects the result.
        if (event.p2 == 1)
            RemoveOrphanBindings(id);
        else if (event.p2 == 2)
            ReapplySequenceBindings(id);
    }
    RefreshScene();
}

// ---------------------------------------------------------------------------
// Coordinates asked by the windows and LEDs.

void WallScene::OnScreen2PosX(const int& x, qint32& pos)
{
    pos = Screen2PosX(x);
}

void WallScene::OnScreen2PosY(const int& y, qint32& pos)
{
    pos = Screen2PosY(y);
}

void WallScene::OnPos2Screen(const QRect& pos, QRect& px)
{
    px = CanvasRect(pos);
}

// An area counts as unbound when one of its four corners lies on a screen without a decoding
// output, which ScreenCells gives as 0. A corner outside the grid lies on no screen and has no
// effect.
bool WallScene::IsAreaUnbound(const QRect& pos) const
{
    const QPoint corners[] = {pos.topLeft(), pos.topRight(), pos.bottomLeft(), pos.bottomRight()};
    for (const ScreenCell& cell : ScreenCells())
        for (const QPoint& corner : corners)
            if (cell.pos.contains(corner) && cell.output <= 0)
                return true;
    return false;
}

// Counts panes rather than windows: one window split into four and one undivided window give 5.
// OpenWindow compares this sum with the device's limit.
int WallScene::TotalPaneCount() const
{
    int panes = 0;
    for (WallScreen* w : m_windows)
        panes += CCommonUtil::GetWndCountByViewLayout(w->Window().nLayout);
    return panes;
}

// ---------------------------------------------------------------------------
// Window widgets.

WallScreen* WallScene::CreateScreenWidget(CVideoWallSceneWndBean bean)
{
    // The bean is a copy, so putting the scene-wide sequence id into it leaves the caller's data
    // alone.
    if (m_scene.nWndPatrolMode == 1)
        bean.lPatrolId = m_scene.lWndPatrolId;
    auto* w = new WallScreen(bean, m_context.get(), m_wall.lWallId, nWorkMode);
    connect(w, &WallScreen::pane_pressed, this, &WallScene::SelectPane);
    connect(w, &WallScreen::batch_play, m_decoding, &WallSceneDecoding::OnBatchPlay);
    connect(w, &WallScreen::pane_double_click, this, &WallScene::OnPaneDoubleClicked);
    connect(w, &WallScreen::play_trans, m_decoding, &WallSceneDecoding::OnPlayTrans);
    connect(w, &WallScreen::refresh_audioInfo, this, &WallScene::OnRefreshAudioInfo);
    connect(w, &WallScreen::alarm_screen_changed, this, &WallScene::MarkAlarmWindow);
    // The window is looked up by its id instead of being captured, so a request for a window that
    // has gone is dropped.
    connect(w, &WallScreen::play_patrol, this, [this](int wndId, int, COMMON_ID patrol) {
        if (WallScreen* window = WindowById(wndId))
            window->StartPatrol(patrol);
    });
    connect(w, &WallScreen::screen_moved, this, &WallScene::OnScreenMoved);
    connect(w, &WallScreen::close_screen, this, &WallScene::OnScreenClosed);
    connect(w, &WallScreen::wnd_to_top, this, &WallScene::OnScreenToTop);
    connect(w, &WallScreen::wnd_to_bottom, this, &WallScene::OnScreenToBottom);
    connect(w, &WallScreen::edit_screen, this, &WallScene::OnEditScreen);
    // These signals return their result through a reference parameter. They rely on direct
    // connections, because a queued slot would run after the sender has already read the value.
    connect(w, &WallPaneBase::convert_screen_2_pos_x, this, &WallScene::OnScreen2PosX);
    connect(w, &WallPaneBase::convert_screen_2_pos_y, this, &WallScene::OnScreen2PosY);
    connect(w, &WallPaneBase::convert_pos_2_screen, this, &WallScene::OnPos2Screen);
    connect(w, &WallPaneBase::convert_pos_2_pixel, this,
            [this](const QRect& pos, QRect& px) { OnPos2Pixel(pos, px); });
    connect(this, &WallScene::show_screen_coord, w, &WallScreen::OnShowCoord);
    connect(w, &WallScreen::show_ptz, this, &WallScene::show_ptz);
    connect(w, &WallScreen::finish_playback, this, &WallScene::finish_playback);
    connect(w, &WallScreen::refresh_play_time, this, &WallScene::refresh_play_time);
    SetScreenMinSize(w);
    m_windows.append(w);
    w->SetArea(bean.nMaxState == 2 ? FullScreensRect(bean.rcPos) : bean.rcPos, false);
    w->RefreshInfo();
    // On the LED page the windows are only outlined on the canvas.
    w->setVisible(m_draw->ShowType() == 0);
    // A window created while the right button is held joins the others in ignoring input, so that
    // it doesn't catch the mouse in the middle of a drawing.
    w->SetInputBlocked(m_draw->RightButtonHeld());
    return w;
}

// Puts m_windows in layer order and restacks the widgets to match, LEDs on top. Equal layers keep
// their order, because only a strictly lower layer replaces the candidate.
void WallScene::SortByLayer()
{
    QList<WallScreen*> left = m_windows;
    QList<WallScreen*> sorted;
    while (!left.isEmpty()) {
        int low = 0;
        for (int i = 1; i < left.size(); ++i)
            if (left.at(i)->Window().nLayer < left.at(low)->Window().nLayer)
                low = i;
        sorted << left.takeAt(low);
    }
    m_windows = sorted;
    bool outside = false;
    for (WallScreen* w : qAsConst(m_windows)) {
        w->RaiseWithPanes();
        const int layer = w->Window().nLayer;
        outside = outside || layer < 10 || layer > 2048;
    }
    m_leds->RaiseAll();
    if (!outside)
        return;
    // Once a layer has left the range from 10 to 2048, the windows are numbered anew from 1024
    // without changing their order. Three windows get 1024, 1025 and 1026, and the next free layer
    // is 1027.
    m_nextLayer = 1024;
    for (WallScreen* w : qAsConst(m_windows))
        SetLayer(w, m_nextLayer++);
}

// The bean takes the new layer only after the service has accepted it, so a refusal leaves the
// window where it was. Restacking the widgets is left to the caller.
void WallScene::SetLayer(WallScreen* window, int layer)
{
    if (!window || !m_capability.bWndMovable)
        return;
    if (nWorkMode != 2) {
        const int rc = svc()->VideoWallSetLayer(m_wall.lWallId, window->WndId(), layer);
        if (rc != 0) {
            PageMessages::ShowError(rc);
            return;
        }
    }
    window->Window().nLayer = layer;
}

void WallScene::OnScreenToTop(WallScreen* window)
{
    if (!window || !m_capability.bWndMovable || !m_capability.bWndOverlap)
        return;
    // m_nextLayer is one above the highest layer handed out, so a window on the layer just below
    // it is in front already. With 1027 next, a window on 1026 needs no call.
    if (window->Window().nLayer >= m_nextLayer - 1)
        return;
    SetLayer(window, m_nextLayer);
    ++m_nextLayer;
    SortByLayer();
    SyncSceneWindows();
}

void WallScene::OnScreenToBottom(WallScreen* window)
{
    if (!window || !m_capability.bWndMovable)
        return;
    int low = 2048;
    for (WallScreen* w : qAsConst(m_windows))
        low = qMin(low, w->Window().nLayer);
    // One below the lowest layer puts the window behind the rest. Repeated calls lower the number
    // step by step, until it drops under 10 and SortByLayer numbers the windows anew.
    SetLayer(window, low - 1);
    SortByLayer();
    SyncSceneWindows();
}

void WallScene::LockAllWindows(bool lock)
{
    // The loop runs over a copy of the list, so it isn't upset if m_windows changes while a lock
    // is being toggled.
    for (WallScreen* w : QList<WallScreen*>(m_windows)) {
        if ((w->Window().bLocked != 0) == lock)
            continue;
        // The first refusal ends the run: the rest stay as they are.
        if (!w->ToggleLock())
            break;
    }
    SyncSceneWindows();
}

void WallScene::OnScreenMoved(CVideoWallSceneWndInfo& window)
{
    ApplyWindowMove(window, false);
}

// Carries out a move or resize: adjust the area, ask the service, then place the widget. If the
// service refuses, the widget goes back to the position from before the drag. Typed coordinates
// come with noSnap set, so they aren't pulled to the screen edges.
void WallScene::ApplyWindowMove(CVideoWallSceneWndInfo& window, bool noSnap)
{
    // The scene's copy still holds where the window was before the drag.
    QRect stored = window.rcPos;
    for (const CVideoWallSceneWndBean& w : m_scene.listWnd)
        if (w.nWndId == window.nWndId)
            stored = w.rcPos;
    if (!noSnap)
        SnapToScreenEdges(window.rcPos);
    // The minimum is applied after snapping, because snapping may shrink the area again.
    EnsureMinWindowSize(window.rcPos);
    // A window that is moved or resized leaves full screen; the widget takes over this state
    // further down only if the service agrees.
    if (window.nMaxState == 2)
        window.nMaxState = 0;
    int rc = 0;
    if (nWorkMode != 2)
        rc = svc()->VideoWallEditSceneWnd(m_wall.lWallId, window);
    QRect shown = window.rcPos;
    if (rc != 0) {
        shown = window.nMaxState == 2 ? FullScreensRect(stored) : stored;
        PageMessages::ShowError(rc);
    }
    if (WallScreen* w = WindowById(window.nWndId)) {
        if (rc == 0)
            w->Window().nMaxState = window.nMaxState;
        w->SetArea(shown, true);
        w->RefreshInfo();
    }
    SyncSceneWindows();
}

// The list is searched for the pointer before it is used, so a window that has been removed
// already is ignored. A failure to detach it from its sequence, or a refusal by the service,
// leaves it open.
void WallScene::OnScreenClosed(WallScreen* window)
{
    if (!window || !m_windows.contains(window))
        return;
    std::list<CBatchTaskResult> items(1);
    items.front().lId = window->WndId();
    items.front().nResult = 0;
    if (DetachWindowsFromPatrols({window}) != 0)
        return;
    if (nWorkMode != 2) {
        const int rc = svc()->VideoWallDelSceneWnd(m_wall.lWallId, items);
        if (rc != 0) {
            PageMessages::ShowError(rc);
            return;
        }
    }
    if (window == GetCurScreen()) {
        if (window->IsAlarmWindow())
            window->ClearAlarm();
        m_selWnd = 0;
        m_selPane = -1;
    }
    for (const CBatchTaskResult& item : items) {
        // The call as a whole may succeed while the item carries an error; then the window is
        // logged and kept.
        if (item.nResult != 0) {
            UiLog(3, "wall_scene", __LINE__,
                  QStringLiteral("Del wall screen [%1] failed (ret: %2)")
                      .arg(item.lId)
                      .arg(item.nResult));
            continue;
        }
        if (WallScreen* w = WindowById(int(item.lId))) {
            m_windows.removeOne(w);
            // The window may have asked for its own close.
            w->hide();
            w->deleteLater();
        }
    }
    SyncSceneWindows();
    emit select_changed();
}

// Decides whether a window may be opened on the drawn area, and adjusts the area and the output to
// the device's open mode. Mode 1 gives the one screen under the top left corner, mode 2 whole
// screens from the first corner to the last, and mode 3 the area as drawn on a KV wall. Other
// modes open nothing.
bool WallScene::CheckOpenArea(QRect& pos, qint64& outputChnId)
{
    if (IsAreaUnbound(pos)) {
        PopInfo::GetInstance()->ShowMsg(
            PopMsg(0, tr("Window opening is not allowed on areas that are not bound to any "
                         "decoding channel.")));
        return false;
    }
    const QList<ScreenCell> cells = ScreenCells();
    switch (m_capability.nWndOpenMode) {
    case 1:
        for (const ScreenCell& cell : cells)
            if (cell.pos.contains(pos.topLeft())) {
                outputChnId = cell.output;
                pos = cell.pos;
                return true;
            }
        return false;
    case 2: {
        if (m_wall.lDevId <= 0) {
            UiLog(4, "wall_scene", __LINE__,
                  QStringLiteral("Open window multi monitor, but is not adu."));
            return false;
        }
        outputChnId = m_wall.lDevId;
        bool tl = false;
        bool br = false;
        // The drawn corners are saved because pos changes within the loop. A drawing from the
        // middle of the first screen to the middle of the one diagonally below it grows to cover
        // two by two screens.
        const QPoint topLeft = pos.topLeft();
        const QPoint bottomRight = pos.bottomRight();
        for (const ScreenCell& cell : cells) {
            if (!tl && cell.pos.contains(topLeft)) {
                pos.setTopLeft(cell.pos.topLeft());
                tl = true;
            }
            if (!br && cell.pos.contains(bottomRight)) {
                pos.setBottomRight(cell.pos.bottomRight());
                br = true;
            }
        }
        return true;
    }
    case 3:
        if (m_wall.nWallType != VIDEO_WALL_KV) {
            UiLog(4, "wall_scene", __LINE__,
                  QStringLiteral("Open window anywhere, but is not adu."));
            return false;
        }
        outputChnId = m_wall.lDevId;
        return true;
    default: return false;
    }
}

// Opens one window and selects its first pane. The exact flag leaves out the snapping to screen
// edges, for coordinates typed by the operator; the minimum size applies either way.
bool WallScene::OpenWindow(QRect& pos, qint64 outputChnId, bool exact)
{
    if (!exact)
        SnapToScreenEdges(pos);
    EnsureMinWindowSize(pos);
    // The limit counts panes and is tested before the new window is added: with a limit of 16, 15
    // panes leave room for one more and 16 don't.
    if (m_wall.lDevId > 0 && m_capability.nMaxWnd > 0 && TotalPaneCount() >= m_capability.nMaxWnd) {
        PopInfo::GetInstance()->ShowMsg(PopMsg(1, tr("No more windows allowed.")));
        return false;
    }
    CVideoWallSceneWndBean bean;
    bean.rcPos = pos;
    bean.lOutputChnId = outputChnId;
    bean.nWndNo = NewWindowNo();
    // The layer is used up even if the service then refuses the window. The gap has no effect,
    // since only the order of the layers counts.
    bean.nLayer = m_nextLayer++;
    if (nWorkMode == 2) {
        bean.nWndId = wallSceneNextOfflineId();
    } else {
        // The reference refers to the base part of the bean itself, so anything the service writes
        // into it is there when the widget is created.
        CVideoWallSceneWndInfo& info = bean;
        const int rc = svc()->VideoWallAddSceneWnd(m_wall.lWallId, info);
        if (rc != 0) {
            PageMessages::ShowError(rc);
            return false;
        }
    }
    WallScreen* w = CreateScreenWidget(bean);
    if (!w)
        return false;
    SyncSceneWindows();
    SortByLayer();
    SelectPane(w->WndId(), 0);
    return true;
}

// Asks for an area in output pixels; a null pos means a new window without a starting area. On
// cancel the result is false and the caller must not use px.
bool WallScene::AskWindowArea(const QRect* pos, QRect& px)
{
    int minW = m_capability.nMinWndWidth;
    int minH = m_capability.nMinWndHeight;
    int outW = Geo().OutputWidth();
    int outH = Geo().OutputHeight();
    WallScreenInfo dlg(minW, minH, outW, outH, this);
    // Connected before the starting area is set, so that a change reported by SetArea already
    // moves the preview frame.
    connect(&dlg, &WallScreenInfo::sig_AreaChanged, this, &WallScene::OnWndAreaChanged);
    BeginAreaPreview();
    emit show_screen_coord(true);
    if (pos) {
        OnPos2Pixel(*pos, px);
        dlg.SetArea(px);
    }
    const int result = dlg.exec();
    // The coordinates and the preview frame are taken away before the result is looked at, so a
    // cancelled dialog leaves nothing behind.
    emit show_screen_coord(false);
    EndAreaPreview();
    if (result != QDialog::Accepted)
        return false;
    dlg.GetArea(px);
    return true;
}

void WallScene::OpenWindowByCoord()
{
    QRect px;
    if (!AskWindowArea(nullptr, px))
        return;
    QRect pos;
    OnPixel2Pos(px, pos);
    // The output is given as -1 because no screen was picked, and exact keeps the typed area from
    // being snapped.
    OpenWindow(pos, -1, true);
}

void WallScene::OnEditScreen(CVideoWallSceneWndInfo& window)
{
    QRect px;
    if (!AskWindowArea(&window.rcPos, px))
        return;
    OnPixel2Pos(px, window.rcPos);
    ApplyWindowMove(window, true);
}

// Moves the preview frame to the area typed so far, converting output pixels to wall positions and
// then to canvas pixels. A rectangle of four zeros stands for no area and shrinks the frame to
// nothing.
void WallScene::OnWndAreaChanged(QRect& px)
{
    if (!m_preview) {
        UiLog(4, "wall_scene", __LINE__, QStringLiteral("Invalid param"));
        return;
    }
    if (px.left() == 0 && px.top() == 0 && px.right() == 0 && px.bottom() == 0) {
        m_preview->resize(0, 0);
        return;
    }
    QRect pos;
    OnPixel2Pos(px, pos);
    QRect c;
    OnPos2Screen(pos, c);
    m_preview->setGeometry(c);
    // Raised only: bringing it to the front would put back its old size.
    m_preview->raise();
}

// ---------------------------------------------------------------------------
// Drawing with the right mouse button.

void WallScene::SetShowType(int type)
{
    // Type 0 is the page of windows and type 1 that of the LEDs. Type 3 keeps the current page and
    // only applies its visibility again.
    if (type != 3)
        m_draw->SetShowType(type);
    const int shown = m_draw->ShowType();
    if (shown != 0 && shown != 1)
        UiLog(3, "wall_scene", __LINE__, QStringLiteral("Invalid show type [%1]").arg(shown));
    for (WallScreen* w : qAsConst(m_windows))
        w->setVisible(shown == 0);
    m_leds->SetShown(shown == 1);
    m_draw->SetRightButtonHeld(m_draw->RightButtonHeld());
    repaint();
}

void WallScene::mousePressEvent(QMouseEvent* event)
{
    m_draw->Press(event->pos(), event->button() == Qt::RightButton);
    QWidget::mousePressEvent(event);
}

void WallScene::mouseMoveEvent(QMouseEvent* event)
{
    m_draw->Move(event->pos());
    repaint();
    QWidget::mouseMoveEvent(event);
}

void WallScene::mouseReleaseEvent(QMouseEvent* event)
{
    QRect px;
    // Release fills px and returns true when a band is complete; only then does the drawing become
    // a window or an LED.
    if (m_draw->Release(px))
        FinishDraw(px);
    repaint();
    m_draw->Finish();
    QWidget::mouseReleaseEvent(event);
}

// Turns a finished band from canvas pixels into wall positions. On the LED page it becomes an LED
// as long as the count is below nMaxLed; otherwise it becomes a window, if CheckOpenArea allows
// one there.
void WallScene::FinishDraw(const QRect& px)
{
    QRect pos(QPoint(Screen2PosX(px.left()), Screen2PosY(px.top())),
              QPoint(Screen2PosX(px.right()), Screen2PosY(px.bottom())));
    if (m_draw->ShowType() == 1) {
        if (m_leds->Count() < m_capability.nMaxLed)
            OnAddLed(pos);
        else
            PopInfo::GetInstance()->ShowMsg(PopMsg(1, tr("No more LEDs allowed.")));
        return;
    }
    // A drag can end outside the wall, so the area is cut to it: a left edge of -40 becomes 0.
    // CheckOpenArea would otherwise find no screen under such a corner.
    pos.setLeft(qMax(0, pos.left()));
    pos.setTop(qMax(0, pos.top()));
    pos.setRight(qMin(Geo().ExtentX(), pos.right()));
    pos.setBottom(qMin(Geo().ExtentY(), pos.bottom()));
    qint64 chn = -1;
    if (CheckOpenArea(pos, chn))
        OpenWindow(pos, chn, false);
}

void WallScene::OnTaskFinished(int result, TaskThread* thread)
{
    m_decoding->OnTaskFinished(result, thread);
    m_audio->OnTaskFinished(result, thread);
    // Finished tasks may have changed what the windows hold, so the scene's copy is written anew.
    SyncSceneWindows();
}

// Switches between the normal and the enlarged state. nMaxState is 0 for normal, 1 for one pane
// filling its window and 2 for a window in full screen. The service is asked first, and after a
// refusal the widget keeps its state.
void WallScene::MaxWindow(WallScreen* window)
{
    if (!window) {
        UiLog(3, "UI/wall_scene", __LINE__, QStringLiteral("pScreen == NULL"));
        return;
    }
    bool maximised = false;
    bool offered = false;
    window->GetMaxState(maximised, offered);
    if (!offered)
        return;
    CVideoWallSceneWndBean& bean = window->Window();
    // The selected pane is enlarged if it belongs to this window; otherwise the first pane is
    // taken.
    const int sub = m_selWnd == window->WndId() && m_selPane >= 0 ? m_selPane : 0;
    if (nWorkMode == 2) {
        if (bean.nLayout != 0) {
            // SetCurWindowLayout works on the selected window, so this one has to be selected
            // first. Offline, a split window thus becomes a single pane, and only another call
            // spreads it over whole screens.
            SelectPane(window->WndId(), 0);
            SetCurWindowLayout(0);
        } else {
            bean.rcPos = FullScreensRect(bean.rcPos);
            PlaceWindows();
        }
        return;
    }
    CServiceManager* mgr = CServiceManager::GetInstance();
    int rc = 0;
    switch (bean.nMaxState) {
    case 0:
        // A split window enlarges one pane inside itself, while an undivided one goes to full
        // screen.
        rc = bean.nLayout != 0 ? mgr->VideoWallMaxSubWnd(m_wall.lWallId, bean.nWndId, sub, 1)
                               : mgr->VideoWallMaxWnd(m_wall.lWallId, bean.nWndId, 1);
        break;
    // Going back uses the pane recorded as enlarged, since the selection may have moved in the
    // meantime.
    case 1: rc = mgr->VideoWallMaxSubWnd(m_wall.lWallId, bean.nWndId, bean.nMaxSubWnd, 0); break;
    case 2: rc = mgr->VideoWallMaxWnd(m_wall.lWallId, bean.nWndId, 0); break;
    default: break;
    }
    if (rc != 0) {
        PopInfo::GetInstance()->ShowMsg(PopMsg(0, TxtErrCode::GetInstance()->GetErrText(rc)));
        return;
    }
    window->ToggleMaxState(sub);
    PlaceWindows();
    if (WallScreen* w = WindowById(m_selWnd))
        w->raise();
    emit select_changed();
}

// ---------------------------------------------------------------------------
// Where things lie: the geometry, with the logs of a canvas without a wall.

int WallScene::PosToCanvasX(int x) const
{
    // An extent of 0 means the geometry has no wall to measure. It is logged, and the conversion
    // is still left to the geometry.
    if (m_geometry.ExtentX() == 0)
        UiLog(3, "wall_scene", __LINE__, QStringLiteral("0 == m_lMaxXPos"));
    return Geo().PosToCanvasX(x);
}

int WallScene::PosToCanvasY(int y) const
{
    if (m_geometry.ExtentY() == 0)
        UiLog(3, "wall_scene", __LINE__, QStringLiteral("0 == m_lMaxYPos"));
    return Geo().PosToCanvasY(y);
}

int WallScene::Screen2PosX(int x) const
{
    if (Geo().DrawWidth() <= 0)
        UiLog(3, "wall_scene", __LINE__, QStringLiteral("0 == lWidth"));
    return Geo().CanvasToPosX(x);
}

int WallScene::Screen2PosY(int y) const
{
    if (Geo().DrawHeight() <= 0)
        UiLog(3, "wall_scene", __LINE__, QStringLiteral("0 == lHeight"));
    return Geo().CanvasToPosY(y);
}

void WallScene::OnPos2Pixel(const QRect& pos, QRect& out) const
{
    if (m_geometry.ExtentX() == 0 || m_geometry.ExtentY() == 0)
        UiLog(4, "wall_scene", __LINE__, QStringLiteral("Invalid param, max x or y is zero"));
    // Converts to pixels of the wall's outputs, not of the canvas, so the result doesn't depend on
    // how large the canvas is drawn.
    m_geometry.PosToPixel(pos, out);
}

void WallScene::OnPixel2Pos(const QRect& px, QRect& out) const
{
    if (m_geometry.OutputWidth() == 0 || m_geometry.OutputHeight() == 0)
        UiLog(4, "wall_scene", __LINE__,
              QStringLiteral("Invalid param, real width or height is zero"));
    m_geometry.PixelToPos(px, out);
}

QList<WallScene::ScreenCell> WallScene::ScreenCells() const
{
    QList<ScreenCell> cells;
    const QList<QRect> screens = m_geometry.ScreenRects();
    for (int i = 0; i < screens.size(); ++i) {
        ScreenCell cell;
        cell.pos = screens.at(i);
        // Bindings are keyed by screen numbers that start at 1, so the rectangle at index 0 looks
        // up key 1. A screen without an entry gets output 0, which IsAreaUnbound reads as unbound.
        auto bind = m_wall.mapBind.find(i + 1);
        cell.output = bind == m_wall.mapBind.end() ? 0 : bind->second.lChnId;
        cells << cell;
    }
    return cells;
}

// Translates the device's minimum window size to the current canvas scale. If the geometry can't
// give one, the window keeps the minimum it has.
void WallScene::SetScreenMinSize(WallScreen* window)
{
    QSize least;
    if (window
        && Geo().MinSizeOnCanvas(QSize(m_capability.nMinWndWidth, m_capability.nMinWndHeight),
                                 least))
        window->setMinimumSize(least);
}

void WallScene::BeginAreaPreview()
{
    // The frame starts with no size, so nothing is seen until OnWndAreaChanged gives it an area.
    m_preview->resize(0, 0);
    m_preview->show();
    BringToFront(m_preview);
}

void WallScene::EndAreaPreview()
{
    m_preview->hide();
}

void WallScene::MarkAlarmWindow(int wndId)
{
    // Emitted before the mark is set, so listeners still find the state from before the alarm.
    emit alarm_window_changing();
    m_alarms->MarkAlarmWindow(wndId);
}

bool WallScene::RefreshWallLeds(const ItemPairs& leds, int kind, bool deviceWide)
{
    // The same conditions as for windows: an offline or pinned canvas, or one without a wall,
    // doesn't take over LED changes.
    if (nWorkMode == 2 || !m_follow || !HasWall())
        return false;
    return m_leds->RefreshWallLeds(leds, kind, deviceWide);
}

#include "moc_wall_scene.cpp"
