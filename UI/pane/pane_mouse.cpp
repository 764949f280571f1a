// Mouse input of a pane: a click selects it, a double click asks its screen
// to maximise it; presses, moves, releases and the wheel go to its mouse
// handler (PTZ, digital zoom, drawing, fisheye, tracking). A pane can be
// dragged onto another pane of its screen to swap the two, and channels,
// groups, audio channels, sequence resources and local ".ts" recordings can
// be dropped on it.

#include "pane/pane_mouse.h"

#include "common/client_log.h"
#include "pane/pane_context.h"
#include "pane/video_play_ctrl.h"
#include "pane/video_play_status_bean.h"
#include "pane/video_ptz_manager.h"

#include <QApplication>
#include <QDateTime>
#include <QDrag>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QMimeData>
#include <QMouseEvent>
#include <QPushButton>
#include <QUrl>
#include <QVariant>
#include <QWheelEvent>
#include <QWidget>

namespace {

constexpr const char* kPaneMouseSrc = "UI/video_play_mouse";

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

PaneMouse::PaneMouse(PaneContext& pane, QObject* parent)
    : QObject(parent)
    , m_pane(pane)
{}

const PaneTools& PaneMouse::Tools() const
{
    return m_pane.Tools();
}

int PaneMouse::DeviceRatio() const
{
    return m_pane.Widget()->devicePixelRatio();
}

void PaneMouse::mousePressEvent(QMouseEvent* event)
{
    // The right button only selects; its menu comes with the context event.
    if (event->button() == Qt::RightButton) {
        emit click_pane(m_pane.PaneIndex());
        return;
    }
    m_pressPos = event->pos();
    emit click_pane(m_pane.PaneIndex());
    Tools().ptz->OnMousePress(rounded(event->localPos()), DeviceRatio());
}

void PaneMouse::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::RightButton)
        return;
    Tools().ptz->OnMouseRelease(rounded(event->localPos()), DeviceRatio());
}

void PaneMouse::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() == Qt::RightButton)
        return;
    emit double_click_pane(m_pane.PaneIndex());
    Tools().ptz->OnMouseDoubleClick();
}

void PaneMouse::mouseMoveEvent(QMouseEvent* event)
{
    if (!(event->buttons() & Qt::LeftButton))
        return;
    bool handled = false;
    if (Tools().bean->status.nPlayStatus != PlayState::IDLE)
        handled = Tools().ptz->OnMouseMove(rounded(event->localPos()), DeviceRatio());
    if (!handled
        && (event->pos() - m_pressPos).manhattanLength() >= QApplication::startDragDistance())
        StartPaneDrag();
}

void PaneMouse::StartPaneDrag()
{
    auto* data = new QMimeData;
    data->setProperty("type", kDragPane);
    data->setProperty("screenId", m_pane.ScreenId());
    data->setProperty("id", m_pane.PaneIndex());
    auto* drag = new QDrag(m_pane.Widget());
    drag->setMimeData(data);
    drag->exec(Qt::MoveAction);
    delete drag;
}

void PaneMouse::wheelEvent(QWheelEvent* event)
{
    Tools().ptz->OnWheel(rounded(event->position()), event->angleDelta().y(), DeviceRatio());
}

void PaneMouse::mouseMoveSlot(QPoint pos)
{
    m_pane.Widget()->setCursor(Tools().ptz->UpdateCursor(pos, DeviceRatio()));
    Tools().ptz->SendMouseMove5ePtz(pos);
}

std::optional<bool> PaneMouse::FilterChildEvent(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Resize) {
        m_lastChildResize = QDateTime::currentMSecsSinceEpoch();
        if (m_resizePending && watched == Tools().videoArea) {
            m_resizePending = false;
            const QSize s = Tools().videoArea->size();
            Tools().ptz->SetDisplayRect(QRect(QPoint(0, 0), QPoint(s.width() - 1, s.height() - 1)));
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
    return std::nullopt;
}

void PaneMouse::dragEnterEvent(QDragEnterEvent* event)
{
    event->setDropAction(Qt::MoveAction);
    const QMimeData* data = event->mimeData();
    const int type = data->property("type").toInt();
    if (type == kDragPane) {
        if (data->property("screenId").toInt() == m_pane.ScreenId())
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

void PaneMouse::dropEvent(QDropEvent* event)
{
    const QMimeData* data = event->mimeData();
    const int type = data->property("type").toInt();
    if (type == kDragPane) {
        const int source = data->property("id").toInt();
        // A digitally zoomed pane keeps its place: the drag was a pan.
        if (source != m_pane.PaneIndex() && !Tools().bean->IsPartChecked(BarPart::Zoom))
            emit swap_wnd(source, m_pane.PaneIndex());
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
                emit play_videochn(m_pane.PaneIndex(), CHN_ID(data->property("id").toLongLong()),
                                   0);
            } else if (kind == kNodeAudio) {
                emit play_audio(CHN_ID(data->property("id").toLongLong()));
            } else if (kind == kNodeSequence) {
                emit play_patrol(COMMON_ID(data->property("id").toInt()));
            }
        }
        emit video_play_dropevent(event);
        return;
    }
    const QString path = urls.first().toLocalFile();
    if (path.isEmpty()) {
        UiLog(3, kPaneMouseSrc, __LINE__, QStringLiteral("File name is empty"));
        return;
    }
    const QString suffix = QFileInfo(path).suffix();
    if (suffix.compare(QLatin1String("ts"), Qt::CaseInsensitive) != 0) {
        UiLog(3, kPaneMouseSrc, __LINE__, QStringLiteral("File suffix [%1] is not ts").arg(suffix));
        return;
    }
    // Played on the pane's worker; a file that is not video gives the
    // pane's error text there.
    emit play_file_dropped(path);
}

#include "moc_pane_mouse.cpp"
