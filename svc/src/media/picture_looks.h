#pragma once

// What the library does to a drawn picture before a pane shows it: the
// device's image adjustment and the layout of a fisheye camera's picture.

#include <QImage>
#include <QRect>
#include <QVector>

namespace svc {
namespace media {

// Contrast, saturation and sharpness, each 0-255 with 128 leaving the
// picture unchanged; img is Format_RGB32 and changed in place.
void adjustPicture(QImage& img, int contrast, int saturation, int sharpness);

// The fisheye lens's round picture made from img and laid out as the mount
// (0 ceiling, 1 desk, 2 wall) and display mode ask: 0 the round picture,
// the others panoramic strips and PTZ views cut from it. The result has
// img's size; an unknown mode shows the round picture.
QImage fisheyeLayout(const QImage& img, int mount, int mode);
// The same into out, whose pixels are reused when it has img's size and is
// not shared: a pane's layout every frame.
void fisheyeLayout(const QImage& img, int mount, int mode, QImage& out);
// The same where out already holds the layout (same mount and mode) of a
// picture that differs from img only inside changed: only the pixels that
// show those parts are laid out again. A pane's frames differ from the one
// before only where the moving parts were and are.
void fisheyeLayoutChanged(const QImage& img, int mount, int mode, const QVector<QRect>& changed,
                          QImage& out);
// The layout of the still layer with the moving parts of motionMs over it
// (drawMotion), made without that picture: a pane of a fisheye camera lays
// out every frame. The second where out already holds the layout (same
// mount and mode) of a picture that differs from this one only inside
// changed: only the pixels that show those parts are laid out again.
void fisheyeLayoutOver(const QImage& still, qint64 motionMs, int mount, int mode, QImage& out);
void fisheyeLayoutOverChanged(const QImage& still, qint64 motionMs, int mount, int mode,
                              const QVector<QRect>& changed, QImage& out);
// Where a layout of a picture of size shows the parts changed of the
// picture: rectangles of whole cells of kFisheyeAreaCell pixels (cut at the
// picture's edge) that hold every pixel laid out from them. A pane sends the
// display only these of a frame.
constexpr int kFisheyeAreaCell = 16;
QVector<QRect> fisheyeChangedArea(const QSize& size, int mount, int mode,
                                  const QVector<QRect>& changed);

} // namespace media
} // namespace svc
