// The picture list: channels with pictures only, a click asking the viewer
// for a picture by position, and the list following the viewer.

#include "../trees/tree_test_util.h"
#include "app/client_types.h"
#include "playback/playback_picture_view.h"
#include "sim_site.h"
#include "test_env.h"
#include "widgets/treemodel.h"
#include "widgets/treeviewex.h"

#include <QApplication>
#include <QSignalSpy>
#include <QtTest>

namespace {

CSnapBean snap(CHN_ID channel, int time, const QString& path)
{
    CSnapBean s;
    s.chnId = channel;
    s.time = time;
    s.name = path;
    s.path = path;
    return s;
}

} // namespace

class PlaybackPictureViewTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void clickAsksForThePosition();
    void followsTheViewer();

private:
    std::map<CHN_ID, SNAP_LIST> pictures() const;
    QList<qint64> m_channels;
};

void PlaybackPictureViewTest::initTestCase()
{
    RegisterQueuedTypes();
    TreesTest::writeSite(1, 2, 0, QString(), QStringLiteral("0"));
    QCOMPARE(lib()->StartupService(), 0);
    QCOMPARE(HalvernTest::loginAdmin(), 0);
    m_channels = TreesTest::videoChannels();
    QVERIFY(m_channels.size() >= 2);
}

std::map<CHN_ID, SNAP_LIST> PlaybackPictureViewTest::pictures() const
{
    const CHN_ID a = m_channels[0];
    std::map<CHN_ID, SNAP_LIST> out;
    out[a] = {snap(a, 1000, "a.jpg"), snap(a, 2000, "b.jpg"), snap(a, 1000, "a.jpg"),
              snap(a, 3000, "c.jpg")};
    out[m_channels[1]] = {}; // no pictures: no node
    return out;
}

void PlaybackPictureViewTest::clickAsksForThePosition()
{
    PlaybackPictureView view;
    view.SetPictures(pictures());
    TreeModel* model = view.Model();
    QCOMPARE(model->rowCount(), 1);
    QCOMPARE(model->rowCount(model->index(0, 0)), 4);
    QSignalSpy preview(&view, &PlaybackPictureView::picture_preview);
    view.on_pushTreeItemButton(-1, model->index(0, 0));
    QCOMPARE(preview.count(), 0);
    view.on_pushTreeItemButton(-1, model->index(2, 0, model->index(0, 0)));
    QCOMPARE(preview.count(), 1);
    QCOMPARE(preview.first().at(0).value<CHN_ID>(), CHN_ID(m_channels[0]));
    QCOMPARE(preview.first().at(1).toInt(), 2);
    view.ClearPictures();
    QCOMPARE(model->rowCount(), 0);
}

void PlaybackPictureViewTest::followsTheViewer()
{
    PlaybackPictureView view;
    view.SetPictures(pictures());
    TreeModel* model = view.Model();
    const QModelIndex channel = model->index(0, 0);
    view.PictureChanged(m_channels[0], 1);
    QCOMPARE(view.View()->currentIndex(), model->index(1, 0, channel));
    // Equal pictures: the first of them becomes current.
    view.PictureChanged(m_channels[0], 2);
    QCOMPARE(view.View()->currentIndex(), model->index(0, 0, channel));
    // Unknown channel or position: unchanged.
    view.PictureChanged(m_channels[0], 4);
    view.PictureChanged(m_channels[1], 0);
    view.PictureChanged(987654321, 0);
    QCOMPARE(view.View()->currentIndex(), model->index(0, 0, channel));
}

HALVERN_TEST_MAIN(PlaybackPictureViewTest)

#include "tst_playback_picture_view.moc"
