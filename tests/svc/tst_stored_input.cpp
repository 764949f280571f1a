// What the library refuses to keep: a picture that is not a whole picture of
// the family's format within its size (a cut JPEG, which Qt's reader fills up
// with grey; a small file whose header names a huge picture; an SVG, a text
// or a password file named as a photo), checked within a bounded memory; and
// a name or ID number holding a NUL, which every reader would end at the NUL.
// Each refusal leaves the store and the picture folder as they were.

#include "../../svc/src/core/core.h"
#include "../../svc/src/store/store.h"
#include "common_util.h"
#include "face_pictures.h"
#include "process_status.h"
#include "service_manager.h"
#include "sim_site.h"
#include "svc_beans_emap.h"
#include "svc_errors.h"
#include "svc_face_picture.h"
#include "svc_picture_check.h"
#include "test_env.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImageWriter>
#include <QtTest>

#include <sqlite3.h>

#include <functional>

#include <sys/stat.h>

namespace {

// The instance is asked for on each call, so no pointer to it is held past DelInstance() in
// cleanupTestCase().
CServiceManager* library()
{
    return CServiceManager::GetInstance();
}

constexpr int kNotJpeg = SvcFacePicture::kNotJpeg; // "Invalid image format. Only JPG is allowed."
// 262,144 kB, compared with the growth over a baseline, not with the whole process. For scale,
// 12000 x 12000 pixels at four bytes each take 562,500 kB, so decoding such a picture in full
// would break the bound.
constexpr qint64 kMemoryBoundKb = 256 * 1024;

// The table name is joined into the SQL because SQLite binds values, not table names; callers pass
// fixed names only. The result stays -1 when the query gives no row.
long long rowCount(const char* table)
{
    long long n = -1;
    const QByteArray sql = QByteArray("SELECT COUNT(*) FROM ") + table;
    svc::core().store().read([&](sqlite3* db) {
        svc::Statement st(db, sql.constData());
        if (st.next())
            n = st.int64(0);
        return 0;
    });
    return n;
}

// --- the process's memory: the peak since a reset ---------------------------

// The resident size now, with the peak set back to it.
qint64 resetPeakKb()
{
    // Writing 5 to clear_refs makes Linux set VmHWM back to the current resident size. Without it
    // the peak of an earlier test row would be charged to the next one. A failure gives -1, which
    // callers catch by asking for a base above 0.
    QFile clear(QStringLiteral("/proc/self/clear_refs"));
    if (!clear.open(QIODevice::WriteOnly) || clear.write("5") != 1)
        return -1;
    // QFile buffers the byte, so it reaches the kernel only on close(); the size must be read
    // after that.
    clear.close();
    return HalvernTest::statusFigure("VmRSS");
}

// --- fixtures -----------------------------------------------------------------

QByteArray encoded(const QImage& image, const char* format, bool progressive = false)
{
    // The writer fills bytes through the buffer. If Qt has no writer for the format, bytes stays
    // empty, which picturesAreWholeAndBounded() catches before it stores anything.
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, format);
    writer.setQuality(90);
    // Off by default, and jpegNaming() relies on that: it looks for the baseline frame marker,
    // which a progressive JPEG does not have.
    writer.setProgressiveScanWrite(progressive);
    writer.write(image);
    return bytes;
}

// The seed is fixed, so each call with the same size gives the same pixels. Noise compresses
// badly, so even small dimensions make a file of many bytes.
QImage noise(int w, int h)
{
    QImage image(w, h, QImage::Format_RGB32);
    quint32 seed = 77;
    for (int y = 0; y < h; ++y) {
        auto* line = reinterpret_cast<quint32*>(image.scanLine(y));
        for (int x = 0; x < w; ++x) {
            // The unsigned product wraps at 32 bits by design. From seed 77 the first value is
            // 3366307586, and the shift below turns it into 0xC8A5C7: one byte each of red, green
            // and blue, without the weakly random lowest bits.
            seed = seed * 1103515245u + 12345u;
            line[x] = seed >> 8;
        }
    }
    return image;
}

