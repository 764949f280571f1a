/*
 * Queries the operation log page by page, shows it in a table and exports it as CSV.
 * BuildCondition turns the ticked filters into a condition; QueryLog adds the limits of the user's
 * level and hands a page job and a count job to RecordPagedSearch, whose signals come back to
 * OnPageRead, OnCounted and OnBusyChanged. LogModel has no rows of its own but reads the form's
 * m_records. An export runs on its own thread with the condition of the last query, reads block by
 * block and reports its end through a queued signal.
 */
#include "users/log_form.h"
#include "common/csv_writer.h"
#include "common/record_paged_search.h"
#include "dialogs/export_path.h"

#include "common/service.h"
#include "dialogs/page_messages.h"
#include "dialogs/progress_bar_dialog.h"
#include "skin/txt_err_code.h"
#include "skin/txt_log_str.h"
#include "skin/txt_rc.h"
#include "texts/log_texts.h"
#include "users/user_info.h"
#include "widgets/combo_box_ex.h"
#include "widgets/custom_btn.h"
#include "widgets/custom_check.h"
#include "widgets/line_edit_ex.h"
#include "widgets/page_bar.h"
#include "widgets/scope_select_wgt.h"
#include "widgets/tableview_ex.h"

#include "service_manager.h"

#include <QDateTime>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QLocale>
#include <QPointer>
#include <QTextEdit>
#include <QVBoxLayout>

namespace {

// A playback's record, "<channel>/b<begin>/e<end>" (seconds since the epoch),
// in the text's five places: the channel and the two moments' dates and
// times. Read from its end, so that a channel's name may hold a slash.
QString playbackPhrase(const QString& text, const QString& p1)
{
    // In "Gate/2/b100/e160" e is 11 and b is 6, so the name is "Gate/2" and the moments are 100
    // and 160. No other slash may stand between the two marks.
    const int e = p1.lastIndexOf(QLatin1String("/e"));
    const int b = e > 0 ? p1.lastIndexOf(QLatin1String("/b"), e - 1) : -1;
    // Text of another shape is not cut: it becomes the name as a whole, and both moments are
    // second 0 of the epoch, shown in local time.
    const bool split = b >= 0 && p1.indexOf(QLatin1Char('/'), b + 1) == e;
    const QString name = split ? p1.left(b) : p1;
    const auto when = [&](int at, int end) {
        const qint64 secs = split ? p1.mid(at + 2, end - at - 2).toLongLong() : 0;
        return QDateTime::fromSecsSinceEpoch(secs, Qt::UTC).toLocalTime();
    };
    const QDateTime begin = when(b, e);
    const QDateTime finish = when(e, int(p1.size()));
    const QLocale locale = QLocale::system();
    // The arg form that takes several strings fills all places in one pass, so a %2 inside a
    // channel's name is left as it is.
    return text.arg(name, locale.toString(begin.date(), QLocale::ShortFormat),
                    locale.toString(begin.time(), QLocale::LongFormat),
                    locale.toString(finish.date(), QLocale::ShortFormat),
                    locale.toString(finish.time(), QLocale::LongFormat));
}

} // namespace

// ---- LogModel -------------------------------------------------------------

LogModel::LogModel(TableViewEx* view, QList<CLogBean>* records)
    : ModelEx(view)
    , m_records(records)
{
    SetCheckable(false);
    m_headerLabels = QStringList{tr("Log Time"), tr("Username"), tr("Log Description")};
    connect(this, &ModelEx::changePos, this, &LogModel::OnChangePos);
}

// The list is the form's own, not a copy: the form must call RefreshModel after changing it and
// keep it alive longer than the model. A valid parent has no rows, as the table is flat.
int LogModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : m_records->size();
}

int LogModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : 3;
}

