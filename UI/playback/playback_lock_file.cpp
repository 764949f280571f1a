/*
 * Keeps its own copy of the locks in m_locks and builds a tree from it, where a row's id is the
 * address of its lock inside that map. Clicks and buttons turn the current row back into a lock
 * through LockOf and pass it on as signals; playing and unlocking are left to the receivers.
 * Because rows hold addresses, a change to m_locks has to be followed by RefreshTree, or rows
 * would no longer lead to their locks.
 */
#include "playback/playback_lock_file.h"

#include "common/client_log.h"
#include "dialogs/pop_info.h"
#include "dialogs/pop_msg.h"
#include "pane/video_background.h" // the metatypes of the record pointers
#include "playback/playback_list_rows.h"
#include "playback/playback_lock_detail.h"
#include "playback/records_file_delegate.h"
#include "skin/pinyin_manager.h"
#include "skin/txt_rc.h"
#include "widgets/treemodel.h"
#include "widgets/treeviewex.h"

#include "service_manager.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QPushButton>
#include <QScrollBar>
#include <QVBoxLayout>

PlaybackLockFile::PlaybackLockFile(QWidget* parent)
    : QWidget(parent)
{
    qRegisterMetaType<CPlaybackLockInfo*>();
    qRegisterMetaType<CRecordBean*>();
    resize(228, 378);
    auto* layout = new QVBoxLayout(this);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    m_operator = new QFrame(this);
    m_operator->setFixedHeight(36);
    auto* buttons = new QHBoxLayout(m_operator);
    buttons->setSpacing(0);
    buttons->setContentsMargins(buttons->contentsMargins().left(), 0, 0, 0);
    m_unlock = new QPushButton(m_operator);
    m_unlock->setObjectName(QStringLiteral("btnUnlock"));
    m_unlock->setToolTip(tr("Unlock"));
    m_detail = new QPushButton(m_operator);
    m_detail->setObjectName(QStringLiteral("btnDetail"));
    m_detail->setToolTip(tr("Details"));
    buttons->addWidget(m_unlock);
    buttons->addWidget(m_detail);
    buttons->addStretch();
    layout->addWidget(m_operator);
    m_view = new TreeViewEx(this);
    m_view->setObjectName(QStringLiteral("oLockView"));
    m_view->setFrameShape(QFrame::NoFrame);
    layout->addWidget(m_view);
    // Connects on_btnUnlock_clicked and on_btnDetail_clicked by the object names the buttons have
    // at this moment. It must stay before the renaming below: once m_detail is called
    // btnLockDetail, its slot would no longer be found.
    QMetaObject::connectSlotsByName(this);

    connect(m_view, &TreeViewEx::click_left_button, this, &PlaybackLockFile::on_pushTreeItemButton);
    connect(m_view, &TreeViewEx::mouse_double_click, this, &PlaybackLockFile::OnTreeDoubleClicked);
    m_model = new TreeModel(m_view, false, this);
    m_view->setModel(m_model);
    m_view->setItemDelegate(new FileItemDelegate(0, m_view));
    // Channel rows are lower than the two-line rows under them.
    m_view->setUniformRowHeights(false);
    m_view->SetButtonsRightAligned(true);
    m_view->SetItemsExpandable(false);

    m_operator->setObjectName(QStringLiteral("PanelBackgroud10"));
    m_view->setObjectName(QStringLiteral("RecordTreeList"));
    m_view->verticalScrollBar()->setObjectName(QStringLiteral("TimelineScrollbarVertical"));
    m_detail->setObjectName(QStringLiteral("btnLockDetail"));
    RefreshTree();
}

PlaybackLockFile::~PlaybackLockFile() = default;

// Replaces the whole map, so locks of other channels disappear from the tree as well.
void PlaybackLockFile::SetChannelLocks(CHN_ID channel, const QDate& date,
                                       const RECORDLOCK_LIST& locks)
{
    Q_UNUSED(date);
    m_locks.clear();
    m_locks[channel] = locks;
    RefreshTree();
}

void PlaybackLockFile::SetLocks(const std::map<CHN_ID, RECORDLOCK_LIST>& locks)
{
    m_locks = locks;
    RefreshTree();
}

void PlaybackLockFile::ClearLocks()
{
    m_locks.clear();
    RefreshTree();
}

// Rebuilds the tree from m_locks. A channel whose list is empty still gets its channel row, while
// a channel for which no row can be made is skipped together with its locks.
void PlaybackLockFile::RefreshTree()
{
    m_model->BeginUpdate(true);
    for (auto& entry : m_locks) {
        TreeItem* parent = AddPlaybackChannelRow(m_model, entry.first);
        if (!parent)
            continue;
        // Taken by reference, since LockOf and SelectLock identify a row by the address of the
        // element in m_locks; a loop copy would have a different address.
        for (CPlaybackLockInfo& lock : entry.second) {
            TreeItem row;
            SetPlaybackRecordRow(row, lock);
            row.bean.name = GetDevTimeText(entry.first, unsigned(lock.nBegin)) + QStringLiteral("~")
                            + GetDevTimeText(entry.first, unsigned(lock.nEnd));
            row.iconPath = QStringLiteral(":/piccommon/play_ctrl/lock_normal.png");
            row.SetButtons(
                {{kPlayButton, QStringLiteral(":/picblack/minibtn/play_recording_normal.png")}});
            row.SetHoverPictures({QStringLiteral(":/picblack/minibtn/play_recording_hover.png")});
            m_model->AddItem(row, parent);
        }
    }
    m_model->EndUpdate(false, true);
    // The rebuild makes new rows, so the last keyword is applied again to keep the tree filtered.
    if (!m_filter.isEmpty())
        m_model->Filter(m_filter);
}

