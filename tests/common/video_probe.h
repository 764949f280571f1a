#pragma once

// What ffprobe says of a media file: its streams and duration. Tests use it
// as an outside judge that a file the library wrote is real video.

#include <QProcess>
#include <QSet>
#include <QSize>
#include <QString>
#include <QStringList>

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

} // namespace HalvernTest
