// Saved views, sequence resources, custom layouts and screen state in the
// store: what is saved comes back, bad records are refused without touching
// what is stored, and every change is announced.

#include "event_recorder.h"
#include "library_under_test.h"
#include "service_manager.h"
#include "sim_site.h"
#include "test_env.h"

#include <QPainter>
#include <QPen>
#include <QtTest>

using HalvernTest::lib;

namespace {

// Cells are listed row by row: -1 marks a single cell, and a block of cells sharing one value of 0
// or more is one merged window. In a 2x2 grid {1, 2, 1, 2} is two columns. The window count is
// passed in and not worked out from the cells, so a test can build a record whose count
// contradicts them.
CCustomLayout layout(unsigned id, int rows, int cols, unsigned windows, QList<int> cells)
{
    CCustomLayout l;
    l.id = id;
    l.rows = rows;
    l.cols = cols;
    l.windowCount = windows;
    l.cells = cells;
    return l;
}

// Gives each item stream 1 and preset 3 so that sequenceResources can check both after a round
// trip. The enabled field is not touched here; a test that needs another value sets it itself.
CPatrolBean patrol(const std::string& name, std::vector<CHN_ID> channels)
{
    CPatrolBean p;
    p.name = name;
    p.interval = 7;
    for (CHN_ID ch : channels) {
        CPatrolRes r;
        r.chnId = ch;
        r.streamType = 1;
        r.preset = 3;
        p.resList.push_back(r);
    }
    return p;
}

} // namespace

// The slots run in the order declared and share one running service and its store, so records left
// by one slot are seen by the next. customLayoutsStoreAllEight needs record 24 to be free and
// badCustomLayoutsChangeNothing needs 25 to be free; a new slot placed before them must not leave
// either in use.
class ViewsTest : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test skips the remaining test slots when this one fails, so they can rely on a started
    // service and a logged-in admin.
    void initTestCase()
    {
        QCOMPARE(lib()->StartupService(), 0);
        QCOMPARE(HalvernTest::loginAdmin(), 0);
    }
    void defaultViewsAndCustomRoundTrip();
    void badViewsAreRefused();
    void deletingViewsReportsEachItem();
    void sequenceResources();
    void customLayoutsStoreAllEight();
    void customLayoutWindows_data();
    void customLayoutWindows();
    void badCustomLayoutsChangeNothing();
    void customLayoutWindowsTileTheGrid_data();
    void customLayoutWindowsTileTheGrid();
    void layoutIconDrawsEachWindow();
    void linkCheckFollowsTheRegistrationCode();
    void screenStateIsRemembered();
    void streamFitsChannelAndLayout_data();
    void streamFitsChannelAndLayout();
    void cleanupTestCase() { CServiceManager::DelInstance(); }
};

void ViewsTest::defaultViewsAndCustomRoundTrip()
{
    std::list<CViewBean> views;
    QCOMPARE(lib()->ViewQueryElement(views, 1), 0);
    QVERIFY(views.size() >= 5);
    QList<int> defaults;
    for (const CViewBean& v : views) {
        // Counts just the records with kind 0, since views added by users come back in the same
        // list with kind 1. The later comparison is of ordered lists, so the order of the query is
        // checked as well as the window counts.
        if (v.kind == 0)
            defaults << CCommonUtil::GetWndCountByViewLayout(v.layout);
    }
    QCOMPARE(defaults, (QList<int>{1, 4, 9, 16, 25}));

    // Attached before the first change, so the counts below start from zero. Events may arrive
    // after the call that caused them has returned, which is why they are awaited with
    // QTRY_COMPARE.
    EventRecorder events(EVENT_GROUP_VIEW);
    CViewBean view;
    view.layout = 3;
    view.name = "Entrée 北门";
    view.remarks = "Ünïcode 备注";
    // Fills all 64 panes, 0 to 63, so that the size check after reading shows that panes left at
    // their defaults are stored too.
    for (int i = 0; i < 64; ++i)
        view.resources[i] = CViewRes();
    view.resources[0].chnId = SvcMakeChannelId(5, 2);
    view.resources[0].streamType = 1;
    view.resources[0].regCode = "REG-5";
    // A reserved value has to survive the round trip like the named fields do.
    view.resources[0].reserved[7] = 42;
    view.resources[1].resType = 1;
    view.resources[1].patrolId = 9;
    view.resources[1].chnId = 77; // left over from a channel: kept
    // The add writes the new id and the kind back into view. The id is above 5 because the five
    // default views are already there, and the calls below use it to find the record.
    QCOMPARE(lib()->ViewAddElement(view), 0);
    QVERIFY(view.id > 5);
    QCOMPARE(view.kind, 1);
    QTRY_COMPARE(events.count(SvcEvent::VIEWS_CHANGED), 1);

    CViewBean back;
    QCOMPARE(lib()->ViewGetElement(view.id, back), 0);
    QCOMPARE(back.name, view.name);
    QCOMPARE(back.remarks, view.remarks);
    QCOMPARE(back.kind, 1);
    QCOMPARE(int(back.resources.size()), 64);
    QCOMPARE(back.resources[0].chnId, SvcMakeChannelId(5, 2));
    QCOMPARE(back.resources[0].streamType, 1);
    QCOMPARE(back.resources[0].regCode, std::string("REG-5"));
    QCOMPARE(back.resources[0].reserved[7], 42);
    QCOMPARE(back.resources[1].resType, 1);
    QCOMPARE(back.resources[1].patrolId, 9);
    QCOMPARE(back.resources[1].chnId, 77LL);

    // Edits the record that was read back, which carries the id that the modify call looks up.
    back.layout = 11;
    back.name = "Renamed";
    QCOMPARE(lib()->ViewModifyElement(back), 0);
    CViewBean again;
    QCOMPARE(lib()->ViewGetElement(view.id, again), 0);
    QCOMPARE(again.layout, 11);
    QCOMPARE(again.name, std::string("Renamed"));
    QTRY_COMPARE(events.count(SvcEvent::VIEWS_CHANGED), 2);
}

