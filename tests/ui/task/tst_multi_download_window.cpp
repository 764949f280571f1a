// The status bar's recording download window over a simulated site of a
// 20-channel recorder and two cameras (one off line): the limit of 16 checked
// channels, the search guards, a search that fills the file table, the
// filters, downloads by file and by time followed through the library's task
// events, the speed radios from the recording settings and the speed kept
// after a download, and the status bar's button that shows and hides it.

#include "../trees/tree_test_util.h"
#include "download_recorder.h"

#include "frame/frame_statue.h"
#include "sim_site.h"
#include "skin/txt_err_code.h"
#include "skin/txt_rc.h"
#include "task/multi_download_chn_panel.h"
#include "task/multi_download_window.h"
#include "task/search_record_thread.h"
#include "trees/collect_panel.h"
#include "trees/sidebar.h"
#include "widgets/custom_datetime_edit.h"
#include "widgets/custom_table_wdt.h"
#include "widgets/treemodel.h"

#include <QCheckBox>
#include <QComboBox>
#include <QElapsedTimer>
#include <QFrame>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QMutex>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTabWidget>
#include <QtTest>

namespace {

// Notifications as they reach the pop-up's history.
struct Notices
{
    // The lambda captures this, while PopInfo is a singleton that can outlive the object, so the
    // connection is kept in conn and cut in the destructor. A Notices that went away still
    // connected would be written to by the next message.
    Notices()
    {
        conn = QObject::connect(PopInfo::GetInstance(), &PopInfo::already_show_msg,
                                [this](PopMsg& m) { msgs.append(m); });
    }
    ~Notices() { QObject::disconnect(conn); }
    // Closes the pop-up, then returns the texts gathered since the last call and empties the list.
    // Every call therefore starts a new count: tests call it once to drop old messages and again
    // to compare the messages of a single step. An empty result means that nothing was reported.
    QStringList take()
    {
        PopInfo::GetInstance()->CloseButton()->click();
        QStringList out;
        for (const PopMsg& m : qAsConst(msgs))
            out << m.text;
        msgs.clear();
        return out;
    }
    QList<PopMsg> msgs;
    QMetaObject::Connection conn;
};

using TaskRecorder = HalvernTest::DownloadRecorder;

// Lists the channels as the tree model orders them, which need not be library order as in
// m_online. channelLimit compares the kept selection against this order.
QList<CHN_ID> treeOrder(MultiDownloadChnPanel* panel)
{
    QList<qint64> ids;
    panel->Model()->GetVisibleIds(TREE_NODE_CHANNEL, ids);
    return ids;
}

// Sets the check mark through the model's setData, so the panel reacts as it does to any change of
// check state. A failed QVERIFY here records the failure and leaves this helper; it does not by
// itself stop the test function that called it.
void setChecked(TreeModel* model, qint64 id, int kind)
{
    const QModelIndex idx = model->FindIndexById(QVariant::fromValue<qlonglong>(id), kind);
    QVERIFY(idx.isValid());
    model->setData(idx, Qt::Checked, Qt::CheckStateRole);
}

// Reads the speed from the library's settings and not from the window's radio buttons, so it shows
// what a download really stored.
int speedOfRecord()
{
    CRecordParam p;
    lib()->GetSysConfig(SysConfigId::RECORD, &p);
    return p.downloadSpeed;
}

// Reads the whole parameter block before writing it back, because SetSysConfig takes the complete
// structure: writing a fresh one would lose the download folder set in initTestCase.
void setSpeedOfRecord(int speed)
{
    CRecordParam p;
    lib()->GetSysConfig(SysConfigId::RECORD, &p);
    p.downloadSpeed = speed;
    lib()->SetSysConfig(SysConfigId::RECORD, &p);
}

} // namespace

// Qt Test runs the private slots in the order they are declared, and most of them share the one
// window m_w. A test that changes its tab, filters, speed or side bar puts them back at its end,
// as the next test takes them for granted. Moving a slot can therefore break others, most of all
// downloadByTimeNeedsASearch, which relies on m_w not having been searched yet.
class MultiDownloadWindowTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void builtHiddenOnTheStatusBar();
    void favouritesFlagBeforeTheWindowIsMade();
    void downloadByTimeNeedsASearch();
    void channelLimit();
    void searchGuards_data();
    void searchGuards();
    void searchFillsTheFileTable();
    void searchFindingNothing();
    void searchFromFavourites();
    void filters();
    void downloadByFile();
    void downloadByTime();
    void speedFromRecordingSettings_data();
    void speedFromRecordingSettings();
    // Last: it deletes a camera of the site.
    void refusedStartsAreReported();

private:
    void setRange(const QDateTime& start, const QDateTime& end);
    void checkChannels(const QList<CHN_ID>& ids);
    void search(const QList<CHN_ID>& ids, const QDateTime& start, const QDateTime& end);
    QList<int> visibleRows() const;

    QWidget m_host;
    Notices* m_notes = nullptr;
    MultiDownloadWindow* m_w = nullptr;
    QList<CHN_ID> m_online; // recorder channels then the online camera, library order
    // Stays at -1 if the site has no off-line channel, which the check for a positive id in
    // initTestCase catches.
    CHN_ID m_offline = -1;
    QDateTime m_start;
    QDateTime m_end;
};

