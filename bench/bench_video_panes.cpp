// Live video panes under a display, against a bare Qt program painting the
// same panes. Each side runs in a process of its own (this program started
// again with --bare N [native] or --live), so that its CPU and resident
// memory are its own. Both have one 1600x900 window with the same square
// grid of panes. The bare program is Qt alone: every pane has a 40 ms timer
// and on each paint blits a picture of its own size prepared once (a
// decoded picture shown, with no decoding: the cheapest a Qt program can
// show 25 pictures a second), once as plain child widgets and once with
// every pane a native window as the client's are. The live side starts the
// library and plays the simulated cameras (25 fps) in a window whose layout
// goes 4 -> 16 -> 64 -> 4 panes, stopping the panes a layout hides as the
// client does; its CPU includes making the pictures (the simulated decoder)
// and the library's own idle work. Its frame rate counts the pictures that
// reached the panes, painted by Qt or put into the pane's window by the
// library. Printed in one run, each beside its aim: the CPU of both at 16
// and 64 panes, the live side's memory at 4, at 64 and back at 4 panes; then
// the CPU seconds that one recorded minute costs to make. Asserts nothing.
// Beside each program's CPU: what the X server spent meanwhile (a program
// can look cheap by handing its drawing to the server: the bare program
// sends the painted part of its window once a round, or each native pane's
// window, the library puts each pane's changes), the ratio with both counted,
// and the program's context switches a second (its wake-ups: the bare
// program's GUI thread wakes for its timers and waits for the server when
// it flushes).
// Beside them, where the program is built with xcb: a plain X program whose
// child windows are sent the requests the library sends the live panes, at
// the same rate (a still layer's changed rows once a second through shared
// memory, small fills between), its still layers drawn as the simulated
// cameras draw the live side's (every fourth a PTZ camera's view, as the
// site's are), so that both pay for making the pictures;
// the live side's CPU against it at 16 and 64 panes, and beside both the
// requests each sent the X server a second. The two are measured in the
// same minute, in turns: the live side playing and the plain program
// started, each is held still (SIGSTOP) while the other is measured, and
// is measured in six windows of 3 s (after half a second to go on),
// brought to the front for them (their windows overlap, and a window
// hidden under another costs the X server little); the parent reads each
// side's CPU, the X server's and the context switches of each side's
// threads from outside, to the nanosecond. A side that did not reach its
// frame rate makes the program exit non-zero.
//
//   taskset -c 0,1 xvfb-run -a -s "-screen 0 1920x1080x24" build/bin/bench_video_panes
//
// Every run uses a new temporary data folder.

#include "base/test_picture.h"
#include "bench_aim.h"
#include "common/heap_policy.h"
#include "core/core.h"
#include "media/frame_engine.h"
#include "media/recorded_video.h"
#include "media/window_presenter.h"
#include "pane_bench_util.h"
#include "process_status.h"
#include "service_manager.h"
#include "site_ini.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QEvent>
#include <QFile>
#include <QGridLayout>
#include <QGuiApplication>
#include <QMap>
#include <QPainter>
#include <QProcess>
#include <QSettings>
#include <QSocketNotifier>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>
#include <QWidget>

#if defined(HALVERN_BENCH_XCB)
#include <sys/ipc.h>
#include <sys/shm.h>
#include <xcb/shm.h>
#include <xcb/xcb.h>
#endif

#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cmath>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

using PaneBench::cpuSeconds;
using PaneBench::PaintCounter;
using PaneBench::wait;

namespace {

constexpr int kBenchMaxPanes = 64;
constexpr int kSettleMs = 2000;
constexpr int kMeasureMs = 5000;
// Below this many pictures a second a pane the CPU figures measure panes
// that did not play: the program then exits non-zero.
constexpr double kBenchLeastFps = 20;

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

using HalvernTest::residentMb;

// Lays the first n panes out in a square grid in window and hides the rest,
// as the client's layouts do.
void layOut(QWidget& window, const std::vector<QWidget*>& panes, int n)
{
    delete window.layout();
    auto* layout = new QGridLayout(&window);
    layout->setSpacing(1);
    layout->setContentsMargins(0, 0, 0, 0);
    const int side = int(std::ceil(std::sqrt(double(n))));
    for (int i = 0; i < int(panes.size()); ++i) {
        if (i < n) {
            layout->addWidget(panes[size_t(i)], i / side, i % side);
            panes[size_t(i)]->show();
        } else {
            panes[size_t(i)]->hide();
        }
    }
}

// The process of the X server this program shows on, found through its
// local socket (the peer's credentials); 0 when the display is not local.
pid_t displayServerPid()
{
    const QByteArray display = qgetenv("DISPLAY");
    const int colon = display.indexOf(':');
    if (colon != 0) // a host name: not this machine's socket
        return 0;
    const QByteArray number = display.mid(1).split('.').value(0);
    const int fd = socket(AF_UNIX, SOCK_STREAM, 0);
    if (fd < 0)
        return 0;
    sockaddr_un addr{};
    addr.sun_family = AF_UNIX;
    std::snprintf(addr.sun_path, sizeof addr.sun_path, "/tmp/.X11-unix/X%s", number.constData());
    ucred cred{};
    socklen_t len = sizeof cred;
    const bool ok = ::connect(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) == 0
                    && getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &cred, &len) == 0;
    ::close(fd);
    return ok ? cred.pid : 0;
}

