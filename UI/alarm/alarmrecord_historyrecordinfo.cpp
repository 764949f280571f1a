/*
 * Shows the alarm records that match a search as a paged table, and lets the user open details,
 * acknowledge ticked records and export all matches to CSV with their pictures. A search stores
 * its condition in m_cond and starts a page read and a count; the page read fills m_records, the
 * one list that the widget, the model and the delegate all work on. Ticks are kept apart from the
 * rows, as alarm ids in the model's m_checkList, and are cleared whenever a new page is shown. The
 * export runs in its own thread on a copy of m_cond, so a newer search doesn't disturb it. Its
 * result comes back through queued signals, and a second export is refused while the first is
 * running.
 */
#include "alarm/alarmrecord_historyrecordinfo.h"

#include "ui_alarmrecord_historyrecordinfo.h"

#include "alarm/alarm_record_confirm_dlg.h"
#include "alarm/alarm_record_history_detail_info_dlg.h"
#include "alarm/alarmrecord_linkpicture.h"
#include "common/client_log.h"
#include "common/csv_writer.h"
#include "common/record_paged_search.h"
#include "dialogs/export_path.h"
#include "dialogs/pop_info.h"
#include "dialogs/progress_bar_dialog.h"
#include "skin/style_sheet.h"
#include "skin/txt_err_code.h"
#include "texts/alarm_texts.h"
#include "widgets/page_bar.h"

#include "service_manager.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QHeaderView>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>

#include <list>
#include <memory>

namespace {

// The position in this array is the column number that data(), the widths and the hidden columns
// rely on, so a new column has to be added in all of them. The texts are only marked for
// translation here; the model's constructor translates them.
const char* const kHeaders[ALarmHistoryModelEx::COLUMN_COUNT] = {
    "",
    QT_TRANSLATE_NOOP("ALarmHistoryModelEx", "Alarm Time"),
    QT_TRANSLATE_NOOP("ALarmHistoryModelEx", "Alarm Source"),
    QT_TRANSLATE_NOOP("ALarmHistoryModelEx", "Alarm Type"),
    QT_TRANSLATE_NOOP("ALarmHistoryModelEx", "Alarm Level"),
    QT_TRANSLATE_NOOP("ALarmHistoryModelEx", "Remarks"),
    QT_TRANSLATE_NOOP("ALarmHistoryModelEx", "Alarm Status"),
    QT_TRANSLATE_NOOP("ALarmHistoryModelEx", "Acknowledged By"),
    QT_TRANSLATE_NOOP("ALarmHistoryModelEx", "Acknowledged At"),
    QT_TRANSLATE_NOOP("ALarmHistoryModelEx", "Remarks"),
    QT_TRANSLATE_NOOP("ALarmHistoryModelEx", "Preview")};

QString Utf8(const std::string& s)
{
    return QString::fromUtf8(s.c_str());
}

QString SourceText(const CAlarmBean& a)
{
    return GetAlarmSourceText(a.sourceName, a.sourceDetail);
}

// The text is read as local time and turned into seconds since the epoch. Text in any other format
// gives 0, which callers pass on like a real time.
N_TIME_T AlarmSeconds(const CAlarmBean& a)
{
    const QDateTime t = QDateTime::fromString(Utf8(a.alarmTime),
                                              QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    return t.isValid() ? N_TIME_T(t.toMSecsSinceEpoch() / 1000) : 0;
}

// The kinds used in this code are 0 for errors, 1 for hints such as "No matches found." and 2 for
// a finished export.
void Notice(int kind, const QString& text)
{
    PopInfo::GetInstance()->ShowMsg(PopMsg(kind, text));
}

} // namespace

// ---------------------------------------------------------------- model

ALarmHistoryModelEx::ALarmHistoryModelEx(TableViewEx* view, QList<CAlarmBean>* records,
                                         QObject* parent)
    : ModelEx(view, parent)
    , m_pView(view)
    , m_pRecords(records)
{
    m_headerLabels.clear();
    for (const char* h : kHeaders)
        m_headerLabels << (*h ? QCoreApplication::translate("ALarmHistoryModelEx", h) : QString());
    // OnChangePos keeps the record list in step when the base model moves rows. The second
    // connection lets the const data() clear the "all ticked" state through a signal.
    connect(this, &ModelEx::changePos, this, &ALarmHistoryModelEx::OnChangePos);
    connect(this, &ModelEx::sigSetAllChecked, this, &ALarmHistoryModelEx::slotSetAllChecked);
}

int ALarmHistoryModelEx::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() || !m_pRecords ? 0 : m_pRecords->size();
}

int ALarmHistoryModelEx::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : COLUMN_COUNT;
}