QVariant LogModel::data(const QModelIndex& index, int role) const
{
    // The row is checked against the list as it is now, since an index may date from before the
    // list was shortened.
    if (!index.isValid() || index.row() >= m_records->size() || index.column() > 2)
        return QVariant();
    if (role == TEXT_ROLE || role == Qt::ToolTipRole) {
        const CLogBean& log = m_records->at(index.row());
        switch (index.column()) {
        case 0: return QString::fromStdString(log.time);
        case 1: return QString::fromStdString(log.user);
        default: return Description(log);
        }
    }
    return ModelEx::data(index, role);
}

bool LogModel::setData(const QModelIndex& index, const QVariant&, int)
{
    return index.isValid();
}

// Swaps the records themselves, so the new order lasts until the next page is read into the list.
// Positions outside the list are ignored.
void LogModel::OnChangePos(int a, int b)
{
    if (a >= 0 && b >= 0 && a < m_records->size() && b < m_records->size())
        m_records->swapItemsAt(a, b);
}

// Builds a phrase from the operation's text and up to two parameters, then wraps it in a sentence
// with user and result for types 1 and 2; other types show the phrase alone. The order of the
// branches matters: modules 4 and 5 are tested before the general case with two parameters, and
// operation 45 before the case with one, which would fill only one of its five places.
QString LogModel::Description(const CLogBean& log)
{
    const QString text = TxtLogStr::GetInstance()->GetLogText(log.operation);
    const QString p1 = QString::fromStdString(log.p1);
    const QString p2 = QString::fromStdString(log.p2);
    QString phrase;
    if (log.module == 4) {
        phrase = text.arg(p1, UserInfo::GetLevelText(p2.toInt()));
    } else if (log.module == 5 && !p2.isEmpty()) {
        phrase = text;
    } else if (!p2.isEmpty()) {
        phrase = text.arg(p1, p2);
    } else if (!p1.isEmpty() && log.operation == 45) {
        phrase = playbackPhrase(text, p1);
    } else if (!p1.isEmpty()) {
        phrase = text.arg(p1);
    } else {
        phrase = text;
    }
    if (log.type != 1 && log.type != 2)
        return phrase;
    const QString user = QString::fromStdString(log.user);
    // Result 0 is success; any other value is shown both as text and as a number.
    if (log.result == 0)
        return tr("User %1 %2, operation result: succeeded").arg(user, phrase);
    return tr("User %1 %2, operation result: failed, reason:%3(%4)")
        .arg(user, phrase, TxtErrCode::GetInstance()->GetErrTextInline(log.result),
             QString::number(log.result));
}

// The export has a user column of its own, and this cell holds the phrase alone, without the
// sentence on user and result that Description adds.
QString LogModel::ExportDescription(const CLogBean& log)
{
    const QString text = TxtLogStr::GetInstance()->GetLogText(log.operation);
    const QString p1 = QString::fromStdString(log.p1);
    const QString p2 = QString::fromStdString(log.p2);
    if (!p2.isEmpty())
        return text.arg(p1, p2);
    // Its times filled in, as the table shows them: with the record alone
    // the cell kept the text's places for them.
    if (!p1.isEmpty() && log.operation == 45)
        return playbackPhrase(text, p1);
    if (!p1.isEmpty())
        return text.arg(p1);
    return text;
}

// ---- LogDetailInfoDlg -----------------------------------------------------

