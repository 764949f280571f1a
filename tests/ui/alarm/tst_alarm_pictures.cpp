// The pictures of an alarm: the grid downloads them into a folder of its
// own, shows three a page with paging, says "No image." when there are
// none; a panel zooms in 0.5 steps between 1.0 and 5.0 and saves a copy into
// the snapshot folder, and says so only when the copy was made.

#include "../../../svc/src/alarm_hooks.h"
#include "alarm/alarmrecord_linkpicture.h"
#include "pop_reader.h"
#include "service_manager.h"
#include "sim_site.h"
#include "svc_sys_config.h"
#include "test_env.h"

#include <QDateTime>
#include <QFile>
#include <QImage>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

// Checks the picture grid and its single panel, with pictures that come either from a raised alarm
// through OnOpenPicture or from local files through ShowFiles and SetPicture. The grid spreads its
// list over three panels a page, while the zoom and save tests use a panel without a grid. The
// tests share one service session, a camera id and six small JPEG files made in initTestCase. The
// save test points the snapshot folder at a temporary directory and does not set it back.
class TestAlarmPictures : public QObject
{
    Q_OBJECT

    CServiceManager* svc = nullptr;
    QWidget host;
    // Removes its directory when the test object goes, so the paths in m_six stay valid for every
    // test.
    QTemporaryDir m_fixtures;
    QStringList m_six;
    long long m_camera = -1;

private slots:
    void initTestCase()
    {
        HalvernTest::writeSite({});
        svc = CServiceManager::GetInstance();
        QCOMPARE(svc->StartupService(), 0);
        QCOMPARE(HalvernTest::loginAdmin(), 0);
        m_camera = HalvernTest::firstChannelOf("Camera 01");
        QVERIFY(m_camera > 0);
        for (int i = 0; i < 6; ++i) {
            QImage img(64, 36, QImage::Format_RGB32);
            // Gives each picture its own shade of red, from 0 up to 5 * 40 = 200, within the 255 a
            // channel can hold.
            img.fill(QColor(i * 40, 0, 0));
            const QString path = m_fixtures.filePath(QStringLiteral("p%1.jpg").arg(i));
            // Writing a JPEG needs Qt's image plugin for it; if that is missing the run stops here
            // and not later with empty panels.
            QVERIFY(img.save(path, "JPG"));
            m_six << path;
        }
        host.resize(800, 600);
    }

    void alarmPicturesAreDownloadedIntoTheGridsFolder()
    {
        long long id = 0;
        // Here svc names a scope and not the member pointer, since the lookup before "::" ignores
        // variables. The new alarm's id comes back through the last argument.
        QCOMPARE(svc::raiseAlarm(501, m_camera, 1, 0, &id), 0);
        CAlarmBean a;
        QCOMPARE(svc->AlarmGetElement(id, a), 0);
        // The alarm's time text is turned into seconds once, and the same value goes into the
        // request and into the expected file name.
        const N_TIME_T secs = QDateTime::fromString(QString::fromStdString(a.alarmTime),
                                                    "yyyy-MM-dd HH:mm:ss")
                                  .toSecsSinceEpoch();
        AlarmRecordLinkPicture grid;
        QSignalSpy done(&grid, &AlarmRecordLinkPicture::open_link_picture);
        grid.OnOpenPicture(m_camera, secs, 501, 0);
        // The count is read without waiting, so the signal has to be sent before OnOpenPicture
        // returns.
        QCOMPARE(done.count(), 1);
        QCOMPARE(grid.Files().size(), 3);
        QCOMPARE(grid.CountText(), QStringLiteral("Total 3 image(s)"));
        // Names are built from camera, second, alarm type and a running index from 0: camera 7 at
        // second 1000 would give 7_1000_501_0.jpg.
        QCOMPARE(grid.Files().first(),
                 grid.Folder() + QStringLiteral("/%1_%2_501_0.jpg").arg(m_camera).arg(secs));
        QVERIFY(grid.Folder().startsWith(HalvernTest::dataDir()));
        for (const QString& f : grid.Files())
            QVERIFY(QFile::exists(f));
        // Three pictures fill one page exactly, so there must be no empty second page to go to.
        QVERIFY(!grid.PrevButton()->isEnabled());
        QVERIFY(!grid.NextButton()->isEnabled());
    }