// A JPEG of the size whose frame header is rewritten to name another size,
// padded to bytes: the file of a huge picture cut short.
QByteArray jpegNaming(int width, int height, int bytes)
{
    QByteArray jpeg = encoded(noise(64, 64), "JPG");
    // FF C0 starts a baseline frame header. Two length bytes and one precision byte follow, so the
    // height lies at offsets 5 and 6 and the width at 7 and 8.
    const int sof = jpeg.indexOf(QByteArray("\xFF\xC0", 2));
    if (sof < 0)
        return QByteArray();
    // Both sides are stored high byte first in two bytes, so neither may exceed 65535. For 12000,
    // which is 0x2EE0, the bytes are 2E and E0. The compressed data still covers only 64 x 64
    // pixels.
    jpeg[sof + 5] = char(height >> 8);
    jpeg[sof + 6] = char(height & 0xff);
    jpeg[sof + 7] = char(width >> 8);
    jpeg[sof + 8] = char(width & 0xff);
    // The zeros go after the end of the JPEG. The argument bytes is a least size: a file already
    // longer is left as it is, since qMax keeps the count from going negative.
    jpeg.append(QByteArray(qMax(0, bytes - jpeg.size()), '\0'));
    return jpeg;
}

// The CRC-32 that PNG uses, worked out bit by bit: the register starts as all ones and is inverted
// at the end.
quint32 crc32Of(const QByteArray& bytes)
{
    quint32 crc = 0xffffffffu;
    for (const char c : bytes) {
        // Where char is signed, a byte of 0x80 or more would be sign-extended and would flip the
        // upper 24 bits too; the cast prevents that.
        crc ^= quint8(c);
        // The term 0u - (crc & 1u) is all ones when the low bit is set and zero otherwise, so the
        // polynomial is applied only for a set bit, without a branch.
        for (int k = 0; k < 8; ++k)
            crc = (crc >> 1) ^ (0xedb88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

// Type must have at least four characters. The checksum is a correct one, so a reader cannot turn
// the chunk down for a bad CRC before it looks at the size named in the header.
QByteArray pngChunk(const char* type, const QByteArray& data)
{
    QByteArray out;
    QDataStream s(&out, QIODevice::WriteOnly);
    // The length counts the data alone, while the CRC covers type and data. QDataStream writes
    // big-endian by default, as PNG requires. The 13 bytes of an IHDR thus make a chunk of 4 + 4 +
    // 13 + 4 = 25 bytes.
    s << quint32(data.size());
    const QByteArray body = QByteArray(type, 4) + data;
    out += body;
    QByteArray crc;
    QDataStream c(&crc, QIODevice::WriteOnly);
    c << crc32Of(body);
    return out + crc;
}

// A small PNG whose header names a width x height RGB picture: its first rows
// of data, then the end and padding.
QByteArray pngNaming(quint32 width, quint32 height)
{
    QByteArray ihdr;
    QDataStream s(&ihdr, QIODevice::WriteOnly);
    // After the two sides come bit depth 8, colour type 2 for RGB, then the default compression
    // and filter methods and no interlacing.
    s << width << height << quint8(8) << quint8(2) << quint8(0) << quint8(0) << quint8(0);
    // Sixteen rows of one filter byte and three bytes a pixel, with the width capped at 4096 to
    // keep the fixture small. For a width of 20000 that is 12,289 * 16 = 196,624 bytes, while one
    // real row needs 60,001, so the data ends in the fourth row.
    const QByteArray rows(int(qMin<quint32>(width, 4096) * 3 + 1) * 16, '\0');
    // qCompress() puts a four-byte length before the zlib stream; mid(4) drops it, because IDAT
    // holds the bare stream.
    const QByteArray png = QByteArray("\x89PNG\r\n\x1A\n", 8) + pngChunk("IHDR", ihdr)
                           + pngChunk("IDAT", qCompress(rows).mid(4))
                           + pngChunk("IEND", QByteArray());
    // Past the face pictures' least size, so that only the header decides.
    return png + QByteArray(qMax(0, 20000 - png.size()), '\0');
}

QByteArray paddedText(const QByteArray& line, int bytes)
{
    // Whole lines are added, so the result may pass bytes by less than one line: the 31-byte note
    // line is repeated 388 times, giving 12,028 bytes for 12,000. An empty line would loop
    // forever.
    QByteArray out;
    while (out.size() < bytes)
        out += line;
    return out;
}

// The padding sits inside an XML comment and holds no double hyphen, so the SVG stays well formed.
// It is refused for its format, not for damage.
QByteArray svgPicture()
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
           "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"64\" height=\"64\">"
           "<rect width=\"64\" height=\"64\" fill=\"#c00\"/><!--"
           + paddedText("padding ", 12000) + "--></svg>\n";
}

// A file cut off after three fifths, as a copy that broke off leaves it.
QByteArray cutShort(const QByteArray& whole)
{
    // The start of the file survives, header included, so looking at the header alone cannot tell
    // the cut file from a whole one.
    return whole.left(whole.size() * 3 / 5);
}

// The picture files of the tests, by name.
QByteArray fixture(const QString& name)
{
    // The names are those of the rows in picturesAreWholeAndBounded_data(). An unknown name falls
    // through to an empty array and fails the test there, so a new row needs a branch here as
    // well.
    if (name == QLatin1String("whole JPEG"))
        return encoded(noise(200, 150), "JPG");
    if (name == QLatin1String("cut JPEG"))
        return cutShort(encoded(noise(200, 150), "JPG"));
    if (name == QLatin1String("cut 12000x12000 JPEG"))
        return jpegNaming(12000, 12000, 20000);
    if (name == QLatin1String("20000x20000 PNG header"))
        return pngNaming(20000, 20000);
    if (name == QLatin1String("whole PNG"))
        return encoded(noise(120, 90), "PNG");
    if (name == QLatin1String("cut PNG"))
        return cutShort(encoded(noise(120, 90), "PNG"));
    if (name == QLatin1String("whole BMP"))
        return encoded(noise(120, 90), "BMP");
    if (name == QLatin1String("cut BMP"))
        return cutShort(encoded(noise(120, 90), "BMP"));
    if (name == QLatin1String("SVG"))
        return svgPicture();
    if (name == QLatin1String("text"))
        return paddedText("This is a note, not a picture.\n", 12000);
    if (name == QLatin1String("password file"))
        return paddedText("root:$6$rounds=5000$c2FsdA$Zm9vYmFy:19500:0:99999:7:::\n", 12000);
    return QByteArray();
}

// Shared by all tests of the run, so no two records from serialName() carry the same name or
// number and a refusal cannot come from a clash between them.
int g_serial = 0;

QString serialName(const char* prefix)
{
    return QStringLiteral("%1%2").arg(QLatin1String(prefix)).arg(++g_serial);
}

} // namespace

// How one family stores what a test hands it, and where it keeps it.
struct Family
{
    // The table whose rows are counted before and after a store.
    const char* table;
    // Returns the library's code, 0 when the picture was stored. Some of these functions hold a
    // pointer to the test object, so a Family must not outlive it.
    std::function<int(const QByteArray& picture)> storePicture;
};

// Qt Test runs the slots in the order declared, and each _data slot supplies the rows of the slot
// it is named after. The store is not emptied between tests, so they compare row counts before and
// after instead of expecting fixed totals.
class StoredInputTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void picturesAreWholeAndBounded_data();
    void picturesAreWholeAndBounded();
    void mapFromANamedPathThatIsNoPicture();
    void largestFloorPlanIsCheckedWithinTheBound();
    void textWithNulIsRefused_data();
    void textWithNulIsRefused();
    void cleanupTestCase();

private:
    Family family(const QString& name);
    // Set in initTestCase() from the library made there; both ways of storing access persons need
    // it.
    long long m_accessLib = -1;
    // Ends with a slash, so file names are appended to it directly.
    QString m_files;
};

