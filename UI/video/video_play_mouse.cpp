// Mouse input of a pane: a click selects it, a double click asks its screen
// to maximise it; presses, moves, releases and the wheel go to its mouse
// handler (PTZ, digital zoom, drawing, fisheye, tracking). A pane can be
// dragged onto another pane of its screen to swap the two, and channels,
// groups, audio channels, sequence resources and local ".ts" recordings can
// be dropped on it.

#include "video/video_play.h"

#include "common/client_log.h"
#include "ui_video_play.h"
#include "video/video_label.h"
#include "video/video_play_ctrl.h"
#include "video/video_play_status_bean.h"
#include "video/video_ptz_manager.h"
#include "video/video_seq_display.h"

#include <QApplication>
#include <QDateTime>
#include <QDrag>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QKeyEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QUrl>
#include <QVariant>
#include <QWheelEvent>

namespace {

constexpr const char* kSrc = "UI/video_play_mouse";

// Kinds of drag ("type") and of dragged tree node ("lNodeType").
constexpr int kDragPane = 1001;
constexpr int kDragTreeNode = 1002;
constexpr int kNodeOrg = 0;
constexpr int kNodeDevice = 2;
constexpr int kNodeChannel = 3;
constexpr int kNodeAudio = 11;
constexpr int kNodeSequence = 14;
constexpr int kNodeGroup = 20;
constexpr qint64 kResizeQuietMs = 1000;

bool isChannelList(int kind)
{
    return kind == kNodeOrg || kind == kNodeDevice || kind == kNodeGroup;
}

QPoint rounded(const QPointF& p)
{
    return QPoint(qRound(p.x()), qRound(p.y()));
}

} // namespace

void VideoPlay::InitMouseInput()
{
    m_ptzMgr = new VideoPtzManager(m_statusBean, m_hWnd, m_paneIndex, nullptr);
    connect(ui->label, &VideoLabel::mouseMoveSig, this, &VideoPlay::mouseMoveSlot);
    for (QObject* child :
         {static_cast<QObject*>(ui->label), static_cast<QObject*>(ui->oNoVideo),
          static_cast<QObject*>(ui->oPlayRec), static_cast<QObject*>(ui->oVideoPlayArea)})
        child->installEventFilter(this);
}

int VideoPlay::DeviceRatio() const
{
    return metric(QPaintDevice::PdmDevicePixelRatio);
}

void VideoPlay::mousePressEvent(QMouseEvent* event)
{
    // The right button only selects; its menu comes with the context event.
    if (event->button() == Qt::RightButton) {
        emit click_pane(m_paneIndex);
        return;
    }
    m_pressPos = event->pos();
    emit click_pane(m_paneIndex);
    m_ptzMgr->OnMousePress(rounded(event->localPos()), DeviceRatio());
}

void VideoPlay::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::RightButton)
        return;
    m_ptzMgr->OnMouseRelease(rounded(event->localPos()), DeviceRatio());
}

void VideoPlay::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() == Qt::RightButton)
        return;
    emit double_click_pane(m_paneIndex);
    m_ptzMgr->OnMouseDoubleClick();
}

void VideoPlay::mouseMoveEvent(QMouseEvent* event)
{
    if (!(event->buttons() & Qt::LeftButton))
        return;
    bool handled = false;
    if (m_statusBean->status.nPlayStatus != 0)
        handled = m_ptzMgr->OnMouseMove(rounded(event->localPos()), DeviceRatio());
    if (!handled
        && (event->pos() - m_pressPos).manhattanLength() >= QApplication::startDragDistance())
        StartPaneDrag();
    QWidget::mouseMoveEvent(event);
}

void VideoPlay::StartPaneDrag()
{
    auto* data = new QMimeData;
    data->setProperty("type", kDragPane);
    data->setProperty("screenId", m_screenId);
    data->setProperty("id", m_paneIndex);
    auto* drag = new QDrag(this);
    drag->setMimeData(data);
    drag->exec(Qt::MoveAction);
    delete drag;
}

void VideoPlay::wheelEvent(QWheelEvent* event)
{
    m_ptzMgr->OnWheel(rounded(event->position()), event->angleDelta().y(), DeviceRatio());
    QWidget::wheelEvent(event);
}