// Turns a row into its lock, or null for an invalid index or a channel row. The id is only
// compared with the addresses in m_locks and not dereferenced, so an outdated id gives null. The
// returned pointer goes into m_locks and is good only until the locks are next replaced or erased.
CPlaybackLockInfo* PlaybackLockFile::LockOf(const QModelIndex& index) const
{
    if (!index.isValid() || index.row() < 0 || index.column() < 0 || !index.model())
        return nullptr;
    TreeItem* item = m_model->ItemOf(index);
    if (!item || item->bean.kind != TREE_NODE_NONE)
        return nullptr;
    const quintptr address = item->bean.id.toULongLong();
    // Only an address that belongs to the map is taken.
    for (auto& entry : const_cast<std::map<CHN_ID, RECORDLOCK_LIST>&>(m_locks)) {
        for (CPlaybackLockInfo& lock : entry.second) {
            if (reinterpret_cast<quintptr>(&lock) == address)
                return &lock;
        }
    }
    return nullptr;
}

CPlaybackLockInfo* PlaybackLockFile::CurrentLock() const
{
    return LockOf(m_view->currentIndex());
}

void PlaybackLockFile::PlayLock(const CPlaybackLockInfo& lock)
{
    CRecordBean record;
    record.chnId = lock.chnId;
    record.begin = lock.nBegin;
    record.end = lock.nEnd;
    record.src = lock.nSrc;
    // The record lives on this stack frame, so a receiver has to copy what it needs before the
    // emit returns.
    emit sigPlayRecordByTime(&record);
}

// The play button plays the lock and shows it; a click with another button number only shows it.
// Channel rows do nothing.
void PlaybackLockFile::on_pushTreeItemButton(long button, const QModelIndex& index)
{
    CPlaybackLockInfo* lock = LockOf(index);
    if (!lock)
        return;
    if (button == kPlayButton)
        PlayLock(*lock);
    emit show_lock(lock);
}

void PlaybackLockFile::OnTreeDoubleClicked(const QModelIndex& index)
{
    CPlaybackLockInfo* lock = LockOf(index);
    if (!lock)
        return;
    PlayLock(*lock);
    emit show_lock(lock);
}

// Only asks for the unlocking. The row stays until RemoveLock is called for this lock.
void PlaybackLockFile::on_btnUnlock_clicked()
{
    if (CPlaybackLockInfo* lock = CurrentLock())
        emit unlock_record(lock);
}

void PlaybackLockFile::on_btnDetail_clicked()
{
    CPlaybackLockInfo* lock = CurrentLock();
    if (!lock)
        return;
    PlaybackLockDetail dlg;
    dlg.SetLockInfo(*lock);
    // The result is ignored, so nothing entered in the dialog reaches m_locks.
    dlg.exec();
}

void PlaybackLockFile::OnFilter(QString keyword)
{
    // Kept so that RefreshTree can filter the rows it builds later.
    m_filter = keyword;
    m_model->Filter(keyword);
}

// Accepts a lock from elsewhere, such as a copy: it is matched by value, and the row is then
// selected by the address of the own element. The first equal lock wins. Null or a lock not in the
// map clears both the current row and the selection.
void PlaybackLockFile::SelectLock(const CPlaybackLockInfo* lock)
{
    if (lock) {
        for (auto& entry : m_locks) {
            for (CPlaybackLockInfo& own : entry.second) {
                if (own == *lock) {
                    m_model->SelectItemById(QVariant(qulonglong(reinterpret_cast<quintptr>(&own))),
                                            TREE_NODE_NONE);
                    return;
                }
            }
        }
    }
    m_view->setCurrentIndex(QModelIndex());
    if (m_view->selectionModel())
        m_view->selectionModel()->clearSelection();
}

// Finds the lock by channel and id, erases the first match and rebuilds the tree. An unknown
// channel is only logged; an unknown id erases nothing, but the tree is still rebuilt.
void PlaybackLockFile::RemoveLock(const CPlaybackLockInfo& lock)
{
    auto entry = m_locks.find(lock.chnId);
    if (entry == m_locks.end()) {
        UiLog(3, "UI/playback_lockfile", __LINE__,
              QStringLiteral("Del chn [%1] lock rec [%2] not exist")
                  .arg(lock.chnId)
                  .arg(QString::fromStdString(lock.strLockId)));
        return;
    }
    RECORDLOCK_LIST& list = entry->second;
    for (auto it = list.begin(); it != list.end(); ++it) {
        if (it->strLockId == lock.strLockId) {
            // Leaves the loop at once, because the erase makes the iterator unusable and lock
            // itself may refer to the erased element.
            list.erase(it);
            break;
        }
    }
    RefreshTree();
}

// Copies the current lock to out. With no row or a channel row current, it asks the user to select
// one and leaves out unchanged.
bool PlaybackLockFile::GetSelectedLock(CPlaybackLockInfo& out) const
{
    if (CPlaybackLockInfo* lock = CurrentLock()) {
        out = *lock;
        return true;
    }
    PopInfo::GetInstance()->ShowMsg(PopMsg(1, tr("Please select one item.")));
    return false;
}

#include "moc_playback_lock_file.cpp"
