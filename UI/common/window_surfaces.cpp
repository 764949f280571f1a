#include "common/window_surfaces.h"

#include <QBackingStore>
#include <QCoreApplication>
#include <QEvent>
#include <QVariant>
#include <QWidget>

namespace {

// A pixel: QSize() is -1 by -1, which the X surface takes for a picture of
// some 4 billion pixels a side (an allocation of tens of gigabytes).
const QSize kHiddenSurface(1, 1);

class SurfaceRelease : public QObject
{
public:
    explicit SurfaceRelease(QWidget* window)
        : QObject(window)
    {}

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // A minimised window is sent a spontaneous hide and stays visible:
        // it keeps its picture for the window manager.
        auto* window = static_cast<QWidget*>(watched);
        if (event->type() == QEvent::Hide && !window->isVisible())
            if (QBackingStore* store = window->backingStore())
                store->resize(kHiddenSurface); // sized again at its next paint
        return false;
    }
};

} // namespace

void UseRasterWindowsOnly()
{
    QCoreApplication::setAttribute(Qt::AA_ForceRasterWidgets);
}

void ReleaseSurfaceWhenHidden(QWidget* window)
{
    static const char kReleases[] = "releasesSurfaceWhenHidden";
    if (!window || !window->isWindow() || window->property(kReleases).toBool())
        return;
    window->setProperty(kReleases, true);
    window->installEventFilter(new SurfaceRelease(window));
}