void MultiDownloadWindowTest::initTestCase()
{
    // The site has to be written before StartupService, and the login has to succeed before
    // devices are listed. The channel loop below then splits the channels by state: 20 of the
    // recorder plus one camera make the 21 on line, and the other camera becomes m_offline.
    TreesTest::writeSite(1, 20, 2, QString(), QStringLiteral("2"));
    QCOMPARE(lib()->StartupService(), 0);
    QCOMPARE(HalvernTest::loginAdmin(), 0);
    std::list<long long> devices;
    lib()->DevGetDeviceList(DEVICE_TYPE_ENCODER, devices);
    for (long long d : devices) {
        std::list<CChannelBean> chans;
        lib()->DevGetChannelList(d, CHANNEL_TYPE_VIDEO, 0, chans);
        for (const CChannelBean& c : chans) {
            if (SvcIsOnlineStatus(c.stateCode))
                m_online << c.chnId;
            else
                m_offline = c.chnId;
        }
    }
    QCOMPARE(m_online.size(), 21);
    QVERIFY(m_offline > 0);
    CRecordParam p;
    QCOMPARE(lib()->GetSysConfig(SysConfigId::RECORD, &p), 0);
    p.downloadFolder = HalvernTest::dataDir() + QStringLiteral("downloads/");
    // Stored before m_w is made, since a window takes its speed radio from this setting.
    // downloadByFile later expects to find the same high speed in the settings after its download.
    p.downloadSpeed = DOWNLOAD_SPEED_HIGH;
    QCOMPARE(lib()->SetSysConfig(SysConfigId::RECORD, &p), 0);
    m_host.resize(1920, 1080);
    TreesTest::resetPop(&m_host);
    m_notes = new Notices;
    // It has no parent, so cleanupTestCase must delete it.
    m_w = new MultiDownloadWindow(nullptr);
    m_w->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_w));
    // A range in the past with whole hours of recordings.
    m_end = QDateTime::currentDateTime().addSecs(-3600);
    // Cutting the minutes off puts the end on a full hour between one and two hours ago. At 14:25
    // the end is 13:25, cut to 13:00, and the start is 11:00. The range then covers exactly two
    // hourly recordings per channel, which the row counts of the later tests rely on.
    m_end.setTime(QTime(m_end.time().hour(), 0, 0));
    m_start = m_end.addSecs(-2 * 3600);
}

void MultiDownloadWindowTest::cleanupTestCase()
{
    // The window goes first, while the library it calls is still running, and the service is shut
    // down last.
    delete m_w;
    delete m_notes;
    PopInfo::GetInstance()->CloseButton()->click();
    lib()->CleanupService();
}

void MultiDownloadWindowTest::init()
{
    // The download tests leave the window hidden, since a started download closes it. Qt Test
    // calls init before each test function and before each data row, so all begin with a visible
    // window and no pending messages.
    if (!m_w->isVisible())
        m_w->show();
    m_notes->take();
}

void MultiDownloadWindowTest::setRange(const QDateTime& start, const QDateTime& end)
{
    // Relies on the start edit being created before the end edit, as findChildren returns them in
    // child order. The size check guards against a third date edit shifting the positions.
    const auto edits = m_w->findChildren<CustomDateTimeEdit*>();
    QCOMPARE(edits.size(), 2);
    edits.at(0)->setDateTime(start);
    edits.at(1)->setDateTime(end);
}

void MultiDownloadWindowTest::checkChannels(const QList<CHN_ID>& ids)
{
    // Old marks would count towards the channel limit, so they are cleared before the new ones are
    // set one by one.
    m_w->ChannelPanel()->ClearChecked();
    for (CHN_ID id : ids)
        setChecked(m_w->ChannelPanel()->Model(), id, TREE_NODE_CHANNEL);
}

void MultiDownloadWindowTest::search(const QList<CHN_ID>& ids, const QDateTime& start,
                                     const QDateTime& end)
{
    checkChannels(ids);
    setRange(start, end);
    // The search runs in the background, so the slot returns before the results are there, and the
    // helper waits up to 20 seconds for the window to stop being busy. When a guard refuses the
    // search nothing becomes busy and the wait ends at once.
    m_w->on_btnSearch_clicked();
    QTRY_VERIFY_WITH_TIMEOUT(!m_w->IsBusy(), 20000);
}

// A filter hides rows without removing them, so the numbers returned are positions in the full
// table and stay comparable from one filter to the next.
QList<int> MultiDownloadWindowTest::visibleRows() const
{
    QList<int> rows;
    for (int row = 0; row < m_w->FileTable()->rowCount(); ++row)
        if (!m_w->FileTable()->isRowHidden(row))
            rows << row;
    return rows;
}

