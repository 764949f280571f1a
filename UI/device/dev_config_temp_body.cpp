#include "device/dev_config_temp_body.h"

#include "dialogs/pop_info.h"
#include "dialogs/pop_msg.h"
#include "service_manager.h"

#include <QCoreApplication>
#include <QFrame>
#include <QGridLayout>
#include <QMouseEvent>

#include <algorithm>
#include <cmath>

namespace {

constexpr int kWidth = 370;
constexpr int kHeight = 210;

// Halves upward.
QPoint roundedPos(const QMouseEvent* event)
{
    return QPoint(static_cast<int>(std::floor(event->localPos().x() + 0.5)),
                  static_cast<int>(std::floor(event->localPos().y() + 0.5)));
}

} // namespace

CVideoBackBody::CVideoBackBody(QWidget* parent)
    : QWidget(parent)
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("CVideoBackBody"));
    resize(kWidth, kHeight);
    setMinimumSize(kWidth, kHeight);
    m_layout = new QGridLayout(this);
    m_layout->setObjectName(QStringLiteral("gridLayout"));
    m_layout->setSpacing(0);
    m_layout->setContentsMargins(0, 0, 0, 0);
    m_frame = new QFrame(this);
    m_frame->setObjectName(QStringLiteral("frame"));
    m_frame->setMinimumSize(0, 0);
    m_frame->setFrameShape(QFrame::NoFrame);
    m_frame->setFrameShadow(QFrame::Raised);
    // The frame's own window, so that the library can draw into it; mouse
    // events still reach the body.
    m_frame->setAttribute(Qt::WA_NativeWindow);
    m_frame->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_layout->addWidget(m_frame, 0, 0);
    setWindowTitle(QString());
    m_playArea = QRect(QPoint(0, 0), QSize(width(), height()));
}

CVideoBackBody::~CVideoBackBody() = default;

QPoint CVideoBackBody::ToRelative(QPoint pixel, const QRect& playArea)
{
    const int w = playArea.width();
    const int h = playArea.height();
    if (w <= 0 || h <= 0)
        return QPoint();
    return QPoint(pixel.x() * kUnits / w, pixel.y() * kUnits / h);
}

QPoint CVideoBackBody::ToPixels(QPoint relative, const QRect& playArea)
{
    return QPoint(playArea.width() * relative.x() / kUnits,
                  playArea.height() * relative.y() / kUnits);
}

void CVideoBackBody::Play(qint64 channel)
{
    m_handle = reinterpret_cast<void*>(m_frame->winId());
    CServiceManager* svc = CServiceManager::GetInstance();
    svc->AvSetPlayAreaRect(m_handle, m_playArea);
    if (svc->AvPlayLive(channel, m_handle, 0, 0, 0, WND_PLAY_LIVE) != 0)
        PopInfo::GetInstance()->ShowMsg(
            PopMsg(1, QCoreApplication::translate("CVideoBackBody", "Media stream not ready."),
                   QString(), -1, QString()));
}

void CVideoBackBody::Stop()
{
    if (!m_handle)
        return;
    CServiceManager::GetInstance()->AvStopPlay(m_handle);
}

void CVideoBackBody::GetTempArea(int first[2], int second[2]) const
{
    const QPoint a = ToRelative(m_press, m_playArea);
    const QPoint b = ToRelative(m_end, m_playArea);
    first[0] = a.x();
    first[1] = a.y();
    second[0] = b.x();
    second[1] = b.y();
}

void CVideoBackBody::SetTempArea(const int first[2], const int second[2])
{
    CServiceManager* svc = CServiceManager::GetInstance();
    if (m_handle)
        svc->AvSetTempertureRect(m_handle, m_playArea);
    m_press = ToPixels(QPoint(first[0], first[1]), m_playArea);
    m_end = ToPixels(QPoint(second[0], second[1]), m_playArea);
    if (m_handle)
        svc->TempDetectSetEditArea(m_handle, QRect(m_press, m_end));
}

void CVideoBackBody::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::RightButton)
        return;
    m_press = roundedPos(event);
}

void CVideoBackBody::mouseMoveEvent(QMouseEvent* event)
{
    if (!(event->buttons() & Qt::LeftButton))
        return;
    const QPoint c = roundedPos(event);
    const QRect edit(QPoint(std::min(m_press.x(), c.x()), std::min(m_press.y(), c.y())),
                     QPoint(std::max(m_press.x(), c.x()), std::max(m_press.y(), c.y())));
    if (m_handle)
        CServiceManager::GetInstance()->TempDetectSetEditArea(m_handle, edit);
    m_end = c;
}

void CVideoBackBody::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::RightButton)
        return;
    const QPoint c = roundedPos(event);
    m_end = QPoint(std::clamp(c.x(), 0, m_playArea.right()),
                   std::clamp(c.y(), 0, m_playArea.bottom()));
}

#include "moc_dev_config_temp_body.cpp"