void StoredInputTest::initTestCase()
{
    // The site is written before the service starts, and the login precedes the calls for devices
    // and libraries. A check that fails in this slot keeps the test slots from running at all.
    HalvernTest::writeSite({{"Recorders", 0}, {"Cameras", 1}});
    QCOMPARE(library()->StartupService(), 0);
    QCOMPARE(HalvernTest::loginAdmin(), 0);
    std::list<long long> doors;
    library()->DevGetDeviceList(DEVICE_TYPE_ACCESS, doors);
    // Calling front() on an empty list is undefined, so this check has to come before the library
    // is added.
    QVERIFY(!doors.empty());
    CFaceLibInfo lib;
    lib.name = QStringLiteral("Staff");
    QCOMPARE(library()->AccessAddLib(doors.front(), lib), 0);
    // AccessAddLib() hands the new library's id back in the lib passed to it, so it can be read
    // only after the call.
    m_accessLib = lib.id;
    m_files = HalvernTest::dataDir() + QStringLiteral("fixtures/");
    QVERIFY(QDir().mkpath(m_files));
}

// Turns a family name into its table and a function that stores one picture. Any name not matched
// here means the map family, which is how "map" itself is found.
Family StoredInputTest::family(const QString& name)
{
    if (name == QLatin1String("face person"))
        return {"face_persons", [](const QByteArray& picture) {
                    CFaceInfo p;
                    p.name = serialName("Face ").toStdString();
                    p.idNo = "1234";
                    p.picture.path = QStringLiteral("face.jpg");
                    p.picture.bytes = picture;
                    std::list<CFaceInfo> persons{p};
                    std::list<CBatchTaskResult> results;
                    const int rc = library()->BatchAddFace(SvcFaceLibs::kRootLibraryId, persons,
                                                           results);
                    // A failure of the whole batch wins. Otherwise the batch held one person, so
                    // the first result is that person's own code: rc 0 with nResult kNotJpeg gives
                    // kNotJpeg.
                    return rc != 0 || results.empty() ? rc : results.front().nResult;
                }};
    if (name == QLatin1String("access person"))
        return {"access_persons", [this](const QByteArray& picture) {
                    CFaceInfo p;
                    p.number = serialName("N");
                    p.name = "Ann";
                    p.picture.path = QStringLiteral("face.jpg");
                    p.picture.bytes = picture;
                    std::list<CFaceInfo> persons{p};
                    std::list<CBatchTaskResult> results;
                    const int rc = library()->AccessBatchAddFace(m_accessLib, persons, results);
                    return rc != 0 || results.empty() ? rc : results.front().nResult;
                }};
    if (name == QLatin1String("visitor"))
        return {"acs_persons", [](const QByteArray& picture) {
                    CAcsPersonInfo p;
                    p.name = "Visitor";
                    p.idNo = serialName("V").toStdString();
                    p.idType = 2;
                    CPicFile photo;
                    photo.bytes = picture;
                    p.photos << photo;
                    return library()->AcsAddPersonInfo(p);
                }};
    if (name == QLatin1String("vehicle"))
        return {"vehicles", [](const QByteArray& picture) {
                    CVehicleInfo v;
                    v.strPlateNo = serialName("B ").toStdString();
                    v.picVehicle.path = "car.jpg";
                    v.picVehicle.bytes = picture;
                    std::list<CVehicleInfo> vehicles{v};
                    std::list<CBatchTaskResult> results;
                    const int rc = library()->BatchAddVehicle(SvcVehicles::kRootLibraryId, vehicles,
                                                              results);
                    // Here the vehicle's own result wins over the batch's code whenever there is
                    // exactly one result.
                    return results.size() == 1 ? results.front().nResult : rc;
                }};
    return {"emap_pictures", [this](const QByteArray& picture) {
                // Maps are handed over as a path, not as bytes. Every fixture gets the ending
                // .jpg, PNG and BMP ones too, so the rows that expect a whole PNG or BMP to be
                // taken also show that the ending does not decide.
                const QString path = m_files + serialName("map") + QStringLiteral(".jpg");
                QFile f(path);
                if (!f.open(QIODevice::WriteOnly) || f.write(picture) != picture.size())
                    return -1;
                // Flushes the buffered bytes; the library opens the file by its path and would
                // otherwise see it incomplete.
                f.close();
                CEmapPic pic;
                pic.strName = QFileInfo(path).completeBaseName();
                pic.strPath = path;
                return library()->PicAddElement(pic);
            }};
}

