#pragma once

// Where things lie on a wall canvas: the wall's extent in positions (10080
// a screen in each direction), the canvas it is drawn on and the decoder's
// output pixels, with the conversions between the three. A plain value that
// asks nothing of the library: the canvas keeps one, and its windows and
// LEDs read it through a const pointer.

#include "svc_beans_wall.h"

#include <QFont>
#include <QList>
#include <QRect>
#include <QSize>

class WallGeometry
{
public:
    // The wall's screens and output pixels. screenPixels is one screen's
    // output in the wall's format, empty when the format is unknown: the
    // output size then stays what it was, or 1080p screens when there was
    // none. A small-pitch LED wall counts its LED sizes instead.
    void SetWall(const CVideoWallInfo& wall, const QSize& screenPixels);
    void SetCanvasSize(const QSize& size) { m_canvas = size; }

    int Columns() const { return m_cols; }
    int Rows() const { return m_rows; }
    int ExtentX() const { return m_extentX; }
    int ExtentY() const { return m_extentY; }
    int OutputWidth() const { return m_outW; }
    int OutputHeight() const { return m_outH; }
    bool IsSmallPitch() const { return m_smallPitch; }
    // One screen's output pixels; empty while the format is unknown.
    QSize ScreenPixels() const { return m_screenPx; }
    QSize CanvasSize() const { return m_canvas; }

    // The wall drawn in the canvas's top-left corner, keeping the aspect of
    // the output pixels; 0 without screens or output size.
    int DrawWidth() const;
    int DrawHeight() const;

    // Positions to canvas pixels and back, each axis on its own; on a
    // small-pitch wall whose last screen differs the last screen has its
    // own scale. The canvas conversions give 0 while nothing is drawn.
    int PosToCanvasX(int x) const;
    int PosToCanvasY(int y) const;
    int CanvasToPosX(int x) const;
    int CanvasToPosY(int y) const;
    // The canvas pixels a rectangle of positions covers: from its first
    // position to the one after its last, less one pixel.
    QRect CanvasRect(const QRect& pos) const;

    // Positions to output pixels and back; out stays as it was while the
    // extent or the output size is unknown (or, on a small-pitch wall, the
    // last screen's size).
    void PosToPixel(const QRect& pos, QRect& out) const;
    void PixelToPos(const QRect& px, QRect& out) const;

    // The screens in positions, row by row.
    QRect ScreenRect(int row, int col) const;
    QList<QRect> ScreenRects() const;
    // A corner nearer than 500 positions to an edge of its screen jumps
    // onto the edge.
    void SnapToScreenEdges(QRect& pos) const;
    // The whole screens under a rectangle (its corners one position inside).
    QRect FullScreensRect(const QRect& pos) const;
    // A rectangle grown to the decoder's smallest window (in output pixels),
    // inside the wall; nothing without that size or the screens' format.
    void EnsureMinSize(QRect& pos, const QSize& minPixels) const;
    // The decoder's smallest window on the canvas; false without the size,
    // the format or the output size.
    bool MinSizeOnCanvas(const QSize& minPixels, QSize& out) const;

private:
    int m_cols = 0;
    int m_rows = 0;
    bool m_smallPitch = false;
    int m_ledW = 0;
    int m_ledH = 0;
    int m_lastW = 0;
    int m_lastH = 0;
    QSize m_screenPx;
    int m_outW = 0;
    int m_outH = 0;
    int m_extentX = 0;
    int m_extentY = 0;
    QSize m_canvas;
};

// font, made smaller (not below 6 pixels or points) until its line is at most
// height pixels high: the texts of a screen's cell on a wall of many rows.
// With text, the line is as high as that text sets it (a Chinese text's
// glyphs come from a font whose line is taller than the Latin font's).
QFont WallFontFittingHeight(QFont font, int height, const QString& text = QString());
// How high the font sets a line of the text (of its own letters when empty).
int WallLineHeight(const QFont& font, const QString& text = QString());
