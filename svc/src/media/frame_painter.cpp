#include "media/frame_painter.h"

#include "media/channel_look.h"

#include "media/frame_engine.h"
#include "media/pane_repaint.h"
#include "media/pane_view.h"
#include "media/play_registry.h"
#include "media/smart_area.h"
#include "media/window_presenter.h"
#include "sim/ptz_motion.h"
#include "svc_beans_media.h"

#include <QApplication>
#include <QColor>
#include <QEvent>
#include <QExposeEvent>
#include <QHash>
#include <QPainter>
#include <QPen>
#include <QPointer>
#include <QRectF>
#include <QSizeF>
#include <QThread>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <atomic>

namespace svc {
namespace media {

namespace {

// The colour the widget shows where it has no picture: the background of the
// nearest of it and its parents that paints one (its palette's, which a
// style sheet's background sets too).
QRgb groundOf(const QWidget* w)
{
    for (const QWidget* p = w; p; p = p->parentWidget()) {
        if (p->autoFillBackground() || p->testAttribute(Qt::WA_StyledBackground) || p->isWindow())
            return p->palette().color(p->backgroundRole()).rgb();
    }
    return qRgb(0, 0, 0);
}

// Paints the newest picture of one handle on the paint events of its widget,
// and goes when the widget goes (not as its child: a widget being destroyed
// must not be asked to repaint). It copies the picture the engine's threads
// drew and, over a plain live one, paints the few rectangles of the moving
// parts: that costs the GUI less than the engine copying a whole picture for
// every frame.
//
// While nothing is shown over the picture (no zoom, smart area, dragged
// rectangle or pointer cross, and the widget's children paint nothing), the
// engine puts the pictures into the widget's window itself where the display
// allows it, and the GUI paints only when Qt asks (an expose, a resize).
class FramePainter : public QObject
{
public:
    FramePainter(N_HWND hWnd, QWidget* target, std::shared_ptr<FrameSlot> slot)
        : m_hWnd(hWnd)
        , m_target(target)
        , m_slot(std::move(slot))
        , m_wasOpaque(target->testAttribute(Qt::WA_OpaquePaintEvent))
    {
        connect(target, &QObject::destroyed, this, &QObject::deleteLater);
        // Every pixel is painted: Qt need not clear the window first.
        target->setAttribute(Qt::WA_OpaquePaintEvent, true);
        target->installEventFilter(this);
        m_recheck.setSingleShot(true);
        connect(&m_recheck, &QTimer::timeout, this, &FramePainter::reconsider);
        const quint32 window = quint32(reinterpret_cast<quintptr>(hWnd));
        m_presenter = WindowPresenter::get();
        if (m_presenter && target->internalWinId() == WId(window) && m_presenter->accepts(window))
            m_window = window;
        else
            m_presenter.reset();
        // Qt answers an expose of a native child window with the pixels it
        // keeps for it, which the engine's pictures never went through: the
        // parts a closed dialog uncovered stayed as Qt last painted them
        // (black, or no picture at all) until the engine put a whole picture.
        if (m_window && (m_handle = target->windowHandle()))
            m_handle->installEventFilter(this);
        publishSize();
        // Looked at now rather than on the next turn of the event loop: a
        // layout's panes are played one after the other on this thread, and
        // each pane's first picture would wait for all of them.
        if (m_presenter)
            reconsider();
    }

    ~FramePainter() override
    {
        handBack(m_slot);
        if (m_handle)
            m_handle->removeEventFilter(this);
        if (m_target) {
            m_target->removeEventFilter(this);
            for (QWidget* w : m_target->findChildren<QWidget*>())
                w->removeEventFilter(this);
            m_target->setAttribute(Qt::WA_OpaquePaintEvent, m_wasOpaque);
            m_target->update();
        }
    }

    void setSlot(std::shared_ptr<FrameSlot> slot)
    {
        if (slot == m_slot) {
            // The same pictures: what may be drawn over them is looked at
            // again, the window kept meanwhile.
            publishSize();
            recheck(0);
            return;
        }
        handBack(m_slot);
        m_direct = false;
        m_slot = std::move(slot);
        m_shown = 0;
        publishSize();
        recheck(0);
    }

