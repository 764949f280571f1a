/*
 * Shows tags as a tree, with a row per channel and its tags beneath, and turns a double click or
 * the play button into a signal for the page. The tag lists kept per channel are the source of
 * truth: setters replace or edit them and then rebuild the tree through Refresh. Rows carry only a
 * text key, which ReadItem matches against those lists to get the full tag back. The marker of the
 * playing tag, the filter and the selection are kept outside the rows so that they can be applied
 * again after a rebuild.
 */
#include "playback/playback_tag_view.h"

#include "common/client_log.h"
#include "common/playback_family.h"
#include "dialogs/pop_info.h"
#include "dialogs/pop_msg.h"
#include "pane/video_background.h" // the metatypes of the record pointers
#include "playback/records_file_delegate.h"
#include "skin/txt_rc.h"
#include "widgets/treemodel.h"
#include "widgets/treeviewex.h"

#include "service_manager.h"

#include <QFrame>
#include <QScrollBar>
#include <QStringList>
#include <QVBoxLayout>

namespace {

const int kChannelRow = TREE_NODE_DEVICE; // 2
const int kTagRow = TREE_NODE_CHANNEL;    // 3
const QChar kKeySeparator = QLatin1Char('$');

} // namespace

PlaybackTagView::PlaybackTagView(QWidget* parent)
    : QWidget(parent)
{
    // Registered so that the pointer type can travel through queued signal connections.
    qRegisterMetaType<CPlaybackTagInfo*>();
    resize(262, 437);
    auto* layout = new QVBoxLayout(this);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* frame = new QFrame(this);
    frame->setFrameShape(QFrame::NoFrame);
    frame->setObjectName(QStringLiteral("PanelBackgroud3"));
    auto* inner = new QVBoxLayout(frame);
    inner->setSpacing(0);
    inner->setContentsMargins(0, 0, 0, 0);
    m_view = new TreeViewEx(frame);
    m_view->setFrameShape(QFrame::NoFrame);
    inner->addWidget(m_view);
    layout->addWidget(frame);
    m_view->setObjectName(QStringLiteral("RecordTreeList"));
    m_view->verticalScrollBar()->setObjectName(QStringLiteral("TimelineScrollbarVertical"));

    m_model = new TreeModel(m_view, false, this);
    m_view->setModel(m_model);
    // The view does not take ownership of a delegate; having the view as parent is what frees it.
    m_view->setItemDelegate(new RecordTagDelegate(m_view));
    // Channel rows are lower than the two-line rows under them.
    m_view->setUniformRowHeights(false);
    m_view->SetButtonsRightAligned(true);
    m_view->SetItemsExpandable(true);
    connect(m_view, &TreeViewEx::click_left_button, this, &PlaybackTagView::on_pushTreeItemButton);
    connect(m_view, &TreeViewEx::mouse_double_click, this, &PlaybackTagView::OnTreeDoubleClicked);
}

PlaybackTagView::~PlaybackTagView() = default;

// Builds the row's identity from channel, tag id and shown time: channel 12 with id a7 gives
// 12$a7$ followed by the time text. ReadItem splits and compares this form, so both must change
// together.
QString PlaybackTagView::RowKey(const CPlaybackTagInfo& tag)
{
    return QString::number(tag.chnId) + kKeySeparator + QString::fromStdString(tag.strTagId)
           + kKeySeparator + GetDevTimeText(tag.chnId, unsigned(tag.nTime));
}

// Rebuilds the whole tree from m_tags. With newData the keyword is dropped; without it, after a
// rename, a delete or a change of the playing tag, the keyword and the selected row are carried
// over.
void PlaybackTagView::Refresh(bool newData)
{
    // Read before the rebuild begins, while the old rows still tell which one is current.
    const QVariant remembered = m_model->GetCurrentId();
    m_model->BeginUpdate(!newData);
    for (const auto& entry : m_tags) {
        CChannelBean channel;
        // A channel whose details cannot be fetched gets no rows, though its tags stay in m_tags
        // for a later rebuild.
        if (CServiceManager::GetInstance()->GetChnInfo(entry.first, channel) != 0)
            continue;
        TreeItem node(
            TreeNode(kChannelRow, qlonglong(entry.first), QString::fromStdString(channel.name)));
        TreeItem* parent = m_model->AddItem(node);
        for (const CPlaybackTagInfo& tag : entry.second) {
            TreeItem row(TreeNode(kTagRow, RowKey(tag), QString::fromStdString(tag.strName)));
            row.SetButtons(
                {{kPlayButton, QStringLiteral(":/picblack/minibtn/play_recording_normal.png")}});
            row.SetHoverPictures({QStringLiteral(":/picblack/minibtn/play_recording_hover.png")});
            // The test for an empty id keeps a cleared m_current from marking a row.
            row.marker = tag.chnId == m_current.chnId && !m_current.strTagId.empty()
                         && tag.strTagId == m_current.strTagId;
            m_model->AddItem(row, parent);
        }
    }
    if (newData) {
        m_filter.clear();
        emit clear_search();
    }
    m_model->EndUpdate(false, !newData);
    // A rebuild shows every row again; the keyword still in the box holds.
    if (!m_filter.isEmpty())
        m_model->Filter(m_filter);
    // A tag asked for through SelectTagOnRefresh wins over the old selection. The request is used
    // up by this one refresh, whether or not its row exists.
    if (!m_pendingKey.isEmpty()) {
        m_model->SelectItemById(m_pendingKey, kTagRow);
        m_pendingKey.clear();
    } else if (remembered.isValid()) {
        m_model->SelectItemById(remembered, kTagRow);
    }
}

