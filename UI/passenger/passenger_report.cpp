/*
 * Runs a people-counting search over the checked channels and shows the result as a chart of sums
 * and a table with one row per channel and time bucket. A search starts from the Count button,
 * which reads the unit and range widgets, or from a quick button, which brings its own range; both
 * fill m_cond and m_nBucketCount and end in StartSearch. A timer then polls the service while a
 * dark cover blocks the page, and completion, a failed poll and Stop all meet in OnStopSearchData,
 * which fetches the data, releases the search and redraws. The summed buckets stay in m_sum, so
 * changing the chart kind or hiding a series redraws without a new search. The table rows stay in
 * m_rows, which the model reads and the CSV export writes out, named after m_shownCond rather than
 * m_cond.
 */
#include "passenger/passenger_report.h"

#include "common/clock_timer.h"
#include "common/csv_writer.h"
#include "common/service.h"
#include "dialogs/export_path.h"
#include "dialogs/pop_info.h"
#include "dialogs/pop_msg.h"
#include "dialogs/progress_bar_dialog.h"
#include "passenger/custom_plot_ex.h"
#include "passenger/passenger_chn_panel.h"
#include "skin/style_sheet.h"
#include "skin/txt_err_code.h"
#include "skin/txt_rc.h"
#include "widgets/combo_box_ex.h"
#include "widgets/custom_btn.h"
#include "widgets/custom_check.h"
#include "widgets/scope_select_wgt.h"
#include "widgets/tableview_ex.h"
#include "widgets/widget_title.h"

#include <QButtonGroup>
#include <QCloseEvent>
#include <QDateTime>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QListView>
#include <QPainter>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollBar>
#include <QSplitter>
#include <QVBoxLayout>

#include <algorithm>

namespace {

constexpr int kReportPollMs = 1000;

// Callers here pass 0 for a failed operation and 1 for prompts and success messages.
void reportPop(int type, const QString& text)
{
    PopInfo::GetInstance()->ShowMsg(PopMsg(type, text, QString(), -1, QString()));
}

// The service takes times as unsigned 32-bit seconds since the epoch. Subtracting two of them
// wraps when the second is later, which is why CheckTimeRange casts differences to qint32.
uint32_t reportSecs(const QDateTime& t)
{
    return uint32_t(t.toSecsSinceEpoch());
}

QDateTime reportTime(uint32_t secs)
{
    return QDateTime::fromSecsSinceEpoch(qint64(secs));
}

// The buttons share one object name, and the formName property tells them apart. Being checkable,
// a button has already toggled by the time its clicked handler runs.
QPushButton* reportQuickButton(const QString& text, const char* name, QWidget* parent)
{
    auto* b = new QPushButton(text, parent);
    b->setObjectName(QStringLiteral("QuickSearchBtn"));
    b->setProperty("formName", QLatin1String(name));
    b->setCheckable(true);
    return b;
}

} // namespace

// A translucent cover laid over its parent, with a small progress box in the middle. It is a plain
// child widget, not a modal dialog: it blocks the mouse by lying on top of its siblings, and it
// belongs to no layout of the parent, so its geometry is kept by hand in showEvent and
// eventFilter.
PassengerProgress::PassengerProgress(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("PassengerProgress"));
    auto* outer = new QVBoxLayout(this);
    outer->setSpacing(0);
    outer->setContentsMargins(0, 0, 0, 0);
    // The box is a plain widget under a name the skins paint: the dark
    // cover stays around it, not through it.
    auto* box = new QWidget(this);
    box->setObjectName(QStringLiteral("WidgetBK"));
    box->setFixedSize(350, 180);
    auto* boxLayout = new QVBoxLayout(box);
    boxLayout->setSpacing(0);
    boxLayout->setContentsMargins(1, 1, 1, 1);
    m_title = new WidgetTitle(box);
    m_title->setObjectName(QStringLiteral("widgetTitle"));
    m_title->setFixedHeight(30);
    m_title->SetTitle(tr("Progress"));
    m_title->SetMovable(false);
    m_title->HideMaxButton();
    auto* barArea = new QFrame(box);
    barArea->setObjectName(QStringLiteral("PanelBackgroud5"));
    barArea->setFixedHeight(100);
    auto* barBox = new QHBoxLayout(barArea);
    barBox->setContentsMargins(40, 40, 50, 40);
    m_bar = new CustomProgressBar(barArea);
    m_bar->setObjectName(QStringLiteral("progressSearch"));
    m_bar->setRange(0, 100);
    m_bar->setValue(0);
    m_bar->setTextVisible(true);
    m_bar->setAlignment(Qt::AlignCenter);
    barBox->addWidget(m_bar);
    auto* stopArea = new QFrame(box);
    stopArea->setObjectName(QStringLiteral("TopBorderFrame"));
    stopArea->setFixedHeight(50);
    auto* stopBox = new QHBoxLayout(stopArea);
    stopBox->setSpacing(0);
    stopBox->setContentsMargins(0, 0, 14, 0);
    m_stop = new CustomMainBtn(stopArea);
    m_stop->setObjectName(QStringLiteral("btnStopSearch"));
    m_stop->setText(tr("Stop"));
    stopBox->addStretch(1);
    stopBox->addWidget(m_stop);
    boxLayout->addWidget(m_title);
    boxLayout->addWidget(barArea);
    boxLayout->addWidget(stopArea);
    auto* row = new QHBoxLayout();
    row->setSpacing(0);
    row->addStretch(1);
    row->addWidget(box);
    row->addStretch(1);
    outer->addStretch(1);
    outer->addLayout(row);
    outer->addStretch(1);
    // Stop and the title's close button give the same signal, so closing the box also ends the
    // search instead of just hiding the cover.
    connect(m_stop, &QPushButton::clicked, this, &PassengerProgress::stop_search);
    connect(m_title, &WidgetTitle::closeWdtSig, this, &PassengerProgress::stop_search);
    // Watching the parent is how the cover learns of its resizes and close requests. Without a
    // parent there is nothing to watch.
    if (parent)
        parent->installEventFilter(this);
    hide();
}

