// Bad files handed to the local file player: each is refused with its code in
// bounded time and memory, none hangs the caller. Regression: a live HLS
// playlist named .mp4 held the pane's worker for minutes, and a file of one
// 16000x16000 picture took over a gigabyte.

#include "library_under_test.h"
#include "outside_paths.h"
#include "service_manager.h"
#include "sim_site.h"
#include "test_env.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QWidget>
#include <QtEndian>
#include <QtTest>

#include <chrono>
#include <cstring>
#include <future>

using HalvernTest::lib;

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
}

namespace {

// A baseline JPEG of one grey component, every 8x8 block flat: with a
// Huffman code of one bit for "no change" and one for "end of block", a
// picture of any size is a quarter of a byte per block.
QByteArray flatJpeg(int width, int height)
{
    QByteArray j;
    auto u8 = [&](int v) { j.append(char(v & 0xFF)); };
    auto u16 = [&](int v) {
        u8(v >> 8);
        u8(v);
    };
    u16(0xFFD8);
    u16(0xFFDB); // quantisation table 0, all ones
    u16(67);
    u8(0);
    for (int i = 0; i < 64; ++i)
        u8(1);
    u16(0xFFC0); // frame: 8 bits, height, width, one component
    u16(11);
    u8(8);
    u16(height);
    u16(width);
    u8(1);
    u8(1);
    u8(0x11);
    u8(0);
    for (int tableClass : {0x00, 0x10}) { // DC then AC table 0: one code "0" for symbol 0
        u16(0xFFC4);
        u16(20);
        u8(tableClass);
        u8(1);
        for (int i = 1; i < 16; ++i)
            u8(0);
        u8(0);
    }
    u16(0xFFDA); // scan of the one component
    u16(8);
    u8(1);
    u8(1);
    u8(0x00);
    u8(0);
    u8(63);
    u8(0);
    const qint64 blocks = qint64((width + 7) / 8) * ((height + 7) / 8);
    j.append(QByteArray(int((blocks * 2 + 7) / 8), '\0'));
    u16(0xFFD9);
    return j;
}

// The JPEG as the pictures of an MP4 file (one by default, a 25th of a second
// apart), written by FFmpeg's own muxer.
bool writeMotionJpegMp4(const QString& path, const QByteArray& jpeg, int width, int height,
                        int pictures = 1)
{
    AVFormatContext* oc = nullptr;
    const QByteArray p = QFile::encodeName(path);
    if (avformat_alloc_output_context2(&oc, nullptr, "mov", p.constData()) < 0 || !oc)
        return false;
    bool ok = false;
    AVStream* st = avformat_new_stream(oc, nullptr);
    AVPacket* pkt = av_packet_alloc();
    if (st && pkt) {
        st->codecpar->codec_type = AVMEDIA_TYPE_VIDEO;
        st->codecpar->codec_id = AV_CODEC_ID_MJPEG;
        st->codecpar->width = width;
        st->codecpar->height = height;
        st->time_base = AVRational{1, 25};
        ok = avio_open(&oc->pb, p.constData(), AVIO_FLAG_WRITE) >= 0
             && avformat_write_header(oc, nullptr) >= 0;
        for (int i = 0; ok && i < pictures; ++i) {
            ok = av_new_packet(pkt, jpeg.size()) >= 0;
            if (!ok)
                break;
            memcpy(pkt->data, jpeg.constData(), size_t(jpeg.size()));
            pkt->pts = pkt->dts = av_rescale_q(i, AVRational{1, 25}, st->time_base);
            pkt->duration = av_rescale_q(1, AVRational{1, 25}, st->time_base);
            pkt->flags |= AV_PKT_FLAG_KEY;
            ok = av_interleaved_write_frame(oc, pkt) >= 0;
        }
        ok = ok && av_write_trailer(oc) >= 0;
        if (oc->pb)
            avio_closep(&oc->pb);
    }
    av_packet_free(&pkt);
    avformat_free_context(oc);
    return ok;
}

// Two pictures of a small flat JPEG as an MP4 whose index then counts a
// second a tick and puts the second picture 2^31 - 2^20 ticks after the
// first, without an edit list: a damaged index's times (the track claims
// 136 years), the last picture at 2146435072 s.
bool writeLongClaimMp4(const QString& path)
{
    if (!writeMotionJpegMp4(path, flatJpeg(64, 48), 64, 48, 2))
        return false;
    QFile f(path);
    if (!f.open(QIODevice::ReadWrite))
        return false;
    QByteArray bytes = f.readAll();
    // Offsets from each box's type, version 0 of each.
    const int media = bytes.indexOf("mdhd");
    const int times = bytes.indexOf("stts");
    const int edits = bytes.indexOf("edts");
    if (media < 0 || times < 0 || edits < 0 || bytes.size() < media + 24
        || bytes.size() < times + 20)
        return false;
    qToBigEndian<quint32>(1, bytes.data() + media + 16);           // time scale
    qToBigEndian<quint32>(0xFFFFFFF0u, bytes.data() + media + 20); // duration
    qToBigEndian<quint32>(0x7FF00000u, bytes.data() + times + 16); // the pictures' step
    bytes.replace(edits, 4, "free");
    return f.seek(0) && f.write(bytes) == bytes.size();
}

bool writeFile(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size();
}

} // namespace

class BadVideoFilesTest : public QObject
{
    Q_OBJECT