// Each flaw is mended before the next one is put in, so every refusal has a single cause. The
// order of these steps therefore matters.
void ViewsTest::badViewsAreRefused()
{
    CViewBean v;
    v.name = "x";
    // One past 29, the last of the custom layout ids 22 to 29.
    v.layout = 30;
    QCOMPARE(lib()->ViewAddElement(v), SvcErr::INVALID_PARAM);
    v.layout = 3;
    // Pane indexes end at 63, so 64 is the first one out of range.
    v.resources[64] = CViewRes();
    QCOMPARE(lib()->ViewAddElement(v), SvcErr::INVALID_PARAM);
    v.resources.clear();
    v.name.clear();
    QCOMPARE(lib()->ViewAddElement(v), SvcErr::INVALID_PARAM);
    v.name = "x";
    // Name, layout and panes are valid again here, which leaves the unknown id as the reason for
    // the different error code.
    v.id = 999999;
    QCOMPARE(lib()->ViewModifyElement(v), SvcErr::NOT_FOUND);
    CViewBean none;
    QCOMPARE(lib()->ViewGetElement(999999, none), SvcErr::NOT_FOUND);
}

void ViewsTest::deletingViewsReportsEachItem()
{
    CViewBean v;
    v.name = "to delete";
    QCOMPARE(lib()->ViewAddElement(v), 0);
    // The batch call answers item by item: it returns 0 although the second id does not exist, and
    // writes the outcome of each item into nResult of the caller's list. A caller that looks at
    // the return value alone would miss the failed item.
    std::list<CBatchTaskResult> items(2);
    items.front().lId = v.id;
    items.back().lId = 888888;
    QCOMPARE(lib()->ViewDelElements(items), 0);
    QCOMPARE(items.front().nResult, 0);
    QCOMPARE(items.back().nResult, SvcErr::NOT_FOUND);
    CViewBean gone;
    QCOMPARE(lib()->ViewGetElement(v.id, gone), SvcErr::NOT_FOUND);
}

