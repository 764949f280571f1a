// The face live monitoring page: captures of a subscribed camera reach the
// snapshot strip and the counters, the alarm column's lists, modes, kind
// buttons and camera filter, the daily counters kept in config.ini, the
// paced pop-ups and the alarm mails, and the details dialog.

#include "common/ini_store.h"
#include "config/sys_config_dlg.h"
#include "dialogs/pop_info.h"
#include "face/face_live_detail.h"
#include "face/face_live_form.h"
#include "face/face_pic_show.h"
#include "face/face_record_detail.h"
#include "face/face_snap_info_wdt.h"
#include "fake_clock.h"
#include "library_events.h"
#include "library_under_test.h"
#include "message_answerer.h"
#include "pop_reader.h"
#include "service_manager.h"
#include "sim_site.h"
#include "test_env.h"
#include "widgets/combo_box_ex.h"
#include "widgets/pic_table_widget.h"
#include "widgets/picture_enlarge.h"

#include "../../../svc/src/face_capture.h"

#include "common_util.h"

#include <QBuffer>
#include <QDate>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

using HalvernTest::lib;

namespace {

const N_HWND kPaneA = N_HWND(0x1001);
const N_HWND kPaneB = N_HWND(0x1002);

QString configPath()
{
    return CCommonUtil::GetDefaultDataPath() + QStringLiteral("config.ini");
}

QString storedCount(const char* key)
{
    return IniStore::ReadText(configPath(), QStringLiteral("FacePeopleCount"), QLatin1String(key));
}

CFaceRecordLogInfo faceRecord(COMMON_ID id, int kind, bool snap, CHN_ID chn, N_TIME_T time)
{
    CFaceRecordLogInfo r;
    r.id = id;
    r.kind = kind;
    r.snapFlag = snap ? 1 : 0;
    r.chnId = chn;
    r.chnName = "Gate";
    r.time = time;
    return r;
}

void setPrevention(int unit, const QString& threshold, int mask, int temperature, int popup,
                   int mail)
{
    CPreventionParam p;
    p.temperatureUnit = unit;
    p.threshold = threshold;
    p.maskDetection = mask;
    p.temperatureDetection = temperature;
    p.popupWindow = popup;
    p.sendMail = mail;
    QCOMPARE(lib()->SetSysConfig(203, &p), 0);
}

QList<COMMON_ID> idsOf(const QListWidget* list)
{
    QList<COMMON_ID> ids;
    for (int i = 0; i < list->count(); ++i)
        ids << static_cast<CustomListWidgetItem*>(list->item(i))->GetRecord().id;
    return ids;
}

} // namespace

class FaceLiveFormTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void subscribedCapturesReachStripAndCounters();
    void countingAndNotifying_data();
    void countingAndNotifying();
    void popupsPacedMailsEach();
    void letters_data();
    void letters();
    void listsKeepTwentyNewest();
    void floodBeyondTheBoundSaysWhatWasNotShown();
    void kindButtonsAndCameraFilter();
    void maskModeShowsAbnormalOnly();
    void settingsDialogChangeReachesNextCapture();
    void countersFollowTheDay();
    void detailsButtonsAndNavigation();
    void faceBoxScalesToPicture();
    void sceneAndComparisonPictures();
    void cleanupTestCase();

private:
    long long m_chn = -1;
};

void FaceLiveFormTest::initTestCase()
{
    HalvernTest::writeSite({{"Recorders", 0},
                            {"Cameras", 1},
                            {"ThermalCameras", "1"},
                            {"FaceCaptureMs", 0},
                            {"AccessPassMs", 0}});
    QCOMPARE(lib()->StartupService(), 0);
    QCOMPARE(HalvernTest::loginAdmin(), 0);
    std::list<long long> ids;
    lib()->DevGetDeviceList(DEVICE_TYPE_ENCODER, ids);
    QVERIFY(!ids.empty());
    std::list<CChannelBean> chans;
    lib()->DevGetChannelList(ids.front(), CHANNEL_TYPE_VIDEO, 0, chans);
    QVERIFY(!chans.empty());
    m_chn = chans.front().chnId;
}

