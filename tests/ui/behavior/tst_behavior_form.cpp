// The behaviour page against the library: its channel panel offers the
// channels that analyse behaviour, Search checks its conditions, pages the
// found alarms as tiles and as a list with their pictures, a picture is
// saved and the records are exported with their pictures. Pages are read
// by key on the page's search thread and equal those of a search by handle,
// also where a page edge falls between alarms of one second; a newer search
// replaces one still running.

#include "behavior/behavior_chn_panel.h"
#include "behavior/behavior_export.h"
#include "behavior/behavior_form.h"
#include "behavior/behavior_model.h"
#include "behavior/behavior_pictures.h"
#include "behavior/common_video_play_wdt.h"
#include "common/record_paged_search.h"
#include "dialogs/pop_info.h"
#include "dialogs/pop_msg.h"
#include "dialogs/progress_bar_dialog.h"
#include "download_recorder.h"
#include "file_answers.h"
#include "library_events.h"
#include "library_under_test.h"
#include "mix/mix_detection_form.h"
#include "pane/record_cut.h"
#include "pane/video_ctrl_panel_btn.h"
#include "picture_strip.h"
#include "pop_reader.h"
#include "service_manager.h"
#include "sim_site.h"
#include "skin/style_sheet.h"
#include "skin/txt_rc.h"
#include "skin_switch.h"
#include "store_sql.h"
#include "test_env.h"
#include "texts/behavior_texts.h"
#include "trees/tree_types.h"
#include "video/video_play.h"
#include "video_probe.h"
#include "when_open.h"
#include "widgets/custom_datetime_edit.h"
#include "widgets/page_bar.h"
#include "widgets/scope_select_wgt.h"
#include "widgets/show_picture_widget.h"
#include "widgets/tableview_ex.h"
#include "widgets/treemodel.h"

#include "svc_sys_config.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QRadioButton>
#include <QSemaphore>
#include <QSignalSpy>
#include <QSlider>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QtTest>

#include <atomic>
#include <functional>
#include <memory>

using HalvernTest::lib;

using HalvernTest::firstChannelOf;

namespace {

// Holds the lookups of the alarms' recordings (the first thing they ask is
// the channel's device time) until the test lets them go, and notes any
// asked on the GUI thread.
struct RecordingLookupGate
{
    QSemaphore open;
    std::atomic<int> waiting{0};
    std::atomic<int> onGui{0};
};

// Installs a gate for as long as it lives. A lookup waits at most 20 s, so
// that a failed check does not leave a page's thread waiting for ever.
class RecordingLookupHold
{
public:
    RecordingLookupHold()
        : m_gate(std::make_shared<RecordingLookupGate>())
    {
        QThread* gui = QThread::currentThread();
        std::shared_ptr<RecordingLookupGate> gate = m_gate;
        SetDevTimeCfgFetcher([gate, gui](CHN_ID id, CDevTimeCfg& cfg) {
            if (QThread::currentThread() == gui) {
                ++gate->onGui;
            } else if (QThread::currentThread()->objectName() == "alarm recording") {
                ++gate->waiting;
                gate->open.tryAcquire(1, 20000);
            }
            return CServiceManager::GetInstance()->DevGetTimeCfg(id, cfg);
        });
    }
    ~RecordingLookupHold()
    {
        m_gate->open.release(100);
        SetDevTimeCfgFetcher(nullptr);
    }
    RecordingLookupGate* operator->() const { return m_gate.get(); }

private:
    std::shared_ptr<RecordingLookupGate> m_gate;
};

// The recording the player would play for a record: the alarm's ten seconds.
int recordingStartOf(const CBehaviorBean& record)
{
    const QDateTime at = QDateTime::fromString(QString::fromStdString(record.alarmTime),
                                               QStringLiteral("yyyy-MM-dd hh:mm:ss"));
    return LocalToDevTime(record.chnId, at, 0) - 5;
}

// Two days ago, local time: within the time alarms are kept.
QDateTime fixtureAt(int h, int m, int s)
{
    return QDateTime(QDate::currentDate().addDays(-2), QTime(h, m, s));
}

// The picture view shows record index's picture, whole.
bool showsWholePicture(BehaviorForm& page, int index)
{
    QImage own;
    if (!own.loadFromData(page.Records().at(index).picture.bytes))
        return false;
    const QImage shown = page.PictureView()->Picture().toImage();
    return shown.convertToFormat(QImage::Format_RGB32) == own.convertToFormat(QImage::Format_RGB32);
}

// Each tile on show holds its own record's channel, type, time and picture,
// and no tile stands past the last record.
void compareTiles(BehaviorForm& page)
{
    const QList<CBehaviorBean>& records = page.Records();
    for (int i = 0; i < page.Grid()->rowCount() * page.Grid()->columnCount(); ++i) {
        BehaviorShowPicture* tile = page.Grid()->Tile(i);
        if (i >= records.size()) {
            QVERIFY2(!tile, qPrintable(QStringLiteral("tile %1").arg(i)));
            continue;
        }
        QVERIFY(tile);
        const CBehaviorBean& r = records.at(i);
        QCOMPARE(tile->NameLabel()->text(), QString::fromStdString(r.chnName));
        QCOMPARE(tile->NameLabel()->toolTip(), QString::fromStdString(r.chnName));
        QCOMPARE(tile->TimeLabel()->text(), QString::fromStdString(r.alarmTime));
        QCOMPARE(tile->AlarmLabel()->text(), BehaviorTexts::AlarmTypeText(r.alarmType));
        const QImage own = BehaviorShowPicture::Thumbnail(r.picture.bytes);
        QVERIFY(!own.isNull());
        QCOMPARE(
            tile->PictureLabel()->pixmap(Qt::ReturnByValue).toImage().convertToFormat(own.format()),
            own);
    }
}

} // namespace

class BehaviorFormTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void panelOffersBehaviourChannels();
    void conditionsAreChecked_data();
    void conditionsAreChecked();
    void searchPagesTilesAndList();
    void tilesLookAsTheyShould_data();
    void tilesLookAsTheyShould();
    void picturesShowTheAlarmsOwnTime();
    void searchShowsTheFirstRecord_data();
    void searchShowsTheFirstRecord();
    void neitherTypeSearchesCrossLine();
    void emptyResultSaysNoImage();
    void quickRangeAndManualEdit();
    void pictureNames_data();
    void pictureNames();
    void savePictureToSnapshotFolder();
    void exportWritesRecordsAndPictures();
    void exportNeedsResults();
    void emptyExportFinishesWithItsFile();
    void stoppedExportOffersItsFile();
    void leavingKeepsResultsAndPaging();
    void pagesByKeyEqualTheSearchByHandle();
    void newerSearchWins();
    void alarmRecordingPlaysAndDownloads();
    void recordingLookedUpOffTheWindow();
    void olderLookupsAreDropped();
    void viewerStepsWrapWithinThePage_data();
    void viewerStepsWrapWithinThePage();
    void emptyCellClearsAndListSelectsFirst();
    void tileOfAnOfflineDeviceShowsNothing();
    void playerControls();
    void fullScreenViewing();
    void dividerFoldsTheRightColumn();
    void attributeTexts_data();
    void attributeTexts();
    void snapshotKeys();
    void cleanupTestCase();

private:
    // Checks the channels, chooses the type and range and searches; true
    // when the first page is on screen.
    bool search(BehaviorForm& page, const QList<qint64>& channels, bool intrusion,
                const QDateTime& from, const QDateTime& to);

    QWidget m_host;
    CHN_ID m_ch1 = -1, m_ch2 = -1;
    QTemporaryDir m_dir;
};

void BehaviorFormTest::initTestCase()
{
    HalvernTest::writeSite({{"Recorders", 1},
                            {"RecorderChannels", 4},
                            {"OfflineRecorderChannels", ""},
                            {"Cameras", 1},
                            {"IntrusionCameras", ""},
                            {"CrossLineCameras", ""},
                            {"IntrusionRecorderChannels", "1,2"},
                            {"CrossLineRecorderChannels", "2"}});
    HalvernTest::writeVideo({{"RecordStream", "320x180@10,64"}});
    QCOMPARE(lib()->StartupService(), 0);
    QCOMPARE(HalvernTest::loginAdmin(), 0);
    const long long nvr = HalvernTest::deviceNamed("NVR 01");
    std::list<CChannelBean> chans;
    lib()->DevGetChannelList(nvr, CHANNEL_TYPE_VIDEO, 0, chans);
    QVERIFY(chans.size() == 4);
    m_ch1 = chans.front().chnId;
    m_ch2 = std::next(chans.begin())->chnId;
    // 25 intrusions of channels 1 and 2, two minutes apart from 12:00:07.
    QString sql = QStringLiteral("BEGIN;");
    for (int i = 0; i < 25; ++i)
        sql += QStringLiteral("INSERT INTO alarms(type, source_id, device_id, alarm_time, "
                              "device_time, source_name, has_picture) "
                              "VALUES(904, %1, %2, %3, %3, 'NVR 01', 1);")
                   .arg(i % 2 ? m_ch2 : m_ch1)
                   .arg(nvr)
                   .arg(fixtureAt(12, 0, 7).toSecsSinceEpoch() + 120 * i);
    // 29 more from 16:00: twenty of one second, nine of the next, so that
    // page edges fall inside a second.
    for (int i = 0; i < 29; ++i)
        sql += QStringLiteral("INSERT INTO alarms(type, source_id, device_id, alarm_time, "
                              "device_time, source_name, has_picture) "
                              "VALUES(904, %1, %2, %3, %3, 'NVR 01', 1);")
                   .arg(i % 3 ? m_ch2 : m_ch1)
                   .arg(nvr)
                   .arg(fixtureAt(16, 0, i < 20 ? 0 : 1).toSecsSinceEpoch());
    sql += QStringLiteral("COMMIT;");
    QVERIFY(HalvernTest::runOnStore(sql.toUtf8().constData()));
    QVERIFY(m_dir.isValid());
    m_host.resize(1280, 800);
    HalvernTest::resetPop(&m_host);
}

