// Sequence resources in the client: the ordered channel list (rows built from
// the library's channels, automatic streams, presets of PTZ channels, moves,
// deletes, reading back), the editor (limits, checks, the record kept whole
// on edit) and the page (reload on the library's change event, edit and
// delete rules, check-all over a filter).

#include "dialogs/page_messages.h"
#include "library_under_test.h"
#include "mouse_input.h"
#include "service_manager.h"
#include "sim_site.h"
#include "skin/stream_type_text.h"
#include "svc_codes.h"
#include "test_env.h"
#include "views/patrol_dlg.h"
#include "views/patrol_form.h"
#include "views/patrol_list.h"
#include "widgets/line_edit_ex.h"
#include "widgets/tableview_ex.h"

#include <QPushButton>
#include <QtTest>

using HalvernTest::lib;

namespace {

// What the windows said while a test ran; questions answered with `answer`.
struct Said
{
    // Message texts in the order shown. The sink's first argument is dropped, so tests compare
    // wording only.
    QStringList pops;
    QStringList questions;
    // Read each time a question comes up, so a test can change it midway; pageEditAndDelete uses 0
    // to decline and 1 to accept.
    int answer = 1;
    // The sinks are shared by the whole process and hold this object's address. Keep one Said
    // alive at a time, don't copy it, and declare it before the windows under test so that it is
    // destroyed after them.
    Said()
    {
        PageMessages::SetPopSink([this](int, const QString& text) { pops << text; });
        PageMessages::SetAskSink([this](const QString& text) {
            questions << text;
            return answer;
        });
    }
    // Clears both sinks, as they would otherwise keep a pointer to a dead object when the next
    // test opens a window.
    ~Said()
    {
        PageMessages::SetPopSink(nullptr);
        PageMessages::SetAskSink(nullptr);
    }
};

// Video channels of the simulated site by device name.
long long channelOf(const char* deviceName, int index = 0)
{
    const long long dev = HalvernTest::deviceNamed(deviceName);
    std::list<CChannelBean> chans;
    lib()->DevGetChannelList(dev, CHANNEL_TYPE_VIDEO, 0, chans);
    auto it = chans.begin();
    // An index past the end gives the last channel: with five channels, an index of 7 becomes
    // min(7, 4) = 4.
    std::advance(it, std::min<int>(index, int(chans.size()) - 1));
    return chans.empty() ? -1 : it->chnId;
}

// Fields not set here, such as regCode and enableRecord, keep what CPatrolRes starts with. Stream
// 1 as the default is an explicit choice, so tests about automatic streams have to pass their own
// value.
CPatrolRes item(long long chnId, int stream = 1, int preset = 0)
{
    CPatrolRes r;
    r.chnId = chnId;
    r.streamType = stream;
    r.preset = preset;
    return r;
}

// Ids come in row order, so comparing the result checks the order of the list as well as its
// content.
QList<qint64> ids(const PatrolList& list)
{
    QList<qint64> out;
    list.GetChannelIds(out);
    return out;
}

// Sets marks through the model's check state role on column 0. It only adds marks: rows that were
// checked before stay checked.
void check(PatrolList& list, QList<int> rows)
{
    for (int row : rows)
        list.Model()->setData(list.Model()->index(row, 0), int(Qt::Checked), Qt::CheckStateRole);
}

} // namespace

