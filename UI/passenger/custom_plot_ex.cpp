/*
 * Draws passenger counts as curves or bars on top of QCustomPlot. In the report chart the setters
 * store data, unit, start time and visible series; InitAxes then sets the scales and DrawGraph
 * fills the plottables, in that order, because bar heights depend on the y scale. Hovering reads
 * the stored data again to build the tip and the marks. The real-time chart keeps a short list of
 * samples and redraws all of it from InitAxes and DrawGraph. Both repaint through Redraw, which
 * skips a chart without a size.
 */
#include "passenger/custom_plot_ex.h"

#include "skin/style_sheet.h"
#include "widgets/common_tip_wdt.h"

#include <QDateTime>
#include <QResizeEvent>

#include <algorithm>
#include <cmath>

namespace {

constexpr int kPlotWindow = 30; // buckets in view at once

QColor plotColour(int id)
{
    return StyleSheet::GetInstance()->GetColor(id);
}

// A bar at least 5 px tall, so that a bucket without people still shows.
double plotRaisedHeight(const QCPAxis* y, double value)
{
    // Measures five pixels in axis units at the current scale. With 0 to 100 over 200 px that is
    // 2.5, so a count of 1 is drawn 2.5 high and a count of 40 stays 40. Only the drawing is
    // raised; the tip prints the real count.
    const double zero = y->coordToPixel(0);
    const double fivePx = std::abs(y->pixelToCoord(zero - 5) - y->pixelToCoord(zero));
    return std::max(value, fivePx);
}

} // namespace

CustomPlotBase::CustomPlotBase(QWidget* parent)
    : QCustomPlot(parent)
{}

void CustomPlotBase::Redraw()
{
    if (width() > 0 && height() > 0)
        replot();
}

void CustomPlotBase::resizeEvent(QResizeEvent* event)
{
    // The next resize to a real size sets the viewport and replots.
    if (event->size().isEmpty())
        return;
    QCustomPlot::resizeEvent(event);
}

CustomPlotEx::CustomPlotEx(QWidget* parent)
    : CustomPlotBase(parent)
{
    // The tip has no parent, which makes it a window of its own that can reach beyond the chart,
    // and leaves its deletion to the destructor.
    m_tip = new CommonTipWdt(0, true, nullptr);
    m_tip->hide();
    xAxis->setVisible(false);
    yAxis->setVisible(false);
    xAxis->grid()->setVisible(false);
    // Creation order is drawing order within a layer: the hover band lies over the ordinary bars
    // and the highlighted bar over the band. The plot owns the bars and graphs, so they are not
    // deleted here.
    m_enterBars = new QCPBars(xAxis, yAxis);
    m_leaveBars = new QCPBars(xAxis, yAxis);
    m_band = new QCPBars(xAxis, yAxis);
    m_highlightBar = new QCPBars(xAxis, yAxis);
    // Graph 0 is for people entered, 1 for people left and 2 for the dotted hover line; the
    // drawing code relies on these indexes.
    addGraph();
    addGraph();
    addGraph();
    ApplySkin();
    // Has to follow the creation of all plottables, since it goes through those that exist. The
    // chart stays blank until InitAxes turns it on.
    SetItemsVisible(false);
}

CustomPlotEx::~CustomPlotEx()
{
    delete m_tip;
}

