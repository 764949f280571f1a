#pragma once

// The screenshot programs take their pictures in each skin: the data rows of
// the two skins, and a switch done as the title bar's theme menu does it
// (the stored skin, the style sheet, then the event every window restyles on).

#include "app/single_application.h"
#include "library_events.h"
#include "service_manager.h"

#include <QDir>
#include <QImage>
#include <QWidget>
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

// Whether the skin draws a picture on the widget: its look with the skin's
// rules differs from its look with the picture taken away.
inline bool drawsPicture(QWidget* w)
{
    const bool wasHidden = w->isHidden();
    w->setVisible(true);
    const QImage with = w->grab().toImage();
    w->setStyleSheet(QStringLiteral("image: none;"));
    const QImage without = w->grab().toImage();
    w->setStyleSheet(QString());
    w->setHidden(wasHidden);
    return !with.isNull() && with != without;
}

// Shows the window, lets it lay itself out with the library's events
// delivered, and saves its picture as file in dir. The picture taken; a null
// image when the window was not shown or the file not written.
inline QImage saveScreenshot(QWidget& w, const QString& dir, const QString& file)
{
    w.show();
    if (!QTest::qWaitForWindowExposed(&w))
        return QImage();
    deliverLibraryEvents();
    QCoreApplication::sendPostedEvents();
    const QImage picture = w.grab().toImage();
    if (picture.size() != w.size() || !picture.save(QDir(dir).filePath(file)))
        return QImage();
    return picture;
}

} // namespace HalvernTest