// All tests share one library session, and the sequences they add stay in it. Qt Test runs the
// slots in the order they are declared, and pageEditAndDelete counts on at least two records left
// by the tests before it, so reordering or removing slots can break later ones.
class PatrolsTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // The simulated site is written before the service starts. Camera 02 is the offline one,
        // which addedChannelStream relies on, and five recorder channels match the five rows used
        // by the move and delete tests.
        HalvernTest::writeSite({{"Recorders", 1},
                                {"RecorderChannels", 5},
                                {"Cameras", 4},
                                {"OfflineCameras", QStringLiteral("2")}});
        QCOMPARE(lib()->StartupService(), 0);
        QCOMPARE(HalvernTest::loginAdmin(), 0);
        cam1 = channelOf("Camera 01");
        cam2 = channelOf("Camera 02");
        cam4 = channelOf("Camera 04");
        QVERIFY(cam1 > 0 && cam2 > 0 && cam4 > 0);
        // The loop must not run past the recorder's channel count: channelOf would repeat the last
        // channel, and the order tests need five different ids.
        for (int i = 0; i < 5; ++i)
            nvr << channelOf("NVR 01", i);
    }
    void rowsFollowTheLibrary();
    void addedChannelStream_data();
    void addedChannelStream();
    void moves_data();
    void moves();
    void deleteKeepsUncheckedInOrder();
    void readingBack();
    void windowResource();
    void checkAllOnEmptyList();
    void editorChecksAndSaves();
    void editorKeepsRecordFields();
    void editorStopsAt256();
    void pageFollowsChangeEvent();
    void pageEditAndDelete();
    void pageCheckAllHonoursFilter();
    void cleanupTestCase() { CServiceManager::DelInstance(); }

private:
    // Camera 04 is the camera with PTZ, so it is the one used wherever a preset is expected;
    // Camera 01 stands for a camera without presets.
    long long cam1 = -1, cam2 = -1, cam4 = -1;
    QList<long long> nvr;
};

void PatrolsTest::rowsFollowTheLibrary()
{
    PatrolList list;
    // A channel the library no longer describes gives no row; a sequence
    // item keeps its stored stream, even automatic.
    const long long gone = SvcMakeChannelId(9999, 0);
    // Three items give two rows, so cam4, third in the input, is found at row 1 in the checks
    // below.
    list.LoadItems({item(cam1, SVC_ANY_STREAM), item(gone), item(cam4, 0, 7)});
    QCOMPARE(ids(list), (QList<qint64>{cam1, cam4}));
    QCOMPARE(list.Rows()[0]->streamType, SVC_ANY_STREAM);
    QCOMPARE(list.Rows()[0]->name, QStringLiteral("Camera 01"));
    // Presets only on the PTZ camera.
    QVERIFY(!list.Rows()[0]->presetEnabled);
    QVERIFY(list.Rows()[1]->presetEnabled);
    QCOMPARE(list.Rows()[1]->preset, 7);
    const QModelIndex preset = list.Model()->index(1, PatrolModelEx::COL_PRESET);
    QCOMPARE(preset.data(ModelEx::TEXT_ROLE).toString(), QStringLiteral("7"));
    QVERIFY(preset.flags() & Qt::ItemIsEditable);
    QVERIFY(!(list.Model()->index(0, PatrolModelEx::COL_PRESET).flags() & Qt::ItemIsEditable));
    // The registration code re-finds the channel: a stored id of another
    // device is played as the device's channel the code names.
    CChannelBean c4;
    QCOMPARE(lib()->GetChnInfo(cam4, c4), 0);
    CDeviceBean d4;
    QCOMPARE(lib()->DevGetElement(c4.deviceId, d4), 0);
    // The id says cam1 but the code belongs to the device of Camera 04. The code wins, so the
    // single row has to carry cam4.
    CPatrolRes moved = item(cam1);
    moved.regCode = d4.code;
    list.LoadItems({moved});
    QCOMPARE(ids(list), (QList<qint64>{cam4}));
}

// Each row names a camera, the stream handed to the list and the stream expected on the row. 255
// is the automatic stream: on Camera 01 it is resolved to 1, while on the offline camera it stays
// 255.
void PatrolsTest::addedChannelStream_data()
{
    QTest::addColumn<QString>("camera");
    QTest::addColumn<int>("stream");
    QTest::addColumn<int>("shown");
    QTest::newRow("automatic becomes sub") << "Camera 01" << 255 << 1;
    QTest::newRow("offline camera keeps automatic") << "Camera 02" << 255 << 255;
    QTest::newRow("chosen stream kept") << "Camera 01" << 2 << 2;
}

