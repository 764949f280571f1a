/*
 * Checks the functions that turn a face record into what is displayed: temperature and mask text
 * with colour, the switch of a shown temperature between units, the person's name, similarity,
 * time and the visible attributes. Most tests come in pairs: a slot ending in _data declares typed
 * columns and rows, and Qt Test runs the slot of the same name once per row, fetching cells by
 * column name, so names and types must agree on both sides. Settings are passed in as parameter
 * objects built inside the test, so one row's settings do not carry over to the next.
 */
#include "test_env.h"

#include "common_util.h"
#include "face/face_record_text.h"

#include <QDateTime>
#include <QtTest>

using namespace FaceRecordText;

// Qt Test stores cells by meta type, so addColumn<Group> and QFETCH(Group) in shownAttributes need
// this. The macro has to stand outside any namespace.
Q_DECLARE_METATYPE(FaceRecordText::Group)

namespace {

// Builds the settings for one row. In the rows below unit 1 is Celsius and 0 is Fahrenheit, and
// the threshold is text in that same unit. Mask detection defaults to off, so temperature rows can
// leave it out.
CPreventionParam prevention(int unit, const QString& threshold, int temperatureDetection,
                            int maskDetection = 0)
{
    CPreventionParam p;
    p.temperatureUnit = unit;
    p.threshold = threshold;
    p.temperatureDetection = temperatureDetection;
    p.maskDetection = maskDetection;
    return p;
}

} // namespace

// The texts, colours and kept attributes of a face record.
class TestFaceRecordText : public QObject
{
    Q_OBJECT

private slots:
    void temperature_data()
    {
        QTest::addColumn<float>("celsius");
        QTest::addColumn<int>("unit");
        QTest::addColumn<QString>("threshold");
        QTest::addColumn<int>("detection");
        QTest::addColumn<bool>("recordPage");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("celsiusSign");
        QTest::addColumn<bool>("fahrenheitSign");
        QTest::addColumn<int>("colour");
        // A reading of 0.0 means not measured: the live view stays blank, a record page says
        // "Unknown", and neither unit sign shows. With detection on the colour is abnormal
        // although 0 lies below 37.3.
        QTest::newRow("unmeasured, live")
            << 0.0f << 1 << "37.3" << 1 << false << "" << false << false << kAbnormalColour;
        QTest::newRow("unmeasured, record page")
            << 0.0f << 1 << "37.3" << 1 << true << "Unknown" << false << false << kAbnormalColour;
        QTest::newRow("unmeasured, detection off")
            << 0.0f << 1 << "37.3" << 0 << true << "Unknown" << false << false << kNormalColour;
        // The text keeps one decimal, so 36.54 shows as 36.5.
        QTest::newRow("normal") << 36.54f << 1 << "37.3" << 1 << false << "36.5" << true << false
                                << kNormalColour;
        // The threshold itself already counts as abnormal. 37.3f is stored as roughly 37.2999992,
        // just under the double 37.3, so comparing the raw float with the parsed double would turn
        // this row normal.
        QTest::newRow("at the threshold")
            << 37.3f << 1 << "37.3" << 1 << false << "37.3" << true << false << kAbnormalColour;
        // Detection decides the colour, not the text: 39.0 is still shown but stays normal.
        QTest::newRow("above, detection off")
            << 39.0f << 1 << "37.3" << 0 << false << "39.0" << true << false << kNormalColour;
        // A threshold that is no number behaves like 0, the value QString's number conversions
        // return for such text, so 35.0 is abnormal. The empty threshold in the next row ends the
        // same way.
        QTest::newRow("threshold not a number")
            << 35.0f << 1 << "abc" << 1 << false << "35.0" << true << false << kAbnormalColour;
        QTest::newRow("empty threshold")
            << 20.0f << 1 << "" << 1 << false << "20.0" << true << false << kAbnormalColour;
        // 37.5 * 9 / 5 + 32 = 99.5, which meets the Fahrenheit threshold. Comparing the Celsius
        // reading with 99.5 would wrongly give normal here.
        QTest::newRow("fahrenheit threshold reached")
            << 37.5f << 0 << "99.5" << 1 << false << "99.5" << false << true << kAbnormalColour;
        // 36.0 becomes 96.8, below 99.5.
        QTest::newRow("fahrenheit below")
            << 36.0f << 0 << "99.5" << 1 << false << "96.8" << false << true << kNormalColour;
    }

