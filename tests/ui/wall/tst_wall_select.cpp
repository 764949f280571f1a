// "Play To Video Wall" of the e-map: the offered walls with the first one's
// scene, the stream and mode rows by the number of channels, OK playing into
// the chosen pane, and the map's action opening it with its channels; the
// hover preview of a channel.

#include "emap/map_widget.h"
#include "page_said.h"
#include "service_manager.h"
#include "sim_site.h"
#include "test_env.h"
#include "video/video_play.h"
#include "wall/preview_widget.h"
#include "wall/wall_scene.h"
#include "wall/wall_select.h"
#include "wall/wall_select_dlg.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

using HalvernTest::PageSaid;

class TestWallSelect : public QObject
{
    Q_OBJECT

    QWidget host;
    qint64 m_cam1 = -1;
    qint64 m_cam2 = -1;

private slots:
    void initTestCase()
    {
        HalvernTest::writeSite({{"Recorders", 0}, {"Cameras", 2}, {"VideoWalls", 3}});
        QCOMPARE(CServiceManager::GetInstance()->StartupService(), 0);
        QCOMPARE(HalvernTest::loginAdmin(), 0);
        m_cam1 = HalvernTest::firstChannelOf("Camera 01");
        m_cam2 = HalvernTest::firstChannelOf("Camera 02");
        QVERIFY(m_cam1 > 0 && m_cam2 > 0);
        host.resize(1000, 800);
    }
    void cleanupTestCase() { CServiceManager::DelInstance(); }

    void opensOnTheFirstWallWithTheAutomaticStream()
    {
        WallSelect dlg(1, &host);
        QVERIFY(dlg.WallBox()->count() > 0);
        QCOMPARE(dlg.WallBox()->currentIndex(), 0);
        QVERIFY(dlg.Canvas()->HasWall());
        QCOMPARE(dlg.Canvas()->Wall().lWallId, dlg.WallBox()->currentData().toLongLong());
        // Windows here are only chosen: locked, and no LED shows.
        for (const CVideoWallSceneWndBean& w : dlg.Canvas()->GetScene().listWnd)
            QCOMPARE(w.bLocked, 1);
        QVERIFY(dlg.Canvas()->GetScene().listLed.empty());
        QStringList texts;
        QList<int> values;
        for (int i = 0; i < dlg.StreamBox()->count(); ++i) {
            texts << dlg.StreamBox()->itemText(i);
            values << dlg.StreamBox()->itemData(i).toInt();
        }
        QCOMPARE(texts, (QStringList{"", "Main", "Sub", "Third"}));
        QCOMPARE(values, (QList<int>{255, 0, 1, 2}));
        QCOMPARE(dlg.GetStream(), 255);
        QVERIFY(!dlg.IsPlayOnScreen());
    }

    // A video pane's "Select Video Wall" takes no wall for the operator: OK
    // before a wall and a pane are chosen says so and keeps the dialog open;
    // with a pane chosen it closes and hands that pane over.
    void selectDialogWaitsForAWallAndAPane()
    {
        PageSaid said;
        WallSelectDlg dlg(&host);
        dlg.show();
        QVERIFY(dlg.WallBox()->count() > 0);
        QCOMPARE(dlg.WallBox()->currentIndex(), -1);
        QVERIFY(!dlg.Canvas()->HasWall());
        dlg.OkButton()->click();
        QCOMPARE(said.pops, (QList<QPair<int, QString>>{
                                qMakePair(1, QString("Please select a window that is bound to "
                                                     "a decoding channel."))}));
        QVERIFY(dlg.isVisible());
        QVERIFY(!dlg.GetSelectedPane());

        dlg.WallBox()->setCurrentIndex(0);
        QVERIFY(dlg.Canvas()->HasWall());
        QCOMPARE(dlg.Canvas()->Wall().lWallId, dlg.WallBox()->itemData(0).toLongLong());
        WallPane* pane = dlg.Canvas()->GetCurPane();
        QVERIFY(pane);
        dlg.OkButton()->click();
        QCOMPARE(said.pops.size(), 1);
        QCOMPARE(dlg.result(), int(QDialog::Accepted));
        QCOMPARE(dlg.GetSelectedPane(), pane);
    }

    void rowsFollowTheMode_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<bool>("stream");
        QTest::addColumn<bool>("playMode");
        QTest::newRow("one channel") << 0 << true << false;
        QTest::newRow("several") << 1 << true << true;
        QTest::newRow("pane only") << 2 << false << false;
    }

    void rowsFollowTheMode()
    {
        QFETCH(int, mode);
        QFETCH(bool, stream);
        QFETCH(bool, playMode);
        WallSelect dlg(1, &host);
        dlg.SetMultiChannel(mode);
        dlg.show();
        QCOMPARE(dlg.StreamBox()->isVisible(), stream);
        QCOMPARE(dlg.findChild<QRadioButton*>("rdo_toScreen")->isVisible(), playMode);
        QCOMPARE(dlg.findChild<QLabel*>("lab_Model")->isVisible(), playMode);
    }

    void okPlaysTheChannelInTheChosenPaneAndStaysOpen()
    {
        WallSelect dlg(1, &host);
        dlg.SetMultiChannel(0);
        dlg.SetChannels({m_cam2});
        dlg.show();
        dlg.StreamBox()->setCurrentIndex(2); // "Sub"
        WallPane* pane = dlg.Canvas()->GetCurPane();
        QVERIFY(pane);
        QTest::mouseClick(dlg.findChild<QPushButton*>("btnOk"), Qt::LeftButton);
        QCOMPARE(dlg.GetSelectedPane(), pane);
        QTRY_COMPARE(pane->Channel(), m_cam2);
        QCOMPARE(pane->Stream(), 1);
        QVERIFY(dlg.isVisible());
        QTest::mouseClick(dlg.findChild<QPushButton*>("btnCancel"), Qt::LeftButton);
        QVERIFY(!dlg.isVisible());
    }

    void previewPlaysOnlyWhenAllowedAndStopsWhenHidden()
    {
        PreviewWidget preview;
        preview.PlayPreview(m_cam1);
        QVERIFY(!preview.isVisible());
        QTest::qWait(50);
        QCOMPARE(preview.Pane()->GetStatusInfo()->nPlayStatus, 0);
        preview.SetPreviewHidden(false);
        preview.PlayPreview(m_cam1);
        QVERIFY(preview.isVisible());
        QTRY_COMPARE(preview.Pane()->GetStatusInfo()->nPlayStatus, 2);
        QCOMPARE(preview.Pane()->GetStatusInfo()->lChnId, m_cam1);
        preview.hide();
        QTRY_COMPARE(preview.Pane()->GetStatusInfo()->nPlayStatus, 0);
    }

    void mapActionOpensThePopupWithItsChannels()
    {
        MapWidget map(&host);
        map.PlayToWall({});
        QVERIFY(!map.WallPopup());
        map.PlayToWall({m_cam1});
        QVERIFY(map.WallPopup() && map.WallPopup()->isVisible());
        QCOMPARE(map.WallPopup()->Mode(), 0);
        QCOMPARE(map.WallPopup()->Channels(), QList<CHN_ID>{m_cam1});
        map.PlayToWall({m_cam1, m_cam2});
        QCOMPARE(map.WallPopup()->Mode(), 1);
        QCOMPARE(map.WallPopup()->Channels(), (QList<CHN_ID>{m_cam1, m_cam2}));
        map.WallPopup()->close();
    }
};

HALVERN_TEST_MAIN(TestWallSelect)
#include "tst_wall_select.moc"
