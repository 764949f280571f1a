/*
 * Decides from the pane's mouse mode and the mouse PTZ flag where each mouse event goes, then
 * hands it to the library through small virtual wrappers at the end. A press stores its point,
 * moves work from the last point, and a release stores its own point and starts a delayed call
 * that combines both into an area zoom. Wheel turns either change the digital zoom rectangle and
 * factor or start a lens zoom, which a timer ends once the turns cease. The mode is read from the
 * pane's status record, so a mode change made here is also written back there. The display
 * rectangle must be set before zooming or steering, as both are computed from its size.
 */
#include "pane/video_ptz_manager.h"

#include "common/clock_timer.h"
#include "common/service.h"
#include "dialogs/pop_info.h"
#include "dialogs/pop_msg.h"
#include "pane/video_play_status_bean.h"
#include "service_manager.h"
#include "skin/txt_err_code.h"
#include "svc_beans_ptz.h"
#include "svc_pane_view.h"
#include "svc_sys_config.h"

#include <QCoreApplication>
#include <QPixmap>
#include <QTimer>
#include <QtGlobal>

#include <algorithm>
#include <chrono>
#include <cmath>

namespace {

constexpr int kTickMs = 100;          // the wheel-zoom stop check
constexpr int kWheelStopMs = 400;     // a wheel zoom stops this long after the last turn
constexpr int kAreaZoomDelayMs = 200; // after a release, unless a double click follows
// Added to the factor, not multiplied: three steps up from 1.0 give 1.07, 1.14 and 1.21.
constexpr float kWheelStep = 0.07f;   // digital zoom per wheel step
constexpr float kMaxDragZoom = 20.0f;

// 3D positioning is not listed because it draws only while the PTZ panel is open; callers add
// PanelDrawMode() for that case.
bool isDrawing(int mode)
{
    return mode == VIDEO_AREA_ZOOM_ON || mode == VIDEO_AREA_SMART_DRAW
           || mode == VIDEO_AREA_LINK_RECT;
}

// In these modes the library gets the mouse itself, as points normalized to the pane, instead of
// commands worked out here.
bool isMouseView(int mode)
{
    return mode == VIDEO_AREA_FISHEYE || mode == VIDEO_AREA_TRACKING;
}

} // namespace

int VideoPtzManager::RegionCommand(const QPoint& pt, int width, int height)
{
    // The cuts are truncated one by one, so the regions need not fill the picture. Width 103 gives
    // 25, 51 and 77: the middle column covers 25 to 75 and the right one 77 to 101, so x 76 and x
    // 102 match no region.
    const int qx = int(width * 0.25);
    const int hx = int(width * 0.5);
    const int tx = int(width * 0.75);
    const int qy = int(height * 0.25);
    const int hy = int(height * 0.5);
    const int ty = int(height * 0.75);
    struct Region
    {
        int x0, x1, y0, y1, code;
    };
    // Tested in this order; edges belong to the region. The centre and the
    // odd column a narrow picture leaves between them steer nowhere.
    const Region regions[] = {
        {0, qx - 1, 0, qy - 1, PTZ_CMD_LEFT_UP},
        {qx, qx + hx - 1, 0, qy - 1, PTZ_CMD_UP},
        {tx, tx + qx - 1, 0, qy - 1, PTZ_CMD_RIGHT_UP},
        {0, qx - 1, qy, qy + hy - 1, PTZ_CMD_LEFT},
        {0, qx - 1, ty, ty + qy - 1, PTZ_CMD_LEFT_DOWN},
        {qx, qx + hx - 1, ty, ty + qy - 1, PTZ_CMD_DOWN},
        {tx, tx + qx - 1, ty, ty + qy - 1, PTZ_CMD_RIGHT_DOWN},
        {tx, tx + qx - 1, qy, qy + hy - 1, PTZ_CMD_RIGHT},
    };
    for (const Region& r : regions) {
        if (pt.x() >= r.x0 && pt.x() <= r.x1 && pt.y() >= r.y0 && pt.y() <= r.y1)
            return r.code;
    }
    return PTZ_CMD_STOP;
}

