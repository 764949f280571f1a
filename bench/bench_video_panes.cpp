// Live video panes under a display: 1, 16 and 64 panes of one window play the
// simulated cameras, and a bare Qt program repaints the same panes with a
// picture at 25 fps as the baseline. For each it prints the pictures painted
// per pane per second and the CPU seconds per pane-second; then the CPU
// seconds that one recorded minute costs to make. Asserts nothing.
//
//   xvfb-run -a -s "-screen 0 1920x1080x24" build/bin/bench_video_panes
//
// Every run uses a new temporary data folder.

#include "core/core.h"
#include "media/recorded_video.h"
#include "pane_bench_util.h"
#include "service_manager.h"

#include <QApplication>
#include <QDateTime>
#include <QElapsedTimer>
#include <QEvent>
#include <QFile>
#include <QGridLayout>
#include <QPainter>
#include <QSettings>
#include <QTemporaryDir>
#include <QTimer>
#include <QWidget>

#include <sys/resource.h>

#include <cmath>
#include <cstdio>
#include <memory>
#include <vector>

using PaneBench::cpuSeconds;
using PaneBench::PaintCounter;
using PaneBench::wait;

namespace {

// The baseline pane: blits a prepared picture, asked to repaint 25 times a
// second by its own timer.
class BarePane : public QWidget
{
public:
    BarePane()
    {
        setAttribute(Qt::WA_OpaquePaintEvent);
        connect(&m_timer, &QTimer::timeout, this, [this] { update(); });
        m_timer.start(40);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        if (m_picture.size() != size()) {
            m_picture = QImage(size(), QImage::Format_RGB32);
            m_picture.fill(QColor(16, 48, 64));
        }
        QPainter p(this);
        p.drawImage(0, 0, m_picture);
    }

private:
    QTimer m_timer;
    QImage m_picture;
};

struct Figures
{
    double fps = 0;
    double cpuPerPaneSecond = 0;
};

std::vector<QWidget*> grid(QWidget& window, int panes, bool bare)
{
    const int side = int(std::ceil(std::sqrt(double(panes))));
    auto* layout = new QGridLayout(&window);
    layout->setSpacing(1);
    layout->setContentsMargins(0, 0, 0, 0);
    std::vector<QWidget*> out;
    for (int i = 0; i < panes; ++i) {
        QWidget* w = bare ? new BarePane : new QWidget;
        layout->addWidget(w, i / side, i % side);
        out.push_back(w);
    }
    return out;
}

Figures measure(int panes, bool bare, const std::vector<CHN_ID>& channels)
{
    QWidget window;
    window.resize(1600, 900);
    std::vector<QWidget*> ws = grid(window, panes, bare);
    window.show();
    wait(300);
    CServiceManager* svc = CServiceManager::GetInstance();
    PaintCounter counter;
    for (int i = 0; i < panes && !bare; ++i) {
        const N_HWND h = reinterpret_cast<N_HWND>(ws[size_t(i)]->winId());
        svc->AvPlayLive(channels[size_t(i) % channels.size()], h, 1, 0, 0, WND_PLAY_LIVE);
    }
    wait(1500); // the plays start and settle
    // Installed last, so that it sees the paint events before the library's
    // painter takes them.
    for (QWidget* w : ws)
        w->installEventFilter(&counter);
    counter.count = 0;
    const double cpu0 = cpuSeconds(RUSAGE_SELF);
    QElapsedTimer t;
    t.start();
    wait(5000);
    const double secs = t.elapsed() / 1000.0;
    const double cpu = cpuSeconds(RUSAGE_SELF) - cpu0;
    Figures f;
    f.fps = double(counter.count) / panes / secs;
    f.cpuPerPaneSecond = cpu / (panes * secs);
    if (!bare)
        for (QWidget* w : ws) {
            const N_HWND h = reinterpret_cast<N_HWND>(w->winId());
            svc->AvStopPlay(h);
            svc->DetachPlayCtrl(h);
        }
    return f;
}

} // namespace

int main(int argc, char** argv)
{
    QTemporaryDir data;
    qputenv("HALVERN_DATA_DIR", QFile::encodeName(data.path()));
    qputenv("HALVERN_ADMIN_PASSWORD", "Bench-Admin-Pw1");
    {
        QSettings ini(data.path() + QStringLiteral("/simulator.ini"), QSettings::IniFormat);
        ini.beginGroup(QStringLiteral("Site"));
        ini.setValue(QStringLiteral("Recorders"), 0);
        ini.setValue(QStringLiteral("Cameras"), 64);
        ini.setValue(QStringLiteral("OfflineCameras"), QString());
        ini.setValue(QStringLiteral("AlarmIntervalSeconds"), 0);
        ini.endGroup();
    }
    QApplication app(argc, argv);
    CServiceManager* svc = CServiceManager::GetInstance();
    if (svc->StartupService() != 0) {
        std::fprintf(stderr, "the library did not start\n");
        return 1;
    }
    const std::vector<CHN_ID> channels = PaneBench::siteCameras();
    if (channels.empty()) {
        std::fprintf(stderr, "no cameras\n");
        return 1;
    }

    std::printf("%-22s %6s %14s %22s %14s\n", "", "panes", "fps per pane", "CPU s per pane-second",
                "x baseline");
    for (int n : {1, 16, 64}) {
        const Figures live = measure(n, false, channels);
        const Figures bare = measure(n, true, channels);
        std::printf("%-22s %6d %14.1f %22.5f %14.2f\n", "live video", n, live.fps,
                    live.cpuPerPaneSecond, live.cpuPerPaneSecond / bare.cpuPerPaneSecond);
        std::printf("%-22s %6d %14.1f %22.5f\n", "bare Qt at 25 fps", n, bare.fps,
                    bare.cpuPerPaneSecond);
    }

    // One recorded minute, made on this thread.
    const qint64 minute = (QDateTime::currentSecsSinceEpoch() / 60 - 600) * 60;
    QString path;
    const double cpu0 = cpuSeconds(RUSAGE_THREAD);
    QElapsedTimer t;
    t.start();
    const int rc = svc::core().family<svc::media::RecordedVideo>().segment(channels.front(), minute,
                                                                           path);
    const svc::SimStream st = svc::core().settings().recordStream;
    std::printf("one recorded minute (%dx%d at %d fps): %.2f CPU s, %.2f s wall, code %d\n",
                st.width, st.height, st.fps, cpuSeconds(RUSAGE_THREAD) - cpu0, t.elapsed() / 1000.0,
                rc);
    svc->CleanupService();
    CServiceManager::DelInstance();
    return 0;
}
