// What is recorded of a real camera: a pane's local recording is the
// camera's own packets in MP4 or a transport stream (the same coded
// pictures the server sent, at its codec and size, in their own order, with
// their sound), as is the centre's; the sound as it was taken, late or
// stepped; and a copy or download of recordings, every picture and sound
// they hold. What a recording keeps as its stream goes on (hidden, behind,
// stopped, dropped, handed over) and the pieces it leaves are
// tst_live_recording_pieces.

#include "live_camera.h"
#include "live_recordings_fixture.h"
#include "media/ffmpeg_lib.h"
#include "media/live_recording.h"
#include "media/live_stream.h"
#include "media/packet_writer.h"
#include "media/video_copy.h"
#include "media/video_reader.h"
#include "test_env.h"
#include "video_probe.h"

#include <QCryptographicHash>
#include <QElapsedTimer>
#include <QFile>
#include <QHash>
#include <QProcess>
#include <QTemporaryDir>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstring>
#include <functional>
#include <limits>
#include <memory>
#include <thread>
#include <vector>

using namespace HalvernTest;

namespace {

// Decodes one stream of the file with FFmpeg's decoder, its times in the
// stream's clock, handing each packet read to read and each frame decoded
// to seen; false when the stream cannot be decoded.
bool decodeStream(AVFormatContext* in, const AVStream* stream,
                  const std::function<void(const AVPacket*)>& read,
                  const std::function<void(const AVFrame*)>& seen)
{
    using svc::media::ffmpeg;
    const AVCodec* codec = ffmpeg().avcodec_find_decoder(stream->codecpar->codec_id);
    std::unique_ptr<AVCodecContext, void (*)(AVCodecContext*)> dec(
        codec ? ffmpeg().avcodec_alloc_context3(codec) : nullptr,
        [](AVCodecContext* c) { ffmpeg().avcodec_free_context(&c); });
    if (!dec || ffmpeg().avcodec_parameters_to_context(dec.get(), stream->codecpar) < 0)
        return false;
    dec->pkt_timebase = stream->time_base; // so that the encoder's delay is taken off its times
    if (ffmpeg().avcodec_open2(dec.get(), codec, nullptr) < 0)
        return false;
    std::unique_ptr<AVPacket, void (*)(AVPacket*)> p(
        ffmpeg().av_packet_alloc(), [](AVPacket* x) { ffmpeg().av_packet_free(&x); });
    std::unique_ptr<AVFrame, void (*)(AVFrame*)> f(ffmpeg().av_frame_alloc(),
                                                   [](AVFrame* x) { ffmpeg().av_frame_free(&x); });
    const auto drain = [&] {
        while (ffmpeg().avcodec_receive_frame(dec.get(), f.get()) == 0) {
            seen(f.get());
            ffmpeg().av_frame_unref(f.get());
        }
    };
    while (ffmpeg().av_read_frame(in, p.get()) >= 0) {
        if (read)
            read(p.get());
        if (p->stream_index == stream->index
            && ffmpeg().avcodec_send_packet(dec.get(), p.get()) >= 0)
            drain();
        ffmpeg().av_packet_unref(p.get());
    }
    if (ffmpeg().avcodec_send_packet(dec.get(), nullptr) >= 0)
        drain();
    return true;
}

// Where each beep of the file's first sound track begins, in seconds from
// its first picture, as FFmpeg's decoder plays the file (its edit lists
// heeded): a sample past a third of full scale after a tenth of a second of
// quiet. Empty when the file cannot be read.
QList<double> beepsOf(const QString& path)
{
    using svc::media::ffmpeg;
    QList<double> beeps;
    const FormatInput in = openFile(path);
    if (!in)
        return beeps;
    const AVStream* sound = nullptr;
    const AVStream* video = nullptr;
    for (unsigned i = 0; i < in->nb_streams; ++i) {
        const AVMediaType type = in->streams[i]->codecpar->codec_type;
        if (type == AVMEDIA_TYPE_AUDIO && !sound)
            sound = in->streams[i];
        else if (type == AVMEDIA_TYPE_VIDEO && !video)
            video = in->streams[i];
    }
    if (!sound || !video)
        return beeps;
    qint64 firstPicture = AV_NOPTS_VALUE;
    std::vector<std::pair<double, float>> samples; // time, loudness
    const auto read = [&](const AVPacket* p) {
        if (p->stream_index == video->index && p->pts != AV_NOPTS_VALUE
            && (firstPicture == AV_NOPTS_VALUE || p->pts < firstPicture))
            firstPicture = p->pts;
    };
    const auto seen = [&](const AVFrame* f) {
        const double start = double(f->best_effort_timestamp) * av_q2d(sound->time_base);
        for (int i = 0; i < f->nb_samples; ++i) {
            const float x = f->format == AV_SAMPLE_FMT_FLTP
                                ? reinterpret_cast<const float*>(f->extended_data[0])[i]
                                : 0.0f;
            samples.emplace_back(start + double(i) / f->sample_rate, std::abs(x));
        }
    };
    if (!decodeStream(in.get(), sound, read, seen))
        return beeps;
    if (firstPicture == AV_NOPTS_VALUE)
        return beeps;
    const double zero = double(firstPicture) * av_q2d(video->time_base);
    double lastLoud = -1e9;
    for (const auto& [t, loudness] : samples) {
        if (loudness < 0.33f)
            continue;
        if (t - lastLoud > 0.1)
            beeps.append(t - zero);
        lastLoud = t;
    }
    return beeps;
}

// The data of each packet of the file's first sound track, in order.
QList<QByteArray> soundDataOf(const QString& path)
{
    using svc::media::ffmpeg;
    QList<QByteArray> data;
    const FormatInput in = openFile(path);
    if (!in)
        return data;
    AVPacket* p = ffmpeg().av_packet_alloc();
    while (ffmpeg().av_read_frame(in.get(), p) >= 0) {
        if (in->streams[p->stream_index]->codecpar->codec_type == AVMEDIA_TYPE_AUDIO)
            data.append(QByteArray(reinterpret_cast<const char*>(p->data), p->size));
        ffmpeg().av_packet_unref(p);
    }
    ffmpeg().av_packet_free(&p);
    return data;
}

// The pictures the library's reader decodes of the file, as a pane plays it.
int picturesOf(const QString& path)
{
    svc::media::VideoReader reader;
    if (reader.open(path) != 0)
        return -1;
    int pictures = 0;
    double at = 0;
    while (reader.decode(at))
        ++pictures;
    return pictures;
}

// A picture as FFmpeg's decoder shows it: what it looks like (its luma
// hashed) and when, in seconds.
struct ShownPicture
{
    QByteArray look;
    double sec = 0;
};

// The file's pictures in the order they are shown, its edit lists heeded;
// empty when its video does not decode.
QList<ShownPicture> shownPicturesOf(const QString& path)
{
    using svc::media::ffmpeg;
    QList<ShownPicture> shown;
    const FormatInput in = openFile(path);
    const int index = in ? ffmpeg().av_find_best_stream(in.get(), AVMEDIA_TYPE_VIDEO, -1, -1,
                                                        nullptr, 0)
                         : -1;
    if (index < 0)
        return shown;
    const AVStream* video = in->streams[index];
    const auto seen = [&](const AVFrame* f) {
        QCryptographicHash look(QCryptographicHash::Sha1);
        for (int y = 0; y < f->height; ++y)
            look.addData(reinterpret_cast<const char*>(f->data[0] + y * f->linesize[0]), f->width);
        shown.append({look.result(), double(f->best_effort_timestamp) * av_q2d(video->time_base)});
    };
    if (!decodeStream(in.get(), video, {}, seen))
        shown.clear();
    return shown;
}

// A camera's pictures as its RTP brings them: H.264 (or H.265, encoder
// "libx265", its parameter sets in each key frame) with two B-frames
// between the others, at 25 a second, in the order sent, each with its
// presentation time (1/90000) and no decoding time. Those after the first
// come pauseMs later than their encoder made them: a camera whose encoder
// stalls after its first key frame.
struct CameraPackets
{
    std::vector<AVPacket*> packets;
    AVCodecParameters* par = nullptr;
    QSize size{320, 180};

