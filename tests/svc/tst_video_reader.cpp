// The pictures a video file reader hands out: their memory is written again
// for later pictures once nobody holds them, never while a pane, another
// thread or a list still holds one, and a picture outlives its reader. A
// picture converted while it is decoded holds what converting it afterwards
// gives, and memory given up is not written. A live stream's packet buffers
// come back to what the stream holds lately after a burst.

#include "media/ffmpeg_lib.h"
#include "media/picture_assembly.h"
#include "media/video_file.h"
#include "svc_errors.h"
#include "test_env.h"

#include <QPainter>
#include <QtTest>

#include <condition_variable>
#include <cstring>
#include <deque>
#include <limits>
#include <memory>
#include <mutex>
#include <set>
#include <thread>
#include <vector>

namespace {

using svc::media::Container;
using svc::media::PacketWriter;
using svc::media::VideoReader;
using svc::media::VideoWriter;

// A video of `count` pictures, each its own colours, at a size whose rows are
// not a whole block of the converter's vector code.
QString writeVideoReaderFixture(const QString& name, int count, QSize size = QSize(334, 190),
                                Container container = Container::Mp4)
{
    const QString path = HalvernTest::dataDir() + name;
    VideoWriter writer;
    if (writer.open(path, container, size.width(), size.height(), 10, 800) != 0)
        return QString();
    QImage picture(size, QImage::Format_RGB32);
    for (int i = 0; i < count; ++i) {
        picture.fill(QColor::fromHsv((i * 37) % 360, 200, 100 + (i * 13) % 150));
        QPainter p(&picture);
        p.fillRect(10 + (i * 7) % (size.width() - 80), 20, 60, size.height() / 2, Qt::white);
        p.end();
        if (writer.write(picture) != 0)
            return QString();
    }
    return writer.close() == 0 ? path : QString();
}

// A video as cameras' encoders make them beside the library's own: the loop
// filter on, and with bFrames B-frames, so that pictures come out of the
// decoder in another order than they go in. Its pictures move, so that each
// differs.
QString writeFilteredFixture(const QString& name, int count, QSize size, int bFrames)
{
    using svc::media::ffmpeg;
    const QString path = HalvernTest::dataDir() + name;
    const QByteArray file = QFile::encodeName(path);
    const AVCodec* codec = ffmpeg().avcodec_find_encoder_by_name("libx264");
    AVFormatContext* out = nullptr;
    if (!codec
        || ffmpeg().avformat_alloc_output_context2(&out, nullptr, "mp4", file.constData()) < 0)
        return QString();
    AVCodecContext* enc = ffmpeg().avcodec_alloc_context3(codec);
    enc->width = size.width();
    enc->height = size.height();
    enc->time_base = AVRational{1, 10};
    enc->framerate = AVRational{10, 1};
    enc->pix_fmt = AV_PIX_FMT_YUV420P;
    enc->gop_size = 10;
    enc->max_b_frames = bFrames;
    enc->thread_count = 1;
    enc->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
    ffmpeg().av_opt_set(enc->priv_data, "preset", "veryfast", 0);
    bool ok = ffmpeg().avcodec_open2(enc, codec, nullptr) >= 0;
    AVStream* stream = ok ? ffmpeg().avformat_new_stream(out, nullptr) : nullptr;
    ok = stream && ffmpeg().avcodec_parameters_from_context(stream->codecpar, enc) >= 0;
    if (ok) {
        stream->time_base = enc->time_base;
        ok = ffmpeg().avio_open(&out->pb, file.constData(), AVIO_FLAG_WRITE) >= 0
             && ffmpeg().avformat_write_header(out, nullptr) >= 0;
    }
    AVFrame* frame = ffmpeg().av_frame_alloc();
    AVPacket* packet = ffmpeg().av_packet_alloc();
    frame->format = enc->pix_fmt;
    frame->width = enc->width;
    frame->height = enc->height;
    ok = ok && ffmpeg().av_frame_get_buffer(frame, 0) >= 0;
    const auto drain = [&] {
        while (ffmpeg().avcodec_receive_packet(enc, packet) == 0) {
            ffmpeg().av_packet_rescale_ts(packet, enc->time_base, stream->time_base);
            packet->stream_index = stream->index;
            ok = ok && ffmpeg().av_interleaved_write_frame(out, packet) >= 0;
        }
    };
    for (int i = 0; ok && i <= count; ++i) {
        if (i == count) {
            ffmpeg().avcodec_send_frame(enc, nullptr);
            drain();
            break;
        }
        ok = ffmpeg().av_frame_make_writable(frame) >= 0;
        for (int p = 0; ok && p < 3; ++p) {
            const int w = p ? size.width() / 2 : size.width();
            const int h = p ? size.height() / 2 : size.height();
            for (int y = 0; y < h; ++y)
                for (int x = 0; x < w; ++x)
                    frame->data[p][y * frame->linesize[p] + x] = uint8_t(
                        p ? 128 + ((x + i * 3) % 40) - 20 * p + (y % 16)
                          : ((x + 2 * i) * 5 / (1 + y % 7) + y * 3 + i * 11) % 220 + 16);
        }
        frame->pts = i;
        ok = ok && ffmpeg().avcodec_send_frame(enc, frame) >= 0;
        drain();
    }
    ok = ok && ffmpeg().av_write_trailer(out) >= 0;
    ffmpeg().av_packet_free(&packet);
    ffmpeg().av_frame_free(&frame);
    ffmpeg().avcodec_free_context(&enc);
    ffmpeg().avio_closep(&out->pb);
    ffmpeg().avformat_free_context(out);
    return ok ? path : QString();
}

// The mean difference of a channel over the rows [from, to), 0 to 255.
double readerPicturesDiffer(const QImage& a, const QImage& b, int from, int to)
{
    qint64 sum = 0;
    for (int y = from; y < to; ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y);
            const QRgb q = b.pixel(x, y);
            sum += qAbs(qRed(p) - qRed(q)) + qAbs(qGreen(p) - qGreen(q))
                   + qAbs(qBlue(p) - qBlue(q));
        }
    return double(sum) / (3.0 * a.width() * (to - from));
}

