#pragma once

// The simulated cameras' picture: a moving test card with the channel's
// name, its stream and resolution and the device clock, and along its bottom
// edge a strip that machines read back (channel, stream and the second the
// picture shows). Live panes, snapshots and recordings all draw it, so what
// a recording holds at a time is what the live pane showed then.

#include "svc_types.h"

#include <QImage>
#include <QPainter>
#include <QRect>
#include <QString>
#include <QVarLengthArray>
#include <QVector>

namespace svc {
namespace media {

struct PictureInfo
{
    CHN_ID chnId = -1;
    QString name;
    int stream = 0;
    int streamWidth = 1920; // the stream's resolution, shown as text
    int streamHeight = 1080;
    qint64 timeMs = 0; // the moment shown, ms since the epoch (device clock)
    bool recorded = false;
    // A PTZ camera's live picture is a view into a wider scene.
    bool ptz = false;
    double pan = 0;
    double tilt = 0;
    double zoom = 1;
    bool ir = false; // infrared: black and white
    // The camera's image settings and OSD (live pictures only).
    int brightness = 128; // 0-255, 128 = unchanged
    // The rest of the image adjustment (0-255, 128 = unchanged), applied to
    // every picture drawn (picture_looks.h).
    int adjContrast = 128;
    int adjSaturation = 128;
    int adjSharpness = 128;
    // A fisheye camera's round picture and the layout the pane asked for.
    bool fisheye = false;
    int fisheyeMount = 0;
    int fisheyeMode = 0;
    struct OsdLabel
    {
        QString text;
        double x = 0; // 0-1 of the width
        double y = 0; // 0-1 of the height
    };
    QVector<OsdLabel> osd;

    // A recorded picture of the channel's recording stream, as playback and
    // the recorded snapshots draw it.
    static PictureInfo recordedOf(CHN_ID chnId, const QString& name, int width, int height)
    {
        PictureInfo info;
        info.chnId = chnId;
        info.name = name;
        info.streamWidth = width;
        info.streamHeight = height;
        info.recorded = true;
        return info;
    }
};

// Draws the picture into img (any size; a null image is left alone).
void drawTestPicture(QImage& img, const PictureInfo& info);
// The same in two layers: what changes once a second (background, texts,
// strip), and the moving bar and ball drawn over it for the millisecond.
void drawStill(QImage& img, const PictureInfo& info);
void drawMotion(QImage& img, qint64 ms);
// What a camera's still layer keeps from one second to the next: the
// background (a PTZ camera's scene with it) and the text above the time,
// drawn once for the camera's name, stream, size and view rather than laid
// out again every second. One drawer's own.
struct StillLayerCache
{
    QSize size;
    QImage::Format format = QImage::Format_Invalid;
    int lift = 0;
    bool recorded = false;
    bool scene = false;
    double pan = 0, tilt = 0, zoom = 1;
    QString head; // the text above the time
    // What the layers are drawn from (the background, the scene and the
    // text above the time) is painted into a layer that needs it whole;
    // only its pixels where the layers differ (changing) are kept, one
    // picture a rectangle, to put back into a layer drawn from it before:
    // a whole copy a pane was as much again as its picture.
    QVector<QImage> baseBands;
    int timeTop = 0; // where the time's line starts below the text's top
    // The first layer drawn from it was compared with one drawn whole;
    // usable: they were the same (otherwise every second is drawn whole).
    bool checked = false;
    bool usable = false;
    // Where the layers drawn from base differ from it and from each other:
    // the time's lines and the strip.
    QVector<QRect> changing;
    // Base shows only the background where the time goes.
    bool bandPlain = false;
    // The cache keys of the last two pictures drawn from base, unchanged
    // since: only what changes is drawn over again in them.
    qint64 drawn[2] = {0, 0};
    // Set by each drawing: the cache key of the picture drawn before, when
    // the new one differs from it only in changing; 0 otherwise.
    qint64 previous = 0;
};
// The same as drawStill(img, info), through cache.
void drawStill(QImage& img, const PictureInfo& info, StillLayerCache& cache);
// The rectangles drawMotion paints over the still layer for that millisecond.
QVector<QRect> motionRects(const QSize& size, qint64 ms);
// The same two (the bar's, then the ball's) into rects, without touching the
// heap: a pane puts the still layer back there for every frame.
void motionRects(const QSize& size, qint64 ms, QRect (&rects)[2]);
// Where the picture at toMs differs from the one at fromMs over the same
// still layer, in a few rectangles (that may overlap a little): both balls,
// and of the bar only what one of the two covers (from one frame to the next
// it moves a few pixels of its width).
QVector<QRect> motionChange(const QSize& size, qint64 fromMs, qint64 toMs);
// What drawMotion paints, as solid rectangles in painting order (the bar,
// then the ball a row at a time), inside the picture: a pane paints them
// over the still layer itself.
struct MotionPart
{
    QRect rect;
    QRgb colour;
};
QVector<MotionPart> motionParts(const QSize& size, qint64 ms);
// The same into parts (emptied first) without touching the heap: a pane
// sends them for every frame.
using MotionPartList = QVarLengthArray<MotionPart, 128>;
void motionParts(const QSize& size, qint64 ms, MotionPartList& parts);
// Paints them with p over a still layer of that size drawn at p's origin:
// the same pixels as drawMotion.
void paintMotion(QPainter& p, const QSize& size, qint64 ms);

// The strip: kStripCells black or white cells of equal width across the
// whole picture, kStripRows of the picture's height tall (at least 4 pixels)
// at the bottom. Cells: the marker 1,0,1,1, then the channel id (64 bits),
// the stream (4 bits) and the second shown (32 bits), most significant bit
// first. Tests read it with tests/common/picture_strip.h.
constexpr int kStripCells = 4 + 64 + 4 + 32;
constexpr int kStripMarker = 0xB;

// The stream's name as the picture shows it.
QString streamName(int stream);

} // namespace media
} // namespace svc