    CameraPackets(int count, int pauseMs, const char* encoder = "libx264")
    {
        using svc::media::ffmpeg;
        const AVCodec* codec = ffmpeg().avcodec_find_encoder_by_name(encoder);
        AVCodecContext* enc = codec ? ffmpeg().avcodec_alloc_context3(codec) : nullptr;
        if (!enc)
            return;
        enc->width = size.width();
        enc->height = size.height();
        enc->time_base = AVRational{1, 25};
        enc->framerate = AVRational{25, 1};
        enc->pix_fmt = AV_PIX_FMT_YUV420P;
        enc->gop_size = 25;
        enc->max_b_frames = 2;
        enc->thread_count = 1;
        ffmpeg().av_opt_set(enc->priv_data, "preset", "veryfast", 0);
        ffmpeg().av_opt_set(enc->priv_data, "x264-params", "b-adapt=0:log=-1", 0);
        ffmpeg().av_opt_set(enc->priv_data, "x265-params", "b-adapt=0:log-level=error", 0);
        AVFrame* frame = ffmpeg().av_frame_alloc();
        AVPacket* packet = ffmpeg().av_packet_alloc();
        bool ok = ffmpeg().avcodec_open2(enc, codec, nullptr) >= 0;
        frame->format = enc->pix_fmt;
        frame->width = enc->width;
        frame->height = enc->height;
        ok = ok && ffmpeg().av_frame_get_buffer(frame, 0) >= 0;
        const auto drain = [&] {
            while (ffmpeg().avcodec_receive_packet(enc, packet) == 0) {
                packet->pts = packet->pts * 3600 + (packets.empty() ? 0 : pauseMs * 90);
                packet->dts = AV_NOPTS_VALUE;
                packets.push_back(ffmpeg().av_packet_alloc());
                ffmpeg().av_packet_move_ref(packets.back(), packet);
            }
        };
        for (int i = 0; ok && i < count; ++i) {
            ok = ffmpeg().av_frame_make_writable(frame) >= 0;
            for (int plane = 0; ok && plane < 3; ++plane) {
                const int w = plane ? size.width() / 2 : size.width();
                const int h = plane ? size.height() / 2 : size.height();
                for (int y = 0; y < h; ++y)
                    for (int x = 0; x < w; ++x)
                        frame->data[plane][y * frame->linesize[plane] + x] = uint8_t(
                            plane ? 128 + (x + i) % 32 : (x * 3 + y + i * 7) % 220 + 16);
            }
            frame->pts = i;
            ok = ok && ffmpeg().avcodec_send_frame(enc, frame) >= 0;
            drain();
        }
        if (ok && ffmpeg().avcodec_send_frame(enc, nullptr) >= 0)
            drain();
        par = ffmpeg().avcodec_parameters_alloc();
        if (!ok || ffmpeg().avcodec_parameters_from_context(par, enc) < 0)
            ffmpeg().avcodec_parameters_free(&par);
        ffmpeg().av_packet_free(&packet);
        ffmpeg().av_frame_free(&frame);
        ffmpeg().avcodec_free_context(&enc);
    }
    ~CameraPackets()
    {
        for (AVPacket*& p : packets)
            svc::media::ffmpeg().av_packet_free(&p);
        svc::media::ffmpeg().avcodec_parameters_free(&par);
    }
    CameraPackets(const CameraPackets&) = delete;
    CameraPackets& operator=(const CameraPackets&) = delete;
};

// The NAL units of an Annex B byte stream, without their start codes.
QList<QByteArray> unitsOf(const QByteArray& annexB)
{
    QList<QByteArray> units;
    const QByteArray startCode("\0\0\1", 3);
    for (int at = annexB.indexOf(startCode); at >= 0;) {
        const int next = annexB.indexOf(startCode, at + 3);
        QByteArray unit = annexB.mid(at + 3, next < 0 ? -1 : next - at - 3);
        while (unit.endsWith('\0')) // the zero of the next four-byte start code
            unit.chop(1);
        if (!unit.isEmpty())
            units.append(unit);
        at = next;
    }
    return units;
}

int hevcTypeOf(const QByteArray& unit)
{
    return unit.isEmpty() ? -1 : (quint8(unit[0]) >> 1) & 0x3f;
}

// An H.265 SPS cut short, as a camera sent one: its fields run past its end
// before its reference picture sets are read.
const QByteArray kCutSps = QByteArray::fromHex(
    "42010101600000030090000003000003001ea02083165900000300200000030281e244c9");

// Packets to record, and how: all the recording's thread works on, which it
// holds (a stalled one outlives the test).
struct Recording
{
    std::vector<QByteArray> data; // Annex B
    std::vector<qint64> pts;      // 1/90000
    std::vector<bool> key;
    AVCodecParameters* par = nullptr;
    QString path;
    svc::media::Container container = svc::media::Container::FragmentedMp4;
    QString copyPath; // where the file is copied into MP4 once it is made, if anywhere
    // What it made: the first code a write gave, close()'s, and the copy's.
    std::atomic<int> writeRc{0};
    std::atomic<int> closeRc{0};
    std::atomic<int> copyRc{0};
    std::atomic<bool> done{false};

    ~Recording() { svc::media::ffmpeg().avcodec_parameters_free(&par); }
};

// Records on a thread of its own, as a camera's stream thread does (and
// copies what it recorded, as a download does), and waits for it at most
// guardMs: a writer that stalls fails the test at the guard rather than
// holding it for as long as it spins.
bool recordWithin(const std::shared_ptr<Recording>& r, int guardMs)
{
    std::thread([r] {
        using svc::media::ffmpeg;
        svc::media::PacketWriter writer;
        writer.open(r->path, r->container);
        AVPacket* p = ffmpeg().av_packet_alloc();
        for (size_t i = 0; p && i < r->data.size(); ++i) {
            if (ffmpeg().av_new_packet(p, r->data[i].size()) < 0)
                break;
            std::memcpy(p->data, r->data[i].constData(), size_t(r->data[i].size()));
            p->pts = r->pts[i];
            p->dts = AV_NOPTS_VALUE;
            p->flags = r->key[i] ? AV_PKT_FLAG_KEY : 0;
            const int rc = writer.write(p, r->par, 320, 180, 1, 90000);
            ffmpeg().av_packet_unref(p);
            if (rc != 0 && r->writeRc == 0)
                r->writeRc = rc;
        }
        ffmpeg().av_packet_free(&p);
        r->closeRc = writer.close();
        if (!r->copyPath.isEmpty())
            r->copyRc = svc::media::copyVideo({{r->path, 0, 10}}, svc::media::Container::Mp4,
                                              r->copyPath);
        r->done = true;
    }).detach();
    return QTest::qWaitFor([&r] { return r->done.load(); }, guardMs);
}

} // namespace

class LiveRecordingsTest : public QObject, protected LiveRecordingSite
{
    Q_OBJECT

private slots:
    void initTestCase() { startSite(); }
    void cleanupTestCase() { endSite(); }
    void init() { newLocalFolder(); }

    void localRecordingIsTheServedVideo_data()
    {
        QTest::addColumn<QString>("codec");
        QTest::addColumn<int>("format");
        QTest::newRow("H.264 in MP4") << "h264" << 0;
        QTest::newRow("H.265 in a transport stream") << "h265" << 1;
        QTest::newRow("H.265 in MP4") << "h265" << 0;
    }

    void localRecordingIsTheServedVideo()
    {
        QFETCH(QString, codec);
        QFETCH(int, format);
        const bool hevc = codec == QLatin1String("h265");
        QTemporaryDir served;
        const QString sent = served.filePath(QStringLiteral("sent.es"));
        RtspServer server(
            {{QStringLiteral("/live"), codec, QSize(480, 270), 25, QStringLiteral("bars"), sent}});
        QVERIFY2(server.start(), server.errors().constData());
        FakeOnvif onvif;
        onvif.set(m_camera, {endpointOf(server, QStringLiteral("/live"), QSize(480, 270), 1,
                                        hevc ? "H265" : "H264")});
        setLocalFormat(format);
        LivePane pane(QSize(240, 135));
        QCOMPARE(manager()->AvPlayLive(m_camera, pane.h, 0, 0, 0, WND_PLAY_LIVE), 0);
        CStreamStatBean stats;
        QTRY_VERIFY_WITH_TIMEOUT(
            manager()->AvVideoGetStatistics(pane.h, stats) == 0 && stats.nFrameRate > 0, 15000);
        QCOMPARE(manager()->AvStartRecord(pane.h), 0);
        QCOMPARE(liveStatus(pane.h).nLocalRecord, 1);
        // Two seconds of pictures at least: two key frames.
        const QString suffix = format == 1 ? QStringLiteral(".ts") : QStringLiteral(".mp4");
        QTRY_VERIFY_WITH_TIMEOUT(
            !filesIn(m_local, suffix + QStringLiteral(".part")).isEmpty()
                && QFileInfo(m_local + filesIn(m_local, suffix + QStringLiteral(".part")).first())
                           .size()
                       > 30000,
            15000);
        QCOMPARE(manager()->AvStopRecord(pane.h), 0);
        QTRY_COMPARE(pane.events.count(69, -1), 1);
        const QStringList files = filesIn(m_local, suffix);
        QCOMPARE(files.size(), 1);
        QVERIFY(filesIn(m_local, QStringLiteral(".part")).isEmpty());

        const VideoProbe probe = probeVideo(m_local + files.first());
        QVERIFY(probe.ok);
        QCOMPARE(probe.streams,
                 QStringList{hevc ? QStringLiteral("video:hevc") : QStringLiteral("video:h264")});
        QCOMPARE(probe.size, QSize(480, 270));
        QVERIFY2(probe.duration >= 1.0, qPrintable(QString::number(probe.duration)));

        // The same coded pictures as the server sent, none encoded again.
        server.stop();
        QFile sentFile(sent);
        QVERIFY(sentFile.open(QIODevice::ReadOnly));
        const QList<QByteArray> sentPictures = codedPictures(sentFile.readAll(), hevc);
        const QList<QByteArray> recorded = codedPictures(annexBOf(m_local + files.first(), hevc),
                                                         hevc);
        QVERIFY2(recorded.size() >= 25, qPrintable(QString::number(recorded.size())));
        QCOMPARE(runWithin(recorded, sentPictures), recorded.size());
    }