void StoredInputTest::picturesAreWholeAndBounded_data()
{
    QTest::addColumn<QString>("family");
    QTest::addColumn<QString>("fixture");
    QTest::addColumn<int>("code");

    const int io = SvcErr::IO_FAILED;            // "I/O failed."
    const int large = SvcFacePicture::kTooLarge; // "The imported image is too large."
    const int open = SvcErr::IMAGE_OPEN_FAILED;  // "Error occurred when opening image file."
    const int over = SvcErr::IMAGE_TOO_LARGE;    // "The image size exceeded the limit."
    // Faces, visitors and vehicles take JPEG only, so a huge PNG is refused there for its format.
    // Maps take PNG and BMP as well, so there the same file is refused for its size.
    const struct
    {
        const char* fixture;
        int face;  // face and access persons
        int photo; // visitors and vehicles
        int map;
    } rows[] = {
        {"whole JPEG", 0, 0, 0},
        {"cut JPEG", io, open, open},
        {"cut 12000x12000 JPEG", large, over, over},
        {"20000x20000 PNG header", kNotJpeg, kNotJpeg, over},
        {"whole PNG", kNotJpeg, kNotJpeg, 0},
        {"cut PNG", kNotJpeg, kNotJpeg, open},
        {"whole BMP", kNotJpeg, kNotJpeg, 0},
        {"cut BMP", kNotJpeg, kNotJpeg, open},
        {"SVG", kNotJpeg, kNotJpeg, open},
        {"text", io, open, open},
        {"password file", io, open, open},
    };
    // Each of the 11 fixtures is tried with five families, which makes 55 rows.
    for (const auto& r : rows) {
        for (const char* f : {"face person", "access person"})
            QTest::addRow("%s as %s", r.fixture, f) << f << r.fixture << r.face;
        for (const char* f : {"visitor", "vehicle"})
            QTest::addRow("%s as %s", r.fixture, f) << f << r.fixture << r.photo;
        QTest::addRow("%s as map", r.fixture) << "map" << r.fixture << r.map;
    }
}