// Values outside the bar's range are pulled to its ends: 130 shows as 100 and -5 as 0.
// QProgressBar would otherwise ignore them and keep the old value.
void PassengerProgress::SetValue(int percent)
{
    m_bar->setValue(std::max(0, std::min(100, percent)));
}

int PassengerProgress::Value() const
{
    return m_bar->value();
}

bool PassengerProgress::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == parent()) {
        // The report cannot be closed under a running search, and the cover
        // follows its size.
        if (event->type() == QEvent::Close && isVisible()) {
            // Both steps count: ignore() tells Qt the close was refused, and returning true keeps
            // the event from the parent's own handler. A resize, in contrast, goes on to the
            // parent as usual.
            event->ignore();
            return true;
        }
        if (event->type() == QEvent::Resize && parentWidget())
            setGeometry(parentWidget()->rect());
    }
    return QWidget::eventFilter(watched, event);
}

void PassengerProgress::showEvent(QShowEvent* event)
{
    // The cover takes the parent's full size here, then rises above siblings that may have been
    // stacked over it.
    if (parentWidget())
        setGeometry(parentWidget()->rect());
    raise();
    QWidget::showEvent(event);
    // The keys go to Stop: the button that started the search keeps no
    // focus beneath the cover to start another with.
    activateWindow();
    SetDefaultButton(m_stop);
}

void PassengerProgress::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // Black at alpha 150 of 255, about 59 percent, so the report stays visible but dimmed.
    painter.fillRect(rect(), QColor(0, 0, 0, 150));
}