// Columns 4, 5 and 10 have no text here. The level in column 4 is drawn by AlarmHistoryDelegate,
// and the other two are hidden by the widget.
QVariant ALarmHistoryModelEx::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || !m_pRecords || index.row() >= m_pRecords->size())
        return QVariant();
    const CAlarmBean& a = m_pRecords->at(index.row());
    if (role == TEXT_ROLE) {
        switch (index.column()) {
        case 0: return QString();
        case 1: return Utf8(a.alarmTime);
        case 2: return SourceText(a);
        case 3: return GetAlarmTypeText(a.type, a.subType);
        case 6: return GetAlarmCheckText(a.acknowledged != 0);
        case 7: return Utf8(a.ackUser);
        case 8: return Utf8(a.ackTime);
        case 9: return Utf8(a.ackRemark);
        default: return QVariant();
        }
    }
    if (role == Qt::CheckStateRole && index.column() == 0) {
        if (m_checkList.contains(a.id))
            return int(Qt::Checked);
        // The widget clears m_checkList directly without touching m_bAllChecked. The first
        // unticked row that is painted notices the mismatch and has the flag and the header's
        // check box reset.
        if (m_bAllChecked)
            emit const_cast<ALarmHistoryModelEx*>(this)->sigSetAllChecked(false);
        return int(Qt::Unchecked);
    }
    return ModelEx::data(index, role);
}

bool ALarmHistoryModelEx::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (!index.isValid() || !m_pRecords || index.row() >= m_pRecords->size())
        return false;
    // Edits to other roles or columns are accepted but change nothing; only the check box in
    // column 0 can be set.
    if (role != Qt::CheckStateRole || index.column() != 0)
        return true;
    const qint64 id = m_pRecords->at(index.row()).id;
    if (value.toInt() == Qt::Unchecked)
        m_checkList.removeOne(id);
    else if (value.toInt() == Qt::Checked && !m_checkList.contains(id))
        m_checkList.append(id);
    emit dataChanged(index, index);
    // The header follows the single ticks. With 20 records, ticking the 20th makes the sizes equal
    // and reports true, and unticking one of them reports false. The signal goes out only when the
    // state changes.
    const bool all = m_checkList.size() == m_pRecords->size();
    if (all != m_bAllChecked) {
        m_bAllChecked = all;
        emit AllCheckedChanged(all);
    }
    return true;
}

// Ticks every visible row, or clears all ticks if every record was ticked. With 20 records and 3
// ticked, the flag becomes false from the count, the list is refilled with 20 ids and the final
// flip makes it true. With all 20 ticked, the count gives true, the list stays empty and the flip
// gives false.
void ALarmHistoryModelEx::ToggleCheckAll()
{
    m_bAllChecked = !m_bAllChecked;
    const bool any = m_pRecords && !m_pRecords->isEmpty();
    // With records present the count overrides the flip above, so a stale flag can't decide the
    // outcome. With an empty table only that first flip takes effect.
    if (any)
        m_bAllChecked = m_checkList.size() == m_pRecords->size();
    // The list is emptied in both cases before refilling, so no id can end up in it twice.
    m_checkList.clear();
    if (!m_bAllChecked && any) {
        for (int row = 0; row < m_pRecords->size(); ++row) {
            if (!m_pView || !m_pView->isRowHidden(row))
                m_checkList.append(m_pRecords->at(row).id);
        }
    }
    if (any)
        m_bAllChecked = !m_bAllChecked;
    emit AllCheckedChanged(m_bAllChecked);
    RefreshModel();
}

void ALarmHistoryModelEx::OnChangePos(int a, int b)
{
    // Swapping in the shared list keeps row numbers valid for the delegate and the widget as well.
    // Ticks need no update because they are stored by id, not by row.
    if (m_pRecords && a >= 0 && b >= 0 && a < m_pRecords->size() && b < m_pRecords->size())
        m_pRecords->swapItemsAt(a, b);
}

void ALarmHistoryModelEx::slotSetAllChecked(bool on)
{
    m_bAllChecked = on;
    emit AllCheckedChanged(on);
}

// Last step of the picture request: the view's signal passes through the widget to here, and
// open_history_pic hands the record's source, time and type to the picture pane. A row outside the
// current page is ignored.
void ALarmHistoryModelEx::OnGetAlarmInfoSlot(int row)
{
    if (!m_pRecords || row < 0 || row >= m_pRecords->size())
        return;
    const CAlarmBean& a = m_pRecords->at(row);
    emit open_history_pic(a.sourceId, AlarmSeconds(a), a.type, a.subType);
}

// ---------------------------------------------------------------- view

AlarmRecordHistoryViewEx::AlarmRecordHistoryViewEx(QWidget* parent)
    : TableViewEx(parent)
{
    // Without tracking, move events arrive only while a button is held, and the view's entered
    // signal, which drives the hover row in the widget, would not follow the mouse.
    setMouseTracking(true);
}

