/*
 * Builds and runs the attendance tab, its department tree, its result table, the dialog with one
 * day's passages, and the export source. A search turns the edits and checked departments into
 * m_cond, asks the service for one page, and puts it in m_rows, which the model reads directly.
 * Paging changes only the start index and page size, so it repeats the last search whatever the
 * edits show now. The export starts from the same m_cond and fetches its own pages. Table cells
 * and exported lines both come from RecordFields, so the two show the same values in the same
 * order.
 */
#include "access_ctrl/acs_attendance.h"

#include "access_ctrl/acs_inout_record.h"
#include "common/service.h"
#include "common/std_string_conv.h"
#include "dialogs/export_path.h"
#include "dialogs/page_messages.h"
#include "skin/style_sheet.h"
#include "widgets/custom_btn.h"
#include "widgets/custom_datetime_edit.h"
#include "widgets/page_control_bar.h"
#include "widgets/picture_enlarge.h"
#include "widgets/treemodel.h"
#include "widgets/treeviewex.h"

#include "common_util.h"

#include <QDateTime>
#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QSplitter>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

// Counts the eight text columns plus the icon column, so kDetailColumn, 8, is the last index. The
// model's header list has one label for each, and all three have to change together.
constexpr int kAttendanceColumns = 9;
constexpr quint32 kAttendanceDefaultPage = 20;
// Position i belongs to m_quick[i], and the value is the preset handed to
// CCommonUtil::SetDateTimeByType. The third button, position 2, therefore stands for preset 3.
constexpr int kAttendanceQuickPresets[3] = {0, 2, 3};
const char* const kAttendanceDetailPicture = ":/pic/button/visitor_detail_normal.png";
const char* const kAttendancePlaceholder = ":/pic/bigbtn/no_facepic.png";

// Builds one search condition. The value travels as text whatever its meaning, so callers turn
// times into decimal seconds first.
CAlarmQueryCondItem attendanceItem(int code, int kind, const QString& value)
{
    CAlarmQueryCondItem i;
    i.condCode = code;
    i.opCode = kind;
    i.value = ToStdString(value);
    return i;
}

QString attendanceDuration(int secs)
{
    std::string text;
    CCommonUtil::SecCountToString2(secs, text);
    return QString::fromStdString(text);
}

// Shared by the tab and the detail dialog. The largest choice, 50, equals
// CAttendanceTableView::kMaxRows; with a larger one, the rows from index 50 on would have no
// stored icon area and would not get the hand cursor.
QMap<QString, quint32> attendancePageSizes()
{
    return {{QStringLiteral("20"), 20u}, {QStringLiteral("30"), 30u}, {QStringLiteral("50"), 50u}};
}

} // namespace

// ---- departments --------------------------------------------------------

CAccessctrlAttendanceDep::CAccessctrlAttendanceDep(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("CAccessctrlAttendanceDep"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    m_view = new TreeViewEx(this);
    m_view->setObjectName(QStringLiteral("treeView"));
    m_view->setFrameShape(QFrame::NoFrame);
    layout->addWidget(m_view);
    // The tree starts empty. Its departments are loaded by showEvent or by an organisation event,
    // not here.
    m_model = new TreeModel(m_view, true);
    m_model->SetCheckable(true);
    m_view->setModel(m_model);
    m_view->setItemDelegate(new TreeItemDelegate(true, false, m_view));
    // Keeps m_checked in step with the tree after each change of a check mark, so
    // GetCheckedDeptNames can read the list without walking the tree.
    connect(m_model, &TreeModel::check_changed, this,
            &CAccessctrlAttendanceDep::OnChnCheckedChanged);
}

CAccessctrlAttendanceDep::~CAccessctrlAttendanceDep()
{
    // The view is a child widget and outlives this destructor body, so it has to let go of the
    // model before the model is deleted.
    m_view->setModel(nullptr);
    delete m_model;
}

// Reloads the departments each time the widget is shown, so changes made while it was hidden
// appear without a separate event.
void CAccessctrlAttendanceDep::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    RefreshDeptTree();
}

// Rebuilds the whole list instead of adding or removing one entry. The entries point into the
// model's tree, so this must also run after the tree is rebuilt.
void CAccessctrlAttendanceDep::OnChnCheckedChanged()
{
    m_checked.clear();
    m_model->GetCheckedItems(m_checked, TREE_NODE_ORG);
}

// Returns the item held by the model, which the caller uses as the parent of the next level. A
// null parent is used for the root department.
TreeItem* CAccessctrlAttendanceDep::AddDeptItem(const COrgBean& dept, TreeItem* parent)
{
    TreeItem item(TreeNode(TREE_NODE_ORG, QVariant::fromValue<qlonglong>(dept.id),
                           QString::fromStdString(dept.name)));
    item.iconPath = StyleSheet::GetInstance()->GetStyle(StyleId::TREE_FOLDER_UNEXPAND);
    return m_model->AddItem(item, parent);
}