void MultiDownloadWindowTest::builtHiddenOnTheStatusBar()
{
    FrameStatue bar;
    // This window belongs to the local status bar and is destroyed with it; m_w is not involved.
    MultiDownloadWindow* w = bar.MultiDownload();
    QVERIFY(w);
    QCOMPARE(w->parent(), &bar);
    QVERIFY(w->isHidden());
    QPushButton* button = bar.MultiDownButton();
    QCOMPARE(button->objectName(), QString("MultiDown"));
    QCOMPARE(button->toolTip(), QString("Recording Download"));
    auto* frame = bar.findChild<QFrame*>("FrameStatus");
    QVERIFY(frame);
    auto* row = qobject_cast<QHBoxLayout*>(frame->layout());
    QVERIFY(row);
    // The two index checks pin the button directly between the alarm page button and the download
    // indicator.
    QCOMPARE(row->indexOf(button), row->indexOf(bar.AlarmPageButton()) + 1);
    QCOMPARE(row->indexOf(bar.DownloadIndicator()), row->indexOf(button) + 1);

    // Shown and hidden by the button; never rebuilt, so results stay.
    QSignalSpy hidePop(&bar, &FrameStatue::hide_frame_pop);
    button->click();
    QVERIFY(w->isVisible());
    QCOMPARE(hidePop.count(), 1);
    std::map<CHN_ID, RECORD_LIST> results;
    CRecordBean r;
    // A made-up one hour recording, 1000 to 4600, handed straight to the window without a search.
    // It gives one row, which must still be there after the window has been hidden and shown
    // again.
    r.chnId = m_online.first();
    r.begin = 1000;
    r.end = 4600;
    results[r.chnId].push_back(r);
    w->ShowSearchResults(true, results);
    button->click();
    QVERIFY(w->isHidden());
    button->click();
    QVERIFY(w->isVisible());
    QCOMPARE(bar.MultiDownload(), w);
    QCOMPARE(w->FileTable()->rowCount(), 1);
    QCOMPARE(w->FileResults().size(), size_t(1));
    // Cancel and the title's close button only hide it.
    w->findChild<QPushButton*>(QStringLiteral("btnCancel"))->click();
    QVERIFY(w->isHidden());
}

// The window is made when its button is first clicked: the favourites flag
// that the login sent before is applied to it then, and later flags follow.
void MultiDownloadWindowTest::favouritesFlagBeforeTheWindowIsMade()
{
    // Both values are tried, so a window that ignored the early flag and used a fixed default
    // would fail one of the two rounds. The findChild check before the click proves that no window
    // existed when the flag arrived.
    for (const bool shown : {false, true}) {
        FrameStatue bar;
        bar.OnHideShowCollectPanel(shown);
        QVERIFY(!bar.findChild<MultiDownloadWindow*>());
        bar.MultiDownButton()->click();
        auto* w = bar.findChild<MultiDownloadWindow*>();
        QVERIFY(w);
        QVERIFY(w->isVisible());
        QCOMPARE(w->SideBar()->Info(SIDEBAR_BTN_COLLECT).visible, shown);
        bar.OnHideShowCollectPanel(!shown);
        QCOMPARE(w->SideBar()->Info(SIDEBAR_BTN_COLLECT).visible, !shown);
        w->hide();
    }
}

// Tab 0 downloads by time and needs the range and channels of an earlier search; tab 1 downloads
// by file and needs a checked row. On an unsearched window each refuses with its own message,
// stays open and starts no task. The test ends on tab 1, which downloadByFile expects to be
// current.
void MultiDownloadWindowTest::downloadByTimeNeedsASearch()
{
    TaskRecorder tasks;
    auto* tabs = m_w->findChild<QTabWidget*>(QStringLiteral("MultiTabWdg"));
    QCOMPARE(tabs->currentWidget()->objectName(), QString("tab_file"));
    tabs->setCurrentIndex(0);
    m_w->on_btnDownLoad_clicked();
    QCOMPARE(m_notes->take(), QStringList{"Please search first."});
    QVERIFY(m_w->isVisible());
    tabs->setCurrentIndex(1);
    m_w->on_btnDownLoad_clicked();
    QCOMPARE(m_notes->take(), QStringList{"Please select at least one item."});
    QVERIFY(m_w->isVisible());
    QVERIFY(tasks.take().isEmpty());
}