// Builds the channel panel on the left and, on the right, the search bar, chart and table stacked
// from top to bottom. The order in the second half matters: the unit box is filled before its
// signals are connected, and the first unit is chosen after that, so that the choice sets the
// range widget up.
PassengerReport::PassengerReport(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("PassengerReport"));
    auto* outer = new QHBoxLayout(this);
    outer->setSpacing(0);
    outer->setContentsMargins(0, 0, 0, 0);
    auto* splitter = new QSplitter(Qt::Horizontal, this);
    splitter->setObjectName(QStringLiteral("Passenger"));
    splitter->setHandleWidth(0);
    outer->addWidget(splitter);

    auto* left = new QFrame(splitter);
    left->setObjectName(QStringLiteral("PanelBackgroudLeft"));
    auto* leftBox = new QVBoxLayout(left);
    leftBox->setSpacing(0);
    leftBox->setContentsMargins(15, 6, 0, 0);
    auto* header = new QPushButton(tr("Video Channel"), left);
    header->setObjectName(QStringLiteral("PanelCtrl"));
    m_panel = new PassengerVideoChnPanel(left);
    m_panel->setObjectName(QStringLiteral("oGrouppanel"));
    leftBox->addWidget(header);
    leftBox->addWidget(m_panel, 1);

    auto* right = new QFrame(splitter);
    right->setObjectName(QStringLiteral("PanelBackgroud1"));
    auto* rightBox = new QVBoxLayout(right);
    rightBox->setSpacing(0);
    rightBox->setContentsMargins(0, 0, 0, 10);

    auto* bar = new QFrame(right);
    bar->setObjectName(QStringLiteral("OptDownPanelBKG"));
    bar->setMinimumHeight(42);
    auto* barBox = new QHBoxLayout(bar);
    barBox->setSpacing(20);
    barBox->setContentsMargins(21, 0, 0, 0);
    barBox->addWidget(new QLabel(tr("Counting Type"), bar));
    m_unitBox = new CustomBaseComboBox(bar);
    m_unitBox->setObjectName(QStringLiteral("cbx_Formtype"));
    m_unitBox->setMinimumWidth(120);
    m_unitBox->setView(new QListView(this));
    m_range = new CScopeSelectWgt(bar);
    m_range->setObjectName(QStringLiteral("oDateTimeWgt"));
    m_btnCount = new CustomMainBtn(bar);
    m_btnCount->setText(tr("Count"));
    m_btnCount->setObjectName(QStringLiteral("btn_Statistics"));
    m_btnCount->setMinimumWidth(80);
    m_btnToday = reportQuickButton(tr("Today"), "btnToday", bar);
    m_btnLastSeven = reportQuickButton(tr("Last 7 days"), "btnLastSeven", bar);
    m_btnLastThirty = reportQuickButton(tr("Last 30 days"), "btnLastThirty", bar);
    for (QWidget* w : std::initializer_list<QWidget*>{m_unitBox, m_range, m_btnCount, m_btnToday,
                                                      m_btnLastSeven, m_btnLastThirty})
        barBox->addWidget(w);
    barBox->addStretch(1);
    rightBox->addWidget(bar);

    auto* plotArea = new QFrame(right);
    plotArea->setObjectName(QStringLiteral("frame_plot"));
    auto* plotBox = new QVBoxLayout(plotArea);
    plotBox->setSpacing(0);
    plotBox->setContentsMargins(61, 0, 73, 0);
    auto* plotTitle = new QFrame(plotArea);
    plotTitle->setObjectName(QStringLiteral("framePlotTitle"));
    plotTitle->setFrameShape(QFrame::NoFrame);
    auto* titleBox = new QHBoxLayout(plotTitle);
    m_graphUnit = new QLabel(tr("(People)"), plotTitle);
    m_graphUnit->setObjectName(QStringLiteral("GraphUnit"));
    m_graphUnit->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_btnCurve = new CustomBtn(plotTitle);
    m_btnCurve->setObjectName(QStringLiteral("btnIcon_Curv"));
    m_btnCurve->setToolTip(tr("Switch to line chart"));
    m_btnCurve->setIconSize(QSize(32, 32));
    m_btnBar = new CustomBtn(plotTitle);
    m_btnBar->setObjectName(QStringLiteral("btnIcon_Bar"));
    m_btnBar->setToolTip(tr("Switch to bar chart"));
    titleBox->addWidget(m_graphUnit);
    titleBox->addStretch(1);
    titleBox->addWidget(m_btnCurve);
    titleBox->addWidget(m_btnBar);
    m_chart = new CustomPlotEx(plotArea);
    m_chart->setObjectName(QStringLiteral("oFormgraph"));
    m_chart->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    m_scroll = new QScrollBar(Qt::Horizontal, plotArea);
    m_scroll->setObjectName(QStringLiteral("HScrollBar"));
    m_scroll->setMinimum(0);
    m_legend = new QFrame(plotArea);
    m_legend->setObjectName(QStringLiteral("framePlotIcon"));
    auto* legendBox = new QHBoxLayout(m_legend);
    legendBox->setSpacing(10);
    legendBox->setContentsMargins(0, 4, 0, 8);
    m_enterCheck = new CustomCheck(m_legend);
    m_enterCheck->setObjectName(QStringLiteral("LabelColor"));
    m_enterCheck->SetText(tr("People Entered"));
    m_enterIcon = new QPushButton(m_legend);
    m_enterIcon->setObjectName(QStringLiteral("btn_EnterIcon"));
    m_leftCheck = new CustomCheck(m_legend);
    m_leftCheck->setObjectName(QStringLiteral("LabelColor"));
    m_leftCheck->SetText(tr("People Left"));
    m_leaveIcon = new QPushButton(m_legend);
    m_leaveIcon->setObjectName(QStringLiteral("btn_LeaveIcon"));
    legendBox->addStretch(1);
    legendBox->addWidget(m_enterIcon);
    legendBox->addWidget(m_enterCheck);
    legendBox->addWidget(m_leaveIcon);
    legendBox->addWidget(m_leftCheck);
    legendBox->addStretch(1);
    plotBox->addWidget(plotTitle);
    plotBox->addWidget(m_chart, 1);
    plotBox->addWidget(m_scroll);
    plotBox->addWidget(m_legend);
    rightBox->addWidget(plotArea, 1);

    auto* list = new QFrame(right);
    list->setObjectName(QStringLiteral("frameList"));
    auto* listBox = new QVBoxLayout(list);
    listBox->setSpacing(0);
    auto* exportBar = new QFrame(list);
    exportBar->setObjectName(QStringLiteral("OptUpPanelBKG"));
    exportBar->setFrameShape(QFrame::NoFrame);
    auto* exportBox = new QHBoxLayout(exportBar);
    exportBox->setContentsMargins(21, 5, 0, 5);
    m_btnExport = new CustomIconBtn(exportBar);
    m_btnExport->setText(tr("Export"));
    m_btnExport->setObjectName(QStringLiteral("btn_Export"));
    m_btnExport->setMinimumSize(85, 24);
    exportBox->addWidget(m_btnExport);
    exportBox->addStretch(1);
    m_table = new TableViewEx(list);
    m_table->setObjectName(QStringLiteral("oListgraph"));
    m_table->setFrameShape(QFrame::NoFrame);
    listBox->addWidget(exportBar);
    listBox->addWidget(m_table, 1);
    rightBox->addWidget(list, 1);
    splitter->setStretchFactor(0, 0);
    splitter->setStretchFactor(1, 1);

    connect(m_enterCheck, QOverload<bool>::of(&CustomCheck::clicked), this,
            &PassengerReport::OnCheckedEnterClicked);
    connect(m_leftCheck, QOverload<bool>::of(&CustomCheck::clicked), this,
            &PassengerReport::OnCheckedLeftClicked);
    // The legend starts in the state matching line mode with both series shown; OnStopSearchData
    // sets it again for each result it draws.
    SetEnterIconStyle(true, true);
    SetLeaveIconStyle(true, true);
    m_btnCurve->setCheckable(true);
    m_btnBar->setCheckable(true);
    m_chartKinds = new QButtonGroup(this);
    // Exclusive, so one of the two chart kinds stays checked and clicking the checked one does not
    // clear it.
    m_chartKinds->setExclusive(true);
    m_chartKinds->addButton(m_btnCurve);
    m_chartKinds->addButton(m_btnBar);
    m_btnCurve->setChecked(true);

    // The unit constant travels as item data. Code looks units up through findData and
    // currentData, so the order of the entries can change without touching the searches.
    m_unitBox->addItem(tr("By Minute"), int(TRAFFIC_UNIT_MINUTE));
    m_unitBox->addItem(tr("By Hour"), int(TRAFFIC_UNIT_HOUR));
    m_unitBox->addItem(tr("By Day"), int(TRAFFIC_UNIT_DAY));
    m_unitBox->addItem(tr("By Month"), int(TRAFFIC_UNIT_MONTH));
    m_unitBox->addItem(tr("By Year"), int(TRAFFIC_UNIT_YEAR));
    // Adding the first item made it current. Going back to -1 before connecting means the
    // SelectUnit call below is a real change and fires both slots, whichever unit it names.
    m_unitBox->setCurrentIndex(-1);
    connect(m_unitBox, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &PassengerReport::OnCustomSearchType);
    // Direct connections run in the order they were made, so OnCustomSearchType has set the format
    // and default range before this slot gets the index.
    connect(m_unitBox, QOverload<int>::of(&QComboBox::currentIndexChanged), m_range,
            &CScopeSelectWgt::slotDateFormatChanged);
    SelectUnit(TRAFFIC_UNIT_DAY);

    connect(m_btnCount, &QPushButton::clicked, this, &PassengerReport::on_btn_Statistics_clicked);
    connect(m_btnToday, &QPushButton::clicked, this, &PassengerReport::OnBtnTodayClicked);
    connect(m_btnLastSeven, &QPushButton::clicked, this, &PassengerReport::OnBtnLastSevenClicked);
    connect(m_btnLastThirty, &QPushButton::clicked, this, &PassengerReport::OnBtnLastThirtyClicked);
    connect(m_range, &CScopeSelectWgt::timeChanged, this, &PassengerReport::slotTimeChanged);
    connect(m_btnCurve, &QPushButton::clicked, this, &PassengerReport::on_btn_Curvegraph_clicked);
    connect(m_btnBar, &QPushButton::clicked, this, &PassengerReport::on_btn_Bargraph_clicked);
    connect(m_btnExport, &QPushButton::clicked, this, &PassengerReport::on_btn_Export_clicked);

    // The model is handed the address of m_rows, so code that changes the rows must call
    // RefreshModel afterwards. It has no parent, and the destructor deletes it.
    m_model = new CPassengerModelEx(m_table, &m_rows, nullptr);
    m_table->setModel(m_model);
    m_table->SetCheckable(false);
    // Sets the first four columns; the fifth, the result column, is left to the view.
    for (int c = 0; c < 4; ++c)
        m_table->setColumnWidth(c, 250);
    m_table->setSortingEnabled(true);
    m_table->horizontalHeader()->setSortIndicatorShown(false);
    // Enabling sorting sorts at once by the header's current indicator, so the ascending sort by
    // the first column has to come after it.
    m_model->sort(0, Qt::AscendingOrder);

    // Chart controls stay hidden until there is a result to act on. OnStopSearchData shows them,
    // the scroll bar only for long results.
    m_legend->hide();
    m_btnBar->hide();
    m_btnCurve->hide();
    m_scroll->hide();
    m_graphUnit->hide();

    // The row under the mouse is handed to the model, which the view asks for the look of its
    // cells.
    connect(m_table, &QAbstractItemView::entered, this,
            [this](const QModelIndex& index) { m_model->SetHoverRow(index.row()); });
    m_progressTimer = new ClockTimer(this);
    m_progressTimer->setInterval(kReportPollMs);
    connect(m_progressTimer, &ClockTimer::timeout, this, &PassengerReport::OnGetSearchProgress);
    // Hides itself in its constructor and stays hidden until StartSearch shows it.
    m_progress = new PassengerProgress(this);
    connect(m_progress, &PassengerProgress::stop_search, this, &PassengerReport::OnStopSearchData);
    // Scrolling moves the chart's horizontal window; the bar's range is set from the bucket count
    // in OnStopSearchData.
    connect(m_scroll, &QScrollBar::valueChanged, m_chart, &CustomPlotEx::OnXAxisChanged);
    m_events.Attach({EVENT_GROUP_SKIN});
}