    // A camera's B-frames and sound kept as a recorder keeps them: pictures
    // in decoding order with their own presentation times, the sound beside
    // (AAC as it comes, G.711 made AAC), nothing FFmpeg's decoder complains
    // of, and the recording begins at the key frame before it was asked for.
    // Regression: every packet's presentation time was made its decoding
    // time, the sound was dropped, and a 5 s recording of a camera with a
    // key frame every 2 s lasted 3 s.
    void recordingKeepsOrderSoundAndStart_data()
    {
        QTest::addColumn<QString>("codec");
        QTest::addColumn<QString>("sound");
        QTest::addColumn<int>("format"); // 0 MP4, 1 transport stream, 2 the centre
        QTest::newRow("H.264 High, AAC, MP4") << "h264"
                                              << "aac" << 0;
        QTest::newRow("H.264 High, G.711 A-law, transport stream") << "h264"
                                                                   << "pcma" << 1;
        QTest::newRow("H.265, G.711 mu-law, MP4") << "h265"
                                                  << "pcmu" << 0;
        QTest::newRow("H.265, AAC, centre") << "h265"
                                            << "aac" << 2;
    }

    void recordingKeepsOrderSoundAndStart()
    {
        QFETCH(QString, codec);
        QFETCH(QString, sound);
        QFETCH(int, format);
        const bool hevc = codec == QLatin1String("h265");
        RtspServer::Stream stream{
            QStringLiteral("/live"), codec, QSize(480, 270), 25, QStringLiteral("bars"), {}, true};
        stream.soundCodec = sound;
        stream.bframes = true;
        stream.gop = 2.0;
        RtspServer server({stream});
        QVERIFY2(server.start(), server.errors().constData());
        FakeOnvif onvif;
        onvif.set(m_camera, {endpointOf(server, QStringLiteral("/live"), QSize(480, 270), 1,
                                        hevc ? "H265" : "H264")});
        setLocalFormat(format == 1 ? 1 : 0);
        const QString centre = HalvernTest::dataDir()
                               + QStringLiteral("CentreRecordings/%1/").arg(m_camera);
        const QStringList centreBefore = filesIn(centre, QStringLiteral(".ts"));
        LivePane pane(QSize(240, 135));
        QCOMPARE(manager()->AvPlayLive(m_camera, pane.h, 0, 0, 0, WND_PLAY_LIVE), 0);
        CStreamStatBean stats;
        QTRY_VERIFY_WITH_TIMEOUT(
            manager()->AvVideoGetStatistics(pane.h, stats) == 0 && stats.nFrameRate > 0, 15000);
        // Past the stream's first key frame, into its next two seconds.
        QElapsedTimer playing;
        playing.start();
        QTRY_VERIFY_WITH_TIMEOUT(playing.elapsed() >= 3000, 10000);
        svc::media::LiveStatistics atStart;
        QVERIFY(svc::media::liveStatistics(pane.h, atStart));
        const int eventsAtStart = pane.events.size();
        QElapsedTimer recording;
        recording.start();
        QCOMPARE(format == 2 ? manager()->AvStartManualRec(pane.h)
                             : manager()->AvStartRecord(pane.h),
                 0);
        QTRY_VERIFY_WITH_TIMEOUT(recording.elapsed() >= 5000, 15000);
        QCOMPARE(format == 2 ? manager()->AvStopManualRec(pane.h) : manager()->AvStopRecord(pane.h),
                 0);
        const qint64 recordedMs = recording.elapsed();
        svc::media::LiveStatistics atStop;
        QVERIFY(svc::media::liveStatistics(pane.h, atStop));
        // What tells a recording begun late from one whose stream fell
        // behind the camera or dropped and came back while it ran.
        const QString meanwhile = QStringLiteral("; in the %1 ms recorded the stream decoded %2 "
                                                 "pictures and dropped %3 packets, and the pane "
                                                 "was told (code/value) %4")
                                      .arg(recordedMs)
                                      .arg(atStop.decoded - atStart.decoded)
                                      .arg(atStop.dropped - atStart.dropped)
                                      .arg(pane.events.listFrom(eventsAtStart));
        QString path;
        if (format == 2) {
            // Finished once the stream's job has handed it what came before
            // the stop, which takes a moment where the pool is behind.
            const auto made = [&centre, &centreBefore] {
                QStringList files = filesIn(centre, QStringLiteral(".ts"));
                for (const QString& f : centreBefore)
                    files.removeAll(f);
                return files;
            };
            QTRY_COMPARE_WITH_TIMEOUT(made().size(), 1, 15000);
            path = centre + made().first();
        } else {
            QTRY_COMPARE(pane.events.count(69, -1), 1);
            const QStringList files = filesIn(m_local, format == 1 ? QStringLiteral(".ts")
                                                                   : QStringLiteral(".mp4"));
            QCOMPARE(files.size(), 1);
            path = m_local + files.first();
        }

        const VideoProbe probe = probeVideo(path);
        QVERIFY(probe.ok);
        QCOMPARE(probe.streams,
                 (QStringList{hevc ? QStringLiteral("video:hevc") : QStringLiteral("video:h264"),
                              QStringLiteral("audio:aac")}));
        QCOMPARE(probe.size, QSize(480, 270));
        // Five seconds asked for, within a picture: the key frame before the
        // start and what followed it are in.
        QVERIFY2(probe.duration >= 5.0 - 0.04,
                 qPrintable(QString::number(probe.duration) + QStringLiteral(" s") + meanwhile));
        const PacketOrder order = packetOrderOf(path);
        QVERIFY2(order.packets >= 125, qPrintable(QString::number(order.packets)));
        QVERIFY(order.dtsIncreasing);
        QVERIFY2(order.reordered > order.packets / 3, qPrintable(QString::number(order.reordered)));
        const QString complaints = decodeComplaints(path);
        QVERIFY2(complaints.isEmpty(), qPrintable(complaints.left(2000)));
    }

    // A camera whose pictures pause after its first key frame is recorded
    // in its own order all the same, and so is a recording stopped after a
    // few pictures. Regression: the first key frame and the one after the
    // pause spanned the second the writer looks at to tell the reordering;
    // it saw none, gave every picture its presentation time as its decoding
    // time, and FFmpeg complained of the times going back.
    void recordingKeepsOrderAfterAPause_data()
    {
        QTest::addColumn<int>("pictures");
        QTest::addColumn<int>("pauseMs");
        QTest::addColumn<int>("container");
        QTest::newRow("paused 1.4 s, MP4 in fragments")
            << 75 << 1400 << int(svc::media::Container::FragmentedMp4);
        QTest::newRow("paused 1.4 s, transport stream")
            << 75 << 1400 << int(svc::media::Container::Ts);
        QTest::newRow("stopped after 10 pictures, MP4 in fragments")
            << 10 << 0 << int(svc::media::Container::FragmentedMp4);
    }