// Walks depth first and ends at departments that have no sub-departments. If A and B lie under the
// root and A1 under A, the items are added in the order A, A1, B.
void CAccessctrlAttendanceDep::AddSubDepts(TreeItem* item)
{
    std::list<COrgBean> subs;
    svc()->GetSubDeptOrgList(TreeIdToInt64(item->bean.id), ORG_TYPE_DEPARTMENT, subs);
    for (const COrgBean& d : subs) {
        if (TreeItem* child = AddDeptItem(d, item))
            AddSubDepts(child);
    }
}

// Loads the tree again from the root department down. If the root can't be read, nothing is added
// between BeginUpdate and EndUpdate, and the list of checked items is still refreshed.
void CAccessctrlAttendanceDep::RefreshDeptTree()
{
    m_model->BeginUpdate(true);
    COrgBean root;
    if (svc()->GetDeptRoot(root) == 0) {
        if (TreeItem* item = AddDeptItem(root, nullptr))
            AddSubDepts(item);
    }
    m_model->EndUpdate(true, true);
    // m_checked still holds pointers from before the rebuild at this point, so it is collected
    // again before anything reads it.
    OnChnCheckedChanged();
}

// Gives the names of the checked departments without children, joined by commas. With Sales
// checked together with its children East and West, the result is "East,West". It is empty when no
// such department is checked, and the search then carries no department condition.
QString CAccessctrlAttendanceDep::GetCheckedDeptNames() const
{
    QStringList names;
    for (TreeItem* i : m_checked)
        if (!i->HasChildren())
            names << i->bean.name;
    return names.join(QLatin1Char(','));
}

// ---- details of one person-day --------------------------------------------

CAccessctrlAttendanceDetail::CAccessctrlAttendanceDetail(const CAttendanceRecord& record,
                                                         QWidget* parent)
    : DialogEx(parent)
    , m_record(record)
{
    setObjectName(QStringLiteral("CAccessctrlAttendanceDetail"));
    SetTitle(tr("In & Out Details"));
    setWindowTitle(tr("In & Out Details"));
    SetResizable(true);
    resize(897, 546);
    auto* layout = new QHBoxLayout(this);
    // The top margin leaves room for the title bar that DialogEx has within the dialog's own area.
    layout->setContentsMargins(10, kTitleHeight + 10, 10, 10);
    auto* left = new QFrame(this);
    left->setObjectName(QStringLiteral("frame_left"));
    auto* leftLayout = new QVBoxLayout(left);
    m_photo = new PictureEnlarge(left);
    m_photo->setObjectName(QStringLiteral("widget"));
    m_photo->setFixedWidth(130);
    leftLayout->addWidget(m_photo);
    auto* grid = new QGridLayout;
    m_nameValue = new QLabel(left);
    m_nameValue->setObjectName(QStringLiteral("label_Name1"));
    m_numberValue = new QLabel(left);
    m_numberValue->setObjectName(QStringLiteral("label_No1"));
    m_deptValue = new QLabel(left);
    m_deptValue->setObjectName(QStringLiteral("label_Dep1"));
    grid->addWidget(new QLabel(tr("Name"), left), 0, 0);
    grid->addWidget(m_nameValue, 0, 1);
    grid->addWidget(new QLabel(tr("Person No"), left), 1, 0);
    grid->addWidget(m_numberValue, 1, 1);
    grid->addWidget(new QLabel(tr("Department"), left), 2, 0);
    grid->addWidget(m_deptValue, 2, 1);
    leftLayout->addLayout(grid);
    leftLayout->addStretch();
    layout->addWidget(left, 1);
    auto* right = new QFrame(this);
    right->setObjectName(QStringLiteral("frame_right"));
    auto* rightLayout = new QVBoxLayout(right);
    m_table = new QTableWidget(right);
    m_table->setObjectName(QStringLiteral("tableWidget"));
    m_table->setColumnCount(6);
    m_table->setHorizontalHeaderLabels(
        {tr("No."), tr("Date"), tr("Time"), tr("Device"), tr("Direction"), tr("Captured Photo")});
    m_table->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    m_table->horizontalHeader()->setHighlightSections(false);
    m_table->verticalHeader()->hide();
    m_table->verticalHeader()->setDefaultSectionSize(100);
    m_table->setShowGrid(false);
    m_table->setFrameShape(QFrame::NoFrame);
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->setSelectionMode(QAbstractItemView::SingleSelection);
    rightLayout->addWidget(m_table, 1);
    m_pageBar = new CommonPageControlWdt(right);
    m_pageBar->setObjectName(QStringLiteral("widget_bottom"));
    m_pageBar->SetPerPageOptions(attendancePageSizes());
    m_pageBar->ResetPage(kAttendanceDefaultPage);
    rightLayout->addWidget(m_pageBar);
    layout->addWidget(right, 5);
    // Stands in until records arrive. SearchRecords returns before ShowRecords when the service
    // fails, so this picture then stays, with the three value labels blank.
    m_photo->SetPixMapFixedWidth(QPixmap(QLatin1String(kAttendancePlaceholder)), 120);

    // Needs the page bar to be set up already, because the page size is read from it. The first
    // search runs before the signal is connected, so page_search reaches the dialog only for later
    // page changes.
    BuildQueryCond();
    SearchRecords();
    connect(m_pageBar, &CommonPageControlWdt::page_search, this,
            &CAccessctrlAttendanceDetail::OnPageChangeSearch);
}