    // Regression: every grid used one "temp" folder and the first grid to go
    // removed it while the others still showed its files.
    void eachGridHasItsOwnFolder()
    {
        // Made on the heap so that the test can destroy it while the second grid is still alive.
        auto* first = new AlarmRecordLinkPicture;
        AlarmRecordLinkPicture second;
        QVERIFY(first->Folder() != second.Folder());
        QFile f(second.Folder() + QStringLiteral("/kept.jpg"));
        // QFile creates the file but no directories, so this also shows that a grid's folder
        // exists as soon as the grid is built.
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.close();
        const QString firstFolder = first->Folder();
        delete first;
        QVERIFY(!QFile::exists(firstFolder));
        QVERIFY(QFile::exists(second.Folder() + QStringLiteral("/kept.jpg")));
    }

    void noPictureSaysSo()
    {
        HalvernTest::PopCollector pops(&host);
        AlarmRecordLinkPicture grid;
        QSignalSpy done(&grid, &AlarmRecordLinkPicture::open_link_picture);
        grid.OnOpenPicture(987654321, 1, 601, 0);
        // The signal must come even when nothing was found, so that a listener is not left
        // waiting.
        QCOMPARE(done.count(), 1);
        QCOMPARE(pops.first(), QStringLiteral("No image."));
        QCOMPARE(grid.CountText(), QStringLiteral("Total 0 image(s)"));
    }

    void fourPicturesOverTwoPages()
    {
        AlarmRecordLinkPicture grid;
        // Pictures 0 to 2 go on page 1 and picture 3 alone on page 2.
        grid.ShowFiles(m_six.mid(0, 4));
        QCOMPARE(grid.PageText(), QStringLiteral("Page 1"));
        QVERIFY(!grid.PrevButton()->isEnabled());
        QVERIFY(grid.NextButton()->isEnabled());
        QVERIFY(grid.Panel(2)->HasPicture());
        grid.NextPageBtnClickedSlot();
        QCOMPARE(grid.PageText(), QStringLiteral("Page 2"));
        // CurrentIndex counts in the whole list and not within the page, so the first panel of
        // page 2 reports 3. The other two must be emptied, or they would still show pictures 1 and
        // 2.
        QCOMPARE(grid.Panel(0)->CurrentIndex(), 3);
        QVERIFY(!grid.Panel(1)->HasPicture());
        QVERIFY(!grid.Panel(2)->HasPicture());
        QVERIFY(grid.PrevButton()->isEnabled());
        QVERIFY(!grid.NextButton()->isEnabled());
        grid.PrevPageBtnClickedSlot();
        QCOMPARE(grid.PageText(), QStringLiteral("Page 1"));
        QCOMPARE(grid.Panel(2)->CurrentIndex(), 2);
        // Next was enabled just before, so the reset has to switch it off itself.
        grid.ResetCtrl();
        QVERIFY(!grid.PrevButton()->isEnabled());
        QVERIFY(!grid.NextButton()->isEnabled());
    }

    void sixPicturesStepByThree()
    {
        AlarmRecordLinkPicture grid;
        grid.ShowFiles(m_six);
        QVERIFY(grid.NextButton()->isEnabled());
        grid.NextPageBtnClickedSlot();
        // Page 2 holds pictures 3 to 5 and is full; a full last page must still end the paging.
        // LastShown is the index of the last picture on the page, hence 5 here and 2 after going
        // back.
        QVERIFY(!grid.NextButton()->isEnabled());
        QCOMPARE(grid.LastShown(), 5);
        grid.PrevPageBtnClickedSlot();
        QCOMPARE(grid.LastShown(), 2);
    }

    void zoomStepsBetweenOneAndFive()
    {
        AlarmRecordLinkPicturePanel panel;
        panel.SetPicture(m_six, 0);
        QList<double> in;
        // Eight steps of 0.5 lead from 1.0 to 5.0, and the ninth must stay there. The way back is
        // the same, with the ninth step held at 1.0.
        for (int i = 0; i < 9; ++i) {
            panel.OnZoomInPicture();
            in << panel.Zoom();
        }
        // Multiples of 0.5 are exact in binary, so the lists can be compared without a tolerance.
        QCOMPARE(in, (QList<double>{1.5, 2.0, 2.5, 3.0, 3.5, 4.0, 4.5, 5.0, 5.0}));
        for (int i = 0; i < 9; ++i)
            panel.OnZoomOutPicture();
        QCOMPARE(panel.Zoom(), 1.0);
        panel.ClearPicture();
        // With no picture set, zooming in has no effect.
        panel.OnZoomInPicture();
        QCOMPARE(panel.Zoom(), 1.0);
    }