// A picture handed to another thread, with the pixels it had when read.
struct HandedPicture
{
    QImage picture;
    QImage pixels;
};

} // namespace

class VideoReaderTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void heldPicturesKeepTheirPixels_data();
    void heldPicturesKeepTheirPixels();
    void picturesOutliveTheirReader();
    void theNewestPictureKeptServesSnapshots();
    void theLoopFilterGoesWithTheShrink_data();
    void theLoopFilterGoesWithTheShrink();
    void scaledPicturesMatchTheDecodedOnes_data();
    void scaledPicturesMatchTheDecodedOnes();
    void aReaderOpenedAgainScalesTheNewFile();
    void picturesConvertedIntoGivenMemory_data();
    void picturesConvertedIntoGivenMemory();
    void picturesConvertedWhileDecoded_data();
    void picturesConvertedWhileDecoded();
    void memoryGivenUpIsNotWritten();
    void pushedPicturesConvertedWhileDecoded_data();
    void pushedPicturesConvertedWhileDecoded();
    void anIndexedFileReadsAsItsFragments();
    void aSeekPastEveryEndDecodesTheLastSecondAlone_data();
    void aSeekPastEveryEndDecodesTheLastSecondAlone();
    void aPacketPoolKeepsWhatItsStreamHoldsLately();
    void aRecordingPlaysWhateverSetsItsCameraAnnounced_data();
    void aRecordingPlaysWhateverSetsItsCameraAnnounced();

private:
    QString m_file;
    QString m_filtered;
    QString m_reordered;
};

void VideoReaderTest::initTestCase()
{
    m_file = writeVideoReaderFixture(QStringLiteral("pictures.mp4"), 40);
    QVERIFY(!m_file.isEmpty());
    m_filtered = writeFilteredFixture(QStringLiteral("filtered.mp4"), 30, QSize(352, 198), 0);
    m_reordered = writeFilteredFixture(QStringLiteral("reordered.mp4"), 30, QSize(352, 198), 2);
    QVERIFY(!m_filtered.isEmpty());
    QVERIFY(!m_reordered.isEmpty());
}

void VideoReaderTest::heldPicturesKeepTheirPixels_data()
{
    QTest::addColumn<QSize>("size");
    QTest::newRow("the file's own size") << QSize();
    QTest::newRow("smaller, odd width") << QSize(201, 113);
    QTest::newRow("larger, odd width") << QSize(413, 233);
}

// Every third picture is held to the end, every other one goes at once or on
// a second thread (as a pane drops the picture it painted): what is held
// keeps its pixels, and the memory of what went serves later pictures.
void VideoReaderTest::heldPicturesKeepTheirPixels()
{
    QFETCH(QSize, size);
    VideoReader reader;
    QCOMPARE(reader.open(m_file), 0);

    std::mutex mutex;
    std::condition_variable wake;
    std::deque<HandedPicture> handed;
    bool done = false;
    int wrongOnThread = 0;
    std::thread dropper([&] {
        std::unique_lock<std::mutex> lock(mutex);
        for (;;) {
            wake.wait(lock, [&] { return done || !handed.empty(); });
            if (handed.empty())
                return;
            HandedPicture h = std::move(handed.front());
            handed.pop_front();
            lock.unlock();
            if (h.picture != h.pixels)
                ++wrongOnThread;
            h = HandedPicture(); // the last copy goes on this thread
            lock.lock();
        }
    });

    std::vector<std::pair<QImage, QImage>> held;
    std::set<const uchar*> released;
    int reused = 0;
    int count = 0;
    double at = 0;
    while (reader.decode(at)) {
        QImage picture = reader.picture(size);
        QVERIFY(!picture.isNull());
        QCOMPARE(picture.size(), size.isEmpty() ? QSize(334, 190) : size);
        if (released.count(picture.constBits()))
            ++reused;
        for (const auto& h : held)
            QVERIFY(h.first.constBits() != picture.constBits());
        if (count % 3 == 0) {
            held.emplace_back(picture, picture.copy());
        } else if (count % 3 == 1) {
            released.insert(picture.constBits());
        } else {
            released.insert(picture.constBits());
            std::lock_guard<std::mutex> lock(mutex);
            handed.push_back({std::move(picture), QImage()});
            handed.back().pixels = handed.back().picture.copy();
            wake.notify_one();
        }
        ++count;
    }
    {
        std::lock_guard<std::mutex> lock(mutex);
        done = true;
    }
    wake.notify_one();
    dropper.join();
    QCOMPARE(count, 40);
    QCOMPARE(wrongOnThread, 0);
    for (size_t i = 0; i < held.size(); ++i)
        QVERIFY2(held[i].first == held[i].second, qPrintable(QString::number(i * 3)));
    QVERIFY2(reused >= count / 3, qPrintable(QString::number(reused)));
    // Consecutive pictures of this file differ: a held one written over by a
    // later one would have shown above.
    QVERIFY(held[0].second != held[1].second);
}