void StoredInputTest::picturesAreWholeAndBounded()
{
    QFETCH(QString, family);
    QFETCH(QString, fixture);
    QFETCH(int, code);
    // The leading colons are needed because the fetched variable fixture hides the function of
    // that name; this->family below is written out for the same reason.
    const QByteArray picture = ::fixture(fixture);
    QVERIFY(!picture.isEmpty());
    const Family f = this->family(family);
    const long long before = rowCount(f.table);
    const int picturesBefore = QDir(CCommonUtil::GetPicTempDir()).entryList(QDir::Files).size();

    // Reset only once the fixture is built, so that the memory spent on encoding it does not count
    // towards the peak.
    const qint64 baseKb = resetPeakKb();
    QVERIFY2(baseKb > 0, "the peak of the resident memory cannot be set back");
    QCOMPARE(f.storePicture(picture), code);
    // Growth above the base: a base of 60,000 kB and a peak of 100,000 kB give 40,000 kB. It is
    // read before the row count below, so that query is not measured.
    const qint64 peakKb = HalvernTest::statusFigure("VmHWM") - baseKb;
    QVERIFY2(peakKb < kMemoryBoundKb, qPrintable(QStringLiteral("%1 kB").arg(peakKb)));

    QCOMPARE(rowCount(f.table), before + (code == 0 ? 1 : 0));
    // Only for maps is the number of files in the picture folder checked: one more after a
    // success, the same after a refusal.
    if (family == QLatin1String("map"))
        QCOMPARE(QDir(CCommonUtil::GetPicTempDir()).entryList(QDir::Files).size(),
                 picturesBefore + (code == 0 ? 1 : 0));
}

// The map dialog hands the library a path: a password file, a folder or a
// FIFO in its place is refused without being read as a picture or waited on.
void StoredInputTest::mapFromANamedPathThatIsNoPicture()
{
    const long long before = rowCount("emap_pictures");
    CEmapPic pic;
    pic.strName = QStringLiteral("shadow");
    pic.strPath = QStringLiteral("/etc/shadow");
    const int rc = library()->PicAddElement(pic);
    // Readable only by its owner: a library not running as root cannot read it.
    QVERIFY2(rc == SvcErr::IMAGE_OPEN_FAILED || rc == SvcErr::IO_FAILED,
             qPrintable(QString::number(rc)));

    // Now the path names an existing folder instead of a file.
    pic.strPath = m_files;
    QCOMPARE(library()->PicAddElement(pic), int(SvcErr::NOT_FOUND));
    const QString fifo = m_files + QStringLiteral("plan.jpg");
    // Opening a FIFO for reading normally blocks until someone opens it for writing, and nobody
    // does here, so a library that simply opened it would hang the test. mkfifo() fails if the
    // name already exists.
    QVERIFY(::mkfifo(QFile::encodeName(fifo).constData(), 0600) == 0);
    pic.strPath = fifo;
    QCOMPARE(library()->PicAddElement(pic), int(SvcErr::NOT_FOUND));
    // Asked directly, the check gives the same code as the whole call.
    QCOMPARE(SvcPictureCheck::CheckMapFile(fifo), int(SvcErr::NOT_FOUND));
    // One count covers all three refused paths.
    QCOMPARE(rowCount("emap_pictures"), before);
}