// Limits the search to the day and person number of the record. The date must be in yyyy-MM-dd
// form, as the time of day is appended to it and the result parsed in local time. The bounds are
// 00:00:00 and 23:59:59, so on a day of 24 hours they lie 86399 seconds apart.
void CAccessctrlAttendanceDetail::BuildQueryCond()
{
    const QString format = QStringLiteral("yyyy-MM-dd hh:mm:ss");
    const QDateTime from = QDateTime::fromString(m_record.date + QStringLiteral(" 00:00:00"),
                                                 format);
    const QDateTime to = QDateTime::fromString(m_record.date + QStringLiteral(" 23:59:59"), format);
    m_cond.items.clear();
    m_cond.items.push_back(attendanceItem(SvcAcs::kCondTime, SvcAcs::kOpFrom,
                                          QString::number(from.toSecsSinceEpoch())));
    m_cond.items.push_back(
        attendanceItem(SvcAcs::kCondTime, SvcAcs::kOpTo, QString::number(to.toSecsSinceEpoch())));
    m_cond.items.push_back(
        attendanceItem(SvcAcs::kCondPersonNumber, SvcAcs::kOpContains, m_record.personNumber));
    m_cond.items.push_back(attendanceItem(SvcAcs::kCondTime, SvcAcs::kOpMarkA, QString()));
    m_cond.startIndex = 0;
    m_cond.pageSize = int(m_pageBar->GetPerPageCount());
}

// Changes only the paging fields. The day and person conditions built in the constructor stay as
// they are for the dialog's lifetime.
void CAccessctrlAttendanceDetail::OnPageChangeSearch(quint32 start, quint32 count)
{
    m_cond.pageSize = int(count);
    m_cond.startIndex = int(start);
    SearchRecords();
}

// Loads one page and shows it. On an error the old records, page bar and table stay as they were,
// since nothing is assigned before the result code is checked.
void CAccessctrlAttendanceDetail::SearchRecords()
{
    std::list<CAcsPersonInoutRrecord> found;
    unsigned int total = 0;
    if (const int rc = svc()->AcsFindInoutRecord(m_cond, found, total)) {
        PageMessages::ShowError(rc);
        return;
    }
    m_records = QList<CAcsPersonInoutRrecord>(found.begin(), found.end());
    // The bar gets the position asked for, the number of rows that came back and the total across
    // all pages. The last page can hold fewer rows than the page size.
    m_pageBar->SetPageInfo(quint32(m_cond.startIndex), quint32(m_records.size()), total);
    ShowRecords();
}

// Fills the left side from the record given to the constructor and the table from the current
// page. The registered photo comes from the first passage of that page, as the attendance record
// isn't used for it.
void CAccessctrlAttendanceDetail::ShowRecords()
{
    m_nameValue->setText(m_record.name);
    m_numberValue->setText(m_record.personNumber);
    m_deptValue->setText(m_record.department);
    QPixmap registered;
    // The empty check has to come first, because first() may not be called on an empty list. No
    // passages, undecodable bytes or a picture of zero width all lead to the placeholder.
    if (m_records.isEmpty() || !registered.loadFromData(m_records.first().registeredPhoto.bytes)
        || registered.width() == 0)
        registered = QPixmap(QLatin1String(kAttendancePlaceholder));
    m_photo->SetPixMapFixedWidth(registered, 120);
    m_table->clearContents();
    m_table->setRowCount(0);
    for (int i = 0; i < m_records.size(); ++i)
        AddRecordRow(i, m_records[i]);
}

// Adds one passage as five text cells and a photo widget. The number restarts at 1 on each page
// because it is made from the row index, and the date is the one of the record, which the search
// was limited to.
void CAccessctrlAttendanceDetail::AddRecordRow(int row, const CAcsPersonInoutRrecord& r)
{
    m_table->insertRow(row);
    m_table->setRowHeight(row, 100);
    QString direction;
    AccessCtrlInoutRecord::GetInoutDirectionText(r.direction, direction);
    const QString texts[5] = {QString::number(row + 1), m_record.date,
                              QString::fromStdString(CCommonUtil::GetLocalTimeString3(int(r.time))),
                              QString::fromStdString(r.doorName), direction};
    for (int c = 0; c < 5; ++c) {
        auto* item = new QTableWidgetItem(texts[c]);
        item->setTextAlignment(Qt::AlignCenter);
        m_table->setItem(row, c, item);
    }
    auto* cell = new QWidget;
    auto* cellLayout = new QHBoxLayout(cell);
    cellLayout->setContentsMargins(0, 0, 0, 0);
    auto* photo = new PictureEnlarge(cell);
    QPixmap captured;
    // A photo that can't be decoded is replaced by the placeholder, and enlarging is switched off
    // since there is no real picture to show larger.
    if (!captured.loadFromData(r.capturedPhoto.bytes)) {
        captured = QPixmap(QLatin1String(kAttendancePlaceholder));
        photo->enlargeable = false;
    }
    photo->SetPixMapFixedWidth(captured, 80);
    cellLayout->addWidget(photo, 0, Qt::AlignCenter);
    // The table takes ownership of the cell widget, and with it the layout and photo, so they go
    // when the rows are removed.
    m_table->setCellWidget(row, 5, cell);
}

