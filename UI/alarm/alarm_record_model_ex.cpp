/*
 * Backs a table of recent alarms with a record list that belongs to someone else, and opens
 * floating video previews for the alarms' sources. Filtering hides rows in the view and leaves the
 * model alone, so a row number is always the index into the record list. Checks are held by alarm
 * id and preview windows by source id, so neither depends on row order. The delegate stores the
 * preview cells it paints in the view, whose hit test reads them back, so an icon must have been
 * painted before it can be pressed. Whether a source has video is cached, filled by a direct read
 * or by one on a worker thread.
 */
#include "alarm/alarm_record_model_ex.h"

#include "common/client_log.h"
#include "common/picture_cache.h"
#include "dialogs/pop_info.h"
#include "skin/style_sheet.h"
#include "skin/txt_err_code.h"
#include "texts/alarm_texts.h"
#include "video/video_play_dlg.h"
#include "video/widget_form.h"

#include "service_manager.h"

#include <QCursor>
#include <QDateTime>
#include <QFutureWatcher>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QtConcurrentRun>

#include <list>

namespace {

// Must equal the number of header labels set in the model's constructor; the level and preview
// indices are positions in that same list.
constexpr int kColumnCount = 7;
constexpr int kLevelColumn = 4;
constexpr int kPreviewColumn = 6;
// The owners keep at most 300 rows (the latest list's cap).
constexpr int kPreviewRows = 300;

// Door stations carry a camera over their door.
bool IsDoorStation(int kind)
{
    return kind == DEV_SUB_CLOUD_DOOR_STATION || kind == DEV_SUB_DOOR_STATION;
}

// Gap between a preview window and the panel it opens beside.
constexpr int kPreviewGap = 8;

// What a read of a source's kind found: the library knows no such source, or
// whether it has video.
enum class SourceVideoRead { Gone, NoVideo, Video };

// A store read: any thread. A channel id gives the channel and its device; a
// device id gives the device twice.
SourceVideoRead readSourceVideo(qint64 sourceId)
{
    CServiceManager* svc = CServiceManager::GetInstance();
    CChannelBean channel;
    CDeviceBean device;
    // Both lookups must succeed: a channel whose device cannot be read counts as gone too.
    if (svc->GetChnInfo(sourceId, channel) != 0 || svc->DevGetElement(sourceId, device) != 0)
        return SourceVideoRead::Gone;
    bool video = IsDoorStation(device.kind);
    // Equal ids mean the source is the device itself, so its class decides; otherwise the
    // channel's type does. A door station has video either way.
    if (channel.chnId == device.id)
        video = video || device.devClass == DEVICE_TYPE_ENCODER;
    else
        video = video || channel.type == CHANNEL_TYPE_VIDEO;
    return video ? SourceVideoRead::Video : SourceVideoRead::NoVideo;
}

} // namespace

// ---------------------------------------------------------------------------
// ALarmRecordModelEx

ALarmRecordModelEx::ALarmRecordModelEx(QTableView* view, QList<CAlarmBean>* records,
                                       QObject* parent)
    : ModelEx(qobject_cast<TableViewEx*>(view), parent)
    , m_pPreviewParent(view)
    , m_pView(view)
    , m_pRecords(records)
{
    // open_latest_pic may cross threads on its way to the picture pane.
    qRegisterMetaType<N_TIME_T>("N_TIME_T");
    qRegisterMetaType<ALARM_TYPE_E>("ALARM_TYPE_E");
    // Starts unfiltered, with the types the library lists and all five levels. The owner narrows
    // these two lists and then calls SetFilter to apply them.
    m_typeList = EveryType();
    m_levelList = {0, 1, 2, 3, 4};
    m_headerLabels = QStringList{kCheckLabel,      tr("Alarm Time"),  tr("Alarm Source"),
                                 tr("Alarm Type"), tr("Alarm Level"), tr("Remarks"),
                                 tr("Preview")};
    connect(this, &ModelEx::changePos, this, &ALarmRecordModelEx::OnChangePos);
    connect(this, &ModelEx::sigSetAllChecked, this, &ALarmRecordModelEx::slotSetAllChecked);
}

ALarmRecordModelEx::~ALarmRecordModelEx()
{
    // No read outlives the table: the library may be shut down next.
    m_reader.waitForDone();
}

