#pragma once

// What the two programs of a real camera's recordings share (what a
// recording holds, tst_live_recordings; what becomes of it as its stream
// goes on, tst_live_recording_pieces): the site they start, with its one
// camera and a folder for each test's pane recordings, and the readers that
// judge a recorded file by FFmpeg's own tools and library (its coded
// pictures against those the camera sent, its sound). Tests that include it
// add svc/src to their include path.

#include "live_camera.h"
#include "media/ffmpeg_lib.h"
#include "sim_site.h"
#include "test_env.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QList>
#include <QProcess>
#include <QRandomGenerator>
#include <QString>
#include <QStringList>
#include <QtTest>

#include <memory>

namespace HalvernTest {

// The coded pictures (VCL NAL units, without start codes) of an Annex B
// byte stream, in order.
inline QList<QByteArray> codedPictures(const QByteArray& annexB, bool hevc)
{
    QList<QByteArray> units;
    auto nextStart = [&](int from) {
        for (int i = from; i + 3 <= annexB.size(); ++i)
            if (annexB[i] == 0 && annexB[i + 1] == 0 && annexB[i + 2] == 1)
                return i;
        return int(annexB.size());
    };
    for (int at = nextStart(0); at < annexB.size();) {
        const int unit = at + 3;
        const int next = nextStart(unit);
        int end = next;
        while (end > unit && annexB[end - 1] == 0) // a NAL unit never ends in zero
            --end;
        if (end > unit) {
            const auto head = quint8(annexB[unit]);
            const int type = hevc ? (head >> 1) & 0x3f : head & 0x1f;
            if (hevc ? type <= 31 : (type >= 1 && type <= 5))
                units.append(annexB.mid(unit, end - unit));
        }
        at = next;
    }
    return units;
}

// The file's video as an Annex B byte stream, copied by FFmpeg's own tool.
inline QByteArray annexBOf(const QString& path, bool hevc)
{
    QProcess p;
    p.start(QStringLiteral("ffmpeg"),
            {QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-i"), path,
             QStringLiteral("-c"), QStringLiteral("copy"), QStringLiteral("-f"),
             hevc ? QStringLiteral("hevc") : QStringLiteral("h264"), QStringLiteral("-")});
    if (!p.waitForFinished(60000) || p.exitCode() != 0)
        return QByteArray();
    return p.readAllStandardOutput();
}

// Whether recorded is a run of served, one picture after the other; the
// number of pictures when it is, else -1.
inline int runWithin(const QList<QByteArray>& recorded, const QList<QByteArray>& served)
{
    if (recorded.isEmpty())
        return -1;
    const int at = served.indexOf(recorded.first());
    if (at < 0 || at + recorded.size() > served.size())
        return -1;
    for (int i = 0; i < recorded.size(); ++i)
        if (served[at + i] != recorded[i])
            return -1;
    return recorded.size();
}

// What ffprobe counts of the file's first sound track: "packets", or
// "frames" as its decoder gives them and a player plays them (the file's
// edit list heeded).
inline int soundCountOf(const QString& path, const QString& what)
{
    QProcess p;
    p.start(QStringLiteral("ffprobe"),
            {QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-select_streams"),
             QStringLiteral("a:0"), QStringLiteral("-count_") + what,
             QStringLiteral("-show_entries"), QStringLiteral("stream=nb_read_") + what,
             QStringLiteral("-of"), QStringLiteral("csv=p=0"), path});
    if (!p.waitForFinished(60000) || p.exitCode() != 0)
        return -1;
    // A transport stream lists its streams again under its program.
    return QString::fromUtf8(p.readAllStandardOutput()).trimmed().split('\n').first().toInt();
}

inline int soundPacketsOf(const QString& path)
{
    return soundCountOf(path, QStringLiteral("packets"));
}

inline int soundFramesOf(const QString& path)
{
    return soundCountOf(path, QStringLiteral("frames"));
}

using FormatInput = std::unique_ptr<AVFormatContext, void (*)(AVFormatContext*)>;

// A media file opened and its streams found; null where it does not open so.
inline FormatInput openFile(const QString& path)
{
    using svc::media::ffmpeg;
    const auto close = [](AVFormatContext* c) { ffmpeg().avformat_close_input(&c); };
    AVFormatContext* opened = nullptr;
    if (ffmpeg().avformat_open_input(&opened, QFile::encodeName(path).constData(), nullptr, nullptr)
        != 0)
        return FormatInput(nullptr, close);
    FormatInput in(opened, close);
    if (ffmpeg().avformat_find_stream_info(in.get(), nullptr) < 0)
        return FormatInput(nullptr, close);
    return in;
}

// A file FFmpeg's own tool made, opened with its streams: its video and,
// where it has two streams, its sound. Null where it does not open so.
inline FormatInput openMade(const QString& path, int streams, const AVStream** video,
                            const AVStream** sound = nullptr)
{
    FormatInput in = openFile(path);
    if (!in || int(in->nb_streams) != streams)
        return FormatInput(nullptr, in.get_deleter());
    const int v = in->streams[0]->codecpar->codec_type == AVMEDIA_TYPE_VIDEO ? 0 : 1;
    *video = in->streams[v];
    if (sound)
        *sound = streams == 2 ? in->streams[1 - v] : nullptr;
    return in;
}

// Files in the folder whose names end so, none of them unfinished.
inline QStringList filesIn(const QString& folder, const QString& suffix)
{
    return QDir(folder).entryList({QStringLiteral("*") + suffix}, QDir::Files, QDir::Name);
}

// The site with its one camera, and the folder of the pane recordings of
// the test that runs, a new one for each so that it finds its own files only.
class LiveRecordingSite
{
protected:
    CHN_ID m_camera = -1;
    QString m_local;

    void startSite()
    {
        HalvernTest::writeSite({{QStringLiteral("Cameras"), 1}});
        QCOMPARE(manager()->StartupService(), 0);
        QCOMPARE(HalvernTest::loginAdmin(), 0);
        m_camera = HalvernTest::firstChannelOf("Camera 01");
        QVERIFY(m_camera > 0);
    }

    void endSite()
    {
        manager()->SessionLogout();
        manager()->CleanupService();
        CServiceManager::DelInstance();
    }

    void newLocalFolder()
    {
        m_local = HalvernTest::dataDir()
                  + QStringLiteral("local-%1/").arg(QRandomGenerator::global()->generate());
        QVERIFY(QDir().mkpath(m_local));
    }

    void setLocalFormat(int format)
    {
        CRecordParam p;
        QCOMPARE(manager()->GetSysConfig(SysConfigId::RECORD, &p), 0);
        p.localFormat = format;
        p.localFolder = m_local;
        p.downloadFormat = 0;
        p.downloadFolder = HalvernTest::dataDir() + QStringLiteral("downloads/");
        QCOMPARE(manager()->SetSysConfig(SysConfigId::RECORD, &p), 0);
    }
};

} // namespace HalvernTest
