#pragma once

// The rows of the timeline, one per record source, under the time scale. A
// press on a row asks to play the time under the pointer from that row's
// source, resting on a recording asks for a preview picture, the wheel zooms
// and a press on the scale picks the lock flag near the pointer.

#include "app/client_types.h"
#include "pane/video_background.h" // the metatypes of the record pointers
#include "widgets/model_ex.h"

#include "svc_beans_media.h"
#include "svc_beans_playback.h"

#include <QDate>
#include <QMap>
#include <QPoint>
#include <QTableView>
#include <QTimer>

class PlayBackTimelineDelegate;
class TimeLineViewHeader;

class TimelineView : public QTableView
{
    Q_OBJECT
public:
    static constexpr int kRows = 4;
    static constexpr int kHoverMs = 750;

    explicit TimelineView(QWidget* parent = nullptr);

    void SetData(QMap<RECORD_SRC_E, RECORD_LIST>* records, CHN_ID* channel, int* playPos,
                 int* clipBegin);
    void SetLockList(RECORDLOCK_LIST* locks) { m_locks = locks; }

    PlayBackTimelineDelegate* Painter() const { return m_painter; }
    TimeLineViewHeader* Header() const { return m_header; }
    bool HoverTimerActive() const { return m_hoverTimer.isActive(); }

    static RECORD_SRC_E RowToRecordSource(int row);
    static int RecordSourceToRow(RECORD_SRC_E source);

signals:
    void playRecordView(N_TIME_T time, RECORD_SRC_E source);
    void time_line_change(bool zoomIn);
    void date_changed(QDate date);
    void show_lock(CPlaybackLockInfo* lock);
    void play_record_view_change(QPoint globalPos);
    void play_record_view_hide();
    void play_record_view_zoom(N_TIME_T time, RECORD_SRC_E source);

public slots:
    void onTimeLineChanged(long centre, long span);
    void OnHeaderClicked();
    void OnTimeOut();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    void Repaint();

    PlayBackTimelineDelegate* m_painter = nullptr;
    TimeLineViewHeader* m_header = nullptr;
    QMap<RECORD_SRC_E, RECORD_LIST>* m_records = nullptr;
    CHN_ID* m_channel = nullptr;
    int* m_playPos = nullptr;
    RECORDLOCK_LIST* m_locks = nullptr;
    QTimer m_hoverTimer;
    QPoint m_hoverGlobalPos;
    RECORD_SRC_E m_hoverSource = RECORD_SRC_CENTER;
};

// The view's model: four rows and one column and no data of its own; a reset
// repaints the rows from the form's members.
class RecordResultModel : public ModelEx
{
    Q_OBJECT
public:
    RecordResultModel(TimelineView* view, QMap<RECORD_SRC_E, RECORD_LIST>* records, CHN_ID* channel,
                      int* playPos, int* clipBegin, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;

private:
    QMap<RECORD_SRC_E, RECORD_LIST>* m_records = nullptr;
    CHN_ID* m_channel = nullptr;
};