// Pictures held when their reader opens another file or goes keep their
// pixels, and go later without harm.
void VideoReaderTest::picturesOutliveTheirReader()
{
    std::vector<std::pair<QImage, QImage>> held;
    {
        VideoReader reader;
        QCOMPARE(reader.open(m_file), 0);
        double at = 0;
        for (int i = 0; i < 6 && reader.decode(at); ++i) {
            const QImage picture = reader.picture(QSize(171, 95));
            held.emplace_back(picture, picture.copy());
        }
        QCOMPARE(held.size(), size_t(6));
        held.erase(held.begin()); // goes while the reader still reads
        QCOMPARE(reader.open(m_file), 0);
        QImage again;
        QVERIFY(reader.read(again, at));
        QCOMPARE(at, 0.0);
        held.emplace_back(again, again.copy());
        held.erase(held.begin());
    }
    for (const auto& h : held)
        QVERIFY(h.first == h.second);
    held.clear();
}

// The newest decoded picture a live stream keeps for snapshots is kept in
// the same frame picture after picture while nothing else holds it; one a
// snapshot holds is left alone and keeps its pixels while later pictures
// are decoded.
void VideoReaderTest::theNewestPictureKeptServesSnapshots()
{
    VideoReader reader;
    QCOMPARE(reader.open(m_file), 0);
    std::shared_ptr<AVFrame> newest;
    std::vector<std::pair<std::shared_ptr<AVFrame>, QImage>> snapshots;
    int kept = 0;
    int count = 0;
    double at = 0;
    while (reader.decode(at)) {
        const AVFrame* before = newest.get();
        const bool shared = newest.use_count() > 1;
        reader.holdPicture(newest);
        QVERIFY(newest);
        if (shared)
            QVERIFY(newest.get() != before);
        else if (before && newest.get() == before)
            ++kept;
        if (count % 5 == 0)
            snapshots.emplace_back(newest, svc::media::pictureOf(newest.get()));
        ++count;
    }
    QCOMPARE(count, 40);
    // Every picture but the first and the 8 after a snapshot.
    QCOMPARE(kept, 31);
    for (size_t i = 0; i < snapshots.size(); ++i)
        QVERIFY2(svc::media::pictureOf(snapshots[i].first.get()) == snapshots[i].second,
                 qPrintable(QString::number(i * 5)));
    QVERIFY(snapshots[0].second != snapshots[1].second);
}

void VideoReaderTest::theLoopFilterGoesWithTheShrink_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<int>("skip");
    QTest::newRow("the file's own size") << QSize(334, 190) << int(AVDISCARD_DEFAULT);
    QTest::newRow("larger") << QSize(413, 233) << int(AVDISCARD_DEFAULT);
    QTest::newRow("smaller") << QSize(201, 113) << int(AVDISCARD_NONREF);
    QTest::newRow("halved one way only") << QSize(167, 113) << int(AVDISCARD_NONREF);
    QTest::newRow("halved") << QSize(167, 95) << int(AVDISCARD_ALL);
    QTest::newRow("by four") << QSize(83, 47) << int(AVDISCARD_ALL);
}

// Drawn smaller, the decoder leaves the loop filter out of the pictures
// nothing is predicted from; drawn at half the size or less, out of every
// picture; at the picture's size or larger it runs on all of them.
void VideoReaderTest::theLoopFilterGoesWithTheShrink()
{
    QFETCH(QSize, size);
    QFETCH(int, skip);
    VideoReader reader;
    QCOMPARE(reader.open(m_file), 0);
    double at = 0;
    for (int i = 0; i < 3; ++i) {
        QVERIFY(reader.decode(at));
        QVERIFY(!reader.picture(size).isNull());
    }
    const QString settings = reader.decoderSettings();
    QVERIFY2(settings.contains(QStringLiteral("skip_loop_filter %1,").arg(skip)),
             qPrintable(settings));
}

void VideoReaderTest::scaledPicturesMatchTheDecodedOnes_data()
{
    QTest::addColumn<QSize>("size");
    QTest::newRow("smaller, even") << QSize(200, 112);
    QTest::newRow("smaller, odd height and width") << QSize(201, 113);
    QTest::newRow("larger, odd height") << QSize(400, 227);
    QTest::newRow("less than half, odd height and width") << QSize(111, 63);
}

