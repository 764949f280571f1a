#pragma once

// What every pane handle plays, the observer of each handle and the screens'
// handle tables: the media family's shared state, safe for the worker,
// GUI and library threads that reach it at once.

#include "core/core.h"
#include "core/observer_list.h"
#include "svc_beans_core.h"
#include "svc_observer.h"
#include "svc_play_state.h"
#include "svc_types.h"

#include <QString>

#include <array>
#include <map>
#include <mutex>
#include <set>
#include <string>

namespace svc {
namespace media {

// One handle's play: what the library draws into it.
struct PlayCtrl
{
    PlayState::Value state = PlayState::IDLE; // LIVE, RECORDED or RECORDED_SPEED (a local file)
    bool playing = false;                     // a stream is open and drawn
    CHN_ID chnId = -1;
    int stream = 0;
    int wantedStream = 0; // as the client asked (255 = the library chooses)
    int error = 0;        // why no stream is open; 0 when none is wanted
    int playType = 3;
    int openRecord = 0;
    int closeRecord = 0;
    unsigned int caps = 0;
    bool localRecord = false; // a local recording of the play runs
    // A manual recording of the channel on the centre, asked for from this
    // handle, runs since centerBegin (device seconds).
    bool centerRecord = false;
    long long centerBegin = 0;
    // Recorded video: the span, and how it plays.
    int recBegin = 0;
    int recEnd = 0;
    int recSrc = 0; // tagRecordSrc of the recorded video
    int speed = 3;
    bool paused = false;
    bool filePlay = false;
    // A file's own video, as its first picture and its length give it.
    QString fileCodec; // "H264", "H265", ...
    int fileWidth = 0;
    int fileHeight = 0;
    qint64 fileBitRate = 0; // bits a second over the whole file
    std::string chnName;
    std::string regCode;
    // What the pane's tools set on the play (svc_video_frames.h).
    int displayRatio = 1; // 0 stretched, 1 kept to the picture's ratio
    bool iva = false;     // VCA rule overlay shown
    bool audio = false;   // the pane's sound plays
    bool talk = false;    // two-way audio with the channel runs
    int fisheyeMount = 0;
    int fisheyeMode = 0;
};

// The error of a play whose stream dropped and resumes by itself.
constexpr int kStreamResumeCode = 2167;

constexpr int kScreenPanes = 64;
constexpr int kScreenCount = 17; // screen ids 0 to 16

class PlayRegistry : public FamilyState
{
public:
    explicit PlayRegistry(Core& core);
    // The running library's registry.
    static PlayRegistry& instance();

    std::mutex& mutex() { return m_mutex; }
    // Under mutex(): the handle's play, created on first use.
    PlayCtrl& ctrlLocked(N_HWND hWnd) { return m_ctrls[hWnd]; }
    // Under mutex(): the handle's play when it has one.
    const PlayCtrl* findLocked(N_HWND hWnd) const;
    void eraseLocked(N_HWND hWnd) { m_ctrls.erase(hWnd); }
    std::map<N_HWND, PlayCtrl>& ctrlsLocked() { return m_ctrls; }

    // Under mutex(): the play's stream dropped: nothing is drawn, and the
    // pane is told that its video resumes by itself. False when it was not
    // playing.
    bool dropLocked(N_HWND hWnd, PlayCtrl& c);
    // Under mutex(): the play's stream is down for the reason code: nothing
    // is drawn and the pane is told why. False when it was told so already.
    bool downLocked(N_HWND hWnd, PlayCtrl& c, int code);
    // Under mutex(): the play's stream is back, with what it offers.
    void resumeLocked(N_HWND hWnd, PlayCtrl& c, unsigned int caps);

    // A copy of the handle's play; false (and a default copy) when idle.
    bool snapshot(N_HWND hWnd, PlayCtrl& out) const;

    // 7 = the handle has an observer already.
    int attach(IObserver<CEventBean>* observer, N_HWND hWnd);
    void detach(N_HWND hWnd);

    // Delivers a copy of the event to the handle's observer on the bus
    // thread, after the events posted before it.
    void post(N_HWND hWnd, const CEventBean& event);
    // Each live play of the channel is told to read its status again (a
    // recording of the channel started or ended elsewhere).
    void refreshLivePlaysOf(CHN_ID chnId);
    // The same with a file path as p2 (a QString that lives until the
    // observer has taken its copy).
    void postPath(N_HWND hWnd, CEventBean event, const QString& path);

    // Whether a real camera's live stream runs on the handle (up or waiting
    // to be opened again): the stream fills the handle's slot, not the
    // engine's drawing.
    void setLiveStream(N_HWND hWnd, bool runs);
    bool runsLiveStream(N_HWND hWnd) const;

    void setScreen(int screen, const std::array<N_HWND, kScreenPanes>& handles);
    std::array<N_HWND, kScreenPanes> screen(int screen) const;
    void forgetInScreens(N_HWND hWnd);

private:
    mutable std::mutex m_mutex;
    std::map<N_HWND, PlayCtrl> m_ctrls;
    std::map<N_HWND, IObserver<CEventBean>*> m_observerOf;
    std::map<int, std::array<N_HWND, kScreenPanes>> m_screens;
    std::set<N_HWND> m_liveStreams;
    ObserverList<IObserver<CEventBean>, N_HWND> m_observers;
};

} // namespace media
} // namespace svc
