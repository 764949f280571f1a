#pragma once

// The "Locked Recordings" section of the playback right panel: the locked
// spans of the playback channels as a tree, one node per channel and one row
// per lock. A row can be played, shown on the timeline, opened in detail or
// unlocked.

#include "svc_beans_media.h"
#include "svc_beans_playback.h"

#include <QDate>
#include <QModelIndex>
#include <QString>
#include <QWidget>

#include <map>

class QFrame;
class QPushButton;
class TreeModel;
class TreeViewEx;

class PlaybackLockFile : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kPlayButton = 0;

    explicit PlaybackLockFile(QWidget* parent = nullptr);
    ~PlaybackLockFile() override;

    void SetChannelLocks(CHN_ID channel, const QDate& date, const RECORDLOCK_LIST& locks);
    void SetLocks(const std::map<CHN_ID, RECORDLOCK_LIST>& locks);
    void GetLocks(std::map<CHN_ID, RECORDLOCK_LIST>& out) const { out = m_locks; }
    void ClearLocks();
    void SelectLock(const CPlaybackLockInfo* lock);
    void RemoveLock(const CPlaybackLockInfo& lock);
    bool GetSelectedLock(CPlaybackLockInfo& out) const;

    TreeViewEx* View() const { return m_view; }
    TreeModel* Model() const { return m_model; }

signals:
    void sigPlayRecordByTime(CRecordBean* record);
    void show_lock(CPlaybackLockInfo* lock);
    void unlock_record(CPlaybackLockInfo* lock);

public slots:
    void on_pushTreeItemButton(long button, const QModelIndex& index);
    void OnTreeDoubleClicked(const QModelIndex& index);
    void on_btnUnlock_clicked();
    void on_btnDetail_clicked();
    void OnFilter(QString keyword);

private:
    void RefreshTree();
    CPlaybackLockInfo* LockOf(const QModelIndex& index) const;
    CPlaybackLockInfo* CurrentLock() const;
    void PlayLock(const CPlaybackLockInfo& lock);

    TreeModel* m_model = nullptr;
    TreeViewEx* m_view = nullptr;
    QFrame* m_operator = nullptr;
    QPushButton* m_unlock = nullptr;
    QPushButton* m_detail = nullptr;
    std::map<CHN_ID, RECORDLOCK_LIST> m_locks;
    QString m_filter;
};