// AddItem fits an automatic stream to the channel, unlike LoadItems, which keeps what was stored.
// rowsFollowTheLibrary covers the other half of that rule.
void PatrolsTest::addedChannelStream()
{
    QFETCH(QString, camera);
    QFETCH(int, stream);
    QFETCH(int, shown);
    PatrolList list;
    list.AddItem(item(channelOf(camera.toLatin1().constData()), stream));
    QCOMPARE(list.RowCount(), 1);
    QCOMPARE(list.Rows()[0]->streamType, shown);
    // Compares the cell text too, so the number kept in the row and the text shown for it can't
    // drift apart.
    QCOMPARE(list.Model()->index(0, 2).data(ModelEx::TEXT_ROLE).toString(), StreamTypeText(shown));
}

// The order column lists the old row numbers in their new places: checking row 1 and pressing
// bottom gives 0, 2, 3, 4, 1.
void PatrolsTest::moves_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<int>("checked");
    QTest::addColumn<QList<int>>("order");
    QTest::newRow("top") << "top" << 2 << QList<int>{2, 0, 1, 3, 4};
    QTest::newRow("up") << "up" << 2 << QList<int>{0, 2, 1, 3, 4};
    QTest::newRow("down") << "down" << 2 << QList<int>{0, 1, 3, 2, 4};
    QTest::newRow("bottom") << "bottom" << 1 << QList<int>{0, 2, 3, 4, 1};
    // In this row and the three after it the item already stands at the edge. The order must stay
    // as it is and, as moves() checks, no message may appear.
    QTest::newRow("top of first") << "top" << 0 << QList<int>{0, 1, 2, 3, 4};
    QTest::newRow("up of first") << "up" << 0 << QList<int>{0, 1, 2, 3, 4};
    QTest::newRow("down of last") << "down" << 4 << QList<int>{0, 1, 2, 3, 4};
    QTest::newRow("bottom of last") << "bottom" << 4 << QList<int>{0, 1, 2, 3, 4};
}

void PatrolsTest::moves()
{
    QFETCH(QString, action);
    QFETCH(int, checked);
    QFETCH(QList<int>, order);
    Said said;
    PatrolList list;
    std::vector<CPatrolRes> items;
    // qAsConst keeps the range loop from detaching the shared QList.
    for (long long id : qAsConst(nvr))
        items.push_back(item(id));
    list.LoadItems(items);
    QCOMPARE(list.RowCount(), 5);
    check(list, {checked});
    if (action == "top")
        emit list.View()->sigItemTop();
    else if (action == "up")
        emit list.View()->sigItemUp();
    else if (action == "down")
        emit list.View()->sigItemDown();
    else
        emit list.View()->sigItemBottom();
    // Turns the old row numbers into channel ids: an order starting with 2 expects nvr[2] in the
    // first row.
    QList<qint64> expected;
    for (int i : order)
        expected << nvr[i];
    QCOMPARE(ids(list), expected);
    QVERIFY(said.pops.isEmpty());
    // More than one mark makes the move ambiguous.
    check(list, {0, 1, 2, 3, 4});
    // Refusing the move must also leave the rows alone, so the order is compared again with the
    // result of the first move.
    emit list.View()->sigItemUp();
    QCOMPARE(said.pops, QStringList{"Please select one item."});
    QCOMPARE(ids(list), expected);
}

void PatrolsTest::deleteKeepsUncheckedInOrder()
{
    Said said;
    PatrolList list;
    // With true, delete takes out the checked rows only. windowResource passes false, where the
    // same signal empties the whole list.
    list.SetStyle(true, 0);
    std::vector<CPatrolRes> items;
    for (long long id : qAsConst(nvr))
        items.push_back(item(id));
    list.LoadItems(items);
    emit list.View()->sigItemDelete();
    QCOMPARE(said.pops, QStringList{"Please select at least one item."});
    QCOMPARE(list.RowCount(), 5);
    // Two rows that aren't neighbours: once row 1 is gone, nvr[3] moves from row 3 to row 2, so
    // deleting by stale row numbers would take nvr[4] instead.
    check(list, {1, 3});
    emit list.View()->sigItemDelete();
    QCOMPARE(ids(list), (QList<qint64>{nvr[0], nvr[2], nvr[4]}));
}