// Covers the background, axes and grid only. The series take their colours when DrawGraph or
// ShowTip sets their pens and brushes.
void CustomPlotEx::ApplySkin()
{
    setBackground(QBrush(plotColour(100)));
    axisRect()->setBackground(QBrush(plotColour(101)));
    xAxis->setTickLabelColor(plotColour(107));
    yAxis->setTickLabelColor(plotColour(107));
    xAxis->setBasePen(QPen(plotColour(108)));
    xAxis->setTickPen(QPen(plotColour(108)));
    yAxis->setBasePen(QPen(plotColour(116)));
    yAxis->setTickPen(QPen(plotColour(116)));
    QPen grid(plotColour(115), 0, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
    grid.setCosmetic(true);
    yAxis->grid()->setPen(grid);
}

// Reading stops at the bucket limit even for a larger count. A count of 0 gives 0; entered {3, 8}
// with left {5, 2} gives 8.
uint32_t CustomPlotEx::GetMaxValue(const uint32_t* entered, const uint32_t* left, uint32_t count)
{
    uint32_t largest = 0;
    for (uint32_t i = 0; i < std::min<uint32_t>(count, SVC_TRAFFIC_MAX_BUCKETS); ++i)
        largest = std::max({largest, entered[i], left[i]});
    return largest;
}

uint32_t CustomPlotEx::YMaximum(uint32_t largest)
{
    // The fraction is cut off: 12 gives 14.4 and so 14, while 5 gives 6 and is lifted to 10. The
    // minimum also keeps the axis from having no height when nobody was counted.
    return std::max<uint32_t>(10, uint32_t(double(largest) * 1.2));
}

void CustomPlotEx::SetTimeRange(uint32_t start, uint32_t end)
{
    m_udwStart = start;
    m_udwEnd = end;
}

// Besides hiding the drawing, the stored flag makes mouseMoveEvent ignore the pointer, so no tip
// comes up over an empty chart.
void CustomPlotEx::SetItemsVisible(bool on)
{
    m_bItemsVisible = on;
    xAxis->setVisible(on);
    yAxis->setVisible(on);
    for (int i = 0; i < plottableCount(); ++i)
        plottable(i)->setVisible(on);
    if (!on)
        m_tip->hide();
    Redraw();
}

// Counts on from m_udwStart in local time, so SetTimeRange must come first. Minute and hour texts
// add the full bucket number, the others one less: from 08:00 hour bucket 1 reads "09", and from 1
// May day bucket 1 reads "05/01". Month and year texts ignore longForm.
bool CustomPlotEx::GetTickText(int unit, int bucket, QString& text, bool longForm) const
{
    const QDateTime start = QDateTime::fromSecsSinceEpoch(m_udwStart);
    switch (unit) {
    case TRAFFIC_UNIT_MINUTE:
        text = start.addSecs(60LL * bucket)
                   .toString(longForm ? QStringLiteral("yyyy/MM/dd HH:mm")
                                      : QStringLiteral("HH:mm"));
        return true;
    case TRAFFIC_UNIT_HOUR:
        text = start.addSecs(3600LL * bucket)
                   .toString(longForm ? QStringLiteral("yyyy/MM/dd HH") : QStringLiteral("HH"));
        return true;
    case TRAFFIC_UNIT_DAY:
        text = start.addSecs(86400LL * (bucket - 1))
                   .toString(longForm ? QStringLiteral("yyyy/MM/dd") : QStringLiteral("MM/dd"));
        return true;
    case TRAFFIC_UNIT_MONTH: {
        // Moves in calendar months, whatever their length: a start in November 2023 with bucket 3
        // gives "2024/01".
        const QDate first(start.date().year(), start.date().month(), 1);
        text = first.addMonths(bucket - 1).toString(QStringLiteral("yyyy/MM"));
        return true;
    }
    case TRAFFIC_UNIT_YEAR: text = QString::number(start.date().year() + bucket - 1); return true;
    // SetTickLabels does not look at the result, so an unknown unit shows there as blank labels.
    default: text.clear(); return false;
    }
}

// Rebuilds the whole label map for buckets first to last. A text ticker puts ticks only at the
// positions it is given, so buckets outside that range get none. When last is below first, only
// the blank entry remains.
void CustomPlotEx::SetTickLabels(int first, int last)
{
    QSharedPointer<QCPAxisTickerText> ticker(new QCPAxisTickerText);
    m_labels.clear();
    // The tick just left of the first bucket in view carries no label.
    m_labels.insert(first - 1, QString());
    for (int i = first; i <= last; ++i) {
        QString text;
        GetTickText(m_nUnit, i, text, false);
        m_labels.insert(i, text);
    }
    ticker->setTicks(m_labels);
    xAxis->setTicker(ticker);
    xAxis->setTickLabels(true);
    xAxis->setTickLabelRotation(0);
}

void CustomPlotEx::InitAxes(int count, uint32_t largest)
{
    SetItemsVisible(true);
    // Bars are centred on whole numbers, so the range starts half a place before bucket 1. Fewer
    // than 8 buckets still get seven places, which keeps the bars from growing very wide: 3
    // buckets use 0.5 to 7.6, 12 use 0.5 to 12.6, and 50 use 0.5 to 30.6.
    xAxis->setRange(0.5, count < 8 ? 7.6 : std::min(count, kPlotWindow) + 0.6);
    const uint32_t top = YMaximum(largest);
    yAxis->setRange(0, top);
    for (QCPAxis* axis : {xAxis, yAxis}) {
        axis->setSubTicks(false);
        axis->setTickLengthIn(0);
        axis->setTickLengthOut(5);
    }
    // A whole number of people per y tick, about five ticks high.
    QSharedPointer<QCPAxisTickerFixed> yTicker(new QCPAxisTickerFixed);
    QCPAxisTicker probe;
    probe.setTickCount(5);
    std::vector<double> ticks;
    // The library's standard ticker is run once only to learn which step it would choose for this
    // range; its ticks and labels are thrown away.
    const QVector<double> chosen = [&] {
        QVector<double> out;
        QVector<QString> labels;
        QVector<double> sub;
        probe.generate(QCPRange(0, top), QLocale::c(), QLatin1Char('g'), 6, out, &sub, &labels);
        return out;
    }();
    // With fewer than two ticks there is no distance to measure, so a fifth of the range is used.
    // Rounding then makes the step whole, 2.5 becoming 3, and the lower limit of 1 keeps it from
    // becoming 0.
    const double step = chosen.size() > 1 ? chosen[1] - chosen[0] : double(top) / 5;
    yTicker->setTickStep(std::max(1.0, std::round(step)));
    yAxis->setTicker(yTicker);
    SetTickLabels(1, count);
    Redraw();
}

void CustomPlotEx::DrawCurve(QCPGraph* graph, const QVector<double>& keys,
                             const QVector<double>& values, const QColor& colour)
{
    // The last argument promises that the keys are already in ascending order, which lets the plot
    // skip sorting; callers must keep that promise.
    graph->setData(keys, values, true);
    graph->setPen(QPen(colour, 2));
    QCPScatterStyle marker(QCPScatterStyle::ssCircle, 8);
    marker.setBrush(QBrush(QColor(QStringLiteral("#FFFFFF"))));
    marker.setPen(QPen(colour, 2));
    graph->setScatterStyle(marker);
}

// The arguments decide which series are drawn, but the side-by-side layout comes from the
// visibility flags, so set those to match beforehand. Nothing is stored for hovering: ShowTip uses
// what SetData and SetCurveMode were given. Without buckets it returns before clearing anything.
void CustomPlotEx::DrawGraph(bool entered, bool left, bool lineMode,
                             const CTrafficStatisticsData& data)
{
    const int n = int(std::min<uint32_t>(data.udwCount, SVC_TRAFFIC_MAX_BUCKETS));
    if (n == 0)
        return;
    const bool both = m_bEnterVisible && m_bLeaveVisible;
    QVector<double> keys, inValues, outValues, inKeys, outKeys, inBars, outBars;
    for (int i = 1; i <= n; ++i) {
        keys << i;
        inValues << data.udwEnter[i - 1];
        outValues << data.udwLeft[i - 1];
        // With both series shown, each moves 0.2 off the centre. For bucket 4 the bars stand at
        // 3.8 and 4.2, and at width 0.3 they cover 3.65 to 3.95 and 4.05 to 4.35, leaving a small
        // gap.
        inKeys << (both ? i - 0.2 : i);
        outKeys << (both ? i + 0.2 : i);
        inBars << plotRaisedHeight(yAxis, data.udwEnter[i - 1]);
        outBars << plotRaisedHeight(yAxis, data.udwLeft[i - 1]);
    }
    // Empties both kinds of drawing whatever the mode, so that switching between lines and bars
    // leaves nothing of the other, and the old hover marks go as well.
    for (QCPBars* bars : {m_enterBars, m_leaveBars, m_band, m_highlightBar}) {
        bars->data()->clear();
        bars->setBrush(Qt::transparent);
    }
    for (int g = 0; g < 3; ++g) {
        graph(g)->data()->clear();
        graph(g)->setPen(QPen(Qt::transparent));
    }
    if (lineMode) {
        if (entered)
            DrawCurve(graph(0), keys, inValues, plotColour(111));
        if (left)
            DrawCurve(graph(1), keys, outValues, plotColour(112));
    } else {
        const double width = both ? 0.3 : 0.5;
        if (entered) {
            m_enterBars->setWidth(width);
            m_enterBars->setData(inKeys, inBars, true);
            m_enterBars->setPen(Qt::NoPen);
            m_enterBars->setBrush(plotColour(111));
        }
        if (left) {
            m_leaveBars->setWidth(width);
            m_leaveBars->setData(outKeys, outBars, true);
            m_leaveBars->setPen(Qt::NoPen);
            m_leaveBars->setBrush(plotColour(112));
        }
    }
    Redraw();
}

// Moves only the visible window; the plotted data stays. Position 0 shows 0.5 to 30.6 with labels
// from 1. Position 5 shows 4.5 to 35.6 and labels buckets 5 to 35, or fewer when the data ends
// earlier. The count comes from m_data, so SetData must have been called.
void CustomPlotEx::OnXAxisChanged(int position)
{
    const int count = int(m_data.udwCount);
    if (position <= 0) {
        xAxis->setRange(0.5, kPlotWindow + 0.6);
        SetTickLabels(1, std::min(count, kPlotWindow));
    } else {
        xAxis->setRange(position - 0.5, position + kPlotWindow + 0.6);
        SetTickLabels(position, std::min(count, position + kPlotWindow));
    }
    Redraw();
}

// The base handler is not called, so QCustomPlot's own mouse handling, such as range dragging,
// does not run for moves.
void CustomPlotEx::mouseMoveEvent(QMouseEvent* event)
{
    if (!m_bItemsVisible)
        return;
    const QPoint pos = event->pos();
    if (axisRect()->rect().adjusted(0, 0, 1, 1).contains(pos))
        ShowTip(pos);
}

void CustomPlotEx::ShowTip(const QPoint& pos)
{
    if (!m_bEnterVisible && !m_bLeaveVisible)
        return;
    // Adding a half before cutting off the fraction picks the nearest bucket: 3.7 becomes 4.2 and
    // gives 4, 3.4 becomes 3.9 and gives 3.
    const double key = xAxis->pixelToCoord(pos.x()) + 0.5;
    const int k = int(key);
    // The axis can show more places than there are buckets, so a pointer over an empty place has
    // to stop here before the arrays are read at k - 1.
    if (k < 1 || k > int(m_data.udwCount) || k > SVC_TRAFFIC_MAX_BUCKETS)
        return;
    GetTickText(m_nUnit, k, m_tipText, true);
    const uint32_t top = YMaximum(GetMaxValue(m_data.udwEnter, m_data.udwLeft, m_data.udwCount));
    const bool both = m_bEnterVisible && m_bLeaveVisible;
    if (m_bCurveMode) {
        if (m_bEnterVisible)
            m_tipText += QStringLiteral("\r\n")
                         + tr("Total People Entered: %1").arg(m_data.udwEnter[k - 1]);
        if (m_bLeaveVisible)
            m_tipText += QStringLiteral("\r\n")
                         + tr("Total People Left: %1").arg(m_data.udwLeft[k - 1]);
        QPen guide(plotColour(107), 1, Qt::DotLine);
        // Two points with the same key make a vertical line through the bucket, from zero to the
        // top of the axis.
        graph(2)->setData(QVector<double>{double(k), double(k)}, QVector<double>{0, double(top)});
        graph(2)->setPen(guide);
    } else {
        const double c = key - 0.5;
        // With both series shown, the half of the bucket under the pointer decides. At 3.9 bucket
        // 4 takes the entered bar at 3.8, at 4.1 the left bar at 4.2. With one series shown, the
        // whole bucket belongs to it.
        const bool enteredSide = m_bEnterVisible && (!m_bLeaveVisible || (c > k - 0.5 && c <= k));
        const double p = both ? (enteredSide ? k - 0.2 : k + 0.2) : k;
        const uint32_t v = enteredSide ? m_data.udwEnter[k - 1] : m_data.udwLeft[k - 1];
        m_tipText +=
            QStringLiteral("\r\n")
            + (enteredSide ? tr("Total People Entered: %1") : tr("Total People Left: %1")).arg(v);
        const double width = both ? 0.3 : 0.5;
        const double edge = p + width / 2;
        // Converts 12 pixels into axis units. The band is centred on the bar, so it sticks out 6
        // pixels on each side at any zoom: at 20 px per bucket the extra is 0.6 and a 0.3 bar gets
        // a 0.9 band.
        const double extra = xAxis->pixelToCoord(xAxis->coordToPixel(edge) + 12) - edge;
        m_band->setWidth(width + extra);
        m_band->setPen(Qt::NoPen);
        m_band->setBrush(plotColour(118));
        m_band->setData(QVector<double>{p}, QVector<double>{double(top)}, true);
        m_highlightBar->setWidth(width);
        m_highlightBar->setPen(Qt::NoPen);
        m_highlightBar->setBrush(plotColour(enteredSide ? 111 : 112));
        // Uses the same raised height as DrawGraph, so the highlight covers the bar beneath it
        // exactly, even for a count of 0.
        m_highlightBar->setData(QVector<double>{p}, QVector<double>{plotRaisedHeight(yAxis, v)},
                                true);
    }
    m_tip->SetText(m_tipText);
    // The tip is a separate window and needs screen coordinates; the offset keeps it from lying
    // under the pointer.
    m_tip->move(mapToGlobal(pos) + QPoint(10, 15));
    m_tip->show();
    Redraw();
}

void CustomPlotEx::changeEvent(QEvent* event)
{
    CustomPlotBase::changeEvent(event);
    if (event->type() == QEvent::StyleChange) {
        ApplySkin();
        Redraw();
    }
}

// Being a separate window, the tip would stay on screen after the pointer has gone if it were not
// hidden here.
void CustomPlotEx::leaveEvent(QEvent* event)
{
    if (m_bItemsVisible) {
        Redraw();
        if (m_tip->isVisible())
            m_tip->hide();
    }
    CustomPlotBase::leaveEvent(event);
}

CustomPlotReal::CustomPlotReal(QWidget* parent)
    : CustomPlotBase(parent)
{
    xAxis->setTickLabels(false);
    yAxis->setTickLabels(false);
    for (int g = 0; g < 3; ++g)
        addGraph();
    // Seven fixed places with half a place of margin at each end. New samples never change this
    // range, only the y axis follows the data.
    xAxis->setRange(0.5, 7.5);
    ApplySkin();
}

void CustomPlotReal::ApplySkin()
{
    setBackground(QBrush(plotColour(100)));
    axisRect()->setBackground(QBrush(plotColour(101)));
}

void CustomPlotReal::changeEvent(QEvent* event)
{
    CustomPlotBase::changeEvent(event);
    if (event->type() == QEvent::StyleChange) {
        ApplySkin();
        Redraw();
    }
}

// Keeps the newest seven: an eighth sample pushes out the first. Nothing is redrawn until InitAxes
// and DrawGraph are called.
void CustomPlotReal::AddSample(const CPassengerRealData& sample)
{
    m_samples.append(sample);
    while (m_samples.size() > 7)
        m_samples.removeFirst();
}

void CustomPlotReal::InitAxes()
{
    uint32_t largest = 0;
    for (const CPassengerRealData& s : m_samples)
        largest = std::max({largest, s.m_ulTotalEnter, s.m_ulTotalLeft, s.m_ulRemainPass});
    const uint32_t top = CustomPlotEx::YMaximum(largest);
    yAxis->setRange(0, top);
    // The two texts belong to the ends of the axis. The right one stays empty until place 7 is
    // filled, so three samples give a start time and no end time. Without samples both are empty
    // and the y range is 0 to 10.
    const QString first = m_samples.isEmpty() ? QString()
                                              : QString::fromStdString(m_samples.first().strTime);
    const QString last = m_samples.size() < 7 ? QString()
                                              : QString::fromStdString(m_samples.last().strTime);
    emit update_axislabel(first, last, 0, top);
}

void CustomPlotReal::DrawGraph()
{
    const int colours[3] = {111, 112, 113};
    for (int g = 0; g < 3; ++g) {
        QVector<double> keys, values;
        for (int i = 0; i < m_samples.size(); ++i) {
            const CPassengerRealData& s = m_samples.at(i);
            // Positions follow the place in the list, not the time. Once the list is full, each
            // new sample therefore moves the curves one place to the left.
            keys << i + 1;
            values << (g == 0 ? s.m_ulTotalEnter : g == 1 ? s.m_ulTotalLeft : s.m_ulRemainPass);
        }
        graph(g)->setData(keys, values, true);
        graph(g)->setPen(QPen(plotColour(colours[g]), 2));
        // A marker on every result: the first one has no line to draw yet.
        graph(g)->setScatterStyle(
            QCPScatterStyle(g == 0 ? QCPScatterStyle::ssCircle : QCPScatterStyle::ssSquare, 6));
    }
    Redraw();
}

#include "moc_custom_plot_ex.cpp"
