#include "common/heap_policy.h"

#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QPixmapCache>
#include <QStyle>
#include <QWidget>

#include <malloc.h>
#include <sched.h>

#include <algorithm>

void LimitHeapArenas()
{
    cpu_set_t cores;
    CPU_ZERO(&cores);
    const int usable = sched_getaffinity(0, sizeof cores, &cores) == 0 ? CPU_COUNT(&cores) : 1;
    mallopt(M_ARENA_MAX, std::max(2, 2 * usable));
    mallopt(M_MMAP_THRESHOLD, 1 << 20);
}

void ReturnFreeHeap(QWidget* gestureTaker)
{
    if (gestureTaker) {
        QEvent nudge(QEvent::User);
        QCoreApplication::sendEvent(gestureTaker, &nudge);
    }
    // The style's cached drawings of the page's controls are long-lived
    // blocks among the page's freed ones; what still shows draws its own
    // again.
    QPixmapCache::clear();
    malloc_trim(0);
}

namespace {
int g_styleCacheDrops = 0;
}

void DropStyleCaches()
{
    // The style sheet style's own undoing of the application's polish: it
    // empties its caches and leaves the widgets polished as they are.
    if (QStyle* style = qApp ? QApplication::style() : nullptr)
        style->unpolish(qApp);
    ++g_styleCacheDrops;
}

int StyleCachesDropped()
{
    return g_styleCacheDrops;
}
