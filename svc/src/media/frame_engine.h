#pragma once

// The simulated decoders: one clock thread paces every playing handle at its
// stream's frame rate and has a small pool of library threads draw each
// handle's next picture at the size of the widget behind the handle. The
// GUI thread shows the newest picture (frame_painter.cpp): for a plain live
// picture, the still layer with the moving parts painted over it there.

#include "base/job_pool.h"
#include "base/test_picture.h"
#include "core/core.h"
#include "media/picture_looks.h"
#include "media/window_presenter.h"
#include "svc_types.h"

#include <QImage>
#include <QRect>
#include <QSize>
#include <QVector>

#include <array>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace svc {
struct PtzView;
namespace media {

// One handle's pictures, shared between the engine's threads and the GUI.
struct FrameSlot
{
    std::mutex mutex;
    PictureInfo info;       // what is drawn; its time is set per frame
    quint64 infoSerial = 0; // counts the changes of info
    int fps = 25;           // of the stream played
    QSize size;             // of the widget; empty while it is not shown
    // How the picture fills the widget: stretched over it (the play's
    // display ratio says so), or at its own proportions in the middle of
    // it, the rest in ground, the colour the widget shows without a picture
    // (the GUI's, with size).
    bool stretch = false;
    QRgb ground = 0xFF000000;
    // The newest picture. For a plain live picture it is the still layer,
    // and the moving parts of latestMotionMs go over it where it is shown:
    // the pane paints them (a few rectangles) instead of the engine making a
    // whole picture for every frame. -1: latest is whole.
    QImage latest;
    qint64 latestMotionMs = -1;
    // Set: latest is a fisheye layout of the still layer, and the moving
    // parts go over it laid out so.
    std::shared_ptr<const FisheyeMotion> latestLayout;
    // The stillSerial of the still layer latest is; 0: another picture. The
    // engine's, under mutex.
    quint64 latestStill = 0;
    quint64 serial = 0; // counts the pictures made
    // A picture is being drawn or put; cleared without the lock once the
    // display has read it (see FrameEngine::present).
    std::atomic<bool> busy{false};
    // Whether the picture moves with the clock (live) or stands (paused).
    bool running = true;
    // Added to the device clock for the time shown (a recording played).
    qint64 offsetMs = 0;
    // How fast the time shown runs against the device clock (a recording
    // played faster, slower or backwards): shown = device * rate + offset.
    double rate = 1.0;
    // The pictures come from a player, not from the engine's drawing.
    bool external = false;
    // Set by an external slot's filler: called when the pane shows the slot
    // at a new size (a paused player draws its picture again), not under
    // mutex.
    std::function<void()> reshown;
    std::chrono::steady_clock::time_point due;
    // The PTZ view the rounds found for channel viewChn (viewKnown: a PTZ
    // camera's, in viewPan to viewIr; otherwise none), still as long as the
    // PTZ generation is viewGeneration (0: ask again). The clock thread's.
    quint64 viewGeneration = 0;
    CHN_ID viewChn = -1;
    bool viewKnown = false;
    bool viewIr = false;
    double viewPan = 0, viewTilt = 0, viewZoom = 1;
    // The X11 window the engine puts the pictures into itself, set by the
    // GUI while nothing is shown over the picture; 0: the GUI paints them.
    quint32 window = 0;
    // Pictures that reached the screen: put into the window or painted.
    // Counted by the engine's threads without the lock.
    std::atomic<quint64> shown{0};
    // The window may show anything the engine did not put there (Qt painted
    // it, or it is new): the next picture goes whole.
    bool windowWhole = true;
    // The drawer's own: the memory its pictures reach the window through.
    // Beside window, which every round reads: a put reads it for every
    // picture, and 64 slots' worth of it were cold by the next round.
    std::unique_ptr<SharedPicture> windowPicture;
    // The drawer's own (one at a time, by busy): the still layer of the
    // second being shown, drawn once a second instead of every picture.
    QImage still;
    QImage stillSpare; // the one before, drawn over again once nothing shows it
    qint64 stillSecond = -1;
    QString stillName;
    int stillStream = -1;
    bool stillPtz = false;
    double stillPan = 0, stillTilt = 0, stillZoom = 1;
    bool stillIr = false;
    quint64 stillSerial = 0; // counts the redraws of still
    QSize stillSize;         // still's
    // The info still was drawn or found current with: a frame of a plain
    // picture whose info is unchanged since copies none of its texts.
    quint64 stillInfoSerial = 0;
    StillLayerCache stillCache; // what still keeps from second to second
    // A picture laid out (fisheye) or adjusted needs the whole picture
    // first: two are drawn in turn, each brought from the picture of two
    // frames ago to this one by putting the still layer back where the
    // moving parts were, instead of copying it whole.
    QImage frames[2];
    QVector<QRect> framesMotion[2];
    quint64 framesStill[2] = {0, 0};
    int nextFrame = 0;
    // What is shown of them, laid out or adjusted, in turn; a fisheye
    // camera's look last put is laid out again in place instead when nothing
    // but latest holds it.
    QImage looks[2];
    // A fisheye camera's looks, while the engine puts them into the window
    // (where the display cannot draw the layout's moving parts, see
    // stillLook), are laid out in memory shared with the display, which
    // reads them from there: nothing is copied on the way. Null: the look is
    // the heap's.
    std::shared_ptr<SharedPicture> looksShared[2];
    int nextLook = 0;
    // How each look was laid out (a fisheye camera's, unadjusted): from the
    // still layer looksStill[k] with the moving parts of looksMs[k], at
    // looksMount[k] and looksMode[k]; -1: not a layout to build on. A look
    // is laid out whole only when the size or the mode changed, or the still
    // layer other than from one second to the next, and otherwise only where
    // the moving parts and the still layer changed since.
    quint64 looksStill[2] = {0, 0};
    qint64 looksMs[2] = {0, 0};
    int looksMount[2] = {-1, -1};
    int looksMode[2] = {-1, -1};
    qint64 looksKey[2] = {0, 0};      // each look's cache key as it was published
    qint64 looksStillKey[2] = {0, 0}; // the cache key of looksStill[k]'s still layer
    // A fisheye camera's look while the engine puts it into the window: the
    // layout of the still layer, which the display keeps and draws the moving
    // parts over through stillLookMotion, as it does a plain pane's, instead
    // of a layout every frame. Of still layer stillLookSerial, whose cache key
    // was stillLookFrom.
    QImage stillLook;
    std::shared_ptr<const FisheyeMotion> stillLookMotion;
    int stillLookMount = -1; // what stillLookMotion lays out
    int stillLookMode = -1;
    quint64 stillLookSerial = 0;
    qint64 stillLookFrom = 0;
    // When the last pictures were made, in turn (the measured frame rate
    // counts those of the last two seconds): one store a picture, where a
    // list kept to two seconds took a step through its cold blocks at both
    // ends. Enough for 128 pictures a second. Under mutex, through
    // noteDrawn(); an entry never written is the clock's epoch. Kept last:
    // every round reads the fields above of every slot, and these 2 KB among
    // them spread those over more cache lines, each cold by the next round.
    static constexpr size_t kDrawnKept = 256;
    std::array<std::chrono::steady_clock::time_point, kDrawnKept> drawnAt{};
    size_t drawnNext = 0;
    void noteDrawn() { noteDrawn(std::chrono::steady_clock::now()); }
    void noteDrawn(std::chrono::steady_clock::time_point now)
    {
        ++serial;
        drawnAt[drawnNext] = now;
        drawnNext = (drawnNext + 1) % kDrawnKept;
    }
};

// Where a picture of the proportions of aspect goes in a widget of size
// pane: the largest rectangle of those proportions, in the middle; the whole
// widget when the picture is stretched over it or its proportions are not
// known.
QRect pictureArea(const QSize& pane, const QSize& aspect, bool stretch);

// A slot's latest picture made whole (see FrameSlot::latestMotionMs).
inline QImage wholePicture(const QImage& latest, qint64 motionMs,
                           const FisheyeMotion* layout = nullptr)
{
    if (motionMs < 0 || latest.isNull())
        return latest;
    QImage whole = latest.copy();
    if (layout)
        layout->paint(whole, motionMs);
    else
        drawMotion(whole, motionMs);
    return whole;
}

class FrameEngine : public FamilyState
{
public:
    explicit FrameEngine(Core& core);
    ~FrameEngine() override;