int ALarmRecordModelEx::rowCount(const QModelIndex&) const
{
    return m_pRecords ? m_pRecords->size() : 0;
}

int ALarmRecordModelEx::columnCount(const QModelIndex&) const
{
    return kColumnCount;
}

QVariant ALarmRecordModelEx::data(const QModelIndex& index, int role) const
{
    // The list can shrink outside the model, so an index may outlive its record; such a row gives
    // an empty value instead of a read past the end.
    if (!index.isValid() || index.column() < 0 || !m_pRecords
        || index.row() >= m_pRecords->size()) {
        return QVariant();
    }
    const CAlarmBean& alarm = m_pRecords->at(index.row());
    if (role == TEXT_ROLE) {
        switch (index.column()) {
        case 0: return QString();
        case 1: return QString::fromUtf8(alarm.alarmTime.c_str());
        case 2: return GetAlarmSourceText(alarm.sourceName, alarm.sourceDetail);
        case 3: return GetAlarmTypeText(alarm.type, alarm.subType);
        // The level has no text here because AlarmDelegate draws it together with its coloured
        // square. Remarks and preview give no text either.
        default: return QVariant();
        }
    }
    // Tells whether the alarm has a picture. This is separate from HasVideo, which decides whether
    // the preview icon is drawn.
    if (role == Qt::UserRole && index.column() == kPreviewColumn)
        return alarm.hasPicture != 0;
    if (role == Qt::CheckStateRole && index.column() == 0)
        return int(m_checkList.contains(alarm.id) ? Qt::Checked : Qt::Unchecked);
    return ModelEx::data(index, role);
}

bool ALarmRecordModelEx::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (!index.isValid())
        return false;
    // Edits other than a check in column 0 of an existing row change nothing but still return
    // true; an invalid index is what returns false.
    if (role != Qt::CheckStateRole || index.column() != 0 || !m_pRecords
        || index.row() >= m_pRecords->size()) {
        return true;
    }
    const bool before = m_bAllChecked;
    const qint64 id = m_pRecords->at(index.row()).id;
    const int state = value.toInt();
    if (state == Qt::Unchecked) {
        m_checkList.removeOne(id);
        emit dataChanged(index, index);
    } else if (state == Qt::Checked) {
        m_checkList.append(id);
        emit dataChanged(index, index);
    }
    // UpdateAllChecked changes the flag without a signal, so the value saved above is compared
    // with the new one and listeners hear only of real changes.
    UpdateAllChecked(false);
    if (m_bAllChecked != before)
        emit AllCheckedChanged(m_bAllChecked);
    return true;
}

bool ALarmRecordModelEx::IsHidden(int row) const
{
    // Without a view no row counts as hidden.
    return m_pView && m_pView->isRowHidden(row);
}

bool ALarmRecordModelEx::AnyRowVisible() const
{
    const int rows = rowCount();
    for (int row = 0; row < rows; ++row) {
        if (!IsHidden(row))
            return true;
    }
    return false;
}

QList<ALARM_TYPE_E> ALarmRecordModelEx::EveryType()
{
    QList<ALARM_TYPE_E> every;
    // Covers nine groups, 5000 to 5008 inclusive. A type listed in two groups would appear twice,
    // which does not matter to the contains tests made on the result.
    for (int group = 5000; group <= 5008; ++group) {
        std::list<long long> types;
        CServiceManager::GetInstance()->GetAlarmType(group, types);
        for (long long type : types)
            every.append(ALARM_TYPE_E(type));
    }
    return every;
}

void ALarmRecordModelEx::SetFilter(const QString&)
{
    if (!m_pView || !m_pRecords)
        return;
    const int rows = m_pRecords->size();
    for (int row = 0; row < rows; ++row) {
        const CAlarmBean& alarm = m_pRecords->at(row);
        // Panel and door alarms are listed by their sub-types.
        const bool typeShown = m_typeList.contains(alarm.type)
                               || ((alarm.type == 701 || alarm.type == 801)
                                   && m_typeList.contains(alarm.subType));
        // Level and type must both match. An alarm of type 801 is shown when its subType is
        // listed, even if 801 itself is not, provided its level is in m_levelList.
        const bool show = m_levelList.contains(alarm.level) && typeShown;
        // Hidden equal to show means the row is in the wrong state, so rows already right are not
        // touched.
        if (m_pView->isRowHidden(row) == show)
            m_pView->setRowHidden(row, !show);
    }
    // Hidden rows keep their checks but no longer count, so the all-checked state can change
    // although no check did.
    SyncAllChecked();
}