LogDetailInfoDlg::LogDetailInfoDlg(QWidget* parent)
    : DialogEx(parent)
{
    setObjectName(QStringLiteral("LogDetailInfoDlg"));
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    setWindowTitle(tr("Log Details"));
    SetTitle(tr("Log Details"));
    resize(412, 300);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 30 + kTitleHeight, 0, 0);
    auto* grid = new QGridLayout;
    grid->setContentsMargins(12, 0, 15, 0);
    m_user = new QLineEdit(this);
    m_user->setObjectName(QStringLiteral("userNameEdit"));
    m_time = new QLineEdit(this);
    m_time->setObjectName(QStringLiteral("logTimeEdit"));
    m_detail = new QTextEdit(this);
    m_detail->setObjectName(QStringLiteral("detailEdit"));
    // The list type is spelled out because the three pointers have different classes, from which
    // no common type would be deduced. Disabled fields show their text but cannot be edited.
    for (QWidget* w : std::initializer_list<QWidget*>{m_user, m_time, m_detail}) {
        w->setEnabled(false);
        w->setMinimumWidth(250);
    }
    grid->addWidget(new QLabel(tr("Username"), this), 0, 0);
    grid->addWidget(m_user, 0, 1);
    grid->addWidget(new QLabel(tr("Log Time"), this), 1, 0);
    grid->addWidget(m_time, 1, 1);
    auto* descLabel = new QLabel(tr("Description"), this);
    descLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    grid->addWidget(descLabel, 2, 0);
    grid->addWidget(m_detail, 2, 1);
    outer->addLayout(grid, 1);
    auto* frame = new QFrame(this);
    frame->setObjectName(QStringLiteral("BottomFrame"));
    auto* row = new QHBoxLayout(frame);
    row->setContentsMargins(0, 8, 5, 8);
    row->addStretch();
    auto* close = new CustomComBtn(frame);
    close->setObjectName(QStringLiteral("pushButton"));
    close->setText(tr("Close"));
    row->addWidget(close);
    outer->addWidget(frame);
    connect(close, &QPushButton::clicked, this, &QDialog::close);
    SetDefaultButton(close);
}

void LogDetailInfoDlg::SetLogInfo(const QString& time, const QString& user,
                                  const QString& description)
{
    m_time->setText(time);
    m_user->setText(user);
    // Device and user names are data, never markup.
    m_detail->setPlainText(description);
}

// ---- LogForm --------------------------------------------------------------