void PatrolsTest::readingBack()
{
    Said said;
    PatrolList list;
    // The vector starts with an item in it, to show that GetItems drops old content and that an
    // empty list counts as success.
    std::vector<CPatrolRes> out{item(cam1)};
    QVERIFY(list.GetItems(out));
    QVERIFY(out.empty());
    // Items come back built from the rows alone.
    CPatrolRes stored = item(cam4, 2, 3);
    // The rows don't carry this flag, so it goes in as 1 and is expected back as 0.
    stored.enableRecord = 1;
    list.LoadItems({stored, item(cam1, 0)});
    QVERIFY(list.GetItems(out));
    QCOMPARE(int(out.size()), 2);
    QCOMPARE(out[0].chnId, cam4);
    QCOMPARE(out[0].streamType, 2);
    QCOMPARE(out[0].preset, 3);
    QCOMPARE(out[0].enableRecord, 0);
    // A row without a stream stops reading back.
    list.SetStreamsEnabled(false);
    // Added while streams are off, the row gets stream -1, the value GetItems refuses.
    list.AddItem(item(cam1));
    QCOMPARE(list.Rows().last()->streamType, -1);
    QVERIFY(!list.GetItems(out));
    // Two items are in the vector after the refusal although the list has three rows, so a caller
    // has to go by the return value and not by the content.
    QCOMPARE(int(out.size()), 2);
    QCOMPARE(said.pops, QStringList{"Please select a stream type."});
}

void PatrolsTest::windowResource()
{
    PatrolList list;
    list.SetStyle(false, 0);
    int owner = 0;
    // The owner is an untyped pointer, carried by direct connections only.
    QList<QPair<void*, int>> streams;
    QList<QPair<void*, QPair<qint64, int>>> presets;
    connect(&list, &PatrolList::change_stream, this,
            [&](N_LPVOID o, int s) { streams << qMakePair(o, s); });
    connect(&list, &PatrolList::change_preset, this,
            [&](N_LPVOID o, CHN_ID c, int p) { presets << qMakePair(o, qMakePair(qint64(c), p)); });

    // A window with one channel: stream and preset (PTZ) can be changed and
    // the owner hears of it; an automatic stream stays automatic.
    CViewRes res;
    res.chnId = cam4;
    res.streamType = SVC_ANY_STREAM;
    // The owner pointer is handed back unchanged in later signals; the list needs it only to say
    // whose window was edited.
    list.LoadResource(&owner, res);
    QCOMPARE(list.RowCount(), 1);
    QCOMPARE(list.Rows()[0]->streamType, SVC_ANY_STREAM);
    QVERIFY(list.View()->isColumnHidden(0));
    const QModelIndex stream = list.Model()->index(0, PatrolModelEx::COL_STREAM);
    QVERIFY(stream.flags() & Qt::ItemIsEditable);
    QVERIFY(list.Model()->setData(stream, 1, Qt::EditRole));
    // One edit must send exactly one signal, so the count is checked before the values.
    QCOMPARE(streams.count(), 1);
    QCOMPARE(streams[0].first, static_cast<void*>(&owner));
    QCOMPARE(streams[0].second, 1);
    // The role is left out, which for setData means Qt::EditRole, the same as in the stream edit
    // above.
    QVERIFY(list.Model()->setData(list.Model()->index(0, PatrolModelEx::COL_PRESET), 5));
    QCOMPARE(presets.count(), 1);
    QCOMPARE(presets[0].first, static_cast<void*>(&owner));
    QCOMPARE(presets[0].second, qMakePair(qint64(cam4), 5));

    // A window with a sequence resource: its items, read-only.
    CPatrolBean p;
    p.name = "Window list";
    p.resList = {item(cam1, 0), item(cam4, 1)};
    // Adding writes the new id into p, and the window resource below refers to the sequence by
    // that id, narrowed to int.
    QCOMPARE(lib()->PatrolAddElement(p), 0);
    CViewRes seq;
    seq.resType = 1;
    seq.patrolId = int(p.id);
    list.LoadResource(&owner, seq);
    QCOMPARE(ids(list), (QList<qint64>{cam1, cam4}));
    QVERIFY(!(list.Model()->index(1, PatrolModelEx::COL_STREAM).flags() & Qt::ItemIsEditable));
    QVERIFY(!(list.Model()->index(1, PatrolModelEx::COL_PRESET).flags() & Qt::ItemIsEditable));

    // An empty window and a missing sequence resource show nothing.
    seq.patrolId = 999999;
    // The list still holds two rows from the load before, so a count of zero shows that a failed
    // lookup also clears old rows.
    list.LoadResource(&owner, seq);
    QCOMPARE(list.RowCount(), 0);
    list.LoadResource(&owner, CViewRes());
    QCOMPARE(list.RowCount(), 0);

    // Deleting in a read-only list empties it and tells the owner.
    list.LoadResource(&owner, res);
    QList<void*> cleared;
    connect(&list, &PatrolList::delete_all, this, [&](N_LPVOID o) { cleared << o; });
    emit list.View()->sigItemDelete();
    QCOMPARE(list.RowCount(), 0);
    QCOMPARE(cleared, QList<void*>{&owner});
}

