#pragma once

// Helpers of the pane tests: channels of the default simulated site and a
// look at what the library painted into a widget.

#include "service_manager.h"
#include "sim_site.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QImage>
#include <QMenu>
#include <QSet>
#include <QStringList>
#include <QTimer>
#include <QWidget>

#include <memory>

namespace VideoTest {

// The first video channel of the named device of the default site
// ("Camera 01" online, "Camera 04" offline); -1 when there is none.
inline CHN_ID channelOf(const std::string& device)
{
    return HalvernTest::firstChannelOf(device);
}

// Distinct colours of the widget's picture (sampled): a plain area has one.
inline int colours(QWidget* w)
{
    const QImage img = w->grab().toImage();
    QSet<QRgb> seen;
    for (int y = 0; y < img.height(); y += 3)
        for (int x = 0; x < img.width(); x += 3)
            seen.insert(img.pixel(x, y));
    return seen.size();
}

inline int playState(N_HWND h)
{
    CPlayStatusBean st;
    CServiceManager::GetInstance()->AvPlayGetStatus(h, st);
    return st.nPlayStatus;
}

// Right-clicks the pane; the texts of the menu it showed, or null when it
// showed none.
inline std::unique_ptr<QStringList> rightClick(QWidget& pane)
{
    std::unique_ptr<QStringList> texts;
    QTimer closer;
    QObject::connect(&closer, &QTimer::timeout, [&texts] {
        if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
            texts = std::make_unique<QStringList>();
            for (QAction* a : menu->actions())
                if (!a->isSeparator())
                    *texts << a->text();
            menu->close();
        }
    });
    closer.start(20);
    QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(10, 10),
                            pane.mapToGlobal(QPoint(10, 10)));
    QApplication::sendEvent(&pane, &event);
    return texts;
}

// The time the handle shows; -1 when it plays no recording.
inline int playTime(N_HWND h)
{
    int t = 0;
    return CServiceManager::GetInstance()->AvGetPlayTime(h, t) == 0 ? t : -1;
}

} // namespace VideoTest
