/*
 * Draws one element of a map, a hot spot or a hot zone, and turns mouse actions on it into library
 * calls or signals. m_point is the item's copy of the stored element: colour and position changes
 * are sent to the library as a changed copy, and m_point takes them only on success. RefreshIcon
 * resolves the linked channel into icon and kind, which painting, menus and the filters then use.
 * In edit mode the item can be dragged, recoloured and deleted; in preview it blinks on alarms and
 * offers the channel's actions. The item also owns its live window, which is made in preview() and
 * let go in wdtClosedSlot or the destructor.
 */
#include "emap/map_graphics_item.h"

#include "common/client_log.h"
#include "common/service.h"
#include "dialogs/page_messages.h"
#include "emap/map_colors.h"
#include "emap/map_context.h"
#include "service_manager.h"
#include "skin/txt_err_code.h"
#include "skin/txt_rc.h"
#include "video/video_play_dlg.h"
#include "video/widget_form.h"
#include "widgets/custom_menu.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QCursor>
#include <QGraphicsScene>
#include <QGraphicsSceneMouseEvent>
#include <QGraphicsView>
#include <QPainter>
#include <QTimer>

MapGraphicsItem::MapGraphicsItem(const CEmapPointBean& point)
    : m_point(point)
{
    // ItemIgnoresTransformations keeps icon and name at one size while the view is zoomed.
    setFlags(ItemIsMovable | ItemIsSelectable | ItemIgnoresTransformations);
    m_chnType = CHN_TYPE_NONE;
    RefreshIcon();
    m_alarmDot.load(QStringLiteral(":/piccommon/status/alarm_dot.png"));
    m_blink = new QTimer(this);
    m_blink->setInterval(kBlinkMs);
    connect(m_blink, &QTimer::timeout, this, &MapGraphicsItem::ShowHideDot);
}

// The menus were made without a parent, so they are deleted here; deleting null is fine if
// BuildMenus never ran. The colour submenu goes with the edit menu.
MapGraphicsItem::~MapGraphicsItem()
{
    if (m_live) {
        m_live->hide();
        delete m_live;
        m_live = nullptr;
    }
    delete m_editMenu;
    delete m_viewMenu;
}

// Takes over name, colour and link, but does not move the item.
void MapGraphicsItem::SetPoint(const CEmapPointBean& point)
{
    m_point = point;
    RefreshIcon();
}

// Falls back to a general hot spot picture when the channel is not found or has no icon, so the
// item keeps a size and can be clicked. In the first case m_chnType stays CHN_TYPE_NONE, which
// tells MapFilters to go by the stored kind.
void MapGraphicsItem::RefreshIcon()
{
    m_chnType = CHN_TYPE_NONE;
    m_overlays.clear();
    if (IsZone()) {
        m_icon.load(QStringLiteral(":/piccommon/minibtn/hot_area.png"));
    } else {
        CChannelBean channel;
        channel.type = m_point.nChnType;
        if (svc()->GetChnInfo(m_point.lLinkId, channel) != 0) {
            m_icon.load(QStringLiteral(":/piccommon/minibtn/hot_point.png"));
        } else {
            // A spot stored as a device stays one, whatever type the lookup returned.
            m_chnType = channel.type;
            if (m_point.nChnType == CHN_TYPE_DEVICE)
                m_chnType = CHN_TYPE_DEVICE;
            m_icon.load(GetTreeNodeIcon(channel));
            if (m_icon.isNull())
                m_icon.load(QStringLiteral(":/piccommon/minibtn/hot_point.png"));
            if (m_point.nCloud != 0)
                m_overlays << QPixmap(QStringLiteral(":/piccommon/status/cloud_sign.png"));
        }
    }
    // Must come before m_iconRect changes: boundingRect is computed from it, and the scene has to
    // be told while the old bounds still hold.
    prepareGeometryChange();
    m_iconRect = QRectF(0, 0, m_icon.width(), m_icon.height());
    setToolTip(QString::fromStdString(m_point.strName));
    update();
}