LogForm::LogForm(QWidget* parent)
    : PageForm(parent)
{
    setObjectName(QStringLiteral("PanelBackgroud1"));
    auto* outer = new QHBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);
    auto* top = new QFrame(this);
    top->setObjectName(QStringLiteral("NoBorderFrame"));
    outer->addWidget(top);
    auto* column = new QVBoxLayout(top);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    auto* filters = new QFrame(top);
    filters->setObjectName(QStringLiteral("SecondTopFrame"));
    auto* grid = new QGridLayout(filters);
    grid->setContentsMargins(24, 11, 10, 11);
    const char* names[6] = {"userCheckBox", "subjectCheckBox", "devNameCheckBox",
                            "OpCheckBox",   "ResultCheckBox",  "timeCheckBox"};
    const QString labels[6] = {tr("Username"),  tr("Object"), tr("Device Name"),
                               tr("Operation"), tr("Result"), tr("Start and End Time")};
    // The names, the labels and the inputs array further down must all keep the order of the
    // FILTER_ values, or a check would enable the input of another filter.
    for (int i = 0; i < 6; ++i) {
        m_checks[i] = new CustomCheck(filters);
        m_checks[i]->setObjectName(QLatin1String(names[i]));
        m_checks[i]->SetText(labels[i]);
    }
    // This helper and the next make their input disabled; the toggled signal of its check enables
    // it.
    const auto combo = [&](const char* name) {
        auto* c = new CustomBaseComboBox(filters);
        c->setObjectName(QLatin1String(name));
        c->setFixedWidth(180);
        c->setMinimumHeight(25);
        c->setView(new QListView(c));
        c->setEnabled(false);
        return c;
    };
    const auto edit = [&](const char* name) {
        auto* e = new CustomEdit(filters);
        e->setObjectName(QLatin1String(name));
        e->setFixedWidth(180);
        e->setMinimumHeight(25);
        e->SetInputType(1, 32, 0);
        e->setEnabled(false);
        return e;
    };
    m_userEdit = edit("editUser");
    m_type = combo("cbxSubject");
    m_devEdit = edit("editDevName");
    m_module = combo("cbxOper");
    m_result = combo("cbxResult");
    m_range = new CScopeSelectWgt(filters);
    m_range->setObjectName(QStringLiteral("oDateTimeWgt"));
    m_range->SetTimeFormatType(0);
    m_range->setMinimumHeight(25);
    m_range->setEnabled(false);
    grid->addWidget(m_checks[FILTER_USER], 0, 0);
    grid->addWidget(m_userEdit, 0, 1);
    grid->addItem(new QSpacerItem(30, 10), 0, 2);
    grid->addWidget(m_checks[FILTER_TYPE], 0, 3);
    grid->addWidget(m_type, 0, 4);
    grid->addItem(new QSpacerItem(30, 10), 0, 5);
    grid->addWidget(m_checks[FILTER_DEVNAME], 0, 6);
    grid->addWidget(m_devEdit, 0, 7);
    grid->setColumnStretch(8, 1);
    grid->addWidget(m_checks[FILTER_MODULE], 1, 0);
    grid->addWidget(m_module, 1, 1);
    grid->addWidget(m_checks[FILTER_RESULT], 1, 3);
    grid->addWidget(m_result, 1, 4);
    grid->addWidget(m_checks[FILTER_TIME], 2, 0);
    grid->addWidget(m_range, 2, 1, 1, 4);
    auto* actions = new QHBoxLayout;
    actions->setSpacing(8);
    actions->addStretch();
    auto* query = new CustomMainBtn(filters);
    query->setObjectName(QStringLiteral("queryBtn"));
    query->setText(tr("Query"));
    auto* reset = new CustomComBtn(filters);
    reset->setObjectName(QStringLiteral("resetBtn"));
    reset->setText(tr("Reset"));
    actions->addWidget(query);
    actions->addWidget(reset);
    grid->addLayout(actions, 2, 7, 1, 2);
    column->addWidget(filters);

    auto* bar = new QFrame(top);
    bar->setObjectName(QStringLiteral("frame"));
    bar->setFixedHeight(40);
    auto* barRow = new QHBoxLayout(bar);
    barRow->setContentsMargins(12, 0, 0, 0);
    auto* details = new CustomIconBtn(bar);
    details->setObjectName(QStringLiteral("detailInfoBtn"));
    details->setText(tr("Details"));
    details->SetIcons(503, 504, 671);
    auto* exportBtn = new CustomIconBtn(bar);
    exportBtn->setObjectName(QStringLiteral("exportBtn"));
    exportBtn->setText(tr("Export"));
    exportBtn->SetIcons(487, 488, 671);
    barRow->addWidget(details);
    barRow->addWidget(exportBtn);
    barRow->addStretch();
    column->addWidget(bar);

    m_view = new TableViewEx(top);
    m_view->setObjectName(QStringLiteral("logTableView"));
    m_view->setFrameShape(QFrame::NoFrame);
    column->addWidget(m_view, 1);
    m_pageBar = new CommonPageWdt(top);
    m_pageBar->setObjectName(QStringLiteral("widget"));
    column->addWidget(m_pageBar);
    m_pageBar->SetPerPageOptions({10, 20, 30});

    // Each entry carries its number as item data, and BuildCondition reads that rather than the
    // row, so the order of the entries can change freely.
    for (int t = 0; t <= 2; ++t)
        m_type->addItem(LogTexts::LogTypeText(t), t);
    for (int m = 0; m <= 10; ++m)
        m_module->addItem(LogTexts::ModuleText(m), m);
    // The item data is 1 for success, while a record's result is 0 for it; BuildCondition converts
    // between the two.
    m_result->addItem(tr("Succeeded"), 1);
    m_result->addItem(tr("Failed"), 0);

    // The model is set before the columns are sized: a width given to a view without a model has
    // no column to apply to.
    m_model = new LogModel(m_view, &m_records);
    m_view->setModel(m_model);
    m_view->setSortingEnabled(true);
    m_view->horizontalHeader()->setStretchLastSection(true);
    m_view->setColumnWidth(0, 200);
    m_view->setSelectionMode(QAbstractItemView::SingleSelection);
    // Without mouse tracking the view emits entered only while a mouse button is held.
    m_view->setMouseTracking(true);

    QWidget* inputs[6] = {m_userEdit, m_type, m_devEdit, m_module, m_result, m_range};
    for (int i = 0; i < 6; ++i)
        connect(m_checks[i], &CustomCheck::toggled, inputs[i], &QWidget::setEnabled);
    connect(m_view, &QTableView::doubleClicked, this, &LogForm::readTableData_slot);
    connect(m_view, &QTableView::entered, this, &LogForm::mouseEnterLogView);
    connect(m_pageBar, &CommonPageWdt::sigPageChange, this, &LogForm::slotPageChanged);
    // A new page size renumbers the pages, so the query starts over from page 1.
    connect(m_pageBar, &CommonPageWdt::sigPerNumberChange, this, &LogForm::on_queryBtn_clicked);
    connect(query, &QPushButton::clicked, this, &LogForm::on_queryBtn_clicked);
    connect(reset, &QPushButton::clicked, this, &LogForm::on_resetBtn_clicked);
    connect(details, &QPushButton::clicked, this, &LogForm::on_detailInfoBtn_clicked);
    connect(exportBtn, &QPushButton::clicked, this, &LogForm::on_exportBtn_clicked);
    m_search = new RecordPagedSearch(this);
    connect(m_search, &RecordPagedSearch::pageRead, this, &LogForm::OnPageRead);
    connect(m_search, &RecordPagedSearch::counted, this, &LogForm::OnCounted);
    connect(m_search, &RecordPagedSearch::busyChanged, this, &LogForm::OnBusyChanged);

    // The first query has no filters. It needs the model, the page bar and m_search, so it comes
    // after their setup; events are attached last because one of them starts a query too.
    QueryLog(QString());
    m_events.Attach({EVENT_GROUP_OPERATION_LOG});
}