void AlarmRecordHistoryViewEx::mousePressEvent(QMouseEvent* event)
{
    TableViewEx::mousePressEvent(event);
    const QModelIndex index = indexAt(event->pos());
    // A press on the empty area below the rows drops the current index and reports no row, so the
    // widget keeps the row pressed last.
    if (!index.isValid()) {
        if (selectionModel())
            selectionModel()->clearCurrentIndex();
        return;
    }
    emit pressAlarmInfo(index.row());
}

void AlarmRecordHistoryViewEx::mouseMoveEvent(QMouseEvent* event)
{
    TableViewEx::mouseMoveEvent(event);
    // This sets the cursor of the view itself. A cursor set on the viewport, as OnBusyChanged does
    // during a search, still takes precedence.
    if (indexAt(event->pos()).isValid())
        setCursor(Qt::ArrowCursor);
}

// ---------------------------------------------------------------- delegate

AlarmHistoryDelegate::AlarmHistoryDelegate(QObject* parent, TableViewEx* view,
                                           QList<CAlarmBean>* records)
    : NoFocusDelegate(parent)
    , m_pRecords(records)
{
    SetView(view);
}

// The base class paints the cell first, then the level column gets a coloured square and its text
// on top. The row is checked against the list because the delegate reads m_records directly, not
// through the model.
void AlarmHistoryDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                 const QModelIndex& index) const
{
    NoFocusDelegate::paint(painter, option, index);
    if (index.column() != ALarmHistoryModelEx::LEVEL_COLUMN || !m_pRecords
        || index.row() >= m_pRecords->size())
        return;
    const QPen pen = painter->pen();
    const QRect r = option.rect;
    const int level = m_pRecords->at(index.row()).level;
    painter->setPen(StyleSheet::GetInstance()->GetColor(StyleId::COLOR_556));
    // drawText takes the baseline, not the top. In a cell 36 pixels high, bottom minus top is 35,
    // so the baseline lies (35 - 11) / 2 + 11 = 23 pixels below the top.
    painter->drawText(QPoint(r.left() + 36, r.top() + (r.bottom() - r.top() - 11) / 2 + 11),
                      GetAlarmLevelText(level));
    const QColor colour = GetAlarmLevelColor(level);
    painter->setPen(colour);
    painter->setBrush(QBrush(colour, Qt::SolidPattern));
    // The square covers 20 to 30 pixels from the left edge, leaving a small gap before the text at
    // 36. At a height of 36 it starts 12 pixels down, in line with the text.
    painter->drawRoundedRect(
        QRect(r.left() + 20, r.top() + (r.bottom() - r.top() - 10) / 2, 11, 11), 2, 2);
    painter->setPen(pen);
}

// ---------------------------------------------------------------- export

AlarmRecordExportThread::~AlarmRecordExportThread()
{
    // The running ExportData belongs to this class, so the thread has to end here, before
    // destruction goes on to the base class.
    StopAndWait();
}

// The eight captions must stay in the same order as the values in RecordFields, since the CSV rows
// are written by position.
QStringList AlarmRecordExportThread::HeaderFields()
{
    return {tr("Alarm Time"),   tr("Alarm Source"),    tr("Alarm Type"),      tr("Alarm Level"),
            tr("Alarm Status"), tr("Acknowledged By"), tr("Acknowledged At"), tr("Remarks")};
}

QStringList AlarmRecordExportThread::RecordFields(const CAlarmBean& a)
{
    // The source as the page shows it: the device alone lost which of its
    // channels or zones alarmed.
    return {Utf8(a.alarmTime),
            SourceText(a),
            GetAlarmTypeText(a.type, a.subType),
            GetAlarmLevelText(a.level),
            GetAlarmCheckText(a.acknowledged != 0),
            Utf8(a.ackUser),
            Utf8(a.ackTime),
            Utf8(a.ackRemark)};
}

// The folder lies beside the CSV file and carries its name without the last suffix:
// "out/alarms.csv" gives "out/alarms", and "out/a.b.csv" gives "out/a.b".
QString AlarmRecordExportThread::PictureFolder(const QString& file)
{
    const QFileInfo info(file);
    return info.path() + QLatin1Char('/') + info.completeBaseName();
}