void ViewsTest::sequenceResources()
{
    EventRecorder events(EVENT_GROUP_PATROL);
    CPatrolBean p = patrol("Gate tour", {SvcMakeChannelId(1, 0), SvcMakeChannelId(2, 1)});
    p.resList[1].regCode = "REG-2";
    p.resList[1].enableRecord = 1;
    QCOMPARE(lib()->PatrolAddElement(p), 0);
    QVERIFY(p.id > 0);
    // The event carries the id of the changed record and a code for the change: 2 here after the
    // add, 1 further down after the delete.
    QTRY_VERIFY(events.has(CEventBean(SvcEvent::PATROLS_CHANGED, p.id, 2)));

    CPatrolBean back;
    QCOMPARE(lib()->PatrolGetElement(p.id, back), 0);
    QCOMPARE(back.name, p.name);
    QCOMPARE(back.interval, 7);
    // patrol() leaves enabled alone, so this also checks that a new sequence is on unless told
    // otherwise.
    QCOMPARE(back.enabled, 1);
    QCOMPARE(int(back.resList.size()), 2);
    QCOMPARE(back.resList[1].chnId, SvcMakeChannelId(2, 1));
    QCOMPARE(back.resList[1].streamType, 1);
    QCOMPARE(back.resList[1].preset, 3);
    QCOMPARE(back.resList[1].regCode, std::string("REG-2"));
    QCOMPARE(back.resList[1].enableRecord, 1);

    // A record without items, without a name or with too many items is refused.
    CPatrolBean bad = patrol("", {1});
    QCOMPARE(lib()->PatrolAddElement(bad), SvcErr::INVALID_PARAM);
    bad = patrol("empty", {});
    QCOMPARE(lib()->PatrolAddElement(bad), SvcErr::INVALID_PARAM);
    // The parentheses matter: they make 257 items that each name channel 1, while braces would
    // make a list of the two numbers 257 and 1.
    bad = patrol("long", std::vector<CHN_ID>(257, 1));
    QCOMPARE(lib()->PatrolAddElement(bad), SvcErr::INVALID_PARAM);

    // Taking an item away before the modify shows that the saved item list is replaced and not
    // merged: two items were stored, and one must come back.
    back.enabled = 0;
    back.resList.pop_back();
    QCOMPARE(lib()->PatrolModifyElement(back), 0);
    std::list<CPatrolBean> all;
    QCOMPARE(lib()->PatrolQueryElement(all, 1), 0);
    // The query returns every stored sequence, so the record is picked out by id and not by its
    // position.
    auto it = std::find_if(all.begin(), all.end(),
                           [&](const CPatrolBean& x) { return x.id == p.id; });
    QVERIFY(it != all.end());
    QCOMPARE(it->enabled, 0);
    QCOMPARE(int(it->resList.size()), 1);

    std::list<CBatchTaskResult> del(1);
    del.front().lId = p.id;
    QCOMPARE(lib()->PatrolDelElements(del), 0);
    QCOMPARE(del.front().nResult, 0);
    QTRY_VERIFY(events.has(CEventBean(SvcEvent::PATROLS_CHANGED, p.id, 1)));
    QCOMPARE(lib()->PatrolGetElement(p.id, back), SvcErr::NOT_FOUND);
}

void ViewsTest::customLayoutsStoreAllEight()
{
    QList<CCustomLayout> all;
    // The query returns all eight records, ids 22 to 29, including those that are free.
    // CustomLayoutGetById differs: it finds a record only while that record is in use.
    QCOMPARE(lib()->CustomLayoutGetElement(all), 0);
    QCOMPARE(all.size(), 8);
    for (int i = 0; i < 8; ++i)
        QCOMPARE(all.at(i).id, unsigned(22 + i));

    // The four cells with 7 form a 2x2 window at the top left, and the five cells with -1 stand
    // alone, which gives 1 + 5 = 6 windows. The value 7 merely ties the cells together.
    all[1] = layout(23, 3, 3, 6, {7, 7, -1, 7, 7, -1, -1, -1, -1});
    QCOMPARE(lib()->CustomLayoutSetElement(all), 0);
    CCustomLayout got;
    QCOMPARE(lib()->CustomLayoutGetById(23, got), 0);
    QCOMPARE(got.rows, 3);
    QCOMPARE(got.windowCount, 6u);
    QCOMPARE(got.cells, (QList<int>{7, 7, -1, 7, 7, -1, -1, -1, -1}));
    // The utility is given only the id, so it has to look up the layout that was just stored.
    QCOMPARE(CCommonUtil::GetWndCountByViewLayout(23), 6);
    // A free record is not found by id and counts no panes.
    QCOMPARE(lib()->CustomLayoutGetById(24, got), SvcErr::NOT_FOUND);
    QCOMPARE(CCommonUtil::GetWndCountByViewLayout(24), 0);

    // Deleting keeps the cells but frees the record.
    all[1].windowCount = 0;
    QCOMPARE(lib()->CustomLayoutSetElement(all), 0);
    QCOMPARE(lib()->CustomLayoutGetById(23, got), SvcErr::NOT_FOUND);
}

