/*
 * Keeps a copy of the found pictures per channel and shows them as a tree of channel rows with
 * picture rows under them. A click or double click on a picture is sent out as channel and
 * position, and PictureChanged takes the same pair back to select a row. Rows carry the address of
 * their picture in m_pictures as id, so each change of the map is followed by RefreshTree.
 */
#include "playback/playback_picture_view.h"

#include "playback/playback_list_rows.h"
#include "playback/records_file_delegate.h"
#include "widgets/treemodel.h"
#include "widgets/treeviewex.h"

#include "common_util.h"
#include "service_manager.h"

#include <QHeaderView>
#include <QScrollBar>
#include <QVBoxLayout>

#include <iterator>

PlaybackPictureView::PlaybackPictureView(QWidget* parent)
    : QWidget(parent)
{
    resize(270, 300);
    auto* layout = new QVBoxLayout(this);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    m_view = new TreeViewEx(this);
    m_view->setFrameShape(QFrame::NoFrame);
    m_view->header()->hide();
    layout->addWidget(m_view);
    connect(m_view, &TreeViewEx::click_left_button, this,
            &PlaybackPictureView::on_pushTreeItemButton);
    connect(m_view, &TreeViewEx::mouse_double_click, this,
            &PlaybackPictureView::OnTreeDoubleClicked);
    m_model = new TreeModel(m_view, false, this);
    m_view->setModel(m_model);
    m_view->setItemDelegate(new FileItemDelegate(1, m_view));
    // Channel rows are higher than the picture rows under them.
    m_view->setUniformRowHeights(false);
    m_view->SetButtonsRightAligned(true);
    m_view->setObjectName(QStringLiteral("RecordTreeList"));
    m_view->verticalScrollBar()->setObjectName(QStringLiteral("TimelineScrollbarVertical"));
    RefreshTree();
}

PlaybackPictureView::~PlaybackPictureView() = default;

void PlaybackPictureView::SetPictures(const std::map<CHN_ID, SNAP_LIST>& pictures)
{
    m_pictures = pictures;
    RefreshTree();
}

void PlaybackPictureView::ClearPictures()
{
    m_pictures.clear();
    RefreshTree();
}

void PlaybackPictureView::RefreshTree()
{
    m_model->BeginUpdate(true);
    for (auto& entry : m_pictures) {
        // Channels without pictures get no row at all.
        if (entry.second.empty())
            continue;
        TreeItem* parent = AddPlaybackChannelRow(m_model, entry.first);
        if (!parent)
            continue;
        // By reference, because PictureChanged selects a row by the address of the element in
        // m_pictures.
        for (CSnapBean& picture : entry.second) {
            TreeItem row;
            SetPlaybackRecordRow(row, picture);
            row.bean.name = CCommonUtil::GetLocalTimeString(int(picture.time));
            row.iconPath = QStringLiteral(":/piccommon/map/map_add_picture.png");
            m_model->AddItem(row, parent);
        }
    }
    m_model->EndUpdate(false, true);
}

// A click on a row's button does the same as a double click, whichever button it was.
void PlaybackPictureView::on_pushTreeItemButton(long button, const QModelIndex& index)
{
    Q_UNUSED(button);
    OnTreeDoubleClicked(index);
}

// Channel rows are ignored. For a picture, the channel is read from the parent row's id and the
// position is the row number, so rows must stay in the order of the channel's list for the
// position to mean the same picture elsewhere.
void PlaybackPictureView::OnTreeDoubleClicked(const QModelIndex& index)
{
    if (!index.isValid() || index.row() < 0 || index.column() < 0 || !index.model())
        return;
    TreeItem* item = m_model->ItemOf(index);
    if (!item || item->bean.kind != TREE_NODE_NONE || !item->Parent())
        return;
    const CHN_ID channel = TreeIdToInt64(item->Parent()->bean.id);
    emit picture_preview(channel, item->Row());
}

// Selects the row of the picture at this position. With three pictures, 0 to 2 are valid, while 3,
// a negative number or an unknown channel leaves the selection as it is.
void PlaybackPictureView::PictureChanged(CHN_ID channel, int position)
{
    auto entry = m_pictures.find(channel);
    if (entry == m_pictures.end() || position < 0 || position >= int(entry->second.size()))
        return;
    const CSnapBean& wanted = *std::next(entry->second.begin(), position);
    // Searches by value from the front, so among equal pictures the first one's row is selected.
    for (CSnapBean& picture : entry->second) {
        if (picture == wanted) {
            m_model->SelectItemById(QVariant(qulonglong(reinterpret_cast<quintptr>(&picture))),
                                    TREE_NODE_NONE);
            return;
        }
    }
}

#include "moc_playback_picture_view.cpp"