    void recordingKeepsOrderAfterAPause()
    {
        QFETCH(int, pictures);
        QFETCH(int, pauseMs);
        QFETCH(int, container);
        const CameraPackets camera(pictures, pauseMs);
        QVERIFY(camera.par);
        QCOMPARE(int(camera.packets.size()), pictures);
        const auto kind = svc::media::Container(container);
        const QString path = m_local
                             + (kind == svc::media::Container::Ts ? QStringLiteral("paused.ts")
                                                                  : QStringLiteral("paused.mp4"));
        svc::media::PacketWriter writer;
        writer.open(path, kind);
        for (const AVPacket* packet : camera.packets)
            QCOMPARE(writer.write(packet, camera.par, camera.size.width(), camera.size.height(), 1,
                                  90000),
                     0);
        QCOMPARE(writer.close(), 0);

        const PacketOrder order = packetOrderOf(path);
        QCOMPARE(order.packets, pictures);
        QVERIFY(order.dtsIncreasing);
        QVERIFY2(order.reordered > order.packets / 3, qPrintable(QString::number(order.reordered)));
        const QString complaints = decodeComplaints(path);
        QVERIFY2(complaints.isEmpty(), qPrintable(complaints.left(2000)));
    }

    // A camera whose H.265 parameter sets are cut short or damaged, in its
    // SDP or in its first key frame, is recorded at once from the sets that
    // read whole, and the file plays; with none whole, the recording is
    // refused and no file is left. Regression: FFmpeg's MP4 header writer
    // spun for a minute and a half on a cut SPS, and the camera's stream
    // thread with it; a damaged one it left out of the header with every
    // other set, a file reported whole that nothing opened. A transport
    // stream keeps the camera's sets as they came, and is copied into MP4
    // (a download) at once all the same.
    void cutParameterSetsNeitherStallNorPassForWhole_data()
    {
        QTest::addColumn<QString>("announced"); // "": none; "whole", "cut", "damaged": its SPS
        QTest::addColumn<QString>("keyFrame");  // "cut before whole": a cut SPS, then its own
        QTest::addColumn<int>("container");
        QTest::addColumn<bool>("whole");
        const int mp4 = int(svc::media::Container::Mp4);
        const int fragments = int(svc::media::Container::FragmentedMp4);
        QTest::newRow("SDP's SPS cut, MP4 in fragments") << "cut"
                                                         << "whole" << fragments << true;
        QTest::newRow("SDP's SPS cut, MP4") << "cut"
                                            << "whole" << mp4 << true;
        QTest::newRow("SDP's SPS damaged, MP4 in fragments") << "damaged"
                                                             << "whole" << fragments << true;
        QTest::newRow("SDP's sets whole, MP4") << "whole"
                                               << "whole" << mp4 << true;
        QTest::newRow("none announced, a cut SPS before the key frame's own")
            << ""
            << "cut before whole" << fragments << true;
        QTest::newRow("none announced, a cut SPS before the key frame's own, transport stream")
            << ""
            << "cut before whole" << int(svc::media::Container::Ts) << true;
        QTest::newRow("none announced, key frame's SPS cut") << ""
                                                             << "cut" << fragments << false;
        QTest::newRow("none announced, key frame's SPS damaged") << ""
                                                                 << "damaged" << mp4 << false;
    }

    void cutParameterSetsNeitherStallNorPassForWhole()
    {
        QFETCH(QString, announced);
        QFETCH(QString, keyFrame);
        QFETCH(int, container);
        QFETCH(bool, whole);
        using svc::media::ffmpeg;
        const CameraPackets camera(30, 0, "libx265");
        QVERIFY(camera.par);
        QCOMPARE(int(camera.packets.size()), 30);
        const AVPacket* first = camera.packets.front();
        QVERIFY(first->flags & AV_PKT_FLAG_KEY);
        const QList<QByteArray> units = unitsOf(
            QByteArray(reinterpret_cast<const char*>(first->data), first->size));
        QByteArray sets[3]; // the encoder's VPS, SPS and PPS
        for (const QByteArray& u : units)
            if (hevcTypeOf(u) >= 32 && hevcTypeOf(u) <= 34 && sets[hevcTypeOf(u) - 32].isEmpty())
                sets[hevcTypeOf(u) - 32] = u;
        QVERIFY(!sets[0].isEmpty() && !sets[1].isEmpty() && !sets[2].isEmpty());
        const QByteArray startCode("\0\0\0\1", 4);
        const auto spsOf = [&](const QString& kind) {
            QByteArray sps = sets[1];
            if (kind == QLatin1String("damaged"))
                sps[2] = char(sps[2] | 0x0e); // seven sub-layers, one more than there can be
            return kind == QLatin1String("cut")                ? kCutSps
                   : kind == QLatin1String("cut before whole") ? kCutSps + startCode + sps
                                                               : sps;
        };

        auto r = std::make_shared<Recording>();
        r->container = svc::media::Container(container);
        const bool ts = r->container == svc::media::Container::Ts;
        r->path = m_local + (ts ? QStringLiteral("camera.ts") : QStringLiteral("camera.mp4"));
        if (ts)
            r->copyPath = m_local + QStringLiteral("copied.mp4");
        r->par = ffmpeg().avcodec_parameters_alloc();
        QVERIFY(ffmpeg().avcodec_parameters_copy(r->par, camera.par) >= 0);
        ffmpeg().av_freep(&r->par->extradata);
        r->par->extradata_size = 0;
        if (!announced.isEmpty()) {
            const QByteArray sdp = startCode + sets[0] + startCode + spsOf(announced) + startCode
                                   + sets[2];
            r->par->extradata = static_cast<uint8_t*>(
                ffmpeg().av_malloc(size_t(sdp.size()) + AV_INPUT_BUFFER_PADDING_SIZE));
            std::memset(r->par->extradata, 0, size_t(sdp.size()) + AV_INPUT_BUFFER_PADDING_SIZE);
            std::memcpy(r->par->extradata, sdp.constData(), size_t(sdp.size()));
            r->par->extradata_size = sdp.size();
        }
        for (const AVPacket* p : camera.packets) {
            QByteArray data(reinterpret_cast<const char*>(p->data), p->size);
            if (p == first && keyFrame != QLatin1String("whole")) {
                data.clear();
                for (const QByteArray& u : units)
                    data += startCode + (hevcTypeOf(u) == 33 ? spsOf(keyFrame) : u);
            }
            r->data.push_back(data);
            r->pts.push_back(p->pts);
            r->key.push_back((p->flags & AV_PKT_FLAG_KEY) != 0);
        }

        // A recording of 30 pictures takes well under a second.
        QVERIFY2(recordWithin(r, 30000), "the recording stalled");
        if (!whole) {
            QVERIFY2(r->writeRc != 0 || r->closeRc != 0, "reported whole");
            QVERIFY(!QFile::exists(r->path));
            return;
        }
        QCOMPARE(r->writeRc.load(), 0);
        QCOMPARE(r->closeRc.load(), 0);
        QCOMPARE(r->copyRc.load(), 0);
        for (const QString& path : {r->path, r->copyPath}) {
            if (path.isEmpty())
                continue;
            QCOMPARE(packetOrderOf(path).packets, 30);
            QCOMPARE(picturesOf(path), 30);
        }
        // A cut set in a picture is the camera's own, kept as it came: FFmpeg
        // says so as it decodes it.
        if (keyFrame == QLatin1String("whole")) {
            const QString complaints = decodeComplaints(r->path);
            QVERIFY2(complaints.isEmpty(), qPrintable(complaints.left(2000)));
        }
    }

    // A camera's recording plays to its last picture and its last sound,
    // and so does a download of it, alone or joined to the next: each picture
    // and frame written is one the decoder gives. Regression: every packet
    // was written without a duration; a plain MP4's edit list ended where
    // its last picture begins, and a player dropped that picture.
    void recordingPlaysToItsLastPicture_data()
    {
        QTest::addColumn<int>("bframes");
        QTest::addColumn<int>("container");
        const int mp4 = int(svc::media::Container::Mp4);
        QTest::newRow("B-frames, MP4") << 2 << mp4;
        QTest::newRow("no B-frames, MP4") << 0 << mp4;
        QTest::newRow("B-frames, MP4 in fragments")
            << 2 << int(svc::media::Container::FragmentedMp4);
        QTest::newRow("B-frames, transport stream") << 2 << int(svc::media::Container::Ts);
    }