void ViewsTest::customLayoutWindows_data()
{
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("cols");
    QTest::addColumn<QList<int>>("cells");
    QTest::addColumn<int>("windows");
    QTest::newRow("3x3 single") << 3 << 3 << QVector<int>(9, -1).toList() << 9;
    QTest::newRow("2x2 merged top-left")
        << 3 << 3 << QList<int>{0, 0, -1, 0, 0, -1, -1, -1, -1} << 6;
    QTest::newRow("8x8 single") << 8 << 8 << QVector<int>(64, -1).toList() << 64;
    QTest::newRow("8x8 one group") << 8 << 8 << QVector<int>(64, 5).toList() << 1;
    QTest::newRow("two groups side by side") << 2 << 2 << QList<int>{1, 2, 1, 2} << 2;
    QTest::newRow("wrong cell count") << 2 << 2 << QList<int>{-1, -1, -1} << 0;
    // Sizes of a damaged stored record whose product wraps to the cell count.
    QTest::newRow("product wraps to the cells")
        << 4 << (1 << 30) + 1 << QList<int>{1, 1, 1, 1} << 0;
    // In 32 bits 65536 * 65536 = 2^32 becomes 0, which equals the size of the empty list. In the
    // row above, 4 * (2^30 + 1) = 2^32 + 4 becomes 4, the size of its list. Both must give 0
    // windows, so a product of plain 32-bit integers is not enough to compare with the cell count.
    QTest::newRow("product wraps to none") << 65536 << 65536 << QList<int>{} << 0;
}

// Calls the counting function directly with no record stored, so sizes that the store would refuse
// can be tried as well.
void ViewsTest::customLayoutWindows()
{
    QFETCH(int, rows);
    QFETCH(int, cols);
    QFETCH(QList<int>, cells);
    QFETCH(int, windows);
    QCOMPARE(CCommonUtil::CountLayoutWindows(rows, cols, cells), windows);
}

void ViewsTest::badCustomLayoutsChangeNothing()
{
    // Puts a known record under id 22 first, so that the end of the test can tell an untouched
    // record from an overwritten one. A list with a single record is enough for the call.
    QList<CCustomLayout> good{layout(22, 1, 2, 2, {-1, -1})};
    QCOMPARE(lib()->CustomLayoutSetElement(good), 0);

    // The flaws in turn: an id below 22, nine rows, three cells for a 2x2 grid, a count of 3 where
    // four single cells give 4, and a second record with no rows.
    const QList<QList<CCustomLayout>> bad = {
        {layout(21, 1, 1, 1, {-1})},
        {layout(22, 9, 1, 9, QVector<int>(9, -1).toList())},
        {layout(22, 2, 2, 4, {-1, -1, -1})},
        {layout(22, 2, 2, 3, {-1, -1, -1, -1})}, // count does not match the cells
        // one good record before a bad one: neither is stored
        {layout(25, 1, 1, 1, {-1}), layout(26, 0, 3, 3, {-1, -1, -1})},
    };
    for (QList<CCustomLayout> list : bad)
        QCOMPARE(lib()->CustomLayoutSetElement(list), SvcErr::INVALID_PARAM);

    CCustomLayout got;
    QCOMPARE(lib()->CustomLayoutGetById(22, got), 0);
    QCOMPARE(got.windowCount, 2u);
    // Record 25 was valid by itself and came first in its list, so its absence shows that the
    // whole list is checked before anything is written.
    QCOMPARE(lib()->CustomLayoutGetById(25, got), SvcErr::NOT_FOUND);
}

void ViewsTest::customLayoutWindowsTileTheGrid_data()
{
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("cols");
    QTest::addColumn<QList<int>>("cells");
    QTest::addColumn<int>("windows");
    QTest::addColumn<bool>("stored");
    QTest::newRow("side by side") << 2 << 2 << QList<int>{1, 2, 1, 2} << 2 << true;
    QTest::newRow("one above the other") << 2 << 2 << QList<int>{1, 1, 2, 2} << 2 << true;
    QTest::newRow("a block beside single cells")
        << 3 << 3 << QList<int>{0, 0, -1, 0, 0, -1, -1, -1, -1} << 6 << true;
    QTest::newRow("one window over the grid") << 2 << 2 << QList<int>{5, 5, 5, 5} << 1 << true;
    // Each of these makes the same count of windows as cells are walked,
    // one of them over another.
    QTest::newRow("an L over a cell") << 2 << 2 << QList<int>{1, 1, 1, 2} << 2 << false;
    // Group 0 fills the top row and the left column, so the rectangle around it is the full 3x3
    // grid and covers the 2x2 block of group 1.
    QTest::newRow("a block inside an L")
        << 3 << 3 << QList<int>{0, 0, 0, 0, 1, 1, 0, 1, 1} << 2 << false;
    QTest::newRow("a ring around a cell")
        << 3 << 3 << QList<int>{0, 0, 0, 0, -1, 0, 0, 0, 0} << 3 << false;
    // The two cells of group 0 are separated by a single cell, so they cannot form one rectangle.
    QTest::newRow("one group in two places") << 1 << 3 << QList<int>{0, -1, 0} << 3 << false;
    // The cells fit the grid and the count is right, which leaves the number of rows as the reason
    // for the refusal.
    QTest::newRow("nine rows") << 9 << 1 << QVector<int>(9, -1).toList() << 9 << false;
    QTest::newRow("a cell past the grid") << 2 << 2 << QList<int>{-1, -1, -1, -1, -1} << 4 << false;
}

