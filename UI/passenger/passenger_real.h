/*
 * Declares the widget that joins a channel tree, a live screen and a running people count. Its
 * slots hand the count on through shared members: a click sets m_counting and m_cond, starting a
 * search sets m_searchId, and the progress and stop slots work with that id. The accessors lend
 * pointers and references to what the widget goes on owning.
 */
#pragma once

#include "svc_passenger.h"

#include <QSet>
#include <QWidget>

#include "app/client_types.h"

class ClockTimer;
class CustomPlotReal;
class LiveVideoManager;
class PassengerRealChnPanel;
class PassengerRealPlayCtrl;
class QFrame;
class QKeyEvent;
class QShowEvent;
class QLabel;
class QPushButton;

// The real-time tab: today's running totals of the checked counting
// cameras, searched again every 30 seconds, with a chart of the last seven
// results, beside a small live screen (screen 7) that can fill the display.
// Counting and video are independent of each other.
class PassengerReal : public QWidget
{
    Q_OBJECT
public:
    explicit PassengerReal(QWidget* parent = nullptr);
    ~PassengerReal() override;

    void RefreshRealtime();
    void ResetRealtime();

    PassengerRealChnPanel* Panel() const { return m_panel; }
    LiveVideoManager* Screen() const { return m_screen; }
    PassengerRealPlayCtrl* PlayCtrl() const { return m_playCtrl; }
    bool IsFullScreen() const { return m_fullScreen; }
    QPushButton* CountButton() const { return m_btnCount; }
    QLabel* RemainLabel() const { return m_remain; }
    QLabel* EnterLabel() const { return m_enter; }
    QLabel* LeftLabel() const { return m_left; }
    QLabel* YMaxLabel() const { return m_yMax; }
    CustomPlotReal* Chart() const { return m_chart; }
    ClockTimer* RefreshTimer() const { return m_refreshTimer; }
    ClockTimer* ProgressTimer() const { return m_progressTimer; }
    const CTrafficStatisticsCond& Condition() const { return m_cond; }
    const QSet<CHN_ID>& CountingSet() const { return m_counting; }
    long long SearchId() const { return m_searchId; }

    // Adds the records up as the tab shows them: left never above entered.
    static CPassengerRealData SumTotals(const std::list<CTrafficStatisticsData>& records);

public slots:
    // Connected by hand in the constructor. The name also fits Qt's pattern for connecting slots
    // by name, so a call to connectSlotsByName would make it run twice per click.
    void on_btnCount_clicked();
    void OnSearchPassengerReal();
    void OnGetSearchProgress();
    void OnStopSearchData();
    void OnSearchTimeout();
    void OnUpdateXYlabels(QString xBegin, QString xEnd, quint32 yMin, quint32 yMax);
    void OnFullScreen();
    void OnFullScreenTimeout();

signals:
    // Sent with true once the window fills the display, 100 ms after the request, and with false
    // at once on leaving.
    void real_full_screen(TAB_PAGE_E page, bool on);

protected:
    void keyReleaseEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void StopSearch();
    void BuildCondition();
    void ShowTotals(const CPassengerRealData& totals);
    bool Polling() const;

    PassengerRealChnPanel* m_panel = nullptr;
    LiveVideoManager* m_screen = nullptr;
    PassengerRealPlayCtrl* m_playCtrl = nullptr;
    QFrame* m_leftPart = nullptr;
    // True from the request on, before the window is enlarged, so that OnFullScreenTimeout can
    // tell a request taken back in the meantime.
    bool m_fullScreen = false;
    QPushButton* m_btnCount = nullptr;
    QLabel* m_remain = nullptr;
    QLabel* m_enter = nullptr;
    QLabel* m_left = nullptr;
    QLabel* m_yMax = nullptr;
    QLabel* m_yZero = nullptr;
    QLabel* m_xBegin = nullptr;
    QLabel* m_xEnd = nullptr;
    CustomPlotReal* m_chart = nullptr;
    // The set taken at the last click that changed it, not the present ticks; the tree holds the
    // same channels for its marks.
    QSet<CHN_ID> m_counting;
    ClockTimer* m_refreshTimer = nullptr;
    ClockTimer* m_progressTimer = nullptr;
    // Kept between refreshes, so the count goes on without reading the tree again.
    CTrafficStatisticsCond m_cond;
    // Names an open search only while the progress timer runs; afterwards the number is stale.
    long long m_searchId = 0;
};
