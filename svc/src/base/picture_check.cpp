#include "base/picture_check.h"

#include "base/private_files.h"
#include "svc_emap.h"
#include "svc_errors.h"

#include <QBuffer>
#include <QImage>
#include <QImageReader>

#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include <jpeglib.h>
#include <png.h>

namespace svc {
namespace {

// What the decoders may allocate for one picture beside the bytes: a
// progressive JPEG keeps every coefficient of the picture until its last scan.
constexpr long kDecodeBudget = 160L * 1024 * 1024;
// "Invalid image format. Only JPG is allowed."
constexpr int kNotJpegCode = 2130;
// A progressive JPEG of a few kilobytes can ask for thousands of scans, each
// a pass over the whole picture.
constexpr int kMaxJpegScans = 300;

bool startsWith(const QByteArray& bytes, const char* magic, int size)
{
    return bytes.size() >= size && std::memcmp(bytes.constData(), magic, size_t(size)) == 0;
}

// Pictures of the formats that are refused, recognised by their first bytes
// (never by handing unknown bytes to every image plug-in there is).
bool otherPictureFormat(const QByteArray& bytes)
{
    if (startsWith(bytes, "GIF87a", 6) || startsWith(bytes, "GIF89a", 6)
        || startsWith(bytes, "II*\0", 4) || startsWith(bytes, "MM\0*", 4)
        || (startsWith(bytes, "RIFF", 4) && bytes.mid(8, 4) == "WEBP")
        || startsWith(bytes, "\0\0\1\0", 4)
        || startsWith(bytes, "\x00\x00\x00\x0cjP  \r\n\x87\n", 12))
        return true;
    // SVG: XML text whose first element is <svg.
    QByteArray head = bytes.left(4096);
    if (head.startsWith("\xEF\xBB\xBF"))
        head = head.mid(3);
    head = head.trimmed();
    if (!head.startsWith('<'))
        return false;
    return head.startsWith("<svg") || (head.startsWith("<?xml") && head.contains("<svg"));
}

bool tooManyPixels(qint64 width, qint64 height, const PictureRule& rule)
{
    return width > rule.maxSide || height > rule.maxSide || width * height > rule.maxPixels;
}

// --- JPEG --------------------------------------------------------------------

struct JpegErrors
{
    jpeg_error_mgr mgr;
    jmp_buf jump;
    int warnings;
};

void jpegFails(j_common_ptr c)
{
    std::longjmp(reinterpret_cast<JpegErrors*>(c->err)->jump, 1);
}

// Level -1 is a warning: the stream is cut ("Premature end of JPEG file") or
// its data are damaged; the decoder goes on with grey, the check does not.
void jpegMessage(j_common_ptr c, int level)
{
    if (level < 0)
        ++reinterpret_cast<JpegErrors*>(c->err)->warnings;
}

void jpegSilent(j_common_ptr) {}

void jpegProgress(j_common_ptr c)
{
    auto* d = reinterpret_cast<j_decompress_ptr>(c);
    if (d->input_scan_number > kMaxJpegScans)
        std::longjmp(reinterpret_cast<JpegErrors*>(c->err)->jump, 1);
}

// Only plain data in this function and no C++ object lives across the jumps.
PictureVerdict checkJpeg(const unsigned char* data, unsigned long size, const PictureRule& rule,
                         int* width, int* height)
{
    jpeg_decompress_struct cinfo;
    JpegErrors errors;
    jpeg_progress_mgr progress;
    std::memset(&cinfo, 0, sizeof(cinfo));
    cinfo.err = jpeg_std_error(&errors.mgr);
    errors.mgr.error_exit = jpegFails;
    errors.mgr.emit_message = jpegMessage;
    errors.mgr.output_message = jpegSilent;
    errors.warnings = 0;
    progress.progress_monitor = jpegProgress;
    unsigned char* volatile row = nullptr;
    volatile PictureVerdict verdict = PictureVerdict::Unreadable;
    if (setjmp(errors.jump) == 0) {
        jpeg_create_decompress(&cinfo);
        cinfo.mem->max_memory_to_use = kDecodeBudget;
        cinfo.progress = &progress;
        jpeg_mem_src(&cinfo, data, size);
        jpeg_read_header(&cinfo, TRUE);
        *width = int(cinfo.image_width);
        *height = int(cinfo.image_height);
        if (tooManyPixels(cinfo.image_width, cinfo.image_height, rule)) {
            verdict = PictureVerdict::TooManyPixels;
        } else {
            // A picture read in several scans is held whole, in coefficients.
            if (jpeg_has_multiple_scans(&cinfo)) {
                long need = 0;
                for (int i = 0; i < cinfo.num_components; ++i) {
                    const jpeg_component_info& comp = cinfo.comp_info[i];
                    const long blocksWide = long((comp.width_in_blocks + comp.h_samp_factor - 1)
                                                 / comp.h_samp_factor * comp.h_samp_factor);
                    const long blocksHigh = long((comp.height_in_blocks + comp.v_samp_factor - 1)
                                                 / comp.v_samp_factor * comp.v_samp_factor);
                    need += blocksWide * blocksHigh * long(DCTSIZE2 * sizeof(JCOEF));
                }
                if (need > kDecodeBudget)
                    verdict = PictureVerdict::TooManyPixels;
            }
            if (verdict != PictureVerdict::TooManyPixels) {
                // Every coefficient is still read, so a cut or damaged stream
                // is found; the rows handed out are an eighth as wide and high.
                cinfo.scale_num = 1;
                cinfo.scale_denom = 8;
                cinfo.dct_method = JDCT_IFAST;
                cinfo.do_fancy_upsampling = FALSE;
                jpeg_start_decompress(&cinfo);
                row = static_cast<unsigned char*>(
                    std::malloc(size_t(cinfo.output_width) * size_t(cinfo.output_components)));
                if (row) {
                    JSAMPROW rows[1] = {row};
                    while (cinfo.output_scanline < cinfo.output_height)
                        jpeg_read_scanlines(&cinfo, rows, 1);
                    jpeg_finish_decompress(&cinfo);
                    verdict = errors.warnings == 0 ? PictureVerdict::Ok
                                                   : PictureVerdict::Unreadable;
                }
            }
        }
    } else {
        verdict = PictureVerdict::Unreadable;
    }
    std::free(row);
    jpeg_destroy_decompress(&cinfo);
    return verdict;
}

// --- PNG ---------------------------------------------------------------------

struct PngSource
{
    const unsigned char* data;
    size_t size;
    size_t pos;
};

void pngRead(png_structp png, png_bytep out, png_size_t length)
{
    auto* src = static_cast<PngSource*>(png_get_io_ptr(png));
    if (length > src->size - src->pos)
        png_error(png, "cut short");
    std::memcpy(out, src->data + src->pos, length);
    src->pos += length;
}

void pngFails(png_structp png, png_const_charp)
{
    png_longjmp(png, 1);
}

// Warnings (an odd colour profile, an unknown chunk) leave the picture whole.
void pngWarns(png_structp, png_const_charp) {}

PictureVerdict checkPng(const unsigned char* data, size_t size, const PictureRule& rule, int* width,
                        int* height)
{
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, pngFails, pngWarns);
    if (!png)
        return PictureVerdict::Unreadable;
    png_infop info = png_create_info_struct(png);
    if (!info) {
        png_destroy_read_struct(&png, nullptr, nullptr);
        return PictureVerdict::Unreadable;
    }
    PngSource src{data, size, 0};
    unsigned char* volatile row = nullptr;
    volatile PictureVerdict verdict = PictureVerdict::Unreadable;
    if (setjmp(png_jmpbuf(png)) == 0) {
        png_set_read_fn(png, &src, pngRead);
        // Bigger headers are refused by the reader itself; the rule's limit
        // follows below with its own answer.
        png_set_user_limits(png, 0x7fffffff, 0x7fffffff);
        png_set_chunk_malloc_max(png, 8 * 1024 * 1024);
        png_read_info(png, info);
        const png_uint_32 w = png_get_image_width(png, info);
        const png_uint_32 h = png_get_image_height(png, info);
        *width = int(w > 0x7fffffff ? 0x7fffffff : w);
        *height = int(h > 0x7fffffff ? 0x7fffffff : h);
        if (tooManyPixels(qint64(w), qint64(h), rule)) {
            verdict = PictureVerdict::TooManyPixels;
        } else {
            const int passes = png_set_interlace_handling(png);
            png_read_update_info(png, info);
            row = static_cast<unsigned char*>(std::malloc(png_get_rowbytes(png, info)));
            if (row) {
                for (int pass = 0; pass < passes; ++pass)
                    for (png_uint_32 y = 0; y < h; ++y)
                        png_read_row(png, row, nullptr);
                // Up to the end chunk, every chunk's checksum included.
                png_read_end(png, nullptr);
                verdict = PictureVerdict::Ok;
            }
        }
    } else {
        verdict = PictureVerdict::Unreadable;
    }
    std::free(row);
    png_destroy_read_struct(&png, &info, nullptr);
    return verdict;
}

// --- BMP ---------------------------------------------------------------------

quint32 le32(const QByteArray& b, int at)
{
    const auto* p = reinterpret_cast<const unsigned char*>(b.constData() + at);
    return quint32(p[0]) | quint32(p[1]) << 8 | quint32(p[2]) << 16 | quint32(p[3]) << 24;
}

quint16 le16(const QByteArray& b, int at)
{
    const auto* p = reinterpret_cast<const unsigned char*>(b.constData() + at);
    return quint16(p[0] | p[1] << 8);
}

// Whether a run-length coded bitmap reaches its end mark within the bytes;
// Qt's reader leaves what a cut file lacks blank.
bool rleComplete(const QByteArray& b, qint64 from, bool fourBit)
{
    const auto* p = reinterpret_cast<const unsigned char*>(b.constData());
    const qint64 n = b.size();
    qint64 i = from;
    while (i + 1 < n) {
        const int count = p[i];
        const int value = p[i + 1];
        i += 2;
        if (count != 0)
            continue;
        if (value == 1)
            return true; // end of the bitmap
        if (value == 0)
            continue; // end of a line
        if (value == 2) {
            i += 2; // a jump
            continue;
        }
        // value pixels given one by one, padded to a 16-bit boundary
        const qint64 bytes = fourBit ? (value + 1) / 2 : value;
        i += (bytes + 1) & ~qint64(1);
    }
    return false;
}

PictureVerdict checkBmp(const QByteArray& bytes, const PictureRule& rule, int* width, int* height)
{
    if (bytes.size() < 54)
        return PictureVerdict::Unreadable;
    const quint32 offset = le32(bytes, 10);
    const quint32 headerSize = le32(bytes, 14);
    if (headerSize < 40 || offset < 14 + headerSize || offset >= quint32(bytes.size()))
        return PictureVerdict::Unreadable;
    const qint64 w = qint32(le32(bytes, 18));
    const qint64 h = qint32(le32(bytes, 22));
    const qint64 rows = h < 0 ? -h : h;
    const int bpp = le16(bytes, 28);
    const quint32 compression = le32(bytes, 30);
    if (w <= 0 || rows == 0)
        return PictureVerdict::Unreadable;
    *width = int(qMin<qint64>(w, 0x7fffffff));
    *height = int(qMin<qint64>(rows, 0x7fffffff));
    if (tooManyPixels(w, rows, rule))
        return PictureVerdict::TooManyPixels;
    switch (compression) {
    case 0: // plain rows
    case 3: // plain rows with colour masks
        if (bpp != 1 && bpp != 4 && bpp != 8 && bpp != 16 && bpp != 24 && bpp != 32)
            return PictureVerdict::Unreadable;
        if (qint64(offset) + (w * bpp + 31) / 32 * 4 * rows > bytes.size())
            return PictureVerdict::Unreadable;
        break;
    case 1: // 8-bit run lengths
    case 2: // 4-bit run lengths
        if (h < 0 || bpp != (compression == 1 ? 8 : 4)
            || !rleComplete(bytes, offset, compression == 2))
            return PictureVerdict::Unreadable;
        break;
    default: return PictureVerdict::Unreadable;
    }
    // What is left for Qt's reader is bounded: at most one byte a pixel for
    // run lengths, and at most the file's own bytes times a small factor else.
    QByteArray copy = bytes;
    QBuffer buffer(&copy);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, "bmp");
    reader.setDecideFormatFromContent(false);
    return reader.read().isNull() ? PictureVerdict::Unreadable : PictureVerdict::Ok;
}

} // namespace