PassengerReport::~PassengerReport()
{
    // Detached first, so that no skin event reaches a chart that is being torn down.
    m_events.Detach();
    // A search left running would hold its results in the library for good.
    if (m_bSearching)
        svc()->AvStopTrafficSearch(m_searchId);
    // Deleted here while m_rows, which it points to, still exists; members are destroyed only
    // after this body.
    delete m_model;
}

// The new skin is applied before the redraw, so the chart repaints with its new look. Other events
// are ignored.
void PassengerReport::OnReportEvent(const ServiceEvent& event)
{
    if (event.code == SvcEvent::SKIN_CHANGED) {
        m_chart->ApplySkin();
        m_chart->Redraw();
    }
}

// Setting the index in code emits currentIndexChanged just as a user's choice does, so a new unit
// also replaces the range with that unit's default. Choosing the unit already current emits
// nothing and leaves the range as it is. A unit not in the box gives -1 and clears the selection.
void PassengerReport::SelectUnit(int unit)
{
    const int index = m_unitBox->findData(unit);
    if (index != m_unitBox->currentIndex())
        m_unitBox->setCurrentIndex(index);
}

void PassengerReport::OnCustomSearchType(int index)
{
    const int unit = m_unitBox->itemData(index).toInt();
    // The range widget numbers its formats from 1: units 0 to 3 map to 1 to 4, so unit 2 gives
    // format 3. The year unit is tested first and gives 5; other values fall back to 0.
    m_range->SetTimeFormatType(unit == TRAFFIC_UNIT_YEAR ? 5
                               : unit >= 0 && unit <= 3  ? unit + 1
                                                         : 0);
    SetDefaultRange(unit);
}

// Fills in a range that suits the unit. For minutes and hours the end is the first moment left
// out: 00:00 to 01:00 is 60 minutes, midnight to midnight 24 hours. For days, months and years the
// end names the last period counted, as CheckTimeRange reads it.
void PassengerReport::SetDefaultRange(int unit)
{
    const QDate today = QDate::currentDate();
    const QDateTime midnight(today, QTime(0, 0));
    switch (unit) {
    case TRAFFIC_UNIT_MINUTE: m_range->SetTimeRange(midnight, midnight.addSecs(3600)); break;
    case TRAFFIC_UNIT_HOUR: m_range->SetTimeRange(midnight, midnight.addSecs(86400)); break;
    // 518400 seconds are six days. On 12 March the range is 6 to 12 March, seven days with both
    // ends counted.
    case TRAFFIC_UNIT_DAY: m_range->SetTimeRange(midnight.addSecs(-518400), midnight); break;
    case TRAFFIC_UNIT_MONTH:
        // January to December of the current year, twelve buckets, even if some of those months
        // are still to come.
        m_range->SetTimeRange(QDateTime(QDate(today.year(), 1, 1), QTime(0, 0)),
                              QDateTime(QDate(today.year(), 12, 1), QTime(0, 0)));
        break;
    case TRAFFIC_UNIT_YEAR:
        // This year and the four before it.
        m_range->SetTimeRange(QDateTime(QDate(today.year() - 4, 1, 1), QTime(0, 0)),
                              QDateTime(QDate(today.year(), 1, 1), QTime(0, 0)));
        break;
    default: break;
    }
}

// A range changed by hand no longer matches a quick button, so all three are cleared. setChecked
// does not emit clicked, so no search starts from here.
void PassengerReport::slotTimeChanged()
{
    for (QPushButton* b : {m_btnToday, m_btnLastSeven, m_btnLastThirty})
        b->setChecked(false);
}

// Both kinds of search call this before touching m_cond, so a search refused for lack of channels
// leaves the condition alone. The prompt is shown here; callers just return.
bool PassengerReport::CheckedChannels(QList<qint64>& ids)
{
    m_panel->GetCheckedChannels(ids, false);
    if (!ids.isEmpty())
        return true;
    reportPop(1, tr("Please select at least one video channel."));
    return false;
}