// Changes the flag silently; a caller that has listeners to inform must compare the old and new
// values itself.
void ALarmRecordModelEx::UpdateAllChecked(bool toggleIfNone)
{
    if (!m_pRecords || m_pRecords->isEmpty() || !AnyRowVisible()) {
        if (toggleIfNone)
            m_bAllChecked = !m_bAllChecked;
        return;
    }
    // Assumes all are checked and gives up at the first visible row that is not. With three rows,
    // row 1 hidden and the ids of rows 0 and 2 checked, the result is true; once row 1 is shown
    // again unchecked, it is false.
    m_bAllChecked = true;
    const int rows = m_pRecords->size();
    for (int row = 0; row < rows; ++row) {
        if (IsHidden(row))
            continue;
        if (m_checkList.isEmpty() || !m_checkList.contains(m_pRecords->at(row).id)) {
            m_bAllChecked = false;
            return;
        }
    }
}

// Differs from UpdateAllChecked(false) when no row is visible: that call leaves the flag as it
// was, while this one drops it to false and announces the change.
void ALarmRecordModelEx::SyncAllChecked()
{
    if (AnyRowVisible() && !m_checkList.isEmpty()) {
        const bool before = m_bAllChecked;
        UpdateAllChecked(false);
        if (m_bAllChecked != before)
            emit AllCheckedChanged(m_bAllChecked);
    } else if (m_bAllChecked) {
        m_bAllChecked = false;
        emit AllCheckedChanged(false);
    }
}

void ALarmRecordModelEx::ToggleAllChecked()
{
    // Must run before the list is cleared, because it reads the present checks to decide which way
    // to toggle.
    UpdateAllChecked(true);
    // Clears the checks of hidden rows as well, so that no row the user cannot see stays checked.
    m_checkList.clear();
    if (!m_pRecords || m_pRecords->isEmpty() || !AnyRowVisible())
        return;
    // With two of three visible rows checked the flag is false here: all three ids are added and
    // the flag becomes true. With all three checked the list stays empty and the flag becomes
    // false.
    if (!m_bAllChecked) {
        const int rows = m_pRecords->size();
        for (int row = 0; row < rows; ++row) {
            if (!IsHidden(row))
                m_checkList.append(m_pRecords->at(row).id);
        }
    }
    m_bAllChecked = !m_bAllChecked;
    RefreshModel();
}

void ALarmRecordModelEx::OnChangePos(int a, int b)
{
    if (!m_pRecords || a < 0 || b < 0 || a >= m_pRecords->size() || b >= m_pRecords->size())
        return;
    // Reorders the owner's own list, so the owner sees the new order too. Checks follow their
    // records because they are held by id.
    m_pRecords->swapItemsAt(a, b);
}

// Sets the flag and announces it even when it is unchanged; the checks in m_checkList are not
// touched.
void ALarmRecordModelEx::slotSetAllChecked(bool on)
{
    m_bAllChecked = on;
    emit AllCheckedChanged(on);
}