// The context switches of every thread of the process (each thread's own
// are in its task's status; the process's status counts its first thread).
long long contextSwitchesOf(pid_t pid)
{
    long long total = 0;
    const QString tasks = QStringLiteral("/proc/%1/task").arg(pid);
    for (const QString& task : QDir(tasks).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile f(tasks + QLatin1Char('/') + task + QStringLiteral("/status"));
        if (!f.open(QIODevice::ReadOnly))
            continue;
        for (const QByteArray& line : f.readAll().split('\n'))
            if (line.startsWith("voluntary_ctxt_switches:")
                || line.startsWith("nonvoluntary_ctxt_switches:"))
                total += line.mid(line.indexOf(':') + 1).trimmed().toLongLong();
    }
    return total;
}

// Context switches of this process: each a wait for a timer, a lock, the
// display or another thread, so about its wake-ups.
long long contextSwitches()
{
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return u.ru_nvcsw + u.ru_nivcsw;
}

struct Sample
{
    double fps = 0;
    double cpuPerPaneSecond = 0;
    // What the X server spent meanwhile drawing what this program sent it
    // (its own work for both sides alike); -1: unknown.
    double displayCpuPerPaneSecond = -1;
    double wakeUpsPerSecond = 0;
    // The requests sent to the X server a second; -1: not counted.
    double requestsPerSecond = -1;
};

// shown: the pictures that reached the first n panes so far; requests: the
// requests sent to the X server so far, where they are counted.
Sample sample(int n, const std::function<long long()>& shown,
              const std::function<long long()>& requests = {})
{
    const long long requests0 = requests ? requests() : 0;
    const pid_t server = displayServerPid();
    const long long shown0 = shown();
    const double cpu0 = cpuSeconds(RUSAGE_SELF);
    const double display0 = PaneBench::processCpu(server);
    const long long switches0 = contextSwitches();
    QElapsedTimer t;
    t.start();
    wait(kMeasureMs);
    const double secs = t.elapsed() / 1000.0;
    const double cpu = cpuSeconds(RUSAGE_SELF) - cpu0;
    const double display1 = PaneBench::processCpu(server);
    Sample s;
    s.fps = double(shown() - shown0) / n / secs;
    s.cpuPerPaneSecond = cpu / (n * secs);
    if (display0 >= 0 && display1 >= 0)
        s.displayCpuPerPaneSecond = (display1 - display0) / (n * secs);
    s.wakeUpsPerSecond = double(contextSwitches() - switches0) / secs;
    if (requests)
        s.requestsPerSecond = double(requests() - requests0) / secs;
    return s;
}

// One line a figure on stdout, read by the parent: "RESULT key value".
void result(const char* key, int panes, double value)
{
    std::printf("RESULT %s%d %.6f\n", key, panes, value);
    std::fflush(stdout);
}

// The live panes and the plain X baseline are measured by the parent in the
// same stretch of time, in turns (see measureInTurns): a side prints
// "READY <its top window>" once its panes play, then answers each "count" with "COUNT <the
// pictures shown> <the requests sent>" until "next". Only the event loop
// runs meanwhile, as it would anyway.
void serveCounts(quint32 window, const std::function<long long()>& shown,
                 const std::function<long long()>& requests)
{
    std::printf("READY %u\n", window);
    std::fflush(stdout);
    QEventLoop loop;
    QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
    QByteArray pending;
    QObject::connect(&input, &QSocketNotifier::activated, &loop, [&] {
        char buffer[256];
        const ssize_t got = ::read(STDIN_FILENO, buffer, sizeof buffer);
        if (got <= 0) { // the parent went
            loop.quit();
            return;
        }
        pending.append(buffer, int(got));
        for (int end = pending.indexOf('\n'); end >= 0; end = pending.indexOf('\n')) {
            const QByteArray line = pending.left(end).trimmed();
            pending.remove(0, end + 1);
            if (line == "count") {
                std::printf("COUNT %lld %lld\n", shown(), requests ? requests() : -1LL);
                std::fflush(stdout);
            } else if (line == "next") {
                loop.quit();
            }
        }
    });
    loop.exec();
}

// native: each pane a window of its own, as the client's panes are (a pane
// hands the library its window); otherwise Qt's plain child widgets, drawn
// into their window's picture and shown with it.
int runBare(int argc, char** argv, int n, bool native)
{
    QApplication app(argc, argv);
    QWidget window;
    window.resize(1600, 900);
    std::vector<QWidget*> panes;
    for (int i = 0; i < n; ++i)
        panes.push_back(new BarePane);
    layOut(window, panes, n);
    if (native)
        for (QWidget* pane : panes)
            pane->winId();
    window.show();
    wait(kSettleMs);
    PaintCounter counter;
    for (QWidget* pane : panes)
        pane->installEventFilter(&counter);
    const Sample s = sample(n, [&counter] { return counter.count; });
    result(native ? "nfps" : "fps", n, s.fps);
    result(native ? "ncpu" : "cpu", n, s.cpuPerPaneSecond);
    result(native ? "nxcpu" : "xcpu", n, s.displayCpuPerPaneSecond);
    result(native ? "nwake" : "wake", n, s.wakeUpsPerSecond);
    result(native ? "nmem" : "mem", n, residentMb());
    return 0;
}

