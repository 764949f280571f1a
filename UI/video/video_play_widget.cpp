/*
 * Shows video by polling: after Start() a timer fetches the frame of this window, converts it from
 * YUV into an RGB buffer and requests a repaint, which turns the buffer into a pixmap, scales it
 * and draws the visible part. Mouse and wheel do not draw; they change the zoom factor, the origin
 * and the rubber band, which the next paint applies. The paint in turn sets the offset and source
 * rectangle that the mouse code calculates with. Stop() frees the buffer, and painting then goes
 * on with a black picture.
 */
#include "video/video_play_widget.h"

#include "service_manager.h"

#include <QImage>
#include <QLabel>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPen>
#include <QResizeEvent>
#include <QTimer>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>

namespace {

// At 40 ms the widget polls at most 25 times a second.
constexpr int kPollMs = 40;
constexpr double kMaxZoom = 20.0;
// Added or taken once per wheel event, however large its delta: from 1.0 to the limit of 20 takes
// 272 events.
constexpr double kWheelStep = 0.07;

// 16.16 fixed point BT.601 (limited range) tables, shared by all widgets.
int lumaTable[256];
// The factors are scaled by 65536: 104597 stands for about 1.596. Sums are made in this scale and
// shifted right by 16 once at the end.
int vToRed[256];
int uToGreen[256];
int vToGreen[256];
int uToBlue[256];
// clamp[384 + v] = v limited to 0-255, for v from -384 to 639.
unsigned char clampTable[1024];

// Has no range check of its own. The tables keep the index inside: the blue sum gives the
// extremes, -277 for luma 0 with U 0 and 534 for luma 255 with U 255, both within -384 to 639.
inline unsigned char clampByte(int v)
{
    return clampTable[384 + v];
}

} // namespace

// Must run before a conversion, since the tables are zero until then and would give black. Each
// constructor runs it again and writes the same values.
void VideoPlayWidget::InitColorTables()
{
    for (int i = 0; i < 256; ++i) {
        lumaTable[i] = 76309 * (i - 16);
        vToRed[i] = 104597 * (i - 128);
        uToGreen[i] = 25675 * (i - 128);
        vToGreen[i] = 53279 * (i - 128);
        uToBlue[i] = 132201 * (i - 128);
    }
    for (int v = -384; v < 640; ++v)
        clampTable[384 + v] = static_cast<unsigned char>(std::min(std::max(v, 0), 255));
}

// Converts one pixel. With U and V at 128 the colour parts are zero: Y 16 gives 0 and Y 235 gives
// 254, as 76309 * 219 falls just short of 255 * 65536. Inputs are cut to their low byte, so 256
// counts as 0 and not as 255.
void VideoPlayWidget::YuvToRgb(int y, int u, int v, unsigned char rgb[3])
{
    const int l = lumaTable[y & 0xff];
    // The shifts round towards minus infinity, as the tables are made for.
    rgb[0] = clampByte((l + vToRed[v & 0xff]) >> 16);
    rgb[1] = clampByte((l - uToGreen[u & 0xff] - vToGreen[v & 0xff]) >> 16);
    rgb[2] = clampByte((l + uToBlue[u & 0xff]) >> 16);
}

