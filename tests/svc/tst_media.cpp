// Live video in pane handles: the library paints the channel into the
// widget behind the handle, reports play state and errors to the handle's
// observer on its own thread, changes streams, stops, and forgets handles.

#include "event_recorder.h"
#include "library_under_test.h"
#include "picture_strip.h"
#include "service_manager.h"
#include "sim_site.h"
#include "test_env.h"

#include <QApplication>
#include <QDateTime>
#include <QFile>
#include <QImage>
#include <QSet>
#include <QSettings>
#include <QWidget>
#include <QtTest>

#include <memory>
#include <mutex>

using HalvernTest::lib;

namespace {

// Records the events of one handle, as a pane's observer would receive them.
class HandleRecorder : public IObserver<CEventBean>
{
public:
    void Update(CEventBean* event) override
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_seen.push_back({*event, QThread::currentThread()});
    }
    QList<QPair<int, long long>> events() const
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        QList<QPair<int, long long>> out;
        for (const auto& s : m_seen)
            out.append({s.first.code, s.first.p2});
        return out;
    }
    bool anyOn(QThread* thread) const
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        for (const auto& s : m_seen)
            if (s.second == thread)
                return true;
        return false;
    }
    void clear()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_seen.clear();
    }

private:
    mutable std::mutex m_mutex;
    std::vector<std::pair<CEventBean, QThread*>> m_seen;
};

using Events = QList<QPair<int, long long>>;

// Number of distinct colours in the widget's picture: a plain widget has one.
int colours(QWidget* w)
{
    const QImage img = w->grab().toImage();
    QSet<QRgb> seen;
    for (int y = 0; y < img.height(); y += 3)
        for (int x = 0; x < img.width(); x += 3)
            seen.insert(img.pixel(x, y));
    return seen.size();
}

N_HWND handleOf(QWidget* w)
{
    return reinterpret_cast<N_HWND>(w->winId());
}

} // namespace

class MediaTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void livePlayPaintsTheChannel();
    void stopEndsThePicture();
    void streamChange();
    void panesKeepTheirOwnPictures();
    void failedPlays_data();
    void failedPlays();
    void capabilities();
    void detachedHandles();
    void handedBackEvents();

private:
    CHN_ID channel(const std::string& device, int number = 1);

    std::unique_ptr<QWidget> m_pane;
    HandleRecorder m_rec;
    CHN_ID m_fixed = -1;   // online camera without PTZ
    CHN_ID m_ptz = -1;     // online PTZ camera
    CHN_ID m_offline = -1; // camera that does not answer
    CHN_ID m_nvr = -1;     // recorder channel with main and sub stream
    CHN_ID m_alarmIn = -1;
};

CHN_ID MediaTest::channel(const std::string& device, int number)
{
    std::list<long long> ids;
    lib()->DevGetDeviceList(DEVICE_TYPE_ENCODER, ids);
    for (long long id : ids) {
        CDeviceBean d;
        lib()->DevGetElement(id, d);
        if (d.name != device)
            continue;
        for (tagChannelType type : {CHANNEL_TYPE_VIDEO, CHANNEL_TYPE_ALARM_IN}) {
            std::list<CChannelBean> chans;
            lib()->DevGetChannelList(d.id, type, 0, chans);
            for (const CChannelBean& c : chans)
                if (c.number == number && (type == CHANNEL_TYPE_VIDEO || number == 1))
                    return c.chnId;
        }
    }
    return -1;
}

void MediaTest::initTestCase()
{
    QSettings ini(HalvernTest::dataDir() + QStringLiteral("simulator.ini"), QSettings::IniFormat);
    ini.beginGroup(QStringLiteral("Site"));
    ini.setValue(QStringLiteral("Recorders"), 1);
    ini.setValue(QStringLiteral("Cameras"), 8);
    ini.setValue(QStringLiteral("OfflineCameras"), QStringLiteral("4"));
    ini.endGroup();
    ini.sync();
    QCOMPARE(lib()->StartupService(), 0);
    QCOMPARE(HalvernTest::loginAdmin(), 0);
    m_fixed = channel("Camera 01");
    m_ptz = channel("Camera 08");
    m_offline = channel("Camera 04");
    m_nvr = channel("NVR 01", 1);
    std::list<CChannelBean> inputs;
    lib()->DevGetChannelList(SvcDeviceOfChannel(m_nvr), CHANNEL_TYPE_ALARM_IN, 0, inputs);
    m_alarmIn = inputs.empty() ? -1 : inputs.front().chnId;
    QVERIFY(m_fixed > 0 && m_ptz > 0 && m_offline > 0 && m_nvr > 0 && m_alarmIn > 0);
}