// ---- the table --------------------------------------------------------------

CAttendanceTableView::CAttendanceTableView(QWidget* parent)
    : TableViewEx(parent)
{}

void CAttendanceTableView::ClearDetailRects()
{
    for (QRect& r : m_detailRects)
        r = QRect();
}

// Rows outside 0 to 49 are ignored, which keeps writes within the fixed array. DetailRect answers
// the same rows with an empty rectangle, which contains no point.
void CAttendanceTableView::SetDetailRect(int row, const QRect& rect)
{
    if (row >= 0 && row < kMaxRows)
        m_detailRects[row] = rect;
}

QRect CAttendanceTableView::DetailRect(int row) const
{
    return row >= 0 && row < kMaxRows ? m_detailRects[row] : QRect();
}

// Handles left and right presses. One anywhere in the detail column asks for the dialog, not just
// one on the icon, and then goes on to the base class for selection. Other buttons go straight to
// the base class.
void CAttendanceTableView::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton && event->button() != Qt::RightButton) {
        TableViewEx::mousePressEvent(event);
        return;
    }
    const QModelIndex index = indexAt(event->pos());
    if (!index.isValid()) {
        // A press below the rows clears the current cell and is not passed on to the base class.
        if (selectionModel())
            selectionModel()->clearCurrentIndex();
        return;
    }
    if (index.column() == kDetailColumn)
        emit show_detail(index.row());
    TableViewEx::mousePressEvent(event);
}

// Shows the hand cursor over the icon and the arrow elsewhere in the rows. It calls the
// QAbstractItemView handler directly, so the handlers of the classes in between don't run.
void CAttendanceTableView::mouseMoveEvent(QMouseEvent* event)
{
    QAbstractItemView::mouseMoveEvent(event);
    const QModelIndex index = indexAt(event->pos());
    if (!index.isValid())
        return;
    if (index.column() != kDetailColumn) {
        viewport()->setCursor(Qt::ArrowCursor);
        return;
    }
    viewport()->setCursor(DetailRect(index.row()).contains(event->pos()) ? Qt::PointingHandCursor
                                                                         : Qt::ArrowCursor);
    // Repainting the cell makes the delegate store this row's icon area again. That matters
    // because each paint of a detail cell first clears the areas of the other rows, so the next
    // move over this cell finds the right one.
    update(index);
}

// Keeps a pointer to the caller's list, not a copy. The list must outlive the model, and
// RefreshModel has to follow each change to it.
CAttendanceModelEx::CAttendanceModelEx(TableViewEx* view, const QList<CAttendanceRecord>* rows,
                                       QObject* parent)
    : ModelEx(view, parent)
    , m_rows(rows)
{
    SetCheckable(false);
    m_headerLabels = QStringList{tr("Date"),       tr("Name"),     tr("Person ID"),
                                 tr("Department"), tr("Door"),     tr("First In"),
                                 tr("Last Out"),   tr("Duration"), tr("In & Out Details")};
}

int CAttendanceModelEx::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : m_rows->size();
}

int CAttendanceModelEx::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : kAttendanceColumns;
}

QVariant CAttendanceModelEx::data(const QModelIndex& index, int role) const
{
    // The row check covers a request that arrives when the list has already become shorter than
    // the view believes.
    if (!index.isValid() || index.row() >= m_rows->size())
        return QVariant();
    if (role == Qt::TextAlignmentRole)
        return int(Qt::AlignCenter);
    if (role == Qt::DisplayRole || role == TEXT_ROLE) {
        // Uses the same conversion as the export, so a column's text and its exported field can't
        // drift apart. The field's position in the list is the column number.
        const QStringList fields = ExportAttendanceRecordThread::RecordFields(
            m_rows->at(index.row()));
        // Column 8 has no text, because the delegate draws its icon there.
        return index.column() < 8 ? fields.value(index.column()) : QString();
    }
    return ModelEx::data(index, role);
}

// Accepts any valid index but stores nothing, so the records can't be changed through the model.
bool CAttendanceModelEx::setData(const QModelIndex& index, const QVariant& value, int role)
{
    Q_UNUSED(value)
    Q_UNUSED(role)
    return index.isValid();
}

QString CAttendanceModelEx::SortText(int row, int column) const
{
    Q_UNUSED(row)
    Q_UNUSED(column)
    // The rows keep the library's order.
    return QString();
}

CAttendanceDelegate::CAttendanceDelegate(QObject* parent, CAttendanceTableView* view)
    : QStyledItemDelegate(parent)
    , m_view(view)
{}