// Converts a whole frame into tightly packed RGB, three bytes a pixel, and returns false without
// writing if the size, a plane or the target does not fit. The planes are read without padding
// between rows.
bool VideoPlayWidget::ConvertFrame(const CVideoData& frame, unsigned char* rgb, qint64 rgbSize)
{
    const qint64 w = frame.nWidth;
    const qint64 h = frame.nHeight;
    if (!rgb || w <= 0 || h <= 0)
        return false;
    // Rounded up, so an odd edge has its colour sample. A frame of 5 by 3 needs 15 bytes of Y, 6
    // each of U and V, and 45 bytes of RGB.
    const qint64 cw = (w + 1) / 2;
    const qint64 ch = (h + 1) / 2;
    if (frame.y.size() < w * h || frame.u.size() < cw * ch || frame.v.size() < cw * ch)
        return false;
    if (w * h * 3 > rgbSize)
        return false;
    const auto* yp = reinterpret_cast<const unsigned char*>(frame.y.constData());
    const auto* up = reinterpret_cast<const unsigned char*>(frame.u.constData());
    const auto* vp = reinterpret_cast<const unsigned char*>(frame.v.constData());
    // Pairs of rows and columns share one U and one V sample; an odd last
    // row or column converts only the pixels the frame has.
    for (qint64 y = 0; y < h; y += 2) {
        const unsigned char* uRow = up + (y / 2) * cw;
        const unsigned char* vRow = vp + (y / 2) * cw;
        const qint64 rows = std::min<qint64>(2, h - y);
        for (qint64 x = 0; x < w; x += 2) {
            const int u = uRow[x / 2];
            const int v = vRow[x / 2];
            // The colour parts are worked out once for each block of up to four pixels; the inner
            // loops then look up just the luma.
            const int r = vToRed[v];
            const int g = uToGreen[u] + vToGreen[v];
            const int b = uToBlue[u];
            const qint64 cols = std::min<qint64>(2, w - x);
            for (qint64 dy = 0; dy < rows; ++dy) {
                const unsigned char* yRow = yp + (y + dy) * w + x;
                unsigned char* out = rgb + ((y + dy) * w + x) * 3;
                for (qint64 dx = 0; dx < cols; ++dx) {
                    const int l = lumaTable[yRow[dx]];
                    out[0] = clampByte((l + r) >> 16);
                    out[1] = clampByte((l - g) >> 16);
                    out[2] = clampByte((l + b) >> 16);
                    out += 3;
                }
            }
        }
    }
    return true;
}

// Works out how large the picture is drawn and where it starts. Mode 0 stretches it over the
// widget and mode 1 keeps the frame's proportions. For another mode it returns false and leaves
// size and offset untouched.
bool VideoPlayWidget::FitSize(short mode, const QSize& widget, const QSize& frame, QSizeF& size,
                              QPointF& offset)
{
    const int ww = widget.width();
    const int wh = widget.height();
    // Also keeps the divisions below from dividing by zero.
    if (mode == 1 && (frame.width() <= 0 || frame.height() <= 0))
        mode = 0; // no frame yet: nothing to fit to
    if (mode == 0) {
        offset = QPointF();
        size = QSizeF(ww, wh);
        return true;
    }
    if (mode != 1)
        return false;
    // The widget's own shape picks the side to fill. A widget of 800 by 400 with a frame of 1920
    // by 1080 gives a width of 711 and a left margin of 44.5.
    if (ww > wh) {
        const int f = static_cast<int>(qint64(wh) * frame.width() / frame.height());
        offset = QPointF((ww - f) * 0.5, 0);
        size = QSizeF(f, wh);
    } else {
        const int f = static_cast<int>(qint64(ww) * frame.height() / frame.width());
        offset = QPointF(0, (wh - f) * 0.5);
        size = QSizeF(ww, f);
    }
    return true;
}

VideoPlayWidget::VideoPlayWidget(QWidget* parent)
    : QWidget(parent)
{
    InitColorTables();
    // Runs before the timer exists, so Reset() must not touch m_timer.
    Reset();
    m_timer = new QTimer(this);
    connect(m_timer, &QTimer::timeout, this, &VideoPlayWidget::updateVideo);
    setMouseTracking(true);
}

VideoPlayWidget::~VideoPlayWidget()
{
    // The timer goes first, so that no tick can use the buffer freed below. Deleting it by hand is
    // fine although it is a child: a QObject removes itself from its parent.
    m_timer->stop();
    delete m_timer;
    m_timer = nullptr;
    std::free(m_rgb);
    m_rgb = nullptr;
}

// Puts view, zoom and colours back to their defaults. A running timer is not stopped; its ticks
// see m_stopped and just blacken the picture.
void VideoPlayWidget::Reset()
{
    // At least one pixel each way, because a pixmap with a zero side is null and cannot be filled.
    m_picture = QPixmap(std::max(1, width()), std::max(1, height()));
    m_picture.fill(Qt::black);
    m_factor = 1.0;
    m_digitalZoom = m_3dZoom = m_grid = 0;
    m_bandColour = QColor(248, 248, 248, 255);
    m_markColour = QColor(255, 0, 0, 100);
    std::free(m_rgb);
    m_rgb = nullptr;
    m_stopped = 1;
    m_fitMode = 0;
    m_srcRect = QRectF(0, 0, width(), height());
    m_zoomed = 0;
    m_band = QRectF();
    m_offset = QPointF();
    m_lastDrag = m_current = m_press = m_move = QPointF();
    m_zoomOrigin = QPointF();
}