// The largest plan the maps take, written in several scans: the check keeps
// every coefficient of it, and still stays within the bound.
void StoredInputTest::largestFloorPlanIsCheckedWithinTheBound()
{
    // The image lives in its own block because its 8000 * 6000 * 4 bytes, 187,500 kB, must be
    // freed before the base is taken. Still held, they would raise the base.
    QByteArray plan;
    {
        QImage image(8000, 6000, QImage::Format_RGB32);
        for (int y = 0; y < image.height(); ++y) {
            auto* line = reinterpret_cast<quint32*>(image.scanLine(y));
            // Red and green climb slowly across the picture, from 0 to 254; at x = 4000 red is
            // 127. Such slopes compress far better than noise(), which matters for the size check
            // below.
            for (int x = 0; x < image.width(); ++x)
                line[x] = qRgb(x * 255 / 8000, y * 255 / 6000, (x ^ y) & 0xff);
        }
        plan = encoded(image, "JPG", true);
    }
    // Keeps the byte limit out of play, so the result depends on the picture's dimensions and the
    // memory used.
    QVERIFY(plan.size() < SvcEmap::kMaxPictureBytes);
    const Family maps = family(QStringLiteral("map"));
    const long long before = rowCount(maps.table);
    const qint64 baseKb = resetPeakKb();
    QVERIFY(baseKb > 0);
    QCOMPARE(maps.storePicture(plan), 0);
    const qint64 peakKb = HalvernTest::statusFigure("VmHWM") - baseKb;
    qInfo("peak over the check and the store: %lld kB", peakKb);
    QVERIFY2(peakKb < kMemoryBoundKb, qPrintable(QStringLiteral("%1 kB").arg(peakKb)));
    QCOMPARE(rowCount(maps.table), before + 1);

    // One more pixel of width than the maps take is refused by its header.
    QCOMPARE(maps.storePicture(jpegNaming(SvcPictureCheck::kMaxMapSide + 1, 100, 4000)),
             int(SvcErr::IMAGE_TOO_LARGE));
}

void StoredInputTest::textWithNulIsRefused_data()
{
    // The text is also parsed by the test: its start picks the kind of record and its ending,
    // "name" or "number", the field that gets the NUL. A text that matches no branch is treated as
    // the vehicle library name.
    QTest::addColumn<QString>("what");
    QTest::addColumn<int>("code");
    // The name rule's code of each family, and "Invalid ID number." for an ID.
    QTest::newRow("face person name") << "face person name" << 2139;
    QTest::newRow("face person ID number") << "face person ID number" << 2105;
    QTest::newRow("face library name") << "face library name" << 2139;
    QTest::newRow("access person name") << "access person name" << 2139;
    QTest::newRow("access person ID number") << "access person ID number" << 2105;
    QTest::newRow("visitor name") << "visitor name" << int(SvcErr::INVALID_PARAM);
    QTest::newRow("visitor ID number") << "visitor ID number" << int(SvcErr::INVALID_PARAM);
    QTest::newRow("vehicle plate") << "vehicle plate" << int(SvcErr::INVALID_PARAM);
    // The name is not empty as a std::string, yet the expected code is the one for an empty name.
    QTest::newRow("vehicle library name") << "vehicle library name" << int(SvcErr::NAME_EMPTY);
}