// checkAll(0) works as a toggle. On an empty list it turns the all-checked mark on, but that mark
// must not carry over to rows loaded later: the next toggle checks both rows and the one after
// unchecks them.
void PatrolsTest::checkAllOnEmptyList()
{
    PatrolList list;
    QVERIFY(!list.Model()->AllChecked());
    list.checkAll(0);
    QVERIFY(list.Model()->AllChecked());
    QCOMPARE(list.RowCount(), 0);
    list.LoadItems({item(cam1), item(cam4)});
    list.checkAll(0);
    QVERIFY(list.Rows()[0]->isChecked && list.Rows()[1]->isChecked);
    list.checkAll(0);
    QVERIFY(!list.Rows()[0]->isChecked && !list.Rows()[1]->isChecked);
}

// Calls the OK slot directly and follows its checks in order: first the name, then the channels.
// Each refusal leaves the editor usable, so the same dialog is completed step by step until it is
// accepted.
void PatrolsTest::editorChecksAndSaves()
{
    Said said;
    PatrolDlg dlg(nullptr, nullptr, true);
    QVERIFY(dlg.IsAddMode());
    QVERIFY(!dlg.AddButton()->isEnabled());
    dlg.on_btnOK_clicked();
    QCOMPARE(said.pops.last(), QStringLiteral("Please enter sequence resource name."));
    // The characters outside ASCII check that the name survives the trip through the library's
    // std::string as UTF-8.
    dlg.NameEdit()->setText(QStringLiteral("Lobby \u5927\u5385"));
    dlg.on_btnOK_clicked();
    QCOMPARE(said.pops.last(), QStringLiteral("Please add at least one video channel."));
    QCOMPARE(dlg.AddChannels({cam1, cam4}), 2);
    // Zero lies below the lower limit and is saved as 5, without a message.
    dlg.IntervalEdit()->setText(QStringLiteral("0"));
    dlg.RemarksEdit()->setPlainText(QStringLiteral("front"));
    dlg.on_btnOK_clicked();
    QCOMPARE(dlg.result(), int(QDialog::Accepted));

    std::list<CPatrolBean> all;
    QCOMPARE(lib()->PatrolQueryElement(all, 1), 0);
    const auto it = std::find_if(all.begin(), all.end(), [](const CPatrolBean& p) {
        return QString::fromStdString(p.name) == QStringLiteral("Lobby \u5927\u5385");
    });
    QVERIFY(it != all.end());
    QCOMPARE(it->interval, 5);
    QCOMPARE(it->remarks, std::string("front"));
    QVERIFY(it->enabled != 0);
    QCOMPARE(int(it->resList.size()), 2);
    QCOMPARE(it->resList[0].chnId, cam1);
    QCOMPARE(it->resList[0].streamType, 1); // automatic resolved to sub
}