void VideoPlayWidget::Start()
{
    if (!m_stopped)
        return;
    m_stopped = 0;
    m_zoomed = 0;
    m_zoomOrigin = QPointF();
    // The timer may still be running if the stop came from Reset().
    if (!m_timer->isActive())
        m_timer->start(kPollMs);
}

void VideoPlayWidget::Stop()
{
    if (m_stopped)
        return;
    m_stopped = 1;
    m_picture.fill(Qt::black);
    if (m_timer->isActive())
        m_timer->stop();
    std::free(m_rgb);
    m_rgb = nullptr;
    // Cleared along with the buffer, so the repaint requested below shows the black picture.
    m_newFrame = 0;
    update();
}

// The text is kept even without a label; SetCaptionLabel() applies it once there is one. An empty
// text hides the label.
void VideoPlayWidget::SetCaption(const QString& caption)
{
    m_caption = caption;
    if (!m_captionLabel)
        return;
    if (caption.isEmpty()) {
        m_captionLabel->hide();
    } else {
        m_captionLabel->setText(caption);
        m_captionLabel->show();
    }
}

void VideoPlayWidget::SetCaptionLabel(QLabel* label)
{
    m_captionLabel = label;
    SetCaption(m_caption);
}

void VideoPlayWidget::SetVideoData(const CVideoData& data)
{
    m_frame = data;
}

// The cells are worked out on switching on, from the source rectangle of that moment.
void VideoPlayWidget::SetGridEnabled(bool on)
{
    m_grid = on ? 1 : 0;
    if (on)
        ComputeGridCells();
}

void VideoPlayWidget::SetGridStates(const int states[kGridRows][kGridColumns])
{
    for (int r = 0; r < kGridRows; ++r)
        for (int c = 0; c < kGridColumns; ++c)
            m_cellStates[r][c] = states[r][c];
}

// Switching off returns to the whole picture. Switching on keeps the current factor and origin.
void VideoPlayWidget::OnSetDigitalZoom(bool on)
{
    m_digitalZoom = on ? 1 : 0;
    if (!on) {
        m_factor = 1.0;
        m_zoomed = 0;
        m_zoomOrigin = QPointF();
        update();
    }
}

void VideoPlayWidget::OnSet3DZoom(bool on)
{
    m_3dZoom = on ? 1 : 0;
}

// The timer's tick. A frame that is invalid or cannot be converted leaves the last picture
// standing.
void VideoPlayWidget::updateVideo()
{
    if (m_stopped) {
        m_newFrame = 0;
        m_picture.fill(Qt::black);
        return;
    }
    CServiceManager::GetInstance()->AvGetVideoData(reinterpret_cast<N_HWND>(winId()), m_frame);
    m_newFrame = 0;
    if (m_frame.nValid) {
        // Allocated on the first valid frame after a start and then reused. The size is fixed, so
        // ConvertFrame() refuses a larger frame. If the allocation fails, the next valid frame
        // tries again.
        if (!m_rgb)
            m_rgb = static_cast<unsigned char*>(std::malloc(kRgbBufferSize));
        bool converted = false;
        if (m_rgb) {
            QReadLocker lock(&m_lock);
            converted = ConvertFrame(m_frame, m_rgb, kRgbBufferSize);
        }
        if (converted) {
            // A frame that fails its checks leaves the last picture.
            m_frameWidth = m_frame.nWidth;
            m_frameHeight = m_frame.nHeight;
            m_newFrame = 1;
            update();
        }
    } else if (m_digitalZoom) {
        update(); // the rubber band follows the mouse
    }
}

// The origin is measured in pixels of the enlarged picture. With a source width of 800 and a
// factor of 2.5 it may run from 0 to 1200; at factor 1 just 0 is left.
void VideoPlayWidget::ClampZoomOrigin()
{
    const double maxX = std::max(0.0, m_srcRect.width() * m_factor - m_srcRect.width());
    const double maxY = std::max(0.0, m_srcRect.height() * m_factor - m_srcRect.height());
    m_zoomOrigin.setX(std::min(std::max(m_zoomOrigin.x(), 0.0), maxX));
    m_zoomOrigin.setY(std::min(std::max(m_zoomOrigin.y(), 0.0), maxY));
}