void MultiDownloadWindowTest::channelLimit()
{
    MultiDownloadChnPanel* panel = m_w->ChannelPanel();
    const QList<CHN_ID> order = treeOrder(panel);
    QCOMPARE(order.size(), 23); // with the door controller's face-terminal camera
    panel->ClearChecked();
    QVERIFY(m_w->KeptSelection().isEmpty());

    // 16 one by one: accepted silently.
    for (CHN_ID id : order.mid(0, 16))
        setChecked(panel->Model(), id, TREE_NODE_CHANNEL);
    // Equality of the lists, not just of their contents, shows that the kept selection follows the
    // order in which channels were checked.
    QCOMPARE(m_w->KeptSelection(), order.mid(0, 16));
    QVERIFY(m_notes->take().isEmpty());

    // Ten kept outside the recorder's first channels, then the whole recorder.
    QMap<DEV_ID, int> perDevice;
    for (CHN_ID id : order)
        ++perDevice[SvcDeviceOfChannel(id)];
    // Finds the recorder as the device that owns 20 channels; every other channel of the tree goes
    // to others.
    const DEV_ID recorder = perDevice.key(20);
    QList<CHN_ID> recorderChns;
    QList<CHN_ID> others;
    for (CHN_ID id : order)
        (SvcDeviceOfChannel(id) == recorder ? recorderChns : others).append(id);
    QCOMPARE(recorderChns.size(), 20);
    // Two channels of other devices plus the recorder's last eight (positions 12 to 19) make ten,
    // so six places are left under the limit. Checking the recorder's node then asks for twelve
    // more, and the first six of them, positions 0 to 5, are taken.
    const QList<CHN_ID> ten = others.mid(0, 2) + recorderChns.mid(12);
    checkChannels(ten);
    QCOMPARE(m_w->KeptSelection().size(), 10);
    m_notes->take();
    const QModelIndex recorderNode = panel->Model()
                                         ->FindIndexById(
                                             QVariant::fromValue<qlonglong>(recorderChns.first()),
                                             TREE_NODE_CHANNEL)
                                         .parent();
    QCOMPARE(panel->Model()->ItemOf(recorderNode)->bean.kind, int(TREE_NODE_DEVICE));
    QCOMPARE(panel->Model()->rowCount(recorderNode), 20);
    // One click on the device node covers all its channels, yet a single message is expected and
    // not one for each channel turned away.
    panel->Model()->setData(recorderNode, Qt::Checked, Qt::CheckStateRole);
    QCOMPARE(m_notes->take(), QStringList{"Up to 16 video channels are allowed at a time."});
    const QList<CHN_ID> expected = m_w->KeptSelection();
    const auto asSet = [](const QList<CHN_ID>& l) { return QSet<CHN_ID>(l.begin(), l.end()); };
    // The ten earlier channels must all survive, in whatever order, while the six added ones must
    // follow tree order.
    QCOMPARE(asSet(expected.mid(0, 10)), asSet(ten));
    QCOMPARE(expected.mid(10), recorderChns.mid(0, 6));
    QList<CHN_ID> checked;
    panel->GetCheckedChannels(checked, false);
    // The marks in the tree have to match the kept selection, so channels over the limit may not
    // stay checked.
    QCOMPARE(asSet(checked), asSet(expected));
    panel->ClearChecked();
    QVERIFY(m_w->KeptSelection().isEmpty());
}

void MultiDownloadWindowTest::searchGuards_data()
{
    QTest::addColumn<bool>("withChannel");
    QTest::addColumn<int>("length");
    QTest::addColumn<QString>("message");
    QTest::newRow("no channel") << false << 3600 << "Please select video channels.";
    // The length is subtracted from m_end, so -60 puts the start one minute after the end.
    QTest::newRow("end before start")
        << true << -60 << "The start time should be earlier than the end time.";
    QTest::newRow("equal") << true << 0 << "The start time should be earlier than the end time.";
    // A week is 7 * 86400 = 604800 seconds. One second more is refused, while exactly 604800 is
    // accepted; the empty message in the last row marks the case in which the search must run.
    QTest::newRow("week and a second")
        << true << 604801 << "The search time should not exceed one week.";
    QTest::newRow("one week") << true << 604800 << QString();
}

void MultiDownloadWindowTest::searchGuards()
{
    QFETCH(bool, withChannel);
    QFETCH(int, length);
    QFETCH(QString, message);
    // A result of an earlier search shows whether a new one started.
    std::map<CHN_ID, RECORD_LIST> earlier;
    CRecordBean r;
    r.chnId = m_online.at(1);
    r.begin = 1000;
    r.end = 2000;
    earlier[r.chnId].push_back(r);
    m_w->ShowSearchResults(true, earlier);
    m_notes->take();

    search(withChannel ? QList<CHN_ID>{m_online.first()} : QList<CHN_ID>(), m_end.addSecs(-length),
           m_end);
    const QStringList shown = m_notes->take();
    if (!message.isEmpty()) {
        QCOMPARE(shown, QStringList{message});
        // A refused search leaves the earlier result alone: the only channel is still
        // m_online.at(1), whereas a search that ran would have replaced it with m_online.first().
        QCOMPARE(m_w->FileResults().size(), size_t(1));
        QCOMPARE(m_w->FileResults().begin()->first, m_online.at(1));
        return;
    }
    QVERIFY(shown.isEmpty());
    QCOMPARE(m_w->FileResults().size(), size_t(1));
    QCOMPARE(m_w->FileResults().begin()->first, m_online.first());
    // One week of hourly recordings is 7 * 24 = 168 rows.
    QVERIFY(m_w->FileTable()->rowCount() >= 168);
}