// A picture scaled by the reader shows what the decoded picture scaled by
// Qt shows, to its last row, picture after picture.
void VideoReaderTest::scaledPicturesMatchTheDecodedOnes()
{
    QFETCH(QSize, size);
    VideoReader scaled;
    VideoReader whole;
    QCOMPARE(scaled.open(m_file), 0);
    QCOMPARE(whole.open(m_file), 0);
    const auto differs = &readerPicturesDiffer;
    QImage previous;
    double at = 0;
    double at2 = 0;
    for (int i = 0; i < 12 && scaled.decode(at); ++i) {
        QVERIFY(whole.decode(at2));
        QCOMPARE(at, at2);
        const QImage picture = scaled.picture(size);
        QCOMPARE(picture.size(), size);
        const QImage reference = whole.picture().scaled(size, Qt::IgnoreAspectRatio,
                                                        Qt::SmoothTransformation);
        const QString what = QStringLiteral("picture %1").arg(i);
        QVERIFY2(differs(picture, reference, 0, size.height()) < 12, qPrintable(what));
        QVERIFY2(differs(picture, reference, size.height() - 1, size.height()) < 24,
                 qPrintable(what + QStringLiteral(", last row")));
        // An odd width is converted with a column more: the last shown is
        // the picture's own.
        const QRect lastColumn(size.width() - 1, 0, 1, size.height());
        QVERIFY2(differs(picture.copy(lastColumn), reference.copy(lastColumn), 0, size.height())
                     < 24,
                 qPrintable(what + QStringLiteral(", last column")));
        // Each picture of the file has its own colours: a stale one shows.
        if (!previous.isNull())
            QVERIFY2(differs(picture, previous, 0, size.height()) > 8, qPrintable(what));
        previous = picture.copy();
    }
}

// The reader keeps its converter from file to file: a file of another size
// opened after the first is scaled from its own size.
void VideoReaderTest::aReaderOpenedAgainScalesTheNewFile()
{
    const QString other = writeVideoReaderFixture(QStringLiteral("other.mp4"), 4, QSize(256, 144));
    QVERIFY(!other.isEmpty());
    const QSize size(201, 113);
    VideoReader reader;
    double at = 0;
    QCOMPARE(reader.open(m_file), 0);
    QVERIFY(reader.decode(at));
    QCOMPARE(reader.picture(size).size(), size);
    QCOMPARE(reader.open(other), 0);
    QVERIFY(reader.decode(at));
    const QImage picture = reader.picture(size);
    VideoReader whole;
    QCOMPARE(whole.open(other), 0);
    QVERIFY(whole.decode(at));
    const QImage reference = whole.picture().scaled(size, Qt::IgnoreAspectRatio,
                                                    Qt::SmoothTransformation);
    QCOMPARE(picture.size(), size);
    QVERIFY2(readerPicturesDiffer(picture, reference, 0, size.height()) < 12,
             qPrintable(QString::number(readerPicturesDiffer(picture, reference, 0, 113))));
}

void VideoReaderTest::picturesConvertedIntoGivenMemory_data()
{
    QTest::addColumn<QSize>("size");
    QTest::newRow("the file's own size") << QSize(334, 190);
    QTest::newRow("smaller, odd height and width") << QSize(201, 113);
    QTest::newRow("larger, odd height, a whole block wide") << QSize(416, 233);
}

// A picture converted into memory the caller gives (a display's) holds what
// the reader's own picture of that size holds, picture after picture, and
// nothing is written past the memory's layout; memory held by another
// picture, or laid out otherwise, is refused untouched.
void VideoReaderTest::picturesConvertedIntoGivenMemory()
{
    QFETCH(QSize, size);
    VideoReader into;
    VideoReader own;
    QCOMPARE(into.open(m_file), 0);
    QCOMPARE(own.open(m_file), 0);
    int bytesPerLine = 0;
    size_t bytes = 0;
    VideoReader::pictureLayout(size, bytesPerLine, bytes);
    QVERIFY(bytesPerLine >= size.width() * 4);
    const size_t guard = 512;
    std::vector<uchar> memory(bytes + guard, 0xA5);
    QImage target(memory.data(), size.width(), size.height(), bytesPerLine, QImage::Format_RGB32);
    double at = 0;
    double at2 = 0;
    QImage previous;
    for (int i = 0; i < 8; ++i) {
        QVERIFY(into.decode(at));
        QVERIFY(own.decode(at2));
        QVERIFY(into.pictureInto(target));
        QCOMPARE(target.constBits(), memory.data()); // written in place, not copied
        const QImage reference = own.picture(size);
        QCOMPARE(target, reference);
        if (!previous.isNull())
            QVERIFY(target != previous);
        previous = target.copy();
    }
    for (size_t b = bytes; b < memory.size(); ++b)
        QVERIFY2(memory[b] == 0xA5, qPrintable(QString::number(b - bytes)));

    // Held by another picture: it keeps its pixels, nothing is converted.
    QVERIFY(into.decode(at));
    QImage held = target;
    QVERIFY(!into.pictureInto(target));
    QCOMPARE(held, previous);
    held = QImage();
    // Rows laid out tighter than the converter writes them.
    std::vector<uchar> tight(size_t(size.width()) * 4 * size_t(size.height()), 0);
    QImage tightPicture(tight.data(), size.width(), size.height(), size.width() * 4,
                        QImage::Format_RGB32);
    if (size.width() * 4 != bytesPerLine)
        QVERIFY(!into.pictureInto(tightPicture));
    VideoReader closed;
    QVERIFY(!closed.pictureInto(target));
}