// Runs on first need and does its work once, so callers may call it freely. The order of the view
// menu matters, since a double click triggers its first action.
void MapGraphicsItem::BuildMenus()
{
    if (m_editMenu)
        return;
    m_editMenu = new CustomMenu;
    m_viewMenu = new CustomMenu;
    m_colorMenu = m_editMenu->addMenu(tr("Color"));
    m_colorMenu->setWindowFlags(m_colorMenu->windowFlags() | Qt::NoDropShadowWindowHint);
    m_colorGroup = new QActionGroup(this);
    // Actions are added in the order of the colour codes, and onChangeColor turns an action's
    // index back into its code: the third action is code 2.
    for (int code = 0; code < kMapColorCount; ++code) {
        QAction* a = m_colorMenu->addAction(GetMapColorText(code));
        m_colorGroup->addAction(a);
    }
    connect(m_colorGroup, &QActionGroup::triggered, this, &MapGraphicsItem::onChangeColor);
    // Queued, so that the deletion starts from the event loop and not within the signal of a menu
    // that this item owns.
    m_deleteAction = m_editMenu->addAction(tr("Delete"));
    connect(m_deleteAction, &QAction::triggered, this, &MapGraphicsItem::deleteActionTriggered,
            Qt::QueuedConnection);

    m_liveAction = new QAction(tr("Live View"), this);
    m_playbackAction = new QAction(tr("Playback"), this);
    m_showAlarmAction = new QAction(tr("Show Alarm Info"), this);
    m_clearAlarmAction = new QAction(tr("Clear Alarm"), this);
    m_outputAction = new QAction(tr("Clear"), this);
    m_wallAction = new QAction(tr("Play To Video Wall"), this);
    connect(m_liveAction, &QAction::triggered, this, &MapGraphicsItem::preview);
    connect(m_playbackAction, &QAction::triggered, this, &MapGraphicsItem::playback);
    connect(m_showAlarmAction, &QAction::triggered, this,
            &MapGraphicsItem::showAlarmActionTriggered);
    connect(m_clearAlarmAction, &QAction::triggered, this,
            &MapGraphicsItem::clearAlarmActionTriggered);
    connect(m_outputAction, &QAction::triggered, this, &MapGraphicsItem::slotAlarmOutputControl);
    connect(m_wallAction, &QAction::triggered, this, &MapGraphicsItem::slot_liveView2TVWall);
    // A zone's view menu stays empty; mousePressEvent does not open it either.
    if (IsZone())
        return;
    CChannelBean channel;
    channel.type = m_point.nChnType;
    const int rc = svc()->GetChnInfo(m_point.lLinkId, channel);
    if (rc == 0 && channel.type == CHANNEL_TYPE_VIDEO && m_point.nChnType != CHN_TYPE_DEVICE) {
        m_viewMenu->addAction(m_liveAction);
        m_viewMenu->addAction(m_playbackAction);
        m_viewMenu->addAction(m_wallAction);
    }
    // A video channel gets live view, playback and video wall before these two; another spot
    // starts with the alarm actions.
    m_viewMenu->addAction(m_showAlarmAction);
    m_viewMenu->addAction(m_clearAlarmAction);
    const int type = rc == 0 ? channel.type : m_point.nChnType;
    if (type == CHN_TYPE_ALARM_OUT) {
        // An alarm output keeps a single action. clear() does not delete the others, as they
        // belong to this item and not to the menu. The text stays "Unknown" until
        // RefreshOutputState has read the state.
        m_viewMenu->clear();
        m_outputAction->setText(tr("Unknown"));
        m_viewMenu->addAction(m_outputAction);
    }
}

QString MapGraphicsItem::ShownName() const
{
    return QFontMetrics(QApplication::font())
        .elidedText(QString::fromStdString(m_point.strName), Qt::ElideRight, kNameWidth);
}

// A strip centred below the icon, at least 40 wider than it. With an icon 24 wide and a text of
// 50, the width is 64 and x is 12 - 32 = -20; a text of 100 gives 100 and -38. The 4 added to the
// text leaves it some room.
QRectF MapGraphicsItem::NameRect() const
{
    const qreal w = m_iconRect.width();
    const qreal text = QFontMetrics(QApplication::font()).horizontalAdvance(ShownName()) + 4;
    const qreal width = qMax(w + 40, text);
    return QRectF(w / 2 - width / 2, m_iconRect.height() + 10, width, 15);
}

// Has to cover what paint draws, or traces stay behind when the item moves. The margin of 20 holds
// the outline and its tip, and the name is united in because a long one reaches past it.
QRectF MapGraphicsItem::boundingRect() const
{
    return QRectF(-20, -20, m_iconRect.width() + 40, m_iconRect.height() + 50) | NameRect();
}

// Only the icon counts for clicks; mousePressEvent ignores presses on the name or the margin, so
// they can reach what lies beneath.
QPainterPath MapGraphicsItem::shape() const
{
    QPainterPath path;
    path.addRoundedRect(m_iconRect, 5, 5);
    return path;
}