void MultiDownloadWindowTest::searchFillsTheFileTable()
{
    // Asked offline camera first and channels out of id order.
    const QList<CHN_ID> asked{m_offline, m_online.at(5), m_online.at(2), m_online.last()};
    search(asked, m_start, m_end);
    QVERIFY(m_notes->take().isEmpty());

    QList<CHN_ID> keys;
    for (const auto& e : m_w->FileResults())
        keys << e.first;
    QList<CHN_ID> expectedKeys{m_online.at(2), m_online.at(5), m_online.last()};
    std::sort(expectedKeys.begin(), expectedKeys.end());
    QCOMPARE(keys, expectedKeys);

    // Rows in ascending channel order, two whole hours each.
    CustomTableWdt* table = m_w->FileTable();
    QCOMPARE(table->rowCount(), 6);
    for (int row = 0; row < 6; ++row) {
        // Each channel fills two neighbouring rows. Row 3, for example, is the second channel (3 /
        // 2 = 1) and its second hour (3 % 2 = 1), so it begins 3600 seconds after m_start. Times
        // are in the device's clock, hence the conversion with LocalToDevTime for the channel in
        // question.
        const CHN_ID chn = expectedKeys.at(row / 2);
        CChannelBean channel;
        lib()->GetChnInfo(chn, channel);
        const int begin = LocalToDevTime(chn, m_start, 0) + (row % 2) * 3600;
        // Each item carries a raw value next to its text, so ids and times can be compared without
        // parsing. The cast needs ByFileItem in columns 1 to 5; column 0 holds a check box widget.
        auto cell = [&](int col) { return static_cast<ByFileItem*>(table->item(row, col)); };
        auto value = [&](int col) { return cell(col)->value; };
        auto text = [&](int col) { return cell(col)->GetText(); };
        QCOMPARE(value(1), chn);
        QCOMPARE(text(1), QString::fromStdString(channel.name));
        QCOMPARE(value(2), qint64(begin));
        QCOMPARE(text(2), GetDevTimeText(chn, unsigned(begin)));
        QCOMPARE(value(3), qint64(begin + 3600));
        QCOMPARE(value(4), qint64(3600));
        QCOMPARE(text(4), QString("01:00:00"));
        QCOMPARE(value(5), qint64(RECORD_TYPE_NORMAL));
        QCOMPARE(text(5), QString("Normal"));
        QVERIFY(qobject_cast<QCheckBox*>(table->cellWidget(row, 0)));
    }
    auto* names = m_w->findChild<QComboBox*>(QStringLiteral("cbxChnName"));
    auto* types = m_w->findChild<QComboBox*>(QStringLiteral("cbxVideoType"));
    // "All" plus the three channels that have recordings; the off-line camera gets no entry. The
    // type list likewise offers only the type that was found.
    QCOMPARE(names->count(), 4);
    QCOMPARE(names->currentText(), QString("All"));
    QCOMPARE(types->count(), 2);
    QCOMPARE(types->itemData(1).toInt(), 0);

    auto* start = m_w->findChild<QLineEdit*>(QStringLiteral("lineEdit_start"));
    auto* end = m_w->findChild<QLineEdit*>(QStringLiteral("lineEdit_end"));
    QVERIFY(!start->isHidden());
    QCOMPARE(start->text(), m_start.toString("yyyy/MM/dd hh:mm:ss"));
    QCOMPARE(end->text(), m_end.toString("yyyy/MM/dd hh:mm:ss"));
    QCOMPARE(start->focusPolicy(), Qt::NoFocus);

    QList<CHN_ID> checked;
    m_w->ChannelPanel()->GetCheckedChannels(checked, false);
    // A search uses up the selection: marks and kept channels are gone afterwards, so the next
    // search starts from none.
    QVERIFY(checked.isEmpty());
    QVERIFY(m_w->KeptSelection().isEmpty());
}

void MultiDownloadWindowTest::searchFindingNothing()
{
    // The range is valid and passes the guards, but lies in the future, where nothing has been
    // recorded. The rows of the previous search must go and both filter boxes end up empty,
    // without even the "All" entry.
    const QDateTime tomorrow = QDateTime::currentDateTime().addDays(1);
    search({m_online.first()}, tomorrow, tomorrow.addSecs(3600));
    QCOMPARE(m_notes->take(), QStringList{"No recording."});
    QVERIFY(m_w->findChild<QLineEdit*>(QStringLiteral("lineEdit_start"))->isHidden());
    QCOMPARE(m_w->findChild<QComboBox*>(QStringLiteral("cbxChnName"))->count(), 0);
    QCOMPARE(m_w->findChild<QComboBox*>(QStringLiteral("cbxVideoType"))->count(), 0);
    QCOMPARE(m_w->FileTable()->rowCount(), 0);
    QList<CHN_ID> checked;
    m_w->ChannelPanel()->GetCheckedChannels(checked, false);
    QVERIFY(checked.isEmpty());
}

