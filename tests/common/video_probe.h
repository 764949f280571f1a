#pragma once

// What ffprobe says of a media file: its streams and duration. Tests use it
// as an outside judge that a file the library wrote is real video.

#include <QProcess>
#include <QSet>
#include <QSize>
#include <QString>
#include <QStringList>

#include <algorithm>

namespace HalvernTest {

struct VideoProbe
{
    bool ok = false;
    QStringList streams; // "video:h264", "audio:aac", ...
    QString format;      // container names, e.g. "mov,mp4,m4a,3gp,3g2,mj2" or "mpegts"
    double duration = 0;
    QSize size; // of the first video stream
};

inline VideoProbe probeVideo(const QString& path)
{
    VideoProbe out;
    QProcess p;
    p.start(QStringLiteral("ffprobe"),
            {QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-show_entries"),
             QStringLiteral(
                 "stream=index,codec_type,codec_name,width,height:format=format_name,duration"),
             QStringLiteral("-of"), QStringLiteral("default=nw=1"), path});
    if (!p.waitForFinished(60000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
        return out;
    QString codec;
    QSet<QString> indexes; // a transport stream lists its streams again under its program
    bool repeated = false;
    for (const QString& line : QString::fromUtf8(p.readAllStandardOutput()).split('\n')) {
        const int eq = line.indexOf(QLatin1Char('='));
        if (eq < 0)
            continue;
        const QString key = line.left(eq).trimmed();
        const QString value = line.mid(eq + 1).trimmed();
        if (key == QLatin1String("index")) {
            repeated = indexes.contains(value);
            indexes.insert(value);
        } else if (key == QLatin1String("codec_name"))
            codec = value;
        else if (key == QLatin1String("codec_type") && !repeated)
            out.streams << value + QLatin1Char(':') + codec;
        else if (key == QLatin1String("format_name"))
            out.format = value;
        else if (key == QLatin1String("width") && out.size.isEmpty() && value.toInt() > 0)
            out.size.setWidth(value.toInt());
        else if (key == QLatin1String("height") && out.size.height() <= 0 && value.toInt() > 0)
            out.size.setHeight(value.toInt());
        else if (key == QLatin1String("duration"))
            out.duration = value.toDouble();
    }
    out.ok = true;
    return out;
}

// What FFmpeg's own decoder says of the whole file (`ffmpeg -v error -i F
// -f null -`): empty when every packet of every stream decodes cleanly.
inline QString decodeComplaints(const QString& path)
{
    QProcess p;
    p.start(QStringLiteral("ffmpeg"),
            {QStringLiteral("-nostdin"), QStringLiteral("-v"), QStringLiteral("error"),
             QStringLiteral("-i"), path, QStringLiteral("-f"), QStringLiteral("null"),
             QStringLiteral("-")});
    if (!p.waitForFinished(120000))
        return QStringLiteral("ffmpeg did not finish");
    const QString said = QString::fromUtf8(p.readAllStandardError()).trimmed();
    return p.exitCode() == 0 || !said.isEmpty()
               ? said
               : QStringLiteral("ffmpeg failed: %1").arg(p.exitCode());
}

// Seconds from the first video stream's earliest picture to the end of its
// latest one (its time on the screen included); 0 when ffprobe finds none.
// Unlike the file's duration, the sound's frames either side are left out.
inline double pictureSpanOf(const QString& path)
{
    QProcess p;
    p.start(QStringLiteral("ffprobe"),
            {QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-select_streams"),
             QStringLiteral("v:0"), QStringLiteral("-show_entries"),
             QStringLiteral("packet=pts_time,duration_time"), QStringLiteral("-of"),
             QStringLiteral("csv=p=0"), path});
    if (!p.waitForFinished(60000) || p.exitCode() != 0)
        return 0;
    bool any = false;
    double first = 0;
    double last = 0;
    for (const QString& line : QString::fromUtf8(p.readAllStandardOutput()).split('\n')) {
        const QStringList v = line.trimmed().split(QLatin1Char(','));
        bool ok = false;
        const double pts = v.value(0).toDouble(&ok);
        if (!ok)
            continue;
        const double end = pts + v.value(1).toDouble();
        first = any ? std::min(first, pts) : pts;
        last = any ? std::max(last, end) : end;
        any = true;
    }
    return any ? last - first : 0;
}

// The order of the first video stream's packets as ffprobe reads them.
struct PacketOrder
{
    int packets = 0;
    int reordered = 0;          // packets whose presentation time is not their decoding time
    bool dtsIncreasing = false; // every decoding time after the one before
};

inline PacketOrder packetOrderOf(const QString& path)
{
    PacketOrder out;
    QProcess p;
    p.start(QStringLiteral("ffprobe"),
            {QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-select_streams"),
             QStringLiteral("v:0"), QStringLiteral("-show_entries"),
             QStringLiteral("packet=pts,dts"), QStringLiteral("-of"), QStringLiteral("csv=p=0"),
             path});
    if (!p.waitForFinished(120000) || p.exitCode() != 0)
        return out;
    out.dtsIncreasing = true;
    bool first = true;
    long long last = 0;
    for (const QString& line : QString::fromUtf8(p.readAllStandardOutput()).split('\n')) {
        const QStringList v = line.trimmed().split(QLatin1Char(','));
        if (v.size() < 2)
            continue;
        bool okPts = false;
        bool okDts = false;
        const long long pts = v[0].toLongLong(&okPts);
        const long long dts = v[1].toLongLong(&okDts);
        ++out.packets;
        if (!okPts || !okDts) {
            out.dtsIncreasing = false;
            continue;
        }
        out.reordered += pts != dts;
        if (!first && dts <= last)
            out.dtsIncreasing = false;
        first = false;
        last = dts;
    }
    return out;
}

} // namespace HalvernTest