void PassengerReport::ResetCondition()
{
    // Starts from a default-constructed condition, so no channel or time of an earlier search
    // carries over. What is on screen has its own copy in m_shownCond.
    m_cond = CTrafficStatisticsCond();
}

void PassengerReport::on_btn_Statistics_clicked()
{
    // One search at a time; the condition belongs to the running one.
    if (m_bSearching)
        return;
    QList<qint64> ids;
    if (!CheckedChannels(ids))
        return;
    ResetCondition();
    m_cond.chnIds.assign(ids.begin(), ids.end());
    // CheckTimeRange chooses its rounding by this unit, so it must be set before that call.
    m_cond.nUnit = m_unitBox->currentData().toInt();
    m_cond.nKind = 2;
    if (CheckTimeRange())
        StartSearch();
}

// Turns the range on screen into whole buckets, from start up to but not including end, and counts
// them in m_nBucketCount. The condition receives its times only when all checks pass; a refused
// range leaves the count at 0.
bool PassengerReport::CheckTimeRange()
{
    QDateTime s, e;
    m_range->GetTimeRange(s, e);
    QDateTime start, end;
    switch (m_cond.nUnit) {
    case TRAFFIC_UNIT_MINUTE:
        // Seconds are dropped from both ends: 10:05:40 to 10:35:20 becomes 10:05 to 10:35, 30
        // buckets, and the minute 10:35 itself is not counted.
        start = QDateTime(s.date(), QTime(s.time().hour(), s.time().minute()));
        end = QDateTime(e.date(), QTime(e.time().hour(), e.time().minute()));
        // The signed cast keeps a reversed range negative: 10:05 to 10:02 gives -180 / 60 = -3
        // rather than a huge count. It passes the limit check and is refused by the start and end
        // comparison below.
        m_nBucketCount = int(qint32(reportSecs(end) - reportSecs(start)) / 60);
        break;
    case TRAFFIC_UNIT_HOUR:
        start = QDateTime(s.date(), QTime(s.time().hour(), 0));
        end = QDateTime(e.date(), QTime(e.time().hour(), 0));
        m_nBucketCount = int(qint32(reportSecs(end) - reportSecs(start)) / 3600);
        break;
    case TRAFFIC_UNIT_DAY:
        start = QDateTime(s.date(), QTime(0, 0));
        // The end day is counted whole, so the end moves to the following midnight: 1 to 7 March
        // runs to 8 March 00:00 and gives 7 buckets. The same day at both ends gives 1.
        end = QDateTime(e.date(), QTime(0, 0)).addSecs(86400);
        m_nBucketCount = int(qint32(reportSecs(end) - reportSecs(start)) / 86400);
        break;
    case TRAFFIC_UNIT_MONTH:
        start = QDateTime(QDate(s.date().year(), s.date().month(), 1), QTime(0, 0));
        // The last day of the end month plus one day is the first of the next month, whatever the
        // month's length: 29 February 2024 leads to 1 March.
        end = QDateTime(QDate(e.date().year(), e.date().month(), e.date().daysInMonth()),
                        QTime(0, 0))
                  .addSecs(86400);
        // Months have no fixed length, so they are counted by calendar number. November 2023 to
        // February 2024 is 24290 - 24287 + 1 = 4 buckets.
        m_nBucketCount = (e.date().year() * 12 + e.date().month())
                         - (s.date().year() * 12 + s.date().month()) + 1;
        break;
    case TRAFFIC_UNIT_YEAR:
        start = QDateTime(QDate(s.date().year(), 1, 1), QTime(0, 0));
        end = QDateTime(QDate(e.date().year() + 1, 1, 1), QTime(0, 0));
        // Both years count: 2020 to 2024 gives 5 buckets and ends at 1 January 2025.
        m_nBucketCount = e.date().year() - s.date().year() + 1;
        break;
    default: m_nBucketCount = 0; return false;
    }
    // The limit comes first, so an overlong range gets the message about its length. An empty or
    // reversed one passes here and gets the message about the order of times.
    if (!CheckBucketCount())
        return false;
    // Equality is refused too. For minutes and hours, two times within the same unit round to one
    // moment and would give no bucket.
    if (qint32(reportSecs(start)) >= qint32(reportSecs(end))) {
        m_nBucketCount = 0;
        reportPop(1, tr("The start time should be earlier than the end time."));
        return false;
    }
    m_cond.udwStart = reportSecs(start);
    m_cond.udwEnd = reportSecs(end);
    return true;
}

// The limit is the size that the summing and table loops also hold to for the result arrays. A
// count equal to it is accepted; zero and negative counts pass and are left to the caller.
bool PassengerReport::CheckBucketCount()
{
    if (m_nBucketCount > SVC_TRAFFIC_MAX_BUCKETS) {
        m_nBucketCount = 0;
        reportPop(1, tr("The counting time should not exceed 60 time units (min/hour/day/month)."));
        return false;
    }
    return true;
}

// Starts a search over a range the caller has already worked out, so CheckTimeRange is not needed.
// The end is the first second left out, while shownEnd is what the range widget displays; for day
// units the two differ, because the widget names the last day counted.
void PassengerReport::QuickSearch(QPushButton* own, int unit, uint32_t start, uint32_t end,
                                  int buckets, const QDateTime& shownEnd)
{
    if (m_bSearching) {
        // The click has toggled the button; it stays as the running search left it.
        own->setChecked(!own->isChecked());
        return;
    }
    // The three buttons are kept exclusive by hand, not by a button group, since they may also all
    // be unchecked.
    for (QPushButton* b : {m_btnToday, m_btnLastSeven, m_btnLastThirty})
        if (b != own)
            b->setChecked(false);
    QList<qint64> ids;
    if (!CheckedChannels(ids)) {
        // The click had checked the button, but no search follows, so the mark is taken back.
        own->setChecked(false);
        return;
    }
    ResetCondition();
    m_cond.chnIds.assign(ids.begin(), ids.end());
    m_cond.nKind = 2;
    m_cond.nUnit = unit;
    m_cond.udwStart = start;
    m_cond.udwEnd = end;
    m_nBucketCount = buckets;
    // Must come before SetTimeRange: a change of unit loads that unit's default range, which would
    // overwrite the one set here.
    SelectUnit(unit);
    m_range->SetTimeRange(reportTime(start), shownEnd);
    StartSearch();
    // Comes last because changes to the range widget can reach slotTimeChanged, which unchecks all
    // three buttons, this one included.
    own->setChecked(true);
}

