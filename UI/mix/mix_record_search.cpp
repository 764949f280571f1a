/*
 * Runs the three record searches and the page that switches between them. Each search's
 * constructor hands its condition lists to BuildForm; on Search the form is turned into m_cond,
 * SearchRecord runs it through the virtual Query, and FillTable makes a card for each record
 * loaded. m_cond is kept, so turning a page repeats the searched conditions even if the form has
 * changed since. Cards, the details dialog and the vehicle panel all address a record by its index
 * in the loaded page, counted row by row through the table.
 */
#include "mix/mix_record_search.h"

#include "common/service.h"
#include "dialogs/page_messages.h"
#include "mix/mix_record_cards.h"
#include "mix/mix_record_detail.h"
#include "mix/mix_vehicle_detail.h"
#include "panels/vehicle_plate.h"
#include "texts/face_texts.h"
#include "texts/mix_detection_texts.h"
#include "texts/vehicle_texts.h"
#include "widgets/combo_box_ex.h"
#include "widgets/custom_btn.h"
#include "widgets/custom_datetime_edit.h"
#include "widgets/page_control_bar.h"
#include "widgets/quick_range_buttons.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QStackedWidget>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

// Words the gender list with the same function as the details dialog, in the int-to-text form the
// list entries take.
QString mixSearchGender(int code)
{
    return FaceTexts::GenderText(code);
}

} // namespace

// --- shared mechanics -------------------------------------------------------------

MixRecordSearch::MixRecordSearch(const char* objectName, int cardsPerRow, QSize detailSize,
                                 bool resizeBeforeShow, QWidget* parent)
    : QWidget(parent)
    , m_perRow(cardsPerRow)
    , m_detailSize(detailSize)
    , m_resizeBeforeShow(resizeBeforeShow)
{
    // The form is not built here. BuildForm ends in the virtual ResetExtra, which reaches a
    // subclass's override only once the subclass constructor is running, so the subclasses call it
    // themselves.
    setObjectName(QLatin1String(objectName));
}