void PatrolsTest::editorKeepsRecordFields()
{
    Said said;
    CPatrolBean p;
    p.name = "Kept";
    p.interval = 42;
    p.resList = {item(cam1, 0), item(cam4, 2, 9)};
    QCOMPARE(lib()->PatrolAddElement(p), 0);
    CPatrolBean stored;
    // The record is read back first, so that the editor starts from everything the library stored,
    // including the enabled value compared at the end.
    QCOMPARE(lib()->PatrolGetElement(p.id, stored), 0);
    {
        PatrolDlg dlg(&stored, nullptr, true);
        QVERIFY(!dlg.IsAddMode());
        QCOMPARE(dlg.NameEdit()->text(), QStringLiteral("Kept"));
        QCOMPARE(dlg.IntervalEdit()->text(), QStringLiteral("42"));
        QCOMPARE(dlg.List()->RowCount(), 2);
        // Typed past the limit and saved without leaving the field.
        dlg.IntervalEdit()->setText(QStringLiteral("999"));
        // The field never lost the focus, so the OK slot itself has to bring 999 down to the upper
        // limit of 300.
        dlg.on_btnOK_clicked();
        QCOMPARE(dlg.result(), int(QDialog::Accepted));
    }
    CPatrolBean back;
    QCOMPARE(lib()->PatrolGetElement(p.id, back), 0);
    QCOMPARE(back.id, p.id);
    QCOMPARE(back.enabled, stored.enabled);
    QCOMPARE(back.interval, 300);
    QCOMPARE(int(back.resList.size()), 2);
    QCOMPARE(back.resList[1].chnId, cam4);
    QCOMPARE(back.resList[1].streamType, 2);
    QCOMPARE(back.resList[1].preset, 9);
    QVERIFY(said.pops.isEmpty());
}

// Starts from 250 rows of one channel, which also shows that repeats are allowed. Of the ten
// channels offered, 256 - 250 = 6 fit and four are dropped, with one message for the whole batch.
void PatrolsTest::editorStopsAt256()
{
    Said said;
    CPatrolBean p;
    p.resList.assign(250, item(cam1, 0));
    // The last argument is false here and true in the other editor tests; with false, the preset
    // column is hidden.
    PatrolDlg dlg(&p, nullptr, false);
    QCOMPARE(dlg.List()->RowCount(), 250);
    QVERIFY(dlg.List()->View()->isColumnHidden(PatrolModelEx::COL_PRESET));
    QList<qint64> ten;
    for (int i = 0; i < 10; ++i)
        ten << (i % 2 ? cam1 : cam4);
    QCOMPARE(dlg.AddChannels(ten), 6);
    QCOMPARE(dlg.List()->RowCount(), 256);
    QCOMPARE(said.pops, QStringList{"Up to 256 video channels are allowed."});
}

void PatrolsTest::pageFollowsChangeEvent()
{
    Said said;
    PatrolForm page;
    // Earlier tests leave records behind, so the test compares with this count and never with a
    // fixed number.
    const int before = page.Records().size();
    CPatrolBean p;
    p.name = "Arrives by event";
    p.remarks = "r";
    p.resList = {item(cam1)};
    QCOMPARE(lib()->PatrolAddElement(p), 0);
    // The change event reaches the page through the event loop. The retrying macro keeps the loop
    // running; a plain compare would look before the event had been handled.
    QTRY_COMPARE(page.Records().size(), before + 1);
    QCOMPARE(page.Records().last().name, std::string("Arrives by event"));
    // The new record is expected last, so its row number equals the old count.
    const QModelIndex remarks = page.Model()->index(before, 2);
    QCOMPARE(remarks.data(ModelEx::TEXT_ROLE).toString(), QStringLiteral("r"));
}