    void recordingPlaysToItsLastPicture()
    {
        using namespace svc::media;
        QFETCH(int, bframes);
        QFETCH(int, container);
        // 30 pictures, a key frame each second, and AAC sound.
        const QString source = m_local + QStringLiteral("camera.mkv");
        QCOMPARE(QProcess::execute(QStringLiteral("ffmpeg"),
                                   {"-v",           "error",
                                    "-f",           "lavfi",
                                    "-i",           "testsrc=size=320x180:rate=25",
                                    "-f",           "lavfi",
                                    "-i",           "sine=frequency=1000:sample_rate=16000",
                                    "-t",           "1.2",
                                    "-c:v",         "libx264",
                                    "-g",           "25",
                                    "-bf",          QString::number(bframes),
                                    "-x264-params", "b-adapt=0:log=-1",
                                    "-c:a",         "aac",
                                    "-ac",          "1",
                                    source}),
                 0);
        const AVStream* video = nullptr;
        const AVStream* sound = nullptr;
        const FormatInput in = openMade(source, 2, &video, &sound);
        QVERIFY(in);

        const QString out = m_local
                            + (container == int(Container::Ts) ? QStringLiteral("camera.ts")
                                                               : QStringLiteral("camera.mp4"));
        LiveRecording::Setup setup;
        setup.container = Container(container);
        setup.nowMs = [] { return QDateTime::currentMSecsSinceEpoch(); };
        setup.reserve = [out](qint64) { return out; };
        int whole = -1;
        setup.finished = [&whole](const LiveRecording::Piece&, bool w) { whole = w ? 1 : 0; };
        int pictures = 0;
        int frames = 0;
        {
            LiveRecording recording(setup);
            AVPacket* p = ffmpeg().av_packet_alloc();
            double firstPicture = -1;
            while (p && ffmpeg().av_read_frame(in.get(), p) >= 0) {
                p->duration = 0; // a camera's RTP brings none, nor decoding times
                if (p->stream_index == video->index) {
                    if (firstPicture < 0)
                        firstPicture = double(p->pts) * av_q2d(video->time_base);
                    p->dts = AV_NOPTS_VALUE;
                    recording.packet(p, video, QSize(320, 180), sound);
                    ++pictures;
                } else if (firstPicture >= 0
                           && double(p->pts) * av_q2d(sound->time_base) >= firstPicture) {
                    recording.sound(p, sound);
                    ++frames;
                }
                ffmpeg().av_packet_unref(p);
            }
            ffmpeg().av_packet_free(&p);
            recording.close();
        }
        QCOMPARE(whole, 1);
        QCOMPARE(pictures, 30);
        QVERIFY2(frames >= 15, qPrintable(QString::number(frames)));

        // Downloads in MP4: the recording alone, and joined to itself as to
        // the next one.
        const QString once = m_local + QStringLiteral("download.mp4");
        const QString twice = m_local + QStringLiteral("joined.mp4");
        QCOMPARE(copyVideo({{out, 0, 10}}, Container::Mp4, once), 0);
        QCOMPARE(copyVideo({{out, 0, 10}, {out, 0, 10}}, Container::Mp4, twice), 0);
        for (const QString& path : {out, once, twice}) {
            const int times = path == twice ? 2 : 1;
            QCOMPARE(picturesOf(path), times * pictures);
            // A fragmented MP4 starts its sound at its time 0, before its
            // first picture with B-frames, where a copy takes none: that
            // first frame is a matter of its own.
            const bool firstBefore = path != out && container == int(Container::FragmentedMp4);
            QCOMPARE(soundFramesOf(path), times * (firstBefore ? frames - 1 : frames));
        }
    }

    // A download's span is taken within what the file's clock holds: to a
    // time past any clock, the whole file; from one before its start, from
    // its start; to no time at all, nothing. Regression: the times were
    // converted to the clock's integer beyond its range (undefined; here the
    // earliest there is), and nothing of the file was copied.
    void copySpansPastAnyClock_data()
    {
        QTest::addColumn<double>("fromSec");
        QTest::addColumn<double>("toSec");
        QTest::addColumn<int>("pictures");
        const double huge = 1e300;
        QTest::newRow("to a time past any clock") << 0.0 << huge << 25;
        QTest::newRow("from before any clock to past it") << -huge << huge << 25;
        QTest::newRow("to no time at all") << 0.0 << std::numeric_limits<double>::quiet_NaN() << 0;
    }

    void copySpansPastAnyClock()
    {
        QFETCH(double, fromSec);
        QFETCH(double, toSec);
        QFETCH(int, pictures);
        const QString source = m_local + QStringLiteral("camera.mp4");
        QCOMPARE(QProcess::execute(QStringLiteral("ffmpeg"),
                                   {"-v", "error", "-f", "lavfi", "-i",
                                    "testsrc=size=320x180:rate=25", "-t", "1", "-c:v", "libx264",
                                    "-g", "25", "-x264-params", "log=-1", source}),
                 0);
        const QString copy = m_local + QStringLiteral("copy.mp4");
        const int rc = svc::media::copyVideo({{source, fromSec, toSec}}, svc::media::Container::Mp4,
                                             copy);
        QCOMPARE(rc, 0);
        QCOMPARE(std::max(0, picturesOf(copy)), pictures); // of none, no video the reader opens
    }

    // A clip or download ends with every picture shown before its end, each
    // at its own time, and a span joined after it begins after the last
    // picture shown; with B-frames, the picture past the end that those
    // before it are decoded from is kept after them, nothing else past it.
    // Regression: the copy stopped at the first picture read at or after
    // the end, and the B-frames shown before it, read after it, were lost
    // (up to two at each span's end).
    void copyEndsWithEveryPictureShownBeforeIt_data()
    {
        QTest::addColumn<int>("bframes");
        QTest::addColumn<QList<double>>("spans"); // from, to, from, to, ...
        QTest::addColumn<int>("container");
        QTest::addColumn<int>("past"); // pictures past the spans' ends, all told
        const int mp4 = int(svc::media::Container::Mp4);
        const int ts = int(svc::media::Container::Ts);
        const int fragments = int(svc::media::Container::FragmentedMp4);
        // A key frame each second; with B-frames, a P each 0.12 s after it
        // and two B shown before each P, the first of them 0.08 s before it.
        const QList<double> joined{0, 0.30, 1.0, 1.34};
        QTest::newRow("no B-frames, MP4") << 0 << QList<double>{0, 0.30} << mp4 << 0;
        QTest::newRow("no B-frames, two spans, transport stream") << 0 << joined << ts << 0;
        QTest::newRow("end just after a P, MP4") << 2 << QList<double>{0, 0.26} << mp4 << 0;
        QTest::newRow("end just after the first B, MP4") << 2 << QList<double>{0, 0.30} << mp4 << 1;
        QTest::newRow("end just after the first B, transport stream")
            << 2 << QList<double>{0, 0.30} << ts << 1;
        QTest::newRow("end just after the second B, from mid-group, MP4 in fragments")
            << 2 << QList<double>{1.2, 1.34} << fragments << 1;
        QTest::newRow("end on a key frame, MP4") << 2 << QList<double>{0, 1.0} << mp4 << 0;
        QTest::newRow("two spans joined, MP4") << 2 << joined << mp4 << 2;
        QTest::newRow("two spans joined, transport stream") << 2 << joined << ts << 2;
    }

    void copyEndsWithEveryPictureShownBeforeIt()
    {
        using namespace svc::media;
        QFETCH(int, bframes);
        QFETCH(QList<double>, spans);
        QFETCH(int, container);
        QFETCH(int, past);
        const QString source = m_local + QStringLiteral("camera.mp4");
        QCOMPARE(QProcess::execute(QStringLiteral("ffmpeg"),
                                   {"-v", "error", "-f", "lavfi", "-i",
                                    "testsrc=size=320x180:rate=25", "-t", "2", "-c:v", "libx264",
                                    "-g", "25", "-bf", QString::number(bframes), "-x264-params",
                                    "b-adapt=0:log=-1", source}),
                 0);
        const QList<ShownPicture> sourcePictures = shownPicturesOf(source);
        QCOMPARE(sourcePictures.size(), 50);
        QHash<QByteArray, double> sourceSec;
        for (const ShownPicture& p : sourcePictures)
            sourceSec.insert(p.look, p.sec);
        std::vector<CopySpan> copySpans;
        for (int i = 0; i + 1 < spans.size(); i += 2)
            copySpans.push_back({source, spans[i], spans[i + 1]});
        const QString out = m_local
                            + (container == int(Container::Ts) ? QStringLiteral("clip.ts")
                                                               : QStringLiteral("clip.mp4"));
        QCOMPARE(copyVideo(copySpans, Container(container), out), 0);
        QCOMPARE(decodeComplaints(out), QString());
        const QList<ShownPicture> shown = shownPicturesOf(out);
        QVERIFY(!shown.isEmpty());

        // Each picture of the copy by its time in the source, where it is
        // shown as long after its span's start as there after the key frame.
        double start = shown.first().sec;
        double key = 0;
        const auto sourceTimeOf = [&](const ShownPicture& p) {
            if (!sourceSec.contains(p.look))
                return QStringLiteral("a picture not in the source");
            const double s = sourceSec.value(p.look);
            const double moved = p.sec - start - (s - key);
            return std::abs(moved) < 0.001
                       ? QString::number(s, 'f', 2)
                       : QStringLiteral("%1 moved %2 s").arg(s, 0, 'f', 2).arg(moved, 0, 'f', 3);
        };
        int at = 0;
        int copiedPast = 0;
        for (const CopySpan& span : copySpans) {
            if (at > 0 && at < shown.size()) {
                // After the last picture shown before it, no picture between:
                // its key frame is decoded where the span before ends, and
                // with B-frames shown as many pictures later as they reorder.
                const double gap = shown[at].sec - shown[at - 1].sec;
                const double most = bframes > 0 ? 0.12 : 0.04;
                QVERIFY2(gap > 0.039 && gap < most + 0.001, qPrintable(QString::number(gap)));
                start = shown[at].sec;
            }
            key = std::floor(span.fromSec + 1e-6);
            QStringList expected;
            for (const ShownPicture& p : sourcePictures)
                if (p.sec > key - 1e-6 && p.sec < span.toSec - 1e-6)
                    expected << QString::number(p.sec, 'f', 2);
            QStringList copied;
            for (; at < shown.size() && copied.size() < expected.size(); ++at)
                copied << sourceTimeOf(shown[at]);
            QCOMPARE(copied.join(' '), expected.join(' '));
            for (; at < shown.size(); ++at, ++copiedPast) {
                const QString s = sourceTimeOf(shown[at]);
                if (s.contains(' ') || s.toDouble() < span.toSec)
                    break;
            }
        }
        QCOMPARE(at, int(shown.size()));
        QCOMPARE(copiedPast, past);
    }