void FaceLiveFormTest::init()
{
    QFile::remove(configPath());
    setPrevention(1, QStringLiteral("37.3"), 1, 1, 1, 0);
}

void FaceLiveFormTest::subscribedCapturesReachStripAndCounters()
{
    FaceLiveForm page;
    page.OnPanelPlayChange(VIDEO_PLAY_LIVE, m_chn, kPaneA);
    page.OnPanelPlayChange(VIDEO_PLAY_LIVE, m_chn, kPaneB);
    QCOMPARE(page.LiveChannels(), QList<qint64>{m_chn});
    QVERIFY(FaceLiveIsPlayingChannel(m_chn));

    svc::FaceCaptureSpec spec;
    spec.seed = 77;
    spec.stranger = 3;
    QCOMPARE(svc::captureFace(m_chn, spec), 0);
    QTRY_COMPARE(page.SnapList()->count(), 1);
    QVERIFY(qobject_cast<FaceSnapInfoWdt*>(page.SnapList()->itemWidget(page.SnapList()->item(0))));
    QCOMPARE(page.TotalCount(), 1u);
    // The change reaches the file within its second.
    QTRY_COMPARE(storedCount("TotalNumber"), QStringLiteral("1"));
    QCOMPARE(storedCount("Date"), QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd")));

    // One pane stops: the channel still plays in the other.
    page.OnPanelPlayChange(VIDEO_PLAY_NONE, 0, kPaneA);
    QCOMPARE(page.LiveChannels(), QList<qint64>{m_chn});
    page.OnPanelPlayChange(VIDEO_PLAY_NONE, 0, kPaneB);
    QVERIFY(page.LiveChannels().isEmpty());
    QVERIFY(!FaceLiveIsPlayingChannel(m_chn));
    spec.seed = 78;
    QCOMPARE(svc::captureFace(m_chn, spec), 0);
    HalvernTest::deliverLibraryEvents();
    QCOMPARE(page.SnapList()->count(), 1);

    // "Clear Statistics" from the statistics bar.
    auto* clear = page.findChild<QPushButton*>(QStringLiteral("btnZeroClear"));
    QVERIFY(clear);
    QTest::mouseClick(clear, Qt::LeftButton);
    QCOMPARE(page.TotalCount(), 0u);
    QCOMPARE(page.findChild<QLabel*>(QStringLiteral("FaceTotalNumLabel"))->text(),
             QStringLiteral("0"));
    // Written off the GUI thread.
    QTRY_COMPARE(storedCount("TotalNumber"), QStringLiteral("0"));
}

void FaceLiveFormTest::countingAndNotifying_data()
{
    QTest::addColumn<int>("unit");
    QTest::addColumn<QString>("threshold");
    QTest::addColumn<int>("maskDetection");
    QTest::addColumn<float>("temperature");
    QTest::addColumn<int>("mask");
    QTest::addColumn<bool>("live");
    QTest::addColumn<int>("abnormalCounted");
    QTest::addColumn<int>("noMaskCounted");
    QTest::addColumn<int>("total");
    QTest::addColumn<int>("notified");
    QTest::newRow("99.5 F, 37.5 C: notified, not counted")
        << 0 << "99.5" << 1 << 37.5f << 2 << true << 0 << 0 << 1 << 1;
    QTest::newRow("99.5 F, 37.6 C: both")
        << 0 << "99.5" << 1 << 37.6f << 2 << true << 1 << 0 << 1 << 1;
    QTest::newRow("mask detection off")
        << 1 << "37.3" << 0 << 36.5f << 1 << true << 0 << 0 << 1 << 0;
    QTest::newRow("no mask counted") << 1 << "37.3" << 1 << 36.5f << 1 << true << 0 << 1 << 1 << 1;
    QTest::newRow("camera no pane plays")
        << 1 << "37.3" << 1 << 38.0f << 1 << false << 0 << 0 << 0 << 1;
}

void FaceLiveFormTest::countingAndNotifying()
{
    QFETCH(int, unit);
    QFETCH(QString, threshold);
    QFETCH(int, maskDetection);
    QFETCH(float, temperature);
    QFETCH(int, mask);
    QFETCH(bool, live);
    QFETCH(int, abnormalCounted);
    QFETCH(int, noMaskCounted);
    QFETCH(int, total);
    QFETCH(int, notified);
    setPrevention(unit, threshold, maskDetection, 1, 1, 1);
    QWidget host;
    HalvernTest::resetPop(&host);
    FaceLiveForm page;
    const CHN_ID chn = 9001;
    if (live)
        page.OnPanelPlayChange(VIDEO_PLAY_LIVE, chn, kPaneA);
    CFaceRecordLogInfo r = faceRecord(1, 4, true, chn, 1000);
    r.temperature = temperature;
    r.mask = mask;
    page.HandleRecord(r);
    QCOMPARE(int(page.AbnormalTemperatureCount()), abnormalCounted);
    QCOMPARE(int(page.NoMaskCount()), noMaskCounted);
    QCOMPARE(int(page.TotalCount()), total);
    // The card is added whether the camera plays here or not.
    QCOMPARE(page.SnapList()->count(), 1);
    QCOMPARE(page.PopupsRaised(), notified);
    // The face pop-up is on screen (or waiting) for a notified record.
    QCOMPARE(HalvernTest::popCount() > 0, notified > 0);
    QCOMPARE(page.LettersQueued(), notified);
    page.OnPanelPlayChange(VIDEO_PLAY_NONE, 0, kPaneA);
}

void FaceLiveFormTest::popupsPacedMailsEach()
{
    HalvernTest::FakeClock clock;
    setPrevention(1, QStringLiteral("37.3"), 1, 1, 1, 1);
    QWidget host;
    HalvernTest::resetPop(&host);
    FaceLiveForm page;
    CFaceRecordLogInfo r = faceRecord(1, 4, true, 5, 1000);
    r.temperature = 38.2f;
    page.HandleRecord(r);
    clock.advance(2900);
    r.id = 2;
    page.HandleRecord(r);
    QCOMPARE(page.PopupsRaised(), 1);
    QCOMPARE(page.LettersQueued(), 2);
    clock.advance(200);
    r.id = 3;
    page.HandleRecord(r);
    QCOMPARE(page.PopupsRaised(), 2);
    QCOMPARE(page.LettersQueued(), 3);
}

void FaceLiveFormTest::letters_data()
{
    QTest::addColumn<int>("unit");
    QTest::addColumn<float>("temperature");
    QTest::addColumn<int>("mask");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QStringList>("lines");
    QTest::newRow("celsius") << 1 << 37.54f << 2 << "Gate"
                             << QStringList{"Alarm Source: Gate", "Mask Type: Mask",
                                            QString::fromUtf8("Temperature: 37.5(\u2103)")};
    QTest::newRow("fahrenheit") << 0 << 37.5f << 1 << "Gate"
                                << QStringList{"Mask Type: No Mask",
                                               QString::fromUtf8("Temperature: 99.5(\u2109)")};
    QTest::newRow("unmeasured") << 1 << 0.0f << 1 << "Gate" << QStringList{"Temperature: Unknown"};
    QTest::newRow("odd mask state")
        << 1 << 36.0f << 7 << "Gate" << QStringList{"Mask Type: Unknown"};
    QTest::newRow("markup in a name")
        << 1 << 38.0f << 1 << "<b>Hall & Co</b>"
        << QStringList{"Alarm Source: &lt;b&gt;Hall &amp; Co&lt;/b&gt;"};
}

void FaceLiveFormTest::letters()
{
    QFETCH(int, unit);
    QFETCH(float, temperature);
    QFETCH(int, mask);
    QFETCH(QString, name);
    QFETCH(QStringList, lines);
    CPreventionParam p;
    p.temperatureUnit = unit;
    CFaceRecordLogInfo r = faceRecord(1, 4, true, 5, 1000);
    r.temperature = temperature;
    r.mask = mask;
    r.chnName = name.toStdString();
    r.snapshot.id = "snap-7";
    const CEmailLetter letter = FaceLiveForm::ComposeLetter(r, p);
    QCOMPARE(letter.subject, std::string("Alarm Mail"));
    QCOMPARE(letter.snapPicId, std::string("snap-7"));
    const QStringList body = QString::fromStdString(letter.body).split(QStringLiteral("<br>"));
    QCOMPARE(body.size(), 4);
    QCOMPARE(body[0], QStringLiteral("Alarm Time: ") + CCommonUtil::GetLocalTimeString(1000));
    for (const QString& line : lines)
        QVERIFY2(body.contains(line), qPrintable(body.join('|')));
}

void FaceLiveFormTest::listsKeepTwentyNewest()
{
    setPrevention(1, QStringLiteral("37.3"), 0, 0, 0, 0);
    FaceLiveForm page;
    for (int i = 1; i <= 21; ++i)
        page.HandleRecord(faceRecord(i, 0, i == 21, 5, 1000 + i));
    QCOMPARE(page.MatchRecords().size(), 20);
    QCOMPARE(page.MatchRecords().first().id, 2LL);
    QCOMPARE(page.AllList()->count(), 20);
    // Newest at the top.
    QCOMPARE(idsOf(page.AllList()).first(), 21LL);
    QCOMPARE(idsOf(page.AllList()).last(), 2LL);
    // A match that is also a snapshot gives both cards.
    QCOMPARE(idsOf(page.SnapList()), QList<COMMON_ID>{21});

    // Not-match records merge in by time; on equal times the not-match one
    // is newer.
    page.RefreshForm();
    page.HandleRecord(faceRecord(1, 0, false, 5, 100));
    page.HandleRecord(faceRecord(2, 1, false, 5, 100));
    page.HandleRecord(faceRecord(3, 0, false, 5, 101));
    QCOMPARE(idsOf(page.AllList()), (QList<COMMON_ID>{3, 2, 1}));
}

// Regression: a flood of captures into a page whose GUI thread could not keep
// up queued every copy. The oldest beyond the bound go, and the page says how
// many it did not show; the library's own reports of what it dropped add up.
void FaceLiveFormTest::floodBeyondTheBoundSaysWhatWasNotShown()
{
    setPrevention(1, QStringLiteral("37.3"), 0, 0, 0, 0);
    FaceLiveForm page;
    auto* note = page.findChild<QLabel*>(QStringLiteral("RecordsNotShown"));
    QVERIFY(note);
    QVERIFY(note->isHidden());
    auto* bridge = page.findChild<ObserverBridgeBase*>(QString(), Qt::FindDirectChildrenOnly);
    auto* observer = dynamic_cast<IObserver<CEventBean>*>(bridge);
    QVERIFY(observer);
    // As the library thread hands them over while this thread is busy.
    const int flood = int(ObserverBridgeBase::kMaxRecords) + 250;
    // Captures that make no card (neither a match nor a miss), the last one
    // a match, so that taking them costs the page little.
    for (int i = 1; i <= flood; ++i) {
        auto* record = new CFaceRecordLogInfo(
            faceRecord(i, i == flood ? 0 : 2, false, 5, 1000 + i));
        CEventBean e(SvcEvent::FACE_RECORD, 0, reinterpret_cast<long long>(record), 0);
        observer->Update(&e);
    }
    QTRY_COMPARE(bridge->Pending(), size_t(0));
    QVERIFY(!note->isHidden());
    QCOMPARE(note->text(), QStringLiteral("250 captures not shown"));
    QCOMPARE(page.MatchRecords().last().id, COMMON_ID(flood));

    // What the library itself could not hand over counts too.
    lib()->ReportEvent(CEventBean(SvcEvent::RECORDS_DROPPED, SvcEvent::FACE_RECORD, 40, 0));
    lib()->ReportEvent(CEventBean(SvcEvent::RECORDS_DROPPED, SvcEvent::VEHICLE_RECORD, 9, 0));
    HalvernTest::deliverLibraryEvents();
    QCOMPARE(note->text(), QStringLiteral("290 captures not shown"));

    // A new session starts with nothing missed.
    page.RefreshForm();
    QVERIFY(note->isHidden());
}

void FaceLiveFormTest::kindButtonsAndCameraFilter()
{
    setPrevention(1, QStringLiteral("37.3"), 0, 0, 0, 0);
    FaceLiveForm page;
    page.show();
    page.OnPanelPlayChange(VIDEO_PLAY_LIVE, 5, kPaneA);
    page.HandleRecord(faceRecord(1, 0, false, 5, 100));
    page.HandleRecord(faceRecord(2, 1, false, 6, 101));
    page.HandleRecord(faceRecord(3, 0, false, 6, 102));

    // Only match alarms.
    QTest::mouseClick(page.NoMatchButton(), Qt::LeftButton);
    QVERIFY(page.MatchList()->isVisible());
    QVERIFY(!page.AllList()->isVisible());
    QCOMPARE(idsOf(page.MatchList()), (QList<COMMON_ID>{3, 1}));
    // Neither kind: the column is empty and stays so.
    QTest::mouseClick(page.MatchButton(), Qt::LeftButton);
    QVERIFY(page.AllList()->isVisible());
    QCOMPARE(page.AllList()->count(), 0);
    page.HandleRecord(faceRecord(4, 0, false, 5, 103));
    QCOMPARE(page.AllList()->count(), 0);
    QTest::mouseClick(page.MatchButton(), Qt::LeftButton);
    QTest::mouseClick(page.NoMatchButton(), Qt::LeftButton);
    QCOMPARE(idsOf(page.AllList()), (QList<COMMON_ID>{4, 3, 2, 1}));

    // Live cameras only: camera 6 plays in no pane.
    page.FilterBox()->setCurrentIndex(1);
    QCOMPARE(idsOf(page.AllList()), (QList<COMMON_ID>{4, 1}));
    page.HandleRecord(faceRecord(5, 0, false, 6, 104));
    QCOMPARE(idsOf(page.AllList()), (QList<COMMON_ID>{4, 1}));
    // A pane starts playing camera 6: its alarms show.
    page.OnPanelPlayChange(VIDEO_PLAY_LIVE, 6, kPaneB);
    QCOMPARE(idsOf(page.AllList()), (QList<COMMON_ID>{5, 4, 3, 2, 1}));
    page.OnPanelPlayChange(VIDEO_PLAY_NONE, 0, kPaneB);
    page.FilterBox()->setCurrentIndex(0);
    QCOMPARE(page.AllList()->count(), 5);
    page.OnPanelPlayChange(VIDEO_PLAY_NONE, 0, kPaneA);

    // The record mode box's "More >" buttons jump to the record tabs.
    QSignalSpy jumps(&page, &FaceLiveForm::sigJmpMenu);
    QTest::mouseClick(page.findChild<QPushButton*>(QStringLiteral("btnMoreAlarm")), Qt::LeftButton);
    QTest::mouseClick(page.findChild<QPushButton*>(QStringLiteral("btnMoreSnap")), Qt::LeftButton);
    QCOMPARE(jumps.size(), 2);
    QCOMPARE(jumps[0][0].toInt(), 23);
    QCOMPARE(jumps[1][0].toInt(), 24);
}

void FaceLiveFormTest::maskModeShowsAbnormalOnly()
{
    setPrevention(1, QStringLiteral("37.3"), 1, 1, 0, 0);
    FaceLiveForm page;
    page.show();
    page.HandleRecord(faceRecord(1, 0, false, 5, 100));
    page.ModeBox()->setCurrentIndex(1);
    QVERIFY(page.StatisticsBar()->isVisible());
    QVERIFY(!page.MatchButton()->isVisible());
    QCOMPARE(page.AllList()->count(), 0);
    CFaceRecordLogInfo atThreshold = faceRecord(2, 4, true, 5, 101);
    atThreshold.temperature = 37.3f;
    page.HandleRecord(atThreshold);
    QCOMPARE(page.AllList()->count(), 0);
    CFaceRecordLogInfo hot = faceRecord(3, 4, true, 5, 102);
    hot.temperature = 37.4f;
    page.HandleRecord(hot);
    QCOMPARE(idsOf(page.AllList()), QList<COMMON_ID>{3});
    // Shown as an alarm card; the strip keeps the snapshot.
    QCOMPARE(page.CombinedRecords().first().snapFlag, 0);
    QCOMPARE(page.SnapList()->count(), 2);
    // Back to comparison: only what arrived in that mode.
    page.ModeBox()->setCurrentIndex(0);
    QVERIFY(!page.StatisticsBar()->isVisible());
    QCOMPARE(idsOf(page.AllList()), QList<COMMON_ID>{1});
}

// The page keeps the settings it read; a threshold saved in the settings
// dialog while it is open decides the next capture.
void FaceLiveFormTest::settingsDialogChangeReachesNextCapture()
{
    setPrevention(1, QStringLiteral("37.3"), 1, 1, 0, 0);
    QWidget host;
    HalvernTest::resetPop(&host);
    FaceLiveForm page;
    page.ModeBox()->setCurrentIndex(1);
    CFaceRecordLogInfo warm = faceRecord(1, 4, true, 5, 100);
    warm.temperature = 37.6f;
    page.HandleRecord(warm);
    QCOMPARE(idsOf(page.AllList()), QList<COMMON_ID>{1});

    {
        SysConfigDlg dlg(0, &host);
        auto* edit = HalvernTest::child<QLineEdit>(&dlg, "oTempEdit");
        edit->setText(QStringLiteral("38"));
        HalvernTest::child<QPushButton>(&dlg, "btnApply")->click();
    }
    CPreventionParam stored;
    QCOMPARE(lib()->GetSysConfig(SysConfigId::PREVENTION, &stored), 0);
    QCOMPARE(stored.threshold, QStringLiteral("38"));

    warm.id = 2;
    page.HandleRecord(warm);
    QCOMPARE(idsOf(page.AllList()), QList<COMMON_ID>{1});
    CFaceRecordLogInfo hot = faceRecord(3, 4, true, 5, 102);
    hot.temperature = 38.2f;
    page.HandleRecord(hot);
    QCOMPARE(idsOf(page.AllList()), (QList<COMMON_ID>{3, 1}));

    // Restoring the defaults from the page is a write as well: temperature
    // detection is off by default.
    {
        SysConfigDlg dlg(SysConfigDlg::PAGE_PREVENTION, &host);
        HalvernTest::MessageAnswerer yes;
        HalvernTest::child<QPushButton>(&dlg, "btnDefault")->click();
    }
    QCOMPARE(lib()->GetSysConfig(SysConfigId::PREVENTION, &stored), 0);
    QCOMPARE(stored.temperatureDetection, 0);
    hot.id = 4;
    page.HandleRecord(hot);
    QCOMPARE(idsOf(page.AllList()), (QList<COMMON_ID>{3, 1}));
}

void FaceLiveFormTest::countersFollowTheDay()
{
    HalvernTest::FakeClock clock;
    const QString group = QStringLiteral("FacePeopleCount");
    auto store = [&](const QDate& day) {
        QVERIFY(IniStore::WriteValues(configPath(), group,
                                      {{QStringLiteral("TotalNumber"), 7},
                                       {QStringLiteral("NomaskNumber"), 3},
                                       {QStringLiteral("TemperatureAbnormalNumber"), 2},
                                       {QStringLiteral("Date"), day.toString(Qt::ISODate)}}));
    };
    store(QDate::currentDate().addDays(-1));
    {
        FaceLiveForm page;
        QCOMPARE(page.TotalCount() + page.NoMaskCount() + page.AbnormalTemperatureCount(), 0u);
        QTRY_COMPARE(storedCount("TotalNumber"), QStringLiteral("0"));
    }
    store(QDate::currentDate());
    // Read before the page arms its end-of-day timer: however long the page
    // takes to build, moving the clock from here passes the timer's moment.
    const QDateTime now = QDateTime::currentDateTime();
    FaceLiveForm page;
    QCOMPARE(page.TotalCount(), 7u);
    QCOMPARE(page.NoMaskCount(), 3u);
    QCOMPARE(page.AbnormalTemperatureCount(), 2u);
    // The end of the day clears them.
    clock.advance(now.msecsTo(QDateTime(now.date(), QTime(23, 59, 59, 999))) + 1000);
    QCOMPARE(page.TotalCount() + page.NoMaskCount() + page.AbnormalTemperatureCount(), 0u);
    QCOMPARE(page.findChild<QLabel*>(QStringLiteral("FaceTempAbnLabel"))->text(),
             QStringLiteral("0"));
}

void FaceLiveFormTest::detailsButtonsAndNavigation()
{
    setPrevention(1, QStringLiteral("37.3"), 0, 0, 0, 0);
    FaceLiveForm page;
    for (int i = 1; i <= 3; ++i)
        page.HandleRecord(faceRecord(9000 + i, 0, false, 5, 100 + i));
    QListWidget* list = page.AllList();
    FaceLiveDetail* detail = page.Detail();
    QStringList seen;
    bool checked = false;
    auto inspect = [&] {
        // Row 0 of three: the newest.
        seen << detail->Title()->text();
        QVERIFY(!detail->AddButton()->isVisibleTo(detail));
        QVERIFY(detail->PreButton()->isEnabled());
        QVERIFY(!detail->NextButton()->isEnabled());
        QCOMPARE(detail->Record().id, 9003LL);
        QTest::mouseClick(detail->PreButton(), Qt::LeftButton);
        QCOMPARE(detail->Record().id, 9002LL);
        QTest::mouseClick(detail->PreButton(), Qt::LeftButton);
        QCOMPARE(detail->Record().id, 9001LL);
        QVERIFY(!detail->PreButton()->isEnabled());
        QVERIFY(detail->NextButton()->isEnabled());
        // A newer record arrives while the dialog is open: the buttons follow
        // the list the page reports, and the next step starts from the card
        // on show.
        page.HandleRecord(faceRecord(9004, 0, false, 5, 104));
        QVERIFY(!detail->PreButton()->isEnabled());
        QTest::mouseClick(detail->NextButton(), Qt::LeftButton);
        QCOMPARE(detail->Record().id, 9002LL);
        // No scene picture stored for these records: the unknown picture,
        // without enlarging.
        QVERIFY(!detail->Viewer()->enlargeable);
        checked = true;
    };
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    // The dialog is modal: it is looked at, then closed, from the event loop.
    QTimer::singleShot(0, this, [&] {
        inspect();
        detail->reject();
    });
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier,
                      list->visualItemRect(list->item(0)).center());
    QVERIFY(checked);
    QCOMPARE(seen, QStringList{"Match Info"});

    // A snapshot offers the face to a library.
    page.HandleRecord(faceRecord(9009, 4, true, 5, 200));
    detail->SetRecord(static_cast<CustomListWidgetItem*>(page.SnapList()->item(0))->GetRecord(), 0,
                      1);
    QCOMPARE(detail->Title()->text(), QStringLiteral("Snap Info"));
    QVERIFY(detail->AddButton()->isVisibleTo(detail));
    QVERIFY(!detail->PreButton()->isEnabled());
    QVERIFY(!detail->NextButton()->isEnabled());
}