void MediaTest::init()
{
    m_pane = std::make_unique<QWidget>();
    m_pane->resize(320, 240);
    m_pane->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_pane.get()));
    m_rec.clear();
    QCOMPARE(lib()->AttachVideoPlayEvent(&m_rec, handleOf(m_pane.get())), 0);
}

void MediaTest::cleanup()
{
    const N_HWND h = handleOf(m_pane.get());
    lib()->DetachVideoPlayEvent(h);
    lib()->AvStopPlay(h);
    lib()->DetachPlayCtrl(h);
    m_pane.reset();
}

void MediaTest::livePlayPaintsTheChannel()
{
    QWidget* pane = m_pane.get();
    const N_HWND h = handleOf(pane);
    QCOMPARE(colours(pane), 1);

    QCOMPARE(lib()->AvPlayLive(m_fixed, h, 1, 0, 0, WND_PLAY_LIVE), 0);
    CPlayStatusBean st;
    QCOMPARE(lib()->AvPlayGetStatus(h, st), 0);
    QCOMPARE(st.nPlayStatus, 2);
    QCOMPARE(st.nPlaying, 1);
    QCOMPARE(st.lChnId, m_fixed);
    QCOMPARE(st.nStream, 1);
    QTRY_COMPARE(m_rec.events(), (Events{{64, 2}}));
    QVERIFY(!m_rec.anyOn(QThread::currentThread())); // delivered on a library thread

    // The library draws moving pictures: the widget changes by itself.
    QTRY_VERIFY(colours(pane) > 20);
    const QImage first = pane->grab().toImage();
    QTRY_VERIFY(pane->grab().toImage() != first);
    // The bar and the ball move over the still layer: the pane paints them.
    const QImage shown = pane->grab().toImage().convertToFormat(QImage::Format_RGB32);
    int bar = 0;
    int ball = 0;
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x) {
            bar += shown.pixel(x, y) == qRgb(230, 200, 40) ? 1 : 0;
            ball += shown.pixel(x, y) == qRgb(220, 60, 60) ? 1 : 0;
        }
    QVERIFY2(bar >= shown.height() / 2 && bar <= qMax(4, shown.width() / 40) * shown.height(),
             qPrintable(QString::number(bar)));
    QVERIFY2(ball > 0, qPrintable(QString::number(ball)));

    // 255 lets the library choose; a stream the channel lacks falls back too.
    QCOMPARE(lib()->AvPlayLive(m_nvr, h, 255, 1, 1, WND_PLAY_VIEW), 0);
    QCOMPARE(lib()->AvPlayGetStatus(h, st), 0);
    QCOMPARE(st.lChnId, m_nvr);
    QCOMPARE(st.nStream, 0);
    QCOMPARE(lib()->AvPlayLive(m_nvr, h, 2, 0, 0, WND_PLAY_LIVE), 0);
    QCOMPARE(lib()->AvPlayGetStatus(h, st), 0);
    QCOMPARE(st.nStream, 0);
    QCOMPARE(lib()->AvPlayLive(m_nvr, h, 3, 0, 0, WND_PLAY_LIVE), int(SvcErr::INVALID_PARAM));
}

void MediaTest::stopEndsThePicture()
{
    QWidget* pane = m_pane.get();
    const N_HWND h = handleOf(pane);
    QCOMPARE(lib()->AvPlayLive(m_fixed, h, 0, 0, 0, WND_PLAY_LIVE), 0);
    QTRY_VERIFY(colours(pane) > 20);

    QCOMPARE(lib()->AvStopPlay(h), 0);
    CPlayStatusBean st;
    QCOMPARE(lib()->AvPlayGetStatus(h, st), 0);
    QCOMPARE(st.nPlayStatus, 0);
    QCOMPARE(st.nPlaying, 0);
    QCOMPARE(st.lChnId, -1LL);
    QTRY_COMPARE(colours(pane), 1);
    QTRY_COMPARE(m_rec.events(), (Events{{64, 2}, {64, 0}}));

    // Stopping an idle handle is no error and announces nothing.
    QCOMPARE(lib()->AvStopPlay(h), 0);
    lib()->WaitEventsDelivered();
    QCOMPARE(m_rec.events().size(), 2);

    // A pane that never had its sound on leaves the sound devices alone:
    // its stop once loaded the sound module and its libraries.
    QFile maps(QStringLiteral("/proc/self/maps"));
    QVERIFY(maps.open(QIODevice::ReadOnly));
    QVERIFY(!maps.readAll().contains("libHalvernAudio"));
}

