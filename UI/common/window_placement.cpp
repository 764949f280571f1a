#include "common/window_placement.h"

#include <QApplication>
#include <QCursor>
#include <QDateTime>
#include <QEvent>
#include <QGuiApplication>
#include <QMoveEvent>
#include <QPointer>
#include <QScreen>
#include <QVariant>
#include <QWidget>

namespace {

const char* const kPlacedProperty = "halvernPlaced";
// The position the program last asked for, until when a different one the
// window system reports is taken for a stale one, and whether it was asked
// for again already.
const char* const kAskedPosProperty = "halvernAskedPos";
const char* const kAskedUntilProperty = "halvernAskedUntil";
const char* const kAskedAgainProperty = "halvernAskedAgain";
// Long enough for a loaded window manager to map and place the window; short
// enough that a later move by the window manager (an operator dragging a
// decorated window) is never undone.
constexpr qint64 kSettleMs = 3000;

bool keepsAskedPosition(const QWidget* w)
{
    if (!w->isWindow() || !w->testAttribute(Qt::WA_Moved))
        return false;
    const Qt::WindowType type = w->windowType();
    if (type != Qt::Window && type != Qt::Dialog && type != Qt::Tool && type != Qt::Sheet)
        return false;
    if (w->windowFlags() & Qt::BypassWindowManagerHint)
        return false; // nobody moves it but the program
    return !(w->windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen | Qt::WindowMinimized));
}

void noteAskedPosition(QWidget* w, const QPoint& pos)
{
    w->setProperty(kAskedPosProperty, pos);
    w->setProperty(kAskedUntilProperty, QDateTime::currentMSecsSinceEpoch() + kSettleMs);
    w->setProperty(kAskedAgainProperty, false);
}

class AskedPositionKeeper : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        const QEvent::Type type = event->type();
        if (type != QEvent::Move && type != QEvent::Show)
            return false;
        auto* w = qobject_cast<QWidget*>(watched);
        if (!w || !keepsAskedPosition(w))
            return false;
        if (type == QEvent::Show) {
            // The window is mapped after this: the window manager answers soon.
            noteAskedPosition(w, w->pos());
            return false;
        }
        const QPoint now = static_cast<QMoveEvent*>(event)->pos();
        if (!event->spontaneous()) {
            // The program moved it (a placement, a drag by the title).
            if (w->isVisible())
                noteAskedPosition(w, now);
            return false;
        }
        const QVariant asked = w->property(kAskedPosProperty);
        if (!asked.isValid() || w->property(kAskedAgainProperty).toBool()
            || QDateTime::currentMSecsSinceEpoch() > w->property(kAskedUntilProperty).toLongLong())
            return false;
        const QPoint want = asked.toPoint();
        if (now == want)
            return false;
        // Once only: a window manager that keeps it elsewhere on purpose wins.
        w->setProperty(kAskedAgainProperty, true);
        QPointer<QWidget> guard(w);
        QMetaObject::invokeMethod(
            w,
            [guard, want] {
                if (guard && guard->isVisible() && keepsAskedPosition(guard))
                    guard->move(want);
                if (guard)
                    guard->setProperty(kAskedAgainProperty, true);
            },
            Qt::QueuedConnection);
        return false;
    }
};

// The window with its frame. The frame a reparenting window manager gives a
// window is read once, when it may still be a 1x1 stand-in: the frame that
// toolkit then reports does not even hold the window. The window alone is
// nearer the truth than that.
QRect outerRectOf(const QWidget* w)
{
    const QRect frame = w->frameGeometry();
    return frame.contains(w->geometry()) ? frame : w->geometry();
}

QScreen* screenOf(const QWidget* on)
{
    if (on) {
        if (QScreen* s = QGuiApplication::screenAt(outerRectOf(on).center()))
            return s;
    }
    if (QScreen* s = QGuiApplication::screenAt(QCursor::pos()))
        return s;
    return QGuiApplication::primaryScreen();
}

} // namespace

void WindowPlacement::CentreOn(QWidget* window, const QWidget* on)
{
    if (!window)
        return;
    const QWidget* host = on ? on->window() : nullptr;
    if (host && (!host->isVisible() || host == window))
        host = nullptr;
    QScreen* screen = screenOf(host);
    if (!screen)
        return;
    const QRect area = screen->availableGeometry();
    const QPoint centre = host ? outerRectOf(host).center() : area.center();
    // Before its first show a window has no frame; its own size stands in.
    const QSize size = window->isVisible() ? outerRectOf(window).size() : window->size();
    QRect placed(QPoint(0, 0), size);
    placed.moveCenter(centre);
    if (placed.right() > area.right())
        placed.moveRight(area.right());
    if (placed.bottom() > area.bottom())
        placed.moveBottom(area.bottom());
    if (placed.left() < area.left())
        placed.moveLeft(area.left());
    if (placed.top() < area.top())
        placed.moveTop(area.top());
    window->move(placed.topLeft());
}

void WindowPlacement::CentreOnFirstShow(QWidget* window, const QWidget* on)
{
    if (!window || window->property(kPlacedProperty).toBool())
        return;
    CentreOn(window, on);
    window->setProperty(kPlacedProperty, true);
}

void WindowPlacement::KeepAskedPositions()
{
    static QPointer<AskedPositionKeeper> keeper;
    QCoreApplication* app = QCoreApplication::instance();
    if (keeper || !app)
        return;
    keeper = new AskedPositionKeeper(app);
    app->installEventFilter(keeper);
}