PictureCheck checkPicture(const QByteArray& bytes, const PictureRule& rule)
{
    PictureCheck out;
    const auto* data = reinterpret_cast<const unsigned char*>(bytes.constData());
    if (startsWith(bytes, "\xFF\xD8\xFF", 3))
        out.format = kPictureJpeg;
    else if (startsWith(bytes, "\x89PNG\r\n\x1A\n", 8))
        out.format = kPicturePng;
    else if (startsWith(bytes, "BM", 2) && bytes.size() >= 54)
        out.format = kPictureBmp;
    if (out.format == 0) {
        out.verdict = otherPictureFormat(bytes) ? PictureVerdict::OtherFormat
                                                : PictureVerdict::Unreadable;
        return out;
    }
    if ((rule.formats & out.format) == 0) {
        out.verdict = PictureVerdict::OtherFormat;
        return out;
    }
    switch (out.format) {
    case kPictureJpeg:
        out.verdict = checkJpeg(data, static_cast<unsigned long>(bytes.size()), rule, &out.width,
                                &out.height);
        break;
    case kPicturePng:
        out.verdict = checkPng(data, size_t(bytes.size()), rule, &out.width, &out.height);
        break;
    default: out.verdict = checkBmp(bytes, rule, &out.width, &out.height); break;
    }
    return out;
}