void PlaybackTagView::SetChannelTags(CHN_ID channel, const QDate& date, const RECORDTAG_LIST& tags)
{
    int begin = 0;
    int end = 0;
    // The day's limits are worked out for this channel, so tags are kept by the device's day.
    GetDevDayRange(channel, date, begin, end, 0);
    RECORDTAG_LIST kept;
    for (const CPlaybackTagInfo& tag : tags) {
        if (tag.nTime > begin && tag.nTime < end)
            kept.push_back(tag);
    }
    // Tests the list as received, not the kept one: the playing tag is forgotten when nothing
    // came, but not when the day filter removed everything.
    if (tags.empty())
        m_current = CPlaybackTagInfo();
    // Tags of other channels go as well; this view then shows a single channel, while SetTags
    // takes several and applies no day filter.
    m_tags.clear();
    m_tags[channel] = kept;
    Refresh(true);
}

void PlaybackTagView::SetTags(const std::map<CHN_ID, RECORDTAG_LIST>& tags)
{
    m_tags = tags;
    Refresh(true);
}

void PlaybackTagView::ClearTags()
{
    m_tags.clear();
    Refresh(true);
}

// Only the name is taken over from a changed tag. A tag whose id is not in the list still causes a
// refresh, but a channel that is not listed ends in the log.
void PlaybackTagView::ApplyTagChange(const CPlaybackTagInfo& tag, bool deleted)
{
    auto entry = m_tags.find(tag.chnId);
    if (entry == m_tags.end()) {
        UiLog(4, "UI/playback_tagview", __LINE__,
              QStringLiteral(" modify or del tag not find %1~%2")
                  .arg(tag.chnId)
                  .arg(QString::fromStdString(tag.strTagId)));
        return;
    }
    RECORDTAG_LIST& list = entry->second;
    for (auto it = list.begin(); it != list.end(); ++it) {
        if (it->strTagId != tag.strTagId)
            continue;
        if (deleted)
            list.erase(it);
        else
            it->strName = tag.strName;
        // Needed after the erase, which leaves the iterator invalid for another round.
        break;
    }
    Refresh(false);
}

// Stores the key alone, so the tag need not be in the tree yet.
void PlaybackTagView::SelectTagOnRefresh(const CPlaybackTagInfo& tag)
{
    m_pendingKey = RowKey(tag);
}

// Writes to out only when a listed tag matches, so callers keep their old value on false.
bool PlaybackTagView::ReadItem(const TreeItem* item, CPlaybackTagInfo& out) const
{
    if (!item || item->bean.kind != kTagRow)
        return false;
    const QStringList parts = item->bean.id.toString().split(kKeySeparator);
    if (parts.size() < 3)
        return false;
    bool ok = false;
    const CHN_ID channel = parts.first().toLongLong(&ok);
    if (!ok)
        return false;
    const std::string id = parts.at(1).toStdString();
    // The time comes from the listed record itself rather than back from its
    // shown text, which a time zone or format could make ambiguous.
    auto entry = m_tags.find(channel);
    if (entry == m_tags.end())
        return false;
    for (const CPlaybackTagInfo& tag : entry->second) {
        // The id alone is not enough: comparing the whole key also tells apart tags that share an
        // id but differ in time.
        if (tag.strTagId == id && RowKey(tag) == item->bean.id.toString()) {
            out = tag;
            out.chnId = channel;
            out.strName = item->bean.name.toStdString();
            return true;
        }
    }
    return false;
}

bool PlaybackTagView::ReadRow(const QModelIndex& index, CPlaybackTagInfo& out) const
{
    if (!index.isValid() || index.row() < 0 || index.column() < 0 || !index.model())
        return false;
    return ReadItem(m_model->ItemOf(index), out);
}

bool PlaybackTagView::GetSelectedTag(CPlaybackTagInfo& out) const
{
    if (ReadItem(m_model->GetCurrentItem(), out))
        return true;
    PopInfo::GetInstance()->ShowMsg(PopMsg(1, tr("Please select a tag.")));
    return false;
}

// The tag family sends the whole tag and marks it as playing; normal playback sends just its time.
// Other families do nothing.
void PlaybackTagView::Play(const QModelIndex& index)
{
    CPlaybackTagInfo tag;
    if (!ReadRow(index, tag))
        return;
    if (m_family == PlaybackFamily::TAGS) {
        // The pointer refers to a local variable, so a receiver must copy what it wants to keep
        // before its slot returns.
        emit play_RecTag(&tag);
        m_current = tag;
        // Rebuilds the rows to move the marker, after which index no longer refers to a usable
        // row.
        Refresh(false);
    } else if (m_family == PlaybackFamily::NORMAL) {
        emit playRecTag(tag.nTime);
    }
}

void PlaybackTagView::on_pushTreeItemButton(long button, const QModelIndex& index)
{
    if (button == kPlayButton)
        Play(index);
}

void PlaybackTagView::OnTreeDoubleClicked(const QModelIndex& index)
{
    Play(index);
}

void PlaybackTagView::OnFilter(QString keyword)
{
    // Kept so that Refresh can filter again after a rebuild, which would otherwise show every row.
    m_filter = keyword;
    m_model->Filter(keyword);
}

#include "moc_playback_tag_view.cpp"
