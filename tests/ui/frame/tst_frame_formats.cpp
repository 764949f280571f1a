// Pure rules of the main window: alarm voice texts, thumbnail sizes and the
// text formats of the per-user window state.

#include "frame/alarm_voice.h"
#include "frame/frame_statue.h"
#include "frame/pic_transfer_thread.h"
#include "frame/window_state.h"
#include "test_env.h"

#include <QtTest>

using namespace WindowState;

// Checks text and size helpers by direct calls with fixed inputs and expected results. The first
// three tests are table-driven: Qt runs the slot once per row of its matching _data slot. The
// layout test formats two windows and parses the resulting texts back. The remaining tests also
// feed damaged text to the parsers, which treat a bad part differently: some drop it, one stops
// there, others put a fixed value in its place.
class TestFrameFormats : public QObject
{
    Q_OBJECT

private slots:
    void voiceText_data()
    {
        QTest::addColumn<QString>("tpl");
        QTest::addColumn<QString>("org");
        QTest::addColumn<QString>("dev");
        QTest::addColumn<QString>("expected");
        QTest::newRow("no placeholder") << "Alarm!"
                                        << "HQ"
                                        << "Gate"
                                        << "Alarm!";
        QTest::newRow("unknown and spaced stay") << "${5}${ 1}"
                                                 << "HQ"
                                                 << "Gate"
                                                 << "${5}${ 1}";
        // A value goes in with one space on either side, so two adjacent placeholders leave two
        // spaces between the words.
        QTest::newRow("twice") << "${1}${1}"
                               << "HQ"
                               << "Gate"
                               << " Gate  Gate ";
        QTest::newRow("all") << "${0}/${1}/${2}/${3}/${4}"
                             << "HQ"
                             << "Gate"
                             << " HQ / Gate / Door 1 / 10:00 / Motion ";
        // ${0} runs before ${1}: an organisation named ${1} ends as the device.
        QTest::newRow("org reads ${1}") << "${0}"
                                        << "${1}"
                                        << "Gate"
                                        << "  Gate  ";
        // ${1} runs after ${0}: a device named ${0} stays.
        QTest::newRow("device reads ${0}") << "${1}"
                                           << "HQ"
                                           << "${0}"
                                           << " ${0} ";
    }

    void voiceText()
    {
        QFETCH(QString, tpl);
        QFETCH(QString, org);
        QFETCH(QString, dev);
        QFETCH(QString, expected);
        AlarmVoiceValues v;
        // The placeholders number these values in another order: ${0} organisation, ${1} device,
        // ${2} source, ${3} time, ${4} type.
        v.type = "Motion";
        v.organisation = org;
        v.device = dev;
        v.time = "10:00";
        v.source = "Door 1";
        QCOMPARE(FillAlarmVoiceText(tpl, v), expected);
    }

    void thumbnailSize_data()
    {
        QTest::addColumn<QSize>("in");
        QTest::addColumn<QSize>("out");
        QTest::newRow("1920x1080") << QSize(1920, 1080) << QSize(168, 94);
        QTest::newRow("1280x720") << QSize(1280, 720) << QSize(168, 94);
        // The box is 168 x 105. A shape narrower than 8:5 is bound by height: 640 * 105 / 480 =
        // 140.
        QTest::newRow("640x480") << QSize(640, 480) << QSize(140, 105);
        QTest::newRow("200x100") << QSize(200, 100) << QSize(168, 84);
        QTest::newRow("100x300") << QSize(100, 300) << QSize(35, 105);
        QTest::newRow("336x210") << QSize(336, 210) << QSize(168, 105);
        // One pixel too wide is enough to scale. Cutting 105 * 168 / 169 would give 104, but the
        // expected height is 105.
        QTest::newRow("169x105") << QSize(169, 105) << QSize(168, 105);
        QTest::newRow("168x105 kept") << QSize(168, 105) << QSize(168, 105);
        QTest::newRow("small kept") << QSize(20, 30) << QSize(20, 30);
        QTest::newRow("2000x10 gives height 0") << QSize(2000, 10) << QSize(168, 0);
    }

    void thumbnailSize()
    {
        QFETCH(QSize, in);
        QFETCH(QSize, out);
        // No row expects -1, so a result left unwritten shows up as a failure.
        int w = -1;
        int h = -1;
        fitThumbnailSize(in.width(), in.height(), w, h);
        QCOMPARE(QSize(w, h), out);
    }