    QString m_folder;

private slots:
    void initTestCase()
    {
        HalvernTest::writeSite({{QStringLiteral("Cameras"), 1}, {QStringLiteral("Recorders"), 0}});
        QCOMPARE(lib()->StartupService(), 0);
        QCOMPARE(HalvernTest::loginAdmin(), 0);
        m_folder = HalvernTest::dataDir() + QStringLiteral("bad/");
        QVERIFY(QDir().mkpath(m_folder));
        const QString huge = m_folder + QStringLiteral("huge_picture.mp4");
        QVERIFY(writeMotionJpegMp4(huge, flatJpeg(16000, 16000), 16000, 16000));
        QFile hugeFile(huge);
        QVERIFY(hugeFile.open(QIODevice::ReadOnly));
        QVERIFY(writeFile(m_folder + QStringLiteral("no_index.mp4"), hugeFile.read(64 * 1024)));
        QVERIFY(writeFile(m_folder + QStringLiteral("bare_picture.mp4"), flatJpeg(16000, 16000)));
        QVERIFY(writeFile(m_folder + QStringLiteral("empty.mp4"), QByteArray()));
        QVERIFY(writeFile(m_folder + QStringLiteral("text.ts"), "not a transport stream\n"));
        // A live playlist (no end mark) whose segment never comes: a reader
        // that follows it waits for the next version of the list for ever.
        QVERIFY(writeFile(m_folder + QStringLiteral("live_playlist.mp4"),
                          "#EXTM3U\n#EXT-X-TARGETDURATION:1\n#EXTINF:1,\nsegment_0.ts\n"));
        QVERIFY(HalvernTest::makeFifo(m_folder + QStringLiteral("pipe.mp4")));
    }

    void refusedInBoundedTimeAndMemory_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<int>("code");
        QTest::newRow("one 16000x16000 picture")
            << "huge_picture.mp4" << int(SvcErr::NOT_SUPPORTED);
        QTest::newRow("bare JPEG named .mp4") << "bare_picture.mp4" << int(SvcErr::NOT_SUPPORTED);
        QTest::newRow("MP4 without its index") << "no_index.mp4" << int(SvcErr::NOT_SUPPORTED);
        QTest::newRow("empty") << "empty.mp4" << int(SvcErr::NOT_SUPPORTED);
        QTest::newRow("text") << "text.ts" << int(SvcErr::NOT_SUPPORTED);
        QTest::newRow("FIFO") << "pipe.mp4" << int(SvcErr::NOT_FOUND);
        // Last: before the mend it never answered, and the guard ends the program.
        QTest::newRow("live HLS playlist named .mp4")
            << "live_playlist.mp4" << int(SvcErr::NOT_SUPPORTED);
    }
    void refusedInBoundedTimeAndMemory()
    {
        QFETCH(QString, file);
        QFETCH(int, code);
        QWidget pane;
        pane.resize(320, 180);
        pane.show();
        const N_HWND hWnd = reinterpret_cast<N_HWND>(pane.winId());
        const QString path = m_folder + file;

        HalvernTest::resetPeakResident();
        const qint64 before = HalvernTest::peakResidentKb();
        QElapsedTimer clock;
        clock.start();
        // On a thread of its own, as the pane's worker calls it: a call that
        // never returns fails the test instead of holding it.
        std::future<int> rc = std::async(std::launch::async,
                                         [hWnd, path] { return lib()->AvFilePlay(hWnd, path); });
        // A hang guard only: the reader gives up on its own after a few seconds.
        if (rc.wait_for(std::chrono::seconds(20)) != std::future_status::ready)
            qFatal("AvFilePlay(%s) still unanswered after 20 s", qPrintable(file));
        const qint64 ms = clock.elapsed();
        const int answer = rc.get();
        const qint64 grownMb = (HalvernTest::peakResidentKb() - before) / 1024;
        qInfo("%-22s answered %d in %lld ms, resident peak +%lld MB", qPrintable(file), answer, ms,
              grownMb);
        QCOMPARE(answer, code);
        QVERIFY2(grownMb < 256, qPrintable(QStringLiteral("%1 MB").arg(grownMb)));
        int length = 0;
        QCOMPARE(lib()->AvGetFileTime(hWnd, &length), int(SvcErr::NOT_FOUND)); // nothing plays
    }

    // A length beyond what a file's time holds, from a damaged index: the
    // file plays, over all of its pictures. Regression: the length was cut
    // to an int by a conversion that does not hold it, and came out as one
    // second.
    void aLengthBeyondTheFileTimePlaysOverItsPictures()
    {
        const QString path = m_folder + QStringLiteral("long_claim.mp4");
        QVERIFY(writeLongClaimMp4(path));
        QWidget pane;
        pane.resize(320, 180);
        pane.show();
        const N_HWND hWnd = reinterpret_cast<N_HWND>(pane.winId());
        QCOMPARE(lib()->AvFilePlay(hWnd, path), 0);
        int length = 0;
        QCOMPARE(lib()->AvGetFileTime(hWnd, &length), 0);
        QVERIFY2(length >= 2146435072, qPrintable(QString::number(length)));
        QCOMPARE(lib()->AvStopPlay(hWnd), 0);
    }
};

HALVERN_TEST_MAIN(BadVideoFilesTest)
#include "tst_bad_video_files.moc"
