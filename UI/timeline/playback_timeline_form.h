#pragma once

// The timeline area under the playback panes: for the selected pane's
// channel and one day, a row per record source with its recordings, tags,
// locks and play position, the time scale, the channel name, zoom buttons,
// the date button with its calendar and a legend of record types. A click
// on a row asks to play from that time; in synchronous playback the form
// runs the common one-second clock and reports it.

#include "app/client_types.h"

#include "svc_beans_media.h"
#include "svc_beans_playback.h"

#include <QDate>
#include <QDateTime>
#include <QFrame>
#include <QList>
#include <QMap>
#include <QPoint>
#include <QTimer>

class CustomCalendar;
class QLabel;
class QPushButton;
class QSlider;
class QWidget;
class RecordResultModel;
class TimelineView;
class TimeLineViewHeader;
class PlayBackTimelineDelegate;

class PlayBackTimelineForm : public QFrame
{
    Q_OBJECT
public:
    static constexpr int kMaxZoom = 11;
    static constexpr int kSyncTickMs = 1000;
    static constexpr int kReportTicks = 5;
    static constexpr int kAnySource = 65535;

    explicit PlayBackTimelineForm(QWidget* parent = nullptr);
    ~PlayBackTimelineForm() override;

    void ResetTimeline();
    void ClearTimeline();
    void SetChannelRecords(CHN_ID channel, const QDate& date,
                           const QMap<RECORD_SRC_E, RECORD_LIST>& records, int recordType,
                           int clipBegin);
    void SetChannelTags(CHN_ID channel, const QDate& date, RECORDTAG_LIST& tags);
    void SetChannelLocks(CHN_ID channel, const QDate& date, RECORDLOCK_LIST& locks);
    void SetPlaySource(RECORD_SRC_E source);
    void SetPlayPos(int time);
    void GetPlayPos(int& out) const;
    int GetViewStartTime() const;
    QDate GetDate() const;
    void SetDate(const QDate& date);
    void SetPlaybackType(int type);
    void ShowSourceRows(const QList<RECORD_SRC_E>& sources);
    void SetCrossDayScroll(bool on);
    void SetPlaySpeed(int speed) { m_speed = speed; }
    void SetSyncMode(bool on) { m_syncMode = on; }
    // The source synchronous play runs on until a click on a row picks one.
    void SetSyncSource(RECORD_SRC_E source) { m_syncSource = source; }
    void SetSyncPaused(bool paused);
    void ClearSyncTime() { m_syncTime = QDateTime(); }
    void SetPanelVisible(bool on);
    void SetTitleVisible(bool on);
    void SetSearchBtnVisible(bool on);
    void ShowRecordTypeLegend();
    // The lock span drawn on the bar; end 0 for a lock only begun.
    void SetLockRange(int start, int end);
    // Where the clip being marked begins; -1 for none.
    void SetClipBegin(int begin);

    // State read by the page and by tests.
    CHN_ID Channel() const { return m_channel; }
    int PlayPos() const { return m_playPos; }
    int ClipBegin() const { return m_clipBegin; }
    int LockStart() const { return m_lockStart; }
    int LockEnd() const { return m_lockEnd; }
    const RECORDTAG_LIST& Tags() const { return m_tags; }
    const RECORDLOCK_LIST& Locks() const { return m_locks; }
    const QMap<RECORD_SRC_E, RECORD_LIST>& Records() const { return m_records; }
    RECORD_SRC_E PlaySource() const { return m_playSource; }
    bool SyncMode() const { return m_syncMode; }
    bool SyncRunning() const { return m_syncRunning; }
    QDateTime SyncTime() const { return m_syncTime; }
    int ZoomValue() const;
    TimelineView* View() const { return m_view; }
    TimeLineViewHeader* Header() const;
    CustomCalendar* Calendar() const { return m_calendar; }
    QString DateButtonText() const;

signals:
    void playRecord(N_TIME_T time, RECORD_SRC_E source);
    void playSyncRecord(QDateTime& time, RECORD_SRC_E source);
    void get_play_time();
    void sync_play_time(RECORD_SRC_E source, QDateTime& time, N_TIME_T seconds);
    void date_changed(QDate date);
    void dateChanged(QDate date);
    void sig_strChnName(QString name);
    void click_search();
    void pop_calendar_daliyrec(QDate date);
    void show_lock(CPlaybackLockInfo* lock);
    void sig_bar_zoom_preview(QPoint globalPos);
    void sig_bar_zoom_preview_hide();
    void play_record_zoom_preview(N_TIME_T time, RECORD_SRC_E source);

public slots:
    void OnShowLock(CPlaybackLockInfo* lock);
    void OnDelLock(CPlaybackLockInfo& lock);
    void OnPlayRecord(N_TIME_T time, RECORD_SRC_E source);
    void OnSyncTimeOut();
    void OnTimelineWheel(bool up);
    void OnHeaderDateChanged(QDate date);
    void OnEditDateChanged(QDate date);
    void OnCalendarPageChanged(int year, int month);
    void OnSetChnName(QString name);
    void on_pushButton_zoomin_clicked();
    void on_pushButton_zoomout_clicked();
    void on_verticalSlider_valueChanged(int value);
    void on_btndateEdit_clicked();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void BuildWidgets();
    void Repaint();
    bool LockOnlyBegun() const { return m_lockStart > 0 && m_lockEnd <= 0; }

    QMap<RECORD_SRC_E, RECORD_LIST> m_records;
    // The row of the family's recordings: the device's, local ones, or the
    // centre's of a channel whose device search found what the centre kept.
    RECORD_SRC_E m_familyRow = RECORD_SRC_DEVICE;
    bool m_rowsByFamily = false; // the rows follow SetPlaybackType, not ShowSourceRows
    CHN_ID m_channel = -1;
    int m_playPos = -1;
    int m_clipBegin = -1;
    int m_lockStart = -1;
    int m_lockEnd = -1;
    RECORDTAG_LIST m_tags;
    RECORDLOCK_LIST m_locks;
    bool m_syncMode = false;
    int m_speed = 3;
    int m_tickCount = 0;
    bool m_syncRunning = false;
    RECORD_SRC_E m_playSource = static_cast<RECORD_SRC_E>(0);
    RECORD_SRC_E m_syncSource = static_cast<RECORD_SRC_E>(0);
    QDateTime m_syncTime;
    QTimer m_syncTimer;

    CustomCalendar* m_calendar = nullptr;
    RecordResultModel* m_model = nullptr;
    TimelineView* m_view = nullptr;
    QWidget* m_title = nullptr;
    QLabel* m_chnName = nullptr;
    QSlider* m_slider = nullptr;
    QPushButton* m_zoomIn = nullptr;
    QPushButton* m_zoomOut = nullptr;
    QPushButton* m_search = nullptr;
    QLabel* m_sourceLabels[4] = {};
    QFrame* m_panel = nullptr;
    QFrame* m_dateLeft = nullptr;
    QPushButton* m_dateButton = nullptr;
    QPushButton* m_smartSquare = nullptr;
    QLabel* m_smartLabel = nullptr;
    QList<QWidget*> m_legend;
};