    void temperature()
    {
        QFETCH(float, celsius);
        QFETCH(int, unit);
        QFETCH(QString, threshold);
        QFETCH(int, detection);
        QFETCH(bool, recordPage);
        const Temperature t = TemperatureOf(celsius, prevention(unit, threshold, detection),
                                            recordPage);
        QTEST(t.text, "text");
        QTEST(t.celsiusSign, "celsiusSign");
        QTEST(t.fahrenheitSign, "fahrenheitSign");
        QTEST(t.colourStyle, "colour");
    }

    void mask_data()
    {
        QTest::addColumn<int>("state");
        QTest::addColumn<int>("detection");
        QTest::addColumn<bool>("recordPage");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("colour");
        // State 1 is no mask and 2 is a mask; 0 and 7 stand for values outside these two, which
        // count as unknown. While detecting, an unknown state is coloured like a missing mask.
        QTest::newRow("no mask, detecting") << 1 << 1 << false << "No mask" << kAbnormalColour;
        QTest::newRow("mask, detecting") << 2 << 1 << false << "Mask" << kNormalColour;
        QTest::newRow("unknown live, detecting") << 0 << 1 << false << "" << kAbnormalColour;
        QTest::newRow("unknown record page") << 0 << 1 << true << "Unknown" << kAbnormalColour;
        QTest::newRow("unknown, not detecting") << 7 << 0 << true << "Unknown" << kNormalColour;
        QTest::newRow("no mask, not detecting") << 1 << 0 << false << "No mask" << kNormalColour;
    }

    void mask()
    {
        QFETCH(int, state);
        QFETCH(int, detection);
        QFETCH(bool, recordPage);
        // Temperature detection is off and its threshold fixed, so the colour can come from the
        // mask settings alone.
        const Mask m = MaskOf(state, prevention(1, "37.3", 0, detection), recordPage);
        QTEST(m.text, "text");
        QTEST(m.colourStyle, "colour");
    }

    void unitSwitchOnShownText()
    {
        // Twice round returns to within 0.1: the conversion works on the
        // rounded text.
        for (const QString start : {"36.5", "37.3", "35.9", "99.1"}) {
            QString text = start;
            bool c = true;
            bool f = false;
            // The text and both flags are changed in place. For 37.3 the exact result 99.14 is
            // shown as 99.1, which converts back to 37.28 and is shown as 37.3 again.
            QVERIFY(ConvertShown(text, c, f, false));
            QVERIFY(!c && f);
            QVERIFY(ConvertShown(text, c, f, true));
            QVERIFY(c && !f);
            // The limit is a little over 0.1 because a difference of two parsed decimals can
            // exceed it: 36.6 - 36.5 gives 0.1000000000000014 in double.
            QVERIFY2(qAbs(text.toDouble() - start.toDouble()) <= 0.1001, qPrintable(text));
        }
        QString text = "98.6";
        bool c = false;
        bool f = true;
        // (98.6 - 32) * 5 / 9 = 37.0; the trailing zero has to stay in the text.
        QVERIFY(ConvertShown(text, c, f, true));
        QCOMPARE(text, QStringLiteral("37.0"));

        // Already in that unit, or nothing measured: unchanged.
        QVERIFY(!ConvertShown(text, c, f, true));
        QCOMPARE(text, QStringLiteral("37.0"));
        QString empty;
        bool none1 = false;
        bool none2 = false;
        // With neither unit flag set there is no unit to convert from, so both directions must
        // return false and leave the flags alone.
        QVERIFY(!ConvertShown(empty, none1, none2, true));
        QVERIFY(!ConvertShown(empty, none1, none2, false));
        QVERIFY(!none1 && !none2 && empty.isEmpty());
    }

