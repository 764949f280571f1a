/*
 * Forwards a pane's repaint to one process-wide atomic function pointer, loaded once per call and
 * skipped while null.
 */
#include "media/pane_repaint.h"

#include <atomic>

namespace svc {
namespace media {

namespace {

std::atomic<PaneRepainter> g_repainter{nullptr};

} // namespace

void setPaneRepainter(PaneRepainter repainter)
{
    g_repainter = repainter;
}

void repaintPane(N_HWND hWnd)
{
    if (PaneRepainter repainter = g_repainter.load())
        repainter(hWnd);
}

} // namespace media
} // namespace svc