// Returns how many pictures were saved. A failed lookup or folder gives 0, and ExportData ignores
// the result, so a missing picture doesn't end the export.
int AlarmRecordExportThread::SavePictures(const CAlarmBean& a, const QString& folder)
{
    CServiceManager* svc = CServiceManager::GetInstance();
    const N_TIME_T secs = AlarmSeconds(a);
    std::list<CAlarmSnapshotPic> pictures;
    if (svc->AlarmFindAlarmSnapShotURL(a.sourceId, int(secs), a.type, a.subType, pictures) != 0)
        return 0;
    if (!QDir().mkpath(folder))
        return 0;
    int written = 0;
    int i = 0;
    for (const CAlarmSnapshotPic& p : pictures) {
        // The picture grid's names: source, time, type, position.
        const QString path =
            folder + QStringLiteral("/%1_%2_%3_%4").arg(a.sourceId).arg(secs).arg(a.type).arg(i);
        if (svc->AlarmSaveSnapshotFile(p.address, path) == 0)
            ++written;
        // The position advances even when a save fails, so each file name keeps the picture's
        // place in the list. For source 12, time 1700000000 and type 3, the second picture is
        // "12_1700000000_3_1".
        ++i;
    }
    return written;
}

// Runs on the export thread and works only from the fields that StartExport filled in before the
// start. Every exit after the file is opened either commits or cancels it, so a stopped or failed
// export isn't committed.
void AlarmRecordExportThread::ExportData()
{
    CServiceManager* svc = CServiceManager::GetInstance();
    unsigned int total = 0;
    if (const int rc = svc->AlarmQueryElement(m_cond, total)) {
        FailExport(rc);
        return;
    }
    nTotalCount = total;
    CsvWriter csv;
    if (!csv.Open(strExportFile) || !csv.WriteRow(HeaderFields())) {
        csv.Cancel();
        FailExport(0, tr("Failed to open file."));
        return;
    }
    const QString folder = PictureFolder(strExportFile);
    // No matches is not an error: the file is committed with the header row alone.
    if (total == 0) {
        if (!csv.Commit())
            FailExport(0, tr("Failed to write file."));
        else
            UpdateProgress(0);
        return;
    }
    UpdateProgress(0);
    // Block after block by key: each starts after the last alarm written, so
    // the last block costs what the first does.
    CRecordPageQuery request;
    request.move = RECORD_PAGE_FIRST;
    request.count = kBlock;
    // start only counts the blocks and feeds the progress; the position in the data comes from
    // request. With 250 alarms and a block of 100, the passes begin at 0, 100 and 200, and the
    // third commits because 200 + 100 reaches the total.
    for (unsigned int start = 0; start < total; start += kBlock) {
        // A stop is looked at only between blocks, so the records and pictures of the current
        // block are still finished first.
        if (IsExportStop()) {
            csv.Cancel();
            return;
        }
        std::list<CAlarmBean> block;
        CRecordPageSpan span;
        const int rc = svc->AlarmQueryPage(m_cond, request, block, span);
        // Only a block with records moves the request on, from "first page" to "older than the
        // last alarm of this block".
        if (!block.empty()) {
            request.move = RECORD_PAGE_OLDER;
            request.key = span.last;
        }
        if (rc) {
            UiLog(3, "UI/alarmrecord_historyrecordinfo", __LINE__,
                  QStringLiteral("get alarm record fail [startNum:%1][per page:%2]")
                      .arg(start)
                      .arg(kBlock));
            csv.Cancel();
            FailExport(rc);
            return;
        }
        for (const CAlarmBean& a : block) {
            if (!csv.WriteRow(RecordFields(a))) {
                csv.Cancel();
                FailExport(0, tr("Failed to write file."));
                return;
            }
            if (a.hasPicture)
                SavePictures(a, folder);
        }
        if (start + kBlock >= total) {
            // The file is put in place before anyone is told it is finished.
            if (!csv.Commit()) {
                FailExport(0, tr("Failed to write file."));
                return;
            }
        }
        // The last value can exceed the total: 250 alarms in blocks of 100 end at 300.
        UpdateProgress(double(start) + kBlock);
    }
}

// ---------------------------------------------------------------- widget

