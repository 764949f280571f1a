// Files the main window keeps: the thumbnail folder mirrored from the picture
// folder.

#include "frame/pic_transfer_thread.h"
#include "test_env.h"

#include <QDir>
#include <QImage>
#include <QMutex>
#include <QTemporaryDir>
#include <QtTest>

// Runs PicTransferThread over real folders in a temporary directory and checks which thumbnails it
// leaves. The same thread object runs twice: first over good, odd-shaped and unreadable pictures
// beside old thumbnails, then after the pictures are gone. The checks read the disk, so they come
// after a completed wait.
class TestFrameFiles : public QObject
{
    Q_OBJECT

private slots:
    void thumbnailsFollowPictures()
    {
        QTemporaryDir root;
        // The trailing slash matters: file names are appended directly to these strings.
        const QString pic = root.filePath("pic/");
        const QString lit = root.filePath("lit/");
        QDir().mkpath(pic);
        QDir().mkpath(lit);
        QImage wide(1920, 1080, QImage::Format_RGB32);
        wide.fill(Qt::red);
        QVERIFY(wide.save(pic + "wide.jpg"));
        QImage tall(100, 300, QImage::Format_RGB32);
        tall.fill(Qt::blue);
        QVERIFY(tall.save(pic + "tall.png"));
        QImage flat(2000, 10, QImage::Format_RGB32);
        flat.fill(Qt::green);
        QVERIFY(flat.save(pic + "flat.png"));
        QFile broken(pic + "broken.jpg");
        QVERIFY(broken.open(QIODevice::WriteOnly));
        broken.write("not a picture");
        broken.close();
        // An existing thumbnail stays as it is; an orphan goes.
        QImage kept(10, 10, QImage::Format_RGB32);
        kept.fill(Qt::black);
        // A rebuilt thumbnail would be 35 x 105, so 10 x 10 proves this one was left alone.
        QVERIFY(kept.save(lit + "tall.png"));
        QVERIFY(kept.save(lit + "orphan.png"));

        QMutex mutex(QMutex::Recursive);
        PicTransferThread t(&mutex, nullptr);
        t.SetFolders(pic, lit);
        t.start();
        QVERIFY(t.wait(20000));

        QCOMPARE(QImage(lit + "wide.jpg").size(), QSize(168, 94));
        QCOMPARE(QImage(lit + "tall.png").size(), QSize(10, 10));
        // Scaling to width 168 gives height 0 (10 * 168 / 2000 = 0.84, cut); the saved thumbnail
        // has the full box height instead.
        QCOMPARE(QImage(lit + "flat.png").size(), QSize(168, 105));
        QVERIFY(!QFile::exists(lit + "broken.jpg"));
        QVERIFY(!QFile::exists(lit + "orphan.png"));

        // With an empty picture folder every thumbnail goes.
        for (const QString& f : QDir(pic).entryList(QDir::Files))
            QFile::remove(pic + f);
        t.start();
        QVERIFY(t.wait(20000));
        QCOMPARE(QDir(lit).entryList(QDir::Files), QStringList{});
    }
};

HALVERN_TEST_MAIN(TestFrameFiles)
#include "tst_frame_files.moc"