void VideoPlayWidget::paintEvent(QPaintEvent*)
{
    if (m_newFrame && m_rgb && m_frameWidth > 0 && m_frameHeight > 0) {
        // The image uses m_rgb without copying it. The row length is given because QImage would
        // otherwise expect rows padded to four bytes.
        const QImage image(m_rgb, m_frameWidth, m_frameHeight, m_frameWidth * 3,
                           QImage::Format_RGB888);
        // Makes the copy that lasts: later repaints draw from it, and the buffer may be
        // overwritten or freed.
        m_picture = QPixmap::fromImage(image);
        m_newFrame = 0;
    }
    const int ww = width();
    const int wh = height();
    // Starts from the old size, which is kept if FitSize() does not know the mode.
    QSizeF size = m_srcRect.size();
    const bool fitted = FitSize(m_fitMode, QSize(ww, wh), QSize(m_frameWidth, m_frameHeight), size,
                                m_offset);
    if (fitted)
        m_srcRect = QRectF(m_zoomOrigin, size);

    if (!m_painter.begin(this))
        return;
    m_painter.fillRect(rect(), Qt::black);
    // The whole picture is enlarged and the source rectangle then cuts out the visible part. At
    // 800 by 600 and factor 2 the pixmap is 1600 by 1200, and 800 by 600 of it are drawn.
    const int sw = static_cast<int>(m_srcRect.width() * m_factor);
    const int sh = static_cast<int>(m_srcRect.height() * m_factor);
    if (sw > 0 && sh > 0 && !m_picture.isNull()) {
        const QPixmap scaled = m_picture.scaled(sw, sh, Qt::IgnoreAspectRatio,
                                                Qt::FastTransformation);
        m_painter.drawPixmap(m_offset, scaled, m_srcRect);
    }
    if ((m_digitalZoom && !m_zoomed) || m_grid) {
        m_painter.setPen(QPen(m_bandColour));
        m_painter.drawRect(m_band);
    } else if (m_3dZoom) {
        m_painter.setPen(QPen(m_markColour));
        m_painter.drawRect(m_band);
    }
    if (m_grid) {
        m_painter.setPen(QPen(m_markColour));
        for (int r = 0; r < kGridRows; ++r)
            for (int c = 0; c < kGridColumns; ++c)
                if (m_cellStates[r][c] == 1)
                    m_painter.drawRect(m_cells[r][c]);
    }
    m_painter.end();
}

void VideoPlayWidget::resizeEvent(QResizeEvent* event)
{
    // The origin counts pixels of the old size and would point elsewhere in the new one, so the
    // view starts again unzoomed.
    m_factor = 1.0;
    m_zoomOrigin = QPointF();
    if (m_grid)
        ComputeGridCells();
    QWidget::resizeEvent(event);
}

// Divides the source rectangle into cells of a rounded size. The last column and row run to the
// edge instead, taking up what rounding left over or short. QRect includes its lower right point,
// so neighbouring cells share a line of pixels.
void VideoPlayWidget::ComputeGridCells()
{
    const double x = m_srcRect.x();
    const double y = m_srcRect.y();
    const double w = m_srcRect.width();
    const double h = m_srcRect.height();
    const double cw = std::floor(std::trunc(w) / kGridColumns + 0.5);
    const double ch = std::floor(std::trunc(h) / kGridRows + 0.5);
    for (int r = 0; r < kGridRows; ++r) {
        for (int c = 0; c < kGridColumns; ++c) {
            const int left = int(x + c * cw);
            const int right = c == kGridColumns - 1 ? int(x + w - 1) : int(x + (c + 1) * cw);
            const int top = int(y + r * ch);
            const int bottom = r == kGridRows - 1 ? int(y + h - 1) : int(y + (r + 1) * ch);
            m_cells[r][c] = QRect(QPoint(left, top), QPoint(right, bottom));
        }
    }
}

void VideoPlayWidget::mousePressEvent(QMouseEvent* event)
{
    // Accepts the left button alone; a press while another button is held is ignored.
    if (event->buttons() != Qt::LeftButton)
        return;
    const QPointF p(std::round(event->localPos().x()), std::round(event->localPos().y()));
    m_press = m_current = m_lastDrag = p;
    if (m_digitalZoom && m_zoomed)
        setCursor(Qt::ClosedHandCursor);
}

