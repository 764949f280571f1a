#pragma once

// The tag list of the playback right panel: channel rows with their tags
// under them (one channel and day in the normal families, a whole search
// result in the tag-search family). Playing a tag asks the panel to play it.

#include "svc_beans_playback.h"

#include <QDate>
#include <QModelIndex>
#include <QString>
#include <QWidget>

#include <map>

class TreeModel;
class TreeViewEx;

class PlaybackTagView : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kPlayButton = 0;

    explicit PlaybackTagView(QWidget* parent = nullptr);
    ~PlaybackTagView() override;

    void SetPlaybackType(int family) { m_family = family; }
    void SetChannelTags(CHN_ID channel, const QDate& date, const RECORDTAG_LIST& tags);
    void SetTags(const std::map<CHN_ID, RECORDTAG_LIST>& tags);
    void GetTags(std::map<CHN_ID, RECORDTAG_LIST>& out) const { out = m_tags; }
    void ApplyTagChange(const CPlaybackTagInfo& tag, bool deleted);
    void SelectTagOnRefresh(const CPlaybackTagInfo& tag);
    void ClearTags();
    bool GetSelectedTag(CPlaybackTagInfo& out) const;

    TreeViewEx* View() const { return m_view; }
    TreeModel* Model() const { return m_model; }
    const CPlaybackTagInfo& CurrentTag() const { return m_current; }
    // The id of a tag's row: channel, tag id and time text joined by "$".
    static QString RowKey(const CPlaybackTagInfo& tag);

signals:
    void playRecTag(N_TIME_T time);
    void play_RecTag(CPlaybackTagInfo* tag);
    void clear_search();

public slots:
    void OnFilter(QString keyword);
    void on_pushTreeItemButton(long button, const QModelIndex& index);
    void OnTreeDoubleClicked(const QModelIndex& index);

private:
    void Refresh(bool newData);
    bool ReadRow(const QModelIndex& index, CPlaybackTagInfo& out) const;
    bool ReadItem(const class TreeItem* item, CPlaybackTagInfo& out) const;
    void Play(const QModelIndex& index);

    TreeModel* m_model = nullptr;
    TreeViewEx* m_view = nullptr;
    std::map<CHN_ID, RECORDTAG_LIST> m_tags;
    CPlaybackTagInfo m_current;
    int m_family = 0;
    QString m_pendingKey;
    QString m_filter;
};