#if defined(HALVERN_BENCH_XCB)

// One pane of the plain X baseline: its window, and the shared memory and
// pixmap its still layer reaches the display through.
struct XcbPane
{
    xcb_window_t window = 0;
    xcb_pixmap_t pixmap = 0;
    xcb_gcontext_t gc = 0;
    xcb_shm_seg_t segment = 0;
    uchar* bits = nullptr;
    QSize size;
    qint64 second = -1;
    qint64 motionMs = -1;
    // The camera's picture, made as the library's simulated camera makes
    // it, once a second, into the one of the two that is not shown: both
    // sides pay for making the pictures (the live side's simulated decoder
    // draws them), and the still layer's cache says what changed of it.
    svc::media::PictureInfo info;
    svc::media::StillLayerCache cache;
    QImage stills[2];
    int nextStill = 0;
};

// The cells of a square grid of n over width x height with one pixel
// between them, as layOut's grid shares them out.
std::vector<QRect> gridCells(int n, int width, int height)
{
    const int side = int(std::ceil(std::sqrt(double(n))));
    const int rows = (n + side - 1) / side;
    const auto edges = [](int length, int parts) {
        std::vector<int> at;
        const int usable = length - (parts - 1);
        for (int i = 0; i <= parts; ++i)
            at.push_back(usable * i / parts + i);
        return at;
    };
    const std::vector<int> xs = edges(width, side);
    const std::vector<int> ys = edges(height, rows);
    std::vector<QRect> cells;
    for (int i = 0; i < n; ++i) {
        const int c = i % side;
        const int r = i / side;
        cells.emplace_back(QPoint(xs[size_t(c)], ys[size_t(r)]),
                           QPoint(xs[size_t(c) + 1] - 2, ys[size_t(r) + 1] - 2));
    }
    return cells;
}