    // A download of a recording keeps its sound, in a transport stream as
    // in MP4: the centre's pieces (transport streams, AAC with its own
    // headers), a pane's MP4 (AAC without them, which a transport stream
    // gives them) and MP3. Regression: a transport stream's muxer cannot
    // say which sound it takes beside its own default, and every download
    // in one was left without its recording's sound.
    void copyKeepsTheRecordingsSound_data()
    {
        QTest::addColumn<QString>("source"); // its container's suffix
        QTest::addColumn<QString>("codec");  // its sound's encoder
        QTest::addColumn<int>("container");
        const int mp4 = int(svc::media::Container::Mp4);
        const int ts = int(svc::media::Container::Ts);
        QTest::newRow("AAC, transport stream into a transport stream") << "ts"
                                                                       << "aac" << ts;
        QTest::newRow("AAC, transport stream into MP4") << "ts"
                                                        << "aac" << mp4;
        QTest::newRow("AAC, MP4 into a transport stream") << "mp4"
                                                          << "aac" << ts;
        QTest::newRow("MP3, MP4 into a transport stream") << "mp4"
                                                          << "libmp3lame" << ts;
    }

    void copyKeepsTheRecordingsSound()
    {
        using namespace svc::media;
        QFETCH(QString, source);
        QFETCH(QString, codec);
        QFETCH(int, container);
        const QString recorded = m_local + QStringLiteral("recorded.") + source;
        QCOMPARE(QProcess::execute(QStringLiteral("ffmpeg"),
                                   {"-v",           "error",
                                    "-f",           "lavfi",
                                    "-i",           "testsrc=size=320x180:rate=25",
                                    "-f",           "lavfi",
                                    "-i",           "sine=frequency=440:sample_rate=44100",
                                    "-t",           "2",
                                    "-c:v",         "libx264",
                                    "-g",           "25",
                                    "-bf",          "0",
                                    "-x264-params", "log=-1",
                                    "-c:a",         codec,
                                    recorded}),
                 0);
        const int recordedSound = soundFramesOf(recorded);
        QVERIFY(recordedSound > 60);

        const bool ts = container == int(Container::Ts);
        const QString out = m_local
                            + (ts ? QStringLiteral("download.ts") : QStringLiteral("download.mp4"));
        QCOMPARE(copyVideo({{recorded, 0, 10}}, Container(container), out), 0);
        QCOMPARE(decodeComplaints(out), QString());
        QCOMPARE(picturesOf(out), 50);
        // The sound before the first picture is left out.
        const int sound = soundFramesOf(out);
        QVERIFY2(sound <= recordedSound && sound >= recordedSound - 2,
                 qPrintable(QStringLiteral("%1 of %2").arg(sound).arg(recordedSound)));
        // A transport stream's AAC is read by the headers of its frames.
        if (ts && codec == QLatin1String("aac"))
            for (const QByteArray& frame : soundDataOf(out))
                QVERIFY(frame.size() > 7 && quint8(frame[0]) == 0xff
                        && (quint8(frame[1]) & 0xf0) == 0xf0);
    }

    // A download of a recording whose sound began late (its first frames
    // seconds after its first picture, as a loaded recorder's may) is made
    // with every picture and that sound; sound that begins later than a
    // reader looks for it (its rate and channels, which a muxer must be
    // told, unknown) is left out. Regression: the whole download failed
    // ("Invalid argument") with nothing written.
    void copyOfSoundBegunLateIsMade_data()
    {
        QTest::addColumn<int>("container");
        QTest::addColumn<int>("soundFrom"); // seconds
        QTest::addColumn<bool>("sound");    // kept
        const int mp4 = int(svc::media::Container::Mp4);
        const int ts = int(svc::media::Container::Ts);
        QTest::newRow("7 s late, into MP4") << mp4 << 7 << true;
        QTest::newRow("7 s late, into a transport stream") << ts << 7 << true;
        QTest::newRow("past the probe, into MP4") << mp4 << 27 << false;
        QTest::newRow("past the probe, into a transport stream") << ts << 27 << false;
    }

    void copyOfSoundBegunLateIsMade()
    {
        using namespace svc::media;
        QFETCH(int, container);
        QFETCH(int, soundFrom);
        QFETCH(bool, sound);
        const QString recorded = m_local + QStringLiteral("late-sound.ts");
        QCOMPARE(QProcess::execute(
                     QStringLiteral("ffmpeg"),
                     {"-y",
                      "-v",
                      "error",
                      "-f",
                      "lavfi",
                      "-i",
                      QStringLiteral("testsrc=size=320x180:rate=25:duration=%1").arg(soundFrom + 3),
                      "-itsoffset",
                      QString::number(soundFrom),
                      "-f",
                      "lavfi",
                      "-i",
                      "sine=frequency=1000:duration=3:sample_rate=16000",
                      "-c:v",
                      "libx264",
                      "-g",
                      "25",
                      "-bf",
                      "0",
                      "-x264-params",
                      "log=-1",
                      "-c:a",
                      "aac",
                      "-f",
                      "mpegts",
                      recorded}),
                 0);
        const bool ts = container == int(Container::Ts);
        const QString out = m_local + (ts ? QStringLiteral("late.ts") : QStringLiteral("late.mp4"));
        QCOMPARE(copyVideo({{recorded, 0, 60}}, Container(container), out), 0);
        QCOMPARE(decodeComplaints(out), QString());
        QCOMPARE(picturesOf(out), (soundFrom + 3) * 25);
        const VideoProbe probe = probeVideo(out);
        QVERIFY(probe.ok);
        QCOMPARE(probe.streams.contains(QStringLiteral("audio:aac")), sound);
        if (sound)
            QVERIFY2(soundFramesOf(out) > 40, qPrintable(QString::number(soundFramesOf(out))));
    }

    // A download of a camera's recordings (MP4 or a transport stream) whose
    // sound was set otherwise between two of them (the centre keeps each as a transport
    // stream, its AAC with its own headers) plays whole: every picture, and
    // the sound of those recordings whose sound the file's track describes.
    // Regression: the later recording's sound was written as if it were the
    // first's, and played as noise or stopped the decoder.
    void copyJoiningSoundSetOtherwisePlaysWhole_data()
    {
        QTest::addColumn<QString>("later"); // its sound: rate and channels
        QTest::addColumn<int>("container");
        QTest::addColumn<bool>("laterSoundKept");
        const int mp4 = int(svc::media::Container::Mp4);
        const int fragments = int(svc::media::Container::FragmentedMp4);
        const int ts = int(svc::media::Container::Ts);
        QTest::newRow("same sound, MP4") << "44100:2" << mp4 << true;
        QTest::newRow("another rate and channels, MP4") << "16000:1" << mp4 << false;
        QTest::newRow("another rate, MP4 in fragments") << "16000:2" << fragments << false;
        QTest::newRow("another channel count, MP4") << "44100:1" << mp4 << false;
        QTest::newRow("same sound, transport stream") << "44100:2" << ts << true;
        QTest::newRow("another rate, transport stream") << "16000:2" << ts << false;
    }