AlarmRecordHistoryRecordInfo::AlarmRecordHistoryRecordInfo(QWidget* parent)
    : QWidget(parent)
    , ui(new Ui::AlarmRecordHistoryRecordInfo)
{
    ui->setupUi(this);
    ui->frame_2->setObjectName(QStringLiteral("OptUpPanelBKG"));
    ui->historyDetailInfoBtn->SetIcons(503, 504, 671);
    ui->historyConfirmBtn->SetIcons(505, 506, 507);
    ui->exportBtn->SetIcons(487, 488, 671);
    // The casts give the braced list one element type; the buttons' own class differs from
    // QPushButton, and the loop couldn't deduce the list otherwise.
    for (QPushButton* b : {static_cast<QPushButton*>(ui->historyDetailInfoBtn),
                           static_cast<QPushButton*>(ui->historyConfirmBtn),
                           static_cast<QPushButton*>(ui->exportBtn)})
        b->setObjectName(QStringLiteral("btnIcon"));

    ui->pagewidget->SetPerPageOptions({20, 30, 50});

    AlarmRecordHistoryViewEx* view = ui->hitoryTableView;
    // The model has no parent, so the destructor deletes it. It holds the address of m_records, as
    // the delegate does, so the list must stay a member and not be replaced by another object.
    m_pModel = new ALarmHistoryModelEx(view, &m_records, nullptr);
    // The header has sections only once a model is set, so the widths, hidden columns and resize
    // modes below have to come after this line.
    view->setModel(m_pModel);
    view->setItemDelegate(new AlarmHistoryDelegate(this, view, &m_records));
    // The type column holds the longest type whole ("Tampering Detection
    // Started"); the source keeps room for a device and its channel.
    const int widths[] = {25, 150, 200, 210, 120, 100, 100, 120, 120, -1, 20};
    // The -1 leaves column 9 at its default width. Columns 6, 7 and 8 are stretched below, so
    // their actual width follows the space available.
    for (int c = 0; c < ALarmHistoryModelEx::COLUMN_COUNT; ++c) {
        if (widths[c] > 0)
            view->setColumnWidth(c, widths[c]);
    }
    view->setColumnHidden(5, true);
    view->setColumnHidden(10, true);
    for (int section : {6, 7, 8, 10})
        view->horizontalHeader()->setSectionResizeMode(section, QHeaderView::Stretch);
    view->verticalHeader()->setDefaultSectionSize(36);

    connect(ui->historyDetailInfoBtn, &QPushButton::clicked, this,
            &AlarmRecordHistoryRecordInfo::OnHistoryDetailBtnClick);
    connect(ui->historyConfirmBtn, &QPushButton::clicked, this,
            &AlarmRecordHistoryRecordInfo::OnHistoryConfirmBtnClick);
    connect(ui->exportBtn, &QPushButton::clicked, this,
            &AlarmRecordHistoryRecordInfo::OnExportFileBtnClick);
    // Keeps the check box in the header in step with the rows' ticks, provided the view uses its
    // own header class.
    if (auto* header = qobject_cast<TableViewHeaderEx*>(view->horizontalHeader()))
        connect(m_pModel, &ModelEx::AllCheckedChanged, header, &TableViewHeaderEx::setbCheckedType);
    connect(view, &QAbstractItemView::doubleClicked, this,
            &AlarmRecordHistoryRecordInfo::OnDoubleClickRecord);
    connect(view, &QAbstractItemView::entered, this,
            &AlarmRecordHistoryRecordInfo::mouseEnterHitoryTableView);
    connect(view->horizontalHeader(), &QHeaderView::sectionPressed, this,
            &AlarmRecordHistoryRecordInfo::onHistoryViewHeaderClicked);
    connect(view, &AlarmRecordHistoryViewEx::getAlarmInfoSignal, this,
            &AlarmRecordHistoryRecordInfo::OnGetAlarmInfoSlot);
    connect(this, &AlarmRecordHistoryRecordInfo::getAlarmInfoSignal, m_pModel,
            &ALarmHistoryModelEx::OnGetAlarmInfoSlot);
    connect(view, &AlarmRecordHistoryViewEx::pressAlarmInfo, this,
            &AlarmRecordHistoryRecordInfo::OnPressAlarmInfoSlot);
    // The picture pane: wired to the table, hidden on both pages.
    m_pLinkAction = new AlarmRecordLinkAction(ui->frame);
    m_pLinkAction->setObjectName(QStringLiteral("oLinkAction"));
    m_pLinkAction->setFixedWidth(350);
    ui->horizontalLayout_3->addWidget(m_pLinkAction);
    connect(m_pModel, &ALarmHistoryModelEx::open_history_pic, m_pLinkAction,
            &AlarmRecordLinkAction::open_picture);
    connect(this, &AlarmRecordHistoryRecordInfo::sig_resetpic, m_pLinkAction,
            &AlarmRecordLinkAction::ResetCtrlSignal);
    m_pLinkAction->hide();
    connect(ui->pagewidget, &CommonPageWdt::sigPageChange, this,
            &AlarmRecordHistoryRecordInfo::slotPageChanged);
    connect(ui->pagewidget, &CommonPageWdt::sigPerNumberChange, this,
            &AlarmRecordHistoryRecordInfo::sigPerNumberChange);
    m_pSearch = new RecordPagedSearch(this);
    connect(m_pSearch, &RecordPagedSearch::pageRead, this,
            &AlarmRecordHistoryRecordInfo::OnPageRead);
    connect(m_pSearch, &RecordPagedSearch::counted, this, &AlarmRecordHistoryRecordInfo::OnCounted);
    connect(m_pSearch, &RecordPagedSearch::busyChanged, this,
            &AlarmRecordHistoryRecordInfo::OnBusyChanged);
}

