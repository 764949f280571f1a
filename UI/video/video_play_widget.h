#pragma once

// A pane that draws video itself: every 40 ms it asks the library for the
// newest decoded picture of its own native handle (planar YUV 4:2:0),
// converts it to RGB with BT.601 tables and paints it, optionally fitted to
// the picture's shape. It has its own digital zoom (rubber band, wheel,
// panning), a rubber band whose end points it reports for 3D zoom, and a
// 22 x 18 grid of cells for marking areas.

#include "svc_video_frames.h"

#include <QColor>
#include <QPainter>
#include <QPixmap>
#include <QPointF>
#include <QReadWriteLock>
#include <QRect>
#include <QRectF>
#include <QString>
#include <QWidget>

class QLabel;
class QTimer;

class VideoPlayWidget : public QWidget
{
    Q_OBJECT

public:
    static constexpr int kGridRows = 18;
    static constexpr int kGridColumns = 22;
    // Bytes of the RGB buffer: up to 12,582,912 pixels (e.g. 4096 x 3072).
    static constexpr int kRgbBufferSize = 0x2400000;

    explicit VideoPlayWidget(QWidget* parent = nullptr);
    ~VideoPlayWidget() override;

    void Reset();
    void Start();
    void Stop();
    bool IsStopped() const { return m_stopped != 0; }
    // 0 fills the widget, 1 fits by the widget's orientation, other values
    // keep the last source rectangle.
    void SetFitMode(short mode) { m_fitMode = mode; }
    void GetFitMode(int* mode) const
    {
        if (mode)
            *mode = m_fitMode;
    }
    void SetRubberBandColor(const QColor& colour) { m_bandColour = colour; }
    void SetCaption(const QString& caption);
    QString GetCaption() const { return m_caption; }
    // The label that shows the caption (not owned); null detaches it.
    void SetCaptionLabel(QLabel* label);
    void SetVideoData(const CVideoData& data);
    void SetGridEnabled(bool on);
    void SetGridStates(const int states[kGridRows][kGridColumns]);

    // Converts a frame into rgb (3 bytes per pixel, rows of width x 3,
    // top row first). Refuses (false) a frame whose sizes are not positive,
    // whose planes are shorter than its sizes need, or whose picture would
    // not fit into rgbSize bytes; nothing is written then.
    static bool ConvertFrame(const CVideoData& frame, unsigned char* rgb, qint64 rgbSize);
    // The part of the picture drawn and where, by fit mode (0 fill, 1 fit
    // by the widget's orientation); false for other modes, which keep the
    // last ones.
    static bool FitSize(short mode, const QSize& widget, const QSize& frame, QSizeF& size,
                        QPointF& offset);
    // The tables' colour of one pixel.
    static void YuvToRgb(int y, int u, int v, unsigned char rgb[3]);

    // For inspection.
    double ZoomFactor() const { return m_factor; }
    bool IsZoomed() const { return m_zoomed != 0; }
    QPointF ZoomOrigin() const { return m_zoomOrigin; }
    QRectF SourceRect() const { return m_srcRect; }
    QPointF DrawOffset() const { return m_offset; }
    QRectF RubberBand() const { return m_band; }
    QRect CellRect(int row, int column) const { return m_cells[row][column]; }
    QSize FrameSize() const { return QSize(m_frameWidth, m_frameHeight); }
    const QPixmap& Picture() const { return m_picture; }

signals:
    void do3DZoomSignal(QPoint press, QPoint release);
    void showVideo();
    void setMotionDetectMacro();

public slots:
    void updateVideo();
    void OnSetDigitalZoom(bool on);
    void OnSet3DZoom(bool on);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    static void InitColorTables();
    void ComputeGridCells();
    void ClampZoomOrigin();

    int m_frameWidth = 0;
    int m_frameHeight = 0;
    CVideoData m_frame;
    QTimer* m_timer = nullptr;
    unsigned char* m_rgb = nullptr;
    int m_stopped = 1;
    short m_fitMode = 0;
    QReadWriteLock m_lock;
    QPainter m_painter;
    QString m_caption;
    QLabel* m_captionLabel = nullptr;
    QColor m_bandColour{248, 248, 248, 255};
    QColor m_markColour{255, 0, 0, 100};
    QRectF m_band;
    int m_digitalZoom = 0;
    int m_3dZoom = 0;
    int m_grid = 0;
    double m_factor = 1.0;
    int m_zoomed = 0;
    QRectF m_srcRect;
    QPointF m_offset;
    QPointF m_lastDrag, m_current, m_press, m_move;
    QPointF m_zoomOrigin;
    int m_newFrame = 0;
    QPixmap m_picture;
    int m_cellStates[kGridRows][kGridColumns] = {};
    QRect m_cells[kGridRows][kGridColumns];
};