N_TIME_T ALarmRecordModelEx::AlarmSeconds(const CAlarmBean& alarm)
{
    // The text carries no zone, so Qt reads it as local time and the conversion below allows for
    // the zone's offset.
    const QDateTime time = QDateTime::fromString(QString::fromUtf8(alarm.alarmTime.c_str()),
                                                 QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    return time.toMSecsSinceEpoch() / 1000;
}

void ALarmRecordModelEx::OnGetAlarmInfoSlot(int row)
{
    if (!m_pRecords || row < 0 || row >= m_pRecords->size())
        return;
    const CAlarmBean& alarm = m_pRecords->at(row);
    emit open_latest_pic(alarm.sourceId, AlarmSeconds(alarm), alarm.type, alarm.subType);
}

// Tests that the source exists, is online and has a parent, then chooses between a recording and
// live video, and last creates or reuses the source's window. A failed test ends the call before
// any window is touched.
void ALarmRecordModelEx::openPreviewSlot(int row)
{
    if (!m_pRecords || row < 0 || row >= m_pRecords->size())
        return;
    const qint64 sourceId = m_pRecords->at(row).sourceId;
    CDeviceBean device;
    if (CServiceManager::GetInstance()->DevGetElement(sourceId, device) != 0) {
        PopInfo::GetInstance()->ShowMsg(PopMsg(0, tr("The device does not exist.")));
        return;
    }
    if (!SvcIsOnlineStatus(device.status)) {
        PopInfo::GetInstance()->ShowMsg(PopMsg(0, tr("The device is offline.")));
        return;
    }
    // Unlike the two tests above, this one ends the call without a message.
    if (device.parentId == -1)
        return;
    const QString title = QString::fromStdString(device.name);

    // Door stations keep what happened at the door: their preview plays the
    // recording around the alarm when there is one, else live video.
    bool playback = false;
    int start = 0;
    int end = 0;
    std::list<CRecordBean> records;
    if (IsDoorStation(device.kind)) {
        const N_TIME_T alarmTime = AlarmSeconds(m_pRecords->at(row));
        CAlarmParam param;
        CServiceManager* svc = CServiceManager::GetInstance();
        svc->GetSysConfig(SysConfigId::ALARM, &param);
        // An alarm at second 1000 with 10 seconds before and 20 after is searched from 990 to
        // 1020.
        start = int(alarmTime - param.recordBeforeSeconds);
        end = int(alarmTime + param.recordAfterSeconds);
        const int rc = svc->AvSearchRecord(sourceId, SVC_RECORD_SRC_DEVICE, RECORD_TYPE_ALL, start,
                                           end, records);
        // A failed or empty search shows its message but does not end the call: playback stays
        // false and a new window opens with live video.
        if (rc != 0) {
            PopInfo::GetInstance()->ShowMsg(PopMsg(0, TxtErrCode::GetInstance()->GetErrText(rc)));
        } else if (records.empty()) {
            PopInfo::GetInstance()->ShowMsg(
                PopMsg(1, tr("No recording found within the specified period of time.")));
        } else {
            playback = true;
        }
    }

    // One window per source: a second press for the same source finds the first window here
    // instead of opening another.
    WidgetForm* window = m_previewWindows.value(sourceId, nullptr);
    if (!window) {
        // The flags before the pane exists: set afterwards, the stays-on-top
        // hint made the X server drop the pane's video area, which then
        // showed one frame while every new one raised X errors.
        window = new WidgetForm(!playback, m_pPreviewParent,
                                Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
        if (playback)
            window->GetPlayDlg()->PlayRecord(sourceId, start, end, records);
        else
            window->GetPlayDlg()->PlayLive(sourceId);
        window->SetTitle(title);
        // wdtClosedSelfSlot finds the window's registration through this tag, so it must equal the
        // key used in m_previewWindows.
        window->tag = sourceId;
        connect(window, &WidgetForm::wdtClosedSelf, this, &ALarmRecordModelEx::wdtClosedSelfSlot);
        connect(window, &WidgetForm::closePlayView, this, &ALarmRecordModelEx::closePlayView);
        // Placed before it is shown, so that it does not appear elsewhere first and then jump.
        MovePreviewToCursor(window);
        window->show();
        m_previewWindows.insert(sourceId, window);
    } else {
        // In an open window a found recording replaces what is playing; without one the window
        // goes on as it is and is just moved and raised.
        if (playback)
            window->GetPlayDlg()->PlayRecord(sourceId, start, end, records);
        MovePreviewToCursor(window);
    }
    window->raise();
}

void ALarmRecordModelEx::MovePreviewToCursor(QWidget* window) const
{
    const QPoint cursor = QCursor::pos();
    if (m_pPreviewAnchor && m_pPreviewAnchor->isVisible()) {
        // The panel stays on top of every window: a preview behind it would
        // be half hidden.
        QScreen* screen = m_pPreviewAnchor->screen();
        // Without a screen this is a null rectangle, for which PositionBeside skips its final
        // fitting step.
        const QRect available = screen ? screen->availableGeometry() : QRect();
        window->move(PositionBeside(window->frameGeometry().size(),
                                    m_pPreviewAnchor->frameGeometry(), cursor, available));
        return;
    }
    // With the cursor at x 1000 and a window 400 wide, the left edge goes to 1000 - 400 - 48 =
    // 552. The call below then corrects the height alone.
    window->move(cursor.x() - window->width() - 48, cursor.y());
    PlacePreviewWindow(window);
}

QPoint ALarmRecordModelEx::PositionBeside(const QSize& window, const QRect& panel,
                                          const QPoint& cursor, const QRect& screen)
{
    // QRect::right() is left + width - 1, hence the + 1 wherever a true edge is needed. On a
    // screen from 0 to 1919, a 400 wide window beside a panel from 1500 goes to 1500 - 8 - 400 =
    // 1092. For a panel from 300 to 699 the left side would give -108, so it goes right, to 699 +
    // 1 + 8 = 708.
    QPoint pos;
    if (panel.left() - kPreviewGap - window.width() >= screen.left())
        pos = QPoint(panel.left() - kPreviewGap - window.width(), cursor.y());
    else if (panel.right() + 1 + kPreviewGap + window.width() <= screen.right() + 1)
        pos = QPoint(panel.right() + 1 + kPreviewGap, cursor.y());
    else
        pos = QPoint(cursor.x() - window.width() / 2, panel.top() - kPreviewGap - window.height());
    if (!screen.isValid())
        return pos;
    // Whole on the screen; a window larger than the screen keeps its top
    // left corner on it.
    pos.setX(qMax(screen.left(), qMin(pos.x(), screen.right() + 1 - window.width())));
    // With a screen bottom of 1079 and a window 300 high, a cursor at y 900 gives 1079 + 1 - 300 =
    // 780.
    pos.setY(qMax(screen.top(), qMin(pos.y(), screen.bottom() + 1 - window.height())));
    return pos;
}

bool ALarmRecordModelEx::HasVideo(int row) const
{
    if (!m_pRecords || row < 0 || row >= m_pRecords->size())
        return false;
    const qint64 sourceId = m_pRecords->at(row).sourceId;
    const auto known = m_hasVideo.constFind(sourceId);
    if (known != m_hasVideo.constEnd())
        return known.value();
    // On a cache miss the store is read on the calling thread, which is the painting one when the
    // delegate asks. This happens even while a ReadAhead for the same source is still running.
    const SourceVideoRead read = readSourceVideo(sourceId);
    // This answer is not cached, so the source is read again at the next call. Returning true
    // keeps the icon, and a press on it then brings openPreviewSlot's message.
    if (read == SourceVideoRead::Gone)
        return true; // gone: the preview says so
    const bool video = read == SourceVideoRead::Video;
    m_hasVideo.insert(sourceId, video);
    return video;
}

void ALarmRecordModelEx::ReadAhead(qint64 sourceId)
{
    if (m_hasVideo.contains(sourceId) || m_reading.contains(sourceId))
        return;
    // Marked before the read starts, so further alarms from the same source do not start a second
    // read meanwhile.
    m_reading.insert(sourceId);
    auto* watcher = new QFutureWatcher<SourceVideoRead>(this);
    // With this object as context the lambda runs on the model's thread, so m_reading and
    // m_hasVideo need no lock. The worker below captures just the id and does not touch the model.
    connect(watcher, &QFutureWatcherBase::finished, this, [this, watcher, sourceId] {
        watcher->deleteLater();
        m_reading.remove(sourceId);
        const SourceVideoRead read = watcher->result();
        // A source that is gone gets no entry, which leaves HasVideo to read it afresh.
        if (read != SourceVideoRead::Gone)
            m_hasVideo.insert(sourceId, read == SourceVideoRead::Video);
    });
    // Set after the connection is made, so that a read that ends at once cannot finish unnoticed.
    // The model's own pool lets the destructor wait for exactly these reads.
    watcher->setFuture(
        QtConcurrent::run(&m_reader, [sourceId] { return readSourceVideo(sourceId); }));
}

void ALarmRecordModelEx::wdtClosedSelfSlot(WidgetForm* window)
{
    if (!window)
        return;
    // Hidden right away, because deleteLater takes effect only once control is back in the event
    // loop.
    window->hide();
    const qint64 sourceId = window->tag;
    for (auto it = m_previewWindows.begin(); it != m_previewWindows.end();) {
        // erase returns the next entry, so the iterator stays valid; the other branch must step on
        // by itself.
        if (it.key() == sourceId)
            it = m_previewWindows.erase(it);
        else
            ++it;
    }
    // We are inside the window's own close handling.
    window->deleteLater();
}

void ALarmRecordModelEx::hideViewSlot()
{
    // Closing a window removes its registration: walk a copy.
    const QList<WidgetForm*> windows = m_previewWindows.values();
    for (WidgetForm* window : windows) {
        if (window)
            window->close();
    }
    // Leaves no registration behind, whichever of them the closes above have already removed.
    m_previewWindows.clear();
}

void ALarmRecordModelEx::closePlayView()
{
    // sender() is set only while a signal is being delivered; called directly, this slot finds no
    // window and does nothing.
    auto* window = qobject_cast<WidgetForm*>(sender());
    if (!window)
        return;
    PopInfo::GetInstance()->ShowMsg(
        PopMsg(1, tr("%1 is disconnected from the network.").arg(window->GetTitle())));
    window->close();
}

void ALarmRecordModelEx::PlacePreviewWindow(QWidget* window) const
{
    if (!window) {
        UiLog(4, "UI/alarmrecord_latest", __LINE__, QStringLiteral("pPlayWdt is null"));
        return;
    }
    if (!m_pPreviewParent)
        return;
    const int top = m_pPreviewParent->mapToGlobal(QPoint(0, 0)).y();
    const int bottom = top + m_pPreviewParent->height();
    const QRect frame = window->frameGeometry();
    // At most one of the two moves is made, with the bottom edge tested first. For a parent from y
    // 100 to 700, a window 300 high at y 500 would end at 800 and is moved up to 400.
    if (frame.top() + frame.height() > bottom)
        window->move(frame.left(), bottom - frame.height());
    else if (frame.top() < top)
        window->move(frame.left(), top);
}

void ALarmRecordModelEx::OnOpenLatestPicture()
{
    RefreshModel();
}

// ---------------------------------------------------------------------------
// AlarmRecordViewEx

AlarmRecordViewEx::AlarmRecordViewEx(QWidget* parent)
    : TableViewEx(parent)
{
    // An entry not yet painted has top 0 and bottom -2, so no point lies between its edges and the
    // hit test fails. Rows beyond this list have no entry and cannot be hit at all.
    for (int i = 0; i < kPreviewRows; ++i)
        m_previewRects.append(QRect(0, 0, -1, -1));
    // Without tracking, move events arrive only while a button is held and the icon could not
    // react to hovering.
    setMouseTracking(true);
}

bool AlarmRecordViewEx::OnPreviewIcon(int row, const QPoint& pos) const
{
    if (row < 0 || row >= m_previewRects.size())
        return false;
    // Rows without video have no icon.
    const auto* records = qobject_cast<const ALarmRecordModelEx*>(model());
    // With a model of another class this test is skipped and the cell's position alone decides.
    if (records && !records->HasVideo(row))
        return false;
    const QRect& cell = m_previewRects.at(row);
    // These offsets must match where AlarmDelegate::paint draws the icon. For a cell starting at x
    // 600, x from 621 to 643 counts; vertically the whole inside of the cell does, not just the
    // icon's height.
    return pos.x() > cell.left() + 20 && pos.x() < cell.left() + 44 && pos.y() > cell.top()
           && pos.y() < cell.bottom();
}

void AlarmRecordViewEx::mousePressEvent(QMouseEvent* event)
{
    TableViewEx::mousePressEvent(event);
    const QPoint pos = event->localPos().toPoint();
    const QModelIndex index = indexAt(pos);
    if (!index.isValid()) {
        // A press on the empty area below or beside the rows drops the current index.
        if (selectionModel())
            selectionModel()->clearCurrentIndex();
        return;
    }
    if (index.column() == kPreviewColumn && OnPreviewIcon(index.row(), pos)) {
        // Reset before the signal goes out, so a repaint while the preview opens draws the normal
        // icon until the mouse moves again.
        m_nHoverRow = -1;
        emit openPreviewSig(index.row());
    }
}

void AlarmRecordViewEx::mouseMoveEvent(QMouseEvent* event)
{
    // Calls QAbstractItemView directly, so a move handler in TableViewEx would not run.
    QAbstractItemView::mouseMoveEvent(event);
    const QPoint pos = event->localPos().toPoint();
    const QModelIndex index = indexAt(pos);
    // Cleared first, so that each early return below leaves no row marked as hovered.
    m_nHoverRow = -1;
    if (!index.isValid())
        return;
    if (index.column() != kPreviewColumn) {
        setCursor(Qt::ArrowCursor);
        return;
    }
    if (OnPreviewIcon(index.row(), pos)) {
        m_nHoverRow = index.row();
        setCursor(Qt::PointingHandCursor);
    } else {
        setCursor(Qt::ArrowCursor);
    }
    // The data has not changed; this makes the view repaint the cell so that the delegate picks
    // the icon for the new hover state.
    dataChanged(index, index);
}

void AlarmRecordViewEx::mouseDoubleClickEvent(QMouseEvent* event)
{
    // Sent before the base class handles the event, and for the left button only.
    if (event->button() == Qt::LeftButton)
        emit hiddenAlarmList();
    QAbstractItemView::mouseDoubleClickEvent(event);
}

void AlarmRecordViewEx::hideEvent(QHideEvent* event)
{
    TableViewEx::hideEvent(event);
    // Qt also delivers a hide event when a parent widget is hidden, so the signal goes out then
    // too.
    emit hideViewSig();
}

// ---------------------------------------------------------------------------
// AlarmDelegate

AlarmDelegate::AlarmDelegate(QObject* parent, AlarmRecordViewEx* view, QList<CAlarmBean>* records)
    : NoFocusDelegate(parent)
    , m_pView(view)
    , m_pRecords(records)
{
    SetView(view);
}

void AlarmDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const
{
    // The base paints first; drawn later, it could cover the level and the icon.
    NoFocusDelegate::paint(painter, option, index);
    const QPen pen = painter->pen();
    const QRect r = option.rect;
    const int row = index.row();
    const bool inList = m_pRecords && row >= 0 && row < m_pRecords->size();
    const StyleSheet* skin = StyleSheet::GetInstance();

    if (index.column() == kLevelColumn && inList) {
        const int level = m_pRecords->at(row).level;
        painter->setPen(skin->GetColor(StyleId::COLOR_556));
        // drawText takes the baseline, not the top. In a row from 0 to 39 the baseline is (39 -
        // 11) / 2 + 11 = 25. The text starts 36 pixels in, clear of the 11 pixel square that
        // begins at 20.
        painter->drawText(QPoint(r.left() + 36, r.top() + (r.bottom() - r.top() - 11) / 2 + 11),
                          GetAlarmLevelText(level));
        const QColor colour = GetAlarmLevelColor(level);
        painter->setPen(colour);
        painter->setBrush(QBrush(colour, Qt::SolidPattern));
        painter->drawRoundedRect(
            QRect(r.left() + 20, r.top() + (r.bottom() - r.top() - 10) / 2, 11, 11), 2, 2);
        painter->setPen(pen);
    } else if (index.column() == kPreviewColumn && m_pView) {
        // Every painted row keeps its cell: a press may land on any row
        // shown, not only on the one painted last.
        QList<QRect>& rects = m_pView->PreviewRects();
        // A row outside the record list overwrites its old cell with the null rectangle, so a
        // press cannot hit an icon that is no longer drawn.
        if (row >= 0 && row < rects.size())
            rects[row] = inList ? r : QRect(0, 0, -1, -1);
        // Centres a 24 pixel high icon: in a row from 0 to 39 it starts at (39 - 23) / 2 = 8 and
        // ends at 31.
        const int y = r.top() + (r.bottom() - r.top() - 23) / 2;
        const auto* model = qobject_cast<const ALarmRecordModelEx*>(index.model());
        if (!inList || (model && !model->HasVideo(row))) {
            // Nothing to preview: no button.
        } else if (row == m_pView->PreviewHoverRow()) {
            painter->setPen(QPen(skin->GetColor(StyleId::COLOR_660), 1, Qt::SolidLine));
            painter->setBrush(skin->GetColor(StyleId::COLOR_658));
            painter->drawRect(QRect(QPoint(r.left() + 20, y), QPoint(r.left() + 43, y + 23)));
            painter->drawPixmap(
                QPoint(r.left() + 20, y),
                PictureCache::Shared().Get(skin->GetStyle(StyleId::MINIBTN_PLAY_RECORDING_HOVER)));
        } else {
            painter->drawPixmap(
                QPoint(r.left() + 20, y),
                PictureCache::Shared().Get(skin->GetStyle(StyleId::MINIBTN_PLAY_RECORDING_NORMAL)));
        }
        painter->setPen(pen);
    }
}

#include "moc_alarm_record_model_ex.cpp"
#include "widgets/model_ex.h"