bool BehaviorFormTest::search(BehaviorForm& page, const QList<qint64>& channels, bool intrusion,
                              const QDateTime& from, const QDateTime& to)
{
    page.ChannelPanel()->Model()->ClearChecked();
    page.ChannelPanel()->Model()->SetCheckedIds(channels, TREE_NODE_DECODER_CHN);
    (intrusion ? page.IntrusionRadio() : page.CrossLineRadio())->setChecked(true);
    page.RangeSelector()->SetTimeRange(from, to);
    page.SearchButton()->click();
    // A search still fetching after the wait has shown what it has.
    const bool ended = QTest::qWaitFor([&] { return !page.IsFetching(); }, 10000);
    Q_UNUSED(ended)
    return !page.Records().isEmpty();
}

void BehaviorFormTest::panelOffersBehaviourChannels()
{
    BehaviorForm page;
    page.RefreshPage();
    QList<qint64> shown;
    page.ChannelPanel()->Model()->GetVisibleIds(TREE_NODE_DECODER_CHN, shown);
    std::sort(shown.begin(), shown.end());
    QList<qint64> expected{m_ch1, m_ch2};
    std::sort(expected.begin(), expected.end());
    QCOMPARE(shown, expected);
}

void BehaviorFormTest::conditionsAreChecked_data()
{
    QTest::addColumn<bool>("checkChannel");
    QTest::addColumn<int>("spanSecs");
    QTest::addColumn<QString>("message");
    QTest::newRow("no channel") << false << 3600
                                << QStringLiteral("Please select at least one channel.");
    QTest::newRow("equal times") << true << 0
                                 << QStringLiteral(
                                        "The start time should be earlier than the end time.");
}

void BehaviorFormTest::conditionsAreChecked()
{
    QFETCH(bool, checkChannel);
    QFETCH(int, spanSecs);
    QFETCH(QString, message);
    BehaviorForm page;
    page.RefreshPage();
    HalvernTest::PopCollector pops(&m_host);
    const QDateTime from = fixtureAt(12, 0, 0);
    QVERIFY(!search(page, checkChannel ? QList<qint64>{m_ch1} : QList<qint64>(), true, from,
                    from.addSecs(spanSecs)));
    QCOMPARE(pops.all(), QStringList{message});
    QVERIFY(!page.Searcher()->HasSearch());
}

void BehaviorFormTest::searchPagesTilesAndList()
{
    BehaviorForm page;
    page.resize(1400, 800);
    page.RefreshPage();
    HalvernTest::PopCollector pops(&m_host);
    QVERIFY(search(page, {m_ch1, m_ch2}, true, fixtureAt(12, 0, 0), fixtureAt(13, 0, 0)));
    QCOMPARE(pops.all(), QStringList());
    QCOMPARE(page.AlarmType(), ALARM_TYPE_INTRUSION);
    QCOMPARE(page.PageBar()->GetTotalCount(), 25);
    QCOMPARE(page.PageBar()->GetPageCount(), 3);
    QVERIFY(page.PageBar()->isVisibleTo(&page));
    QCOMPARE(page.Records().size(), 12);
    QCOMPARE(page.Records().first().alarmTime,
             fixtureAt(12, 0, 7).toString(QStringLiteral("yyyy-MM-dd hh:mm:ss")).toStdString());
    QCOMPARE(page.Records().first().devName, std::string("NVR 01"));
    QVERIFY(!page.Records().first().chnName.empty());
    // Twelve tiles, four to a row; the first alarm's picture is shown.
    QCOMPARE(page.Grid()->rowCount(), 3);
    QCOMPARE(page.Grid()->columnCount(), 4);
    QVERIFY(page.PictureView()->HasPicture());
    QVERIFY(page.SavePictureButton()->isEnabled());
    QVERIFY(showsWholePicture(page, 0));

    compareTiles(page);

    // Clicking a tile shows its picture.
    page.Grid()->cellClicked(1, 2);
    QCOMPARE(page.SelectedIndex(), 6);
    QVERIFY(page.Grid()->Tile(6)->IsSelected());
    QVERIFY(!page.Grid()->Tile(0)->IsSelected());

    // Page 2: the same tiles show the next twelve, the first one selected.
    BehaviorShowPicture* first = page.Grid()->Tile(0);
    const std::string firstTime = page.Records().first().alarmTime;
    page.OnPageChangeSearch(12, 12);
    QTRY_VERIFY_WITH_TIMEOUT(!page.IsFetching(), 10000);
    HalvernTest::deliverLibraryEvents();
    QCOMPARE(page.Records().size(), 12);
    QVERIFY(page.Records().first().alarmTime != firstTime);
    QCOMPARE(page.Grid()->Tile(0), first);
    compareTiles(page);
    // The page's own first picture, not the one of the page before.
    QVERIFY(showsWholePicture(page, 0));
    QVERIFY(page.Grid()->Tile(0)->IsSelected());
    QVERIFY(!page.Grid()->Tile(6)->IsSelected());

    // Page 3 asks for offset 24: one record, one row of tiles.
    page.OnPageChangeSearch(24, 12);
    QTRY_VERIFY_WITH_TIMEOUT(!page.IsFetching(), 10000);
    HalvernTest::deliverLibraryEvents();
    QCOMPARE(page.Records().size(), 1);
    QCOMPARE(page.Grid()->rowCount(), 1);
    compareTiles(page);
    QCOMPARE(page.Records().first().alarmTime,
             fixtureAt(12, 48, 7).toString(QStringLiteral("yyyy-MM-dd hh:mm:ss")).toStdString());

    // The list shows the same records; its type column reads the type.
    page.ListModeButton()->click();
    QCOMPARE(page.Results()->currentWidget(), page.List());
    QCOMPARE(page.Model()->rowCount(), 1);
    QCOMPARE(page.Model()->index(0, 3).data(ModelEx::TEXT_ROLE).toString(),
             QStringLiteral("Intrusion Detection"));

    // Reset forgets the search and clears what was found.
    page.ResetButton()->click();
    QVERIFY(!page.Searcher()->HasSearch());
    QVERIFY(page.Records().isEmpty());
    QCOMPARE(page.PageBar()->GetTotalCount(), 0);
    QCOMPARE(page.Results()->currentWidget(), page.Grid());
}

// A tile is 300 x 250; what a record leaves unset keeps its placeholder;
// the frame takes the skin's normal, hovered and selected looks, and the
// looks of a new skin.
void BehaviorFormTest::tilesLookAsTheyShould_data()
{
    HalvernTest::addSkinRows();
}