VideoPtzManager::VideoPtzManager(VideoPlayStatusBean* status, N_HWND handle, int pane,
                                 QObject* parent)
    : QObject(parent)
    , m_pane(pane)
    , m_status(status)
    , m_handle(handle)
{
    // Only created and connected here; the first wheel turn that zooms the lens starts it.
    m_timer = new ClockTimer(this);
    m_timer->setInterval(kTickMs);
    connect(m_timer, &ClockTimer::timeout, this, &VideoPtzManager::OnTimeOut);
}

VideoPtzManager::~VideoPtzManager()
{
    m_timer->stop();
    // Deleting a child in its parent's destructor is fine in Qt: the child takes itself off the
    // parent's list, so QObject does not delete it again.
    delete m_timer;
}

bool VideoPtzManager::IsTimerActive() const
{
    return m_timer->isActive();
}

// --- state read from the pane's status record ---

int VideoPtzManager::Mode() const
{
    // Without a status record the pane counts as normal, with channel -1 and not playing, so the
    // callers need no null check of their own.
    return m_status ? m_status->status.nMouseMode : VIDEO_AREA_NORMAL;
}

CHN_ID VideoPtzManager::Channel() const
{
    return m_status ? m_status->status.lChnId : -1;
}

bool VideoPtzManager::Playing() const
{
    return m_status && m_status->status.nPlaying != 0;
}

bool VideoPtzManager::PanelDrawMode() const
{
    // With the panel closed, 3D positioning sends no drawing calls, and OnMouseReleaseLater sends
    // no area zoom for it either.
    return Mode() == VIDEO_AREA_3D_POSITION && m_ptzOpen;
}

QRectF VideoPtzManager::Whole() const
{
    return QRectF(m_display.left(), m_display.top(), W(), H());
}

void VideoPtzManager::ApplyAreaStatus(int mode)
{
    // The record follows at once, so that the next press pans a zoomed
    // picture instead of drawing another rectangle.
    if (SetAreaStatus(mode) == 0 && m_status)
        m_status->status.nMouseMode = mode;
}

// --- sizes ---

void VideoPtzManager::SetPaneSize(int width, int height)
{
    m_paneWidth = width;
    m_paneHeight = height;
}

void VideoPtzManager::SetDisplayRect(const QRect& rect)
{
    // Stored first, because W(), H() and Whole() below all read it.
    m_display = rect;
    const int mode = Mode();
    if (mode == VIDEO_AREA_ZOOM_ON || mode == VIDEO_AREA_ZOOMED) {
        // A new size ends digital zoom: the old part means nothing at it.
        ApplyAreaStatus(VIDEO_AREA_NORMAL);
        m_factor = 1.0f;
        m_zoom = Whole();
    }
    // Sent in every mode, so the library shows the whole picture at the new size even if no
    // digital zoom was active.
    DigitalZoom(Whole(), Whole());
    RefreshDisplay(W(), H());
}

void VideoPtzManager::ResetZoomRect()
{
    // Changes only the members; unlike SetDisplayRect, nothing is sent to the library.
    m_zoomInt = m_display;
    const int mode = Mode();
    if (mode == VIDEO_AREA_ZOOM_ON || mode == VIDEO_AREA_ZOOMED) {
        m_factor = 1.0f;
        m_zoom = Whole();
    }
}

void VideoPtzManager::NormalizePoint(const QPoint& in, QPoint& out) const
{
    // Measured against the pane size, not the display rectangle. With a pane 400 wide, x 100 gives
    // 2500, x -5 gives 0 and x 450 gives 10000. A pane without a size yet gives 0 instead of a
    // division by zero.
    const auto norm = [](int v, int size) {
        if (size <= 0)
            return 0;
        const double c = std::min(std::max(double(v), 0.0), double(size));
        return int(c / size * 100 * 100);
    };
    out = QPoint(norm(in.x(), m_paneWidth), norm(in.y(), m_paneHeight));
}

QPoint VideoPtzManager::ClampToDisplaySize(const QPoint& pt) const
{
    // The inner max keeps the upper bound from falling below 0, since std::clamp is undefined when
    // its bounds are reversed.
    return QPoint(std::clamp(pt.x(), 0, std::max(0, W())), std::clamp(pt.y(), 0, std::max(0, H())));
}