    void speedText_data()
    {
        QTest::addColumn<int>("speed");
        QTest::addColumn<QString>("text");
        QTest::newRow("0") << 0 << "0.00kbps";
        QTest::newRow("1500000") << 1500000 << "1.50Mbps";
        // Mbps starts above 1000000; exactly one million still reads as kbps.
        QTest::newRow("1000000") << 1000000 << "1000.00kbps";
        // 999.999 rounds up at two decimals, without a change of unit.
        QTest::newRow("999999") << 999999 << "1000.00kbps";
        QTest::newRow("1234") << 1234 << "1.23kbps";
    }

    void speedText()
    {
        QFETCH(int, speed);
        QFETCH(QString, text);
        QCOMPARE(FrameStatue::SpeedText(speed), text);
    }

    void layoutRoundTrip()
    {
        WindowLayout main{{0, 1, 5}, 5, {0, 0, 0, true}};
        WindowLayout aux{{2}, 2, {1, 1920, 0, false}};
        // Underscores join the values of one window and percent signs separate windows. A position
        // reads screen, x, y, maximized, the last as 1 or 0.
        const LayoutTexts t = FormatLayout({main, aux});
        QCOMPARE(t.lastOpenPage, QString("0_1_5%2"));
        QCOMPARE(t.currentPage, QString("5%2"));
        QCOMPARE(t.lastScreenPos, QString("0_0_0_1%1_1920_0_0"));

        QCOMPARE(ParsePageGroups(t.lastOpenPage), (QList<QList<int>>{{0, 1, 5}, {2}}));
        QCOMPARE(ParseCurrentPages(t.currentPage), (QList<int>{5, 2}));
        const QList<ScreenPos> pos = ParseScreenPositions(t.lastScreenPos);
        QCOMPARE(pos.size(), 2);
        QCOMPARE(pos[1].screen, 1);
        QCOMPARE(pos[1].x, 1920);
        QVERIFY(pos[0].maximized && !pos[1].maximized);
    }

    void malformedLayout()
    {
        // An empty first group is the main window with no tab: page 0.
        QCOMPARE(ParsePageGroups("%3_x_4"), (QList<QList<int>>{{0}, {3, 4}}));
        QCOMPARE(ParsePageGroups(""), QList<QList<int>>{});
        // A bad entry becomes -1 instead of being dropped, so later entries keep their index.
        QCOMPARE(ParseCurrentPages("5%abc"), (QList<int>{5, -1}));
        // Three parts, five parts and a non-number are dropped.
        const QList<ScreenPos> pos = ParseScreenPositions(
            "0_1_2%1_2_3_4_5%a_0_0_0%2_-5_7_0%1_3_4_1");
        // The fourth and fifth entries survive, so pos[1] is the fifth: an index here does not
        // count dropped entries.
        QCOMPARE(pos.size(), 2);
        QCOMPARE(pos[0].screen, 2);
        QCOMPARE(pos[0].x, -5);
        QCOMPARE(pos[1].y, 4);
        QVERIFY(!pos[0].maximized && pos[1].maximized);
    }

    void historyIds()
    {
        // Parsing ends at the first part that is not a number: the empty part after 34 stops it,
        // and 56 is lost.
        QCOMPARE(ParseHistoryIds("12_34__56"), (std::list<long long>{12, 34}));
        QCOMPARE(ParseHistoryIds("7_x_8"), (std::list<long long>{7}));
        QCOMPARE(ParseHistoryIds(""), std::list<long long>{});
        QCOMPARE(FormatHistoryIds({12, 34}), QString("12_34"));
        QCOMPARE(FormatHistoryIds({}), QString());
        // 1LL << 40 needs more than 32 bits, so an id narrowed to int on the way would fail here.
        QCOMPARE(ParseHistoryIds(FormatHistoryIds({1LL << 40, 3})),
                 (std::list<long long>{1LL << 40, 3}));
    }

    void alarmSubTypes()
    {
        QCOMPARE(ParseAlarmSubTypes(""), std::list<long long>{});
        // A bad part counts as 0 and keeps its place, yet wholly empty text gives an empty list,
        // not {0}.
        QCOMPARE(ParseAlarmSubTypes("7%%9"), (std::list<long long>{7, 0, 9}));
        QCOMPARE(ParseAlarmSubTypes("7%y"), (std::list<long long>{7, 0}));
        QCOMPARE(FormatAlarmSubTypes({601, 602}), QString("601%602"));
    }
};

HALVERN_TEST_MAIN(TestFrameFormats)
#include "tst_frame_formats.moc"