    void copyJoiningSoundSetOtherwisePlaysWhole()
    {
        using namespace svc::media;
        QFETCH(QString, later);
        QFETCH(int, container);
        QFETCH(bool, laterSoundKept);
        const auto record = [&](const QString& name, const QString& sound) {
            const QStringList rateAndChannels = sound.split(':');
            const QString tone = "sine=frequency=440:sample_rate=" + rateAndChannels[0];
            const QString path = m_local + name;
            const int rc = QProcess::execute(
                QStringLiteral("ffmpeg"),
                {"-v",  "error", "-f",           "lavfi",   "-i",   "testsrc=size=320x180:rate=25",
                 "-f",  "lavfi", "-i",           tone,      "-ac",  rateAndChannels[1],
                 "-t",  "2",     "-c:v",         "libx264", "-g",   "25",
                 "-bf", "0",     "-x264-params", "log=-1",  "-c:a", "aac",
                 path});
            return rc == 0 ? path : QString();
        };
        const QString first = record(QStringLiteral("first.ts"), QStringLiteral("44100:2"));
        const QString second = record(QStringLiteral("second.ts"), later);
        QVERIFY(!first.isEmpty() && !second.isEmpty());
        const int firstSound = soundFramesOf(first);
        const int secondSound = soundFramesOf(second);
        QVERIFY(firstSound > 80 && secondSound > 30);

        const QString out = m_local
                            + (container == int(Container::Ts) ? QStringLiteral("download.ts")
                                                               : QStringLiteral("download.mp4"));
        QCOMPARE(copyVideo({{first, 0, 10}, {second, 0, 10}}, Container(container), out), 0);
        QCOMPARE(decodeComplaints(out), QString());
        QCOMPARE(picturesOf(out), 100);
        // The sound before each recording's first picture is left out.
        const int expected = firstSound + (laterSoundKept ? secondSound : 0);
        const int sound = soundFramesOf(out);
        QVERIFY2(sound <= expected && sound >= expected - (laterSoundKept ? 4 : 2),
                 qPrintable(QStringLiteral("%1 of %2").arg(sound).arg(expected)));
    }

    // A download joining recordings made before their pictures had a
    // duration (an MP4's last one of none) takes each one whole.
    // Regression: the next recording began on the last picture of the one
    // before, its key frame was left out as decoded no later than that
    // picture, and the pictures up to its next key frame broke.
    void downloadJoinsRecordingsWithoutDurations()
    {
        using namespace svc::media;
        const QString source = m_local + QStringLiteral("camera.mkv");
        QCOMPARE(QProcess::execute(QStringLiteral("ffmpeg"),
                                   {"-v", "error", "-f", "lavfi", "-i",
                                    "testsrc=size=320x180:rate=25", "-t", "2", "-c:v", "libx264",
                                    "-g", "25", "-bf", "0", "-x264-params", "log=-1", source}),
                 0);
        const AVStream* video = nullptr;
        const FormatInput in = openMade(source, 1, &video);
        QVERIFY(in);
        const QString old = m_local + QStringLiteral("old.mp4");
        AVFormatContext* made = nullptr;
        QVERIFY(ffmpeg().avformat_alloc_output_context2(&made, nullptr, "mp4",
                                                        QFile::encodeName(old).constData())
                >= 0);
        std::unique_ptr<AVFormatContext, void (*)(AVFormatContext*)> out(
            made, [](AVFormatContext* c) {
                ffmpeg().avio_closep(&c->pb);
                ffmpeg().avformat_free_context(c);
            });
        AVStream* kept = ffmpeg().avformat_new_stream(out.get(), nullptr);
        QVERIFY(kept && ffmpeg().avcodec_parameters_copy(kept->codecpar, video->codecpar) >= 0);
        kept->codecpar->codec_tag = 0;
        kept->time_base = AVRational{1, 90000};
        QVERIFY(ffmpeg().avio_open(&out->pb, QFile::encodeName(old).constData(), AVIO_FLAG_WRITE)
                >= 0);
        QCOMPARE(ffmpeg().avformat_write_header(out.get(), nullptr), 0);
        int pictures = 0;
        AVPacket* p = ffmpeg().av_packet_alloc();
        while (p && ffmpeg().av_read_frame(in.get(), p) >= 0) {
            ffmpeg().av_packet_rescale_ts(p, video->time_base, kept->time_base);
            p->duration = 0;
            p->pos = -1;
            QCOMPARE(ffmpeg().av_interleaved_write_frame(out.get(), p), 0);
            ++pictures;
        }
        ffmpeg().av_packet_free(&p);
        QCOMPARE(ffmpeg().av_write_trailer(out.get()), 0);
        out.reset();
        QCOMPARE(pictures, 50);

        const QString joined = m_local + QStringLiteral("joined.mp4");
        QCOMPARE(copyVideo({{old, 0, 10}, {old, 0, 10}}, Container::Mp4, joined), 0);
        QCOMPARE(packetOrderOf(joined).packets, 2 * pictures);
        QCOMPARE(picturesOf(joined), 2 * pictures);
        QCOMPARE(decodeComplaints(joined), QString());
    }

    // A camera whose sound comes later than its pictures (its sound held up
    // on a loaded camera, or dropped with the pictures behind a busy pool):
    // the recording keeps the sound track the camera announced, and the
    // sound that comes after the header is in it. Regression: the header,
    // written after a second of video, had a sound track only when sound
    // had come by then, and all the sound after it was left out (a clip of
    // the centre's recording came without its AAC).
    void soundThatComesLateIsKept_data()
    {
        QTest::addColumn<int>("container");
        QTest::newRow("MP4") << int(svc::media::Container::Mp4);
        QTest::newRow("transport stream") << int(svc::media::Container::Ts);
    }

    void soundThatComesLateIsKept()
    {
        using namespace svc::media;
        QFETCH(int, container);
        const QString source = m_local + QStringLiteral("camera.mkv");
        QCOMPARE(QProcess::execute(QStringLiteral("ffmpeg"),
                                   {"-v",   "error",
                                    "-f",   "lavfi",
                                    "-i",   "testsrc=size=320x180:rate=25",
                                    "-f",   "lavfi",
                                    "-i",   "sine=frequency=1000:sample_rate=8000",
                                    "-t",   "4",
                                    "-c:v", "libx264",
                                    "-g",   "25",
                                    "-c:a", "pcm_alaw",
                                    "-ac",  "1",
                                    source}),
                 0);
        const AVStream* video = nullptr;
        const AVStream* sound = nullptr;
        const FormatInput in = openMade(source, 2, &video, &sound);
        QVERIFY(in);
        std::vector<std::unique_ptr<AVPacket, void (*)(AVPacket*)>> packets;
        for (;;) {
            AVPacket* p = ffmpeg().av_packet_alloc();
            packets.emplace_back(p, [](AVPacket* q) { ffmpeg().av_packet_free(&q); });
            if (ffmpeg().av_read_frame(in.get(), p) < 0) {
                packets.pop_back();
                break;
            }
        }

        const QString out = m_local
                            + (container == int(Container::Mp4) ? QStringLiteral("late.mp4")
                                                                : QStringLiteral("late.ts"));
        LiveRecording::Setup setup;
        setup.container = Container(container);
        setup.nowMs = [] { return QDateTime::currentMSecsSinceEpoch(); };
        setup.reserve = [out](qint64) { return out; };
        int whole = -1;
        setup.finished = [&whole](const LiveRecording::Piece&, bool w) { whole = w ? 1 : 0; };
        {
            LiveRecording recording(setup);
            // The pictures from the start, the sound from 1.5 s on.
            for (const auto& p : packets) {
                if (p->stream_index == video->index)
                    recording.packet(p.get(), video, QSize(320, 180), sound);
                else if (p->pts * av_q2d(sound->time_base) >= 1.5)
                    recording.sound(p.get(), sound);
            }
            recording.close();
        }
        QCOMPARE(whole, 1);
        const VideoProbe probe = probeVideo(out);
        QVERIFY(probe.ok);
        QCOMPARE(probe.streams,
                 (QStringList{QStringLiteral("video:h264"), QStringLiteral("audio:aac")}));
        QVERIFY2(probe.duration >= 3.5, qPrintable(QString::number(probe.duration)));
        // Its sound from 1.5 s to the end: 8 kHz in AAC frames of 1024 samples.
        const int frames = soundPacketsOf(out);
        QVERIFY2(frames >= 15 && frames <= 25, qPrintable(QString::number(frames)));
        QCOMPARE(decodeComplaints(out), QString());
    }