// Positions are given as QPoint(x, y), with x counting caption/value pairs and y counting rows.
// Row 0 belongs to the channel and the time range, so conditions start at row 1. Without a row of
// their own the buttons take row 3, columns 6 and 7, which is pair 3 of that row; a form that puts
// a condition at {3, 3} must pass true for buttonsOwnRow.
void MixRecordSearch::BuildForm(const QList<QPair<QPoint, ListSpec>>& lists,
                                const QList<QPair<QPoint, QPair<QString, QWidget*>>>& extra,
                                bool buttonsOwnRow)
{
    auto* outer = new QVBoxLayout(this);
    outer->setSpacing(10);
    outer->setContentsMargins(0, 0, 0, 0);
    m_grid = new QGridLayout;
    m_grid->setHorizontalSpacing(30);
    m_grid->setVerticalSpacing(10);
    outer->addLayout(m_grid);

    m_chn = new QLineEdit(this);
    m_chn->setObjectName(QStringLiteral("ChnEdit"));
    m_grid->addWidget(new QLabel(tr("Channel"), this), 0, 0);
    m_grid->addWidget(m_chn, 0, 1);
    m_grid->addWidget(new QLabel(tr("Alarm Time"), this), 0, 2);
    auto* times = new QHBoxLayout;
    times->setSpacing(10);
    m_start = new CustomDateTimeEdit(this);
    m_end = new CustomDateTimeEdit(this);
    for (CustomDateTimeEdit* e : {m_start, m_end}) {
        // Both edits get the same object name, so they can be told apart only through m_start and
        // m_end.
        e->setObjectName(QStringLiteral("CustomPopDateTimeEdit"));
        e->setMinimumWidth(180);
        e->setMaximumWidth(200);
        e->setFixedHeight(25);
        e->setDisplayFormat(QStringLiteral("yyyy/M/d HH:mm:ss"));
        e->SetPopupAbove(false);
        e->SetCalendarType(2);
        e->SetTimeType(0);
    }
    times->addWidget(m_start);
    times->addWidget(new QLabel(QStringLiteral("~"), this));
    times->addWidget(m_end);
    // The order matters: the quick-range slots take their button from m_quick by position, 0 for
    // today, 1 for three days and 2 for seven. The names bind those slots.
    const QList<QPair<const char*, QString>> quick = {{"btnToday", tr("Today")},
                                                      {"btnLast3Days", tr("Last 3 days")},
                                                      {"btnLast7Days", tr("Last 7 days")}};
    for (const auto& q : quick) {
        auto* b = new CustomLinkBtn(this);
        b->setObjectName(QLatin1String(q.first));
        b->setText(q.second);
        b->setCheckable(true);
        b->setEnabled(true);
        times->addWidget(b);
        m_quick << b;
    }
    times->addStretch(1);
    // Starts at column 3 and spans five, up to column 7, the last of the four caption/value pairs.
    m_grid->addLayout(times, 0, 3, 1, 5);

    for (const auto& l : lists) {
        auto* box = new CustomBaseComboBox(this);
        box->setObjectName(QLatin1String(l.second.name));
        box->setFixedHeight(25);
        box->setView(new QListView(this));
        VehicleTexts::FillCodes(box, l.second.text, l.second.lastCode, true);
        // As wide as its longest choice ("Temporary Entry Vehicle Plate").
        box->setSizeAdjustPolicy(QComboBox::AdjustToContents);
        // Pair x takes columns 2x and 2x + 1: a list at {3, 1} has its caption in row 1, column 6
        // and its box in column 7.
        m_grid->addWidget(new QLabel(l.second.caption, this), l.first.y(), 2 * l.first.x());
        m_grid->addWidget(box, l.first.y(), 2 * l.first.x() + 1);
        // The order of this list is the order in which AddListItems appends the conditions.
        m_lists << qMakePair(box, l.second.condCode);
    }
    // These widgets are made by the subclass before BuildForm runs; here they get a caption, a
    // width range and a place.
    for (const auto& e : extra) {
        e.second.second->setMinimumWidth(150);
        e.second.second->setMaximumWidth(200);
        m_grid->addWidget(new QLabel(e.second.first, this), e.first.y(), 2 * e.first.x());
        m_grid->addWidget(e.second.second, e.first.y(), 2 * e.first.x() + 1);
    }
    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(10);
    buttons->addStretch(1);
    auto* query = new CustomMainBtn(this);
    query->setObjectName(QStringLiteral("queryBtn"));
    query->setText(tr("Search"));
    auto* reset = new CustomComBtn(this);
    reset->setObjectName(QStringLiteral("resetBtn"));
    reset->setText(tr("Reset"));
    buttons->addWidget(query);
    buttons->addWidget(reset);
    // In the grid's last cell the two buttons lie over each other when the
    // conditions' columns take the room: there they span the row's free cells.
    if (buttonsOwnRow)
        outer->addLayout(buttons);
    else
        m_grid->addLayout(buttons, 3, 6, 1, 2);

    // The export frame exists for the skin; these searches export nothing.
    auto* exportFrame = new QFrame(this);
    exportFrame->setObjectName(QStringLiteral("frameexport"));
    exportFrame->hide();
    outer->addWidget(exportFrame);

    m_table = new QTableWidget(this);
    m_table->setObjectName(QStringLiteral("MixRecTableWidget"));
    m_table->horizontalHeader()->hide();
    m_table->verticalHeader()->hide();
    m_table->setSelectionBehavior(QAbstractItemView::SelectItems);
    m_table->setSelectionMode(QAbstractItemView::SingleSelection);
    m_table->setFocusPolicy(Qt::NoFocus);
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->setShowGrid(false);
    m_table->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    outer->addWidget(m_table, 1);
    m_bar = new CommonPageControlWdt(this);
    m_bar->setObjectName(QStringLiteral("PageControl"));
    m_bar->SetPerPageOptions(
        {{QStringLiteral("20"), 20}, {QStringLiteral("30"), 30}, {QStringLiteral("50"), 50}});
    outer->addWidget(m_bar);

    // Binds the search, reset and quick-range slots by object name, so it has to follow the
    // creation of those buttons. The table and the page bar are connected explicitly below and do
    // not depend on their names.
    QMetaObject::connectSlotsByName(this);
    connect(m_table, &QTableWidget::cellDoubleClicked, this, &MixRecordSearch::ItemDoubleClicked);
    connect(m_bar, &CommonPageControlWdt::page_search, this, &MixRecordSearch::PageSearch);
    // Reaches ResetExtra of the subclass, so any widget that override touches must exist before
    // BuildForm is called.
    ResetCondition();
    m_bar->ResetPage(m_bar->GetPerPageCount());
}

