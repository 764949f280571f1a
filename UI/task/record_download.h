#pragma once

// The playback page's download dialog: recordings found (By File), free
// spans of the current channel (By Time), tagged moments (By Tag) or locked
// recordings (By Lock); one download task for every checked row of the
// visible tab, then the chosen speed is kept in the recording settings.

#include "app/client_types.h"
#include "dialogs/dialog_ex.h"

#include "svc_beans_media.h"
#include "svc_beans_playback.h"
#include "svc_beans_task.h"
#include "svc_sys_config.h"

#include <QMap>

#include <functional>
#include <map>

class CustomTableWdt;
class QButtonGroup;
class QPushButton;
class QRadioButton;
class QStackedWidget;

class RecordDownload : public DialogEx
{
    Q_OBJECT
public:
    enum Page { PAGE_FILE = 0, PAGE_TIME = 1, PAGE_TAG = 2, PAGE_LOCK = 3 };
    enum FileColumn { FILE_CHANNEL = 1, FILE_START, FILE_END, FILE_LENGTH, FILE_TYPE, FILE_SOURCE };
    enum TagColumn { TAG_CHANNEL = 1, TAG_NAME, TAG_TIME, TAG_BEFORE, TAG_AFTER };
    enum LockColumn { LOCK_CHANNEL = 1, LOCK_START, LOCK_END, LOCK_LENGTH, LOCK_REMARKS };
    static constexpr unsigned int kDownloadRight = 1u << 4; // of a channel's rights

    // The library call that starts one task; tests put a recorder in its place.
    using Starter =
        std::function<int(CHN_ID, tagRecordSrc, tagRecordType, int, int, tagDownloadSpeed)>;

    RecordDownload(const QMap<CHN_ID, QMap<RECORD_SRC_E, RECORD_LIST>>& records,
                   const CRecordBean& current, const std::map<CHN_ID, RECORDTAG_LIST>& tags,
                   const std::map<CHN_ID, RECORDLOCK_LIST>& locks, int playbackType,
                   QWidget* parent = nullptr);
    ~RecordDownload() override;

    void SetStarter(Starter starter) { m_starter = std::move(starter); }
    CustomTableWdt* Table(Page page) const;
    QPushButton* TabButton(Page page) const;
    int CurrentPage() const;
    int GetDownloadSpeed() const;

public slots:
    void OnDownBtnClicked();
    void OnAddTimeRow();
    void OnBtnTimeloadItemDel();
    void OnChangeType();
    void on_btnCancel_clicked();

private:
    void BuildForm();
    void InitByPlaybackType(int type);
    void LoadDownloadSpeed();
    void InitFileTable();
    void FillFileTable();
    void AddFileRow(const CRecordBean& record, const QString& channelName);
    void InitTimeTable();
    void AddTimeRow(N_TIME_T start, N_TIME_T end);
    void InitTagTable();
    void FillTagTable();
    void AddTagRow(const CPlaybackTagInfo& tag, const QString& channelName);
    void InitLockTable();
    void FillLockTable();
    void AddLockRow(const CPlaybackLockInfo& lock, const QString& channelName);
    QString GetChannelName(CHN_ID channel) const;
    void AddCheckBox(CustomTableWdt* table, int row);
    void AddValueCells(CustomTableWdt* table, int row, int firstColumn,
                       const QList<QPair<qint64, QString>>& cells);
    // The user may download the channel's recordings; refused channels are
    // named in one notification after the walk.
    bool MayDownload(CHN_ID channel);
    // One task through the starter; a refusal's code is kept for the report
    // after the walk.
    bool StartTask(CHN_ID channel, tagRecordSrc source, tagRecordType type, int start, int end,
                   int speed);
    void DownloadByFile(int speed, bool& started);
    void DownloadByTime(int speed, bool& started);
    void DownloadByTag(int speed, bool& started);
    void DownloadByLock(int speed, bool& started);
    void SaveDownloadSpeed();

    CRecordParam m_recordParam;
    CHN_ID m_channel = -1;
    int m_recordType = 21;
    N_TIME_T m_start = 0;
    N_TIME_T m_end = 0;
    int m_playbackType = 0;
    QMap<CHN_ID, QMap<RECORD_SRC_E, RECORD_LIST>> m_records;
    std::map<CHN_ID, RECORDTAG_LIST> m_tags;
    std::map<CHN_ID, RECORDLOCK_LIST> m_locks;
    QStringList m_refused;
    int m_failure = 0;
    Starter m_starter;

    QButtonGroup* m_tabs = nullptr;
    QPushButton* m_tabButtons[4] = {};
    QStackedWidget* m_stack = nullptr;
    CustomTableWdt* m_tables[4] = {};
    QPushButton* m_addTime = nullptr;
    QRadioButton* m_radioInstant = nullptr;
    QRadioButton* m_radioHigh = nullptr;
    QRadioButton* m_radioLow = nullptr;
    QPushButton* m_download = nullptr;
    QPushButton* m_cancel = nullptr;
};