void MediaTest::panesKeepTheirOwnPictures()
{
    // Panes drawn in the same rounds each show their own channel, second
    // after second; the one left playing when the others stop follows its
    // new size.
    const std::vector<CHN_ID> chans = {m_fixed, channel("Camera 03"), channel("Camera 05"),
                                       channel("Camera 07")};
    std::vector<std::unique_ptr<QWidget>> panes;
    for (CHN_ID chn : chans) {
        QVERIFY(chn > 0);
        panes.push_back(std::make_unique<QWidget>());
        panes.back()->resize(320, 240);
        panes.back()->show();
        QCOMPARE(lib()->AvPlayLive(chn, handleOf(panes.back().get()), 1, 0, 0, WND_PLAY_LIVE), 0);
    }
    const auto stop = [](QWidget* pane) {
        lib()->AvStopPlay(handleOf(pane));
        lib()->DetachPlayCtrl(handleOf(pane));
    };
    std::vector<qint64> last(panes.size(), 0);
    HalvernTest::PictureStrip strip;
    for (int round = 0; round < 3; ++round) {
        for (size_t i = 0; i < panes.size(); ++i) {
            QTRY_VERIFY((strip = HalvernTest::readPictureStrip(panes[i]->grab().toImage())).valid
                        && strip.second > last[i]);
            QCOMPARE(strip.chnId, chans[i]);
            QCOMPARE(strip.stream, 1);
            QVERIFY2(qAbs(strip.second - QDateTime::currentSecsSinceEpoch()) <= 2,
                     qPrintable(QString::number(strip.second)));
            last[i] = strip.second;
        }
    }

    for (size_t i = 1; i < panes.size(); ++i)
        stop(panes[i].get());
    QWidget* kept = panes.front().get();
    kept->resize(480, 270);
    for (int round = 0; round < 2; ++round) {
        QTRY_VERIFY((strip = HalvernTest::readPictureStrip(kept->grab().toImage())).valid
                    && strip.second > last[0]);
        QCOMPARE(strip.chnId, chans[0]);
        last[0] = strip.second;
    }
    stop(kept);
}

void MediaTest::streamChange()
{
    const N_HWND h = handleOf(m_pane.get());
    QCOMPARE(lib()->AvRealPlayChangeStream(h, 1), int(SvcErr::NOT_FOUND)); // nothing plays

    QCOMPARE(lib()->AvPlayLive(m_nvr, h, 1, 0, 0, WND_PLAY_LIVE), 0);
    QCOMPARE(lib()->AvRealPlayChangeStream(h, 0), 0);
    CPlayStatusBean st;
    lib()->AvPlayGetStatus(h, st);
    QCOMPARE(st.nStream, 0);
    QTRY_COMPARE(m_rec.events(), (Events{{64, 2}, {64, 2}}));

    QCOMPARE(lib()->AvRealPlayChangeStream(h, 2),
             int(SvcErr::NOT_SUPPORTED)); // the recorder offers two streams
    QCOMPARE(lib()->AvRealPlayChangeStream(h, -1), int(SvcErr::INVALID_PARAM));
    lib()->AvPlayGetStatus(h, st);
    QCOMPARE(st.nStream, 0);

    // A failed play has no stream to change.
    QCOMPARE(lib()->AvPlayLive(m_offline, h, 1, 0, 0, WND_PLAY_LIVE), int(SvcErr::DEVICE_OFFLINE));
    QCOMPARE(lib()->AvRealPlayChangeStream(h, 0), int(SvcErr::NOT_FOUND));
}

void MediaTest::failedPlays_data()
{
    QTest::addColumn<QString>("which");
    QTest::addColumn<int>("code");
    QTest::newRow("camera offline") << "offline" << 2019;
    QTest::newRow("recorder channel offline") << "nvr3" << 2019;
    QTest::newRow("unknown channel") << "unknown" << 8;
    QTest::newRow("alarm input") << "alarm" << 4;
}