AlarmRecordHistoryRecordInfo::~AlarmRecordHistoryRecordInfo()
{
    // The thread reads its own copies only, but it must end before it goes.
    if (m_pExportThread)
        m_pExportThread->StopAndWait();
    delete m_pExportThread;
    // The view is a child widget and outlives this destructor body, so it is detached before the
    // model goes. Deleting ui frees only the struct of pointers; the widgets go with their parent.
    ui->hitoryTableView->setModel(nullptr);
    delete m_pModel;
    delete ui;
}

AlarmRecordHistoryViewEx* AlarmRecordHistoryRecordInfo::View() const
{
    return ui->hitoryTableView;
}

CommonPageWdt* AlarmRecordHistoryRecordInfo::PageBar() const
{
    return ui->pagewidget;
}

// Starts a new search from page 1. It also writes the paging fields into the caller's cond. Don't
// pass m_cond itself, because it is cleared before cond is copied into it.
void AlarmRecordHistoryRecordInfo::Search(CAlarmQueryCond& cond)
{
    ui->pagewidget->SetCurrentPage(1);
    // Until the new count arrives the total is 0, which makes OnExportFileBtnClick refuse an
    // export.
    m_total = 0;
    m_pModel->m_checkList.clear();
    m_records.clear();
    m_cond.Clear();
    emit sig_resetpic();
    cond.startIndex = 0;
    cond.pageSize = ui->pagewidget->GetPerPageCount();
    m_cond = cond;
    m_pModel->RefreshModel();
    CountAndLoad();
}

// Starts reading the given page and counting the matches for the current m_cond. Search uses it
// for a new condition, and OnHistoryConfirmBtnClick uses it to reload the page on screen.
void AlarmRecordHistoryRecordInfo::CountAndLoad(int page)
{
    // The jobs read their own copy of the condition on the search thread.
    const CAlarmQueryCond cond = m_cond;
    QPointer<AlarmRecordHistoryRecordInfo> self(this);
    RecordPagedSearch::PageJob readPage = [cond, self](const CRecordPageQuery& request,
                                                       CRecordPageSpan& span,
                                                       std::function<void()>& show) {
        // The list is shared because show runs after readPage has returned and must still find the
        // records.
        auto list = std::make_shared<std::list<CAlarmBean>>();
        const int rc = CServiceManager::GetInstance()->AlarmQueryPage(cond, request, *list, span);
        show = [self, list]() {
            // The widget may be destroyed before show is run; the QPointer is then null and the
            // page is dropped.
            if (self)
                self->ShowPage(*list);
        };
        return rc;
    };
    RecordPagedSearch::CountJob count = [cond](unsigned int& total) {
        return CServiceManager::GetInstance()->AlarmQueryElement(cond, total);
    };
    m_pSearch->Start(readPage, count, ui->pagewidget->GetPerPageCount(), page);
}

bool AlarmRecordHistoryRecordInfo::IsBusy() const
{
    return m_pSearch->IsBusy();
}

void AlarmRecordHistoryRecordInfo::ShowPage(const std::list<CAlarmBean>& list)
{
    m_records.clear();
    // Ticks belong to the page on screen. Ids left from the previous page would spoil the
    // comparison of tick count and record count in the model.
    m_pModel->m_checkList.clear();
    for (const CAlarmBean& a : list)
        m_records.append(a);
    m_pModel->RefreshModel();
}

void AlarmRecordHistoryRecordInfo::OnPageRead(int page, int rc)
{
    if (rc != 0) {
        slot_ShowErrMsg(rc);
        return;
    }
    const int perPage = ui->pagewidget->GetPerPageCount();
    // The condition follows the page that was really read: page 3 at 30 per page gives a start
    // index of 60. A failed read returns above and leaves it unchanged.
    m_cond.pageSize = perPage;
    m_cond.startIndex = perPage * (page - 1);
    // This looks at the rows themselves, so it depends on ShowPage having filled m_records for
    // this page beforehand.
    if (m_records.isEmpty())
        Notice(1, tr("No matches found."));
}

void AlarmRecordHistoryRecordInfo::OnCounted(unsigned int total, int rc)
{
    // A failed count leaves m_total as it was: 0 after a new search, the earlier total after a
    // reload.
    if (rc != 0) {
        slot_ShowErrMsg(rc);
        return;
    }
    m_total = total;
    ui->pagewidget->SetTotalCount(int(total));
}