// Gives null when the form has no list of that name; the names differ between the three searches.
CustomBaseComboBox* MixRecordSearch::List(const char* name) const
{
    return findChild<CustomBaseComboBox*>(QLatin1String(name));
}

// Puts the form back to its first state without touching the table, the records or the page bar.
// The Reset button stops at this; ResetQuery goes further.
void MixRecordSearch::ResetCondition()
{
    for (const auto& l : m_lists)
        l.first->setCurrentIndex(0);
    m_chn->clear();
    for (QPushButton* b : m_quick)
        b->setChecked(false);
    // The default range is the current day: 86399 seconds after midnight is 23:59:59, one second
    // short of the next day.
    const QDateTime start(QDate::currentDate(), QTime(0, 0, 0));
    m_start->setDateTime(start);
    m_end->setDateTime(start.addSecs(86399));
    ResetExtra();
}

// Empties the results as well as the form. ClearRecords is virtual, so the vehicle search also
// puts away its side panel here.
void MixRecordSearch::ResetQuery()
{
    m_table->clearContents();
    m_table->setRowCount(0);
    ClearRecords();
    ResetCondition();
    m_bar->ResetPage(m_bar->GetPerPageCount());
}

// daysBack counts the days before today, so a range of N days passes N - 1.
void MixRecordSearch::QuickRange(QPushButton* pressed, int daysBack)
{
    ApplyQuickRange(m_quick, pressed, daysBack, m_start, m_end);
}

void MixRecordSearch::on_btnToday_clicked()
{
    QuickRange(m_quick.value(0), 0);
}

// Today and the two days before it make three.
void MixRecordSearch::on_btnLast3Days_clicked()
{
    QuickRange(m_quick.value(1), 2);
}

// Today and the six days before it make seven.
void MixRecordSearch::on_btnLast7Days_clicked()
{
    QuickRange(m_quick.value(2), 6);
}

void MixRecordSearch::on_resetBtn_clicked()
{
    ResetCondition();
}

// Works in whole seconds and tells the user why a range is refused. Equal times are refused too,
// since the difference must be above zero, while a span of exactly kMaxSpan passes.
bool MixRecordSearch::CheckTime(qint64 start, qint64 end)
{
    if (end - start <= 0) {
        PageMessages::ShowPop(1, tr("The start time should be earlier than the end time."));
        return false;
    }
    if (end - start > kMaxSpan) {
        PageMessages::ShowPop(1, tr("The search time should not exceed one week."));
        return false;
    }
    return true;
}

// Appends at the end, so the order of calls is the order of the items in the query.
void MixRecordSearch::AddItem(CAlarmQueryCond& cond, int code, int op, const std::string& value)
{
    CAlarmQueryCondItem item;
    item.condCode = code;
    item.opCode = op;
    item.value = value;
    cond.items.push_back(item);
}

// An entry whose data is -1 places no restriction and adds no item. Any other choice goes out as
// its code in decimal, with operator 0: gender code 1 becomes condition 17 with the value "1".
void MixRecordSearch::AddListItems(CAlarmQueryCond& cond) const
{
    for (const auto& l : m_lists) {
        const int code = l.first->currentData().toInt();
        if (code != -1)
            AddItem(cond, l.second, 0, std::to_string(code));
    }
}