    // Asks for a paint when a newer picture than the one shown is there.
    void refresh()
    {
        if (!m_target || !m_slot)
            return;
        quint64 serial = 0;
        {
            std::lock_guard<std::mutex> lock(m_slot->mutex);
            if (m_slot->window)
                return; // the engine shows it
            serial = m_slot->serial;
        }
        if (serial != m_shown)
            m_target->update();
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == m_handle) {
            if (event->type() == QEvent::Expose && m_target && m_handle->isExposed()
                && !static_cast<QExposeEvent*>(event)->region().isEmpty())
                m_target->update(); // painted with the newest picture, then put whole
            return false;
        }
        if (watched != m_target) {
            childEvent(event);
            return false;
        }
        switch (event->type()) {
        case QEvent::Paint:
            if (!m_probing)
                paintLatest();
            return true;
        case QEvent::Resize:
        case QEvent::Show:
        case QEvent::Hide:
            publishSize();
            recheck(0);
            break;
        case QEvent::ChildAdded:
        case QEvent::ChildRemoved: recheck(0); break;
        default: break;
        }
        return false;
    }

private:
    // What the target's children do decides whether the engine may draw over
    // them.
    void childEvent(QEvent* event)
    {
        switch (event->type()) {
        case QEvent::Show:
        case QEvent::Hide:
        case QEvent::ChildAdded:
        case QEvent::ChildRemoved: recheck(0); break;
        case QEvent::Paint:
            if (m_probing)
                break;
            if (m_direct) {
                // Qt repainted a child (with its parent, often): look at
                // once whether it shows something now; until then the
                // engine may draw over it for a picture.
                recheck(0);
            } else if (!m_recheck.isActive()) {
                // Children repaint with every picture the GUI paints: look
                // again now and then rather than on each.
                recheck(kChildPaintRecheckMs);
            }
            break;
        default: break;
        }
    }

    static constexpr int kChildPaintRecheckMs = 500;

    void recheck(int ms)
    {
        if (!m_presenter)
            return;
        if (!m_recheck.isActive() || m_recheck.remainingTime() > ms)
            m_recheck.start(ms);
    }

    // Whether the engine may put the pictures into the window now.
    void reconsider()
    {
        // The engine draws at the widget's size: on a scaled screen the
        // window has more pixels than that, and Qt scales the picture.
        // Live pictures and a player's alike.
        const bool direct = m_presenter && m_target && m_slot && m_target->isVisible()
                            && !m_target->size().isEmpty() && m_target->devicePixelRatioF() == 1.0
                            && !overlaid() && childrenSeeThrough();
        setDirect(direct);
    }

    void setDirect(bool direct)
    {
        if (!m_slot)
            return;
        {
            std::lock_guard<std::mutex> lock(m_slot->mutex);
            // Also when it is unchanged here: the engine hands a window back
            // when a picture cannot go.
            m_slot->window = direct ? m_window : 0;
            if (direct && !m_direct)
                m_slot->windowWhole = true;
        }
        if (m_direct && !direct && m_target)
            m_target->update(); // the newest picture at once, painted
        m_direct = direct;
    }

    static void handBack(const std::shared_ptr<FrameSlot>& slot)
    {
        if (!slot)
            return;
        std::lock_guard<std::mutex> lock(slot->mutex);
        slot->window = 0;
    }

    // What the GUI paints over the picture (paintLatest).
    bool overlaid() const
    {
        if (smartAreaShown(m_hWnd))
            return true;
        CPaneViewState view;
        if (!paneViewState(m_hWnd, view))
            return false;
        const int mode = view.mouseMode >= 0 ? ptzAreaStatus(m_hWnd) : -1;
        return !view.shown.isNull() || (view.drawing && !view.drawn.normalized().isEmpty())
               || mode == VIDEO_AREA_FISHEYE || mode == VIDEO_AREA_TRACKING;
    }

    // Whether the target's children leave every pixel of the picture as it
    // is: drawn alone on a clear picture, they leave it clear. Their own
    // windows are left alone by the display anyway.
    bool childrenSeeThrough()
    {
        bool shown = false;
        for (QWidget* w : m_target->findChildren<QWidget*>()) {
            w->installEventFilter(this); // once: Qt keeps a filter once
            shown = shown || (w->parentWidget() == m_target && !w->isHidden());
        }
        if (!shown)
            return true;
        QImage probe(m_target->size(), QImage::Format_ARGB32_Premultiplied);
        probe.fill(Qt::transparent);
        m_probing = true;
        m_target->render(&probe, QPoint(), QRegion(), QWidget::DrawChildren);
        m_probing = false;
        for (int y = 0; y < probe.height(); ++y) {
            const auto* row = reinterpret_cast<const QRgb*>(probe.constScanLine(y));
            for (int x = 0; x < probe.width(); ++x)
                if (qAlpha(row[x]) != 0)
                    return false;
        }
        return true;
    }