void AlarmRecordHistoryRecordInfo::OnBusyChanged(bool busy)
{
    // The table shows that a search is under way; the filters and the
    // Search button stay usable, so a newer search can replace it.
    if (busy)
        ui->hitoryTableView->viewport()->setCursor(Qt::BusyCursor);
    else
        ui->hitoryTableView->viewport()->unsetCursor();
    // The property is set before the signal, so a receiver that reads it already sees the new
    // state.
    setProperty("busy", busy);
    emit busyChanged(busy);
}

void AlarmRecordHistoryRecordInfo::slotPageChanged(int start, int perPage)
{
    // start is a record offset counted from 0: 60 at 30 per page is page 3. The test avoids
    // dividing by zero and falls back to page 1.
    m_pSearch->GoToPage(perPage > 0 ? start / perPage + 1 : 1);
}

// Empties the table and forgets the condition, but leaves the page bar's total alone; ResetRecords
// clears that too.
void AlarmRecordHistoryRecordInfo::ClearRecords()
{
    m_pSearch->Stop();
    m_total = 0;
    m_pModel->m_checkList.clear();
    m_records.clear();
    m_pModel->RefreshModel();
    m_cond.Clear();
    emit sig_resetpic();
}

void AlarmRecordHistoryRecordInfo::ResetRecords()
{
    ClearRecords();
    ui->pagewidget->SetTotalCount(0);
}

void AlarmRecordHistoryRecordInfo::OpenDetails(const CAlarmBean& alarm)
{
    ALarmRecordHistoryDetailInfoDlg dlg(alarm, this);
    dlg.exec();
}

// Opens the record that was ticked first, which need not be the topmost one: ticking row 5 and
// then row 2 opens row 5.
void AlarmRecordHistoryRecordInfo::OnHistoryDetailBtnClick()
{
    const QList<qint64>& checked = m_pModel->m_checkList;
    if (!checked.isEmpty()) {
        for (const CAlarmBean& a : m_records) {
            if (a.id == checked.first()) {
                OpenDetails(a);
                m_pModel->m_checkList.clear();
                m_pModel->RefreshModel();
                // The return must directly follow the clearing: checked is a reference to
                // m_checkList, and calling first() on the emptied list would be invalid.
                return;
            }
        }
    }
    Notice(1, tr("Please select one record."));
}

void AlarmRecordHistoryRecordInfo::OnDoubleClickRecord(const QModelIndex& index)
{
    if (!index.isValid() || index.row() >= m_records.size())
        return;
    // A copy, because the dialog runs its own event loop and a page read finishing meanwhile can
    // replace m_records.
    const CAlarmBean alarm = m_records.at(index.row());
    m_pModel->m_checkList = {alarm.id};
    m_pModel->RefreshModel();
    OpenDetails(alarm);
}

void AlarmRecordHistoryRecordInfo::OnHistoryConfirmBtnClick()
{
    const QList<qint64> checked = m_pModel->m_checkList;
    if (checked.isEmpty()) {
        Notice(1, tr("Please select at least one record."));
        return;
    }
    std::list<long long> ids;
    for (const CAlarmBean& a : m_records) {
        // Records already acknowledged are left out. Of three ticked records with one
        // acknowledged, two ids go to the dialog; if all three are, the hint below appears and the
        // ticks are cleared.
        if (a.acknowledged == 0 && checked.contains(a.id))
            ids.push_back(a.id);
    }
    if (ids.empty()) {
        Notice(1, tr("The selected alarm record(s) have been acknowledged."));
        m_pModel->m_checkList.clear();
        m_pModel->RefreshModel();
        return;
    }
    AlarmRecordConfirmDlg dlg(nullptr);
    dlg.SetAlarmIds(ids);
    if (dlg.exec() == QDialog::Accepted)
        CountAndLoad(qMax(1, ui->pagewidget->GetCurrentPage()));
}

void AlarmRecordHistoryRecordInfo::onHistoryViewHeaderClicked(int section)
{
    if (section == 0)
        m_pModel->ToggleCheckAll();
}

void AlarmRecordHistoryRecordInfo::mouseEnterHitoryTableView(const QModelIndex& index)
{
    m_pModel->SetHoverRow(index.row());
}

void AlarmRecordHistoryRecordInfo::OnGetAlarmInfoSlot(int row)
{
    emit getAlarmInfoSignal(row);
}

void AlarmRecordHistoryRecordInfo::OnPressAlarmInfoSlot(int row)
{
    m_nPressedRow = row;
}

void AlarmRecordHistoryRecordInfo::HideLinkPanel()
{
    // The pane and the hidden "Preview" column are put away together.
    m_pLinkAction->hide();
    ui->hitoryTableView->setColumnHidden(10, true);
}

