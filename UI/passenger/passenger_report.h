/*
 * Keeps the state of the passenger statistics tab across a search: what is asked for, how far the
 * search has come and what it returned. The slots take input and the private checks answer with a
 * bool, so a caller can give up before a search starts. A running search is described by
 * m_bSearching, m_searchId and m_progressTimer, with the overlay on top. Raw results, table rows
 * and the sum are held separately, and the public getters expose the widgets and this state for
 * reading.
 */
#pragma once

#include "common/observer_bridge.h"
#include "common/service_event.h"
#include "passenger/passenger_model.h"

#include "svc_passenger.h"

#include <QFrame>
#include <QList>
#include <QWidget>

#include <list>

// Forward declarations are enough because these classes are used only through pointers here. Code
// that calls through a getter such as Chart() or Table() must include that class's header itself.
class ClockTimer;
class CScopeSelectWgt;
class CustomBaseComboBox;
class CustomCheck;
class CustomPlotEx;
class PassengerVideoChnPanel;
class QButtonGroup;
class QLabel;
class QProgressBar;
class QPushButton;
class QScrollBar;
class TableViewEx;
class WidgetTitle;

// Covers the report while its search runs: a dark layer with a box of the
// progress and a Stop button.
class PassengerProgress : public QWidget
{
    Q_OBJECT
public:
    explicit PassengerProgress(QWidget* parent = nullptr);
    void SetValue(int percent);
    int Value() const;
    QPushButton* StopButton() const { return m_stop; }
    WidgetTitle* Title() const { return m_title; }

signals:
    // Carries no search id, so a receiver has to know which search is meant; the report keeps that
    // in m_searchId.
    void stop_search();

protected:
    // Qt calls this only for objects on which this widget was installed as an event filter.
    // Returning true keeps the event from the watched object.
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    WidgetTitle* m_title = nullptr;
    QProgressBar* m_bar = nullptr;
    QPushButton* m_stop = nullptr;
};

// The report tab: counts the checked channels by minute, hour, day or
// month over a span, charts the sums over all channels and lists every
// channel and bucket in a table that exports as CSV.
class PassengerReport : public QWidget
{
    Q_OBJECT
public:
    explicit PassengerReport(QWidget* parent = nullptr);
    ~PassengerReport() override;

    void RefreshReport();
    void ResetReport();

