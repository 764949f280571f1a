// Pictures of the settings dialog on each of its eleven pages in the White
// and in the Black skin, the skin applied the way the client applies it. The
// pictures go to HALVERN_SCREENSHOT_DIR when it is set (scripts/screenshot.sh
// sets it and runs this under a virtual display), else to the test's own
// data folder.

#include "app/single_application.h"
#include "config/sys_config_dlg.h"
#include "library_events.h"
#include "library_under_test.h"
#include "service_manager.h"
#include "sim_site.h"
#include "skin_switch.h"
#include "test_env.h"

#include <QAbstractButton>
#include <QDir>
#include <QLabel>
#include <QStackedWidget>
#include <QTreeWidget>
#include <QtTest>

using HalvernTest::lib;

class TestSysConfigScreenshot : public QObject
{
    Q_OBJECT

    SingleApplication* app = nullptr;
    QString outDir;

public:
    explicit TestSysConfigScreenshot(SingleApplication* application)
        : app(application)
    {}

private slots:
    void initTestCase()
    {
        outDir = HalvernTest::screenshotDir();
        QVERIFY(!outDir.isEmpty());
        QCOMPARE(lib()->StartupService(), 0);
        QCOMPARE(HalvernTest::loginAdmin(), 0);
    }

    void cleanupTestCase()
    {
        lib()->CleanupService();
        CServiceManager::DelInstance();
    }

    void shots_data() { HalvernTest::addSkinRows(); }

    void shots()
    {
        QFETCH(int, skin);
        QFETCH(QString, name);
        QVERIFY(HalvernTest::switchSkin(app, skin));
        for (int page = 0; page < SysConfigDlg::PAGE_COUNT; ++page) {
            SysConfigDlg dlg(page, nullptr);
            dlg.show();
            QVERIFY(QTest::qWaitForWindowExposed(&dlg));
            QCoreApplication::sendPostedEvents();
            QCOMPARE(dlg.Pages()->currentIndex(), page);
            // No text of the page is cut: every labelled button and label is
            // as wide as its text asks and lies inside the dialog.
            for (QWidget* w : dlg.Pages()->currentWidget()->findChildren<QWidget*>()) {
                auto* button = qobject_cast<QAbstractButton*>(w);
                auto* label = qobject_cast<QLabel*>(w);
                const QString text = button ? button->text() : label ? label->text() : QString();
                if (text.isEmpty() || !w->isVisibleTo(&dlg) || (label && label->wordWrap()))
                    continue;
                const QString what =
                    QStringLiteral("page %1, %2 \"%3\"").arg(page).arg(w->objectName(), text);
                QVERIFY2(w->width() >= w->sizeHint().width(), qPrintable(what));
                QVERIFY2(dlg.rect().contains(QRect(w->mapTo(&dlg, QPoint()), w->size())),
                         qPrintable(what));
            }
            const QPixmap picture = dlg.grab();
            QCOMPARE(picture.size(), dlg.size());
            QVERIFY(picture.save(
                QDir(outDir).filePath(QStringLiteral("syscfg_%1_%2.png").arg(name).arg(page))));
            dlg.close();
        }
    }
};

HALVERN_SCREENSHOT_MAIN(TestSysConfigScreenshot)

#include "tst_sys_config_screenshot.moc"
