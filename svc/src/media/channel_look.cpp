#include "media/channel_look.h"

#include "core/core.h"
#include "store/store.h"
#include "svc_dev_config.h"

#include <QByteArray>
#include <QStringList>

#include <algorithm>
#include <cstring>

#include <sqlite3.h>

namespace svc {

bool loadChannelRecord(CHN_ID chnId, int kind, void* out, size_t size)
{
    bool found = false;
    core().store().read([&](sqlite3* db) -> int {
        Statement st(db, "SELECT data FROM channel_config WHERE chn_id = ? AND kind = ?");
        st.bind(1, static_cast<long long>(chnId)).bind(2, kind);
        if (st.next()) {
            const QByteArray data = st.blob(0);
            if (data.size() == int(size)) {
                std::memcpy(out, data.constData(), size);
                found = true;
            }
        }
        return 0;
    });
    return found;
}

SimStream channelStream(CHN_ID chnId, int stream)
{
    const int index = stream >= 0 && stream < 3 ? stream : 0;
    SimStream st = core().settings().streams[index];
    tagVideoStreamInfoList list;
    if (!loadChannelRecord(chnId, KIND_ENCODE, list))
        return st;
    for (uint32_t i = 0; i < std::min<uint32_t>(list.count, 16); ++i) {
        const tagVideoStreamInfo& s = list.streams[i];
        if (int(s.streamType) == index && s.variant == 0 && s.width > 0 && s.height > 0) {
            st.width = int(s.width);
            st.height = int(s.height);
            st.fps = s.fps > 0 ? int(s.fps) : st.fps;
            st.kbps = int(s.bitRate);
            break;
        }
    }
    return st;
}

void applyChannelLook(CHN_ID chnId, media::PictureInfo& info)
{
    CImageBean image;
    if (loadChannelRecord(chnId, KIND_IMAGE, image)) {
        info.brightness = image.brightness;
        info.adjContrast = image.contrast;
        info.adjSaturation = image.saturation;
        info.adjSharpness = image.sharpness;
    }
    tagOsdContent osd;
    if (!loadChannelRecord(chnId, KIND_OSD_CONTENT, osd))
        return; // the default OSD is the picture's own caption
    for (uint32_t a = 0; a < std::min<uint32_t>(osd.areaCount, 32); ++a) {
        const tagOsdArea& area = osd.areas[a];
        if (!area.shown)
            continue;
        QStringList lines;
        for (uint32_t l = 0; l < std::min<uint32_t>(area.capacity, 8); ++l)
            if (area.lines[l].type == 1 || area.lines[l].type == 12)
                lines << QString::fromUtf8(
                    area.lines[l].text,
                    int(strnlen(area.lines[l].text, sizeof area.lines[l].text)));
        if (lines.isEmpty())
            continue;
        media::PictureInfo::OsdLabel label;
        label.text = lines.join(QLatin1Char('\n'));
        label.x = std::min(area.x, 9999u) / 10000.0;
        label.y = std::min(area.y, 9999u) / 10000.0;
        info.osd.push_back(label);
    }
}

} // namespace svc