void PatrolsTest::pageEditAndDelete()
{
    Said said;
    PatrolForm page;
    QList<long long> opened;
    // Answers each dialog in place of a user and notes what it was: the record's id when editing,
    // -1 when adding, -2 for any other dialog. Returning Rejected means that nothing is saved.
    page.Modal().AnswerDialogs([&](QDialog& d) {
        auto* editor = qobject_cast<PatrolDlg*>(&d);
        opened << (!editor ? -2 : editor->IsAddMode() ? -1 : editor->Bean().id);
        return int(QDialog::Rejected);
    });
    QVERIFY(page.Records().size() >= 2);
    const long long a = page.Records()[0].id;
    const long long b = page.Records()[1].id;

    page.on_btnEdit_clicked();
    QCOMPARE(said.pops.last(), QStringLiteral("Please select one item."));
    // Two marks are refused just like none: the editor must not open, so the list of opened
    // dialogs stays empty.
    page.Model()->SetCheckedIds({a, b});
    page.on_btnEdit_clicked();
    QVERIFY(opened.isEmpty());
    page.Model()->SetCheckedIds({b});
    page.on_btnEdit_clicked();
    QCOMPARE(opened, (QList<long long>{b}));
    page.on_btnAdd_clicked();
    QCOMPARE(opened.last(), -1LL);

    page.Model()->ClearChecked();
    page.on_btnDel_clicked();
    QCOMPARE(said.pops.last(), QStringLiteral("Please select at least one item."));
    // Declined: nothing goes.
    said.answer = 0;
    page.Model()->SetCheckedIds({a, b});
    page.on_btnDel_clicked();
    // One question covers both records; it isn't asked once per record.
    QCOMPARE(said.questions.size(), 1);
    CPatrolBean still;
    QCOMPARE(lib()->PatrolGetElement(a, still), 0);
    // Accepted: both go, without a message, and the page follows the event.
    said.answer = 1;
    // Both counts are taken before the delete, as the page reloads its records afterwards.
    const int pops = said.pops.size();
    const int rows = page.Records().size();
    page.Model()->SetCheckedIds({a, b});
    page.on_btnDel_clicked();
    QCOMPARE(said.pops.size(), pops);
    // Checked before any waiting: the marks go at once, while the rows disappear only when the
    // event arrives.
    QVERIFY(page.Model()->GetCheckedIds().isEmpty());
    QTRY_COMPARE(page.Records().size(), rows - 2);
    QCOMPARE(lib()->PatrolGetElement(a, still), int(SvcErr::NOT_FOUND));
}

void PatrolsTest::pageCheckAllHonoursFilter()
{
    PatrolForm page;
    for (const char* name : {"Gate east", "Gate west", "Yard"}) {
        CPatrolBean p;
        p.name = name;
        p.resList = {item(cam1)};
        QCOMPARE(lib()->PatrolAddElement(p), 0);
    }
    QTRY_VERIFY(page.Records().size() >= 3);
    // Records from earlier tests can help to reach a count of three, so waiting for the name added
    // last is what shows that all three have arrived.
    QTRY_COMPARE(page.Records().last().name, std::string("Yard"));
    // Lower case on purpose: "gate" has to match "Gate east" and "Gate west", and leave out
    // "Yard".
    page.onFilter(QStringLiteral("gate"));
    HalvernTest::clickHeader(page.View()->horizontalHeader(), 0);
    QList<std::string> checked;
    // Turns the checked ids into names, which are then sorted, so the test doesn't depend on the
    // order in which the model returns ids.
    for (qint64 id : page.Model()->GetCheckedIds())
        for (const CPatrolBean& p : page.Records())
            if (p.id == id)
                checked << p.name;
    std::sort(checked.begin(), checked.end());
    QCOMPARE(checked, (QList<std::string>{"Gate east", "Gate west"}));
    // True although "Yard" is unchecked: with a filter set, only the rows it lets through count.
    QVERIFY(page.Model()->IsAllChecked());
    HalvernTest::clickHeader(page.View()->horizontalHeader(), 0);
    QVERIFY(page.Model()->GetCheckedIds().isEmpty());
}

// The class with Q_OBJECT is declared in a .cpp, so its moc output has to be included below, after
// the class.
HALVERN_TEST_MAIN(PatrolsTest)
#include "tst_patrols.moc"