// Draws the cell in the default way, then a line along its bottom edge, and in the detail column
// also the icon. The icon's place is written back to the view, which needs it for the cursor.
void CAttendanceDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                const QModelIndex& index) const
{
    QStyleOptionViewItem opt(option);
    // Without the focus flag the style draws no focus frame around the current cell.
    opt.state &= ~QStyle::State_HasFocus;
    const QVariant fg = index.data(Qt::ForegroundRole);
    // A selected cell is drawn with the highlighted text colour, so the model's own colour is
    // copied there for the three colour groups. Text then keeps its colour when its row is
    // selected.
    if (fg.canConvert<QColor>()) {
        const QColor c = fg.value<QColor>();
        opt.palette.setColor(QPalette::Active, QPalette::HighlightedText, c);
        opt.palette.setColor(QPalette::Inactive, QPalette::HighlightedText, c);
        opt.palette.setColor(QPalette::Disabled, QPalette::HighlightedText, c);
    }
    QStyledItemDelegate::paint(painter, opt, index);
    const QPen pen = painter->pen();
    painter->setPen(QColor(QStringLiteral("#263040")));
    painter->drawLine(opt.rect.left(), opt.rect.bottom(), opt.rect.right(), opt.rect.bottom());
    painter->setPen(pen);
    if (index.column() != CAttendanceTableView::kDetailColumn || !m_view)
        return;
    const QRect r = opt.rect;
    // Centres a square of 16 pixels in the cell. QRect's right and bottom are the last pixels
    // inside, hence the 15: a cell from 0 to 99 gives x = (99 - 15) / 2 = 42, and the square
    // covers 42 to 57.
    const int x = r.left() + (r.right() - r.left() - 15) / 2;
    const int y = r.top() + (r.bottom() - r.top() - 15) / 2;
    // Leaves just the area of the row painted last. Areas from an earlier page or scroll position
    // therefore don't stay behind.
    m_view->ClearDetailRects();
    m_view->SetDetailRect(index.row(), QRect(QPoint(x, y), QPoint(x + 15, y + 15)));
    painter->drawPixmap(QPoint(x, y), QPixmap(QLatin1String(kAttendanceDetailPicture)));
}

// ---- export -----------------------------------------------------------------

ExportAttendanceRecordThread::~ExportAttendanceRecordThread()
{
    // The thread must end while this class is still whole, because it calls FetchPage and
    // HeaderFields, which are overridden here. Once this destructor has finished, those calls
    // would no longer reach this class.
    StopAndWait();
}

// The titles stand in the order of RecordFields, so a change to one needs the same change in the
// other.
QStringList ExportAttendanceRecordThread::Header()
{
    return {tr("Date"), tr("Name"),     tr("Person ID"), tr("Department"),
            tr("Door"), tr("First In"), tr("Last Out"),  tr("Duration")};
}

// Position here decides both the table column and the place in the exported line. The duration is
// turned from seconds into text; the other fields are taken as they are.
QStringList ExportAttendanceRecordThread::RecordFields(const CAttendanceRecord& r)
{
    return {r.date, r.name,    r.personNumber, r.department,
            r.door, r.firstIn, r.lastOut,      attendanceDuration(r.duration)};
}

// Fetches one page for the export by setting the paging fields of the thread's own condition,
// which leaves the tab's current page alone. On an error it returns the service's code with lines
// and total untouched; on success it appends to lines and returns 0.
int ExportAttendanceRecordThread::FetchPage(quint32 start, quint32 count, QList<QStringList>& lines,
                                            quint32& total)
{
    m_cond.pageSize = int(count);
    m_cond.startIndex = int(start);
    std::list<CAttendanceRecord> page;
    unsigned int found = 0;
    if (const int rc = CServiceManager::GetInstance()->AcsQueryAttendanceRecord(m_cond, found,
                                                                                page))
        return rc;
    total = found;
    for (const CAttendanceRecord& r : page)
        lines << RecordFields(r);
    return 0;
}

// ---- the tab ----------------------------------------------------------------