LogForm::~LogForm()
{
    // The export thread is stopped first, so that it is not running while the form is taken apart.
    // The view drops the model before it is deleted, and m_records, which the model points to,
    // outlives the model as a member.
    if (m_export)
        m_export->StopAndWait();
    m_events.Detach();
    m_view->setModel(nullptr);
    delete m_model;
}

// Returns false, with a message shown and the condition empty, when the start is not earlier than
// the end; equal times are refused too. A ticked filter whose text is empty or whose combo has no
// current entry adds nothing.
bool LogForm::BuildCondition(QString& condition)
{
    condition.clear();
    QDateTime start, end;
    if (m_checks[FILTER_TIME]->IsChecked()) {
        m_range->GetTimeRange(start, end);
        if (!(start < end)) {
            PageMessages::ShowPop(0, tr("The start time should be earlier than the end time."));
            return false;
        }
    }
    if (m_checks[FILTER_TYPE]->IsChecked() && m_type->currentIndex() >= 0)
        TxtRc::AppendIntCondition(QStringLiteral("fl_log_type"), m_type->currentData().toInt(),
                                  condition);
    if (m_checks[FILTER_MODULE]->IsChecked() && m_module->currentIndex() >= 0)
        TxtRc::AppendIntCondition(QStringLiteral("fl_log_module"), m_module->currentData().toInt(),
                                  condition);
    if (m_checks[FILTER_USER]->IsChecked() && !m_userEdit->text().isEmpty())
        TxtRc::AppendLikeCondition(QStringLiteral("fl_log_user"), m_userEdit->text(), condition);
    // "Succeeded" asks for equality with 0 and "Failed" for the opposite, so every error code
    // counts as failed.
    if (m_checks[FILTER_RESULT]->IsChecked() && m_result->currentIndex() >= 0)
        TxtRc::AppendIntEqualCondition(m_result->currentData().toInt() == 1,
                                       QStringLiteral("fl_log_result"), 0, condition);
    if (m_checks[FILTER_DEVNAME]->IsChecked() && !m_devEdit->text().isEmpty())
        TxtRc::AppendLikeCondition(QStringLiteral("fl_log_devname"), m_devEdit->text(), condition);
    if (m_checks[FILTER_TIME]->IsChecked())
        TxtRc::AppendTimeRangeCondition(QStringLiteral("fl_log_time"), start, end, condition);
    return true;
}