// The start goes with operator 3 and the end with operator 4, both as decimal seconds since the
// epoch under condition 5. on_queryBtn_clicked calls this last, after the conditions of the
// subclass.
void MixRecordSearch::AddTimeItems(CAlarmQueryCond& cond) const
{
    AddItem(cond, 5, 3, std::to_string(m_start->dateTime().toSecsSinceEpoch()));
    AddItem(cond, 5, 4, std::to_string(m_end->dateTime().toSecsSinceEpoch()));
    AddItem(cond, 5, 7, std::string());
}

// The time range is checked first, so a refused range leaves the last condition and its results as
// they were. The items then go in as channel, subclass conditions and time.
void MixRecordSearch::on_queryBtn_clicked()
{
    if (!CheckTime(m_start->dateTime().toSecsSinceEpoch(), m_end->dateTime().toSecsSinceEpoch()))
        return;
    // Starts from a fresh condition; otherwise the items of the previous search would pile up in
    // front of the new ones.
    m_cond = CAlarmQueryCond();
    m_cond.pageSize = int(m_bar->GetPerPageCount());
    m_cond.startIndex = 0;
    if (!m_chn->text().isEmpty())
        AddItem(m_cond, 4, 5, m_chn->text().toStdString());
    BuildCondition(m_cond);
    AddTimeItems(m_cond);
    // From here on m_cond has a checked time range, which is what PageSearch waits for.
    m_searched = true;
    m_bar->ResetPage(m_bar->GetPerPageCount());
    int total = 0;
    if (!SearchRecord(total))
        return;
    m_bar->SetPageInfo(quint32(m_cond.startIndex), quint32(RecordCount()), quint32(total));
    FillTable();
}

// Changes just the window of the stored condition and queries again. The form is not read, so
// edits made after the search take effect at the next press of Search.
void MixRecordSearch::PageSearch(uint start, uint count)
{
    // Before the first search there is no time range to bound a query.
    if (!m_searched)
        return;
    m_cond.pageSize = int(count);
    m_cond.startIndex = int(start);
    int total = 0;
    if (!SearchRecord(total))
        return;
    m_bar->SetPageInfo(start, quint32(RecordCount()), quint32(total));
    FillTable();
}

// Any non-zero code from Query is reported here and turned into false. The callers then return
// before the page bar and the table are touched.
bool MixRecordSearch::SearchRecord(int& total)
{
    const int rc = Query(m_cond, total);
    if (rc != 0) {
        PageMessages::ShowError(rc);
        return false;
    }
    return true;
}

// Rebuilds the table from the loaded records. clear() also removes the card widgets of the page
// before.
void MixRecordSearch::FillTable()
{
    m_table->clear();
    m_table->setRowCount(0);
    m_table->setColumnCount(m_perRow);
    const int n = RecordCount();
    // The division rounds down and the extra row takes the rest: 10 cards at 4 per row give 10 / 4
    // + 1 = 3 rows, the last with 2 cards. An exact multiple has one empty row at the end.
    m_table->setRowCount(n / m_perRow + 1);
    for (int i = 0; i < n; ++i) {
        const int row = i / m_perRow;
        const int column = i % m_perRow;
        m_table->setCellWidget(row, column, MakeCard(i, m_table));
        // The item shows nothing; it marks the cell as holding a card. ItemDoubleClicked relies on
        // it to ignore the blank cells after the last one.
        m_table->setItem(row, column, new QTableWidgetItem(0));
    }
    m_table->resizeRowsToContents();
    m_table->resizeColumnsToContents();
}

void MixRecordSearch::ItemDoubleClicked(int row, int column)
{
    if (!m_table->item(row, column))
        return;
    // Reverses the placing in FillTable: with 4 per row, row 2 and column 1 give record 9.
    m_index = row * m_perRow + column;
    ShowDetail();
}

// Steps within the loaded page and fetches no further one. ShowDetail checks the range, and Next
// is hidden on the last record.
void MixRecordSearch::OnNextClicked()
{
    ++m_index;
    ShowDetail();
}

void MixRecordSearch::OnLastClicked()
{
    --m_index;
    ShowDetail();
}

