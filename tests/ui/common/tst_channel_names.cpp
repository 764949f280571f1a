// The channel names kept for texts that must not wait for the store: read
// once and kept, read again when asked to, and a pane whose tool tip takes
// the kept name when its status changes and reads it again when the tool tip
// shows.

#include "library_under_test.h"
#include "sim_site.h"
#include "test_env.h"

#include "common/channel_names.h"
#include "service_manager.h"
#include "video/video_play.h"

#include <QApplication>
#include <QHelpEvent>
#include <QtTest>

using HalvernTest::lib;

namespace {

void rename(CHN_ID id, const std::string& name)
{
    CChannelBean channel;
    QCOMPARE(lib()->GetChnInfo(id, channel), 0);
    channel.name = name;
    QCOMPARE(lib()->ModifyChnInfo(channel), 0);
}

} // namespace

class TestChannelNames : public QObject
{
    Q_OBJECT

    CHN_ID camera = -1;

private slots:
    void initTestCase()
    {
        QCOMPARE(lib()->StartupService(), 0);
        QCOMPARE(HalvernTest::loginAdmin(), 0);
        camera = HalvernTest::firstChannelOf("Camera 02");
        QVERIFY(camera > 0);
    }

    void cleanupTestCase()
    {
        lib()->CleanupService();
        CServiceManager::DelInstance();
    }

    void keptUntilReadAgain()
    {
        QCOMPARE(ChannelNames::Known(camera), QStringLiteral("Camera 02"));
        rename(camera, "Gate");
        QCOMPARE(ChannelNames::Known(camera), QStringLiteral("Camera 02"));
        // A reader thread's names are kept only when handed over.
        const QHash<CHN_ID, QString> read = ChannelNames::ReadAll({camera, 987654321});
        QCOMPARE(read.value(camera), QStringLiteral("Gate"));
        QVERIFY(read.contains(987654321) && read.value(987654321).isNull());
        QCOMPARE(ChannelNames::Known(camera), QStringLiteral("Camera 02"));
        ChannelNames::Keep(read);
        QCOMPARE(ChannelNames::Known(camera), QStringLiteral("Gate"));
        rename(camera, "Camera 02");
        QCOMPARE(ChannelNames::Read(camera), QStringLiteral("Camera 02"));
        QCOMPARE(ChannelNames::Known(camera), QStringLiteral("Camera 02"));
        QVERIFY(ChannelNames::Known(987654321).isNull());
    }

    void paneToolTipReadAgainWhenShown()
    {
        VideoPlay pane(true, 2, 0);
        pane.resize(320, 180);
        pane.show();
        QVERIFY(QTest::qWaitForWindowExposed(&pane));
        QCOMPARE(pane.toolTip(), QStringLiteral("Window3"));
        pane.PlayLive(camera, 0, false, false, PLAY_TYPE_LIVE);
        QTRY_COMPARE(pane.GetStatusInfo()->nPlayStatus, 2);
        QCOMPARE(pane.toolTip(), QStringLiteral("Camera 02"));

        rename(camera, "Gate");
        const QPoint at(20, 20);
        QHelpEvent help(QEvent::ToolTip, at, pane.mapToGlobal(at));
        QApplication::sendEvent(&pane, &help);
        QCOMPARE(pane.toolTip(), QStringLiteral("Gate"));
        rename(camera, "Camera 02");
    }
};

HALVERN_TEST_MAIN(TestChannelNames)
#include "tst_channel_names.moc"