    // A camera's sound that steps once against its pictures while it is
    // recorded (its tracks placed by their first sender reports, a few
    // seconds into the stream) is heard where it was taken from the step
    // on, G.711 made AAC as AAC copied: a step ahead leaves a gap, one back
    // leaves out what was already heard; a camera whose sound times jitter
    // by less than a packet is recorded as if they had not. Regression: the
    // AAC made of G.711 was timed from its first packet on, and all the
    // sound after the step stayed off by it.
    void soundThatStepsIsHeardWhereItWasTaken_data()
    {
        QTest::addColumn<QString>("codec"); // the camera's sound
        QTest::addColumn<int>("stepMs");    // at 2 s
        QTest::addColumn<int>("jitterMs");  // on every other packet from 1 s on
        QTest::addColumn<int>("container");
        const int mp4 = int(svc::media::Container::Mp4);
        const int ts = int(svc::media::Container::Ts);
        const int fragments = int(svc::media::Container::FragmentedMp4);
        QTest::newRow("G.711 mu-law, 400 ms ahead, MP4") << "pcm_mulaw" << 400 << 0 << mp4;
        QTest::newRow("G.711 A-law, 300 ms back, MP4") << "pcm_alaw" << -300 << 0 << mp4;
        QTest::newRow("G.711 mu-law, 400 ms ahead, transport stream")
            << "pcm_mulaw" << 400 << 0 << ts;
        QTest::newRow("G.711 A-law, 300 ms back, MP4 in fragments")
            << "pcm_alaw" << -300 << 0 << fragments;
        QTest::newRow("G.711 mu-law, 12 s ahead, a clock's jump, MP4")
            << "pcm_mulaw" << 12000 << 0 << mp4;
        QTest::newRow("G.711 mu-law, steady, MP4") << "pcm_mulaw" << 0 << 0 << mp4;
        QTest::newRow("G.711 mu-law, 30 ms of jitter, MP4") << "pcm_mulaw" << 0 << 30 << mp4;
        QTest::newRow("G.711 A-law, 30 ms of jitter back, transport stream")
            << "pcm_alaw" << 0 << -30 << ts;
        QTest::newRow("AAC copied, 400 ms ahead, MP4") << "aac" << 400 << 0 << mp4;
        QTest::newRow("AAC copied, 300 ms back, MP4") << "aac" << -300 << 0 << mp4;
    }

    void soundThatStepsIsHeardWhereItWasTaken()
    {
        using namespace svc::media;
        QFETCH(QString, codec);
        QFETCH(int, stepMs);
        QFETCH(int, jitterMs);
        QFETCH(int, container);
        // Pictures, and a beep of 20 ms at each half past in packets of 20 ms,
        // as a camera sends G.711.
        const QString source = m_local + QStringLiteral("camera.mkv");
        const QString beeper = QStringLiteral(
            "aevalsrc=0.8*sin(2*PI*1000*t)*lt(mod(t+0.5\\,1)\\,0.02):s=8000:n=160");
        QStringList args = QStringLiteral("-v error -f lavfi -i testsrc=size=320x180:rate=25 "
                                          "-f lavfi -i")
                               .split(QLatin1Char(' '));
        args << beeper
             << QStringLiteral("-t 4 -c:v libx264 -g 25 -x264-params log=-1 -ac 1 -c:a")
                    .split(QLatin1Char(' '))
             << codec << source;
        QCOMPARE(QProcess::execute(QStringLiteral("ffmpeg"), args), 0);
        AVFormatContext* opened = nullptr;
        QCOMPARE(ffmpeg().avformat_open_input(&opened, QFile::encodeName(source).constData(),
                                              nullptr, nullptr),
                 0);
        std::unique_ptr<AVFormatContext, void (*)(AVFormatContext*)> in(
            opened, [](AVFormatContext* c) { ffmpeg().avformat_close_input(&c); });
        QVERIFY(ffmpeg().avformat_find_stream_info(in.get(), nullptr) >= 0);
        QCOMPARE(int(in->nb_streams), 2);
        const int v = in->streams[0]->codecpar->codec_type == AVMEDIA_TYPE_VIDEO ? 0 : 1;
        const AVStream* video = in->streams[v];
        const AVStream* sound = in->streams[1 - v];
        std::vector<std::unique_ptr<AVPacket, void (*)(AVPacket*)>> packets;
        for (;;) {
            AVPacket* p = ffmpeg().av_packet_alloc();
            packets.emplace_back(p, [](AVPacket* q) { ffmpeg().av_packet_free(&q); });
            if (ffmpeg().av_read_frame(in.get(), p) < 0) {
                packets.pop_back();
                break;
            }
        }

        // The camera's stream recorded, its sound's times moved by `moved`
        // (in seconds, of the time it was taken and its packet's number).
        const auto record = [&](const QString& name,
                                const std::function<double(double, int)>& moved) {
            const QString out = m_local + name
                                + (container == int(Container::Ts) ? QStringLiteral(".ts")
                                                                   : QStringLiteral(".mp4"));
            LiveRecording::Setup setup;
            setup.container = Container(container);
            setup.nowMs = [] { return QDateTime::currentMSecsSinceEpoch(); };
            setup.reserve = [out](qint64) { return out; };
            int whole = -1;
            setup.finished = [&whole](const LiveRecording::Piece&, bool w) { whole = w ? 1 : 0; };
            {
                LiveRecording recording(setup);
                AVPacket* copy = ffmpeg().av_packet_alloc();
                int n = 0;
                for (const auto& p : packets) {
                    ffmpeg().av_packet_ref(copy, p.get());
                    copy->duration = 0; // a camera's RTP brings none, nor decoding times
                    if (p->stream_index == video->index) {
                        copy->dts = AV_NOPTS_VALUE;
                        recording.packet(copy, video, QSize(320, 180), sound);
                    } else {
                        const double t = double(p->pts) * av_q2d(sound->time_base);
                        copy->pts = p->pts
                                    + qint64(
                                        std::llround(moved(t, n++) / av_q2d(sound->time_base)));
                        copy->dts = copy->pts;
                        recording.sound(copy, sound);
                    }
                    ffmpeg().av_packet_unref(copy);
                }
                ffmpeg().av_packet_free(&copy);
                recording.close();
            }
            return whole == 1 ? out : QString();
        };
        const double step = stepMs / 1000.0;
        const double jitter = jitterMs / 1000.0;
        const QString path = record(QStringLiteral("moved"), [&](double t, int n) {
            return (t >= 2.0 ? step : 0.0) + (t >= 1.0 && n % 2 ? jitter : 0.0);
        });
        QVERIFY(!path.isEmpty());
        QCOMPARE(probeVideo(path).streams,
                 (QStringList{QStringLiteral("video:h264"), QStringLiteral("audio:aac")}));
        QCOMPARE(decodeComplaints(path), QString());

        // Each beep where its packet's time puts it beside the pictures: the
        // steady camera's moved by the step, within a few ms (an AAC frame's
        // pre-echo). In an MP4 in fragments, which has no edit list, the
        // sound keeps the encoder's lead-in and the pictures their reorder
        // delay, and both recordings stand that far off the pictures' time.
        const QString steady = record(QStringLiteral("steady"), [](double, int) { return 0.0; });
        QVERIFY(!steady.isEmpty());
        const QList<double> want = beepsOf(steady);
        const QList<double> beeps = beepsOf(path);
        const auto heard = [](const QList<double>& times) {
            QStringList said;
            for (double t : times)
                said << QString::number(t, 'f', 3);
            return said.join(QLatin1Char(' '));
        };
        const QString both = heard(beeps) + QStringLiteral(" against ") + heard(want);
        QCOMPARE(want.size(), 4);
        QVERIFY2(beeps.size() == 4, qPrintable(both));
        for (int s = 0; s < 4; ++s) {
            if (container != int(Container::FragmentedMp4))
                QVERIFY2(std::abs(want[s] - (s + 0.5)) < 0.02, qPrintable(both));
            QVERIFY2(std::abs(beeps[s] - want[s] - (s >= 2 ? step : 0.0)) < 0.02,
                     qPrintable(QStringLiteral("beep %1: %2").arg(s).arg(both)));
        }
        // Jitter moves nothing: the sound is the steady camera's, packet for
        // packet.
        if (jitterMs != 0) {
            const QList<QByteArray> data = soundDataOf(steady);
            QVERIFY(data.size() >= 25);
            QVERIFY(soundDataOf(path) == data);
        }
    }
};

HALVERN_TEST_MAIN(LiveRecordingsTest)
#include "tst_live_recordings.moc"