// Level 0 sees every record, level 2 only its own, and any other level its own and those of the
// level 2 users. For a caller "ann" of level 1 and the users ann (1), bob (2), cat (1) and dan
// (2), the clause is fl_log_user IN ('ann','bob','dan').
void LogForm::AppendRightsClause(QString& condition)
{
    CUserBean me;
    svc()->SessionQueryUserInfo(me);
    const QString own = QString::fromStdString(me.name);
    if (me.level == 0)
        return;
    if (me.level == 2) {
        TxtRc::AppendStringEqualCondition(true, QStringLiteral("fl_log_user"), own, condition);
        return;
    }
    QStringList names;
    std::list<CUserBean> users;
    svc()->UserQueryElement(users);
    for (const CUserBean& u : users) {
        const QString name = QString::fromStdString(u.name);
        if ((u.level == 2 || name == own) && !names.contains(name))
            names << name;
    }
    // The own name always, so the list is never empty.
    if (!names.contains(own))
        names.prepend(own);
    // Joined with AND only when there are filters before it; with none, the clause is the whole
    // condition.
    if (!condition.isEmpty())
        condition += QLatin1String("AND ");
    QStringList quoted;
    for (const QString& n : names)
        quoted << QLatin1Char('\'') + TxtRc::QuoteValue(n) + QLatin1Char('\'');
    condition += QLatin1String("fl_log_user IN (") + quoted.join(QLatin1Char(','))
                 + QLatin1Char(')');
}

void LogForm::on_queryBtn_clicked()
{
    QString condition;
    if (BuildCondition(condition))
        QueryLog(condition);
}

void LogForm::QueryLog(QString condition)
{
    // Added here and not in BuildCondition, so that the first query, which has no filters, is
    // limited too. m_lastCondition is stored afterwards and so gives the export the same limits.
    AppendRightsClause(condition);
    m_lastCondition = condition;
    m_total = 0;
    // The old page disappears before the new one is read, so rows of the previous query never
    // stand under the new condition.
    m_records.clear();
    m_model->RefreshModel();
    m_pageBar->SetCurrentPage(1);
    const QByteArray text = condition.toUtf8();
    // The jobs hold what they need by value: each has its own reference to the text, so constData
    // stays valid as long as the job does, and the form is held by a QPointer, which turns null
    // when the form is destroyed.
    QPointer<LogForm> self(this);
    RecordPagedSearch::PageJob readPage = [text, self](const CRecordPageQuery& request,
                                                       CRecordPageSpan& span,
                                                       std::function<void()>& show) {
        // The rows go into a list shared with show, and the query itself does not touch the form.
        // Within the job only show writes m_records, so reading and displaying can happen at
        // different times.
        auto list = std::make_shared<std::list<CLogBean>>();
        const int rc = svc()->LogQueryPage(text.constData(), request, *list, span);
        show = [self, list]() {
            if (!self)
                return;
            self->m_records.clear();
            for (const CLogBean& r : *list)
                self->m_records.append(r);
            self->m_model->RefreshModel();
        };
        return rc;
    };
    RecordPagedSearch::CountJob count = [text](unsigned int& total) {
        return svc()->LogCountElement(text.constData(), &total);
    };
    m_search->Start(readPage, count, m_pageBar->GetPerPageCount());
}

bool LogForm::IsBusy() const
{
    return m_search->IsBusy();
}

void LogForm::OnPageRead(int, int rc)
{
    if (rc != 0)
        PageMessages::ShowError(rc);
}