void MapGraphicsItem::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    painter->setRenderHint(QPainter::Antialiasing, true);
    QColor border, fill, selBorder, selFill;
    GetMapColors(m_point.nColor, border, fill, selBorder, selFill);
    const bool selected = isSelected();
    const QPen pen(selected ? selBorder : border);
    painter->setPen(pen);
    painter->setBrush(QBrush(selected ? selFill : fill, Qt::SolidPattern));
    const qreal w = m_iconRect.width();
    const qreal h = m_iconRect.height();
    QPainterPath outline;
    if (IsZone()) {
        // With a 24 by 24 icon the frame is 30 by 28 from (-3, -2), and the pointer has its base
        // at y 25 and its tip at (12, 31). The base lies 1 inside the frame, so that united()
        // makes one outline of both.
        const QRectF b(-3, -2, w + 6, h + 4);
        outline.addRect(b);
        QPolygonF pointer;
        pointer << QPointF(b.x() + b.width() / 2 + 6, b.y() + b.height() - 1)
                << QPointF(b.x() + b.width() / 2, b.y() + b.height() + 5)
                << QPointF(b.x() + b.width() / 2 - 6, b.y() + b.height() - 1);
        QPainterPath tip;
        tip.addPolygon(pointer);
        tip.closeSubpath();
        outline = outline.united(tip);
    } else {
        // The tip of the pin is tangent to the ellipse. 2.828 is twice the root of 2, which gives
        // the points at 45 degrees; 1.414 gives the point below where the tangents meet. For a 24
        // by 24 icon the ellipse is 30 by 30 around (12, 12), the side points are about (22.6,
        // 22.6) and (1.4, 22.6), and the tip is (12, 33.2).
        const QRectF e(-3, -3, w + 6, h + 6);
        outline.addEllipse(e);
        const QPointF c = e.center();
        QPolygonF pin;
        pin << c << c + QPointF(e.width() / 2.828, e.height() / 2.828)
            << QPointF(c.x(), c.y() + e.height() / 1.414)
            << c + QPointF(-e.width() / 2.828, e.height() / 2.828) << c;
        QPainterPath tip;
        tip.addPolygon(pin);
        outline = outline.united(tip);
    }
    painter->drawPath(outline);
    painter->drawPixmap(m_iconRect.toRect(), m_icon);
    for (const QPixmap& overlay : m_overlays)
        painter->drawPixmap(m_iconRect.toRect(), overlay);
    if (m_dotVisible)
        painter->drawPixmap(QPointF(w, -5), m_alarmDot);
    painter->setPen(pen);
    painter->drawText(NameRect(), Qt::AlignCenter, ShownName());
}

bool MapGraphicsItem::IsBlinking() const
{
    return m_blink->isActive();
}

// Clears the dot as well, since the timer may stop while it is shown and nothing would then take
// it away.
void MapGraphicsItem::StopBlinking()
{
    m_blink->stop();
    m_dotVisible = false;
    update();
}

// Edit mode shows no alarms. On the way back to preview the state is asked from the library again,
// so alarms that came or went meanwhile are seen.
void MapGraphicsItem::setReviewMode(bool preview)
{
    m_preview = preview;
    if (!preview) {
        m_alarm = false;
        StopBlinking();
        return;
    }
    std::list<long long> alarms;
    svc()->EmapGetRelatedAlarm(m_point.lId, alarms);
    SetAlarmState(!alarms.empty());
}

void MapGraphicsItem::SetAlarmState(bool alarming)
{
    m_alarm = alarming;
    if (alarming) {
        // Starting a running timer begins its interval anew, so frequent alarm reports could keep
        // the dot from ever changing.
        if (!m_blink->isActive())
            m_blink->start();
    } else {
        StopBlinking();
    }
}

void MapGraphicsItem::ShowHideDot()
{
    m_dotVisible = !m_dotVisible;
    update();
}

// Hides and shows an open live window without closing it. m_liveHidden remembers that it was
// hidden here, and only then is it shown again.
void MapGraphicsItem::showVideoSlot(bool show)
{
    if (!m_live)
        return;
    if (!show) {
        m_live->hide();
        m_liveHidden = true;
    } else if (m_liveHidden) {
        m_live->show();
        m_liveHidden = false;
    }
}

