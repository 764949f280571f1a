// The pictures that list cells paint: one decode for any number of paints,
// one scaling for each size asked, a bound that drops the picture used
// longest ago, and a file on disk changed or gone since it was decoded.

#include "common/picture_cache.h"
#include "test_env.h"

#include <QApplication>
#include <QDateTime>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QtTest>

namespace {

QString writePicture(const QTemporaryDir& dir, const QString& name, const QSize& size,
                     const QColor& colour)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    const QString path = dir.filePath(name);
    if (!image.save(path, "PNG"))
        qFatal("cannot write %s", qPrintable(path));
    return path;
}

QColor centre(const QPixmap& picture)
{
    const QImage image = picture.toImage();
    return image.pixelColor(image.width() / 2, image.height() / 2);
}

} // namespace

class TestPictureCache : public QObject
{
    Q_OBJECT

private slots:
    void decodedOnceAndScaledOncePerSize()
    {
        QTemporaryDir dir;
        const QString path = writePicture(dir, QStringLiteral("a.png"), {40, 20}, Qt::red);
        PictureCache cache;
        const QPixmap first = cache.Get(path);
        QCOMPARE(first.size(), QSize(40, 20));
        QCOMPARE(centre(first), QColor(Qt::red));
        const QPixmap again = cache.Get(path);
        QCOMPARE(again.cacheKey(), first.cacheKey());
        QCOMPARE(cache.Decodes(), 1);

        // A size of its own: scaled inside it, aspect ratio kept, once.
        const QPixmap small = cache.Get(path, QSize(20, 20));
        QCOMPARE(small.size(), QSize(20, 10));
        QCOMPARE(cache.Get(path, QSize(20, 20)).cacheKey(), small.cacheKey());
        QCOMPARE(cache.Get(path).cacheKey(), first.cacheKey());
        QCOMPARE(cache.Decodes(), 2);
        QCOMPARE(cache.Count(), 2);
    }

    void boundedDropsTheLeastRecentlyUsed()
    {
        QTemporaryDir dir;
        PictureCache cache(3);
        QStringList paths;
        for (int i = 0; i < 4; ++i)
            paths << writePicture(dir, QStringLiteral("p%1.png").arg(i), {8 + i, 8}, Qt::green);
        cache.Get(paths[0]);
        cache.Get(paths[1]);
        cache.Get(paths[2]);
        cache.Get(paths[0]); // now the most recent: paths[1] is the oldest
        cache.Get(paths[3]);
        QCOMPARE(cache.Count(), 3);
        QCOMPARE(cache.Decodes(), 4);
        QCOMPARE(cache.Get(paths[0]).width(), 8);
        QCOMPARE(cache.Get(paths[3]).width(), 11);
        QCOMPARE(cache.Decodes(), 4); // both kept
        QCOMPARE(cache.Get(paths[1]).width(), 9);
        QCOMPARE(cache.Decodes(), 5); // dropped, decoded again
        QCOMPARE(cache.Count(), 3);
    }

    void changedOrRemovedFileIsNotServedStale()
    {
        QTemporaryDir dir;
        const QString path = writePicture(dir, QStringLiteral("b.png"), {16, 16}, Qt::red);
        PictureCache cache;
        QCOMPARE(centre(cache.Get(path)), QColor(Qt::red));

        writePicture(dir, QStringLiteral("b.png"), {24, 16}, Qt::blue);
        // The same second as the first write on a coarse file system: the
        // time is moved on so that only the content tells them apart.
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadWrite));
        QVERIFY(file.setFileTime(QDateTime::currentDateTime().addSecs(5),
                                 QFileDevice::FileModificationTime));
        file.close();
        const QPixmap changed = cache.Get(path);
        QCOMPARE(changed.size(), QSize(24, 16));
        QCOMPARE(centre(changed), QColor(Qt::blue));
        QCOMPARE(cache.Decodes(), 2);
        QCOMPARE(cache.Count(), 1);

        QVERIFY(QFile::remove(path));
        QVERIFY(cache.Get(path).isNull());
        QVERIFY(cache.Get(QString()).isNull());
        QVERIFY(cache.Get(dir.filePath(QStringLiteral("never.png"))).isNull());
        QCOMPARE(cache.Decodes(), 2); // nothing there to decode
    }
};

HALVERN_TEST_MAIN(TestPictureCache)
#include "tst_picture_cache.moc"