void MediaTest::failedPlays()
{
    QFETCH(QString, which);
    QFETCH(int, code);
    const QMap<QString, CHN_ID> chans{{"offline", m_offline},
                                      {"nvr3", channel("NVR 01", 3)},
                                      {"unknown", SvcMakeChannelId(9999, 1)},
                                      {"alarm", m_alarmIn}};
    const CHN_ID chn = chans.value(which);
    QVERIFY(chn > 0);
    QWidget* pane = m_pane.get();
    const N_HWND h = handleOf(pane);

    QCOMPARE(lib()->AvPlayLive(chn, h, 1, 0, 0, WND_PLAY_LIVE), code);
    // The handle keeps the channel without a stream, so the pane can name it.
    CPlayStatusBean st;
    QCOMPARE(lib()->AvPlayGetStatus(h, st), 0);
    QCOMPARE(st.nPlayStatus, 2);
    QCOMPARE(st.nPlaying, 0);
    QCOMPARE(st.lChnId, chn);
    unsigned int caps = 0xffff;
    QCOMPARE(lib()->AvPlayGetCapability(h, &caps), 0);
    QCOMPARE(caps, 0u);
    QTRY_COMPARE(m_rec.events(), (Events{{64, 2}, {65, code}}));
    QCoreApplication::sendPostedEvents(); // the drawing, had it been asked for, is set up
    QCOMPARE(colours(pane), 1);
}

void MediaTest::capabilities()
{
    const N_HWND h = handleOf(m_pane.get());
    unsigned int caps = 0xffff;
    QCOMPARE(lib()->AvPlayGetCapability(h, &caps), 0);
    QCOMPARE(caps, 0u);
    QCOMPARE(lib()->AvPlayGetCapability(h, nullptr), int(SvcErr::INVALID_PARAM));

    // Every live stream offers snapshots (0x20), local recording (0x40)
    // and digital zoom (0x4); PTZ (0x80) only the dome.
    QCOMPARE(lib()->AvPlayLive(m_ptz, h, 0, 0, 0, WND_PLAY_LIVE), 0);
    QCOMPARE(lib()->AvPlayGetCapability(h, &caps), 0);
    QCOMPARE(caps & 0xE4u, 0xE4u);
    QCOMPARE(caps & 0x1u, 0u);
    QCOMPARE(lib()->AvPlayLive(m_fixed, h, 0, 0, 0, WND_PLAY_LIVE), 0);
    QCOMPARE(lib()->AvPlayGetCapability(h, &caps), 0);
    QCOMPARE(caps & 0xE4u, 0x64u);
}

void MediaTest::detachedHandles()
{
    QWidget* pane = m_pane.get();
    const N_HWND h = handleOf(pane);
    HandleRecorder other;
    QCOMPARE(lib()->AttachVideoPlayEvent(&other, h),
             int(SvcErr::NAME_EXISTS));                  // one observer per handle
    QCOMPARE(lib()->AttachVideoPlayEvent(&m_rec, h), 0); // again: no change

    QCOMPARE(lib()->DetachVideoPlayEvent(h), 0);
    QCOMPARE(lib()->AvPlayLive(m_fixed, h, 0, 0, 0, WND_PLAY_LIVE), 0);
    QTRY_VERIFY(colours(pane) > 20);
    lib()->WaitEventsDelivered();
    QCOMPARE(m_rec.events(), Events());

    // Forgetting the handle stops its picture without a word.
    QCOMPARE(lib()->DetachPlayCtrl(h), 0);
    CPlayStatusBean st;
    lib()->AvPlayGetStatus(h, st);
    QCOMPARE(st.nPlayStatus, 0);
    QTRY_COMPARE(colours(pane), 1);

    // A pane that goes away while it plays takes the picture with it; the
    // library's late drawing request finds no widget.
    auto gone = std::make_unique<QWidget>();
    gone->resize(100, 80);
    gone->show();
    const N_HWND goneHandle = handleOf(gone.get());
    QCOMPARE(lib()->AvPlayLive(m_fixed, goneHandle, 0, 0, 0, WND_PLAY_LIVE), 0);
    gone.reset();
    QCoreApplication::sendPostedEvents(); // the drawing request runs, and finds no widget
    QCOMPARE(lib()->DetachPlayCtrl(goneHandle), 0);
    QCOMPARE(lib()->DetachPlayCtrl(nullptr), int(SvcErr::INVALID_PARAM));
}

void MediaTest::handedBackEvents()
{
    const N_HWND h = handleOf(m_pane.get());
    CEventBean e(67);
    QCOMPARE(lib()->AvOnReportEvent(h, &e), 0);
    e.code = 66;
    QCOMPARE(lib()->AvOnReportEvent(h, &e), 0);
    e.code = 64;
    QCOMPARE(lib()->AvOnReportEvent(h, &e), int(SvcErr::INVALID_PARAM));
    QCOMPARE(lib()->AvOnReportEvent(h, nullptr), int(SvcErr::INVALID_PARAM));
}

HALVERN_TEST_MAIN(MediaTest)
#include "tst_media.moc"