void LogForm::OnCounted(unsigned int total, int rc)
{
    // On failure m_total stays 0, as QueryLog left it, and the page bar is not told a count.
    if (rc != 0) {
        PageMessages::ShowError(rc);
        return;
    }
    m_total = total;
    m_pageBar->SetTotalCount(int(total));
}

void LogForm::OnBusyChanged(bool busy)
{
    // The table shows that a search is under way; the filters and the
    // Query button stay usable, so a newer query can replace it.
    if (busy)
        m_view->viewport()->setCursor(Qt::BusyCursor);
    else
        m_view->viewport()->unsetCursor();
    setProperty("busy", busy);
    emit busyChanged(busy);
}

void LogForm::slotPageChanged(int start, int count)
{
    // start is a row offset: row 40 with 20 rows a page gives 40 / 20 + 1, page 3. A count of 0
    // cannot be divided by and gives page 1.
    m_search->GoToPage(count > 0 ? start / count + 1 : 1);
}

void LogForm::on_detailInfoBtn_clicked()
{
    const QModelIndex current = m_view->currentIndex();
    if (!current.isValid()) {
        PageMessages::ShowPop(1, tr("Please select a record."));
        return;
    }
    readTableData_slot(current);
}

void LogForm::readTableData_slot(const QModelIndex& index)
{
    if (!index.isValid()) {
        PageMessages::ShowPop(1, tr("Please select a record."));
        return;
    }
    const int row = index.row();
    LogDetailInfoDlg dlg(this);
    // The texts are taken by row, so a double click in any column works. They are copied before
    // exec because an event may start a new query and empty the list while the dialog is open.
    dlg.SetLogInfo(m_model->index(row, 0).data(ModelEx::TEXT_ROLE).toString(),
                   m_model->index(row, 1).data(ModelEx::TEXT_ROLE).toString(),
                   m_model->index(row, 2).data(ModelEx::TEXT_ROLE).toString());
    dlg.exec();
}

void LogForm::on_resetBtn_clicked()
{
    // Only the ticks are cleared; what was typed or chosen stays in the inputs but is no longer
    // read.
    for (CustomCheck* c : m_checks)
        c->SetChecked(false);
    on_queryBtn_clicked();
}

void LogForm::onEventReport(const ServiceEvent& event)
{
    // A changed log also clears the user's filters and goes back to page 1.
    if (event.code == SvcEvent::OPERATION_LOGS_CHANGED)
        on_resetBtn_clicked();
}

void LogForm::mouseEnterLogView(const QModelIndex& index)
{
    m_model->SetHoverRow(index.row());
}

LogExportThread::~LogExportThread()
{
    // Done here, while the object is still a whole LogExportThread, because ExportData uses it
    // until the thread ends.
    StopAndWait();
}