// Creates the dialog at first use and keeps it, so both signals are connected once. Stepping
// through records passes here again with the dialog open and just refills it.
void MixRecordSearch::ShowDetail()
{
    const int n = RecordCount();
    if (m_index < 0 || m_index >= n)
        return;
    if (!m_detail) {
        m_detail = new MixDetectionNoVehDetail(this);
        connect(m_detail, &MixDetectionNoVehDetail::sig_next, this,
                &MixRecordSearch::OnNextClicked);
        connect(m_detail, &MixDetectionNoVehDetail::sig_last, this,
                &MixRecordSearch::OnLastClicked);
    }
    // The two flags are m_index < n - 1 and m_index > 0. Of three records, index 0 gives next
    // only, index 1 both and index 2 previous only.
    FillDetail(m_index, m_index<n - 1, m_index> 0);
    // Size is applied only when the dialog opens, so a size the user gave it survives Previous and
    // Next. The face search resizes before show, the other two after.
    if (m_detail->isHidden()) {
        if (m_resizeBeforeShow)
            m_detail->resize(m_detailSize);
        m_detail->show();
        if (!m_resizeBeforeShow)
            m_detail->resize(m_detailSize);
    }
}

// --- face -------------------------------------------------------------------------

MixDetectionFace::MixDetectionFace(QWidget* parent)
    : MixRecordSearchOf(&SvcBehaviour::GetFaceRecordByDetail, "MixDetectionFace", 4,
                        QSize(900, 551), true, parent)
{
    using T = MixDetectionTexts;
    // Each entry reads as place, then object name, caption, condition code, text function and last
    // code. No entry stands at {3, 3}, which leaves that cell to the buttons.
    BuildForm({{{0, 1}, {"oGenderbox", tr("Gender"), 17, &mixSearchGender, 2}},
               {{1, 1}, {"oAgeGroupBox", tr("Age"), 41, &T::AgeGroupText, 5}},
               {{3, 1}, {"oGlassesBox", tr("Glasses Type"), 42, &T::GlassesText, 3}},
               {{0, 2}, {"oJacketSytlebox", tr("Upper Garment Style"), 43, &T::SleeveText, 2}},
               {{1, 2}, {"oJacketColorbox", tr("Upper Garment Color"), 44, &T::ColorText, 20}},
               {{2, 2}, {"oPantsStylebox", tr("Lower Garment Style"), 45, &T::TrousersText, 2}},
               {{3, 2}, {"oPantsColorbox", tr("Lower Garment Color"), 46, &T::ColorText, 20}},
               {{0, 3}, {"oShoesbox", tr("Shoe Style"), 48, &T::ShoesText, 2}},
               {{1, 3}, {"oHairstylebox", tr("Hairstyle"), 49, &T::HairText, 2}},
               {{2, 3}, {"oCarryBagbox", tr("Bag Style"), 50, &T::BagText, 2}}},
              {}, false);
}

void MixDetectionFace::BuildCondition(CAlarmQueryCond& cond) const
{
    AddListItems(cond);
}

// Expects an index below the record count, as FillTable's loop gives it. The card is a child of
// the table, which takes it over as a cell widget.
QWidget* MixDetectionFace::MakeCard(int index, QWidget* table) const
{
    auto* card = new MixDetectionFaceWig(table);
    card->SetData(m_records[index]);
    return card;
}

void MixDetectionFace::FillDetail(int index, bool hasNext, bool hasPrevious)
{
    m_detail->SetFaceInfo(m_records[index], hasNext, hasPrevious);
}

// --- person and non-motor vehicle --------------------------------------------------