void BehaviorFormTest::tilesLookAsTheyShould()
{
    QFETCH(int, skin);
    QCOMPARE(lib()->SetSysConfig(SysConfigId::SKIN, &skin), 0);
    StyleSheet* style = StyleSheet::GetInstance();
    BehaviorShowPicture tile;
    QCOMPARE(tile.size(), QSize(300, 250));
    QCOMPARE(tile.PictureLabel()->text(), QStringLiteral("<Pic>"));
    tile.SetBehaviorBean(CBehaviorBean(), QImage());
    CBehaviorBean unknown;
    unknown.alarmType = 1205;
    tile.SetBehaviorBean(unknown, QImage());
    QCOMPARE((QStringList{tile.PictureLabel()->text(), tile.NameLabel()->text(),
                          tile.AlarmLabel()->text(), tile.TimeLabel()->text()}),
             (QStringList{"<Pic>", "<Name>", "<Alarm>", "<Time>"}));
    CBehaviorBean cross;
    cross.alarmType = 905;
    cross.chnName = "Gate";
    tile.SetBehaviorBean(cross, QImage());
    QCOMPARE(tile.AlarmLabel()->text(), QStringLiteral("Cross Line Detection"));
    QCOMPARE(tile.NameLabel()->text(), QStringLiteral("Gate"));

    QCOMPARE(tile.PictureFrame()->styleSheet(), style->GetStyle(562));
    QEvent enter(QEvent::Enter);
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(&tile, &enter);
    QCOMPARE(tile.PictureFrame()->styleSheet(), style->GetStyle(563));
    QApplication::sendEvent(&tile, &leave);
    QCOMPARE(tile.PictureFrame()->styleSheet(), style->GetStyle(562));
    tile.SetSelected(true);
    QCOMPARE(tile.PictureFrame()->styleSheet(), style->GetStyle(564));
    QApplication::sendEvent(&tile, &enter);
    QApplication::sendEvent(&tile, &leave);
    QCOMPARE(tile.PictureFrame()->styleSheet(), style->GetStyle(563));
    QVERIFY(style->GetStyle(562) != style->GetStyle(564));

    // The other skin: the selected tile takes its selected look.
    int other = skin == 0 ? 1 : 0;
    QCOMPARE(lib()->SetSysConfig(SysConfigId::SKIN, &other), 0);
    lib()->ReportEvent(CEventBean(134, 0, 0, -1));
    HalvernTest::deliverLibraryEvents();
    QTRY_COMPARE(tile.PictureFrame()->styleSheet(), style->GetStyle(564));
    QCOMPARE(lib()->SetSysConfig(SysConfigId::SKIN, &skin), 0);
}

// The picture of each alarm shows the second the alarm carries (the strip
// the simulated cameras draw holds it), and the alarm image panel shows the
// picture whole, in its own proportions.
void BehaviorFormTest::picturesShowTheAlarmsOwnTime()
{
    BehaviorForm page;
    page.resize(1400, 800);
    page.show();
    page.RefreshPage();
    QVERIFY(search(page, {m_ch1, m_ch2}, true, fixtureAt(12, 0, 0), fixtureAt(13, 0, 0)));
    for (int i = 0; i < page.Records().size(); ++i) {
        BehaviorShowPicture* tile = page.Grid()->Tile(i);
        QVERIFY(tile);
        const QDateTime shownTime = QDateTime::fromString(tile->TimeLabel()->text(),
                                                          QStringLiteral("yyyy-MM-dd hh:mm:ss"));
        QVERIFY(shownTime.isValid());
        page.Grid()->cellClicked(i / 4, i % 4);
        QTRY_COMPARE(page.SelectedIndex(), i);
        const HalvernTest::PictureStrip strip = HalvernTest::readPictureStrip(
            page.PictureView()->Picture().toImage());
        QVERIFY(strip.valid);
        QCOMPARE(strip.second, shownTime.toSecsSinceEpoch());
    }
    CShowPictureWidget* panel = page.PictureView();
    QVERIFY(panel->isVisible());
    const QSize source = panel->Picture().size();
    const QSize shown = panel->ShownSize();
    QVERIFY(!shown.isEmpty());
    QVERIFY(shown.width() <= panel->width() && shown.height() <= panel->height());
    QVERIFY(shown.width() == panel->width() || shown.height() == panel->height());
    QVERIFY2(qAbs(double(shown.width()) / shown.height() - double(source.width()) / source.height())
                 < 0.02,
             qPrintable(QStringLiteral("%1x%2 of %3x%4")
                            .arg(shown.width())
                            .arg(shown.height())
                            .arg(source.width())
                            .arg(source.height())));
}

void BehaviorFormTest::searchShowsTheFirstRecord_data()
{
    QTest::addColumn<bool>("list");
    QTest::newRow("picture grid") << false;
    QTest::newRow("list") << true;
}

// A search, and a new page, show their first record's picture in either
// view. The list selects its row; the grid marks its tile but selects no
// record until the operator picks one.
void BehaviorFormTest::searchShowsTheFirstRecord()
{
    QFETCH(bool, list);
    BehaviorForm page;
    page.resize(1400, 800);
    page.RefreshPage();
    if (list)
        page.ListModeButton()->click();
    for (int run = 0; run < 2; ++run) {
        if (run == 0) {
            QVERIFY(search(page, {m_ch1, m_ch2}, true, fixtureAt(12, 0, 0), fixtureAt(13, 0, 0)));
        } else {
            // A record picked on the page before.
            if (list)
                emit page.List()->clicked(page.Model()->index(5, 0));
            else
                page.Grid()->cellClicked(1, 1);
            QCOMPARE(page.SelectedIndex(), 5);
            page.OnPageChangeSearch(12, 12);
            QTRY_VERIFY_WITH_TIMEOUT(!page.IsFetching(), 10000);
            HalvernTest::deliverLibraryEvents();
        }
        QVERIFY(showsWholePicture(page, 0));
        QCOMPARE(page.PictureView()->GetPictureIndex(), 0);
        QVERIFY(page.SavePictureButton()->isEnabled());
        QVERIFY(page.Grid()->Tile(0)->IsSelected());
        QVERIFY(!page.Grid()->Tile(5)->IsSelected());
        QCOMPARE(page.SelectedIndex(), list ? 0 : -1);
        if (list)
            QVERIFY(page.List()->selectionModel()->isRowSelected(0, QModelIndex()));
    }
    if (list)
        return;
    // The list then selects the first record; back in the grid it stays
    // the selected one.
    page.ListModeButton()->click();
    QCOMPARE(page.SelectedIndex(), 0);
    QVERIFY(page.List()->selectionModel()->isRowSelected(0, QModelIndex()));
    page.PictureModeButton()->click();
    QCOMPARE(page.SelectedIndex(), 0);
    QVERIFY(page.Grid()->Tile(0)->IsSelected());
    QTRY_VERIFY_WITH_TIMEOUT(!page.IsFetching(), 10000);
}

void BehaviorFormTest::neitherTypeSearchesCrossLine()
{
    BehaviorForm page;
    page.RefreshPage();
    page.CrossLineRadio()->setAutoExclusive(false);
    page.IntrusionRadio()->setAutoExclusive(false);
    page.CrossLineRadio()->setChecked(false);
    page.IntrusionRadio()->setChecked(false);
    page.ChannelPanel()->Model()->SetCheckedIds({m_ch2}, TREE_NODE_DECODER_CHN);
    page.RangeSelector()->SetTimeRange(fixtureAt(12, 0, 0), fixtureAt(13, 0, 0));
    HalvernTest::PopCollector pops(&m_host);
    page.SearchButton()->click();
    QCOMPARE(page.AlarmType(), ALARM_TYPE_CROSS_LINE);
    QTRY_VERIFY_WITH_TIMEOUT(!page.IsFetching(), 10000);
    HalvernTest::deliverLibraryEvents();
    QCOMPARE(pops.all(), QStringList{"No image."});
}

void BehaviorFormTest::emptyResultSaysNoImage()
{
    BehaviorForm page;
    page.RefreshPage();
    HalvernTest::PopCollector pops(&m_host);
    QVERIFY(!search(page, {m_ch1}, true, fixtureAt(14, 0, 0), fixtureAt(15, 0, 0)));
    HalvernTest::deliverLibraryEvents();
    QCOMPARE(pops.all(), QStringList{"No image."});
    QVERIFY(!page.PageBar()->isVisibleTo(&page));
    QCOMPARE(page.PageBar()->GetTotalCount(), 0);
}

void BehaviorFormTest::quickRangeAndManualEdit()
{
    BehaviorForm page;
    page.RefreshPage();
    QTest::mouseClick(page.Last3DaysButton(), Qt::LeftButton);
    QDateTime from;
    QDateTime to;
    page.RangeSelector()->GetTimeRange(from, to);
    const QDate today = QDate::currentDate();
    QCOMPARE(from, QDateTime(today.addDays(-2), QTime(0, 0, 0)));
    QCOMPARE(to, QDateTime(today, QTime(23, 59, 59)));
    QVERIFY(page.Last3DaysButton()->isChecked());
    QVERIFY(!page.TodayButton()->isChecked() && !page.Last7DaysButton()->isChecked());
    QTest::mouseClick(page.Last7DaysButton(), Qt::LeftButton);
    page.RangeSelector()->GetTimeRange(from, to);
    QCOMPARE(from.date(), today.addDays(-6));
    QVERIFY(page.Last7DaysButton()->isChecked() && !page.Last3DaysButton()->isChecked());
    // Editing the range by hand unchecks the quick button.
    page.RangeSelector()->SetTimeRange(fixtureAt(1, 0, 0), fixtureAt(2, 0, 0));
    emit page.RangeSelector()->timeChanged();
    QVERIFY(!page.Last7DaysButton()->isChecked());
    // Space on the focused button sets its range as the mouse does.
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    page.activateWindow();
    page.Last3DaysButton()->setFocus(Qt::TabFocusReason);
    QTRY_VERIFY(page.Last3DaysButton()->hasFocus());
    QTest::keyClick(page.Last3DaysButton(), Qt::Key_Space);
    page.RangeSelector()->GetTimeRange(from, to);
    QCOMPARE(from, QDateTime(today.addDays(-2), QTime(0, 0, 0)));
    QCOMPARE(to, QDateTime(today, QTime(23, 59, 59)));
    QVERIFY(page.Last3DaysButton()->isChecked() && !page.Last7DaysButton()->isChecked());
    page.TodayButton()->click();
    page.RangeSelector()->GetTimeRange(from, to);
    QCOMPARE(from, QDateTime(today, QTime(0, 0, 0)));
    QVERIFY(page.TodayButton()->isChecked() && !page.Last3DaysButton()->isChecked());
}

