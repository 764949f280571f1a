#pragma once

// The right-hand column of the playback page: one section per kind of
// search result (recordings, tags, locked recordings, pictures), shown by
// the page's playback family. The tag section adds rename and delete, the
// seconds to play before and after a tag and a keyword filter; tag actions
// become signals for the page.

#include "svc_beans_media.h"
#include "svc_beans_playback.h"

#include <QWidget>

class CustomEdit;
class PlaybackFileView;
class PlaybackLockFile;
class PlaybackPictureView;
class PlaybackTagView;
class QButtonGroup;
class QFrame;
class QLabel;
class QPushButton;
class QVBoxLayout;
class SearchLineEdit;

class PlaybackRightPanel : public QWidget
{
    Q_OBJECT
public:
    enum Section { SECTION_FILE = 0, SECTION_TAG, SECTION_LOCK, SECTION_PICTURE };
    static constexpr int kDefaultSeconds = 30;

    explicit PlaybackRightPanel(QWidget* parent = nullptr);
    ~PlaybackRightPanel() override;

    void SetPlaybackType(int family);
    void SetTagSectionChecked(bool on);
    void SetLockSectionChecked(bool on);
    // The record source now playing in the selected pane (0 when closed).
    void SetFileViewPlaySource(int source);

    PlaybackFileView* FileView() const { return m_fileView; }
    PlaybackTagView* TagView() const { return m_tagView; }
    PlaybackLockFile* LockFile() const { return m_lockFile; }
    PlaybackPictureView* PictureView() const { return m_pictureView; }
    QFrame* SectionFrame(Section section) const { return m_frames[section]; }
    QPushButton* SectionHeader(Section section) const { return m_headers[section]; }
    CustomEdit* SecondsBefore() const { return m_before; }
    CustomEdit* SecondsAfter() const { return m_after; }

signals:
    void play_tagtime(N_TIME_T time, int secondsBefore);
    void modify_del_tag(CPlaybackTagInfo& tag, bool remove);
    void sigPlayRecordByTime(CRecordBean* record);
    void sigPlayRecordByFile(CRecordBean* record);
    void show_lock(CPlaybackLockInfo* lock);
    void unlock_record(CPlaybackLockInfo* lock);

public slots:
    void OnBtnRecFileClicked(bool checked);
    void OnBtnRecTagClicked(bool checked);
    void OnBtnRecLockClicked(bool checked);
    void OnPlayRecordTag(N_TIME_T time);
    void OnPlayRecordTag(CPlaybackTagInfo* tag);
    void OnClearSearch();
    void OnBtnTagModify();
    void OnBtnTagDel();

private:
    void BuildForm();
    void ShowSection(Section section);

    QFrame* m_frames[4] = {};
    QPushButton* m_headers[4] = {};
    QVBoxLayout* m_bodies[4] = {};
    QButtonGroup* m_group = nullptr;
    QFrame* m_tagBar = nullptr;
    QFrame* m_tagPlay = nullptr;
    QLabel* m_delayLabel = nullptr;
    QLabel* m_gap = nullptr;
    CustomEdit* m_before = nullptr;
    CustomEdit* m_after = nullptr;
    SearchLineEdit* m_keyword = nullptr;
    QPushButton* m_modify = nullptr;
    QPushButton* m_delete = nullptr;
    PlaybackFileView* m_fileView = nullptr;
    PlaybackTagView* m_tagView = nullptr;
    PlaybackLockFile* m_lockFile = nullptr;
    PlaybackPictureView* m_pictureView = nullptr;
};
