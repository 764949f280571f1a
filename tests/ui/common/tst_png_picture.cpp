// PNG pictures read with their format named: the picture comes back as Qt's
// usual reading gives it, a misnamed file still reads, and no picture plugin
// (nor Qt Svg behind the SVG one) is loaded for it.

#include "test_env.h"

#include "common/png_picture.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// The shared objects mapped into this process whose path holds part.
bool mapped(const QByteArray& part)
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    return maps.open(QIODevice::ReadOnly) && maps.readAll().contains(part);
}

QImage sample()
{
    QImage image(7, 5, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    for (int x = 0; x < 7; ++x)
        image.setPixelColor(x, x % 5, QColor(200, 30 * x, 10, 40 * x));
    return image;
}

} // namespace

class TestPngPicture : public QObject
{
    Q_OBJECT

private slots:
    // First, while the process has read no picture yet.
    void readsWithoutLoadingPicturePlugins()
    {
        QVERIFY(!mapped("imageformats/"));
        const QImage logo = PngPicture::Image(
            QStringLiteral(":/piccommon/button/probe_enable.png"));
        QVERIFY(!logo.isNull());
        const QIcon icon = PngPicture::Icon(QStringLiteral(":/piclogin/white/user.png"));
        QVERIFY(!icon.pixmap(QSize(22, 22)).isNull());
        QVERIFY(!mapped("imageformats/"));
        QVERIFY(!mapped("libQt5Svg"));

        // The usual reading of the same picture loads them: the check sees it.
        QCOMPARE(QImage(QStringLiteral(":/piccommon/button/probe_enable.png")), logo);
        QVERIFY(mapped("imageformats/"));
    }

    void readsFiles_data()
    {
        QTest::addColumn<QByteArray>("written"); // the format the file is written in
        QTest::addColumn<bool>("exact");         // read back pixel for pixel
        QTest::newRow("png") << QByteArray("PNG") << true;
        QTest::newRow("bmp under a .png name") << QByteArray("BMP") << false;
        QTest::newRow("missing") << QByteArray() << false;
    }

    void readsFiles()
    {
        QFETCH(QByteArray, written);
        QFETCH(bool, exact);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("picture.png"));
        if (!written.isEmpty())
            QVERIFY(sample().save(path, written.constData()));
        const QImage image = PngPicture::Image(path);
        QCOMPARE(image.isNull(), written.isEmpty());
        QCOMPARE(PngPicture::Pixmap(path).isNull(), written.isEmpty());
        if (written.isEmpty())
            return;
        QCOMPARE(image.size(), sample().size());
        if (exact)
            QCOMPARE(image.convertToFormat(QImage::Format_ARGB32), sample());
    }

    // The double-size drawing beside a picture joins its icon.
    void iconTakesTheDoubleSizeDrawing()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("row.png"));
        QVERIFY(sample().save(path, "PNG"));
        QCOMPARE(PngPicture::Icon(path).availableSizes(), QList<QSize>{QSize(7, 5)});
        QVERIFY(sample().scaled(14, 10).save(dir.filePath(QStringLiteral("row@2x.png")), "PNG"));
        QCOMPARE(PngPicture::Icon(path).availableSizes(),
                 (QList<QSize>{QSize(7, 5), QSize(14, 10)}));
        QVERIFY(PngPicture::Icon(dir.filePath(QStringLiteral("none.png"))).isNull());
    }
};

HALVERN_TEST_MAIN(TestPngPicture)
#include "tst_png_picture.moc"