// --- enable rule, hover, timer ---

void VideoPtzManager::RefreshMousePtz()
{
    // The switch is a store read: asked only where the pane could steer.
    m_mousePtz = m_status && m_status->canPtz && Mode() == VIDEO_AREA_NORMAL && ShortPtzSwitch();
    // Taken after m_mousePtz is set, because the snapshot includes the result. A later
    // DisableMousePtz() then makes the comparison in OnPlayStatusRefreshed differ, and the rule is
    // evaluated again.
    m_mousePtzSeen = CurrentMousePtzInputs();
    m_mousePtzEvaluated = true;
}

VideoPtzManager::MousePtzInputs VideoPtzManager::CurrentMousePtzInputs() const
{
    return MousePtzInputs{Channel(), m_status && m_status->canPtz, Mode(), m_mousePtz};
}

void VideoPtzManager::OnPlayStatusRefreshed()
{
    // The flag forces a first evaluation, so the default snapshot is never taken for a real one.
    if (m_mousePtzEvaluated && CurrentMousePtzInputs() == m_mousePtzSeen)
        return;
    RefreshMousePtz();
}

void VideoPtzManager::StopWheelZoom()
{
    PtzCommand(Channel(), PTZ_CMD_ZOOM_STOP);
    m_wheelZoom = false;
    // Cleared so that the next turn counts as a new zoom and sends its command, even in the same
    // direction as before.
    m_wheelDir = 0;
    m_timer->stop();
}

void VideoPtzManager::OnMouseLeave()
{
    // The lens zoom ends at once here instead of waiting for the timeout.
    if (m_wheelZoom)
        StopWheelZoom();
    m_timer->stop();
}

void VideoPtzManager::OnTimeOut()
{
    if (!m_wheelZoom)
        return;
    // With a check each 100 ms and a limit of 400 ms, the stop goes out roughly 400 to 500 ms
    // after the last turn.
    const auto since = SvcClock::Get().Now() - m_lastWheel;
    if (since >= std::chrono::milliseconds(kWheelStopMs))
        StopWheelZoom();
}

QCursor VideoPtzManager::UpdateCursor(QPoint pt, int) const
{
    if (m_mousePtz) {
        struct Pic
        {
            int code;
            const char* file;
            Qt::CursorShape fallback;
        };
        static const Pic pics[] = {
            {PTZ_CMD_UP, ":/piccommon/ptz/ptz_up.png", Qt::SizeVerCursor},
            {PTZ_CMD_DOWN, ":/piccommon/ptz/ptz_bottom.png", Qt::SizeVerCursor},
            {PTZ_CMD_RIGHT, ":/piccommon/ptz/ptz_right.png", Qt::SizeHorCursor},
            {PTZ_CMD_LEFT, ":/piccommon/ptz/ptz_left.png", Qt::SizeHorCursor},
            {PTZ_CMD_LEFT_UP, ":/piccommon/ptz/ptz_leftup.png", Qt::SizeFDiagCursor},
            {PTZ_CMD_LEFT_DOWN, ":/piccommon/ptz/ptz_leftbottom.png", Qt::SizeBDiagCursor},
            {PTZ_CMD_RIGHT_UP, ":/piccommon/ptz/ptz_rightup.png", Qt::SizeBDiagCursor},
            {PTZ_CMD_RIGHT_DOWN, ":/piccommon/ptz/ptz_rightbottom.png", Qt::SizeFDiagCursor},
        };
        // The same regions as for steering, so the arrow shown matches the command a press there
        // sends. The stop code has no picture and falls through to the open hand.
        const int code = RegionCommand(pt, W(), H());
        for (const Pic& p : pics) {
            if (p.code != code)
                continue;
            const QPixmap pix(QString::fromLatin1(p.file));
            // A skin without the arrow pictures still shows the direction.
            if (pix.isNull())
                return QCursor(p.fallback);
            // The hot spot is the middle of the picture, so the arrow is centred on the mouse
            // position.
            return QCursor(pix, pix.width() / 2, pix.height() / 2);
        }
        return QCursor(Qt::OpenHandCursor);
    }
    const int mode = Mode();
    if (mode == VIDEO_AREA_ZOOMED)
        return QCursor(Qt::OpenHandCursor);
    // A range test, so it depends on the order of the enum values; the zoomed mode has to be
    // tested before it to keep its hand cursor.
    if (mode >= VIDEO_AREA_3D_POSITION && mode <= VIDEO_AREA_TRACKING)
        return QCursor(Qt::ArrowCursor);
    return QCursor(Playing() ? Qt::OpenHandCursor : Qt::ArrowCursor);
}