void BehaviorFormTest::pictureNames_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("saved"); // "" = not saved
    QTest::newRow("plain") << "abc"
                           << "abc.jpg";
    QTest::newRow("with its suffix") << "abc.jpg"
                                     << "abc.jpg";
    QTest::newRow("upper-case suffix") << "abc.JPG"
                                       << "abc.JPG.jpg";
    QTest::newRow("a path upwards") << "../../evil"
                                    << "evil.jpg";
    QTest::newRow("an absolute path") << "/tmp/x/abs"
                                      << "abs.jpg";
    QTest::newRow("parent only") << ".."
                                 << "";
    QTest::newRow("empty") << ""
                           << "";
}

void BehaviorFormTest::pictureNames()
{
    QFETCH(QString, name);
    QFETCH(QString, saved);
    QTemporaryDir dir;
    const QString folder = dir.path() + QStringLiteral("/Image");
    QVERIFY(QDir().mkpath(folder));
    CPicFile pic;
    pic.path = name;
    pic.bytes = QByteArray("\xff\xd8\xff\xe0 picture");
    const QString path = BehaviorExportThread::SavePicture(pic, folder);
    QCOMPARE(path, saved.isEmpty() ? QString() : QDir(folder).filePath(saved));
    // Nothing lands outside the folder.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList());
    if (!saved.isEmpty()) {
        // A file of that name stays as it is.
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("kept");
        f.close();
        QCOMPARE(BehaviorExportThread::SavePicture(pic, folder), path);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), QByteArray("kept"));
    }
}

void BehaviorFormTest::savePictureToSnapshotFolder()
{
    CSnapshotParam param;
    QCOMPARE(lib()->GetSysConfig(SysConfigId::SNAPSHOT, &param), 0);
    param.folder = m_dir.filePath(QStringLiteral("snapshots"));
    QCOMPARE(lib()->SetSysConfig(SysConfigId::SNAPSHOT, &param), 0);
    BehaviorForm page;
    page.RefreshPage();
    QVERIFY(search(page, {m_ch1}, true, fixtureAt(12, 0, 0), fixtureAt(13, 0, 0)));
    HalvernTest::PopCollector pops(&m_host);
    page.SavePictureButton()->click();
    const QString file = QDir(param.folder)
                             .filePath(QString(page.Records().first().picture.path)
                                       + QStringLiteral(".jpg"));
    // The pop-up shortens a long path; the message starts as it should.
    QCOMPARE(pops.all().size(), 1);
    QVERIFY2(pops.all().first().startsWith(QStringLiteral("Image saved successfully (")),
             qPrintable(pops.all().first()));
    QFile saved(file);
    QVERIFY(saved.open(QIODevice::ReadOnly));
    QCOMPARE(saved.readAll(), page.Records().first().picture.bytes);
    QVERIFY(!QImage(file).isNull());
}

void BehaviorFormTest::exportWritesRecordsAndPictures()
{
    BehaviorForm page;
    page.RefreshPage();
    QVERIFY(search(page, {m_ch1, m_ch2}, true, fixtureAt(12, 0, 0), fixtureAt(13, 0, 0)));
    QTemporaryDir out;
    page.Modal().AnswerFiles(HalvernTest::Choose(out.path()));
    QStringList folders;
    for (int run = 0; run < 2; ++run) {
        HalvernTest::PopCollector pops(&m_host);
        page.ExportButton()->click();
        QTRY_COMPARE_WITH_TIMEOUT(pops.total(), 1, 20000);
        // The finish names the file, in the folder this export made.
        folders = QDir(out.path()).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
        QCOMPARE(folders.size(), run + 1);
        const QString csvPath = QDir(QDir(out.path()).filePath(folders.last()))
                                    .filePath(QStringLiteral("Behavior Records.csv"));
        // The pop-up shortens a long text the way it shortens any.
        const PopMsg finished(2, QStringLiteral("Export finished.\n") + csvPath);
        QCOMPARE(pops.all(), QStringList{finished.text});
    }
    // Two exports, two folders, even within one second.
    QCOMPARE(folders.size(), 2);
    const QDir folder(QDir(out.path()).filePath(folders.first()));
    QFile csv(folder.filePath(QStringLiteral("Behavior Records.csv")));
    QVERIFY(csv.open(QIODevice::ReadOnly));
    const QByteArray bytes = csv.readAll();
    QVERIFY(bytes.startsWith("\xef\xbb\xbf")); // UTF-8 with its byte-order mark
    const QStringList lines =
        QString::fromUtf8(bytes.mid(3)).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    QCOMPARE(lines.size(), 26);
    QCOMPARE(lines.first(), QStringLiteral("Device,Channel,Alarm Time,Alarm Type,Image Path,"));
    const QStringList first = lines[1].split(QLatin1Char(','));
    QCOMPARE(first.size(), 5);
    QCOMPARE(first[0], QStringLiteral("NVR 01"));
    QCOMPARE(first[2], fixtureAt(12, 0, 7).toString(QStringLiteral("yyyy-MM-dd hh:mm:ss")));
    QCOMPARE(first[3], QStringLiteral("Intrusion Detection"));
    QVERIFY(first[4].startsWith(folder.filePath(QStringLiteral("Image/"))));
    QVERIFY(!QImage(first[4]).isNull());
    QCOMPARE(QDir(folder.filePath(QStringLiteral("Image"))).entryList(QDir::Files).size(), 25);
}

void BehaviorFormTest::exportNeedsResults()
{
    BehaviorForm page;
    page.RefreshPage();
    HalvernTest::PopCollector pops(&m_host);
    page.ExportButton()->click();
    QCOMPARE(pops.all(), QStringList{"Please search first."});
    // A search cleared by Reset leaves nothing to export either.
    QVERIFY(search(page, {m_ch1}, true, fixtureAt(12, 0, 0), fixtureAt(13, 0, 0)));
    page.ResetButton()->click();
    page.ExportButton()->click();
    QCOMPARE(pops.all(), (QStringList{"Please search first.", "Please search first."}));
}

// An empty result was reported finished before its file was written.
void BehaviorFormTest::emptyExportFinishesWithItsFile()
{
    QTemporaryDir out;
    const QString file = QDir(out.path()).filePath(QStringLiteral("Behavior Records.csv"));
    BehaviorExportThread thread;
    thread.strExportFile = file;
    thread.deviceStatus = 1; // off line: the page's rows, none here
    QList<int> outcomes;
    bool fileThere = false;
    connect(
        &thread, &SuperExportThread::sig_exprotfinished, this,
        [&](const QString&, const QString&, const QString&, int outcome, int) {
            outcomes.append(outcome);
            fileThere = QFile::exists(file);
        },
        Qt::DirectConnection);
    thread.start();
    QVERIFY(thread.wait(20000));
    QCOMPARE(outcomes, QList<int>{SuperExportThread::EXPORT_DONE});
    QVERIFY(fileThere);
}

// Stop ends an export like its finish does: the finish pop-up names the
// file, which keeps the records written until the stop.
void BehaviorFormTest::stoppedExportOffersItsFile()
{
    BehaviorForm page;
    page.RefreshPage();
    QVERIFY(search(page, {m_ch1, m_ch2}, true, fixtureAt(12, 0, 0), fixtureAt(13, 0, 0)));
    QCOMPARE(page.PageBar()->GetTotalCount(), 25);
    QTemporaryDir out;
    page.Modal().AnswerFiles(HalvernTest::Choose(out.path()));
    HalvernTest::PopCollector pops(&m_host);
    // A first export makes the page's export thread.
    page.ExportButton()->click();
    QTRY_COMPARE_WITH_TIMEOUT(pops.total(), 1, 20000);
    QVERIFY(page.Exporter());
    // The next one is held once its first twelve records are written, until
    // Stop has been pressed.
    QSemaphore written;
    QSemaphore goOn;
    const QMetaObject::Connection hold = connect(
        page.Exporter(), &SuperExportThread::sig_progress, page.Exporter(),
        [&](int percent) {
            if (percent > 0 && percent < 100) {
                written.release();
                goOn.tryAcquire(1, 20000);
            }
        },
        Qt::DirectConnection);
    page.ExportButton()->click();
    QVERIFY(written.tryAcquire(1, 20000));
    page.ExportProgress()->StopButton()->click();
    goOn.release();
    QTRY_COMPARE_WITH_TIMEOUT(pops.total(), 2, 20000);
    disconnect(hold);
    QVERIFY(!page.ExportProgress()->isVisible());

    const QStringList folders =
        QDir(out.path()).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
    QCOMPARE(folders.size(), 2);
    const QString csvPath = QDir(QDir(out.path()).filePath(folders.last()))
                                .filePath(QStringLiteral("Behavior Records.csv"));
    const PopMsg finished(2, QStringLiteral("Export finished.\n") + csvPath);
    QCOMPARE(pops.all().last(), finished.text);
    QFile csv(csvPath);
    QVERIFY(csv.open(QIODevice::ReadOnly));
    const QStringList lines =
        QString::fromUtf8(csv.readAll().mid(3)).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    QCOMPARE(lines.size(), 13); // the header and the first twelve records
}