void PassengerReport::OnBtnTodayClicked()
{
    const QDateTime midnight(QDate::currentDate(), QTime(0, 0));
    // Covers the whole day in 24 hourly buckets, hours still to come included. The shown end is
    // the next midnight, as hour ranges leave their end out.
    QuickSearch(m_btnToday, TRAFFIC_UNIT_HOUR, reportSecs(midnight), reportSecs(midnight) + 86400,
                24, midnight.addSecs(86400));
}

void PassengerReport::OnBtnLastSevenClicked()
{
    const uint32_t lastSecond = reportSecs(QDateTime(QDate::currentDate(), QTime(23, 59, 59)));
    // 604799 is seven days less one second, so the start is a midnight. On 12 March the search
    // runs from 6 March 00:00 to 13 March 00:00, and the widget shows 12 March as its end.
    // Pressing Count afterwards works out the same seven days from the widget.
    QuickSearch(m_btnLastSeven, TRAFFIC_UNIT_DAY, lastSecond - 604799, lastSecond + 1, 7,
                reportTime(lastSecond + 1 - 86400));
}

void PassengerReport::OnBtnLastThirtyClicked()
{
    const uint32_t lastSecond = reportSecs(QDateTime(QDate::currentDate(), QTime(23, 59, 59)));
    // The same arithmetic with 30 days less one second: on 30 June the search runs from 1 June
    // 00:00 to 1 July 00:00, and the widget shows 30 June.
    QuickSearch(m_btnLastThirty, TRAFFIC_UNIT_DAY, lastSecond - 2591999, lastSecond + 1, 30,
                reportTime(lastSecond + 1 - 86400));
}

// Hands m_cond to the service, which fills m_searchId; polling, fetching and stopping all use that
// id. If the service refuses, the error is shown and neither cover nor timer starts, so an earlier
// result stays on screen.
void PassengerReport::StartSearch()
{
    m_progress->SetValue(0);
    m_cond.nReportFlag = 1;
    const int rc = svc()->AvSearchPassengerFlow(m_cond, m_searchId);
    if (rc != 0) {
        reportPop(0, TxtErrCode::GetInstance()->GetErrText(rc));
        return;
    }
    m_progress->show();
    // Set only once the service has accepted the search. While it is true, new searches are turned
    // away, and the destructor knows there is a search to release.
    m_bSearching = true;
    m_progressTimer->start();
}

// A failed poll ends the search just as 100 percent does, since further polling could not be
// relied on to finish it. Whether there is anything to show is then decided by the fetch in
// OnStopSearchData.
void PassengerReport::OnGetSearchProgress()
{
    unsigned percent = 0;
    const int rc = svc()->AvGetTreafficSearchPro(m_searchId, percent);
    if (rc == 0)
        m_progress->SetValue(int(percent));
    if (rc != 0 || percent >= 100)
        OnStopSearchData();
}

// The one way a search ends while the page lives: finished, failed, stopped by the user or cut
// short by ResetReport. Whatever the service hands over at that moment is shown, so a stopped
// search can still give a result.
void PassengerReport::OnStopSearchData()
{
    m_progressTimer->stop();
    m_bSearching = false;
    m_results.clear();
    // The data must be fetched before the search is stopped, because stopping it releases the
    // results held under this id.
    const int rc = svc()->AvGetTrafficData(m_searchId, m_results);
    svc()->AvStopTrafficSearch(m_searchId);
    m_progress->hide();
    // A failed fetch and an empty one are treated alike: the earlier result is cleared as well,
    // without a message.
    if (rc != 0 || m_results.empty()) {
        ClearResult();
        return;
    }
    // Kept apart because m_cond is reset as soon as another search is prepared, even one refused
    // for its range, while the table and the export name still belong to this result.
    m_shownCond = m_cond;
    // Every bucket is summed afresh: a shorter search leaves nothing of a
    // longer one behind.
    m_sum = CTrafficStatisticsData();
    m_sum.udwCount = uint32_t(std::max(0, std::min(m_nBucketCount, SVC_TRAFFIC_MAX_BUCKETS)));
    for (const CTrafficStatisticsData& r : m_results) {
        // Each channel brings its own count, held to the array size here. With channels of 5 and 7
        // entering in the same bucket, the sum shows 12.
        const uint32_t n = std::min<uint32_t>(r.udwCount, SVC_TRAFFIC_MAX_BUCKETS);
        for (uint32_t i = 0; i < n; ++i) {
            m_sum.udwEnter[i] += r.udwEnter[i];
            m_sum.udwLeft[i] += r.udwLeft[i];
        }
    }
    // A new result starts with both series visible, even if one was hidden before. The choice of
    // line or bar chart is kept.
    m_bEnterShown = true;
    m_bLeftShown = true;
    SetEnterIconStyle(m_bCurveMode, true);
    SetLeaveIconStyle(m_bCurveMode, true);
    m_chart->SetEnterVisible(true);
    m_chart->SetLeaveVisible(true);
    m_btnCurve->show();
    m_btnBar->show();
    m_graphUnit->show();
    // The vertical scale is taken from the summed buckets, which are what the chart draws, not
    // from single channels.
    const uint32_t largest = CustomPlotEx::GetMaxValue(m_sum.udwEnter, m_sum.udwLeft,
                                                       m_sum.udwCount);
    m_chart->SetData(m_sum);
    m_chart->SetUnit(m_cond.nUnit);
    m_chart->SetSearchKind(m_cond.nKind);
    m_chart->SetTimeRange(m_cond.udwStart, m_cond.udwEnd);
    // The axes are set up from the unit, time range and bucket count before the graph is drawn on
    // them.
    m_chart->InitAxes(int(m_sum.udwCount), largest);
    m_chart->DrawGraph(m_bEnterShown, m_bLeftShown, m_bCurveMode, m_sum);
    // The table gets the separate results per channel, not the sums. It takes its time labels from
    // the chart, so the chart's unit and range have to be set first.
    FillTable(m_cond.nUnit, int(m_sum.udwCount), m_results);
    if (m_sum.udwCount < 31) {
        m_scroll->hide();
    } else {
        // Up to 30 buckets need no scrolling. With 45 the bar runs from 0 to 15, the last position
        // leaving 30 buckets ahead of it.
        m_scroll->setMaximum(int(m_sum.udwCount) - 30);
        m_scroll->setValue(0);
        m_scroll->show();
    }
    m_legend->show();
    // Brings the boxes in line with the flags set above, in case one was left unchecked under the
    // earlier result.
    m_enterCheck->SetChecked(true);
    m_leftCheck->SetChecked(true);
}