void MultiDownloadWindowTest::searchFromFavourites()
{
    long long root = -1;
    QCOMPARE(lib()->GetCollectRoot(root), 0);
    COrgBean folder;
    folder.parentId = root;
    folder.type = ORG_TYPE_FAVORITES;
    folder.name = "Download";
    QCOMPARE(lib()->AddOrgInfo(folder), 0);
    const QList<CHN_ID> twenty = m_online.mid(0, 20);
    // folder.id is read after AddOrgInfo, as the folder has its id only once it has been added.
    QCOMPARE(lib()->AvAddChnsByOrg(folder.id, QSet<qint64>(twenty.begin(), twenty.end())), 0);

    m_w->OnHideShowCollectPanel(true);
    m_w->SideBar()->SelectItem(SIDEBAR_BTN_COLLECT);
    CollectPanel* favourites = m_w->Favourites();
    QVERIFY(favourites->isVisible());
    QList<TreeItem*> all;
    favourites->Model()->GetAllItems(nullptr, all);
    TreeItem* node = nullptr;
    for (TreeItem* item : all)
        if (item->bean.kind == TREE_NODE_FOLDER && TreeIdToInt64(item->bean.id) == folder.id)
            node = item;
    QVERIFY(node);
    favourites->Model()->setData(favourites->Model()->IndexOfItem(node), Qt::Checked,
                                 Qt::CheckStateRole);
    QList<CHN_ID> order;
    favourites->GetCheckedChannels(order, false);
    // The favourites tree accepts all 20 marks. Here the limit takes effect when the search
    // starts: the first 16 in the order of GetCheckedChannels are searched and the user is told.
    QCOMPARE(order.size(), 20);

    setRange(m_start, m_end);
    m_w->on_btnSearch_clicked();
    QTRY_VERIFY_WITH_TIMEOUT(!m_w->IsBusy(), 20000);
    QCOMPARE(m_notes->take(), QStringList{"Up to 16 video channels are allowed at a time."});
    QList<CHN_ID> keys;
    for (const auto& e : m_w->FileResults())
        keys << e.first;
    QList<CHN_ID> expected = order.mid(0, 16);
    // The results are a map keyed by channel id, so the expected ids are sorted before the
    // comparison.
    std::sort(expected.begin(), expected.end());
    QCOMPARE(keys, expected);
    QList<CHN_ID> checked;
    favourites->GetCheckedChannels(checked, false);
    QVERIFY(checked.isEmpty());

    // Back to the channel tree, because the search helper of the later tests sets its marks there.
    m_w->SideBar()->SelectItem(SIDEBAR_BTN_GROUP);
    QVERIFY(m_w->ChannelPanel()->isVisible());
}

void MultiDownloadWindowTest::filters()
{
    // Two channels under one name; one holds an event and a VCA recording.
    const CHN_ID a = m_online.at(3);
    const CHN_ID b = m_online.at(4);
    CChannelBean chn;
    QCOMPARE(lib()->GetChnInfo(b, chn), 0);
    const std::string nameOfB = chn.name;
    CChannelBean chnA;
    QCOMPARE(lib()->GetChnInfo(a, chnA), 0);
    // Renamed in the library before the results are shown, as the window takes channel names from
    // there. The old name is restored at the end of the test.
    chn.name = chnA.name;
    QCOMPARE(lib()->ModifyChnInfo(chn), 0);

    std::map<CHN_ID, RECORD_LIST> results;
    auto add = [&](CHN_ID id, int type) {
        CRecordBean r;
        r.chnId = id;
        // Each further recording of a channel starts 1000 seconds after the previous one: 100000,
        // 101000, 102000. Rows 0 to 2 are then normal, VCA and event of the first channel, row 3
        // is the second channel and row 4 the third.
        r.begin = 100000 + int(results[id].size()) * 1000;
        r.end = r.begin + 500;
        r.type = type;
        results[id].push_back(r);
    };
    add(a, RECORD_TYPE_NORMAL);
    add(a, RECORD_TYPE_VCA);
    add(a, RECORD_TYPE_EVENT);
    add(b, RECORD_TYPE_NORMAL);
    add(m_online.at(6), RECORD_TYPE_EVENT);
    m_w->ShowSearchResults(true, results);

    auto* names = m_w->findChild<QComboBox*>(QStringLiteral("cbxChnName"));
    auto* types = m_w->findChild<QComboBox*>(QStringLiteral("cbxVideoType"));
    QStringList typeTexts;
    for (int i = 0; i < types->count(); ++i)
        typeTexts << types->itemText(i);
    // VCA is shown as a type in row 1 but gets no filter entry, so that recording is visible only
    // under "All".
    QCOMPARE(typeTexts, (QStringList{"All", "Normal", "Event"}));
    QCOMPARE(m_w->FileTable()->item(1, 5)->text().trimmed(), QString("VCA"));

    auto choose = [&](QComboBox* box, int index) {
        // The filter slot is called by hand after the index is set, so the result doesn't depend
        // on which signal of the combo box the window listens to.
        box->setCurrentIndex(index);
        m_w->OnNameAndTypeFilter(index);
    };
    choose(types, 2);
    QCOMPARE(visibleRows(), (QList<int>{2, 4}));
    choose(names, names->findData(qlonglong(a)));
    QCOMPARE(visibleRows(), (QList<int>{2}));
    choose(types, 0);
    // Choosing the first channel also shows row 3, which belongs to the other one: the filter goes
    // by name, not by id. Event and this name together leave row 2 only.
    QCOMPARE(visibleRows(), (QList<int>{0, 1, 2, 3}));
    choose(names, 0);
    QCOMPARE(visibleRows(), (QList<int>{0, 1, 2, 3, 4}));
    choose(types, 1);
    QCOMPARE(visibleRows(), (QList<int>{0, 3}));
    choose(types, 0);

    chn.name = nameOfB;
    QCOMPARE(lib()->ModifyChnInfo(chn), 0);
}