void VideoReaderTest::picturesConvertedWhileDecoded_data()
{
    QTest::addColumn<int>("kind"); // 0: the library's own, 1: filtered, 2: and reordered
    QTest::addColumn<QSize>("size");
    QTest::newRow("own size") << 0 << QSize(334, 190);
    QTest::newRow("smaller, odd height and width") << 0 << QSize(201, 113);
    QTest::newRow("less than half, by areas") << 0 << QSize(111, 63);
    QTest::newRow("larger, odd height") << 0 << QSize(416, 233);
    QTest::newRow("loop filter, smaller") << 1 << QSize(219, 123);
    QTest::newRow("loop filter, by areas") << 1 << QSize(97, 55);
    QTest::newRow("loop filter, larger") << 1 << QSize(500, 281);
    QTest::newRow("loop filter and B-frames, smaller") << 2 << QSize(219, 123);
    QTest::newRow("loop filter and B-frames, by areas") << 2 << QSize(97, 55);
}

// A picture converted while it is decoded holds what converting it after
// the decode gives, to the last pixel, picture after picture and after a
// seek. Where the pictures come out in the order they go in, the memory
// holds the picture once decode() returns, before pictureInto() is asked;
// where they do not (B-frames), pictureInto() still gives the right one.
void VideoReaderTest::picturesConvertedWhileDecoded()
{
    QFETCH(int, kind);
    QFETCH(QSize, size);
    const bool reordered = kind == 2;
    const QString file = kind == 0 ? m_file : reordered ? m_reordered : m_filtered;
    VideoReader into;
    VideoReader own;
    QCOMPARE(into.open(file), 0);
    QCOMPARE(own.open(file), 0);
    int bytesPerLine = 0;
    size_t bytes = 0;
    VideoReader::pictureLayout(size, bytesPerLine, bytes);
    std::vector<uchar> memory(bytes, 0);
    QImage target(memory.data(), size.width(), size.height(), bytesPerLine, QImage::Format_RGB32);
    double at = 0;
    double at2 = 0;
    // The decoder leaves the loop filter out by the size drawn, known once
    // a picture is drawn: both drawn once at it and back to the start.
    for (VideoReader* reader : {&into, &own}) {
        QVERIFY(reader->decode(at));
        QVERIFY(!reader->picture(size).isNull());
        QCOMPARE(reader->seek(0), 0);
    }
    int madeWhileDecoded = 0;
    QImage previous;
    for (int i = 0; i < 24; ++i) {
        if (i == 12) {
            // Sought: the pictures up to the time are decoded only.
            QCOMPARE(into.seek(1.5), 0);
            QCOMPARE(own.seek(1.5), 0);
        }
        std::fill(memory.begin(), memory.end(), uchar(0x5A));
        into.convertWhileDecoding(memory.data(), bytesPerLine, size);
        QVERIFY(into.decode(at));
        QVERIFY(own.decode(at2));
        QCOMPARE(at, at2);
        const QImage reference = own.picture(size);
        if (target == reference)
            ++madeWhileDecoded;
        QVERIFY(into.pictureInto(target));
        QCOMPARE(target.constBits(), memory.data());
        QVERIFY2(target == reference, qPrintable(QStringLiteral("picture %1").arg(i)));
        if (!previous.isNull())
            QVERIFY(target != previous);
        previous = target.copy();
    }
    // All but the first picture after a seek where nothing comes out of
    // order; a picture or none where the decoder holds them back.
    if (reordered)
        QVERIFY2(madeWhileDecoded <= 2, qPrintable(QString::number(madeWhileDecoded)));
    else
        QVERIFY2(madeWhileDecoded >= 22, qPrintable(QString::number(madeWhileDecoded)));
}

// The memory given serves the next picture decoded only: neither the
// pictures after it, nor any once it is taken back, write into it.
void VideoReaderTest::memoryGivenUpIsNotWritten()
{
    const QSize size(201, 113);
    VideoReader reader;
    QCOMPARE(reader.open(m_file), 0);
    int bytesPerLine = 0;
    size_t bytes = 0;
    VideoReader::pictureLayout(size, bytesPerLine, bytes);
    const std::vector<uchar> untouched(bytes, 0xC3);
    std::vector<uchar> memory = untouched;
    double at = 0;
    reader.convertWhileDecoding(memory.data(), bytesPerLine, size);
    QVERIFY(reader.decode(at));
    QVERIFY(memory != untouched); // the picture went there
    memory = untouched;
    QVERIFY(reader.decode(at)); // not given again
    QVERIFY(memory == untouched);
    reader.convertWhileDecoding(memory.data(), bytesPerLine, size);
    reader.convertWhileDecoding(nullptr, 0, QSize()); // taken back
    QVERIFY(reader.decode(at));
    QVERIFY(memory == untouched);
    // Laid out otherwise than the converter writes it: refused.
    reader.convertWhileDecoding(memory.data(), size.width() * 4, size);
    QVERIFY(reader.decode(at));
    QVERIFY(memory == untouched);
}

