#pragma once

// The alarm-triggered view: a window that keeps the newest 300 alarms that
// came with live-video linkage, plays the links of the current alarm in its
// own screen, each pane for its configured time, and lets the operator pick
// another alarm, lock the layout or the current view, go full screen, open
// the alarm records or locate the alarm's channel on the map.

#include "common/observer_bridge.h"
#include "service_manager.h"
#include "svc_beans_alarm.h"
#include "widgets/model_ex.h"

#include <QHash>
#include <QList>
#include <QMap>
#include <QPoint>
#include <QRect>
#include <QThreadPool>
#include <QWidget>

#include <functional>

class PlayCtrlLayout;
class ClockTimer;

namespace Ui {
class AlarmViewWidget;
}

// The alarm table: source, type and time of each listed alarm.
class AlarmSrcDevModelEx : public ModelEx
{
    Q_OBJECT
public:
    AlarmSrcDevModelEx(TableViewEx* view, QList<CAlarmBean>* alarms, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

private:
    QList<CAlarmBean>* m_alarms;
};

// The link table: window number and channel name of each pane played. The
// names are read from the library on a thread of the table's own, not on
// every paint nor in the refresh that starts the panes: each is a store read,
// which waits behind the library's alarm writes. A name read before
// (ChannelNames) shows at once and is read again meanwhile; one never read is
// read on the spot.
class AlarmLinkDevModelEx : public ModelEx
{
    Q_OBJECT
public:
    AlarmLinkDevModelEx(TableViewEx* view, QList<CHN_ID>* channels, QObject* parent = nullptr);
    ~AlarmLinkDevModelEx() override;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

    // The channels' names read again, then the table refreshed.
    void ReloadNames();
    // Names the table and its panes are likely to show soon, read ahead on the
    // table's thread.
    void ReadAhead(const QList<CHN_ID>& channels);

private:
    using Names = QHash<CHN_ID, QString>;
    // Reads on the table's thread and keeps them; then done(names) (if any) on
    // the GUI thread.
    void ReadNames(const QList<CHN_ID>& channels, std::function<void(const Names&)> done);

    QList<CHN_ID>* m_channels;
    // By channel; null where the library knows no such channel.
    Names m_names;
    QThreadPool m_reader;
    int m_reads = 0; // the latest reload's number: an older one's answer is dropped
};

class AlarmViewWidget : public QWidget
{
    Q_OBJECT

public:
    static constexpr int kMaxAlarms = 300;
    static constexpr int kMaxLinks = 64;
    // Panes kept ready while the page is idle: an alarm that links up to a
    // 5 x 5 grid of channels then switches the layout without stalling the
    // screen; more links create the rest when they come.
    static constexpr int kReadyPanes = 25;

    AlarmViewWidget(int screen, QWidget* parent = nullptr);
    ~AlarmViewWidget() override;

    void ClearAll();

    // Written by the main window from the pop-up's "Display Link Video".
    bool m_bLinkView = true;
    bool IsFullScreenState() const { return m_bFullScreen; }

    // Read access for the main window and tests.
    const QList<CAlarmBean>& Alarms() const { return m_alarms; }
    QList<CLinkLiveBean> LinksOf(long long alarmId) const;
    const QList<CHN_ID>& LinkChannels() const { return m_linkChannels; }
    const CAlarmBean& CurrentAlarm() const { return m_current; }
    const QList<int>& PlayTimes() const { return m_playTimes; }
    int Elapsed() const { return m_elapsed; }
    bool TimerRunning() const;
    class LiveVideoManager* VideoManager() const;
    PlayCtrlLayout* LayoutChooser() const { return m_layoutChooser; }
    AlarmSrcDevModelEx* AlarmModel() const { return m_srcModel; }
    AlarmLinkDevModelEx* LinkModel() const { return m_linkModel; }

signals:
    void show_alarm_view();
    void show_alarm_record();
    void locate_chn_on_map(CHN_ID channel);

public slots:
    void on_btnLayout_clicked();
    void on_btnFullScreen_clicked();
    void on_btnGotoMap_clicked();
    void on_btnGotoRecord_clicked();
    void OnReportEvent(const ServiceEvent& event);
    void OnLockWindow(bool checked);
    void OnAutoRefreshWindow(bool checked);
    void RefreshWindow(const QModelIndex& index);
    void OnTimeout();
    void OnMaximize();
    void OnFullScreen();
    void OnRefresh();

protected:
    void keyReleaseEvent(QKeyEvent* event) override;
    void customEvent(QEvent* event) override;

private:
    static int KeyOf(long long alarmId) { return static_cast<int>(alarmId & 0xffffffffLL); }
    void AddAlarm(const CAlarmBean& alarm, const QList<CLinkLiveBean>& links);
    void PlayLinkViews(const QList<CLinkLiveBean>& links);
    // Shows the layout of the linked channels, then starts them in their
    // panes, where PlayLinkViews left that for later and it has not happened
    // yet.
    void ShowLinkedLayout();
    void StartLinkedPanes();
    void RefreshStyle();

    bool m_bFullScreen = false;
    Ui::AlarmViewWidget* ui;
    PlayCtrlLayout* m_layoutChooser = nullptr;
    AlarmSrcDevModelEx* m_srcModel = nullptr;
    AlarmLinkDevModelEx* m_linkModel = nullptr;
    QList<CAlarmBean> m_alarms;
    QMap<int, QList<CLinkLiveBean>> m_links;
    // 64-bit: the channel slot lives in the high half of a channel id.
    QList<CHN_ID> m_linkChannels;
    bool m_bAutoRefresh = true;
    bool m_bLayoutLocked = false;
    bool m_bRefreshScheduled = false;
    bool m_bLinkRefreshPending = false;
    bool m_bPaneStartPending = false;
    bool m_bLayoutPending = false;
    CAlarmBean m_current;
    ClockTimer* m_playTimer = nullptr;
    QList<int> m_playTimes;
    int m_elapsed = 0;
    int m_longest = -1;
    bool m_bMaximized = false;
    QPoint m_normalPos;
    QRect m_normalGeometry{0, 0, 1160, 680};
    ObserverBridge<CEventBean> m_events{
        this, {SvcEvent::ALARM_LIVE_VIEW, SvcEvent::SKIN_CHANGED}, &AlarmViewWidget::OnReportEvent};
};
