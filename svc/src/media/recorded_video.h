#pragma once

// What the simulated recorders hold as video: every recorded minute of a
// channel is H.264 made from the channel's picture at the recorded time, the
// same bytes every time it is made. Minutes are made when first read and
// kept in the data folder's "RecordCache" up to the size simulator.ini
// gives, the least recently used going first; a damaged file is made again.

#include "core/core.h"
#include "media/video_file.h"
#include "svc_export.h"
#include "svc_types.h"

#include <QImage>
#include <QString>
#include <QStringList>

#include <atomic>
#include <condition_variable>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace svc {
namespace media {

constexpr int kSegmentSeconds = 60;
// A minute not made yet is played from pieces made at once: a seek's piece
// holds the picture asked for alone (one picture is made in a fraction of
// the time a second of them takes), playing on reads a piece of the rest of
// that second, then pieces of this many seconds, until the minute is made.
constexpr int kPieceSeconds = 1;

// For tests: runs on the thread that makes a piece of a minute not made
// yet, before the piece's encoder starts, so that a test can hold a piece
// there for as long as a slow start takes. nullptr removes it.
using PieceStartHook = void (*)();
HALVERN_SVC_EXPORT void setPieceStartHookForTests(PieceStartHook hook);

class RecordedVideo : public FamilyState
{
public:
    explicit RecordedVideo(Core& core);

    static QString cacheFolder();
    // Where the minute starting at minuteStart is kept.
    static QString minutePath(CHN_ID chnId, qint64 minuteStart);

    // The file of the minute starting at minuteStart (device seconds, a
    // multiple of 60), made when missing or damaged. 0 or a code.
    int segment(CHN_ID chnId, qint64 minuteStart, QString& path);
    // What a player opens to show time t (device seconds): the minute that
    // holds it when it is made; else a piece from the picture at or after
    // t, made at once, and the minute then made behind it on the background
    // thread. soon: the picture is shown at once (a seek): the piece holds
    // it alone; else the piece goes to the end of its second. cancelled is
    // asked between the piece's pictures (the player was moved meanwhile:
    // FAILED). 0, with the file and the span it holds (base and length in
    // seconds), or a code.
    int playable(CHN_ID chnId, double t, bool soon, QString& path, double& base, double& length,
                 const std::function<bool()>& cancelled = {});
    // The picture at or after t (device seconds) of a minute not made yet,
    // drawn from the channel's source as the minute will hold it, scaled to
    // size (the recorded size when empty), with at its time: a seek shows it
    // at once while the pieces and the minute are made behind it (starting
    // an encoder and encoding cost most of the time a one-picture piece
    // takes). The background maker waits meanwhile; the minute is asked for
    // on it. NOT_FOUND when the minute is made (it is decoded from there);
    // 0 or another code.
    int unmadePicture(CHN_ID chnId, double t, const QSize& size, QImage& picture, double& at);
    // Has the minute made on a background thread, unless it is made already
    // or asked for: a player reading ahead, so that playing on into the next
    // minute does not wait for it to be made.
    void makeAhead(CHN_ID chnId, qint64 minuteStart);
    // Forgets the wishes and ends the minute being made for them: nothing
    // plays any more that would read it.
    void dropAhead();

    void stop() override;

    // Copies the channel's video of the spans [begin, end) (device seconds)
    // into one file, without encoding again. 0 or a code.
    int writeSpans(CHN_ID chnId, const std::vector<std::pair<qint64, qint64>>& spans,
                   Container container, const QString& outPath,
                   const std::function<bool()>& cancelled = {});
    // The same as a stream (media::streamVideo): each recorded minute is
    // made when the copy reaches it, and the file grows as it goes.
    int streamSpans(CHN_ID chnId, const std::vector<std::pair<qint64, qint64>>& spans,
                    Container container, const QString& outPath,
                    const std::function<bool(qint64 bytes)>& writing,
                    const std::function<void(double seconds)>& copied);

    ~RecordedVideo() override;

private:
    // streamSpans() of a real camera: its kept pieces copied.
    static int streamKept(CHN_ID chnId, const std::vector<std::pair<qint64, qint64>>& spans,
                          Container container, const QString& outPath,
                          const std::function<bool(qint64 bytes)>& writing,
                          const std::function<void(double seconds)>& copied);
    int make(CHN_ID chnId, qint64 minuteStart, const QString& path);
    // The pictures from firstPicture on (counted at the recorded frame rate
    // from 1970), a minute's or a piece's.
    int make(CHN_ID chnId, qint64 firstPicture, int pictures, bool wholeMinute, const QString& path,
             const std::function<bool()>& cancelled = {});
    static QString pieceFolder(CHN_ID chnId);
    // The pieces of a minute that is made now.
    void dropPieces(CHN_ID chnId, qint64 minuteStart);
    // Removes the least recently used minutes until the cache is within its
    // size, never keep nor one being made or copied; recentToo: also
    // minutes used in the last two minutes.
    void prune(const QString& keep, bool recentToo = false);
    // The store keeps each minute's size and digest from when it was made.
    bool minuteMatches(const QString& path);
    void listMinute(const QString& path);
    void unlistMinutes(const QStringList& paths);
    std::shared_ptr<std::mutex> makerLock(const QString& path);
    void runAhead();
    // The background maker waits while a player makes a piece it waits for.
    void yieldToPieces();

    Core& m_core;
    std::mutex m_mutex; // guards the members below
    std::map<QString, std::shared_ptr<std::mutex>> m_making;
    // Minutes known whole, and when each was last marked as used: a read
    // of one costs a look at the file, not a decode of it.
    std::map<QString, qint64> m_intact;
    std::map<QString, int> m_reading; // minutes that copies read now
    std::deque<std::pair<CHN_ID, qint64>> m_ahead;
    std::condition_variable m_aheadWake;
    std::thread m_aheadThread;
    std::atomic<bool> m_stopping{false};
    std::atomic<bool> m_dropAhead{false}; // the background minute is not wanted
    int m_piecesMaking = 0;               // under m_mutex: pieces players wait for
};

} // namespace media
} // namespace svc