void ViewsTest::customLayoutWindowsTileTheGrid()
{
    QFETCH(int, rows);
    QFETCH(int, cols);
    QFETCH(QList<int>, cells);
    QFETCH(int, windows);
    QFETCH(bool, stored);
    // Every row starts by resetting record 27 to a plain 1x2 layout. A refused row must leave
    // exactly that behind; without the reset the layout stored by the previous row would still be
    // there and the comparison would fail.
    QList<CCustomLayout> before{layout(27, 1, 2, 2, {-1, -1})};
    QCOMPARE(lib()->CustomLayoutSetElement(before), 0);
    QList<CCustomLayout> list{layout(27, rows, cols, unsigned(windows), cells)};
    QCOMPARE(lib()->CustomLayoutSetElement(list), stored ? 0 : int(SvcErr::INVALID_PARAM));
    CCustomLayout got;
    QCOMPARE(lib()->CustomLayoutGetById(27, got), 0);
    QCOMPARE(got.cells, stored ? cells : (QList<int>{-1, -1}));
    QCOMPARE(got.windowCount, stored ? unsigned(windows) : 2u);
}

void ViewsTest::layoutIconDrawsEachWindow()
{
    CCustomLayout l = layout(22, 3, 3, 6, {0, 0, -1, 0, 0, -1, -1, -1, -1});
    QPixmap pix(24, 20);
    // The checks below tell drawn from undrawn pixels by their alpha, so the pixmap has to start
    // out fully transparent.
    pix.fill(Qt::transparent);
    l.icon = pix;
    QPen pen(Qt::white);
    unsigned drawn = 0;
    CCommonUtil::DrawCustomLayoutIcon(l, 0, 0, drawn, pen);
    QCOMPARE(drawn, 6u);
    const QImage img = l.icon.toImage();
    // The merged window has no inner line; the single cells on the right do.
    const int innerX = 23 / 3;
    // The last pixel of the 24x20 icon is (23, 19), so the first inner lines lie at x = 23 / 3 = 7
    // and y = 19 / 3 = 6. Pixel (7, 3) is inside the merged window and stays clear, while (18, 6)
    // is on the line below the top right cell.
    const int innerY = 19 / 3;
    QCOMPARE(qAlpha(img.pixel(innerX, innerY / 2)), 0);
    QVERIFY(qAlpha(img.pixel(2 * 23 / 3 + 3, innerY)) > 0);
    QVERIFY(qAlpha(img.pixel(0, 10)) > 0);
}