void BehaviorFormTest::leavingKeepsResultsAndPaging()
{
    BehaviorForm page;
    page.SetPageId(TAB_PAGE_BEHAVIOR);
    page.RefreshPage();
    QVERIFY(search(page, {m_ch1, m_ch2}, true, fixtureAt(12, 0, 0), fixtureAt(13, 0, 0)));
    page.OnCurrentPageChanged(TAB_PAGE_PLAYBACK);
    QCOMPARE(page.Records().size(), 12); // what was shown stays
    page.OnCurrentPageChanged(TAB_PAGE_BEHAVIOR);
    QCOMPARE(page.Records().size(), 12);
    // Later pages read with the search's condition.
    page.OnPageChangeSearch(12, 12);
    QTRY_VERIFY_WITH_TIMEOUT(!page.IsFetching(), 10000);
    QCOMPARE(page.Records().size(), 12);
    QCOMPARE(page.Records().first().alarmTime,
             fixtureAt(12, 24, 7).toString(QStringLiteral("yyyy-MM-dd hh:mm:ss")).toStdString());
}

// The records of every page, read by key through the page bar, are those a
// search by handle lists, in its order: forwards with Next, a jump to the
// last page and back to the first.
void BehaviorFormTest::pagesByKeyEqualTheSearchByHandle()
{
    const QDateTime from = fixtureAt(16, 0, 0);
    const QDateTime to = fixtureAt(17, 0, 0);
    CBehaviorStartCond cond;
    cond.chnIds = {m_ch1, m_ch2};
    cond.chnCount = 2;
    cond.begin = uint32_t(from.toSecsSinceEpoch());
    cond.end = uint32_t(to.toSecsSinceEpoch());
    unsigned int handle = SVC_BEHAVIOR_NO_HANDLE;
    QCOMPARE(lib()->BehaviorSearchStart(ALARM_TYPE_INTRUSION, cond, handle), 0);
    unsigned int progress = 0;
    QTRY_VERIFY_WITH_TIMEOUT(
        lib()->BehaviorGetSearchPro(ALARM_TYPE_INTRUSION, handle, progress) == 0 && progress == 100,
        10000);
    CBehaviorSearchInfo info;
    info.handle = handle;
    info.count = 100;
    CBehaviorSearchResult byHandle;
    QCOMPARE(lib()->BehaviorGetSearchData(ALARM_TYPE_INTRUSION, info, byHandle), 0);
    QCOMPARE(lib()->BehaviorSearchStop(ALARM_TYPE_INTRUSION, handle), 0);
    QStringList expected;
    for (const CBehaviorPicInfo& r : byHandle.records)
        expected << QStringLiteral("%1 %2").arg(r.chnId).arg(r.picture.path);
    QCOMPARE(expected.size(), 29);

    BehaviorForm page;
    page.RefreshPage();
    QVERIFY(search(page, {m_ch1, m_ch2}, true, from, to));
    QCOMPARE(page.PageBar()->GetTotalCount(), 29);
    auto shown = [&page]() {
        QStringList rows;
        for (const CBehaviorBean& r : page.Records())
            rows << QStringLiteral("%1 %2").arg(r.chnId).arg(r.picture.path);
        return rows;
    };
    QStringList forwards = shown();
    auto* next = page.PageBar()->findChild<QPushButton*>(QStringLiteral("NextPageBtn"));
    QVERIFY(next);
    for (int p = 2; p <= 3; ++p) {
        next->click();
        QTRY_VERIFY_WITH_TIMEOUT(!page.IsFetching(), 10000);
        forwards += shown();
    }
    QCOMPARE(forwards, expected);
    // The first page again, then the last page by a jump.
    page.OnPageChangeSearch(0, 12);
    QTRY_VERIFY_WITH_TIMEOUT(!page.IsFetching(), 10000);
    QCOMPARE(shown(), expected.mid(0, 12));
    page.OnPageChangeSearch(24, 12);
    QTRY_VERIFY_WITH_TIMEOUT(!page.IsFetching(), 10000);
    QCOMPARE(shown(), expected.mid(24));
    QCOMPARE(page.Grid()->rowCount(), 2);
}

// A second Search while the first still runs: only the second's records,
// count and pop-ups reach the page.
void BehaviorFormTest::newerSearchWins()
{
    BehaviorForm page;
    page.RefreshPage();
    HalvernTest::PopCollector pops(&m_host);
    page.ChannelPanel()->Model()->ClearChecked();
    page.ChannelPanel()->Model()->SetCheckedIds({m_ch1, m_ch2}, TREE_NODE_DECODER_CHN);
    page.IntrusionRadio()->setChecked(true);
    page.RangeSelector()->SetTimeRange(fixtureAt(12, 0, 0), fixtureAt(13, 0, 0));
    page.SearchButton()->click();
    QVERIFY(page.IsFetching());
    // The newer one finds nothing: the older one's records must not show.
    page.RangeSelector()->SetTimeRange(fixtureAt(14, 0, 0), fixtureAt(15, 0, 0));
    page.SearchButton()->click();
    // Idle means every job of both searches has ended, the older one's too.
    QTRY_VERIFY_WITH_TIMEOUT(!page.IsFetching(), 10000);
    QTRY_COMPARE(pops.all(), QStringList{"No image."});
    QVERIFY(page.Records().isEmpty());
    QCOMPARE(page.PageBar()->GetTotalCount(), 0);
    // And the other way round: a search with records replaces an empty one.
    page.SearchButton()->click();
    page.RangeSelector()->SetTimeRange(fixtureAt(16, 0, 0), fixtureAt(17, 0, 0));
    page.SearchButton()->click();
    QTRY_VERIFY_WITH_TIMEOUT(!page.IsFetching(), 10000);
    QCOMPARE(page.PageBar()->GetTotalCount(), 29);
    QCOMPARE(page.Records().size(), 12);
    QCOMPARE(pops.all(), QStringList{"No image."});
}

void BehaviorFormTest::alarmRecordingPlaysAndDownloads()
{
    BehaviorForm page;
    page.resize(1400, 800);
    page.RefreshPage();
    CommonVideoPlayWdt* player = page.Player();
    // Before a record is linked nothing can be played.
    QVERIFY(!player->PlayButton()->isEnabled());
    QVERIFY(search(page, {m_ch1}, true, fixtureAt(12, 0, 0), fixtureAt(13, 0, 0)));

    // The first alarm, at 12:00:07: the recording from 12:00:02 to 12:00:12.
    const int at = LocalToDevTime(m_ch1, fixtureAt(12, 0, 7), 0);
    CRecordBean record = player->PlayRecord();
    QCOMPARE(record.chnId, m_ch1);
    QCOMPARE(record.begin, at - 5);
    QCOMPARE(record.end, at + 5);
    QCOMPARE(record.src, int(SVC_RECORD_SRC_DEVICE));
    QCOMPARE(record.type, 21);
    QVERIFY(player->PlayButton()->isEnabled());
    QVERIFY(player->PauseButton()->isHidden());
    QVERIFY(!player->StopButton()->isEnabled());
    QVERIFY(player->DownloadButton()->isEnabled());

    // Play plays it in the player's own pane.
    player->PlayButton()->click();
    VideoPlay* pane = player->Pane();
    QTRY_VERIFY_WITH_TIMEOUT(pane->GetStatusInfo()->nPlayStatus >= 3, 10000);
    QCOMPARE(pane->GetStatusInfo()->lChnId, m_ch1);
    QVERIFY(player->PlayButton()->isHidden());
    QVERIFY(player->StopButton()->isEnabled());
    // What the library plays in the pane.
    auto played = [pane] {
        CPlayStatusBean status;
        lib()->AvPlayGetStatus(pane->GetHwnd(), status);
        return status;
    };
    // The short table's index 7 is normal speed, 8 double speed.
    player->OnSpeedPlay(8);
    QTRY_COMPARE(played().nPlaySpeed, 4);
    player->OnSpeedPlay(7);
    QTRY_COMPARE(played().nPlaySpeed, 3);
    // Pause, then Play resumes; Stop ends it.
    player->PauseButton()->click();
    QVERIFY(player->IsPaused());
    QVERIFY(player->PauseButton()->isHidden());
    QTRY_COMPARE(played().nPause, 1);
    player->PlayButton()->click();
    QVERIFY(!player->IsPaused());
    QTRY_COMPARE(played().nPause, 0);
    player->StopButton()->click();
    QVERIFY(!player->StopButton()->isEnabled());
    QTRY_COMPARE_WITH_TIMEOUT(pane->GetStatusInfo()->nPlayStatus, 0, 10000);

    // Download offers the alarm's ten seconds, fixed, and makes them a clip.
    HalvernTest::DownloadRecorder downloads;
    bool fixed = false;
    QDateTime shownBegin;
    QDateTime shownEnd;
    HalvernTest::WhenOpen<RecordCut> answer([&](RecordCut* cut) {
        fixed = !cut->oStartTime->isEnabled() && !cut->oEndTime->isEnabled();
        shownBegin = cut->oStartTime->dateTime();
        shownEnd = cut->oEndTime->dateTime();
        cut->oHigh->setChecked(true);
        cut->btnDownloadCut->click();
    });
    player->DownloadButton()->click();
    QVERIFY(answer.opened);
    QVERIFY(fixed);
    QCOMPARE(shownBegin, fixtureAt(12, 0, 2));
    QCOMPARE(shownEnd, fixtureAt(12, 0, 12));
    QTRY_VERIFY_WITH_TIMEOUT(!downloads.ids().empty(), 10000);
    const unsigned int task = downloads.ids().front();
    QVERIFY(downloads.waitState(task, DOWNLOAD_STATE_FINISHED));
    const CDownloadTaskBean done = downloads.last(task);
    const HalvernTest::VideoProbe probe = HalvernTest::probeVideo(done.folder + done.fileName);
    QVERIFY2(probe.ok, qPrintable(done.folder + done.fileName));
    QCOMPARE(probe.streams, QStringList{QStringLiteral("video:h264")});
    QVERIFY2(qAbs(probe.duration - 10) <= 1, qPrintable(QString::number(probe.duration)));
}