CAccessCtrlAttendance::CAccessCtrlAttendance(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("CAccessCtrlAttendance"));
    auto* outer = new QVBoxLayout(this);
    outer->setSpacing(0);
    outer->setContentsMargins(0, 10, 0, 0);
    auto* frame = new QFrame(this);
    frame->setObjectName(QStringLiteral("frame"));
    auto* frameLayout = new QHBoxLayout(frame);
    frameLayout->setContentsMargins(0, 0, 0, 0);
    auto* splitter = new QSplitter(Qt::Horizontal, frame);
    splitter->setObjectName(QStringLiteral("splitter"));
    splitter->setHandleWidth(8);
    frameLayout->addWidget(splitter);
    outer->addWidget(frame);

    auto* leftPane = new QWidget(splitter);
    auto* leftLayout = new QVBoxLayout(leftPane);
    leftLayout->setContentsMargins(0, 0, 0, 0);
    leftLayout->setSpacing(0);
    auto* title = new QPushButton(tr("Please select department"), leftPane);
    title->setObjectName(QStringLiteral("PanelCtrl"));
    title->setMinimumHeight(30);
    title->setFocusPolicy(Qt::NoFocus);
    title->setStyleSheet(QStringLiteral("margin-left:0px;"));
    m_dept = new CAccessctrlAttendanceDep(leftPane);
    m_dept->setObjectName(QStringLiteral("widget"));
    leftLayout->addWidget(title);
    leftLayout->addWidget(m_dept, 1);

    auto* right = new QFrame(splitter);
    right->setObjectName(QStringLiteral("frame_3"));
    auto* rightLayout = new QVBoxLayout(right);
    rightLayout->setSpacing(6);
    rightLayout->setContentsMargins(5, 0, 0, 0);
    splitter->addWidget(leftPane);
    splitter->addWidget(right);
    splitter->setStretchFactor(0, 1);
    splitter->setStretchFactor(1, 3);
    // The starting widths have the same 1 to 3 ratio as the stretch factors, so resizing keeps the
    // proportion.
    splitter->setSizes({240, 720});

    auto* rangeRow = new QHBoxLayout;
    rangeRow->setSpacing(10);
    auto* rangeLabel = new QLabel(tr("Start and End Time"), right);
    rangeLabel->setAlignment(Qt::AlignCenter);
    m_begin = new CustomDateTimeEdit(right);
    m_end = new CustomDateTimeEdit(right);
    // Only the date is displayed, but each edit still holds a time of day, and the search and the
    // check of start against end both use it.
    for (CustomDateTimeEdit* e : {m_begin, m_end}) {
        e->setObjectName(QStringLiteral("CustomPopDateTimeEdit"));
        e->SetPopupAbove(false);
        e->SetCalendarType(1);
        e->SetTimeType(0);
        e->setDisplayFormat(QStringLiteral("yyyy/MM/dd"));
    }
    rangeRow->addWidget(rangeLabel);
    rangeRow->addWidget(m_begin);
    rangeRow->addWidget(new QLabel(QStringLiteral("~"), right));
    rangeRow->addWidget(m_end);
    const QString quickTexts[3] = {tr("Today"), tr("Last 7 days"), tr("Last 30 days")};
    const char* quickNames[3] = {"btnToday", "btnLastSeven", "btnLastThirty"};
    for (int i = 0; i < 3; ++i) {
        m_quick[i] = new CustomLinkBtn(right);
        m_quick[i]->setObjectName(QLatin1String(quickNames[i]));
        m_quick[i]->setText(quickTexts[i]);
        m_quick[i]->setCheckable(true);
        // The filter sees the mouse press and sets the dates, while the clicked signal that
        // follows on release marks the button.
        m_quick[i]->installEventFilter(this);
        rangeRow->addWidget(m_quick[i]);
        QPushButton* b = m_quick[i];
        connect(b, &QPushButton::clicked, this, [this, b] { SetQuickChecked(b); });
    }
    rangeRow->addStretch();
    rightLayout->addLayout(rangeRow);

    auto* whoRow = new QHBoxLayout;
    whoRow->setSpacing(10);
    m_name = new QLineEdit(right);
    m_name->setObjectName(QStringLiteral("lineEdit_Name"));
    m_number = new QLineEdit(right);
    m_number->setObjectName(QStringLiteral("lineEdit_No"));
    for (QLineEdit* e : {m_name, m_number})
        e->setMinimumSize(160, 25);
    whoRow->addWidget(new QLabel(tr("Name"), right));
    whoRow->addWidget(m_name);
    whoRow->addWidget(new QLabel(tr("Person ID"), right));
    whoRow->addWidget(m_number);
    whoRow->addStretch();
    rightLayout->addLayout(whoRow);

    auto* searchRow = new QHBoxLayout;
    m_btnQuery = new QPushButton(tr("Search"), right);
    m_btnQuery->setObjectName(QStringLiteral("btnFirst"));
    m_btnReset = new QPushButton(tr("Reset"), right);
    m_btnReset->setObjectName(QStringLiteral("btnFour"));
    searchRow->addStretch();
    searchRow->addWidget(m_btnQuery);
    searchRow->addWidget(m_btnReset);
    rightLayout->addLayout(searchRow);
    auto* line = new QFrame(right);
    line->setObjectName(QStringLiteral("line"));
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    rightLayout->addWidget(line);
    auto* exportRow = new QHBoxLayout;
    m_btnExport = new CustomIconBtn(right);
    m_btnExport->setObjectName(QStringLiteral("btnExport"));
    m_btnExport->setText(tr("Export"));
    m_btnExport->SetIcons(487, 488, 671);
    exportRow->addWidget(m_btnExport);
    exportRow->addStretch();
    rightLayout->addLayout(exportRow);

    m_view = new CAttendanceTableView(right);
    m_view->setObjectName(QStringLiteral("tableView"));
    // The model reads m_rows through this pointer, so the destructor deletes the model before the
    // list goes.
    m_model = new CAttendanceModelEx(m_view, &m_rows);
    m_view->setModel(m_model);
    m_view->setItemDelegate(new CAttendanceDelegate(this, m_view));
    m_view->verticalHeader()->setDefaultSectionSize(40);
    m_view->verticalHeader()->hide();
    // Move events have to arrive with no button held, or the cursor would not change while
    // hovering over the icon.
    m_view->setMouseTracking(true);
    m_view->setSelectionMode(QAbstractItemView::SingleSelection);
    m_view->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_view->horizontalHeader()->setStretchLastSection(true);
    m_view->horizontalHeader()->setHighlightSections(false);
    m_view->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    rightLayout->addWidget(m_view, 1);
    m_pageBar = new CommonPageControlWdt(right);
    m_pageBar->setObjectName(QStringLiteral("widget_bottom"));
    m_pageBar->SetPerPageOptions(attendancePageSizes());
    m_pageBar->ResetPage(kAttendanceDefaultPage);
    rightLayout->addWidget(m_pageBar);

    connect(m_btnQuery, &QPushButton::clicked, this, &CAccessCtrlAttendance::OnQueryClicked);
    connect(m_btnReset, &QPushButton::clicked, this, &CAccessCtrlAttendance::OnResetClicked);
    connect(m_btnExport, &QPushButton::clicked, this, &CAccessCtrlAttendance::OnExportClicked);
    connect(m_view, &CAttendanceTableView::show_detail, this, &CAccessCtrlAttendance::OnShowDetail);
    connect(m_pageBar, &CommonPageControlWdt::page_search, this,
            &CAccessCtrlAttendance::OnPageChangeSearch);
    // Comes after the edits, the quick buttons and the department tree exist, since it sets them
    // all.
    ResetConditions();
    // Attached last, because an organisation event leads to OnReportEvent, which uses m_dept.
    m_events.Attach({EVENT_GROUP_DEVICE});
}

