#pragma once

// The screenshot programs take their pictures in each skin: the data rows of
// the two skins, and a switch done as the title bar's theme menu does it
// (the stored skin, the style sheet, then the event every window restyles on).

#include "app/single_application.h"
#include "library_events.h"
#include "service_manager.h"

#include <QtTest>

namespace HalvernTest {

inline void addSkinRows()
{
    QTest::addColumn<int>("skin");
    QTest::addColumn<QString>("name");
    QTest::newRow("White") << 0 << "white";
    QTest::newRow("Black") << 1 << "black";
}

inline bool switchSkin(SingleApplication* app, int skin)
{
    CServiceManager* svc = CServiceManager::GetInstance();
    if (svc->SetSysConfig(SysConfigId::SKIN, &skin) != 0)
        return false;
    app->LoadStyleSheet();
    svc->ReportEvent(CEventBean(134, 0, 0, -1));
    deliverLibraryEvents();
    return true;
}

} // namespace HalvernTest