MixDetectionPerson::MixDetectionPerson(QWidget* parent)
    : MixRecordSearchOf(&SvcBehaviour::GetNonVehicleRecordByDetail, "MixDetectionPerson", 5,
                        QSize(852, 551), false, parent)
{
    using T = MixDetectionTexts;
    // The direction goes last of the attribute items.
    BuildForm(
        {{{1, 1}, {"oGenderbox", tr("Gender"), 17, &mixSearchGender, 2}},
         {{0, 1}, {"oAgeGroupBox", tr("Age"), 41, &T::AgeGroupText, 5}},
         {{2, 1}, {"oJacketStyleBox", tr("Upper Garment Style"), 43, &T::SleeveText, 2}},
         {{3, 1}, {"oJacketColorbox", tr("Upper Garment Color"), 44, &T::ColorText, 20}},
         {{3, 2}, {"oPantsStylebox", tr("Lower Garment Style"), 45, &T::TrousersText, 2}},
         {{0, 3}, {"oPantsColorbox", tr("Lower Garment Color"), 46, &T::ColorText, 20}},
         {{1, 3}, {"oShoesbox", tr("Shoe Style"), 48, &T::ShoesText, 2}},
         {{2, 3}, {"oHairstylebox", tr("Hairstyle"), 49, &T::HairText, 2}},
         {{3, 3}, {"oCarryBagbox", tr("Bag Style"), 50, &T::BagText, 2}},
         {{0, 2}, {"oSpeedbox", tr("Speed"), 51, &T::SpeedText, 4}},
         {{2, 2}, {"oDrivingTypebox", tr("Vehicle Type"), 52, &T::NonMotorVehicleTypeText, 5}},
         {{1, 2}, {"oDirectionBox", tr("Direction"), 40, &T::DirectionText, 9}}},
        {}, true);
    // Renaming the bar after BuildForm does no harm to paging, as its signal is connected through
    // the pointer.
    PageBar()->setObjectName(QStringLiteral("widget"));
}

void MixDetectionPerson::BuildCondition(CAlarmQueryCond& cond) const
{
    AddListItems(cond);
}

QWidget* MixDetectionPerson::MakeCard(int index, QWidget* table) const
{
    auto* card = new MixDetectionPersonWig(table);
    card->SetData(m_records[index]);
    return card;
}

void MixDetectionPerson::FillDetail(int index, bool hasNext, bool hasPrevious)
{
    m_detail->SetNonMotorVehicleInfo(m_records[index], hasNext, hasPrevious);
}

// --- motor vehicle ------------------------------------------------------------------

MixDetectionVehicle::MixDetectionVehicle(QWidget* parent)
    : MixRecordSearchOf(&SvcBehaviour::GetVehicleRecordByDetail, "MixDetectionVehicle", 5,
                        QSize(924, 551), false, parent)
{
    using T = MixDetectionTexts;
    // Both widgets must exist before BuildForm: it places them in the grid and, through
    // ResetCondition, calls ResetExtra, which uses them.
    m_plate = new VehiclePlate(this);
    m_plate->setObjectName(QStringLiteral("widplateid"));
    m_plate->Init(true);
    m_brand = new VehicleCarLogo(this);
    m_brand->setObjectName(QStringLiteral("brandwip"));
    BuildForm(
        {{{1, 1}, {"VehicleTypeBox", tr("Vehicle Type"), 21, &VehicleTexts::VehicleTypeText, 28}},
         {{2, 1}, {"PlateCorBox", tr("Plate Color"), 22, &VehicleTexts::PlateColorText, 19}},
         {{3, 1}, {"PlateBox", tr("Plate Type"), 23, &VehicleTexts::PlateTypeText, 22}},
         {{1, 2}, {"DriDirectBox", tr("Direction"), 40, &T::DirectionText, 9}},
         {{2, 2}, {"SpeedBox", tr("Speed"), 51, &T::SpeedText, 4}},
         {{0, 3}, {"VehicleCorBox", tr("Vehicle Color"), 24, &VehicleTexts::VehicleColorText, 19}}},
        {{{0, 1}, {tr("Plate No."), m_plate}}, {{0, 2}, {tr("Vehicle Logo"), m_brand}}}, false);
    // The clicked card's record stands in a panel beside the cards.
    auto* outer = qobject_cast<QBoxLayout*>(layout());
    // The place is read before the table is taken out, so the new row lands where the table stood:
    // after the grid at 0 and the export frame at 1, that is 2, with the page bar still below. Its
    // stretch of 1 keeps the spare height with the cards.
    const int at = outer->indexOf(Table());
    outer->removeWidget(Table());
    auto* row = new QHBoxLayout;
    row->setSpacing(10);
    row->addWidget(Table(), 1);
    m_side = new MixDectectionVehDetail(this);
    m_side->setFixedWidth(357);
    m_side->hide();
    row->addWidget(m_side);
    outer->insertLayout(at, row, 1);
    connect(Table(), &QTableWidget::cellClicked, this, [this](int r, int c) {
        // FillTable sets the column count to the cards per row, so this is the record index. With
        // 5 columns and 6 records, a click at row 1, column 2 gives 7 and is ignored as a blank
        // cell.
        const int index = r * Table()->columnCount() + c;
        if (index < 0 || index >= m_records.size())
            return;
        m_side->SetMotorVehicleInfo(m_records[index]);
        m_side->show();
    });
}