// Returns the page to its state without a result. The rows are emptied before RefreshModel,
// because the model reads them through its pointer, and with no rows the export button does
// nothing.
void PassengerReport::ClearResult()
{
    m_chart->SetItemsVisible(false);
    m_btnBar->hide();
    m_btnCurve->hide();
    m_legend->hide();
    m_graphUnit->hide();
    m_results.clear();
    m_rows.clear();
    m_model->RefreshModel();
    ResetCondition();
    m_shownCond = CTrafficStatisticsCond();
}

// Writes a row for each bucket of each channel, so three channels over 24 hours give 72 rows. The
// channel's name and outcome are repeated on all its rows.
void PassengerReport::FillTable(int unit, int bucketCount,
                                const std::list<CTrafficStatisticsData>& results)
{
    m_rows.clear();
    for (const CTrafficStatisticsData& r : results) {
        CChannelBean channel;
        // A channel whose details cannot be read, for instance one no longer known to the service,
        // is listed under its id.
        const std::string name = svc()->GetChnInfo(r.lChnId, channel) == 0
                                     ? channel.name
                                     : std::to_string(r.lChnId);
        const std::string result = (r.nResult == 1 ? tr("Succeeded") : tr("Failed")).toStdString();
        for (int i = 0; i < bucketCount && i < SVC_TRAFFIC_MAX_BUCKETS; ++i) {
            QString time;
            // Ticks are numbered from 1 while buckets start at 0, hence i + 1. Asking the chart
            // for the label keeps the table's times in step with the axis.
            m_chart->GetTickText(unit, i + 1, time, true);
            CPassengerInfo row;
            row.strChnName = name;
            row.strTime = time.toStdString();
            row.strEnter = std::to_string(r.udwEnter[i]);
            row.strLeft = std::to_string(r.udwLeft[i]);
            row.strResult = result;
            m_rows.append(row);
        }
    }
    m_model->RefreshModel();
}

// The icon is an empty button drawn by its style sheet alone: 16 pixels wide, 3 high for a line
// and 10 high for a bar. A hidden series turns grey but keeps its icon, so the legend does not
// shift.
void PassengerReport::SetEnterIconStyle(bool curve, bool shown)
{
    if (curve)
        m_enterIcon->setStyleSheet(
            // The line chart's legend: a short stroke of the series' colour.
            shown ? QStringLiteral("QPushButton {border: 0px;min-height: 3px;max-height: "
                                   "3px;min-width: 16px;max-width: 16px;background-color: "
                                   "#9BD55C;qproperty-icon: url();}")
                  : QStringLiteral("QPushButton {border: 0px;min-height: 3px;max-height: "
                                   "3px;min-width: 16px;max-width: 16px;background-color: "
                                   "#B2B6B9;qproperty-icon: url();}"));
    else
        m_enterIcon->setStyleSheet(
            shown ? QStringLiteral("QPushButton {border: 0px;min-height: 10px;max-height: "
                                   "10px;min-width: 16px;max-width: 16px;background-color: "
                                   "#9BD55C;qproperty-icon: url();}")
                  : QStringLiteral("QPushButton {border: 0px;min-height: 10px;max-height: "
                                   "10px;min-width: 16px;max-width: 16px;border-radius: "
                                   "1px;background-color: #B2B6B9;qproperty-icon: url();}"));
}

// Works as SetEnterIconStyle does, with this series' own colour; the grey for a hidden series is
// the same in both.
void PassengerReport::SetLeaveIconStyle(bool curve, bool shown)
{
    if (curve)
        m_leaveIcon->setStyleSheet(
            // The line chart's legend: a short stroke of the series' colour.
            shown ? QStringLiteral("QPushButton {border: 0px;min-height: 3px;max-height: "
                                   "3px;min-width: 16px;max-width: 16px;background-color: "
                                   "#FAB978;qproperty-icon: url();}")
                  : QStringLiteral("QPushButton {border: 0px;min-height: 3px;max-height: "
                                   "3px;min-width: 16px;max-width: 16px;background-color: "
                                   "#B2B6B9;qproperty-icon: url();}"));
    else
        m_leaveIcon->setStyleSheet(
            shown ? QStringLiteral("QPushButton {border: 0px;min-height: 10px;max-height: "
                                   "10px;min-width: 16px;max-width: 16px;border-radius: "
                                   "1px;background-color: #FAB978;qproperty-icon: url();}")
                  : QStringLiteral("QPushButton {border: 0px;min-height: 10px;max-height: "
                                   "10px;min-width: 16px;max-width: 16px;border-radius: "
                                   "1px;background-color: #B2B6B9;qproperty-icon: url();}"));
}