void AlarmRecordHistoryRecordInfo::OnExportFileBtnClick()
{
    // A total of 0 covers no search, a count still pending and a search without matches. The
    // export itself takes every match of m_cond, not just the page shown or the ticked rows.
    if (m_total == 0) {
        Notice(1, tr("Please search first."));
        return;
    }
    const QString path = ExportPath::AskSaveFile(this, tr("Export Alarm"), tr("Alarm File"),
                                                 QStringLiteral("Alarm(*.csv)"),
                                                 QStringLiteral(".csv"));
    if (path.isEmpty())
        return;
    StartExport(path);
}

// The thread object is made once and reused for later exports, so the connections exist once. It
// has no parent and is deleted in the destructor. Queued delivery makes the slots run on this
// widget's thread, where they may open messages.
AlarmRecordExportThread* AlarmRecordHistoryRecordInfo::EnsureExportThread()
{
    if (!m_pExportThread) {
        m_pExportThread = new AlarmRecordExportThread;
        connect(m_pExportThread, &SuperExportThread::sig_exprotfinished, this,
                &AlarmRecordHistoryRecordInfo::OnExprotFinished, Qt::QueuedConnection);
        connect(m_pExportThread, QOverload<int>::of(&SuperExportThread::sig_ShowErrMsg), this,
                QOverload<int>::of(&AlarmRecordHistoryRecordInfo::slot_ShowErrMsg),
                Qt::QueuedConnection);
        connect(m_pExportThread, QOverload<int, QString>::of(&SuperExportThread::sig_ShowErrMsg),
                this, QOverload<int, QString>::of(&AlarmRecordHistoryRecordInfo::slot_ShowErrMsg),
                Qt::QueuedConnection);
    }
    return m_pExportThread;
}

void AlarmRecordHistoryRecordInfo::StartExport(const QString& path)
{
    if (m_pExportThread && m_pExportThread->isRunning()) {
        // A stopped export ends after its current block; its condition and
        // path stay its own until then.
        Notice(1, tr("An export is still running."));
        return;
    }
    // The thread object must exist before the progress dialog is wired to it below. The fields
    // that follow are read by the worker without a lock, which is why they are set only while it
    // isn't running, before start().
    EnsureExportThread();
    m_pExportThread->m_cond = m_cond;
    m_pExportThread->strExportFile = path;
    m_pExportThread->nTotalCount = SuperExportThread::kTotalUnknown;
    if (!m_pProgress) {
        // Like the thread, the dialog is made once and only hidden after an export. A second one
        // would need the connections again.
        m_pProgress = new ProgressBarDialog(parentWidget(), 100);
        connect(m_pExportThread, &SuperExportThread::sig_progress, m_pProgress,
                &ProgressBarDialog::OnChangeProgressByCurrentPos, Qt::QueuedConnection);
        // The direct call is enough because OnStopExport only raises the stop flag; the worker
        // acts on it before its next block.
        connect(m_pProgress, &ProgressBarDialog::sig_stop, this,
                &AlarmRecordHistoryRecordInfo::OnStopExport, Qt::DirectConnection);
    }
    const QString title = m_bServer ? tr("Export Server History Alarms")
                                    : tr("Export Device History Alarms");
    m_pProgress->setWindowTitle(title);
    m_pProgress->SetTitle(title);
    m_pProgress->ResetProgress(100, true);
    m_pProgress->setWindowModality(Qt::ApplicationModal);
    m_pProgress->show();
    m_pExportThread->start(QThread::InheritPriority);
}

void AlarmRecordHistoryRecordInfo::OnStopExport()
{
    if (m_pExportThread)
        m_pExportThread->OnSetExportStop(true);
}

void AlarmRecordHistoryRecordInfo::OnExprotFinished(QString file, QString folder, QString openPath,
                                                    int outcome, int)
{
    // Hidden for every outcome before a message appears, as the dialog is application modal. It
    // stays alive for the next export.
    if (m_pProgress)
        m_pProgress->hide();
    switch (outcome) {
    case SuperExportThread::EXPORT_DONE:
        PopInfo::GetInstance()->ShowMsg(
            PopMsg(2, tr("Export finished.") + QLatin1Char('\n') + file, folder, -1, openPath));
        break;
    case SuperExportThread::EXPORT_STOPPED:
        Notice(1, tr("Export stopped. No file was written."));
        break;
    default: break; // the failure itself was shown
    }
    // Sent for failures and stops as well, so a receiver has to look at the outcome.
    emit exportEnded(outcome);
}

void AlarmRecordHistoryRecordInfo::slot_ShowErrMsg(int code)
{
    Notice(0, TxtErrCode::GetInstance()->GetErrText(code));
}

void AlarmRecordHistoryRecordInfo::slot_ShowErrMsg(int kind, QString text)
{
    Notice(kind, text);
}

#include "moc_alarmrecord_historyrecordinfo.cpp"