// The plain X baseline: n child windows of one 1600x900 window, sent by
// one thread on one 25 fps clock the requests the library sends a live
// pane, at the same rate: the still layer through shared memory into the
// pane's pixmap, whole the first time and then once a second only where the
// library's changes (the time's lines and the strip), copied into the
// window there and where the moving parts were, and between seconds the
// still layer copied back where the moving parts were and the moving parts
// filled in runs of one colour; one round trip a round. Its still layers
// are drawn as the library's simulated cameras draw them.
int runXcb(int argc, char** argv, int n)
{
    // Fonts for drawing the still layers, and no display connection of Qt's
    // own beside this program's.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    xcb_connection_t* c = xcb_connect(nullptr, nullptr);
    if (!c || xcb_connection_has_error(c)) {
        std::fprintf(stderr, "no X display\n");
        return 1;
    }
    xcb_shm_query_version_reply_t* shm = xcb_shm_query_version_reply(c, xcb_shm_query_version(c),
                                                                     nullptr);
    if (!shm) {
        std::fprintf(stderr, "the X display has no shared memory\n");
        xcb_disconnect(c);
        return 1;
    }
    free(shm);
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
    if (screen->root_depth != 24 && screen->root_depth != 32) {
        std::fprintf(stderr, "the X display's depth is not 24 or 32\n");
        xcb_disconnect(c);
        return 1;
    }
    const xcb_window_t top = xcb_generate_id(c);
    const uint32_t black = screen->black_pixel;
    xcb_create_window(c, XCB_COPY_FROM_PARENT, top, screen->root, 0, 0, 1600, 900, 0,
                      XCB_WINDOW_CLASS_INPUT_OUTPUT, screen->root_visual, XCB_CW_BACK_PIXEL,
                      &black);
    std::vector<XcbPane> panes(static_cast<size_t>(n));
    const std::vector<QRect> cells = gridCells(n, 1600, 900);
    bool failed = false;
    for (int i = 0; i < n; ++i) {
        XcbPane& p = panes[size_t(i)];
        p.size = cells[size_t(i)].size();
        p.info.chnId = i + 1;
        p.info.name = QStringLiteral("Camera %1").arg(i + 1, 2, 10, QLatin1Char('0'));
        // As the live side plays them: the sub stream, and every fourth
        // camera of the site a PTZ dome at rest, whose picture is its view
        // of a scene with the view's figures under the time (drawn again
        // every second: the scene under them is no other pane's).
        p.info.stream = 1;
        p.info.streamWidth = 640;
        p.info.streamHeight = 360;
        p.info.ptz = (i + 1) % 4 == 0;
        for (QImage& still : p.stills)
            still = QImage(p.size, QImage::Format_RGB32);
        p.window = xcb_generate_id(c);
        const uint32_t noBackground = XCB_BACK_PIXMAP_NONE;
        xcb_create_window(c, XCB_COPY_FROM_PARENT, p.window, top, int16_t(cells[size_t(i)].x()),
                          int16_t(cells[size_t(i)].y()), uint16_t(p.size.width()),
                          uint16_t(p.size.height()), 0, XCB_WINDOW_CLASS_INPUT_OUTPUT,
                          XCB_COPY_FROM_PARENT, XCB_CW_BACK_PIXMAP, &noBackground);
        const size_t bytes = size_t(p.size.width()) * size_t(p.size.height()) * 4;
        const int id = shmget(IPC_PRIVATE, bytes, IPC_CREAT | 0600);
        void* at = id >= 0 ? shmat(id, nullptr, 0) : reinterpret_cast<void*>(-1);
        if (at == reinterpret_cast<void*>(-1)) {
            failed = true;
            break;
        }
        p.bits = static_cast<uchar*>(at);
        p.segment = xcb_generate_id(c);
        xcb_generic_error_t* error = xcb_request_check(
            c, xcb_shm_attach_checked(c, p.segment, uint32_t(id), 0));
        shmctl(id, IPC_RMID, nullptr);
        if (error) {
            free(error);
            failed = true;
            break;
        }
        p.pixmap = xcb_generate_id(c);
        xcb_create_pixmap(c, screen->root_depth, p.pixmap, screen->root, uint16_t(p.size.width()),
                          uint16_t(p.size.height()));
        p.gc = xcb_generate_id(c);
        const uint32_t noExposures = 0;
        xcb_create_gc(c, p.gc, screen->root, XCB_GC_GRAPHICS_EXPOSURES, &noExposures);
    }
    if (failed) {
        std::fprintf(stderr, "could not share a pane's memory with the X display\n");
        xcb_disconnect(c);
        return 1;
    }
    xcb_map_subwindows(c, top);
    xcb_map_window(c, top);
    free(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr));

    std::atomic<bool> stop(false);
    std::atomic<long long> shown(0);
    std::atomic<long long> sent(0); // requests, as the round's sequence numbers count them
    std::thread rounds([&] {
        quint32 lastSequence = xcb_get_input_focus(c).sequence;
        xcb_discard_reply(c, lastSequence);
        const auto period = std::chrono::microseconds(40000);
        auto next = std::chrono::steady_clock::now();
        std::vector<xcb_rectangle_t> run;
        svc::media::MotionPartList parts;
        while (!stop) {
            next += period;
            // Held still by the parent while the live side is measured: no
            // rounds made up for afterwards.
            if (next + period < std::chrono::steady_clock::now())
                next = std::chrono::steady_clock::now() + period;
            std::this_thread::sleep_until(next);
            const qint64 ms = QDateTime::currentMSecsSinceEpoch();
            for (XcbPane& p : panes) {
                const QSize& size = p.size;
                const auto copy = [&](const QRect& r) {
                    xcb_copy_area(c, p.pixmap, p.window, p.gc, int16_t(r.x()), int16_t(r.y()),
                                  int16_t(r.x()), int16_t(r.y()), uint16_t(r.width()),
                                  uint16_t(r.height()));
                };
                // Without touching the heap, as the library works them out.
                QRect before[2];
                const auto motionBefore = [&](qint64 motionMs) -> const QRect(&)[2] {
                    svc::media::motionRects(size, motionMs, before);
                    return before;
                };
                const int rowBytes = size.width() * 4;
                const auto send = [&](const QRect& r) {
                    // Through the shared memory, as the library fills it,
                    // from the still layer drawn last.
                    const QImage& still = p.stills[1 - p.nextStill];
                    for (int y = r.top(); y <= r.bottom(); ++y)
                        std::memcpy(p.bits + size_t(y) * size_t(rowBytes) + size_t(r.x()) * 4,
                                    still.constScanLine(y) + r.x() * 4, size_t(r.width()) * 4);
                    xcb_shm_put_image(c, p.pixmap, p.gc, uint16_t(size.width()),
                                      uint16_t(size.height()), uint16_t(r.x()), uint16_t(r.y()),
                                      uint16_t(r.width()), uint16_t(r.height()), int16_t(r.x()),
                                      int16_t(r.y()), screen->root_depth, XCB_IMAGE_FORMAT_Z_PIXMAP,
                                      0, p.segment, 0);
                };
                const bool newSecond = p.second != ms / 1000;
                if (newSecond) {
                    p.info.timeMs = ms;
                    svc::media::drawStill(p.stills[p.nextStill], p.info, p.cache);
                    p.nextStill = 1 - p.nextStill;
                }
                if (newSecond && (p.second < 0 || !p.cache.previous)) {
                    // The first still layer: whole.
                    send(QRect(QPoint(0, 0), size));
                    copy(QRect(QPoint(0, 0), size));
                    p.second = ms / 1000;
                } else if (newSecond) {
                    // A new second's still layer: what changed of it (the
                    // time's lines and the strip), then put back where the
                    // moving parts were and where it changed.
                    const QRect bounds(QPoint(0, 0), size);
                    for (const QRect& r : qAsConst(p.cache.changing))
                        if (!r.intersected(bounds).isEmpty())
                            send(r.intersected(bounds));
                    for (const QRect& r : motionBefore(p.motionMs))
                        if (!r.isEmpty())
                            copy(r);
                    for (const QRect& r : qAsConst(p.cache.changing))
                        if (!r.intersected(bounds).isEmpty())
                            copy(r.intersected(bounds));
                    p.second = ms / 1000;
                } else {
                    for (const QRect& r : motionBefore(p.motionMs))
                        if (!r.isEmpty())
                            copy(r);
                }
                svc::media::motionParts(size, ms, parts);
                for (int i = 0; i < parts.size(); ++i) {
                    const QRect& r = parts[i].rect;
                    run.push_back({int16_t(r.x()), int16_t(r.y()), uint16_t(r.width()),
                                   uint16_t(r.height())});
                    if (i + 1 < parts.size() && parts[i + 1].colour == parts[i].colour)
                        continue;
                    const uint32_t pixel = parts[i].colour & 0xFFFFFFu;
                    xcb_change_gc(c, p.gc, XCB_GC_FOREGROUND, &pixel);
                    xcb_poly_fill_rectangle(c, p.window, p.gc, uint32_t(run.size()), run.data());
                    run.clear();
                }
                p.motionMs = ms;
            }
            const xcb_get_input_focus_cookie_t ask = xcb_get_input_focus(c);
            sent += qint32(ask.sequence - lastSequence);
            lastSequence = ask.sequence;
            free(xcb_get_input_focus_reply(c, ask, nullptr));
            while (xcb_generic_event_t* e = xcb_poll_for_event(c))
                free(e);
            if (xcb_connection_has_error(c))
                break;
            shown += n;
        }
    });
    wait(kSettleMs);
    serveCounts(
        top, [&shown] { return shown.load(); }, [&sent] { return sent.load(); });
    stop = true;
    rounds.join();
    const bool lost = xcb_connection_has_error(c) != 0;
    for (XcbPane& p : panes) {
        xcb_free_gc(c, p.gc);
        xcb_free_pixmap(c, p.pixmap);
        xcb_shm_detach(c, p.segment);
    }
    xcb_destroy_window(c, top);
    free(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr));
    for (XcbPane& p : panes)
        shmdt(p.bits);
    xcb_disconnect(c);
    if (lost) {
        std::fprintf(stderr, "the X display's connection broke\n");
        return 1;
    }
    return 0;
}

