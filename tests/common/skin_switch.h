#pragma once

// The screenshot programs take their pictures in each skin: the data rows of
// the two skins, and a switch done as the title bar's theme menu does it
// (the stored skin, the style sheet, then the event every window restyles on).

#include "app/single_application.h"
#include "common/module_paths.h"
#include "library_events.h"
#include "service_manager.h"
#include "skin/style_sheet.h"
#include "test_env.h"

#include <QApplication>
#include <QDir>
#include <QFile>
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

// The rows of the two skins' style sheet files, for tests that apply a
// skin's sheet to a window of their own.
inline void addSkinSheetRows()
{
    QTest::addColumn<QString>("sheet");
    QTest::newRow("White") << QStringLiteral("style_white.qss");
    QTest::newRow("Black") << QStringLiteral("style_black.qss");
}

// A skin's style sheet from the sources as the client applies it, its
// colour keys replaced and its pictures found beside the client; empty when
// the file cannot be read.
inline QString skinSheet(const QString& file)
{
    QFile qss(QStringLiteral(HALVERN_SOURCE_DIR "/res/") + file);
    if (!qss.open(QIODevice::ReadOnly))
        return QString();
    QString text = QString::fromUtf8(qss.readAll());
    StyleSheet::GetInstance()->ReplaceColorKeys(text);
    return ModulePaths::Resolve(text);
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
    // "none" is no value for a background image in a style sheet (the rule
    // is dropped and the skin's picture stays); a picture that cannot be
    // loaded draws nothing.
    w->setStyleSheet(
        QStringLiteral("image: url(:/no-picture); background-image: url(:/no-picture);"));
    const QImage without = w->grab().toImage();
    w->setStyleSheet(QString());
    w->setHidden(wasHidden);
    return !with.isNull() && with != without;
}

// Where the pictures go: HALVERN_SCREENSHOT_DIR when set
// (scripts/screenshot.sh), else the test's own data folder; made if missing,
// empty when it cannot be.
inline QString screenshotDir()
{
    const QString dir = qEnvironmentVariable("HALVERN_SCREENSHOT_DIR", dataDir());
    return QDir().mkpath(dir) ? dir : QString();
}

// The skins' base font size (12 px) as the application font, for tests that
// measure a widget's texts without a skin applied: the platform's default is
// larger than any text the client shows.
inline void useSkinFontSize()
{
    QFont font = QApplication::font();
    font.setPixelSize(12);
    QApplication::setFont(font);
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

// The screenshot programs' main: the Fusion style under the client's own
// application object at 96 dpi, handed to the test object.
#define HALVERN_SCREENSHOT_MAIN(TestObject)                                                        \
    int main(int argc, char** argv)                                                                \
    {                                                                                              \
        HalvernTest::prepareEnvironment();                                                         \
        QApplication::setStyle(QStringLiteral("Fusion"));                                          \
        SingleApplication app(argc, argv);                                                         \
        QGuiApplication::setQuitOnLastWindowClosed(false);                                         \
        app.setAttribute(Qt::AA_Use96Dpi, true);                                                   \
        TestObject tc(&app);                                                                       \
        return QTest::qExec(&tc, argc, argv);                                                      \
    }
