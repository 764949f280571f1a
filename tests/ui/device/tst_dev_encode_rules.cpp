// The encoding page's stream rules: the bit rate proposed for a stream's
// controls, resolution names and values, and the bounded frame-rate list.

#include "device/dev_encode_rules.h"
#include "test_env.h"

#include <QComboBox>
#include <QtTest>

using namespace EncodeRules;

// Where a slot has a partner ending in _data, the partner declares columns and rows, and Qt Test
// calls the slot once per row, with QFETCH reading the columns by name. Column names and types
// must therefore agree between the two slots, or the row aborts at run time.
class DevEncodeRulesTest : public QObject
{
    Q_OBJECT

private slots:
    void proposedBitrate_data()
    {
        QTest::addColumn<QString>("resolution");
        QTest::addColumn<int>("codec");
        QTest::addColumn<int>("fps");
        QTest::addColumn<int>("smart");
        QTest::addColumn<int>("kbps");
        QTest::newRow("1080p H.264 25") << "1920*1080" << 1 << 25 << 0 << 4096;
        // Codec 2 halves the 4096 of the row above to 2048. That is exactly 16 * 128, so alignment
        // must not push it up a step.
        QTest::newRow("1080p H.265 25 stays a multiple") << "1920*1080" << 2 << 25 << 0 << 2048;
        QTest::newRow("1080p H.265 25 advanced") << "1920*1080" << 2 << 25 << 2 << 1024;
        // Over 30 fps the rate grows by half: 1024 from the row above becomes 1536, or 12 * 128.
        QTest::newRow("1080p H.265 60 advanced") << "1920*1080" << 2 << 60 << 2 << 1536;
        QTest::newRow("12MP H.265 25") << "4000*3000" << 2 << 25 << 0 << 8704;
        QTest::newRow("12MP H.265 25 advanced") << "4000*3000" << 2 << 25 << 2 << 4352;
        // The proposal itself is not capped: 18432 lies above the 16384 at which ClampBitRate
        // stops.
        QTest::newRow("12MP H.264 50 above the field's range")
            << "4000*3000" << 1 << 50 << 0 << 18432;
        QTest::newRow("4K H.265 30 basic") << "3840*2160" << 2 << 30 << 1 << 5760;
        QTest::newRow("2592*1520 H.265 30") << "2592*1520" << 2 << 30 << 0 << 4352;
        QTest::newRow("2048*1536 H.265 60") << "2048*1536" << 2 << 60 << 0 << 3840;
        QTest::newRow("720p H.264 50 advanced") << "1280*720" << 1 << 50 << 2 << 1536;
        QTest::newRow("4CIF MJPEG 25") << "704*576" << 0 << 25 << 0 << 1024;
        // A resolution without a base rate still gets 128, the smallest step, not 0.
        QTest::newRow("named but no base: HalfD1") << "720*288" << 1 << 25 << 0 << 128;
        QTest::newRow("named but no base: XGA") << "1024*768" << 1 << 25 << 0 << 128;
        QTest::newRow("CIF H.264 60 advanced") << "352*288" << 1 << 60 << 2 << 256;
        QTest::newRow("30 fps gets no increase") << "1280*720" << 1 << 30 << 0 << 2048;
        QTest::newRow("31 fps gets the increase") << "1280*720" << 1 << 31 << 0 << 3072;
        QTest::newRow("no resolution") << "" << 1 << 25 << 0 << 128;
        QTest::newRow("value compared case-sensitively") << "1920X1080" << 1 << 25 << 0 << 128;
    }

    void proposedBitrate()
    {
        QFETCH(QString, resolution);
        QFETCH(int, codec);
        QFETCH(int, fps);
        QFETCH(int, smart);
        QFETCH(int, kbps);
        const unsigned long got = ProposedBitrate(resolution, codec, fps, smart);
        QCOMPARE(got, static_cast<unsigned long>(kbps));
        QCOMPARE(got % 128, 0ul);
    }