// The panel shows a copy of a record's details beside the table, so it is emptied and hidden
// together with the records.
void MixDetectionVehicle::ClearRecords()
{
    MixRecordSearchOf::ClearRecords();
    m_side->ClearInfo();
    m_side->hide();
}

void MixDetectionVehicle::BuildCondition(CAlarmQueryCond& cond) const
{
    // Records of structured data, not of the plate cameras' own searches.
    CAlarmQueryCond head;
    AddItem(head, 54, 5, "1");
    // Moves the item ahead of the channel, which on_queryBtn_clicked may have added already. With
    // a channel, a plate and a brand set, the codes run 54, 4, the chosen lists, 20, 53, then the
    // time items.
    cond.items.splice(cond.items.begin(), head.items);
    AddListItems(cond);
    // Plate and brand come from widgets of their own, outside m_lists, so they are added by hand,
    // each left out when empty.
    std::string plate;
    m_plate->GetPlateNo(plate);
    if (!plate.empty())
        AddItem(cond, 20, 5, plate);
    QString brand;
    m_brand->GetBrandId(brand);
    if (!brand.isEmpty())
        AddItem(cond, 53, 0, brand.toStdString());
}

// Completes ResetCondition for the two inputs that are not plain lists. The first call comes from
// BuildForm, while the side panel does not exist yet, so nothing here may use m_side.
void MixDetectionVehicle::ResetExtra()
{
    m_plate->ClearPlate();
    m_brand->ResetBrand();
}

// Another entry to paging, with the same guard: it does nothing until a search has been made. The
// third argument is ignored.
void MixDetectionVehicle::GetLogRecord(uint start, uint count, bool)
{
    PageSearch(start, count);
}

// Wraps the shared query, so a new search and a page turn both close the panel once new records
// have arrived, before FillTable replaces the cards.
int MixDetectionVehicle::Query(const CAlarmQueryCond& cond, int& total)
{
    const int rc = MixRecordSearchOf::Query(cond, total);
    if (rc == 0) {
        // The panel tells of a card on screen only.
        m_side->ClearInfo();
        m_side->hide();
    }
    return rc;
}

QWidget* MixDetectionVehicle::MakeCard(int index, QWidget* table) const
{
    auto* card = new MixDetectionVehicleWig(table);
    card->SetData(m_records[index]);
    return card;
}

void MixDetectionVehicle::FillDetail(int index, bool hasNext, bool hasPrevious)
{
    m_detail->SetMotorVehicleInfo(m_records[index], hasNext, hasPrevious);
}

// --- the switch ---------------------------------------------------------------------