bool VideoPtzManager::SendMouseMove5ePtz(QPoint pt)
{
    if (Mode() != VIDEO_AREA_TRACKING)
        return false;
    QPoint n;
    NormalizePoint(pt, n);
    MoveMouseEvent(MOUSE_MOVE_MOVE, 0, n);
    return true;
}

// --- the mouse ---

bool VideoPtzManager::IsDrawMode() const
{
    return isDrawing(Mode()) || PanelDrawMode();
}

bool VideoPtzManager::IsDigitalZoomed() const
{
    return Mode() == VIDEO_AREA_ZOOMED;
}

bool VideoPtzManager::IsZoomRectWhole() const
{
    const QRectF w = Whole();
    // qFuzzyCompare does not work against 0, which is the usual x and y here, so 1 is added to
    // both sides.
    return qFuzzyCompare(m_zoom.x() + 1, w.x() + 1) && qFuzzyCompare(m_zoom.y() + 1, w.y() + 1)
           && qFuzzyCompare(m_zoom.width() + 1, w.width() + 1)
           && qFuzzyCompare(m_zoom.height() + 1, w.height() + 1);
}

void VideoPtzManager::SendMouseMove(QPoint pt)
{
    MouseMove(QPointF(ClampToDisplaySize(pt)));
}

bool VideoPtzManager::SendRegionPtz(QPoint pt)
{
    const int code = RegionCommand(pt, W(), H());
    // Nothing is sent in the centre, and the false result lets OnMouseMove report the move as not
    // used.
    if (code == PTZ_CMD_STOP)
        return false;
    PtzCommand(Channel(), code);
    return true;
}

void VideoPtzManager::SendMouseEvent(QPoint pt, int value, int mode)
{
    QPoint n;
    NormalizePoint(pt, n);
    MoveMouseEvent(mode, value, n);
}

void VideoPtzManager::OnMousePress(QPoint pt, int)
{
    const int mode = Mode();
    if (isDrawing(mode) || PanelDrawMode())
        MouseDown(QPointF(pt));
    // Stored before the early return below, because the release handling reads it whatever the
    // press did.
    m_press = pt;
    m_doubleClick = false;
    // Gives up only when the pane has neither a channel nor a running picture; one of the two is
    // enough to go on.
    if (Channel() == -1 && !Playing())
        return;
    if (isDrawing(mode) || mode == VIDEO_AREA_ZOOMED || PanelDrawMode()) {
        m_pressed = true;
        m_last = pt;
        return;
    }
    if (isMouseView(mode)) {
        QPoint n;
        NormalizePoint(pt, n);
        MoveMouseEvent(MOUSE_MOVE_PRESS, 0, n);
        m_last = pt;
        return;
    }
    // Tested last: drawing, panning and the mouse views have returned by now, so a press steers
    // only outside them.
    if (m_mousePtz)
        SendRegionPtz(pt);
    m_last = pt;
}

bool VideoPtzManager::OnMouseMove(QPoint pt, int)
{
    const int mode = Mode();
    bool sent = false;
    // Drawing and panning need a press that began in the video, while steering and the mouse views
    // below also react to plain hovering.
    if (m_pressed && (isDrawing(mode) || PanelDrawMode())) {
        SendMouseMove(pt);
        sent = true;
    } else if (m_pressed && mode == VIDEO_AREA_ZOOMED) {
        PanZoomRect(pt);
        sent = true;
    } else if (m_mousePtz) {
        // Sent on every move, also when the region stays the same: the
        // camera keeps moving while the mouse is held in it.
        sent = SendRegionPtz(pt);
    } else if (isMouseView(mode)) {
        QPoint n;
        NormalizePoint(pt, n);
        MoveMouseEvent(MOUSE_MOVE_MOVE, 0, n);
        sent = true;
    }
    // Updated after the branches, since PanZoomRect takes its step from the previous point.
    m_last = pt;
    return sent;
}