    void alignTo128_data()
    {
        QTest::addColumn<uint>("value");
        QTest::addColumn<uint>("aligned");
        QTest::newRow("zero") << 0u << 0u;
        QTest::newRow("one") << 1u << 128u;
        QTest::newRow("multiple") << 2048u << 2048u;
        // 2048 is 16 * 128, so one more needs a seventeenth step: 17 * 128 = 2176.
        QTest::newRow("just above") << 2049u << 2176u;
    }

    void alignTo128()
    {
        QFETCH(uint, value);
        QFETCH(uint, aligned);
        QCOMPARE(AlignTo128(value), aligned);
    }

    // A proposal above the device's range is saved within it.
    void clampForSaving()
    {
        QCOMPARE(ClampBitRate(18432), 16384u);
        QCOMPARE(ClampBitRate(0), 128u);
        QCOMPARE(ClampBitRate(5760), 5760u);
    }

    // 1440 * 1440 and 1920 * 1080 both make 2073600 pixels, so the name has to be found by width
    // and height, not by their product. Names join the sides with x, saved values with an
    // asterisk.
    void resolutionNames_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("value");
        QTest::newRow("named") << 1920 << 1080 << "1920x1080(1080P)"
                               << "1920*1080";
        QTest::newRow("QCIF") << 176 << 144 << "176x144(QCIF)"
                              << "176*144";
        // Regression: a square sensor of 1080p's pixel count was listed and saved as 1920x1080.
        QTest::newRow("same pixel count, other shape") << 1440 << 1440 << "1440x1440"
                                                       << "1440*1440";
        QTest::newRow("unnamed") << 2560 << 1440 << "2560x1440"
                                 << "2560*1440";
    }

    void resolutionNames()
    {
        QFETCH(int, width);
        QFETCH(int, height);
        QFETCH(QString, name);
        QFETCH(QString, value);
        QCOMPARE(ResolutionName(width, height), name);
        QCOMPARE(ResolutionValue(width, height), value);
        // The saved text must parse back to the size it was made from.
        QCOMPARE(ParseResolution(value), QSize(width, height));
    }

    void badResolutionValues()
    {
        // QSize::isValid() accepts a side of 0, so ParseResolution must turn down 0*1080 itself
        // and return a size with a negative side, such as a default QSize.
        for (const char* bad : {"", "1920", "1920*", "*1080", "a*b", "0*1080", "1*2*3"})
            QVERIFY2(!ParseResolution(QString::fromLatin1(bad)).isValid(), bad);
    }

    void frameRateList_data()
    {
        QTest::addColumn<int>("bound");
        QTest::addColumn<QList<int>>("rates");
        // A bound that is no candidate itself ends the list at the next lower rate, here 3.
        QTest::newRow("4") << 4 << QList<int>{1, 3};
        QTest::newRow("25") << 25 << QList<int>{1, 3, 5, 6, 8, 10, 12, 15, 20, 25};
        QTest::newRow("above 60") << 120 << FrameRateCandidates();
        QTest::newRow("0") << 0 << QList<int>{};
    }

    void frameRateList()
    {
        QFETCH(int, bound);
        QFETCH(QList<int>, rates);
        QComboBox combo;
        combo.addItem(QStringLiteral("1"), 1); // a previous selection is not kept
        combo.setCurrentIndex(0);
        FillFrameRates(&combo, bound);
        QList<int> got;
        for (int i = 0; i < combo.count(); ++i) {
            got << combo.itemData(i).toInt();
            QCOMPARE(combo.itemText(i), QString::number(got.last()));
        }
        QCOMPARE(got, rates);
        // The highest rate is selected. For bound 0 the box is empty and count() - 1 is -1, which
        // is Qt's index for no selection.
        QCOMPARE(combo.currentIndex(), combo.count() - 1);
    }

    void listTablesIndexEqualsValue()
    {
        // In these three tables a row's position equals its value, so a combo index can stand for
        // the value; inserting or reordering a row would break that.
        for (const QList<Item>& items : {BitrateTypeItems(), SmartItems(), GopItems()})
            for (int i = 0; i < items.size(); ++i)
                QCOMPARE(items[i].value.toInt(), i);
        QCOMPARE(CompressionItems().at(2).text, QStringLiteral("H.265"));
    }
};

HALVERN_TEST_MAIN(DevEncodeRulesTest)
#include "tst_dev_encode_rules.moc"
