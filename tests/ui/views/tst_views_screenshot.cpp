// Pictures of the view configuration page and dialog, the sequence resource
// page and editor and the custom layout editor, in the White and in the Black
// skin, the skin applied the way the client applies it, each with records in
// it. The pictures go to HALVERN_SCREENSHOT_DIR when it is set
// (scripts/screenshot.sh sets it and runs this under a virtual display), else
// to the test's own data folder.

#include "app/single_application.h"
#include "library_events.h"
#include "library_under_test.h"
#include "service_manager.h"
#include "sim_site.h"
#include "skin_switch.h"
#include "test_env.h"
#include "views/patrol_dlg.h"
#include "views/patrol_form.h"
#include "views/view_config_dlg.h"
#include "views/view_config_form.h"
#include "views/view_custom_layout_dlg.h"

#include <QDir>
#include <QtTest>

using HalvernTest::lib;

// initTestCase fills the library with a patrol, a view that uses it and a custom layout, and keeps
// the first two as members. The shots slot then runs once per skin row: it switches the skin first
// and builds the pages and dialogs afterwards, each in its own block, so that a widget is created
// under the new skin and gone before the next one. The pictures go through save, which checks the
// result and closes the widget.
class TestViewsScreenshot : public QObject
{
    Q_OBJECT
    SingleApplication* app = nullptr;
    QString outDir;
    void save(QWidget& w, const QString& file)
    {
        // A failed check returns from save alone, not from shots, so the remaining pictures are
        // still taken; the file name in the message tells which one failed.
        QVERIFY2(!HalvernTest::saveScreenshot(w, outDir, file).isNull(), qPrintable(file));
        w.close();
    }

public:
    explicit TestViewsScreenshot(SingleApplication* application)
        : app(application)
    {}

private slots:
    void initTestCase()
    {
        outDir = HalvernTest::screenshotDir();
        QVERIFY(!outDir.isEmpty());
        QCOMPARE(lib()->StartupService(), 0);
        QCOMPARE(HalvernTest::loginAdmin(), 0);
        std::list<long long> devices;
        lib()->DevGetDeviceList(DEVICE_TYPE_ENCODER, devices);
        for (long long dev : devices) {
            std::list<CChannelBean> chans;
            lib()->DevGetChannelList(dev, CHANNEL_TYPE_VIDEO, 0, chans);
            for (const CChannelBean& c : chans)
                channels << c.chnId;
        }
        // The patrol below takes channels 0 to 3 by index, so fewer than four would read past the
        // list.
        QVERIFY(channels.size() >= 4);
        patrol.name = "Entrance round";
        patrol.remarks = "Gates and lobby";
        for (int i = 0; i < 4; ++i) {
            CPatrolRes r;
            r.chnId = channels[i];
            r.streamType = i % 2;
            patrol.resList.push_back(r);
        }
        // The patrol is stored before the view is built, because the view's fourth pane refers to
        // it by patrol.id.
        QCOMPARE(lib()->PatrolAddElement(patrol), 0);
        view.name = "Lobby";
        view.remarks = "Four cameras";
        view.layout = 3;
        // All 64 slots start as default; then 0 to 2 get a camera and 3 the patrol, so 4 to 63
        // stay unassigned.
        for (int i = 0; i < 64; ++i)
            view.resources[i] = CViewRes();
        for (int i = 0; i < 3; ++i)
            view.resources[i].chnId = channels[i];
        view.resources[3].resType = 1;
        view.resources[3].patrolId = int(patrol.id);
        QCOMPARE(lib()->ViewAddElement(view), 0);
        QList<CCustomLayout> layouts;
        QCOMPARE(lib()->CustomLayoutGetElement(layouts), 0);
        layouts[0].rows = layouts[0].cols = 3;
        // In the 3 by 3 grid the four cells with 0 form one block of 2 by 2 in the top left
        // corner, and the five cells with -1 stand alone: 1 + 5 gives the windowCount of 6.
        layouts[0].cells = {0, 0, -1, 0, 0, -1, -1, -1, -1};
        layouts[0].windowCount = 6;
        QCOMPARE(lib()->CustomLayoutSetElement(layouts), 0);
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
        {
            PatrolForm page;
            page.resize(1280, 700);
            save(page, QStringLiteral("sequence_page_%1.png").arg(name));
        }
        {
            ViewConfigForm page;
            page.resize(1280, 700);
            save(page, QStringLiteral("view_page_%1.png").arg(name));
        }
        {
            PatrolDlg dlg(&patrol, nullptr, true);
            save(dlg, QStringLiteral("sequence_editor_%1.png").arg(name));
        }
        {
            ViewConfigDlg dlg(&view, nullptr);
            // Pane 0 holds the first camera; selecting it puts the dialog in its state with a
            // chosen pane before the picture is taken.
            dlg.OnSelPane(dlg.Pane(0));
            save(dlg, QStringLiteral("view_dialog_%1.png").arg(name));
        }
        {
            ViewCustomLayoutdlg dlg;
            save(dlg, QStringLiteral("custom_layouts_%1.png").arg(name));
        }
    }

private:
    QList<CHN_ID> channels;
    CPatrolBean patrol;
    CViewBean view;
};

HALVERN_SCREENSHOT_MAIN(TestViewsScreenshot)
#include "tst_views_screenshot.moc"