    // The engine draws at the widget's size, and not at all while hidden.
    void publishSize()
    {
        if (!m_target || !m_slot)
            return;
        const QSize size = m_target->isVisible() ? m_target->size() : QSize();
        const QRgb ground = groundOf(m_target);
        bool changed = false;
        std::function<void()> reshown;
        {
            std::lock_guard<std::mutex> lock(m_slot->mutex);
            changed = m_slot->size != size;
            m_slot->size = size;
            m_slot->ground = ground;
            reshown = m_slot->reshown;
        }
        // A paused picture made while the pane was hidden was never drawn;
        // the pane showed the one before it until play went on.
        if (changed && !size.isEmpty() && reshown)
            reshown();
    }

    void paintLatest()
    {
        QImage img;
        bool stretch = false;
        QRgb ground = 0;
        qint64 motionMs = -1;
        std::shared_ptr<const FisheyeMotion> layout;
        {
            std::lock_guard<std::mutex> lock(m_slot->mutex);
            img = m_slot->latest; // shared, not copied
            stretch = m_slot->stretch;
            ground = m_slot->ground;
            motionMs = m_slot->latestMotionMs;
            layout = m_slot->latestLayout;
            m_shown = m_slot->serial;
            ++m_slot->shown;
            m_slot->windowWhole = true; // what the engine put there is painted over
        }
        QPainter p(m_target);
        const QRect r = m_target->rect();
        CPaneViewState view;
        const bool hasView = paneViewState(m_hWnd, view);
        if (img.isNull()) {
            p.fillRect(r, Qt::black);
        } else if (QRectF source, drawn;
                   hasView
                   && zoomedPart(view, QSizeF(img.size()), QRectF(r), stretch, source, drawn)) {
            if (drawn != QRectF(r))
                p.fillRect(r, QColor::fromRgb(ground));
            if (!drawn.isEmpty()) {
                p.setRenderHint(QPainter::SmoothPixmapTransform, true);
                p.drawImage(drawn, wholePicture(img, motionMs, layout.get()), source);
            }
        } else {
            // Drawn at its own proportions, the picture leaves the pane's
            // ground around it (a picture of them fits its own place
            // exactly); resized since, it is scaled to where the next one
            // goes.
            const QRect area = stretch ? r : pictureArea(r.size(), img.size(), false);
            if (area != r) {
                const QRegion around = QRegion(r).subtracted(area);
                for (const QRect& band : around)
                    p.fillRect(band, QColor::fromRgb(ground));
            }
            if (img.size() == area.size() && !layout) {
                p.drawImage(area.topLeft(), img);
                if (motionMs >= 0) {
                    p.translate(area.topLeft());
                    paintMotion(p, img.size(), motionMs);
                    p.resetTransform();
                }
            } else if (img.size() == area.size()) {
                p.drawImage(area.topLeft(), wholePicture(img, motionMs, layout.get()));
            } else {
                p.drawImage(area, wholePicture(img, motionMs, layout.get()));
            }
        }
        paintSmartArea(m_hWnd, p, r.size());
        if (!hasView)
            return;
        if (view.drawing && !view.drawn.normalized().isEmpty()) {
            p.setPen(QPen(QColor(0, 255, 0), 1));
            p.setBrush(Qt::NoBrush);
            p.drawRect(view.drawn.normalized());
        }
        const int mode = ptzAreaStatus(m_hWnd);
        if (view.mouseMode >= 0 && !img.isNull()
            && (mode == VIDEO_AREA_FISHEYE || mode == VIDEO_AREA_TRACKING)) {
            // The point the fisheye or tracking view follows.
            const QPointF at(view.mousePoint.x() * r.width() / 10000.0,
                             view.mousePoint.y() * r.height() / 10000.0);
            p.setPen(QPen(QColor(255, 200, 0), 1));
            p.drawLine(at - QPointF(6, 0), at + QPointF(6, 0));
            p.drawLine(at - QPointF(0, 6), at + QPointF(0, 6));
        }
    }

public:
    // What is shown over the picture changed.
    void repaint()
    {
        if (m_target)
            m_target->update();
        if (m_presenter)
            reconsider();
    }

private:
    N_HWND m_hWnd = nullptr;
    QPointer<QWidget> m_target;
    QPointer<QWindow> m_handle; // the target's native window, while the engine may draw into it
    std::shared_ptr<FrameSlot> m_slot;
    bool m_wasOpaque = false;
    quint64 m_shown = 0;
    // Null where the engine cannot put pictures into the target's window.
    std::shared_ptr<WindowPresenter> m_presenter;
    quint32 m_window = 0;
    bool m_direct = false;  // the engine puts the pictures into m_window
    bool m_probing = false; // the children are drawn alone to look at them
    QTimer m_recheck;
};

// GUI thread only.
QHash<N_HWND, QPointer<FramePainter>>& painters()
{
    static QHash<N_HWND, QPointer<FramePainter>> p;
    return p;
}

std::atomic<bool> g_refreshQueued{false};

void refreshAll()
{
    g_refreshQueued = false;
    for (const QPointer<FramePainter>& p : painters())
        if (p)
            p->refresh();
}

// From the engine's threads: one queued refresh of all panes at a time, so
// that 64 panes at 25 pictures a second cost the GUI thread one wake-up per
// round rather than one per picture.
void queueRefresh()
{
    auto* app = qobject_cast<QApplication*>(QCoreApplication::instance());
    if (!app || g_refreshQueued.exchange(true))
        return;
    QMetaObject::invokeMethod(app, &refreshAll, Qt::QueuedConnection);
}

// From any thread: the pane's painter repaints on the GUI thread.
void queueRepaint(N_HWND hWnd)
{
    auto* app = qobject_cast<QApplication*>(QCoreApplication::instance());
    if (!app)
        return;
    QMetaObject::invokeMethod(
        app,
        [hWnd] {
            if (FramePainter* painter = painters().value(hWnd))
                painter->repaint();
        },
        Qt::QueuedConnection);
}

void syncOnGuiThread(N_HWND hWnd)
{
    Core* c = existingCore(); // queued from other threads: the library may be gone since
    std::shared_ptr<FrameSlot> slot = c ? c->family<FrameEngine>().slot(hWnd) : nullptr;
    QPointer<FramePainter> painter = painters().value(hWnd);
    if (!slot) {
        painters().remove(hWnd);
        delete painter.data();
        return;
    }
    if (!painter) {
        QWidget* target = QWidget::find(WId(reinterpret_cast<quintptr>(hWnd)));
        if (!target)
            return; // the pane went away before the picture started
        setPaneRepainter(&queueRepaint);
        painter = new FramePainter(hWnd, target, slot);
        painters().insert(hWnd, painter);
    } else {
        painter->setSlot(slot);
    }
}

} // namespace

void syncDrawing(N_HWND hWnd)
{
    auto* app = qobject_cast<QApplication*>(QCoreApplication::instance());
    if (!app)
        return;
    Core* c = existingCore();
    if (!c)
        return;
    FrameEngine& engine = c->family<FrameEngine>();
    PlayCtrl ctrl;
    const bool known = c->family<PlayRegistry>().snapshot(hWnd, ctrl);
    if (known && ctrl.playing
        && (PlayState::isRecorded(ctrl.state) || c->family<PlayRegistry>().runsLiveStream(hWnd))) {
        // Recorded video, or a real camera's live stream: the handle's
        // player or stream fills the slot.
        engine.setFramesReady(&queueRefresh);
    } else if (known && ctrl.playing) {
        const SimStream st = channelStream(ctrl.chnId, ctrl.stream);
        PictureInfo info;
        info.chnId = ctrl.chnId;
        info.name = QString::fromStdString(ctrl.chnName);
        info.stream = ctrl.stream;
        info.streamWidth = st.width;
        info.streamHeight = st.height;
        ptzPrepareView(ctrl.chnId);
        applyChannelLook(ctrl.chnId, info);
        info.fisheye = (ctrl.caps & 0x1) != 0;
        info.fisheyeMount = ctrl.fisheyeMount;
        info.fisheyeMode = ctrl.fisheyeMode;
        engine.setFramesReady(&queueRefresh);
        engine.setSource(hWnd, info, st.fps);
    } else {
        engine.remove(hWnd);
    }
    if (known && ctrl.playing)
        engine.setStretch(hWnd, ctrl.displayRatio == 0);
    // A play asked for on the GUI thread draws from now on (its pane's size
    // and window are with the slot before the first picture is decoded);
    // the painter of a play that ended goes with the next turn of the loop,
    // out of whatever the pane's widget is doing now.
    if (QThread::currentThread() == app->thread() && engine.slot(hWnd))
        syncOnGuiThread(hWnd);
    else
        QMetaObject::invokeMethod(
            app, [hWnd] { syncOnGuiThread(hWnd); }, Qt::QueuedConnection);
}

void showDecoded(N_HWND hWnd, const PictureInfo* info, int fps, qint64 offsetMs, double rate,
                 bool running)
{
    auto* app = qobject_cast<QApplication*>(QCoreApplication::instance());
    Core* c = existingCore();
    if (!app || !c || !hWnd)
        return;
    FrameEngine& engine = c->family<FrameEngine>();
    if (info) {
        engine.setFramesReady(&queueRefresh);
        engine.setSource(hWnd, *info, fps, offsetMs, rate, running);
    } else {
        engine.remove(hWnd);
    }
    QMetaObject::invokeMethod(
        app, [hWnd] { syncOnGuiThread(hWnd); }, Qt::QueuedConnection);
}

} // namespace media
} // namespace svc