void StoredInputTest::textWithNulIsRefused()
{
    QFETCH(QString, what);
    QFETCH(int, code);
    // The length is given because the constructor would otherwise stop at the NUL and yield plain
    // "Li", an acceptable name.
    const std::string hidden("Li\0Hidden", 9);
    // The literal is split because \0 followed directly by 34 would be read as the single octal
    // escape \034. The five characters are 1, 2, NUL, 3 and 4.
    const std::string hiddenId("12\0"
                               "34",
                               5);
    // A whole picture, so that a person cannot be refused because of the photo.
    const QByteArray photo = fixture(QStringLiteral("whole JPEG"));
    const char* table = nullptr;
    // Only prepared in the branches and called at the end, so the rows can be counted first.
    // Capturing by reference is fine because it runs before this function returns.
    std::function<int()> store;
    if (what.startsWith(QLatin1String("face person"))) {
        table = "face_persons";
        store = [&] {
            CFaceInfo p;
            // Just one of the two fields carries the NUL and the other is plain, so a refusal
            // points to the field under test.
            p.name = what.endsWith(QLatin1String("name")) ? hidden : std::string("Li");
            p.idNo = what.endsWith(QLatin1String("number")) ? hiddenId : std::string("1234");
            p.picture.bytes = photo;
            std::list<CFaceInfo> persons{p};
            std::list<CBatchTaskResult> results;
            const int rc = library()->BatchAddFace(SvcFaceLibs::kRootLibraryId, persons, results);
            return rc != 0 || results.empty() ? rc : results.front().nResult;
        };
    } else if (what == QLatin1String("face library name")) {
        table = "face_libs";
        store = [&] {
            CFaceLibInfo lib;
            // fromStdString() goes by the string's length, so the NUL and the text after it reach
            // the QString.
            lib.name = QString::fromStdString(hidden);
            return library()->FaceAddLib(HalvernTest::deviceNamed("Camera 01"), lib);
        };
    } else if (what.startsWith(QLatin1String("access person"))) {
        table = "access_persons";
        store = [&] {
            CFaceInfo p;
            p.number = serialName("N");
            p.name = what.endsWith(QLatin1String("name")) ? hidden : std::string("Li");
            p.idNo = what.endsWith(QLatin1String("number")) ? hiddenId : std::string("1234");
            p.picture.bytes = photo;
            std::list<CFaceInfo> persons{p};
            std::list<CBatchTaskResult> results;
            const int rc = library()->AccessBatchAddFace(m_accessLib, persons, results);
            return rc != 0 || results.empty() ? rc : results.front().nResult;
        };
    } else if (what.startsWith(QLatin1String("visitor"))) {
        table = "acs_persons";
        store = [&] {
            CAcsPersonInfo p;
            p.name = what.endsWith(QLatin1String("name")) ? hidden : std::string("Li");
            // Unless the ID number is under test, each visitor gets a fresh one.
            p.idNo = what.endsWith(QLatin1String("number")) ? hiddenId
                                                            : serialName("V").toStdString();
            p.idType = 2;
            return library()->AcsAddPersonInfo(p);
        };
    } else if (what == QLatin1String("vehicle plate")) {
        table = "vehicles";
        store = [&] {
            CVehicleInfo v;
            v.strPlateNo = hidden;
            std::list<CVehicleInfo> vehicles{v};
            std::list<CBatchTaskResult> results;
            const int rc = library()->BatchAddVehicle(SvcVehicles::kRootLibraryId, vehicles,
                                                      results);
            return results.size() == 1 ? results.front().nResult : rc;
        };
    } else {
        table = "vehicle_libs";
        store = [&] {
            CVehicleLibInfo lib;
            lib.strLibName = hidden;
            return library()->VehicleAddLib(lib);
        };
    }
    // Has to stand between the branches, which choose the table, and the call that tries to store.
    const long long before = rowCount(table);
    QCOMPARE(store(), code);
    QCOMPARE(rowCount(table), before);
}

void StoredInputTest::cleanupTestCase()
{
    // Must come before DelInstance(), as it is called on the very instance that is deleted there.
    library()->CleanupService();
    CServiceManager::DelInstance();
}

// The class with Q_OBJECT is defined in a .cpp file, so its moc file has to be included below,
// after the class.
HALVERN_TEST_MAIN(StoredInputTest)
#include "tst_stored_input.moc"