// The page's first record and a clicked one have their recordings looked up
// on a thread of their own: the tiles show while the device is still asked,
// Play is offered only once the recording is in, and the answer for the
// record selected last is the one the player keeps.
void BehaviorFormTest::recordingLookedUpOffTheWindow()
{
    RecordingLookupHold gate;
    BehaviorForm page;
    page.resize(1400, 800);
    page.RefreshPage();
    CommonVideoPlayWdt* player = page.Player();
    page.ChannelPanel()->Model()->ClearChecked();
    page.ChannelPanel()->Model()->SetCheckedIds({m_ch1, m_ch2}, TREE_NODE_DECODER_CHN);
    page.IntrusionRadio()->setChecked(true);
    page.RangeSelector()->SetTimeRange(fixtureAt(12, 0, 0), fixtureAt(13, 0, 0));
    page.SearchButton()->click();
    // The page is on screen, its first record shown, while its
    // recording's lookup still waits for the device.
    QTRY_COMPARE_WITH_TIMEOUT(gate->waiting.load(), 1, 10000);
    QTRY_COMPARE_WITH_TIMEOUT(page.Records().size(), 12, 10000);
    QVERIFY(page.Grid()->Tile(0)->IsSelected());
    QVERIFY(page.PictureView()->HasPicture());
    QVERIFY(page.SavePictureButton()->isEnabled());
    QVERIFY(!player->PlayButton()->isEnabled());
    QVERIFY(page.IsFetching());
    // A tile of the other channel clicked meanwhile: its answer wins over
    // the first record's, which comes back after the click.
    const int clicked = 5;
    QVERIFY(page.Records().at(clicked).chnId != page.Records().first().chnId);
    page.Grid()->cellClicked(1, 1);
    QCOMPARE(page.SelectedIndex(), clicked);
    gate->open.release(2);
    QTRY_VERIFY_WITH_TIMEOUT(!page.IsFetching(), 10000);
    QCOMPARE(player->PlayRecord().chnId, page.Records().at(clicked).chnId);
    QCOMPARE(player->PlayRecord().begin, recordingStartOf(page.Records().at(clicked)));
    QVERIFY(player->PlayButton()->isEnabled());
    QCOMPARE(gate->onGui.load(), 0);
}

// Answers that come back too late are dropped: those of a search a newer
// one replaced, and the one of a page closed while its device was asked.
void BehaviorFormTest::olderLookupsAreDropped()
{
    {
        RecordingLookupHold gate;
        BehaviorForm page;
        page.RefreshPage();
        page.ChannelPanel()->Model()->ClearChecked();
        page.ChannelPanel()->Model()->SetCheckedIds({m_ch1}, TREE_NODE_DECODER_CHN);
        page.IntrusionRadio()->setChecked(true);
        page.RangeSelector()->SetTimeRange(fixtureAt(12, 0, 0), fixtureAt(13, 0, 0));
        page.SearchButton()->click();
        QTRY_COMPARE_WITH_TIMEOUT(gate->waiting.load(), 1, 10000);
        const CBehaviorBean older = page.Records().first();
        // The newer search's first record is of the other channel, so its
        // lookup asks the device again.
        page.ChannelPanel()->Model()->ClearChecked();
        page.ChannelPanel()->Model()->SetCheckedIds({m_ch2}, TREE_NODE_DECODER_CHN);
        page.RangeSelector()->SetTimeRange(fixtureAt(16, 0, 0), fixtureAt(17, 0, 0));
        page.SearchButton()->click();
        gate->open.release(2);
        QTRY_VERIFY_WITH_TIMEOUT(!page.IsFetching(), 10000);
        QCOMPARE(page.PageBar()->GetTotalCount(), 19);
        const CBehaviorBean newer = page.Records().first();
        QCOMPARE(older.chnId, m_ch1);
        QCOMPARE(newer.chnId, m_ch2);
        QCOMPARE(page.Player()->PlayRecord().chnId, newer.chnId);
        QCOMPARE(page.Player()->PlayRecord().begin, recordingStartOf(newer));
        QVERIFY(page.Player()->PlayButton()->isEnabled());
    }
    // The page goes while its lookup runs: the answer reaches nothing.
    RecordingLookupHold gate;
    auto* page = new BehaviorForm;
    page->RefreshPage();
    page->ChannelPanel()->Model()->ClearChecked();
    page->ChannelPanel()->Model()->SetCheckedIds({m_ch1}, TREE_NODE_DECODER_CHN);
    page->IntrusionRadio()->setChecked(true);
    page->RangeSelector()->SetTimeRange(fixtureAt(12, 0, 0), fixtureAt(13, 0, 0));
    page->SearchButton()->click();
    QTRY_COMPARE_WITH_TIMEOUT(gate->waiting.load(), 1, 10000);
    gate->open.release(1);
    delete page;
    HalvernTest::deliverLibraryEvents();
}

void BehaviorFormTest::viewerStepsWrapWithinThePage_data()
{
    QTest::addColumn<int>("start");
    QTest::addColumn<bool>("next");
    QTest::addColumn<int>("first");  // after one press
    QTest::addColumn<int>("second"); // after another press of the same button
    QTest::newRow("next inside") << 5 << true << 6 << 7;
    QTest::newRow("previous inside") << 5 << false << 4 << 3;
    QTest::newRow("next on the last") << 11 << true << 0 << 1;
    QTest::newRow("previous on the first") << 0 << false << 11 << 10;
    QTest::newRow("next on the one before the last") << 10 << true << 11 << 0;
}

// The viewer's previous and next buttons step one record each press and
// wrap around within the page, moving the tile selection along.
void BehaviorFormTest::viewerStepsWrapWithinThePage()
{
    QFETCH(int, start);
    QFETCH(bool, next);
    QFETCH(int, first);
    QFETCH(int, second);
    BehaviorForm page;
    page.RefreshPage();
    QVERIFY(search(page, {m_ch1, m_ch2}, true, fixtureAt(12, 0, 0), fixtureAt(13, 0, 0)));
    QCOMPARE(page.Records().size(), 12);
    const int columns = BehaviorFormPicTableWidget::kColumns;
    page.Grid()->cellClicked(start / columns, start % columns);
    QCOMPARE(page.SelectedIndex(), start);
    auto* button = page.PictureView()->findChild<QPushButton*>(
        next ? QStringLiteral("btnNextInPlay") : QStringLiteral("btnPrevInPlay"));
    QVERIFY(button);
    for (int expected : {first, second}) {
        QVERIFY(button->isEnabled());
        button->click();
        QCOMPARE(page.SelectedIndex(), expected);
        QCOMPARE(page.PictureView()->GetPictureIndex(), expected);
        QVERIFY(showsWholePicture(page, expected));
        QVERIFY(page.Grid()->Tile(expected)->IsSelected());
        QVERIFY(!page.Grid()->Tile(start)->IsSelected());
    }
    QTRY_VERIFY_WITH_TIMEOUT(!page.IsFetching(), 10000);
    QCOMPARE(page.Player()->PlayRecord().begin, recordingStartOf(page.Records().at(second)));
}