void VideoPlayWidget::mouseMoveEvent(QMouseEvent* event)
{
    if (event->buttons() != Qt::LeftButton)
        return;
    const QPointF p(std::round(event->localPos().x()), std::round(event->localPos().y()));
    m_move = p;
    if ((m_digitalZoom && !m_zoomed) || m_3dZoom || m_grid) {
        const auto clampTo = [](double v, double hi) { return std::min(std::max(v, 0.0), hi); };
        // While a button is held, moves outside the widget still arrive, so both corners are
        // limited to its area.
        m_press = QPointF(clampTo(m_press.x(), width()), clampTo(m_press.y(), height()));
        m_move = QPointF(clampTo(m_move.x(), width()), clampTo(m_move.y(), height()));
        // Makes the band independent of the drag's direction: from (300, 200) to (100, 50) gives a
        // corner at (100, 50) and a size of 200 by 150.
        const float left = float(std::min(m_press.x(), m_move.x()));
        const float top = float(std::min(m_press.y(), m_move.y()));
        const float bw = std::fabs(float(m_press.x()) - float(m_move.x()));
        const float bh = std::fabs(float(m_press.y()) - float(m_move.y()));
        m_band = QRectF(left, top, bw, bh);
        update();
    }
    if (m_digitalZoom && m_zoomed) {
        m_current = p;
        // The picture follows the hand: 30 pixels to the right take an origin of 500 to 470. The
        // step is measured from the last event, not from the press.
        m_zoomOrigin -= m_current - m_lastDrag;
        ClampZoomOrigin();
        m_lastDrag = m_current;
        update();
    }
}

void VideoPlayWidget::mouseReleaseEvent(QMouseEvent* event)
{
    const QPointF p(std::round(event->localPos().x()), std::round(event->localPos().y()));
    m_move = p;
    if (m_digitalZoom && !m_zoomed) {
        if (m_band.width() <= 0 || m_band.height() <= 0) {
            m_factor = 1.0; // a click without a band does not zoom
            return;
        }
        // The smaller ratio wins, so the whole band stays visible. In a widget of 800 by 600 a
        // band of 200 by 100 allows 4 and 6 and gives 4; with no offset, its corner at (100, 50)
        // becomes the origin (400, 200).
        m_factor = std::min(kMaxZoom,
                            std::min(width() / m_band.width(), height() / m_band.height()));
        m_zoomOrigin = (m_band.topLeft() - m_offset) * m_factor;
        const double maxX = m_srcRect.width() * m_factor - m_srcRect.width();
        const double maxY = m_srcRect.height() * m_factor - m_srcRect.height();
        if (m_zoomOrigin.x() > maxX)
            m_zoomOrigin.setX(maxX);
        if (m_zoomOrigin.y() > maxY)
            m_zoomOrigin.setY(maxY);
        // From now on a drag moves the picture instead of drawing a band.
        m_zoomed = 1;
    }
    // Sent before the points are cleared, and in the order start, end, so the receiver can tell
    // the direction of the drag.
    if (m_3dZoom)
        emit do3DZoomSignal(m_press.toPoint(), p.toPoint());
    m_press = QPointF();
    m_band = QRectF();
    m_move = QPointF();
    if (m_digitalZoom && m_zoomed)
        setCursor(Qt::OpenHandCursor);
    update();
}

void VideoPlayWidget::wheelEvent(QWheelEvent* event)
{
    if (!m_digitalZoom)
        return;
    const int delta = event->angleDelta().y();
    const double old = m_factor;
    // A negative delta enlarges; a positive one, or zero, shrinks.
    if (delta < 0) {
        if (m_factor > kMaxZoom)
            return;
        m_factor += kWheelStep;
    } else {
        m_factor -= kWheelStep;
    }
    m_factor = std::min(kMaxZoom, std::max(1.0, m_factor));
    // Keep the picture point under the mouse where it is.
    const QPointF mouse(std::round(event->position().x()), std::round(event->position().y()));
    // Taken back to factor 1 with the old factor, then enlarged with the new one. With no origin
    // or offset, the mouse at 400 and a step from 1.0 to 1.07, the origin becomes 428 - 400 = 28.
    const QPointF inPicture = (m_zoomOrigin + mouse - m_offset) / old;
    m_zoomOrigin = inPicture * m_factor - (mouse - m_offset);
    // Near an edge the limit wins over keeping the point under the mouse.
    ClampZoomOrigin();
    m_zoomed = 1;
    update();
}

#include "moc_video_play_widget.cpp"