    // Regression: "Image saved successfully" was shown although the copy
    // failed (an existing file is not overwritten).
    void saveCopiesIntoTheSnapshotFolder()
    {
        HalvernTest::PopCollector pops(&host);
        QTemporaryDir snaps;
        CSnapshotParam p;
        // Reads the current settings first and changes just the folder, so the other snapshot
        // settings are written back as they were.
        svc->GetSysConfig(SysConfigId::SNAPSHOT, &p);
        // The test does not create the "alarm" subfolder; it has to exist by the time the first
        // save has succeeded.
        p.folder = snaps.path() + QStringLiteral("/alarm/");
        QCOMPARE(svc->SetSysConfig(SysConfigId::SNAPSHOT, &p), 0);
        AlarmRecordLinkPicturePanel panel;
        panel.SetPicture(m_six, 1);
        QVERIFY(panel.OnSavePicture());
        QVERIFY(QFile::exists(snaps.path() + QStringLiteral("/alarm/p1.jpg")));
        QCOMPARE(pops.all().value(0), QStringLiteral("Image saved successfully (p1.jpg)."));
        // p1.jpg is already there from the first save, so this copy fails and the message must say
        // so.
        QVERIFY(!panel.OnSavePicture());
        // value(1) gives an empty text if there was no second message, so the check fails in the
        // normal way instead of reading past the list.
        QVERIFY(pops.all().value(1).startsWith(QStringLiteral("Failed to save the image")));
    }

    // A press on a window marks it with the wide orange border; the other
    // windows keep the thin grey one.
    void pressedWindowIsFramed()
    {
        AlarmRecordLinkPicture grid;
        grid.resize(300, 600);
        grid.ShowFiles(m_six);
        grid.show();
        QVERIFY(QTest::qWaitForWindowExposed(&grid));
        // The colours at the left edge and one pixel inside it, half-way down.
        const auto edge = [&grid](int i) {
            const QImage img = grid.Panel(i)->grab().toImage();
            // Half-way down, the line crosses only the left border, clear of the top and bottom
            // ones. A wide border colours both pixels, a thin one only the first.
            const int y = img.height() / 2;
            return qMakePair(QColor(img.pixel(0, y)).name(), QColor(img.pixel(1, y)).name());
        };
        for (int i = 0; i < 3; ++i)
            QCOMPARE(edge(i).first, QStringLiteral("#666666"));
        QTest::mousePress(grid.Panel(1), Qt::LeftButton, {}, QPoint(40, 40));
        QCOMPARE(edge(1), qMakePair(QStringLiteral("#ff9933"), QStringLiteral("#ff9933")));
        for (int i : {0, 2}) {
            QCOMPARE(edge(i).first, QStringLiteral("#666666"));
            QVERIFY(edge(i).second != QLatin1String("#666666"));
        }
        // Pressing another window must move the frame: window 1 goes back to grey as window 2
        // turns orange.
        QTest::mousePress(grid.Panel(2), Qt::LeftButton, {}, QPoint(40, 40));
        QCOMPARE(edge(1).first, QStringLiteral("#666666"));
        QCOMPARE(edge(2).first, QStringLiteral("#ff9933"));
    }

    void invalidWindowOnlyLogs()
    {
        AlarmRecordLinkPicture grid;
        // The windows are 0 to 2, so 3 and -1 are the nearest values outside on either side. Both
        // calls must return normally and leave a line in the log.
        grid.SetSelWin(3);
        grid.SetSelWin(-1);
        // dataDir() is joined without a separator, so it has to end in a slash. The file is read
        // right after the calls, so the lines must already have been written out.
        QFile log(HalvernTest::dataDir() + "log/halvern.log");
        QVERIFY(log.open(QIODevice::ReadOnly));
        const QByteArray text = log.readAll();
        QVERIFY(text.contains("Invalid win [3]"));
        QVERIFY(text.contains("Invalid win [-1]"));
    }

    void cleanupTestCase()
    {
        svc->SessionLogout();
        svc->CleanupService();
        CServiceManager::DelInstance();
    }
};

HALVERN_TEST_MAIN(TestAlarmPictures)
#include "tst_alarm_pictures.moc"