void ViewsTest::linkCheckFollowsTheRegistrationCode()
{
    // A channel id keeps the device in its low 32 bits and the slot above them, which is why
    // channel >> 32 further down gives the slot.
    const long long channel = HalvernTest::firstChannelOf("Camera 01");
    QVERIFY(channel > 0);
    CChannelBean info;
    QCOMPARE(lib()->GetChnInfo(channel, info), 0);
    QVERIFY(!info.regCode.empty());
    CDeviceBean dev;
    QCOMPARE(lib()->DevGetElement(SvcDeviceOfChannel(channel), dev), 0);
    QVERIFY(!dev.code.empty());

    // A stale channel id is replaced by the channel its code names, or by the
    // channel of the same slot on the device the device's code names.
    long long ch = SvcMakeChannelId(4242, 7);
    QCOMPARE(lib()->ViewCheckLinkChannel(true, info.regCode, ch), 1);
    QCOMPARE(ch, channel);
    // A device code names no slot, so the slot is taken from the stale id and has to be the right
    // one here. In the case before, the channel's own code was enough and the wrong slot 7 did no
    // harm.
    ch = SvcMakeChannelId(4242, int(channel >> 32));
    QCOMPARE(lib()->ViewCheckLinkChannel(true, dev.code, ch), 1);
    QCOMPARE(ch, channel);

    // The id itself is valid here, yet the check fails: with the flag set the code decides. The
    // caller's id must be left as it was.
    long long unknown = channel;
    QCOMPARE(lib()->ViewCheckLinkChannel(true, "no such code", unknown), 0);
    QCOMPARE(unknown, channel);
    // With the flag off and no code, the id is judged by itself: an existing channel passes and
    // one on an unknown device does not.
    long long plain = channel;
    QCOMPARE(lib()->ViewCheckLinkChannel(false, "", plain), 1);
    long long missing = SvcMakeChannelId(4242, 0);
    QCOMPARE(lib()->ViewCheckLinkChannel(false, "", missing), 0);
}

void ViewsTest::screenStateIsRemembered()
{
    // The starting values differ from the 11 and -1 expected later, so the getter must really have
    // written both.
    int layout = -1;
    long long view = 0;
    QCOMPARE(lib()->GetLastScreenState(3, layout, view), SvcErr::NOT_FOUND);
    QCOMPARE(lib()->SetLastScreenState(3, 15, 4), 0);
    // The second call replaces the first state of screen 3, and a view of -1 is stored like any
    // other value.
    QCOMPARE(lib()->SetLastScreenState(3, 11, -1), 0);
    QCOMPARE(lib()->GetLastScreenState(3, layout, view), 0);
    QCOMPARE(layout, 11);
    QCOMPARE(view, -1LL);

    QCOMPARE(lib()->AvSetLayout(0, 17), 0);
    QCOMPARE(lib()->AvGetLayout(0, layout), 0);
    QCOMPARE(layout, 17);
    // The address of dummy serves as the key under which the type is kept, and a null key is
    // refused.
    int dummy = 0;
    QCOMPARE(lib()->AvSetPlayWndType(&dummy, 3), 0);
    int type = -1;
    QCOMPARE(lib()->AvGetPlayWndType(&dummy, type), 0);
    QCOMPARE(type, 3);
    QCOMPARE(lib()->AvSetPlayWndType(nullptr, 3), SvcErr::INVALID_PARAM);
}

// The stream column is the value left in the in-out argument after the call. Stream 2 on a
// recorder channel becomes 1, while an unknown stream is refused with result 2 and stays 9.
void ViewsTest::streamFitsChannelAndLayout_data()
{
    QTest::addColumn<QString>("device");
    QTest::addColumn<int>("asked");
    QTest::addColumn<int>("layout");
    QTest::addColumn<int>("result");
    QTest::addColumn<int>("stream");

    // Cameras offer all three streams, the recorder's channels main and sub.
    QTest::newRow("offered stays") << "Camera 01" << 2 << 0 << 0 << 2;
    QTest::newRow("automatic stays") << "Camera 01" << 255 << 3 << 0 << 255;
    QTest::newRow("lacking, one window") << "NVR 01" << 2 << 0 << 0 << 1;
    QTest::newRow("lacking, nine windows") << "NVR 01" << 2 << 2 << 0 << 1;
    QTest::newRow("no such stream") << "Camera 01" << 9 << 2 << 2 << 9;
}

void ViewsTest::streamFitsChannelAndLayout()
{
    QFETCH(QString, device);
    QFETCH(int, asked);
    QFETCH(int, layout);
    QFETCH(int, result);
    QFETCH(int, stream);
    const long long channel = HalvernTest::firstChannelOf(device.toStdString());
    QVERIFY(channel > 0);
    int s = asked;
    QCOMPARE(lib()->StreamTypeAdapt(channel, std::string(), layout, s), result);
    QCOMPARE(s, stream);
    // A channel the library cannot find keeps its stream and is refused.
    if (result != 0)
        return;
    // The first call may have changed s, for example from 2 to 1, so the requested stream is put
    // back before the next check.
    s = asked;
    QCOMPARE(lib()->StreamTypeAdapt(channel + 777, std::string(), layout, s),
             int(SvcErr::NOT_FOUND));
    QCOMPARE(s, asked);
}

HALVERN_TEST_MAIN(ViewsTest)
#include "tst_views.moc"
