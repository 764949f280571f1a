/*
 * Shows recordings as a tree of channels with their files, marks the one playing and announces the
 * one the user starts. m_store owns the records, and RefreshTree builds the rows from it, each
 * file row carrying the address of its record. A double click or the play button goes through
 * Play, which turns the row back into a record with RecordOf and emits it. Since rows hold
 * addresses, a change to m_store must be followed by RefreshTree. The mark follows the play time
 * when one is set, else the file last started here.
 */
#include "playback/playback_file_view.h"

#include "common/client_log.h"
#include "pane/video_background.h" // the metatypes of the record pointers
#include "playback/records_file_delegate.h"
#include "skin/txt_rc.h"
#include "widgets/treemodel.h"
#include "widgets/treeviewex.h"

#include "service_manager.h"

#include <QHeaderView>
#include <QScrollBar>
#include <QVBoxLayout>

namespace {

// A record that no listed file equals.
CRecordBean noFile()
{
    CRecordBean r;
    r.chnId = -1;
    r.begin = -1;
    r.end = -1;
    r.src = 0;
    r.segmentId = -1;
    return r;
}

} // namespace

const char* const PlaybackFileView::kPlayingSign = ":/piccommon/status/playback_playing_sign.png";

PlaybackFileView::PlaybackFileView(QWidget* parent)
    : QWidget(parent)
    , m_currentFile(noFile())
{
    // Qt needs the pointer type registered to carry it through a queued connection.
    qRegisterMetaType<CRecordBean*>();
    setObjectName(QStringLiteral("PlaybackFileView"));
    resize(270, 447);
    auto* layout = new QVBoxLayout(this);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    m_view = new TreeViewEx(this);
    m_view->setFrameShape(QFrame::NoFrame);
    m_view->header()->hide();
    layout->addWidget(m_view);
    m_model = new TreeModel(m_view, false, this);
    m_view->setModel(m_model);
    m_view->setItemDelegate(new FileItemDelegate(0, m_view));
    // Channel rows are lower than the two-line rows under them.
    m_view->setUniformRowHeights(false);
    m_view->SetButtonsRightAligned(true);
    m_view->SetItemsExpandable(true);
    m_view->setObjectName(QStringLiteral("RecordTreeList"));
    m_view->verticalScrollBar()->setObjectName(QStringLiteral("TimelineScrollbarVertical"));
    connect(m_view, &TreeViewEx::mouse_double_click, this, &PlaybackFileView::OnTreeDoubleClicked);
    connect(m_view, &TreeViewEx::click_left_button, this, &PlaybackFileView::on_pushTreeItemButton);
    RefreshTree();
}

PlaybackFileView::~PlaybackFileView() = default;

QString PlaybackFileView::GetSourcePicture(int source)
{
    switch (source) {
    case RECORD_SRC_CENTER: return QStringLiteral(":/piccommon/status/store_details_normal.png");
    case RECORD_SRC_DEVICE:
    case RECORD_SRC_LOCAL: return QStringLiteral(":/piccommon/tree_node/chn_video.png");
    case RECORD_SRC_BACKUP: return QStringLiteral(":/piccommon/status/store_details_normal.png");
    default: return QString();
    }
}

void PlaybackFileView::RefreshTree()
{
    ++m_refreshes;
    m_model->BeginUpdate(true);
    // The non-const iterators make a store that shares its data with a caller's copy detach first,
    // so the addresses taken below belong to this object's own records.
    for (auto chn = m_store.begin(); chn != m_store.end(); ++chn) {
        if (chn.key() < 0)
            continue;
        CChannelBean bean;
        if (CServiceManager::GetInstance()->GetChnInfo(chn.key(), bean) != 0) {
            UiLog(4, "UI/playback_fileview", __LINE__,
                  QStringLiteral("Fail to Get (chn: %1) channel bean").arg(chn.key()));
            // A channel without information is left out together with its files; the other
            // channels are still listed.
            continue;
        }
        TreeItem node(
            TreeNode(TREE_NODE_CHANNEL, qlonglong(chn.key()), QString::fromStdString(bean.name)));
        TreeItem* parent = m_model->AddItem(node);
        for (auto src = chn.value().begin(); src != chn.value().end(); ++src) {
            for (CRecordBean& record : src.value()) {
                // The record's address serves as the row's id. RecordOf searches for it later, so
                // it holds only while m_store is unchanged.
                TreeItem file(TreeNode(TREE_NODE_NONE,
                                       qulonglong(reinterpret_cast<quintptr>(&record)),
                                       GetRecordTimeRangeText(record)));
                file.iconPath = GetSourcePicture(src.key());
                file.SetButtons({{kPlayButton,
                                  QStringLiteral(":/picblack/minibtn/play_recording_normal.png")}});
                file.SetHoverPictures(
                    {QStringLiteral(":/picblack/minibtn/play_recording_hover.png")});
                bool playing = false;
                if (m_playTime > 0) {
                    // Both ends count as inside, and the source must match too, since two sources
                    // can hold recordings of the same time.
                    playing = record.begin <= m_playTime && m_playTime <= record.end
                              && int(src.key()) == m_playSource;
                    if (playing) {
                        // Remembers the span of the marked file so that SetPlayPos can skip
                        // rebuilding while the position stays within it.
                        m_spanStart = record.begin;
                        m_spanEnd = record.end;
                    }
                } else {
                    // With no play time the mark goes by value and not by address, so it survives
                    // a store filled anew with equal records.
                    playing = record == m_currentFile;
                }
                if (playing)
                    file.overlayPictures = QStringList{QString::fromLatin1(kPlayingSign)};
                m_model->AddItem(file, parent);
            }
        }
    }
    m_model->EndUpdate(false, true);
}