void MultiDownloadWindowTest::downloadByFile()
{
    TaskRecorder tasks;
    const QList<CHN_ID> asked{m_online.at(7), m_online.at(8)};
    search(asked, m_start, m_end);
    CustomTableWdt* table = m_w->FileTable();
    QCOMPARE(table->rowCount(), 4);
    auto* names = m_w->findChild<QComboBox*>(QStringLiteral("cbxChnName"));
    // Rows 1 (first channel) and 3 (second) checked; the second filtered away.
    table->SetRowChecked(1, true);
    table->SetRowChecked(3, true);
    names->setCurrentIndex(1);
    m_w->OnNameAndTypeFilter(1);
    QCOMPARE(visibleRows(), (QList<int>{0, 1}));

    m_w->on_btnDownLoad_clicked();
    const QList<CDownloadTaskBean> started = tasks.take();
    // Row 3 is still checked but hidden by the filter, and hidden rows are not downloaded, so only
    // row 1 gives a task.
    QCOMPARE(started.size(), 1);
    const auto value = [&](int row, int col) {
        return static_cast<ByFileItem*>(table->item(row, col))->value;
    };
    QCOMPARE(started.first().chnId, value(1, 1));
    QCOMPARE(qint64(started.first().start), value(1, 2));
    QCOMPARE(qint64(started.first().end), value(1, 3));
    // Hidden after starting; results and filter stay, check marks go.
    QVERIFY(m_w->isHidden());
    QCOMPARE(m_w->result(), int(QDialog::Accepted));
    QCOMPARE(table->rowCount(), 4);
    QCOMPARE(visibleRows(), (QList<int>{0, 1}));
    QVERIFY(!table->IsRowChecked(1));
    QVERIFY(!table->IsRowChecked(3));
    QCOMPARE(speedOfRecord(), int(DOWNLOAD_SPEED_HIGH));
    // The filter is taken off again, since a finished download keeps it.
    names->setCurrentIndex(0);
    m_w->OnNameAndTypeFilter(0);
}

void MultiDownloadWindowTest::downloadByTime()
{
    TaskRecorder tasks;
    // The offline camera has no recordings and gets no task.
    const QList<CHN_ID> asked{m_online.at(10), m_offline, m_online.at(9)};
    search(asked, m_start, m_end);
    auto* tabs = m_w->findChild<QTabWidget*>(QStringLiteral("MultiTabWdg"));
    tabs->setCurrentIndex(0);
    m_w->findChild<QRadioButton*>(QStringLiteral("radio_low"))->setChecked(true);
    m_w->on_btnDownLoad_clicked();
    QList<CDownloadTaskBean> started = tasks.take();
    // By time there is one task per channel over the whole searched range, not one per recording:
    // the two channels have four files but get two tasks. They are sorted by channel because the
    // order of starting is not part of the test.
    QCOMPARE(started.size(), 2);
    std::sort(
        started.begin(), started.end(),
        [](const CDownloadTaskBean& x, const CDownloadTaskBean& y) { return x.chnId < y.chnId; });
    QList<CHN_ID> expected{m_online.at(9), m_online.at(10)};
    std::sort(expected.begin(), expected.end());
    for (int i = 0; i < 2; ++i) {
        QCOMPARE(started.at(i).chnId, expected.at(i));
        QCOMPARE(int(started.at(i).start), LocalToDevTime(expected.at(i), m_start, 0));
        QCOMPARE(int(started.at(i).end), LocalToDevTime(expected.at(i), m_end, 0));
    }
    QVERIFY(m_w->isHidden());
    // Starting the download stored the speed of the chosen radio in the recording settings.
    QCOMPARE(speedOfRecord(), int(DOWNLOAD_SPEED_NORMAL));
    tabs->setCurrentIndex(1);
    m_w->findChild<QRadioButton*>(QStringLiteral("radio_high"))->setChecked(true);
}

