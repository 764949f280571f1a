#pragma once

#include "svc_passenger.h"

// The library's header loops with foreach, which this build switches off.
#ifndef foreach
#define foreach(variable, container) for (variable : container)
#define HALVERN_LOCAL_FOREACH
#endif
#include <qcustomplot.h>
#ifdef HALVERN_LOCAL_FOREACH
#undef foreach
#undef HALVERN_LOCAL_FOREACH
#endif

#include <QList>
#include <QString>

class CommonTipWdt;
class QResizeEvent;

// A chart that draws only into buffers of a size: a chart on a hidden tab
// is resized to nothing when its window lays out every page (a grab does),
// and QCustomPlot then replots into empty pixmaps ("paint buffer returned
// inactive painter") and draws nothing. Emptied, it waits for a size and
// replots when it has one.
class CustomPlotBase : public QCustomPlot
{
    Q_OBJECT
public:
    explicit CustomPlotBase(QWidget* parent = nullptr);
    // replot(), or at the chart's next size when it has none now.
    void Redraw();

protected:
    void resizeEvent(QResizeEvent* event) override;
};

// The report's chart of people entered and left per bucket, as lines with
// markers or as bars, at most 30 buckets in view (a scroll bar moves the
// window); hovering a bucket tells its time and totals.
class CustomPlotEx : public CustomPlotBase
{
    Q_OBJECT
public:
    explicit CustomPlotEx(QWidget* parent = nullptr);
    ~CustomPlotEx() override;

    // The largest count of the two series over the first count buckets.
    static uint32_t GetMaxValue(const uint32_t* entered, const uint32_t* left, uint32_t count);
    // The top of the y axis for a largest count: 1.2 times it, at least 10.
    static uint32_t YMaximum(uint32_t largest);
    void SetData(const CTrafficStatisticsData& data) { m_data = data; }
    void SetUnit(int unit) { m_nUnit = unit; }
    void SetSearchKind(int kind) { m_nKind = kind; }
    void SetTimeRange(uint32_t start, uint32_t end);
    void SetEnterVisible(bool on) { m_bEnterVisible = on; }
    void SetLeaveVisible(bool on) { m_bLeaveVisible = on; }
    void SetCurveMode(bool line) { m_bCurveMode = line; }
    void SetItemsVisible(bool on);
    bool ItemsVisible() const { return m_bItemsVisible; }
    void InitAxes(int count, uint32_t largest);
    void DrawGraph(bool entered, bool left, bool lineMode, const CTrafficStatisticsData& data);
    // Bucket i (1-based) as the axis (short) or the tooltip and table (long) show it.
    bool GetTickText(int unit, int bucket, QString& text, bool longForm) const;
    // The tooltip's text after the last hover.
    QString TipText() const { return m_tipText; }
    // Tick labels of the x axis, keyed by position.
    QMap<double, QString> TickLabels() const { return m_labels; }
    QCPBars* EnterBars() const { return m_enterBars; }
    QCPBars* LeaveBars() const { return m_leaveBars; }
    // The skin's colours for the chart and its axes.
    void ApplySkin();

public slots:
    void OnXAxisChanged(int position);

protected:
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void SetTickLabels(int first, int last);
    void DrawCurve(QCPGraph* graph, const QVector<double>& keys, const QVector<double>& values,
                   const QColor& colour);
    void ShowTip(const QPoint& pos);

    CTrafficStatisticsData m_data;
    int m_nUnit = 4;
    int m_nKind = 3;
    uint32_t m_udwStart = 0;
    uint32_t m_udwEnd = 0;
    bool m_bEnterVisible = false;
    bool m_bLeaveVisible = false;
    bool m_bCurveMode = true;
    bool m_bItemsVisible = false;
    QCPBars* m_enterBars = nullptr;
    QCPBars* m_leaveBars = nullptr;
    QCPBars* m_highlightBar = nullptr;
    QCPBars* m_band = nullptr;
    QMap<double, QString> m_labels;
    QString m_tipText;
    CommonTipWdt* m_tip = nullptr;
};

// The real-time tab's small chart: entered, left and remaining of the last
// seven results over seven fixed places; the axis texts go to the tab's labels.
class CustomPlotReal : public CustomPlotBase
{
    Q_OBJECT
public:
    explicit CustomPlotReal(QWidget* parent = nullptr);

    void AddSample(const CPassengerRealData& sample);
    void ClearSamples() { m_samples.clear(); }
    const QList<CPassengerRealData>& Samples() const { return m_samples; }
    void InitAxes();
    void DrawGraph();

signals:
    void update_axislabel(QString xBegin, QString xEnd, quint32 yMin, quint32 yMax);

protected:
    // The chart's ground follows the skin.
    void changeEvent(QEvent* event) override;

private:
    void ApplySkin();

    QList<CPassengerRealData> m_samples;
};