CAccessCtrlAttendance::~CAccessCtrlAttendance()
{
    // Events are cut off first so that none reaches a tab that is being taken apart.
    m_events.Detach();
    // A running export ends before the tab's members go.
    delete m_export;
    // As with the department tree, the view still exists here and must not keep a pointer to the
    // deleted model.
    m_view->setModel(nullptr);
    delete m_model;
}

// Looks the preset up by value, not by position: 3 gives m_quick[2], and 1, which has no button,
// gives null.
QPushButton* CAccessCtrlAttendance::QuickButton(int preset) const
{
    for (int i = 0; i < 3; ++i)
        if (kAttendanceQuickPresets[i] == preset)
            return m_quick[i];
    return nullptr;
}

// Takes the current day as a parameter instead of reading the clock, so the caller decides which
// day counts as today.
void CAccessCtrlAttendance::ApplyQuickRange(int preset, const QDate& today)
{
    QDateTime from;
    QDateTime to;
    CCommonUtil::SetDateTimeByType(preset, today, from, to);
    // The edits' present values are copied and only their dates replaced, which keeps a time of
    // day set earlier.
    QDateTime begin = m_begin->dateTime();
    QDateTime end = m_end->dateTime();
    begin.setDate(from.date());
    end.setDate(to.date());
    m_begin->setDateTime(begin);
    m_end->setDateTime(end);
}

// Sets the range when one of the quick buttons is pressed. The event is then passed on through the
// base class, so the button still gets its press and can emit clicked.
bool CAccessCtrlAttendance::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonPress) {
        for (int i = 0; i < 3; ++i)
            if (watched == m_quick[i])
                ApplyQuickRange(kAttendanceQuickPresets[i], QDate::currentDate());
    }
    return QWidget::eventFilter(watched, event);
}

// Marks one button and clears the others. A second click on a marked button would switch it off by
// itself, and this sets it on again.
void CAccessCtrlAttendance::SetQuickChecked(QPushButton* button)
{
    for (QPushButton* b : m_quick)
        b->setChecked(b == button);
}

// Puts the search fields back to their defaults without searching. Rows, page bar and m_cond are
// not touched, so the last result stays visible and can still be paged.
void CAccessCtrlAttendance::ResetConditions()
{
    const QDate today = QDate::currentDate();
    m_begin->setDateTime(QDateTime(today, QTime(0, 0)));
    // The end is midnight at the start of tomorrow, so the default range takes in the whole of
    // today and passes the check that the start is earlier.
    m_end->setDateTime(QDateTime(today.addDays(1), QTime(0, 0)));
    m_name->clear();
    m_number->clear();
    for (QPushButton* b : m_quick)
        b->setChecked(false);
    m_dept->Model()->ClearChecked();
}

void CAccessCtrlAttendance::OnResetClicked()
{
    ResetConditions();
}

// Goes further than the Reset button, as it also empties the table and the page bar. The chosen
// page size is kept.
void CAccessCtrlAttendance::ResetPage()
{
    ResetConditions();
    m_rows.clear();
    m_total = 0;
    m_pageBar->ResetPage(m_pageBar->GetPerPageCount());
    m_model->RefreshModel();
}