// Counts first, so that progress has a total, then writes block after block. An early return while
// rows are being written cancels the file; a stop returns without an error, and a failure goes
// through FailExport. With no records the loop is skipped and the file holds just the header.
void LogExportThread::ExportData()
{
    const QByteArray condition = m_condition.toUtf8();
    unsigned int total = 0;
    if (const int rc = svc()->LogCountElement(condition.constData(), &total)) {
        FailExport(rc);
        return;
    }
    nTotalCount = total;
    CsvWriter csv;
    if (!csv.Open(strExportFile)
        || !csv.WriteRow({tr("Log Time"), tr("Username"), tr("Log Description")})) {
        csv.Cancel();
        FailExport(0, tr("Failed to open file."));
        return;
    }
    UpdateProgress(0);
    // Records logged while the export runs are newer than its first block:
    // reading on from the last key written, none is written twice or skipped.
    CRecordPageQuery request;
    request.move = RECORD_PAGE_FIRST;
    request.count = kBlock;
    unsigned int written = 0;
    while (written < total) {
        // Checked once per block, so a stop takes effect only after the block in hand is written.
        if (IsExportStop()) {
            csv.Cancel();
            return;
        }
        std::list<CLogBean> block;
        CRecordPageSpan span;
        if (const int rc = svc()->LogQueryPage(condition.constData(), request, block, span)) {
            csv.Cancel();
            FailExport(rc);
            return;
        }
        if (block.empty())
            break; // records deleted meanwhile: what is left is written
        for (const CLogBean& r : block) {
            if (!csv.WriteRow({QString::fromStdString(r.time), QString::fromStdString(r.user),
                               LogModel::ExportDescription(r)})) {
                csv.Cancel();
                FailExport(0, tr("Failed to write the file %1.").arg(strExportFile));
                return;
            }
        }
        // This can pass total when records arrive between the count and the first block; the loop
        // then simply ends.
        written += unsigned(block.size());
        request.move = RECORD_PAGE_OLDER;
        request.key = span.last;
        // The step to the full total is held back until Commit has succeeded. With 25 records and
        // blocks of 10, the progress would be 0, 10, 20 and then 25.
        if (written < total)
            UpdateProgress(written);
    }
    // The file is in place before anyone is told it is finished.
    if (!csv.Commit()) {
        FailExport(0, tr("Failed to write the file %1.").arg(strExportFile));
        return;
    }
    UpdateProgress(total);
}

void LogForm::on_exportBtn_clicked()
{
    const QString suffix = QStringLiteral(".csv");
    const QString path = ExportPath::AskSaveFile(this, tr("Export Log"), tr("Log File"),
                                                 QStringLiteral("log (*.csv)"), suffix, m_modal);
    if (path.isEmpty())
        return;
    StartExport(path);
}

void LogForm::StartExport(const QString& path)
{
    if (m_exporting) {
        PageMessages::ShowPop(1, tr("An export is still running."));
        return;
    }
    // An export that told its end may still be leaving its thread.
    if (m_export)
        m_export->wait();
    // The thread and its dialog are made at the first export and reused, so the signals are
    // connected once and each end is reported once.
    if (!m_export) {
        m_export = new LogExportThread;
        m_export->setParent(this);
        // The signal comes from the running export; the queued connection brings OnExportFinished
        // to the form's thread, where widgets may be touched.
        connect(m_export, &SuperExportThread::sig_exprotfinished, this, &LogForm::OnExportFinished,
                Qt::QueuedConnection);
        ShowExportMessages(m_export, this);
        m_progress = new ProgressBarDialog(this, 100);
        connect(m_export, &SuperExportThread::sig_progress, m_progress,
                &ProgressBarDialog::OnChangeProgressByCurrentPos, Qt::QueuedConnection);
        connect(
            m_progress, &ProgressBarDialog::sig_stop, this,
            [this] { m_export->OnSetExportStop(true); }, Qt::DirectConnection);
    }
    // These fields are set after the wait above and before start, as the running thread uses them.
    // The condition is that of the last query: filters changed since then have no effect until
    // they are queried.
    m_export->m_condition = m_lastCondition;
    m_export->strExportFile = path;
    m_export->nTotalCount = SuperExportThread::kTotalUnknown;
    m_progress->SetTitle(tr("Export Log"));
    m_progress->ResetProgress(100, true);
    m_progress->setWindowModality(Qt::ApplicationModal);
    m_progress->show();
    m_exporting = true;
    m_export->start(QThread::InheritPriority);
}

void LogForm::OnExportFinished(QString, QString, QString, int outcome, int)
{
    // Cleared for every outcome, or the next export would be refused as still running.
    m_exporting = false;
    m_progress->hide();
    if (outcome == SuperExportThread::EXPORT_DONE)
        PageMessages::ShowPop(1, tr("Logs exported successfully."));
    else if (outcome == SuperExportThread::EXPORT_STOPPED)
        PageMessages::ShowPop(1, tr("Export stopped. No file was written."));
    // A failure was shown with its reason.
    emit exportEnded(outcome);
}

#include "moc_log_form.cpp"