#endif

int runLive(int argc, char** argv)
{
    LimitHeapArenas(); // as the client's main() does, before there are threads
    QTemporaryDir data;
    qputenv("HALVERN_DATA_DIR", QFile::encodeName(data.path()));
    qputenv("HALVERN_ADMIN_PASSWORD", "Bench-Admin-Pw1");
    // The site's other traffic off: its face captures (a burst every
    // 20 s on every face camera, with their pictures and records), plates,
    // detections, passages and alarms land in some samples and not in
    // others, and are no work of the panes, which the bare program is
    // set beside.
    SiteIni::writeQuietCameras(data.path(), kBenchMaxPanes);
    QApplication app(argc, argv);
    CServiceManager* svc = CServiceManager::GetInstance();
    if (svc->StartupService() != 0 || svc->SessionLogin("admin", "Bench-Admin-Pw1", 0) != 0) {
        std::fprintf(stderr, "the library did not start\n");
        return 1;
    }
    const std::vector<CHN_ID> channels = PaneBench::siteCameras();
    if (channels.empty()) {
        std::fprintf(stderr, "no cameras\n");
        return 1;
    }

    QWidget window;
    window.resize(1600, 900);
    std::vector<QWidget*> panes;
    for (int i = 0; i < kBenchMaxPanes; ++i)
        panes.push_back(new QWidget);
    std::vector<bool> playing(panes.size(), false);
    const auto handle = [&](int i) { return reinterpret_cast<N_HWND>(panes[size_t(i)]->winId()); };
    window.show();
    const auto setLayout = [&](int n) {
        // The client stops what a layout hides before it plays the rest.
        for (int i = n; i < kBenchMaxPanes; ++i)
            if (playing[size_t(i)]) {
                svc->AvStopPlay(handle(i));
                svc->DetachPlayCtrl(handle(i));
                playing[size_t(i)] = false;
            }
        layOut(window, panes, n);
        for (int i = 0; i < n; ++i)
            if (!playing[size_t(i)]) {
                svc->AvPlayLive(channels[size_t(i) % channels.size()], handle(i), 1, 0, 0,
                                WND_PLAY_LIVE);
                playing[size_t(i)] = true;
            }
        wait(kSettleMs); // the plays start and settle
    };

    // What the library costs with nothing playing, for the reading of the
    // figures below: it counts in every pane-second.
    wait(kSettleMs);
    {
        const double cpu0 = cpuSeconds(RUSAGE_SELF);
        QElapsedTimer idle;
        idle.start();
        wait(kMeasureMs);
        result("idle", 0, (cpuSeconds(RUSAGE_SELF) - cpu0) / (idle.elapsed() / 1000.0));
    }
    setLayout(4);
    result("mem", 4, residentMb());
    for (int n : {16, 64}) {
        setLayout(n);
        // Pictures that reached the panes: painted by the GUI or put into
        // the pane's window by the library.
        serveCounts(
            quint32(window.winId()),
            [&] {
                long long count = 0;
                for (int i = 0; i < n; ++i)
                    if (auto slot = svc::core().family<svc::media::FrameEngine>().slot(handle(i))) {
                        std::lock_guard<std::mutex> lock(slot->mutex);
                        count += static_cast<long long>(slot->shown);
                    }
                return count;
            },
            [] {
                const auto presenter = svc::media::WindowPresenter::get();
                return presenter ? static_cast<long long>(presenter->requestsSent()) : 0LL;
            });
        if (n == 64)
            result("mem", 64, residentMb());
    }
    setLayout(4);
    wait(kSettleMs); // what frees memory after a shrink has had its time
    result("memback", 4, residentMb());
    for (int i = 0; i < kBenchMaxPanes; ++i)
        if (playing[size_t(i)]) {
            svc->AvStopPlay(handle(i));
            svc->DetachPlayCtrl(handle(i));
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
    std::fflush(stdout);
    svc->CleanupService();
    CServiceManager::DelInstance();
    return 0;
}

// Runs this program with args and collects its RESULT lines; the rest of
// its output is passed on.
bool runChild(const QStringList& args, QMap<QString, double>& figures)
{
    QProcess p;
    p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    p.start(QCoreApplication::applicationFilePath(), args);
    if (!p.waitForFinished(10 * 60 * 1000) || p.exitCode() != 0) {
        std::fprintf(stderr, "%s %s failed\n", qPrintable(QCoreApplication::applicationFilePath()),
                     qPrintable(args.join(QLatin1Char(' '))));
        return false;
    }
    for (const QByteArray& line : p.readAllStandardOutput().split('\n')) {
        const QList<QByteArray> parts = line.split(' ');
        if (parts.size() == 3 && parts[0] == "RESULT")
            figures.insert(QString::fromLatin1(parts[1]), parts[2].toDouble());
        else if (!line.isEmpty())
            std::printf("%s\n", line.constData());
    }
    return true;
}

// What a side of the measurement in turns did in its windows.
struct Tally
{
    double seconds = 0;
    double cpu = 0;
    double displayCpu = 0; // -1: unknown
    long long shown = 0;
    long long requests = 0;
    long long switches = 0;
};

// A child of this program that serves counts (serveCounts): its lines up to
// one starting with prefix are read, RESULT lines into figures and the rest
// passed on; the line is returned in line.
bool readUntil(QProcess& p, const QByteArray& prefix, QMap<QString, double>& figures,
               QByteArray* line = nullptr)
{
    for (;;) {
        while (p.canReadLine()) {
            const QByteArray l = p.readLine().trimmed();
            const QList<QByteArray> parts = l.split(' ');
            if (!prefix.isEmpty() && l.startsWith(prefix)) {
                if (line)
                    *line = l;
                return true;
            }
            if (parts.size() == 3 && parts[0] == "RESULT")
                figures.insert(QString::fromLatin1(parts[1]), parts[2].toDouble());
            else if (!l.isEmpty())
                std::printf("%s\n", l.constData());
        }
        if (p.state() == QProcess::NotRunning)
            return prefix.isEmpty() && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
        if (!p.waitForReadyRead(10 * 60 * 1000) && p.state() != QProcess::NotRunning)
            return false;
    }
}

bool askCounts(QProcess& p, long long& shown, long long& requests)
{
    p.write("count\n");
    p.waitForBytesWritten();
    QMap<QString, double> ignored;
    QByteArray line;
    if (!readUntil(p, "COUNT", ignored, &line))
        return false;
    const QList<QByteArray> parts = line.split(' ');
    shown = parts.value(1).toLongLong();
    requests = parts.value(2).toLongLong();
    return parts.size() == 3;
}

constexpr int kTurns = 6;      // windows a side
constexpr int kTurnMs = 3000;  // a window
constexpr int kResumeMs = 500; // after a side is let go on, before its window

// One window of a side held still (SIGSTOP) until now: brought to the front
// (toFront: the two sides' windows overlap on the screen, and the X server
// draws little into a window hidden under another), let go on, given
// kResumeMs, measured for kTurnMs from outside (its CPU, the X server's,
// its threads' context switches) and held again.
bool measureTurn(QProcess& p, pid_t server, Tally& t, const std::function<void()>& toFront = {})
{
    const pid_t pid = pid_t(p.processId());
    if (toFront)
        toFront();
    ::kill(pid, SIGCONT);
    QThread::msleep(kResumeMs);
    long long shown0 = 0, requests0 = 0, shown1 = 0, requests1 = 0;
    if (!askCounts(p, shown0, requests0))
        return false;
    const double cpu0 = PaneBench::processCpu(pid);
    const double display0 = PaneBench::processCpu(server);
    const long long switches0 = contextSwitchesOf(pid);
    QElapsedTimer timer;
    timer.start();
    QThread::msleep(kTurnMs);
    if (!askCounts(p, shown1, requests1))
        return false;
    const double cpu1 = PaneBench::processCpu(pid);
    const double display1 = PaneBench::processCpu(server);
    const long long switches1 = contextSwitchesOf(pid);
    const double seconds = timer.elapsed() / 1000.0;
    ::kill(pid, SIGSTOP);
    if (cpu0 < 0 || cpu1 < 0)
        return false;
    t.seconds += seconds;
    t.cpu += cpu1 - cpu0;
    if (display0 < 0 || display1 < 0 || t.displayCpu < 0)
        t.displayCpu = -1;
    else
        t.displayCpu += display1 - display0;
    t.shown += shown1 - shown0;
    t.requests += requests1 - requests0;
    t.switches += switches1 - switches0;
    return true;
}

// The figures of a side's windows, under the keys a child's sample prints.
void addTally(QMap<QString, double>& figures, const Tally& t, int n, const char* fps,
              const char* cpu, const char* xcpu, const char* wake, const char* req)
{
    const auto key = [n](const char* what) {
        return QString::fromLatin1(what) + QString::number(n);
    };
    figures.insert(key(fps), double(t.shown) / n / t.seconds);
    figures.insert(key(cpu), t.cpu / (n * t.seconds));
    figures.insert(key(xcpu), t.displayCpu < 0 ? -1.0 : t.displayCpu / (n * t.seconds));
    figures.insert(key(wake), double(t.switches) / t.seconds);
    figures.insert(key(req), double(t.requests) / t.seconds);
}

// The live side (playing n panes, READY read) and the plain X baseline of n
// panes measured in the same stretch of time, in turns: while one side is
// measured the other is held still, so that the X server's CPU of a window
// is the measured side's, and whatever else the machine does falls on both
// alike. Each side gets kTurns windows, the first of each pair taken by
// each in turn.
#if defined(HALVERN_BENCH_XCB)
bool measureInTurns(QProcess& live, quint32 liveWindow, int n, QMap<QString, double>& liveFigures,
                    QMap<QString, double>& plainFigures)
{
    QProcess plain;
    plain.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    plain.start(QCoreApplication::applicationFilePath(),
                {QStringLiteral("--xcb"), QString::number(n)});
    QByteArray ready;
    if (!readUntil(plain, "READY", plainFigures, &ready)) {
        std::fprintf(stderr, "the plain xcb panes did not start\n");
        return false;
    }
    const quint32 plainWindow = ready.split(' ').value(1).toUInt();
    xcb_connection_t* c = xcb_connect(nullptr, nullptr);
    if (!c || xcb_connection_has_error(c) || !liveWindow || !plainWindow) {
        std::fprintf(stderr, "no X display to order the sides' windows on\n");
        if (c)
            xcb_disconnect(c);
        return false;
    }
    // No window manager: the X server restacks at once; the round trip
    // sees it done before the side goes on.
    const auto front = [c](quint32 window) {
        return [c, window] {
            const uint32_t above = XCB_STACK_MODE_ABOVE;
            xcb_configure_window(c, window, XCB_CONFIG_WINDOW_STACK_MODE, &above);
            free(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr));
        };
    };
    const pid_t server = displayServerPid();
    ::kill(pid_t(live.processId()), SIGSTOP);
    ::kill(pid_t(plain.processId()), SIGSTOP);
    Tally liveTally;
    Tally plainTally;
    bool ok = true;
    for (int i = 0; ok && i < kTurns; ++i) {
        const auto liveTurn = [&] {
            return measureTurn(live, server, liveTally, front(liveWindow));
        };
        const auto plainTurn = [&] {
            return measureTurn(plain, server, plainTally, front(plainWindow));
        };
        ok = i % 2 == 0 ? liveTurn() && plainTurn() : plainTurn() && liveTurn();
    }
    front(liveWindow)();
    xcb_disconnect(c);
    ::kill(pid_t(live.processId()), SIGCONT);
    ::kill(pid_t(plain.processId()), SIGCONT);
    plain.write("next\n");
    plain.waitForBytesWritten();
    plain.closeWriteChannel();
    if (!plain.waitForFinished(60000) || !readUntil(plain, QByteArray(), plainFigures) || !ok) {
        std::fprintf(stderr, "the plain xcb panes of %d did not finish their windows\n", n);
        return false;
    }
    addTally(liveFigures, liveTally, n, "fps", "cpu", "xcpu", "wake", "req");
    addTally(plainFigures, plainTally, n, "xfps", "xbcpu", "xbxcpu", "xbwake", "xbreq");
    return true;
}
#endif

} // namespace