void VideoPtzManager::OnMouseRelease(QPoint pt, int)
{
    m_pressed = false;
    const int mode = Mode();
    if (isDrawing(mode) || PanelDrawMode()) {
        const QPoint q = ClampToDisplaySize(pt);
        MouseUp(QPointF(q));
        // Qt delivers a double click between two releases, so the flag keeps the second release
        // from zooming. The next press clears it.
        if (mode == VIDEO_AREA_ZOOM_ON && !m_doubleClick)
            ZoomToDragged(q);
    }
    // Kept inside the display for the delayed area zoom. The max guards an empty rectangle, whose
    // right edge lies one left of its left edge.
    m_release = QPoint(
        std::clamp(pt.x(), m_display.left(), std::max(m_display.left(), m_display.right())),
        std::clamp(pt.y(), m_display.top(), std::max(m_display.top(), m_display.bottom())));
    // The stop goes at once on every release, but a running patrol is not
    // the mouse's to stop.
    if (m_mousePtz && !CruiseRunning(Channel()))
        PtzCommand(Channel(), PTZ_CMD_STOP);
    if (Channel() == -1 && !Playing())
        return;
    if (isMouseView(mode)) {
        QPoint n;
        NormalizePoint(pt, n);
        MoveMouseEvent(MOUSE_MOVE_RELEASE, 0, n);
        return;
    }
    if (!m_doubleClick)
        ClockTimer::singleShot(kAreaZoomDelayMs, this, &VideoPtzManager::OnMouseReleaseLater);
}

void VideoPtzManager::OnMouseReleaseLater()
{
    int mode = VIDEO_AREA_NORMAL;
    // Asks the library again instead of using the record, as the mode may have changed during the
    // delay; if the query fails, no area zoom is sent.
    if (GetAreaStatus(mode) != 0)
        return;
    const QRect rect(
        QPoint(std::min(m_press.x(), m_release.x()), std::min(m_press.y(), m_release.y())),
        QPoint(std::max(m_press.x(), m_release.x()), std::max(m_press.y(), m_release.y())));
    // The rectangle above is sorted and no longer tells which way the drag went, so that is passed
    // separately. A press at y 200 released at y 120 gives 1 and a rectangle from 120 to 200; a
    // level or downward drag gives 0.
    const int direction = m_release.y() < m_press.y() ? 1 : 0;
    if ((mode == VIDEO_AREA_3D_POSITION && m_ptzOpen) || mode == VIDEO_AREA_LINK_TRACK
        || mode == VIDEO_AREA_LINK_RECT || mode == VIDEO_AREA_LINK_CLICK)
        AreaZoom(direction, rect, m_display);
}

void VideoPtzManager::OnMouseDoubleClick()
{
    m_doubleClick = true;
    RefreshDisplay(W(), H());
}

void VideoPtzManager::ZoomToDragged(const QPoint& q)
{
    const int left = std::min(m_press.x(), q.x());
    const int top = std::min(m_press.y(), q.y());
    const int w = std::abs(m_press.x() - q.x());
    const int h = std::abs(m_press.y() - q.y());
    if (w == 0 || h == 0)
        return; // a click does not zoom
    // The smaller ratio keeps the whole dragged area visible in the display's proportions. On 800
    // x 600, a drag from (100,100) to (300,200) gives ratios 4 and 6, so factor 4 and a part of
    // 200 x 150 at (100,100).
    m_factor = std::min(kMaxDragZoom, std::min(float(W()) / w, float(H()) / h));
    double x = left;
    double y = top;
    double zw = float(W()) / m_factor;
    double zh = float(H()) / m_factor;
    // The press point is not clamped, so a drag may start left of or above the picture; the part
    // outside is cut off.
    if (x < 0) {
        zw += x;
        x = 0;
    }
    if (y < 0) {
        zh += y;
        y = 0;
    }
    if (x + zw > W())
        zw = W() - x;
    if (y + zh > H())
        zh = H() - y;
    m_zoom = QRectF(x, y, zw, zh);
    // Cutting at an edge changes the width, so the factor is taken from it again: on a display 800
    // wide, a part cut from 120 to 100 goes from about 6.7 to 8.
    if (zw > 0)
        m_factor = float(W() / zw);
    ApplyAreaStatus(VIDEO_AREA_ZOOMED);
    DigitalZoom(m_zoom, Whole());
    UpdateZoomInt();
}