    // Starts or updates the pictures of a handle; the clock thread starts
    // with the first handle.
    // offsetMs moves the time shown off the device clock (a recording),
    // rate scales it; a picture that does not run stands at info.timeMs.
    void setSource(N_HWND hWnd, const PictureInfo& info, int fps, qint64 offsetMs = 0,
                   double rate = 1.0, bool running = true);
    // A slot that a player fills (recorded video); replaces the drawing.
    std::shared_ptr<FrameSlot> attachExternal(N_HWND hWnd);
    // Whether the handle's pictures are stretched over its widget, or drawn
    // at their own proportions (the play's display ratio).
    void setStretch(N_HWND hWnd, bool stretch);
    void remove(N_HWND hWnd);
    std::shared_ptr<FrameSlot> slot(N_HWND hWnd) const;

    // Called once after a round that made new pictures, on an engine
    // thread; the GUI side sets it.
    void setFramesReady(std::function<void()> notify);
    // Tells the GUI side that a slot has a new picture.
    void framesReady();

    void stop() override;

    // The time a live picture shows: the clock of the simulated devices.
    static qint64 deviceNowMs();

private:
    // What one picture of a slot shows, read from the slot under its lock.
    struct Frame
    {
        std::shared_ptr<FrameSlot> slot;
        PictureInfo info;
        // info is the slot's whole; otherwise its texts are left out (the
        // still layer was drawn with them, and they are unchanged since).
        bool whole = true;
        quint64 infoSerial = 0;
        QSize size; // the picture's, in the widget at at
        QPoint at;
        bool plain = true;     // the still layer with the moving parts over it
        bool toWindow = false; // the engine puts the picture into the slot's window
        std::chrono::steady_clock::time_point due; // the round's
    };
    // A picture published for a slot whose window the engine fills.
    struct Put
    {
        FrameSlot* slot;
        quint32 window;
        // The slot's still layer or look: the drawer's own, which no one
        // changes while the slot is busy.
        const QImage* picture;
        const SharedPicture* shared; // the memory picture is in; null: the heap
        qint64 motionMs;
        bool whole; // FrameSlot::windowWhole
        // A laid-out picture: where it differs from the look before it,
        // whose cache key is base (0: not known, it goes whole).
        QVector<QRect> changed;
        qint64 base;
        const FisheyeMotion* layout; // the moving parts laid out so; null: as they are
        PictureSpot spot;            // where in the window, and what is around it
    };
    // Puts the pictures into their windows, waits until the display has
    // read them and lets their slots be drawn again. Those that could not go
    // are handed to the GUI; returns whether there were any. wakeIfDue: a
    // slot due again by then wakes the clock thread (not needed on it: its
    // round has counted the slots' next instants).
    bool present(WindowPresenter* presenter, const std::vector<Put>& puts, bool wakeIfDue = true);
    // The clock thread: a round a frame's time, each a scan of the slots
    // (scanSlot, under m_mutex), the PTZ views of those due (takeViews), the
    // few pictures drawn on the thread itself and the rest handed to the
    // drawers (startDrawers).
    struct Round;
    void run();
    void scanSlot(const std::shared_ptr<FrameSlot>& held, Round& round);
    // The frame a slot due at timeMs is to show (under the slot's lock).
    static Frame dueFrame(const std::shared_ptr<FrameSlot>& held,
                          std::chrono::steady_clock::time_point now, qint64 timeMs);
    // Whether freed memory goes back to the system this round (under m_mutex).
    void takeViews(Round& round);
    void startDrawers(std::vector<Frame>& toDraw);
    // Takes slot out of m_round (under m_mutex).
    void dropFromRound(const FrameSlot* slot);
    // Fills frame for its slot (busy, so its drawer's own fields are ours),
    // with the view of its PTZ camera (null: none); returns whether the
    // picture is only the moving parts over the still layer it has now,
    // which needs no drawing.
    static bool prepare(Frame& frame, const PtzView* view);
    // Publishes a picture that needs no drawing (the moving parts of
    // motionMs over the slot's current still layer, or laidOut: over its
    // fisheye look of it, stillLook), with the slot's lock held; adds it to
    // puts when the engine puts it into its window (the slot is busy until
    // then). Returns whether it did.
    static bool tick(FrameSlot& s, qint64 motionMs, std::chrono::steady_clock::time_point at,
                     std::vector<Put>& puts, bool laidOut = false);
    // Draws the pictures of frames on a pool thread and puts them.
    void draw(const std::vector<Frame>& frames);
    // Draws the pictures of frames; those the engine puts into their windows
    // are added to puts (their slots stay busy until put). Returns whether
    // any went to the GUI; wake: a slot drawn is due again already.
    bool drawInto(const std::vector<Frame>& frames, std::vector<Put>& puts, bool& wake);

    mutable std::mutex m_mutex;
    std::condition_variable m_cv;
    std::map<N_HWND, std::shared_ptr<FrameSlot>> m_slots;
    // The same slots side by side, as every round goes through them: a walk
    // of the map's nodes, each cold by the next round, cost more than what
    // most rounds do with the slots.
    std::vector<std::shared_ptr<FrameSlot>> m_round;
    std::function<void()> m_notify;
    std::thread m_thread;
    bool m_stopping = false;
    const int m_drawers;
    std::unique_ptr<JobPool> m_pool;
    std::chrono::steady_clock::time_point m_epoch; // the instants frames are due at
};

} // namespace media
} // namespace svc