MixDetectionVideoStructForm::MixDetectionVideoStructForm(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("MixDetectionVideoStructForm"));
    resize(400, 300);
    auto* outer = new QVBoxLayout(this);
    outer->setSpacing(10);
    outer->setContentsMargins(10, 10, 10, 10);
    auto* header = new QFrame(this);
    header->setObjectName(QStringLiteral("PanelCtrlBtnGroup"));
    auto* headerLay = new QHBoxLayout(header);
    headerLay->setSpacing(6);
    headerLay->setContentsMargins(0, 0, 0, 0);
    headerLay->addWidget(new QLabel(tr("Search Object"), header));
    m_person = new CustomIconBtn(header);
    m_person->setText(tr("Person"));
    m_vehicle = new CustomIconBtn(header);
    m_vehicle->setText(tr("Vehicle"));
    m_face = new CustomIconBtn(header);
    m_face->setText(tr("Face"));
    for (QPushButton* b : {m_person, m_vehicle, m_face}) {
        // The skin's selector for the three buttons.
        b->setObjectName(QStringLiteral("btnFour"));
        headerLay->addWidget(b);
    }
    headerLay->addStretch(1);
    outer->addWidget(header);
    m_stack = new QStackedWidget(this);
    m_stack->setObjectName(QStringLiteral("stackedWidget"));
    // The order fixes the page indexes: vehicle 0, person 1, face 2. The click slots and the three
    // accessors use these numbers, and they differ from the order of the buttons above. addWidget
    // makes the stack the parent of the pages.
    const QList<QPair<const char*, QWidget*>> pages = {{"page_Vehicle", new MixDetectionVehicle},
                                                       {"page_Persion", new MixDetectionPerson},
                                                       {"page_Face", new MixDetectionFace}};
    for (const auto& p : pages) {
        p.second->setProperty("pageName", QLatin1String(p.first));
        m_stack->addWidget(p.second);
    }
    outer->addWidget(m_stack, 1);
    // All three buttons share one object name, so binding by name could not tell them apart and
    // they are connected one by one.
    connect(m_person, &QPushButton::clicked, this,
            &MixDetectionVideoStructForm::on_btnPerson_clicked);
    connect(m_vehicle, &QPushButton::clicked, this,
            &MixDetectionVideoStructForm::on_btnVehicle_clicked);
    connect(m_face, &QPushButton::clicked, this, &MixDetectionVideoStructForm::on_btnFace_clicked);
    // Opens on the person search, with its button marked.
    Mark(m_person, 1);
}

// The accessors pair an index with a type, so a reordered stack would make the cast return null.
// ResetQuery checks for that.
MixDetectionVehicle* MixDetectionVideoStructForm::VehicleSearch() const
{
    return qobject_cast<MixDetectionVehicle*>(m_stack->widget(0));
}

MixDetectionPerson* MixDetectionVideoStructForm::PersonSearch() const
{
    return qobject_cast<MixDetectionPerson*>(m_stack->widget(1));
}

MixDetectionFace* MixDetectionVideoStructForm::FaceSearch() const
{
    return qobject_cast<MixDetectionFace*>(m_stack->widget(2));
}

// Switches the page and keeps exactly one button checked. Only the marked button is checkable, so
// a click on another one does not toggle it before this function decides.
void MixDetectionVideoStructForm::Mark(QPushButton* button, int page)
{
    m_stack->setCurrentIndex(page);
    // A click on the marked button toggles it off before clicked is emitted, so it arrives here
    // unchecked and is checked again below.
    if (button->isChecked())
        return;
    for (QPushButton* b : {m_person, m_vehicle, m_face}) {
        if (b == button)
            continue;
        // setChecked has no effect on a button that is not checkable, so unchecking comes first;
        // for the same reason the new button is made checkable before it is checked.
        b->setChecked(false);
        b->setCheckable(false);
    }
    button->setCheckable(true);
    button->setChecked(true);
}

void MixDetectionVideoStructForm::on_btnPerson_clicked()
{
    Mark(m_person, 1);
}

void MixDetectionVideoStructForm::on_btnVehicle_clicked()
{
    Mark(m_vehicle, 0);
}

void MixDetectionVideoStructForm::on_btnFace_clicked()
{
    Mark(m_face, 2);
}

// Resets all three searches, not just the visible one; the page and the marked button stay as they
// are.
void MixDetectionVideoStructForm::ResetQuery()
{
    if (MixDetectionVehicle* v = VehicleSearch())
        v->ResetQuery();
    if (MixDetectionPerson* p = PersonSearch())
        p->ResetQuery();
    if (MixDetectionFace* f = FaceSearch())
        f->ResetQuery();
}

#include "moc_mix_record_search.cpp"