void FaceLiveFormTest::faceBoxScalesToPicture()
{
    CFaceRecordLogInfo r;
    r.faceLeft = 2500;
    r.faceTop = 2500;
    r.faceWidth = 5000;
    r.faceHeight = 5000;
    const QRect full = FaceLiveDetail::FaceBox(r, 1920, 1080);
    QCOMPARE(full.topLeft(), QPoint(480, 270));
    QCOMPARE(full.bottomRight(), QPoint(1440, 810));
    const QRect view = FaceLiveDetail::FaceBox(r, 618, 418);
    QCOMPARE(view.topLeft(), QPoint(154, 104));
    QCOMPARE(view.bottomRight(), QPoint(463, 313));
}

void FaceLiveFormTest::sceneAndComparisonPictures()
{
    QImage scene(1920, 1080, QImage::Format_RGB32);
    scene.fill(Qt::white);
    CFaceRecordLogInfo r;
    QBuffer buffer(&r.scene.bytes);
    buffer.open(QIODevice::WriteOnly);
    scene.save(&buffer, "PNG");
    r.faceLeft = 5000;
    r.faceTop = 5000;
    r.faceWidth = 1000;
    r.faceHeight = 2000;
    // The pass-through details: 300 wide, the height in proportion, the face
    // framed on both pictures.
    PictureEnlarge viewer;
    FaceRecordFields::ShowScene(&viewer, r, 300, 0);
    QVERIFY(viewer.enlargeable);
    const QImage full = viewer.SourcePicture().toImage();
    QCOMPARE(full.size(), QSize(1920, 1080));
    // The frame's edges, 2 pixels wide, run along x = 960 and x = 1152.
    auto redNear = [&full](int x, int y) {
        for (int dx = -1; dx <= 1; ++dx)
            if (full.pixelColor(x + dx, y) == QColor(Qt::red))
                return true;
        return false;
    };
    QVERIFY(redNear(960, 600));
    QVERIFY(redNear(1152, 600));
    QVERIFY(!redNear(1056, 600));
    QVERIFY(!redNear(900, 600));
    // No scene: the default picture, nothing to enlarge.
    CFaceRecordLogInfo empty;
    FaceRecordFields::ShowScene(&viewer, empty, 300, 0);
    QVERIFY(!viewer.enlargeable);

    // Side by side: a matched face with its similarity along the bottom.
    FacePicShow show;
    show.resize(269, 196);
    CFaceRecordLogInfo match = r;
    match.kind = 0;
    match.similarity = 92;
    match.scene.bytes.clear();
    show.SetRecord(match);
    QCOMPARE(show.SimilarityLabel()->text(), QStringLiteral("92%"));
    QCOMPARE(show.SimilarityLabel()->geometry(), QRect(10, 196 - 30, 269 - 20, 20));
    QCOMPARE(show.SnapLabel()->pixmap(Qt::ReturnByValue).size(), QSize(154, 186));
    show.resize(300, 220);
    show.show();
    QTRY_COMPARE(show.SimilarityLabel()->geometry(),
                 QRect(10, show.height() - 30, show.width() - 20, 20));
    show.ShowDefaultPicture();
    QVERIFY(!show.StandardLabel()->isVisibleTo(&show));
    show.SetRecord(match);
    QVERIFY(show.StandardLabel()->isVisibleTo(&show));
}

void FaceLiveFormTest::cleanupTestCase()
{
    PopInfo::Release();
    lib()->CleanupService();
    CServiceManager::DelInstance();
}

HALVERN_TEST_MAIN(FaceLiveFormTest)
#include "tst_face_live_form.moc"