// Opens the live window or reuses the one already open, for a video channel that is online. If the
// channel has gone offline, an open window is closed before the message appears.
void MapGraphicsItem::preview()
{
    CChannelBean channel;
    if (svc()->GetChnInfo(m_point.lLinkId, channel) != 0 || channel.type != CHANNEL_TYPE_VIDEO)
        return;
    if (!SvcIsOnlineStatus(channel.stateCode)) {
        if (m_live)
            wdtClosedSlot(m_live);
        PageMessages::ShowPop(0, TxtErrCode::GetInstance()->GetErrText(2019));
        return;
    }
    if (!m_live) {
        // The limit is checked only when a window has to be made, so playing again in an open one
        // works even when the limit is reached.
        if (m_canvas && m_canvas->CountLiveWindows() >= kMaxLiveWindows) {
            PageMessages::ShowPop(
                0, tr("Up to %1 channels of live video are allowed.").arg(kMaxLiveWindows));
            return;
        }
        m_live = new WidgetForm(true, m_canvas ? m_canvas->View() : nullptr,
                                Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
        connect(m_live, &WidgetForm::wdtClosedSelf, this, &MapGraphicsItem::wdtClosedSlot);
        connect(m_live, &WidgetForm::closePlayView, this, &MapGraphicsItem::closePlayView);
    }
    m_live->SetTitle(QString::fromStdString(m_point.strName));
    m_live->GetPlayDlg()->PlayLive(m_point.lLinkId);
    // The item does not place or show the window itself; it hands it over by this signal.
    emit openVideo(m_live, this);
    m_liveHidden = false;
    emit wdtStatusChanged();
}

void MapGraphicsItem::playback()
{
    emit playbackSig(m_point.lLinkId);
}

void MapGraphicsItem::slot_liveView2TVWall()
{
    emit sig_playLiveToTVWall(m_point.lLinkId);
}

void MapGraphicsItem::showAlarmActionTriggered()
{
    emit showAlarmDlgSig(m_point.lId);
}

void MapGraphicsItem::clearAlarmActionTriggered()
{
    emit clearAlarmSig(this, true);
}

void MapGraphicsItem::deleteActionTriggered()
{
    emit deleteItemSelf(this);
}

// Asks the library for this output's state, through a list of one that is read back after the
// call, and names the action for what a click would do: "Clear" for a triggered output, "Trigger"
// for a cleared one. BuildMenus is called first because the action must exist.
void MapGraphicsItem::RefreshOutputState()
{
    std::list<CChannelBean> outputs(1);
    outputs.front().type = 4;
    outputs.front().chnId = m_point.lLinkId;
    outputs.front().name = m_point.strName;
    svc()->GetAlarmOutputStatus(outputs);
    m_point.outStatus.lChnId = m_point.lLinkId;
    m_point.outStatus.nStatus = outputs.front().alarmOutState;
    BuildMenus();
    if (m_point.outStatus.nStatus == ALARM_OUT_TRIGGERED)
        m_outputAction->setText(tr("Clear"));
    else if (m_point.outStatus.nStatus == ALARM_OUT_CLEARED)
        m_outputAction->setText(tr("Trigger"));
}

// Sends the opposite of the last state read. In any other state action stays -1 and nothing is
// sent.
void MapGraphicsItem::slotAlarmOutputControl()
{
    int action = -1;
    if (m_point.outStatus.nStatus == ALARM_OUT_TRIGGERED)
        action = ALARM_OUT_ACTION_CLEAR;
    else if (m_point.outStatus.nStatus == ALARM_OUT_CLEARED)
        action = ALARM_OUT_ACTION_TRIGGER;
    if (action < 0)
        return;
    std::list<CChannelBean> outputs(1);
    outputs.front().type = CHANNEL_TYPE_ALARM_OUT;
    outputs.front().chnId = m_point.lLinkId;
    outputs.front().name = m_point.strName;
    outputs.front().alarmOutState = m_point.outStatus.nStatus;
    const int rc = svc()->SetAlarmOutputStatus(action, outputs);
    if (rc != 0)
        PageMessages::ShowError(rc);
    // The state as the output reports it now, for the next menu.
    m_point.outStatus.nStatus = outputs.front().alarmOutState;
}

void MapGraphicsItem::onChangeColor(QAction* action)
{
    SaveColor(m_colorGroup->actions().indexOf(action));
}

// Changes a copy and sends that, so a refused change leaves m_point and the colour on screen as
// they were.
void MapGraphicsItem::SaveColor(int code)
{
    CEmapPointBean changed = m_point;
    changed.nColor = code;
    const int rc = svc()->EmapModifyElement(changed);
    if (rc != 0) {
        // What the map shows is what is stored.
        PageMessages::ShowError(rc);
    } else {
        m_point.nColor = code;
    }
    update();
}

// deleteLater is used because this runs from the window's own signal, where a direct delete would
// destroy the sender. m_live is set to null at once, so the next preview makes a new window and
// listeners of wdtStatusChanged no longer find this one.
void MapGraphicsItem::wdtClosedSlot(WidgetForm*)
{
    if (m_live) {
        m_live->hide();
        m_live->deleteLater();
        m_live = nullptr;
    }
    m_liveHidden = true;
    emit wdtStatusChanged();
}

void MapGraphicsItem::closePlayView()
{
    if (!m_live)
        return;
    PageMessages::ShowPop(
        1, tr("%1 is disconnected from the network.").arg(QString::fromStdString(m_point.strName)));
    m_live->close();
}

// A left press closes the alarm dialog by signal; another button asks that this item alone be
// selected. A right press then opens the menu of the mode, except on a zone in preview, which
// falls through to the base class.
void MapGraphicsItem::mousePressEvent(QGraphicsSceneMouseEvent* event)
{
    if (!shape().contains(event->pos())) {
        event->ignore();
        return;
    }
    if (event->button() == Qt::LeftButton)
        emit closeAlarmSig();
    else
        emit selectOne(this);
    if (event->button() == Qt::RightButton && (!m_preview || !IsZone())) {
        setSelected(true);
        update();
        BuildMenus();
        if (!m_preview) {
            m_editMenu->exec(QCursor::pos());
        } else {
            // The output's state is read each time the menu opens, as it may have changed since. A
            // kind found in either field is enough, so an output whose channel was not resolved is
            // covered too.
            if (m_chnType == CHN_TYPE_ALARM_OUT || m_point.nChnType == CHN_TYPE_ALARM_OUT)
                RefreshOutputState();
            m_viewMenu->exec(QCursor::pos());
        }
        update();
        return;
    }
    QGraphicsItem::mousePressEvent(event);
}

// Drags in edit mode only, and not while Shift is held. With the pointer on the picture the base
// class moves the item; off it, the item is put at the edge. On a picture 800 wide with an icon 24
// wide, maxX is 776, so a pointer at (900, 300) puts the item at (776, 300), if the height allows.
void MapGraphicsItem::mouseMoveEvent(QGraphicsSceneMouseEvent* event)
{
    if (m_preview || (event->modifiers() & Qt::ShiftModifier))
        return;
    if (!scene()) {
        QGraphicsItem::mouseMoveEvent(event);
        return;
    }
    const QRectF s = scene()->sceneRect();
    const QPointF p = event->scenePos();
    const qreal maxX = s.right() - m_iconRect.width();
    const qreal maxY = s.bottom() - m_iconRect.height();
    const bool outX = p.x() < s.left() || p.x() > s.right();
    const bool outY = p.y() < s.top() || p.y() > s.bottom();
    if (!outX && !outY) {
        QGraphicsItem::mouseMoveEvent(event);
    } else {
        const qreal x = outX ? (p.x() < s.left() ? s.left() : maxX) : qBound(s.left(), p.x(), maxX);
        const qreal y = outY ? (p.y() < s.top() ? s.top() : maxY) : qBound(s.top(), p.y(), maxY);
        setPos(x, y);
    }
    // The whole icon stays on the picture.
    setPos(qBound(s.left(), pos().x(), maxX), qBound(s.top(), pos().y(), maxY));
}

// The position is stored once, on release, not at each move. It is compared in whole numbers: at x
// 100.7 with 100 stored, int() gives 100 and, if y agrees too, nothing is written.
void MapGraphicsItem::mouseReleaseEvent(QGraphicsSceneMouseEvent* event)
{
    if (!m_preview && (int(pos().x()) != m_point.nX || int(pos().y()) != m_point.nY)) {
        CEmapPointBean moved = m_point;
        moved.nX = int(pos().x());
        moved.nY = int(pos().y());
        const int rc = svc()->EmapModifyElement(moved);
        if (rc != 0) {
            // The item goes back to where the library keeps it.
            setPos(m_point.nX, m_point.nY);
            PageMessages::ShowError(rc);
            QGraphicsItem::mouseReleaseEvent(event);
            return;
        }
        // Taken over only now that the library has accepted the move.
        m_point = moved;
    }
    QGraphicsItem::mouseReleaseEvent(event);
    update();
    if (event->button() == Qt::LeftButton)
        emit selectOrignals();
}

// A zone leads to its map in both modes. A hot spot reacts in preview only and runs the first
// action of its view menu: "Live View" for a video channel, "Show Alarm Info" for an alarm input.
void MapGraphicsItem::mouseDoubleClickEvent(QGraphicsSceneMouseEvent*)
{
    if (IsZone()) {
        emit backToSlefMap(m_point.lId);
        return;
    }
    BuildMenus();
    if (m_preview && !m_viewMenu->actions().isEmpty())
        m_viewMenu->actions().first()->trigger();
}

#include "moc_map_graphics_item.cpp"
