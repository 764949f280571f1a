#pragma once

// The recordings section of the playback right panel: the recording files
// found for the selected pane's channel and day (or for many channels in
// alarm playback), grouped by channel, with the playing file marked. A
// double click or a file's play button asks the page to play that file.

#include "app/client_types.h"

#include "svc_beans_media.h"

#include <QDate>
#include <QDateTime>
#include <QMap>
#include <QModelIndex>
#include <QWidget>

class TreeModel;
class TreeViewEx;

class PlaybackFileView : public QWidget
{
    Q_OBJECT
public:
    using ChannelRecords = QMap<RECORD_SRC_E, RECORD_LIST>;
    using RecordStore = QMap<CHN_ID, ChannelRecords>;
    static constexpr int kPlayButton = 0;
    static const char* const kPlayingSign;

    explicit PlaybackFileView(QWidget* parent = nullptr);
    ~PlaybackFileView() override;

    void SetChannelRecords(CHN_ID channel, const QDate& day, const ChannelRecords& records);
    void SetAllRecords(const RecordStore& records);
    void SetPlayPos(int time);
    void SyncPlayTime(const QDateTime& time);
    void SetPlaySource(int source);
    void ResetCurrentFile() { m_currentFile = CRecordBean(); }
    void ClearRecords();
    // A copy of its own: sharing the store would move its records on the next
    // write and leave the rows pointing at old addresses.
    void GetRecords(RecordStore& out) const;
    void RefreshTree();
    static QString GetSourcePicture(int source);

    TreeViewEx* View() const { return m_view; }
    TreeModel* Model() const { return m_model; }
    int RefreshCount() const { return m_refreshes; }

signals:
    void sigPlayRecordByFile(CRecordBean* record);

public slots:
    void OnTreeDoubleClicked(const QModelIndex& index);
    void on_pushTreeItemButton(long button, const QModelIndex& index);

private:
    void Play(const QModelIndex& index);
    CRecordBean* RecordOf(const QModelIndex& index);

    TreeModel* m_model = nullptr;
    TreeViewEx* m_view = nullptr;
    int m_playTime = -1;
    int m_playSource = 0;
    CHN_ID m_channel = -1;
    RecordStore m_store;
    int m_spanStart = -1;
    int m_spanEnd = -1;
    CRecordBean m_currentFile;
    int m_refreshes = 0;
};