// A click on an empty cell past the last tile drops the selection, the
// picture and the recording, also one whose lookup answers only after the
// click; the list then selects its first record and loads its recording.
void BehaviorFormTest::emptyCellClearsAndListSelectsFirst()
{
    RecordingLookupHold gate;
    BehaviorForm page;
    page.RefreshPage();
    CommonVideoPlayWdt* player = page.Player();
    page.ChannelPanel()->Model()->ClearChecked();
    page.ChannelPanel()->Model()->SetCheckedIds({m_ch1}, TREE_NODE_DECODER_CHN);
    page.IntrusionRadio()->setChecked(true);
    page.RangeSelector()->SetTimeRange(fixtureAt(16, 0, 0), fixtureAt(17, 0, 0));
    page.SearchButton()->click();
    QTRY_COMPARE_WITH_TIMEOUT(gate->waiting.load(), 1, 10000);
    // Ten records: three rows of tiles, the last two cells empty.
    QTRY_COMPARE_WITH_TIMEOUT(page.Records().size(), 10, 10000);
    QCOMPARE(page.Grid()->rowCount(), 3);
    QVERIFY(page.Grid()->Tile(0)->IsSelected());
    QVERIFY(page.PictureView()->HasPicture());

    page.Grid()->cellClicked(2, 3);
    gate->open.release(10);
    QTRY_VERIFY_WITH_TIMEOUT(!page.IsFetching(), 10000);
    HalvernTest::deliverLibraryEvents();
    QCOMPARE(page.SelectedIndex(), -1);
    QVERIFY(!page.PictureView()->HasPicture());
    for (int i = 0; i < page.Records().size(); ++i)
        QVERIFY2(!page.Grid()->Tile(i)->IsSelected(), qPrintable(QString::number(i)));
    QVERIFY(!player->PlayButton()->isEnabled());
    QVERIFY(!page.SavePictureButton()->isEnabled());
    QVERIFY(!page.PicFullScreenButton()->isEnabled());
    auto* next = page.PictureView()->findChild<QPushButton*>(QStringLiteral("btnNextInPlay"));
    QVERIFY(next);
    QVERIFY(!next->isEnabled());

    page.ListModeButton()->click();
    QCOMPARE(page.Results()->currentWidget(), page.List());
    QCOMPARE(page.SelectedIndex(), 0);
    QVERIFY(page.List()->selectionModel()->isRowSelected(0, QModelIndex()));
    QVERIFY(showsWholePicture(page, 0));
    QTRY_VERIFY_WITH_TIMEOUT(!page.IsFetching(), 10000);
    QCOMPARE(player->PlayRecord().begin, recordingStartOf(page.Records().first()));
    QVERIFY(player->PlayButton()->isEnabled());
    QVERIFY(page.SavePictureButton()->isEnabled());
}

// A tile whose camera's device is offline shows nothing of its record: the
// click says "Failed.", the picture and recording go, and the record picked
// before stays the selected one. Once the device is back the tile shows.
void BehaviorFormTest::tileOfAnOfflineDeviceShowsNothing()
{
    BehaviorForm page;
    page.resize(1400, 800);
    page.RefreshPage();
    QVERIFY(search(page, {m_ch1, m_ch2}, true, fixtureAt(12, 0, 0), fixtureAt(13, 0, 0)));
    page.Grid()->cellClicked(0, 1);
    QTRY_VERIFY_WITH_TIMEOUT(!page.IsFetching(), 10000);
    QCOMPARE(page.SelectedIndex(), 1);
    QVERIFY(page.Player()->PlayButton()->isEnabled());

    const long long nvr = HalvernTest::deviceNamed("NVR 01");
    auto online = [nvr] {
        CDeviceBean d;
        return lib()->DevGetElement(nvr, d) == 0 && SvcIsOnlineStatus(d.status);
    };
    // The tests after this one find the device online, also when a check
    // here fails.
    struct BackOnline
    {
        std::function<bool()> online;
        ~BackOnline()
        {
            if (!QTest::qWaitFor(online, 30000))
                qWarning("the recorder is still off line");
        }
    } backOnline{online};
    std::list<long long> restart{nvr};
    HalvernTest::PopCollector pops(&m_host);
    QCOMPARE(lib()->DevRebootSystem(restart), 0); // offline while it restarts
    QVERIFY(!online());
    page.Grid()->cellClicked(1, 2);
    QCOMPARE(pops.all(), QStringList{"Failed."});
    QVERIFY(!page.PictureView()->HasPicture());
    QVERIFY(!page.SavePictureButton()->isEnabled());
    QVERIFY(!page.PicFullScreenButton()->isEnabled());
    QVERIFY(!page.Player()->PlayButton()->isEnabled());
    QCOMPARE(page.SelectedIndex(), 1);
    QVERIFY(page.Grid()->Tile(6)->IsSelected());
    QVERIFY(!page.Grid()->Tile(1)->IsSelected());

    QTRY_VERIFY_WITH_TIMEOUT(online(), 30000);
    page.Grid()->cellClicked(1, 2);
    QCOMPARE(page.SelectedIndex(), 6);
    QVERIFY(showsWholePicture(page, 6));
    QVERIFY(page.SavePictureButton()->isEnabled());
    QTRY_VERIFY_WITH_TIMEOUT(!page.IsFetching(), 10000);
    QVERIFY(page.Player()->PlayButton()->isEnabled());
    QCOMPARE(pops.all(), QStringList{"Failed."});
}

void BehaviorFormTest::playerControls()
{
    CommonVideoPlayWdt player;
    // Built at normal speed with the slider hidden and no speed text.
    QCOMPARE(player.SpeedSlider()->value(), 11);
    QVERIFY(player.SpeedSlider()->isHidden());
    QVERIFY(player.SpeedLabel()->text().isEmpty());
    player.SelectSpeed(6); // not in the table: no move
    QCOMPARE(player.SpeedSlider()->value(), 11);
    player.SelectSpeed(208);
    QCOMPARE(player.SpeedSlider()->value(), 19);
    player.SelectSpeed(3);
    QCOMPARE(player.SpeedSlider()->value(), 11);
    // With labels the slider names its speed and asks for it.
    QStringList labels;
    for (int i = 0; i < CommonVideoPlayWdt::DefaultSpeedCodes().size(); ++i)
        labels << QString::number(i);
    player.SetSpeedList(CommonVideoPlayWdt::DefaultSpeedCodes(), labels);
    QSignalSpy asked(&player, &CommonVideoPlayWdt::changePlaySpeed);
    player.SpeedSlider()->setValue(13);
    QCOMPARE(player.SpeedLabel()->text(), QStringLiteral("13x"));
    QCOMPARE(asked.last().first().toInt(), 5);

    // A channel the library does not know (or that forbids downloads) leaves
    // Download off while the rest is on.
    CRecordBean unknown;
    unknown.chnId = 987654321;
    player.SetPlayRecord(unknown);
    player.SetCtrlEnabled(true);
    QVERIFY(player.PlayButton()->isEnabled());
    QVERIFY(player.PrevFrameButton()->isEnabled());
    QVERIFY(!player.DownloadButton()->isEnabled());
    QVERIFY(player.StopButton()->isChecked());
    player.SetPlayRecord(CRecordBean{m_ch1, 0, 10, SVC_RECORD_SRC_DEVICE, 21, 0});
    player.SetCtrlEnabled(true);
    QVERIFY(player.DownloadButton()->isEnabled());
    player.SetCtrlEnabled(false);
    QVERIFY(!player.PlayButton()->isEnabled());
    QVERIFY(!player.DownloadButton()->isEnabled());

    // A frame step while playing shows Play without pausing.
    player.SetCtrlEnabled(true);
    player.PlayButton()->click();
    QVERIFY(player.PlayButton()->isHidden());
    player.NextFrameButton()->click();
    QVERIFY(!player.PlayButton()->isHidden());
    QVERIFY(player.PauseButton()->isHidden());
    QVERIFY(!player.IsPaused());
    player.StopButton()->click();

    // The full-screen button only asks the owner; in full screen the bar
    // gives way to the strip when the mouse leaves it.
    QSignalSpy full(&player, &CommonVideoPlayWdt::btnPlayBackFullScreenClicked);
    player.FullScreenButton()->click();
    QCOMPARE(full.size(), 1);
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(player.CtrlBar(), &leave);
    QVERIFY(!player.CtrlBar()->isHidden()); // not in full screen: nothing
    player.SetFullScreenState(true);
    QCOMPARE(player.FullScreenButton()->toolTip(), QStringLiteral("Exit Full Screen"));
    QApplication::sendEvent(player.CtrlBar(), &leave);
    QVERIFY(player.CtrlBar()->isHidden());
    QVERIFY(!player.BlankFrame()->isHidden());
    QEvent enter(QEvent::Enter);
    QApplication::sendEvent(player.BlankFrame(), &enter);
    QVERIFY(!player.CtrlBar()->isHidden());
    QVERIFY(player.BlankFrame()->isHidden());
}

