#include "device/dev_config_preview.h"

#include "dialogs/pop_info.h"
#include "dialogs/pop_msg.h"
#include "service_manager.h"
#include "widgets/custom_menu.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QFontMetrics>
#include <QMouseEvent>
#include <QResizeEvent>
#include <QScreen>

#include <cmath>

namespace {

// A label's extent: its text in the pane's font with a small margin.
constexpr int kLabelMarginX = 8;
constexpr int kLabelMarginY = 4;
// How close a dragged label may come to the right and bottom edges.
constexpr int kRightReserve = 30;
constexpr int kBottomReserve = 16;

int roundHalfAway(double v)
{
    return static_cast<int>(std::round(v));
}

} // namespace

CVideoWidget::CVideoWidget(QWidget* parent)
    : QWidget(parent)
{
    setAttribute(Qt::WA_NativeWindow);
    m_frameRect = frameGeometry();
}

CVideoWidget::~CVideoWidget() = default;

QPoint CVideoWidget::DeviceToPixel(QPoint device, int width, int height)
{
    const int32_t px = static_cast<int32_t>(width * device.x());
    const int32_t py = static_cast<int32_t>(height * device.y());
    return QPoint(roundHalfAway(px / double(kDeviceUnits)),
                  roundHalfAway(py / double(kDeviceUnits)));
}

QPoint CVideoWidget::PixelToDevice(QPoint pixel, int frameWidth, int frameHeight)
{
    if (frameWidth <= 0 || frameHeight <= 0)
        return QPoint();
    return QPoint(roundHalfAway(pixel.x() * double(kDeviceUnits) / frameWidth),
                  roundHalfAway(pixel.y() * double(kDeviceUnits) / frameHeight));
}

int CVideoWidget::Play(qint64 channel, void* handle)
{
    m_handle = handle;
    m_played = true;
    CServiceManager* svc = CServiceManager::GetInstance();
    svc->AvSetPlayAreaRect(handle, m_frameRect);
    if (svc->AvPlayLive(channel, handle, 0, 0, 0, WND_PLAY_LIVE) != 0)
        PopInfo::GetInstance()->ShowMsg(
            PopMsg(1, QCoreApplication::translate("CVideoWidget", "Media stream not ready."),
                   QString(), -1, QString()));
    SendAreas();
    return 0;
}

void CVideoWidget::Stop(void* handle)
{
    if (!m_played || !handle)
        return;
    CServiceManager::GetInstance()->AvStopPlay(handle);
    if (handle == m_handle)
        m_played = false;
}

void CVideoWidget::SetOsdArea(ulong index, QPoint position, const QString& text, int shown)
{
    if (index >= ulong(kAreaCount))
        return;
    COSDArea& area = m_areas[index];
    area.text = text;
    area.textLength = text.toLocal8Bit().size();
    area.shown = shown;
    const QFontMetrics fm(font());
    const QSize extent = text.isEmpty() ? QSize(0, 0)
                                        : QSize(fm.horizontalAdvance(text) + kLabelMarginX,
                                                fm.height() + kLabelMarginY);
    area.rect.setSize(extent);
    m_positions[index] = position;
    PlaceArea(int(index));
    SendAreas();
}

void CVideoWidget::MoveOsdArea(ulong index, QPoint position)
{
    if (index >= ulong(kAreaCount))
        return;
    m_positions[index] = position;
    PlaceArea(int(index));
    SendAreas();
}

void CVideoWidget::PlaceArea(int index)
{
    m_areas[index].rect.moveTopLeft(DeviceToPixel(m_positions[index], m_width, m_height));
}

void CVideoWidget::SendAreas()
{
    if (!m_played || !m_handle)
        return;
    CServiceManager::GetInstance()->AvSetOSDAreaRect(m_handle, &m_areas);
}

void CVideoWidget::mousePressEvent(QMouseEvent* event)
{
    m_lastPos = QPoint(roundHalfAway(event->localPos().x()), roundHalfAway(event->localPos().y()));
    for (int i = 0; i < kAreaCount; ++i) {
        const COSDArea& a = m_areas[i];
        if (a.shown && !a.text.isEmpty() && a.rect.contains(m_lastPos)) {
            m_dragIndex = i;
            break;
        }
    }
}

void CVideoWidget::mouseMoveEvent(QMouseEvent* event)
{
    if (event->buttons() != Qt::LeftButton || m_dragIndex < 0)
        return;
    const QPoint pos(roundHalfAway(event->localPos().x()), roundHalfAway(event->localPos().y()));
    const QPoint step = pos - m_lastPos;
    m_lastPos = pos;
    setCursor(Qt::SizeAllCursor);
    const int fw = m_frameRect.width();
    const int fh = m_frameRect.height();
    COSDArea& area = m_areas[m_dragIndex];
    int left = area.rect.left() + step.x();
    left = left < 0 ? 0 : std::min(left, fw - kRightReserve);
    int top = area.rect.top() + step.y();
    top = top < 0 ? 0 : std::min(top, fh - kBottomReserve);
    area.rect.moveTopLeft(QPoint(left, top));
    m_positions[m_dragIndex] = PixelToDevice(QPoint(left, top), fw, fh);
    SendAreas();
}

void CVideoWidget::mouseReleaseEvent(QMouseEvent*)
{
    setCursor(Qt::ArrowCursor);
    if (m_dragIndex != -1) {
        const qint64 index = m_dragIndex;
        m_dragIndex = -1;
        emit sigAreaPosChanged(ulong(index), m_positions[index]);
    }
}

void CVideoWidget::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    if (m_normal)
        m_FullScreen_slot();
    else
        m_RestoreScreen_slot();
}

void CVideoWidget::m_FullScreen_slot()
{
    setWindowFlags(Qt::Window);
    showFullScreen();
    QWidget* anchor = parentWidget() ? parentWidget() : this;
    if (QScreen* screen = anchor->screen())
        setGeometry(screen->geometry());
    showFullScreen();
    m_normal = false;
}

void CVideoWidget::m_RestoreScreen_slot()
{
    setWindowFlags(Qt::SubWindow);
    showNormal();
    m_normal = true;
}

void CVideoWidget::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    m_width = width();
    m_height = height();
    for (int i = 0; i < kAreaCount; ++i)
        PlaceArea(i);
    m_frameRect = frameGeometry();
    // Before the first play there is no window to name.
    if (m_handle)
        CServiceManager::GetInstance()->AvSetPlayAreaRect(m_handle, m_frameRect);
    SendAreas();
}

void CVideoWidget::contextMenuEvent(QContextMenuEvent* event)
{
    m_fullScreenAction = new QAction(tr("Full Screen"), this);
    m_exitAction = new QAction(tr("Exit Full Screen"), this);
    m_menu = new CustomMenu(this);
    connect(m_fullScreenAction, &QAction::triggered, this, &CVideoWidget::m_FullScreen_slot);
    connect(m_exitAction, &QAction::triggered, this, &CVideoWidget::m_RestoreScreen_slot);
    m_menu->addAction(m_normal ? m_fullScreenAction : m_exitAction);
    m_menu->exec(event->globalPos());
    delete m_menu;
    delete m_fullScreenAction;
    delete m_exitAction;
    m_menu = nullptr;
    m_fullScreenAction = nullptr;
    m_exitAction = nullptr;
}

#include "moc_dev_config_preview.cpp"
