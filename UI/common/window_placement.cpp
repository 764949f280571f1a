#include "common/window_placement.h"

#include <QCursor>
#include <QGuiApplication>
#include <QScreen>
#include <QVariant>
#include <QWidget>

namespace {

const char* const kPlacedProperty = "halvernPlaced";

QScreen* screenOf(const QWidget* on)
{
    if (on) {
        if (QScreen* s = QGuiApplication::screenAt(on->frameGeometry().center()))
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
    const QPoint centre = host ? host->frameGeometry().center() : area.center();
    // Before its first show a window has no frame; its own size stands in.
    const QSize size = window->isVisible() ? window->frameGeometry().size() : window->size();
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