void VideoReaderTest::pushedPicturesConvertedWhileDecoded_data()
{
    QTest::addColumn<QString>("kind"); // the library's own file, or one with the loop filter
    QTest::addColumn<QSize>("size");
    QTest::addColumn<int>("skip"); // the loop filter left out of which pictures
    QTest::newRow("own size") << "own" << QSize(334, 190) << int(AVDISCARD_DEFAULT);
    QTest::newRow("smaller") << "own" << QSize(201, 113) << int(AVDISCARD_NONREF);
    QTest::newRow("a quarter each way, by areas") << "own" << QSize(83, 47) << int(AVDISCARD_ALL);
    QTest::newRow("loop filter, smaller") << "filtered" << QSize(219, 123) << int(AVDISCARD_NONREF);
    QTest::newRow("loop filter, halved") << "filtered" << QSize(176, 99) << int(AVDISCARD_ALL);
    QTest::newRow("loop filter, by areas") << "filtered" << QSize(97, 55) << int(AVDISCARD_ALL);
}

// A live stream's pictures, pushed to the reader packet by packet as a
// camera's come, are converted while they are decoded as a file's are:
// every picture is made in the memory given by the time decode() returns,
// the same to the last pixel as converting it whole afterwards, with the
// loop filter left out as the size drawn allows.
void VideoReaderTest::pushedPicturesConvertedWhileDecoded()
{
    using svc::media::ffmpeg;
    QFETCH(QString, kind);
    QFETCH(QSize, size);
    QFETCH(int, skip);
    const QByteArray file = QFile::encodeName(kind == QLatin1String("own") ? m_file : m_filtered);
    AVFormatContext* in = nullptr;
    QVERIFY(ffmpeg().avformat_open_input(&in, file.constData(), nullptr, nullptr) == 0);
    std::shared_ptr<AVFormatContext> input(
        in, [](AVFormatContext* c) { ffmpeg().avformat_close_input(&c); });
    QVERIFY(ffmpeg().avformat_find_stream_info(in, nullptr) >= 0);
    VideoReader into;
    VideoReader whole;
    QCOMPARE(into.openPushed(in), 0);
    QCOMPARE(whole.openPushed(in), 0);
    int bytesPerLine = 0;
    size_t bytes = 0;
    VideoReader::pictureLayout(size, bytesPerLine, bytes);
    std::vector<uchar> memory(bytes, 0);
    // The reference reader is given memory too, so that both decoders
    // leave the loop filter out from the same picture on; what it hands
    // out is converted again, whole, from the decoded picture.
    std::vector<uchar> scratch(bytes, 0);
    QImage target(memory.data(), size.width(), size.height(), bytesPerLine, QImage::Format_RGB32);
    AVPacket* packet = ffmpeg().av_packet_alloc();
    int pictures = 0;
    int madeWhileDecoded = 0;
    QImage previous;
    double at = 0;
    double at2 = 0;
    while (ffmpeg().av_read_frame(in, packet) >= 0) {
        if (in->streams[packet->stream_index]->codecpar->codec_type == AVMEDIA_TYPE_VIDEO) {
            into.push(packet);
            whole.push(packet);
            for (;;) {
                std::fill(memory.begin(), memory.end(), uchar(0x5A));
                into.convertWhileDecoding(memory.data(), bytesPerLine, size);
                whole.convertWhileDecoding(scratch.data(), bytesPerLine, size);
                const bool got = into.decode(at);
                QCOMPARE(whole.decode(at2), got);
                if (!got)
                    break;
                const QImage reference = whole.picture(size);
                if (target == reference)
                    ++madeWhileDecoded;
                QVERIFY(into.pictureInto(target));
                QVERIFY2(target == reference,
                         qPrintable(QStringLiteral("picture %1").arg(pictures)));
                if (!previous.isNull())
                    QVERIFY(target != previous);
                previous = target.copy();
                ++pictures;
            }
        }
        ffmpeg().av_packet_unref(packet);
    }
    ffmpeg().av_packet_free(&packet);
    // Every picture; the last may stay in the decoder, which a live stream
    // never drains.
    QVERIFY2(pictures >= (kind == QLatin1String("own") ? 40 : 30) - 1,
             qPrintable(QString::number(pictures)));
    QCOMPARE(madeWhileDecoded, pictures);
    const QString settings = into.decoderSettings();
    QVERIFY2(settings.contains(QStringLiteral("skip_loop_filter %1,").arg(skip)),
             qPrintable(settings));
}