// The mode is remembered for later searches as well. Icons, chart mode and drawing change
// together, and the graph is redrawn from m_sum.
void PassengerReport::on_btn_Curvegraph_clicked()
{
    m_bCurveMode = true;
    SetEnterIconStyle(true, m_bEnterShown);
    SetLeaveIconStyle(true, m_bLeftShown);
    m_chart->SetCurveMode(true);
    m_chart->DrawGraph(m_bEnterShown, m_bLeftShown, m_bCurveMode, m_sum);
}

void PassengerReport::on_btn_Bargraph_clicked()
{
    m_bCurveMode = false;
    SetEnterIconStyle(false, m_bEnterShown);
    SetLeaveIconStyle(false, m_bLeftShown);
    m_chart->SetCurveMode(false);
    m_chart->DrawGraph(m_bEnterShown, m_bLeftShown, m_bCurveMode, m_sum);
}

// Flag, icon and chart visibility must agree, since the flag is what later redraws and changes of
// chart kind pass on. The vertical scale is not worked out again here.
void PassengerReport::OnCheckedEnterClicked(bool checked)
{
    m_bEnterShown = checked;
    SetEnterIconStyle(m_bCurveMode, checked);
    m_chart->SetEnterVisible(checked);
    m_chart->DrawGraph(m_bEnterShown, m_bLeftShown, m_bCurveMode, m_sum);
}

// The counterpart for people leaving; the two series are switched independently, so both may be
// hidden at once.
void PassengerReport::OnCheckedLeftClicked(bool checked)
{
    m_bLeftShown = checked;
    SetLeaveIconStyle(m_bCurveMode, checked);
    m_chart->SetLeaveVisible(checked);
    m_chart->DrawGraph(m_bEnterShown, m_bLeftShown, m_bCurveMode, m_sum);
}

// Builds a name from the unit and the range of the result on screen, such as By
// Day_2024-03-06_2024-03-12. An unknown unit gives an empty name.
QString PassengerReport::MakeExportName(int unit) const
{
    const QDateTime start = reportTime(m_shownCond.udwStart);
    QString name;
    QString format;
    QDateTime end = reportTime(m_shownCond.udwEnd);
    switch (unit) {
    case TRAFFIC_UNIT_MINUTE:
        name = tr("By Minute");
        format = QStringLiteral("yyyy/MM/dd HH:mm");
        break;
    case TRAFFIC_UNIT_HOUR:
        name = tr("By Hour");
        format = QStringLiteral("yyyy/MM/dd HH");
        break;
    case TRAFFIC_UNIT_DAY:
        name = tr("By Day");
        format = QStringLiteral("yyyy/MM/dd");
        // The stored end is the first second left out, so one second less falls on the last day
        // counted: 13 March 00:00 becomes 12 March. Months and years do the same, while minutes
        // and hours keep the end as it stands.
        end = end.addSecs(-1);
        break;
    case TRAFFIC_UNIT_MONTH:
        name = tr("By Month");
        format = QStringLiteral("yyyy/MM");
        end = end.addSecs(-1);
        break;
    case TRAFFIC_UNIT_YEAR:
        name = tr("By Year");
        format = QStringLiteral("yyyy");
        end = end.addSecs(-1);
        break;
    default: return QString();
    }
    name += QLatin1Char('_') + start.toString(format) + QLatin1Char('_') + end.toString(format);
    // Slashes would be read as folders, and colons are not allowed in Windows file names. The
    // whole name is covered, the translated unit included.
    name.replace(QLatin1Char('/'), QLatin1Char('-'));
    name.replace(QLatin1Char(':'), QLatin1Char('-'));
    return name;
}

// Writes the name, the column titles and then the rows in the order m_rows holds them. On failure
// it returns false with the reason in error and cancels the file.
bool PassengerReport::WriteExportFile(const QString& path, const QString& name, QString& error)
{
    CsvWriter csv;
    if (!csv.Open(path)) {
        error = csv.ErrorString();
        return false;
    }
    QStringList header;
    for (int c = 0; c < 5; ++c)
        header << m_model->headerData(c, Qt::Horizontal, Qt::DisplayRole).toString();
    // The second row is tried only if the first succeeded, and the loop below stops at the first
    // failure.
    bool ok = csv.WriteRow({name}) && csv.WriteRow(header);
    for (const CPassengerInfo& r : m_rows) {
        if (!ok)
            break;
        ok = csv.WriteRow({QString::fromStdString(r.strChnName), QString::fromStdString(r.strTime),
                           QString::fromStdString(r.strEnter), QString::fromStdString(r.strLeft),
                           QString::fromStdString(r.strResult)});
    }
    // Commit is reached only when all rows went through. The error text is read before Cancel, so
    // it still describes the failure.
    if (!ok || !csv.Commit()) {
        error = csv.ErrorString();
        csv.Cancel();
        return false;
    }
    return true;
}

void PassengerReport::on_btn_Export_clicked()
{
    if (m_rows.isEmpty())
        return;
    // Serves twice: as the suggested file name and as the first line in the file, which keeps it
    // even if the user saves under another name.
    const QString name = MakeExportName(m_shownCond.nUnit);
    const QString path = ExportPath::AskSaveFile(
        this, tr("Export"), name, QStringLiteral("csv Files(*.csv)"), QStringLiteral(".csv"));
    // An empty path means no file was chosen, so the export ends without a message.
    if (path.isEmpty())
        return;
    QString error;
    if (!WriteExportFile(path, name, error)) {
        reportPop(0, tr("Export failed: %1").arg(error));
        return;
    }
    reportPop(1, tr("People counting statistics exported successfully."));
}

// Reloads the channel list and drops the result, which was counted for channels of the old list.
void PassengerReport::RefreshReport()
{
    m_panel->Reload();
    ClearResult();
}

void PassengerReport::ResetReport()
{
    // Ends a running search the same way Stop does, so the cover goes away and the service lets go
    // of the results.
    if (m_bSearching)
        OnStopSearchData();
    m_panel->ClearChecked();
    // The range returns to the last seven days only if another unit was selected; with days
    // already current, the dates stay as they are.
    SelectUnit(TRAFFIC_UNIT_DAY);
}

#include "moc_passenger_report.cpp"