    PassengerVideoChnPanel* Panel() const { return m_panel; }
    CustomBaseComboBox* UnitBox() const { return m_unitBox; }
    CScopeSelectWgt* RangeSelector() const { return m_range; }
    QPushButton* CountButton() const { return m_btnCount; }
    QPushButton* TodayButton() const { return m_btnToday; }
    QPushButton* LastSevenButton() const { return m_btnLastSeven; }
    QPushButton* LastThirtyButton() const { return m_btnLastThirty; }
    QPushButton* ExportButton() const { return m_btnExport; }
    QPushButton* LineButton() const { return m_btnCurve; }
    QPushButton* BarButton() const { return m_btnBar; }
    CustomCheck* EnterCheck() const { return m_enterCheck; }
    CustomCheck* LeftCheck() const { return m_leftCheck; }
    CustomPlotEx* Chart() const { return m_chart; }
    QScrollBar* ChartScrollBar() const { return m_scroll; }
    TableViewEx* Table() const { return m_table; }
    CPassengerModelEx* Model() const { return m_model; }
    PassengerProgress* Progress() const { return m_progress; }
    // Returned by reference: the content changes with the report, so take a copy to keep a
    // snapshot.
    const QList<CPassengerInfo>& Rows() const { return m_rows; }
    const CTrafficStatisticsData& Sum() const { return m_sum; }
    // Returns m_cond, which may already describe the next search; it need not match the rows on
    // display, whose condition is m_shownCond.
    const CTrafficStatisticsCond& Condition() const { return m_cond; }
    int BucketCount() const { return m_nBucketCount; }
    bool Searching() const { return m_bSearching; }
    long long SearchId() const { return m_searchId; }
    QString MakeExportName(int unit) const;

public slots:
    // The on_<object>_<signal> form is the one QMetaObject::connectSlotsByName looks for. Where
    // that is called, an extra manual connect would run the slot twice per click, and renaming the
    // slot or the button would break the link.
    void on_btn_Statistics_clicked();
    void OnBtnTodayClicked();
    void OnBtnLastSevenClicked();
    void OnBtnLastThirtyClicked();
    void OnCustomSearchType(int index);
    void slotTimeChanged();
    void OnGetSearchProgress();
    void OnStopSearchData();
    void on_btn_Curvegraph_clicked();
    void on_btn_Bargraph_clicked();
    void OnCheckedEnterClicked(bool checked);
    void OnCheckedLeftClicked(bool checked);
    void on_btn_Export_clicked();

private:
    // The bridge m_events is given SKIN_CHANGED alone; another event must be added to its list
    // before it can be handled here.
    void OnReportEvent(const ServiceEvent& event);
    bool CheckedChannels(QList<qint64>& ids);
    void ResetCondition();
    bool CheckTimeRange();
    bool CheckBucketCount();
    void SetDefaultRange(int unit);
    void StartSearch();
    void ClearResult();
    void FillTable(int unit, int bucketCount, const std::list<CTrafficStatisticsData>& results);
    // Takes two ends, one as a number for the search and one as a QDateTime to show, so the two
    // may differ.
    void QuickSearch(QPushButton* own, int unit, uint32_t start, uint32_t end, int buckets,
                     const QDateTime& shownEnd);
    void SetEnterIconStyle(bool curve, bool shown);
    void SetLeaveIconStyle(bool curve, bool shown);
    void SelectUnit(int unit);
    // Writes the rows; false (and the reason in error) when the file could
    // not be written.
    bool WriteExportFile(const QString& path, const QString& name, QString& error);

    PassengerVideoChnPanel* m_panel = nullptr;
    CustomBaseComboBox* m_unitBox = nullptr;
    CScopeSelectWgt* m_range = nullptr;
    QPushButton* m_btnCount = nullptr;
    QPushButton* m_btnToday = nullptr;
    QPushButton* m_btnLastSeven = nullptr;
    QPushButton* m_btnLastThirty = nullptr;
    QLabel* m_graphUnit = nullptr;
    QPushButton* m_btnCurve = nullptr;
    QPushButton* m_btnBar = nullptr;
    QButtonGroup* m_chartKinds = nullptr;
    CustomPlotEx* m_chart = nullptr;
    QScrollBar* m_scroll = nullptr;
    QFrame* m_legend = nullptr;
    CustomCheck* m_enterCheck = nullptr;
    CustomCheck* m_leftCheck = nullptr;
    QPushButton* m_enterIcon = nullptr;
    QPushButton* m_leaveIcon = nullptr;
    QPushButton* m_btnExport = nullptr;
    TableViewEx* m_table = nullptr;
    CPassengerModelEx* m_model = nullptr;
    // With a row for each channel and bucket the size is a product: 3 channels over 24 hourly
    // buckets make 72 rows.
    QList<CPassengerInfo> m_rows;
    std::list<CTrafficStatisticsData> m_results;
    CTrafficStatisticsData m_sum;
    bool m_bEnterShown = false;
    bool m_bLeftShown = false;
    bool m_bCurveMode = true;
    CTrafficStatisticsCond m_cond;
    // The condition of the search whose results are shown: the export's
    // name and title come from it, not from a search still being prepared.
    CTrafficStatisticsCond m_shownCond;
    bool m_bSearching = false;
    long long m_searchId = 0;
    ClockTimer* m_progressTimer = nullptr;
    PassengerProgress* m_progress = nullptr;
    int m_nBucketCount = 0;
    // Declared last on purpose of order: members are destroyed in reverse, so the bridge goes
    // before the data above it and before QWidget deletes the child widgets. It is also built
    // before the constructor's body runs, when the widget pointers are still null.
    ObserverBridge<CEventBean> m_events{
        this, {SvcEvent::SKIN_CHANGED}, &PassengerReport::OnReportEvent};
};