void VideoPtzManager::ClampZoom()
{
    // Shifts the rectangle without resizing it. One larger than the display cannot fit this way,
    // which is why OnWheel checks the size afterwards.
    if (m_zoom.y() < 0)
        m_zoom.moveTop(0);
    if (m_zoom.x() < 0)
        m_zoom.moveLeft(0);
    if (m_zoom.x() + m_zoom.width() > W())
        m_zoom.moveLeft(W() - m_zoom.width());
    if (m_zoom.y() + m_zoom.height() > H())
        m_zoom.moveTop(H() - m_zoom.height());
}

void VideoPtzManager::UpdateZoomInt()
{
    const int x = int(m_zoom.x());
    const int y = int(m_zoom.y());
    // QRect built from two corners includes both, hence the -1: x 100.6 with width 200 becomes
    // columns 100 to 299.
    m_zoomInt = QRect(QPoint(x, y),
                      QPoint(x + int(m_zoom.width()) - 1, y + int(m_zoom.height()) - 1));
}

void VideoPtzManager::PanZoomRect(const QPoint& pt)
{
    // Last minus current, so the picture follows the mouse: dragging right moves the shown part
    // left. Dividing by the factor turns screen pixels into picture pixels, so 40 pixels at factor
    // 4 move it by 10.
    const int sx = m_last.x() - pt.x();
    const int sy = m_last.y() - pt.y();
    m_zoom.translate(qRound(sx / m_factor), qRound(sy / m_factor));
    ClampZoom();
    DigitalZoom(m_zoom, Whole());
    UpdateZoomInt();
}

void VideoPtzManager::OnWheel(QPoint pt, int delta, int)
{
    if (!Playing())
        return;
    const int mode = Mode();
    if (mode == VIDEO_AREA_ZOOM_ON || mode == VIDEO_AREA_ZOOMED) {
        // No zoom rectangle has been set yet, so start from the whole picture.
        if (m_zoom.isNull())
            m_zoom = Whole();
        // The picture point under the mouse, which must be worked out before the factor changes.
        const double ix = pt.x() / m_factor + m_zoom.x();
        const double iy = pt.y() / m_factor + m_zoom.y();
        m_factor = delta > 0 ? m_factor + kWheelStep : m_factor - kWheelStep;
        if (m_factor <= 1.0f) {
            m_factor = 1.0f;
            // Back at full size the mode returns to waiting for a rectangle, so the next drag
            // draws one instead of panning.
            ApplyAreaStatus(VIDEO_AREA_ZOOM_ON);
            m_zoom = Whole();
        } else if (mode == VIDEO_AREA_ZOOM_ON) {
            ApplyAreaStatus(VIDEO_AREA_ZOOMED);
        }
        // The picture point under the mouse stays where it is.
        m_zoom = QRectF((ix * m_factor - pt.x()) / m_factor + m_display.left(),
                        (iy * m_factor - pt.y()) / m_factor + m_display.top(), W() / m_factor,
                        H() / m_factor);
        ClampZoom();
        if (m_zoom.width() > W() || m_zoom.height() > H())
            m_zoom = Whole();
        DigitalZoom(m_zoom, Whole());
        UpdateZoomInt();
        return;
    }
    if (isMouseView(mode)) {
        QPoint n;
        NormalizePoint(pt, n);
        MoveMouseEvent(MOUSE_MOVE_WHEEL, delta, n);
        return;
    }
    if (!m_mousePtz)
        return;
    m_wheelZoom = true;
    // Refreshed before the direction is checked, so that a further turn the same way extends the
    // zoom without another command.
    m_lastWheel = SvcClock::Get().Now();
    // The stop check ticks only while a wheel zoom runs: every pane has one,
    // and idle panes ticking ten times a second kept the client awake.
    if (!m_timer->isActive())
        m_timer->start(kTickMs);
    int code = 0;
    if (delta > 0) {
        if (m_wheelDir > 0)
            return; // the running zoom only lasts longer
        code = PTZ_CMD_ZOOM_IN;
    } else if (delta < 0) {
        if (m_wheelDir < 0)
            return;
        code = PTZ_CMD_ZOOM_OUT;
    } else {
        return;
    }
    const int rc = PtzCommand(Channel(), code);
    // Only its sign is used later. It is set even when the command failed, so further turns the
    // same way do not bring up the error again until the zoom has been stopped. A turn the other
    // way sends the opposite command directly, with no stop in between.
    m_wheelDir = delta;
    if (rc != 0)
        ShowError(rc);
}