void MultiDownloadWindowTest::speedFromRecordingSettings_data()
{
    QTest::addColumn<int>("speed");
    QTest::addColumn<QString>("radio");
    QTest::newRow("normal") << 0 << "radio_low";
    QTest::newRow("high") << 1 << "radio_high";
    QTest::newRow("top") << 2 << "radio_instant";
    // A value outside the known speeds falls back to the high radio.
    QTest::newRow("unknown") << 7 << "radio_high";
}

void MultiDownloadWindowTest::speedFromRecordingSettings()
{
    QFETCH(int, speed);
    QFETCH(QString, radio);
    setSpeedOfRecord(speed);
    // A new window for each row, made after the setting was written, because m_w took its speed
    // from the older value.
    MultiDownloadWindow w;
    w.show();
    for (const char* name : {"radio_low", "radio_high", "radio_instant"}) {
        auto* button = w.findChild<QRadioButton*>(QLatin1String(name));
        QCOMPARE(button->isChecked(), radio == QLatin1String(name));
    }
    // The top speed radio is hidden even when it is the one checked.
    QVERIFY(w.findChild<QRadioButton*>(QStringLiteral("radio_instant"))->isHidden());
    if (speed != 2)
        return;
    // Top speed stays in use until the operator picks another.
    TaskRecorder tasks;
    std::map<CHN_ID, RECORD_LIST> results;
    CRecordBean r;
    r.chnId = m_online.at(11);
    r.begin = LocalToDevTime(r.chnId, m_start, 0);
    r.end = r.begin + 600;
    results[r.chnId].push_back(r);
    w.ShowSearchResults(true, results);
    w.FileTable()->SetRowChecked(0, true);
    // The setting is lowered behind the window's back. Finding 2 there after the download proves
    // that the window used and stored its own speed and did not read the setting again.
    setSpeedOfRecord(1);
    w.on_btnDownLoad_clicked();
    QCOMPARE(tasks.take().size(), 1);
    QCOMPARE(speedOfRecord(), 2);
    setSpeedOfRecord(DOWNLOAD_SPEED_HIGH);
}

// A start the library refuses makes no task and no task event: the window
// says so instead of closing as if the download had started.
void MultiDownloadWindowTest::refusedStartsAreReported()
{
    TaskRecorder tasks;
    const CHN_ID kept = m_online.at(12);
    const CHN_ID gone = m_online.last();
    search({kept, gone}, m_start, m_end);
    CustomTableWdt* table = m_w->FileTable();
    QVERIFY(table->rowCount() >= 2);
    CChannelBean camera;
    QCOMPARE(lib()->GetChnInfo(gone, camera), 0);
    // The camera is deleted after the search, so its rows are still in the table while the library
    // no longer knows the channel.
    QCOMPARE(lib()->DevDelElement(camera.deviceId), 0);
    // Asks the library directly for the same kind of refusal, to learn the error code whose text
    // the window should show. The recorder is already listening, so the empty task list checked
    // below covers this call too.
    const int refused = lib()->AvRecordStartDownload(gone, SVC_RECORD_SRC_DEVICE, RECORD_TYPE_ALL,
                                                     1000, 2000, DOWNLOAD_SPEED_HIGH);
    QVERIFY(refused != 0);
    const QString refusal = TxtErrCode::GetInstance()->GetErrText(refused);
    QPushButton* download = nullptr;
    // Several buttons share the object name btnPublic, so the right one is picked by its text.
    for (QPushButton* b : m_w->findChildren<QPushButton*>(QStringLiteral("btnPublic")))
        if (b->text() == QLatin1String("Download"))
            download = b;
    QVERIFY(download);

    // By file, only the deleted camera's row: nothing starts.
    int goneRow = -1;
    for (int row = 0; row < table->rowCount() && goneRow < 0; ++row)
        if (static_cast<ByFileItem*>(table->item(row, 1))->value == gone)
            goneRow = row;
    QVERIFY(goneRow >= 0);
    table->SetRowChecked(goneRow, true);
    m_notes->take();
    download->click();
    QVERIFY(tasks.take().isEmpty());
    QCOMPARE(m_notes->take(), QStringList{refusal});
    QVERIFY(m_w->isVisible());
    // With nothing started the window stays open and the row stays checked, unlike after a
    // successful start, where the marks are cleared.
    QVERIFY(table->IsRowChecked(goneRow));

    // By time, both searched channels: the other one still starts, the
    // refusal is reported and the window closes for the started one.
    auto* tabs = m_w->findChild<QTabWidget*>(QStringLiteral("MultiTabWdg"));
    // By time the searched channels count and not the checked row, so the kept channel is included
    // although its rows were never checked.
    tabs->setCurrentIndex(0);
    download->click();
    const QList<CDownloadTaskBean> started = tasks.take();
    QCOMPARE(started.size(), 1);
    QCOMPARE(started.first().chnId, kept);
    QCOMPARE(m_notes->take(), QStringList{refusal});
    QVERIFY(m_w->isHidden());
    tabs->setCurrentIndex(1);
}

HALVERN_TEST_MAIN(MultiDownloadWindowTest)
#include "tst_multi_download_window.moc"