int photoRefusal(const QByteArray& bytes, qint64 maxBytes)
{
    if (bytes.size() > maxBytes)
        return SvcErr::IMAGE_TOO_LARGE;
    switch (checkPicture(bytes, kPhotoRule).verdict) {
    case PictureVerdict::Ok: return 0;
    case PictureVerdict::OtherFormat: return kNotJpegCode;
    case PictureVerdict::TooManyPixels: return SvcErr::IMAGE_TOO_LARGE;
    case PictureVerdict::Unreadable: break;
    }
    return SvcErr::IMAGE_OPEN_FAILED;
}

int mapFileRefusal(const QString& path, QByteArray& bytes, unsigned& format)
{
    // A regular file only, opened without waiting: a FIFO or a device in its
    // place is refused, not read.
    bytes.clear();
    switch (readRegularFile(path, kMaxMapFileBytes, bytes)) {
    case FileCheck::Ok: break;
    case FileCheck::Missing:
    case FileCheck::NotRegular: return SvcErr::NOT_FOUND;
    case FileCheck::TooLarge: return SvcErr::IMAGE_TOO_LARGE;
    case FileCheck::Unreadable: return SvcErr::IO_FAILED;
    }
    // The content decides, not the file's extension.
    const PictureCheck check = checkPicture(bytes, kMapPictureRule);
    format = check.format;
    if (check.verdict == PictureVerdict::TooManyPixels)
        return SvcErr::IMAGE_TOO_LARGE;
    return check.verdict == PictureVerdict::Ok ? 0 : int(SvcErr::IMAGE_OPEN_FAILED);
}

const char* pictureExtension(unsigned format)
{
    switch (format) {
    case kPictureJpeg: return "jpg";
    case kPicturePng: return "png";
    case kPictureBmp: return "bmp";
    default: return "";
    }
}

} // namespace svc

static_assert(svc::kMaxMapFileBytes == SvcEmap::kMaxPictureBytes, "one limit of map files");

int SvcPictureCheck::CheckPhoto(const QByteArray& bytes, qint64 maxBytes)
{
    return svc::photoRefusal(bytes, maxBytes);
}

int SvcPictureCheck::CheckMapFile(const QString& path)
{
    QByteArray bytes;
    unsigned format = 0;
    return svc::mapFileRefusal(path, bytes, format);
}