// Takes a snapshot of the search fields. Empty fields add no condition, so they don't narrow the
// result, while the two time bounds are always present. The start index returns to 0 because a
// position in the old result means nothing in a new one.
void CAccessCtrlAttendance::BuildQueryCond()
{
    m_cond.items.clear();
    m_cond.items.push_back(attendanceItem(SvcAcs::kCondTime, SvcAcs::kOpFrom,
                                          QString::number(m_begin->dateTime().toSecsSinceEpoch())));
    m_cond.items.push_back(attendanceItem(SvcAcs::kCondTime, SvcAcs::kOpTo,
                                          QString::number(m_end->dateTime().toSecsSinceEpoch())));
    // Departments are sent by name as one comma-separated value, not by id.
    const QString depts = m_dept->GetCheckedDeptNames();
    if (!depts.isEmpty())
        m_cond.items.push_back(attendanceItem(SvcAcs::kCondDepartments, SvcAcs::kOpOneOf, depts));
    if (!m_name->text().isEmpty())
        m_cond.items.push_back(
            attendanceItem(SvcAcs::kCondName, SvcAcs::kOpContains, m_name->text()));
    if (!m_number->text().isEmpty())
        m_cond.items.push_back(
            attendanceItem(SvcAcs::kCondPersonNumber, SvcAcs::kOpContains, m_number->text()));
    m_cond.pageSize = int(m_pageBar->GetPerPageCount());
    m_cond.startIndex = 0;
}

// Equal times are refused as well as reversed ones. A refused search leaves m_cond alone, so
// paging and export still follow the previous search.
void CAccessCtrlAttendance::OnQueryClicked()
{
    if (!(m_begin->dateTime() < m_end->dateTime())) {
        PageMessages::ShowPop(0, tr("The start time should be earlier than the end time."));
        return;
    }
    BuildQueryCond();
    QueryPage();
}

// Does not call BuildQueryCond, so edits changed since the last search have no effect on paging.
void CAccessCtrlAttendance::OnPageChangeSearch(quint32 start, quint32 count)
{
    m_cond.pageSize = int(count);
    m_cond.startIndex = int(start);
    QueryPage();
}

// Runs m_cond and replaces the shown page. The wanted position is in m_cond, not in the page bar,
// so resetting the bar first does not lose it.
void CAccessCtrlAttendance::QueryPage()
{
    m_pageBar->ResetPage(m_pageBar->GetPerPageCount());
    std::list<CAttendanceRecord> found;
    unsigned int total = 0;
    const int rc = svc()->AcsQueryAttendanceRecord(m_cond, total, found);
    // The old rows go whether or not the call worked. After an error the table is empty, so rows
    // of an earlier page can't be taken for the answer to this search.
    m_rows.clear();
    if (rc != 0) {
        m_total = 0;
        m_pageBar->ResetPage(m_pageBar->GetPerPageCount());
        m_model->RefreshModel();
        PageMessages::ShowError(rc);
        return;
    }
    m_total = total;
    for (const CAttendanceRecord& r : found)
        m_rows << r;
    m_pageBar->SetPageInfo(quint32(m_cond.startIndex), quint32(m_rows.size()), total);
    // The model has no copy of the rows, so the view learns of the new ones only through this
    // call.
    m_model->RefreshModel();
}

void CAccessCtrlAttendance::OnShowDetail(int row)
{
    // The row comes from a signal and may no longer fit the list, so it is checked before at() is
    // used.
    if (row < 0 || row >= m_rows.size())
        return;
    CAccessctrlAttendanceDetail dialog(m_rows.at(row), this);
    m_modal.Run(dialog);
}

// Needs a search that found something, and a chosen file. An empty path ends the request without
// starting anything.
void CAccessCtrlAttendance::OnExportClicked()
{
    if (m_pageBar->GetTotalCount() == 0) {
        PageMessages::ShowPop(1, tr("Please search first."));
        return;
    }
    const QString path = ExportPath::AskSaveFile(
        this, tr("Export Attendance Statistics Records"), tr("Attendance Statistics Records"),
        tr("Attendance Statistics Records(*.csv)"), QStringLiteral(".csv"));
    if (path.isEmpty())
        return;
    // Created at the first export and then reused, so the ended signal is connected once and each
    // run is reported once.
    if (!m_export) {
        m_export = new AcsExportControl(new ExportAttendanceRecordThread,
                                        tr("Export Attendance Statistics"),
                                        parentWidget() ? parentWidget() : this, this);
        connect(m_export, &AcsExportControl::ended, this, &CAccessCtrlAttendance::exportEnded);
    }
    // Passes the condition of the last search, not the present contents of the edits. Its paging
    // fields don't matter here, because FetchPage sets both for each page.
    m_export->Start(m_cond, path);
}

// Does nothing if no export has been started yet.
void CAccessCtrlAttendance::OnStopExport()
{
    if (m_export)
        m_export->Stop();
}

// The cast holds because OnExportClicked is the one place that creates m_export, and it passes
// this thread type. The result is null until the first export.
ExportAttendanceRecordThread* CAccessCtrlAttendance::ExportThread() const
{
    return m_export ? static_cast<ExportAttendanceRecordThread*>(m_export->Thread()) : nullptr;
}

// The bridge is registered for one event, the change of the organisation structure, so the event's
// content isn't needed and the tree is simply reloaded.
void CAccessCtrlAttendance::OnReportEvent(const ServiceEvent& event)
{
    Q_UNUSED(event)
    m_dept->RefreshDeptTree();
}

#include "moc_acs_attendance.cpp"