// A whole MP4, whose samples the reader reads from the index made at its
// open, gives the pictures and times that the same pictures in fragments
// (read by the demuxer, whose index grows as it reads) give: from the
// start, after seeks back and forth, to the end.
void VideoReaderTest::anIndexedFileReadsAsItsFragments()
{
    const QString fragments = writeVideoReaderFixture(QStringLiteral("fragments.mp4"), 40,
                                                      QSize(334, 190), Container::FragmentedMp4);
    QVERIFY(!fragments.isEmpty());
    VideoReader whole;
    VideoReader pieces;
    QCOMPARE(whole.open(m_file), 0);
    QCOMPARE(pieces.open(fragments), 0);
    const QSize size(201, 113);
    double at = 0;
    double at2 = 0;
    int pictures = 0;
    const auto same = [&](int n) {
        for (int i = 0; i < n; ++i) {
            const bool got = whole.decode(at);
            if (got != pieces.decode(at2))
                return false;
            if (!got)
                return true;
            ++pictures;
            if (at != at2 || whole.picture(size) != pieces.picture(size))
                return false;
        }
        return true;
    };
    QVERIFY(same(5));
    for (double t : {2.35, 0.0, 3.0, 1.05, 3.85}) {
        QCOMPARE(whole.seek(t), 0);
        QCOMPARE(pieces.seek(t), 0);
        QVERIFY2(same(3), qPrintable(QString::number(t)));
        QVERIFY2(at >= t - 1e-6, qPrintable(QString::number(at)));
    }
    QCOMPARE(whole.seek(3.0), 0);
    QCOMPARE(pieces.seek(3.0), 0);
    const int before = pictures;
    QVERIFY(same(100)); // on to the end of both: 3.0 to 3.9
    QCOMPARE(pictures, before + 10);
    QVERIFY(!whole.decode(at));
}

void VideoReaderTest::aSeekPastEveryEndDecodesTheLastSecondAlone_data()
{
    QTest::addColumn<int>("container");
    QTest::addColumn<double>("sec");
    QTest::newRow("MP4, a time past its clock") << int(Container::Mp4) << 1e15;
    QTest::newRow("MP4 in fragments, forever")
        << int(Container::FragmentedMp4) << std::numeric_limits<double>::infinity();
    QTest::newRow("transport stream, a time past its clock") << int(Container::Ts) << 1e300;
}

// A seek to a time after a file's end (one past what the stream's clock can
// hold, even) lands on its last key frame, and nothing is given after it.
// Regression: the time was converted to the clock's integer beyond its
// range, came out as the earliest time there is, and the whole file was
// decoded to find nothing after the seek.
void VideoReaderTest::aSeekPastEveryEndDecodesTheLastSecondAlone()
{
    QFETCH(int, container);
    QFETCH(double, sec);
    const auto kind = Container(container);
    const QString path = writeVideoReaderFixture(kind == Container::Ts ? QStringLiteral("past.ts")
                                                                       : QStringLiteral("past.mp4"),
                                                 40, QSize(334, 190), kind);
    QVERIFY(!path.isEmpty());
    VideoReader reader;
    QCOMPARE(reader.open(path), 0);
    const qint64 before = reader.picturesDecoded();
    QCOMPARE(reader.seek(sec), 0);
    double at = 0;
    QVERIFY(!reader.decode(at));
    // A key frame a second, ten pictures a second.
    QVERIFY2(reader.picturesDecoded() - before <= 10,
             qPrintable(QString::number(reader.picturesDecoded() - before)));
    // Sought back, it plays on from there.
    QCOMPARE(reader.seek(3.0), 0);
    QVERIFY(reader.decode(at));
    QVERIFY2(at >= 3.0 - 1e-6, qPrintable(QString::number(at)));
    // No time at all is refused.
    QCOMPARE(reader.seek(std::numeric_limits<double>::quiet_NaN()), int(SvcErr::INVALID_PARAM));
}

// A stream whose decoding fell behind for a moment (many panes starting on
// few cores) queued dozens of packets at once: once it keeps up again, its
// pool keeps what it holds now rather than what the burst held, and a buffer
// still held when the stream goes stays whole until it is let go.
void VideoReaderTest::aPacketPoolKeepsWhatItsStreamHoldsLately()
{
    using svc::media::ffmpeg;
    using svc::media::reader_parts::PacketBuffers;
    const int before = PacketBuffers::buffers();
    auto buffers = std::make_unique<PacketBuffers>();
    std::vector<AVBufferRef*> queued;
    for (int i = 0; i < 40; ++i) {
        queued.push_back(buffers->get(6000));
        QVERIFY(queued.back());
        QVERIFY(queued.back()->size >= 6000);
    }
    for (AVBufferRef*& b : queued)
        ffmpeg().av_buffer_unref(&b);
    QCOMPARE(PacketBuffers::buffers() - before, 40);
    // Decoded in time again: each packet let go before the next, small ones
    // (no buffer of the pool's) between them.
    for (int i = 0; i < 600; ++i) {
        AVBufferRef* b = buffers->get(6000);
        QVERIFY(b);
        ffmpeg().av_buffer_unref(&b);
        buffers->passed();
    }
    QVERIFY2(PacketBuffers::buffers() - before <= 2,
             qPrintable(QString::number(PacketBuffers::buffers() - before)));
    // Held while its stream ends: its memory stays its own, then goes.
    AVBufferRef* held = buffers->get(100000);
    QVERIFY(held);
    std::memset(held->data, 0x5a, size_t(held->size));
    buffers.reset();
    QCOMPARE(PacketBuffers::buffers() - before, 1);
    QCOMPARE(held->data[held->size - 1], uint8_t(0x5a));
    ffmpeg().av_buffer_unref(&held);
    QCOMPARE(PacketBuffers::buffers(), before);
}