// --- the library calls ---

int VideoPtzManager::PtzCommand(CHN_ID chnId, int cmd)
{
    return svc()->PtzSetCommand(chnId, cmd);
}

bool VideoPtzManager::CruiseRunning(CHN_ID chnId)
{
    CIpcCruiseStatus status;
    svc()->PtzGetCruiseStatus(chnId, status);
    return status.running != 0;
}

bool VideoPtzManager::ShortPtzSwitch()
{
    // The panes of a new layout ask as their streams start, mostly in one
    // turn of the event loop, and each read is a store read, which waits
    // behind the library's writes (an alarm flood's): one read answers the
    // rest of the turn, and the next turn reads again, so a setting saved
    // is seen from the turn after its save on.
    static int s_turnAnswer = -1;
    if (s_turnAnswer < 0) {
        CVideoParam param;
        // A failed read counts as switched off, and that answer is also kept for the rest of the
        // turn. The static is shared by all panes and has no lock, so it relies on being used from
        // the GUI thread only.
        s_turnAnswer = svc()->GetSysConfig(SysConfigId::VIDEO, &param) == 0 && param.shortPtz != 0;
        QTimer::singleShot(0, qApp, [] { s_turnAnswer = -1; });
    }
    return s_turnAnswer == 1;
}

int VideoPtzManager::SetAreaStatus(int mode)
{
    return svc()->AvSetVideoAreaStatus(m_handle, static_cast<tagVideoAreaStatus>(mode));
}

int VideoPtzManager::GetAreaStatus(int& mode)
{
    // The library call needs a variable of the enum type, while callers work with int. The mode is
    // written whatever the result, so callers must check the return value first.
    tagVideoAreaStatus status = VIDEO_AREA_NORMAL;
    const int rc = svc()->AvGetVideoAreaStatus(m_handle, status);
    mode = status;
    return rc;
}

void VideoPtzManager::DigitalZoom(const QRectF& shown, const QRectF& whole)
{
    svc()->AvDigitalZoom(m_handle, shown, whole);
}

void VideoPtzManager::RefreshDisplay(int width, int height)
{
    svc()->AvRefreshDisplay(m_handle, width, height);
}

void VideoPtzManager::AreaZoom(int direction, const QRect& rect, const QRect& display)
{
    svc()->AvAreaZoom(m_handle, direction, rect, display);
}

void VideoPtzManager::MouseDown(const QPointF& pt)
{
    svc()->AvMouseLBtnDown(m_handle, pt);
}

void VideoPtzManager::MouseMove(const QPointF& pt)
{
    svc()->AvMouseMove(m_handle, pt);
}

void VideoPtzManager::MouseUp(const QPointF& pt)
{
    svc()->AvMouseLBtnUp(m_handle, pt);
}

// The point is a non-const reference, so callers pass a local normalized copy and never their
// stored mouse points.
void VideoPtzManager::MoveMouseEvent(int mode, int delta, QPoint& pt)
{
    svc()->AvMoveMouseEvent(m_handle, static_cast<tagMouseMoveMode>(mode), 0, delta, pt);
}

// OnWheel uses this when a lens zoom command returns a code other than 0; steering commands repeat
// on every move, and their result is not shown.
void VideoPtzManager::ShowError(int code)
{
    PopInfo::GetInstance()->ShowMsg(PopMsg(0, TxtErrCode::GetInstance()->GetErrText(code)));
}

#include "moc_video_ptz_manager.cpp"