// Replaces the store with one channel's records, cut to the device's day. m_currentFile is kept,
// unlike in SetAllRecords, so a file started earlier is marked again if an equal record comes
// back.
void PlaybackFileView::SetChannelRecords(CHN_ID channel, const QDate& day,
                                         const ChannelRecords& records)
{
    m_playTime = -1;
    m_spanStart = -1;
    m_spanEnd = -1;
    m_channel = channel;
    int begin = 0;
    int end = 0;
    // The device's day may depend on the source, so the first source present is passed, or 0 when
    // there are no records.
    GetDevDayRange(channel, day, begin, end, records.isEmpty() ? 0 : int(records.firstKey()));
    ChannelRecords clipped;
    for (auto src = records.cbegin(); src != records.cend(); ++src) {
        RECORD_LIST& kept = clipped[src.key()];
        // Taken by value because the clipping below changes it and the caller's records are const.
        for (CRecordBean record : src.value()) {
            // The day is half-open. With a day of 1000 to 2000, a record of 900 to 1100 is kept as
            // 1000 to 1100, while one of 2000 to 2100, or one ending at exactly 1000, is dropped.
            if (record.end <= begin || record.begin >= end)
                continue;
            record.begin = std::max(record.begin, begin);
            record.end = std::min(record.end, end);
            kept.push_back(record);
        }
    }
    m_store.clear();
    m_store.insert(channel, clipped);
    RefreshTree();
}

void PlaybackFileView::SetAllRecords(const RecordStore& records)
{
    m_channel = -1;
    m_playTime = -1;
    m_currentFile = noFile();
    m_spanStart = -1;
    m_spanEnd = -1;
    m_store = records;
    RefreshTree();
}

// Builds new lists and does not hand out m_store itself. A shared copy would make the next
// non-const walk here detach, moving the records away from the addresses in the rows.
void PlaybackFileView::GetRecords(RecordStore& out) const
{
    out.clear();
    for (auto chn = m_store.cbegin(); chn != m_store.cend(); ++chn) {
        ChannelRecords& copy = out[chn.key()];
        for (auto src = chn.value().cbegin(); src != chn.value().cend(); ++src)
            copy.insert(src.key(), RECORD_LIST(src.value().begin(), src.value().end()));
    }
}

void PlaybackFileView::SetPlayPos(int time)
{
    m_playTime = time;
    // Rebuilds only when the time leaves the marked span: with 100 to 200 marked, 150 just stores
    // the time and 201 rebuilds. The span of -1 set with new records makes the first real position
    // rebuild.
    if (time < m_spanStart || time > m_spanEnd)
        RefreshTree();
}

void PlaybackFileView::SyncPlayTime(const QDateTime& time)
{
    // The position is compared with the records' begin and end, so the local time is first turned
    // into the device's time of the current channel.
    SetPlayPos(LocalToDevTime(m_channel, time, 0));
}

void PlaybackFileView::SetPlaySource(int source)
{
    m_playSource = source;
    // Rebuilds unconditionally: the mark depends on the source, and SetPlayPos would not notice a
    // change of source within the same span.
    RefreshTree();
}

// Empties the tree and resets the source, but m_channel, m_playTime and m_currentFile keep their
// values.
void PlaybackFileView::ClearRecords()
{
    m_store.clear();
    m_playSource = 0;
    RefreshTree();
}

CRecordBean* PlaybackFileView::RecordOf(const QModelIndex& index)
{
    if (!index.isValid() || index.row() < 0 || index.column() < 0 || !index.model())
        return nullptr;
    TreeItem* item = m_model->ItemOf(index);
    // Channel and organisation rows are not files, so their ids must not be taken for addresses.
    if (!item || item->bean.kind == TREE_NODE_CHANNEL || item->bean.kind == TREE_NODE_ORG)
        return nullptr;
    // The address is only compared and not dereferenced, so a row that no longer matches the store
    // yields null.
    const quintptr address = item->bean.id.toULongLong();
    // Only an address that belongs to the store is taken.
    for (auto chn = m_store.begin(); chn != m_store.end(); ++chn) {
        for (auto src = chn.value().begin(); src != chn.value().end(); ++src) {
            for (CRecordBean& record : src.value()) {
                if (reinterpret_cast<quintptr>(&record) == address)
                    return &record;
            }
        }
    }
    return nullptr;
}

void PlaybackFileView::Play(const QModelIndex& index)
{
    CRecordBean* record = RecordOf(index);
    if (!record)
        return;
    // The copy provides the mark when no play time is set.
    m_currentFile = *record;
    // Rebuilds the rows but leaves m_store as it is, so record stays valid for the signal. The
    // index may no longer be valid after this.
    RefreshTree();
    // The pointer leads into m_store; a receiver that needs the record beyond the next change of
    // the store must copy it.
    emit sigPlayRecordByFile(record);
}

void PlaybackFileView::OnTreeDoubleClicked(const QModelIndex& index)
{
    Play(index);
}

void PlaybackFileView::on_pushTreeItemButton(long button, const QModelIndex& index)
{
    // Other button ids are ignored, so a new button on a file row needs its own case here.
    if (button == kPlayButton)
        Play(index);
}

#include "moc_playback_file_view.cpp"