void BehaviorFormTest::fullScreenViewing()
{
    QWidget frame;
    frame.resize(1400, 800);
    auto* page = new BehaviorForm(&frame);
    page->SetPageId(TAB_PAGE_BEHAVIOR);
    page->resize(1400, 800);
    frame.show();
    QVERIFY(QTest::qWaitForWindowExposed(&frame));
    page->RefreshPage();
    QVERIFY(search(*page, {m_ch1}, true, fixtureAt(12, 0, 0), fixtureAt(13, 0, 0)));
    qRegisterMetaType<TAB_PAGE_E>("TAB_PAGE_E");
    QSignalSpy asked(page, &PageForm::sig_full_screen);
    auto lastAsked = [&asked] {
        return qMakePair(qvariant_cast<TAB_PAGE_E>(asked.last().at(0)),
                         asked.last().at(1).toBool());
    };

    // Escape with neither mode on does nothing.
    QTest::keyRelease(page, Qt::Key_Escape);
    QVERIFY(!page->isWindow());
    QCOMPARE(asked.size(), 0);

    // The picture alone on the screen; its bar hides and comes back.
    QTest::mouseClick(page->PicFullScreenButton(), Qt::LeftButton);
    QVERIFY(page->IsPicFullScreen());
    QVERIFY(page->isWindow());
    QCOMPARE(lastAsked(), qMakePair(TAB_PAGE_BEHAVIOR, true));
    QVERIFY(!page->ChannelPanel()->isVisible());
    QVERIFY(!page->SearchButton()->isVisible());
    QVERIFY(!page->Results()->isVisible());
    QVERIFY(!page->DividerButton()->isVisible());
    QVERIFY(!page->Player()->isVisible());
    QVERIFY(page->PictureView()->isVisible());
    QVERIFY(page->PictureBlank()->isVisible());
    QEvent enter(QEvent::Enter);
    QApplication::sendEvent(page->PictureBlank(), &enter);
    QVERIFY(page->PictureCtrl()->isVisible());
    QCOMPARE(page->PicFullScreenButton()->toolTip(), QStringLiteral("Exit Full Screen"));
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(page->PictureCtrl(), &leave);
    QVERIFY(!page->PictureCtrl()->isVisible());
    QVERIFY(page->PictureBlank()->isVisible());
    // Escape restores the page.
    QTest::keyRelease(page, Qt::Key_Escape);
    QVERIFY(!page->IsPicFullScreen());
    QVERIFY(!page->isWindow());
    QCOMPARE(lastAsked(), qMakePair(TAB_PAGE_BEHAVIOR, false));
    QTRY_VERIFY(page->ChannelPanel()->isVisible());
    QVERIFY(page->SearchButton()->isVisible());
    QVERIFY(page->Results()->isVisible());
    QVERIFY(page->DividerButton()->isVisible());
    QVERIFY(page->PageBar()->isVisible());
    QVERIFY(page->PictureCtrl()->isVisible());
    QVERIFY(!page->PictureBlank()->isVisible());
    QCOMPARE(page->RightFrame()->maximumWidth(), 328);
    QCOMPARE(page->PicFullScreenButton()->toolTip(), QStringLiteral("Full Screen"));

    // The recording alone on the screen, through the player's own button.
    QTest::mouseClick(page->Player()->FullScreenButton(), Qt::LeftButton);
    QVERIFY(page->IsPlayFullScreen());
    QVERIFY(page->isWindow());
    QVERIFY(page->Player()->IsFullScreen());
    QVERIFY(page->Player()->isVisible());
    QVERIFY(!page->PictureView()->isVisible());
    QVERIFY(!page->ChannelPanel()->isVisible());
    QVERIFY(page->RightFrame()->maximumWidth() > 328);
    QTest::keyRelease(page, Qt::Key_Escape);
    QVERIFY(!page->IsPlayFullScreen());
    QVERIFY(!page->Player()->IsFullScreen());
    QVERIFY(!page->isWindow());
    QTRY_VERIFY(page->PictureView()->isVisible());
    QVERIFY(page->Player()->CtrlBar()->isVisible());
}

// The thin button beside the results folds the playback-and-picture column
// away, giving its room to the results, and brings it back; Reset brings it
// back too.
void BehaviorFormTest::dividerFoldsTheRightColumn()
{
    BehaviorForm page;
    page.resize(1400, 800);
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    page.RefreshPage();
    QPushButton* divider = page.DividerButton();
    QCOMPARE(divider->size(), QSize(10, 80));
    QVERIFY(divider->isVisible() && divider->isChecked());
    QVERIFY(page.RightFrame()->isVisible());
    const int narrow = page.Results()->width();

    QTest::mouseClick(divider, Qt::LeftButton);
    QVERIFY(!page.RightFrame()->isVisible());
    QVERIFY(divider->isVisible() && !divider->isChecked());
    QTRY_VERIFY(page.Results()->width() > narrow);
    QTest::mouseClick(divider, Qt::LeftButton);
    QVERIFY(page.RightFrame()->isVisible());
    QVERIFY(divider->isChecked());
    QTRY_COMPARE(page.Results()->width(), narrow);

    QTest::mouseClick(divider, Qt::LeftButton);
    QVERIFY(!page.RightFrame()->isVisible());
    QTest::mouseClick(page.ResetButton(), Qt::LeftButton);
    QVERIFY(page.RightFrame()->isVisible());
    QVERIFY(divider->isChecked());
    // The next press hides it again: the button and the column agree.
    QTest::mouseClick(divider, Qt::LeftButton);
    QVERIFY(!page.RightFrame()->isVisible());
}

void BehaviorFormTest::attributeTexts_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");
    QTest::newRow("colour 20") << MixDetectionForm::ColorText(20) << "Other";
    QTest::newRow("colour 19") << MixDetectionForm::ColorText(19) << "Gradated Green";
    QTest::newRow("colour 21") << MixDetectionForm::ColorText(21) << "Unknown";
    QTest::newRow("colour 0") << MixDetectionForm::ColorText(0) << "Unknown";
    QTest::newRow("bag 0") << MixDetectionForm::BagText(0) << "No";
    QTest::newRow("bag 2") << MixDetectionForm::BagText(2) << "Backpack";
    QTest::newRow("glasses 0") << MixDetectionForm::GlassesText(0) << "Unknown";
    QTest::newRow("sleeve 0") << MixDetectionForm::SleeveText(0) << "Unknown";
    QTest::newRow("direction 6") << MixDetectionForm::DirectionText(6) << "Upper Left";
    QTest::newRow("direction 9") << MixDetectionForm::DirectionText(9) << "Lower Right";
    QTest::newRow("direction 10") << MixDetectionForm::DirectionText(10) << "Unknown";
    QTest::newRow("non-motor 3") << MixDetectionForm::NonMotorVehicleTypeText(3) << "Motorcycle";
    QTest::newRow("non-motor 5") << MixDetectionForm::NonMotorVehicleTypeText(5)
                                 << "2-wheel Vehicle";
    QTest::newRow("age 5") << MixDetectionForm::AgeGroupText(5) << "Senior";
    QTest::newRow("age -1") << MixDetectionForm::AgeGroupText(-1) << "Unknown";
    QTest::newRow("speed 4") << MixDetectionForm::SpeedText(4) << "Fast";
    QTest::newRow("yes") << MixDetectionForm::YesNoText(2) << "Yes";
}

void BehaviorFormTest::attributeTexts()
{
    QFETCH(QString, text);
    QFETCH(QString, expected);
    QCOMPARE(text, expected);
}

void BehaviorFormTest::snapshotKeys()
{
    CStructNonMotorVehicleInfo n;
    n.id = 4294967296LL;
    const MixDetectionSnapInfo snap(n);
    QCOMPARE(snap.type, MIXDETECTION_TYPE_NONMOTOR);
    QCOMPARE(snap.key, QStringLiteral("4294967296$2"));
    long long id = 0;
    int kind = -1;
    QVERIFY(MixDetectionSnapInfo::SplitKey(snap.key, id, kind));
    QCOMPARE(id, 4294967296LL);
    QCOMPARE(kind, 2);
    CStructPersonInfo p;
    p.id = 17;
    QCOMPARE(MixDetectionSnapInfo(p).key, QStringLiteral("17$0"));
    QVERIFY(!MixDetectionSnapInfo::SplitKey(QStringLiteral("17"), id, kind));
}

void BehaviorFormTest::cleanupTestCase()
{
    PopInfo::Release();
    lib()->CleanupService();
    CServiceManager::DelInstance();
}

HALVERN_TEST_MAIN(BehaviorFormTest)
#include "tst_behavior_form.moc"