    void names_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("match");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("shown");
        QTest::addColumn<bool>("stranger");
        QTest::newRow("match alarm") << 0 << 0 << QString::fromUtf8("张伟") << true << false;
        QTest::newRow("not match") << 1 << 0 << "Stranger" << true << true;
        QTest::newRow("not match, no name") << 4 << 0 << "" << false << false;
        QTest::newRow("access, recognised") << 2 << 1 << QString::fromUtf8("张伟") << true << false;
        // An unrecognised access pass reads "Unknown" and is not marked as a stranger, unlike kind
        // 1.
        QTest::newRow("access, not recognised") << 2 << 2 << "Unknown" << true << false;
        QTest::newRow("other kind") << 3 << 1 << "" << false << false;
    }

    void names()
    {
        QFETCH(int, kind);
        QFETCH(int, match);
        CFaceRecordLogInfo r;
        r.kind = kind;
        r.match = match;
        // The name is set for each row, so rows expecting another text or none prove that kind and
        // match override the stored name.
        r.person.name = "张伟";
        const Name n = NameOf(r);
        QTEST(n.text, "text");
        QTEST(n.shown, "shown");
        QTEST(n.stranger, "stranger");
    }

    void similarityAndTime()
    {
        QCOMPARE(SimilarityText(100), QStringLiteral("100%"));
        QCOMPARE(SimilarityText(7), QStringLiteral("7%"));

        CFaceRecordLogInfo r;
        // The moment is built from local time, so 07:05:09 is expected whatever the machine's time
        // zone. Single digits check the zero padding.
        r.time = QDateTime(QDate(2026, 3, 4), QTime(7, 5, 9)).toSecsSinceEpoch();
        QCOMPARE(TimeOf(r, false), QStringLiteral("07:05:09"));
        // Seconds for 2026 are near 1.77 billion, below the 32-bit limit of 2147483647, so the
        // cast to int keeps the value.
        QCOMPARE(TimeOf(r, true), CCommonUtil::GetLocalTimeString(int(r.time)));
        QVERIFY(TimeOf(r, true).contains(QStringLiteral("2026")));
    }

    void shownAttributes_data()
    {
        QTest::addColumn<Group>("group");
        QTest::addColumn<QList<int>>("off");
        QTest::addColumn<QList<int>>("lines");
        QTest::addColumn<bool>("temperature");
        QTest::addColumn<bool>("mask");
        QTest::addColumn<bool>("similarity");
        const int ch = int(Attribute::Channel);
        const int pe = int(Attribute::Person);
        const int ti = int(Attribute::Time);
        const int li = int(Attribute::Library);
        QTest::newRow("match, all on")
            << Group::Match << QList<int>{} << QList<int>{ch, pe, ti, li} << true << true << true;
        // Flag 1 removes the person line and flag 4 the similarity.
        QTest::newRow("match, name and similarity off")
            << Group::Match << QList<int>{1, 4} << QList<int>{ch, ti, li} << true << true << false;
        // Flags of other groups do not reach this one.
        QTest::newRow("not match, other groups off")
            << Group::NotMatch << QList<int>{0, 1, 2, 11, 12, 13, 14} << QList<int>{ch, ti} << true
            << true << false;
        // Flags 7 to 10 cover the not-match group: channel, time, temperature and mask. Similarity
        // is false for this group even with its flags on.
        QTest::newRow("not match, all off") << Group::NotMatch << QList<int>{7, 8, 9, 10}
                                            << QList<int>{} << false << false << false;
        QTest::newRow("snapshot, channel and mask off")
            << Group::Snapshot << QList<int>{11, 14} << QList<int>{ti} << true << false << false;
    }

    void shownAttributes()
    {
        QFETCH(Group, group);
        QFETCH(QList<int>, off);
        CAttributeParam a;
        // A default CAttributeParam has everything on, as the first row relies on, so clearing the
        // listed flags is enough.
        for (int i : off)
            a.flags[size_t(i)] = 0;
        const Shown s = ShownOf(group, a);
        QList<int> lines;
        for (Attribute x : s.lines)
            lines << int(x);
        // Comparing lists checks the order of the lines as well as their presence.
        QTEST(lines, "lines");
        QTEST(s.temperature, "temperature");
        QTEST(s.mask, "mask");
        QTEST(s.similarity, "similarity");
    }
};

// A class with Q_OBJECT defined in a source file needs moc's output included after it, hence the
// .moc line that follows.
HALVERN_TEST_MAIN(TestFaceRecordText)
#include "tst_face_record_text.moc"
