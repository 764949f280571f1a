#pragma once

// "Search Recording": before a wall pane plays a recording, the operator picks
// the day in a calendar marking the days with recordings, sees the day's
// recordings on a timeline, previews them in a local pane and sets the start
// time. The pane then plays from that time to the day's end on the wall; the
// dialog itself plays nothing on the wall.

#include "app/client_types.h"
#include "dialogs/dialog_ex.h"

#include "svc_beans_media.h"
#include "svc_types.h"

#include <QDate>
#include <QDateTime>
#include <QMap>

class CustomCalendar;
class CustomComBtn;
class CustomMainBtn;
class CustomTimeEdit;
class PlayBackTimelineForm;
class QLabel;
class QSlider;
class VideoCtrlPanelBtn;
class VideoPlay;

class WallQueryRecord : public DialogEx
{
    Q_OBJECT
public:
    static constexpr unsigned kSourceMask = 7; // centre, device, backup
    static constexpr int kAllTypes = 21;

    explicit WallQueryRecord(QWidget* parent = nullptr);
    ~WallQueryRecord() override;

    void SetChannel(CHN_ID channel);
    void GetRecords(QMap<RECORD_SRC_E, RECORD_LIST>& records, RECORD_SRC_E& source) const;
    N_TIME_T GetStartTime() const;
    // The end of the selected day, whatever the start.
    N_TIME_T GetEndTime() const;
    QDate GetDate() const { return m_date; }
    RECORD_SRC_E GetRecordSource() const { return m_source; }
    void SetSpeedCode(int code);

    VideoPlay* Preview() const { return m_preview; }
    CustomCalendar* oCalendar = nullptr;
    VideoCtrlPanelBtn* btnPlay = nullptr;
    VideoCtrlPanelBtn* btnPause = nullptr;
    VideoCtrlPanelBtn* btnStop = nullptr;
    QSlider* horizontalSlider = nullptr;
    QLabel* label_speed = nullptr;
    CustomTimeEdit* timeEdit = nullptr;
    PlayBackTimelineForm* oSearchResult = nullptr;
    CustomMainBtn* btnOK = nullptr;
    CustomComBtn* btnCancel = nullptr;

public slots:
    void OnDateChanged(const QDate& date);
    void OnPlayRecord(N_TIME_T time, RECORD_SRC_E source);
    void OnSetPlayPos(N_TIME_T time, int pane);
    void OnRefreshRecord(QDate date, const QMap<RECORD_SRC_E, RECORD_LIST>& records, int pane);
    void OnGetPlayTime();
    void OnPlayWndRecord(int pane);
    void OnRefreshDailyRecResult(CRecMonthResult& result);
    void OnClickPause();
    void OnClickPlay();
    void OnClickStop();
    void OnSpeedPlay(int position);
    void RefreshStatus();
    void on_btnOK_clicked();
    void OnCalendarCurrentPageChanged(int year, int month);
    void OnFinshRecPlay(RECORD_SRC_E source, int pane);
    void OnFinishClosePlayback();

protected:
    void hideEvent(QHideEvent* event) override;

private:
    bool CheckTimeHasRecord(RECORD_SRC_E source, const QDateTime& time);
    // Plays the selected day at the time edit's time, on the source the
    // day's recordings suggest.
    void PlayFromTimeEdit();
    // Asks for the selected day's recordings; OK waits for their answer.
    void SearchDay();
    // The day's answer (recordings or a failure) is in: a waiting OK goes on.
    void DayAnswered();

    RECORD_SRC_E m_source = RECORD_SRC_DEVICE;
    QDate m_date;
    QDateTime m_start;
    CHN_ID m_channel = -1;
    VideoPlay* m_preview = nullptr;
    QMap<RECORD_SRC_E, RECORD_LIST> m_records;
    bool m_dayPending = false;
    bool m_okWaiting = false;
};