void VideoPlay::keyPressEvent(QKeyEvent* event)
{
    // Escape belongs to the pane, not to the full-screen window around it.
    if (event->key() == Qt::Key_Escape)
        return;
    QWidget::keyPressEvent(event);
}

void VideoPlay::mouseMoveSlot(QPoint pos)
{
    setCursor(m_ptzMgr->UpdateCursor(pos, DeviceRatio()));
    m_ptzMgr->SendMouseMove5ePtz(pos);
}

bool VideoPlay::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Resize) {
        m_lastChildResize = QDateTime::currentMSecsSinceEpoch();
        if (m_resizePending && watched == ui->oVideoPlayArea) {
            m_resizePending = false;
            const QSize s = ui->oVideoPlayArea->size();
            m_ptzMgr->SetDisplayRect(QRect(QPoint(0, 0), QPoint(s.width() - 1, s.height() - 1)));
            return true;
        }
        return false;
    }
    if (event->type() == QEvent::MouseMove) {
        // Right after a resize the layout still moves the children under a
        // still mouse: no hover then.
        if (m_lastChildResize == 0
            || QDateTime::currentMSecsSinceEpoch() - m_lastChildResize > kResizeQuietMs)
            emit mouse_move_in_pane(static_cast<QMouseEvent*>(event)->pos());
        return false;
    }
    return QWidget::eventFilter(watched, event);
}

void VideoPlay::dragEnterEvent(QDragEnterEvent* event)
{
    event->setDropAction(Qt::MoveAction);
    const QMimeData* data = event->mimeData();
    const int type = data->property("type").toInt();
    if (type == kDragPane) {
        if (data->property("screenId").toInt() == m_screenId)
            event->accept();
        else
            event->ignore();
        return;
    }
    if (data->hasFormat(QStringLiteral("text/uri-list"))) {
        // Local recordings dragged from a file manager.
        event->accept();
        return;
    }
    const int kind = data->property("lNodeType").toInt();
    if (type == kDragTreeNode
        && (isChannelList(kind) || kind == kNodeChannel || kind == kNodeAudio
            || kind == kNodeSequence))
        event->accept();
    else
        event->ignore();
}

void VideoPlay::dropEvent(QDropEvent* event)
{
    const QMimeData* data = event->mimeData();
    const int type = data->property("type").toInt();
    if (type == kDragPane) {
        const int source = data->property("id").toInt();
        // A digitally zoomed pane keeps its place: the drag was a pan.
        if (source != m_paneIndex && !m_ctrl->btnZoom->isChecked())
            emit swap_wnd(source, m_paneIndex);
        return;
    }
    const QList<QUrl> urls = data->urls();
    if (urls.isEmpty()) {
        if (type == kDragTreeNode) {
            const int kind = data->property("lNodeType").toInt();
            if (isChannelList(kind)) {
                std::list<CHN_ID> channels;
                const QVariantList list = data->property("chnList").toList();
                for (const QVariant& v : list) {
                    bool ok = false;
                    const qlonglong id = v.toLongLong(&ok);
                    channels.push_back(ok ? CHN_ID(id) : CHN_ID(0));
                }
                emit play_group(channels);
            } else if (kind == kNodeChannel) {
                emit play_videochn(m_paneIndex, CHN_ID(data->property("id").toLongLong()), 0);
            } else if (kind == kNodeAudio) {
                emit play_audio(CHN_ID(data->property("id").toLongLong()));
            } else if (kind == kNodeSequence) {
                GetSeqDisplay()->Start(COMMON_ID(data->property("id").toInt()));
            }
        }
        emit video_play_dropevent(event);
        return;
    }
    const QString path = urls.first().toLocalFile();
    if (path.isEmpty()) {
        UiLog(3, kSrc, __LINE__, QStringLiteral("File name is empty"));
        return;
    }
    const QString suffix = QFileInfo(path).suffix();
    if (suffix.compare(QLatin1String("ts"), Qt::CaseInsensitive) != 0) {
        UiLog(3, kSrc, __LINE__, QStringLiteral("File suffix [%1] is not ts").arg(suffix));
        return;
    }
    // Played on the pane's worker; a file that is not video gives the
    // pane's error text there.
    PlayLocalFile(path);
}