HALVERN_TEST_MAIN(VideoReaderTest)
#include "tst_video_reader.moc"

void VideoReaderTest::aRecordingPlaysWhateverSetsItsCameraAnnounced_data()
{
    QTest::addColumn<bool>("sps");
    QTest::addColumn<bool>("pps");
    QTest::newRow("both") << true << true;
    QTest::newRow("none") << false << false;
    QTest::newRow("its SPS alone") << true << false;
    QTest::newRow("its PPS alone") << false << true;
}

// A camera's SDP announces its parameter sets, and its key frames bring them
// again: a recording in fragments of a camera whose SDP lacks one (its PPS
// sent in its key frames only, say) opens and plays all its pictures, as
// one of a camera whose SDP has both or none. Regression: the header took
// the announcement whatever it held, and the muxer wrote it without any set
// at all: a file reported whole that nothing opened.
void VideoReaderTest::aRecordingPlaysWhateverSetsItsCameraAnnounced()
{
    using svc::media::ffmpeg;
    QFETCH(bool, sps);
    QFETCH(bool, pps);
    const QString camera = writeVideoReaderFixture(QStringLiteral("camera.ts"), 30, QSize(160, 90),
                                                   Container::Ts);
    QVERIFY(!camera.isEmpty());
    AVFormatContext* in = nullptr;
    QVERIFY(
        ffmpeg().avformat_open_input(&in, QFile::encodeName(camera).constData(), nullptr, nullptr)
        == 0);
    std::unique_ptr<AVFormatContext, void (*)(AVFormatContext*)> input(
        in, [](AVFormatContext* c) { ffmpeg().avformat_close_input(&c); });
    QVERIFY(ffmpeg().avformat_find_stream_info(in, nullptr) >= 0);
    std::vector<std::unique_ptr<AVPacket, void (*)(AVPacket*)>> packets;
    for (;;) {
        AVPacket* p = ffmpeg().av_packet_alloc();
        packets.emplace_back(p, [](AVPacket* q) { ffmpeg().av_packet_free(&q); });
        if (ffmpeg().av_read_frame(in, p) < 0) {
            packets.pop_back();
            break;
        }
    }
    QCOMPARE(int(packets.size()), 30);
    const AVStream* st = in->streams[0];
    // The sets of the first key frame, as an SDP gives them: start codes
    // before each.
    QByteArray announced;
    const QByteArray first(reinterpret_cast<const char*>(packets.front()->data),
                           packets.front()->size);
    const QByteArray startCode("\0\0\1", 3);
    for (int at = first.indexOf(startCode); at >= 0;) {
        const int next = first.indexOf(startCode, at + 3);
        QByteArray unit = first.mid(at + 3, next < 0 ? -1 : next - at - 3);
        while (unit.endsWith('\0')) // the zero of the next four-byte start code
            unit.chop(1);
        const int type = unit.isEmpty() ? 0 : unit.at(0) & 0x1f;
        if ((type == 7 && sps) || (type == 8 && pps))
            announced += QByteArray("\0\0\0\1", 4) + unit;
        at = next;
    }
    QCOMPARE(announced.isEmpty(), !sps && !pps);
    AVCodecParameters* par = ffmpeg().avcodec_parameters_alloc();
    std::unique_ptr<AVCodecParameters, void (*)(AVCodecParameters*)> owned(
        par, [](AVCodecParameters* q) { ffmpeg().avcodec_parameters_free(&q); });
    QVERIFY(ffmpeg().avcodec_parameters_copy(par, st->codecpar) >= 0);
    ffmpeg().av_freep(&par->extradata);
    par->extradata_size = 0;
    if (!announced.isEmpty()) {
        par->extradata = static_cast<uint8_t*>(
            ffmpeg().av_malloc(size_t(announced.size()) + AV_INPUT_BUFFER_PADDING_SIZE));
        std::memset(par->extradata, 0, size_t(announced.size()) + AV_INPUT_BUFFER_PADDING_SIZE);
        std::memcpy(par->extradata, announced.constData(), size_t(announced.size()));
        par->extradata_size = announced.size();
    }

    const QString path = HalvernTest::dataDir() + QStringLiteral("recorded.mp4");
    QFile::remove(path);
    PacketWriter writer;
    writer.open(path, Container::FragmentedMp4);
    for (const auto& p : packets)
        QCOMPARE(writer.write(p.get(), par, 160, 90, st->time_base.num, st->time_base.den), 0);
    QCOMPARE(writer.close(), 0);
    VideoReader reader;
    QCOMPARE(reader.open(path), 0);
    int pictures = 0;
    double at = 0;
    while (reader.decode(at))
        ++pictures;
    QCOMPARE(pictures, 30);
}
