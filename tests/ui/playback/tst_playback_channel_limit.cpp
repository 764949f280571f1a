// The playback page's limit of 16 channels, as the user meets it: check
// marks set in the channel tree one by one, as the tree's view sets them.
// The 17th is refused with a notice and its mark taken back; the 16 before it
// stay checked in the tree and on the page.

#include "pop_reader.h"
#include "sim_site.h"
#include "test_env.h"

#include "dialogs/pop_info.h"
#include "playback/playback_form.h"
#include "service_manager.h"
#include "trees/playback_video_chn_panel.h"
#include "widgets/treemodel.h"

#include <QtTest>

#include <algorithm>

class TestPlaybackChannelLimit : public QObject
{
    Q_OBJECT

    QWidget host;

private slots:
    void initTestCase()
    {
        // 24 recorder channels and 4 cameras: more than a search may take.
        HalvernTest::writeSite({{"Recorders", 1}, {"RecorderChannels", 24}, {"Cameras", 4}});
        QCOMPARE(CServiceManager::GetInstance()->StartupService(), 0);
        QCOMPARE(
            CServiceManager::GetInstance()->SessionLogin("admin", HalvernTest::adminPassword(), 0),
            0);
        host.resize(800, 600);
        PopInfo::GetInstance()->RegisterMainFrame(&host, 1920);
    }
    void cleanupTestCase()
    {
        PopInfo::Release();
        CServiceManager::GetInstance()->CleanupService();
        CServiceManager::DelInstance();
    }

    void seventeenthCheckIsRefused()
    {
        PlayBackForm form;
        TreeModel* model = form.ChannelPanel()->Model();
        QList<qint64> channels;
        model->GetVisibleIds(TREE_NODE_CHANNEL, channels);
        QVERIFY2(channels.size() >= 17, qPrintable(QString::number(channels.size())));

        for (int i = 0; i < 17; ++i) {
            const QModelIndex index = model->FindIndexById(
                QVariant::fromValue<qlonglong>(channels.at(i)), TREE_NODE_CHANNEL);
            QVERIFY(index.isValid());
            model->setData(index, Qt::Checked, Qt::CheckStateRole);
        }
        QTRY_COMPARE(HalvernTest::popText(),
                     QStringLiteral("Up to 16 video channels are allowed at a time."));

        const QList<CHN_ID> first16 = channels.mid(0, 16);
        QCOMPARE(form.CheckedChannels(), first16);
        QList<qint64> marked;
        form.ChannelPanel()->GetCheckedChannels(marked, false);
        std::sort(marked.begin(), marked.end());
        QList<qint64> expected = first16;
        std::sort(expected.begin(), expected.end());
        QCOMPARE(marked, expected);

        // One taken off leaves room for another.
        const QModelIndex first = model->FindIndexById(
            QVariant::fromValue<qlonglong>(channels.at(0)), TREE_NODE_CHANNEL);
        model->setData(first, Qt::Unchecked, Qt::CheckStateRole);
        const QModelIndex seventeenth = model->FindIndexById(
            QVariant::fromValue<qlonglong>(channels.at(16)), TREE_NODE_CHANNEL);
        model->setData(seventeenth, Qt::Checked, Qt::CheckStateRole);
        QCOMPARE(form.CheckedChannels().size(), 16);
        QVERIFY(form.CheckedChannels().contains(channels.at(16)));
        QVERIFY(!form.CheckedChannels().contains(channels.at(0)));
    }
};

HALVERN_TEST_MAIN(TestPlaybackChannelLimit)
#include "tst_playback_channel_limit.moc"
