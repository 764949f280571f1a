#pragma once

// What the simulated recorders hold as video: every recorded minute of a
// channel is H.264 made from the channel's picture at the recorded time, the
// same bytes every time it is made. Minutes are made when first read and
// kept in the data folder's "RecordCache" up to the size simulator.ini
// gives, the least recently used going first; a damaged file is made again.

#include "core/core.h"
#include "media/video_file.h"
#include "svc_types.h"

#include <QString>

#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <vector>

namespace svc {
namespace media {

constexpr int kSegmentSeconds = 60;

class RecordedVideo : public FamilyState
{
public:
    explicit RecordedVideo(Core& core);

    static QString cacheFolder();

    // The file of the minute starting at minuteStart (device seconds, a
    // multiple of 60), made when missing or damaged. 0 or a code.
    int segment(CHN_ID chnId, qint64 minuteStart, QString& path);

    // Copies the channel's video of the spans [begin, end) (device seconds)
    // into one file, without encoding again. 0 or a code.
    int writeSpans(CHN_ID chnId, const std::vector<std::pair<qint64, qint64>>& spans,
                   Container container, const QString& outPath,
                   const std::function<bool()>& cancelled = {});

private:
    int make(CHN_ID chnId, qint64 minuteStart, const QString& path);
    void prune(const QString& keep);

    Core& m_core;
    std::mutex m_mutex; // guards m_making
    std::map<QString, std::shared_ptr<std::mutex>> m_making;
};

} // namespace media
} // namespace svc