int main(int argc, char** argv)
{
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--bare") == 0 && i + 1 < argc)
            return runBare(argc, argv, qBound(1, std::atoi(argv[i + 1]), kBenchMaxPanes),
                           i + 2 < argc && std::strcmp(argv[i + 2], "native") == 0);
        if (std::strcmp(argv[i], "--live") == 0)
            return runLive(argc, argv);
#if defined(HALVERN_BENCH_XCB)
        if (std::strcmp(argv[i], "--xcb") == 0 && i + 1 < argc)
            return runXcb(argc, argv, qBound(1, std::atoi(argv[i + 1]), kBenchMaxPanes));
#endif
    }
    QCoreApplication app(argc, argv);
    QMap<QString, double> bare;
    QMap<QString, double> live;
    {
        QProcess liveSide;
        liveSide.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        liveSide.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--live")});
        for (int n : {16, 64}) {
            QByteArray ready;
            if (!readUntil(liveSide, "READY", live, &ready)) {
                std::fprintf(stderr, "the live panes did not start\n");
                return 1;
            }
#if defined(HALVERN_BENCH_XCB)
            if (!measureInTurns(liveSide, ready.split(' ').value(1).toUInt(), n, live, bare))
                return 1;
#else
            // Nothing to set beside it: the live side alone, in the same
            // windows.
            const pid_t server = displayServerPid();
            Tally t;
            ::kill(pid_t(liveSide.processId()), SIGSTOP);
            for (int i = 0; i < kTurns; ++i)
                if (!measureTurn(liveSide, server, t))
                    return 1;
            ::kill(pid_t(liveSide.processId()), SIGCONT);
            addTally(live, t, n, "fps", "cpu", "xcpu", "wake", "req");
#endif
            liveSide.write("next\n");
            liveSide.waitForBytesWritten();
        }
        liveSide.closeWriteChannel();
        if (!liveSide.waitForFinished(10 * 60 * 1000) || !readUntil(liveSide, QByteArray(), live)) {
            std::fprintf(stderr, "the live side failed\n");
            return 1;
        }
    }
    for (int n : {4, 16, 64})
        for (const char* kind : {"alien", "native"})
            if (!runChild({QStringLiteral("--bare"), QString::number(n), QLatin1String(kind)},
                          bare))
                return 1;

    const auto key = [](const char* what, int n) {
        return QString::fromLatin1(what) + QString::number(n);
    };
    // The display server's CPU is shown beside each program's own: a
    // program can look cheap by handing its drawing to the server.
    std::printf("\n%-30s %5s %6s %12s %7s %6s %12s %8s %9s %10s\n", "CPU", "panes", "fps",
                "CPU s/pane-s", "x bare", "aim", "X s/pane-s", "x bare+X", "wake-ups/s", "X req/s");
    const auto row = [](const char* what, int n, double fps, double cpu, double ratio,
                        const char* aim, double xcpu, double withX, double wake,
                        double requests = -1) {
        std::printf("%-30s %5d %6.1f %12.5f", what, n, fps, cpu);
        if (ratio >= 0)
            std::printf(" %7.2f %6s", ratio, aim);
        else
            std::printf(" %7s %6s", "", "");
        if (xcpu >= 0)
            std::printf(" %12.5f", xcpu);
        else
            std::printf(" %12s", "?");
        if (withX >= 0)
            std::printf(" %8.2f", withX);
        else
            std::printf(" %8s", "");
        std::printf(" %9.0f", wake);
        if (requests >= 0)
            std::printf(" %10.0f\n", requests);
        else
            std::printf(" %10s\n", "");
    };
    bool failed = false;
    struct Ratio
    {
        int panes;
        double value;
        const char* against;
    };
    std::vector<Ratio> ratios;
    for (int n : {16, 64}) {
        const double l = live.value(key("cpu", n));
        const double lx = live.value(key("xcpu", n), -1);
        const double b = bare.value(key("cpu", n));
        const double bx = bare.value(key("xcpu", n), -1);
        const double bn = bare.value(key("ncpu", n));
        const double bnx = bare.value(key("nxcpu", n), -1);
        const auto withX = [&](double other, double otherX) {
            return lx >= 0 && otherX >= 0 && other + otherX > 0 ? (l + lx) / (other + otherX)
                                                                : -1.0;
        };
        row("live panes", n, live.value(key("fps", n)), l, b > 0 ? l / b : 0.0, "1.50", lx,
            withX(b, bx), live.value(key("wake", n)), live.value(key("req", n), -1));
        ratios.push_back({n, b > 0 ? l / b : -1.0, "bare Qt"});
        row("bare Qt at 25 fps", n, bare.value(key("fps", n)), b, -1, "", bx, -1,
            bare.value(key("wake", n)));
        row("bare Qt, panes native windows", n, bare.value(key("nfps", n)), bn,
            bn > 0 ? l / bn : 0.0, "", bnx, withX(bn, bnx), bare.value(key("nwake", n)));
#if defined(HALVERN_BENCH_XCB)
        const double xb = bare.value(key("xbcpu", n));
        const double xbx = bare.value(key("xbxcpu", n), -1);
        row("plain xcb, same requests", n, bare.value(key("xfps", n)), xb, xb > 0 ? l / xb : 0.0,
            "1.50", xbx, withX(xb, xbx), bare.value(key("xbwake", n)),
            bare.value(key("xbreq", n), -1));
        ratios.push_back({n, xb > 0 ? l / xb : -1.0, "plain xcb"});
        if (bare.value(key("xfps", n)) < kBenchLeastFps) {
            std::printf("FAILED: the plain xcb panes did not reach their frame rate at %d\n", n);
            failed = true;
        }
#endif
        for (const char* fps : {"fps", "nfps"})
            if (bare.value(key(fps, n)) < kBenchLeastFps) {
                std::printf("FAILED: the bare Qt panes did not reach their frame rate at %d\n", n);
                failed = true;
            }
        if (live.value(key("fps", n)) < kBenchLeastFps) {
            std::printf("FAILED: the live panes did not reach their frame rate at %d\n", n);
            failed = true;
        }
    }
    std::printf("%-30s %6s %22.5f CPU s a second\n", "live, nothing playing", "0",
                live.value(key("idle", 0)));
    std::printf("\n");
    for (const Ratio& r : ratios) {
        const std::string name = "live panes at " + std::to_string(r.panes) + ", times "
                                 + r.against;
        printAim(name.c_str(), r.value, "x", 1.5);
    }
    const double m4 = live.value(key("mem", 4));
    const double m64 = live.value(key("mem", 64));
    const double back = live.value(key("memback", 4));
    std::printf("\n%-30s %10s   %s\n", "resident memory", "MB", "aim");
    std::printf("%-30s %10.1f\n", "live, 4 panes", m4);
    std::printf("%-30s %10.1f\n", "live, 64 panes", m64);
    std::printf("%-30s %10.1f\n", "live, back at 4 panes", back);
    printAim("live, back at 4 panes, times its 4-pane memory", m4 > 0 ? back / m4 : 0.0, "x", 1.10);
    printAim("live, 64 panes", m64, "MB", 200);
    for (int n : {4, 16, 64})
        std::printf("%-30s %10.1f\n", qPrintable(QStringLiteral("bare Qt, %1 panes").arg(n)),
                    bare.value(key("mem", n)));
    return failed ? 1 : 0;
}
