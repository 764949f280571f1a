#pragma once

// What the notification pop-up shows now, for the device tests: each check
// starts from a fresh pop-up over a host window.

#include "dialogs/pop_info.h"
#include "widgets/custom_height_label.h"

#include <QWidget>

namespace DeviceTest {

inline void resetPop(QWidget* host)
{
    PopInfo::Release();
    PopInfo::GetInstance()->RegisterMainFrame(host, 1920);
}

// Empty while no message shows.
inline QString popText()
{
    PopInfo* pop = PopInfo::GetInstance();
    if (!pop->isVisible())
        return QString();
    const QString html = pop->MessageLabel()->text();
    return html.mid(html.indexOf(QLatin1String("> ")) + 2);
}

} // namespace DeviceTest
