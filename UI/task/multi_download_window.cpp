/*
 * Searches the recordings of the checked channels in a task thread and turns what was found into
 * download tasks. A click on Search checks the input and starts the thread; OnTaskFinished hands
 * its results to ShowSearchResults, which fills the table, the two filter boxes and the time
 * range. A click on Download reads those widgets and m_fileResults back, so it works on the search
 * last shown and not on dates edited since. StartDownload notes the first refused start in
 * m_startFailure, which the click handler resets before a round of starts and reports after it.
 */
#include "task/multi_download_window.h"

#include "common/service.h"
#include "ui_multi_download_window.h"

#include "common/centre_kept.h"
#include "common/client_log.h"
#include "dialogs/pop_info.h"
#include "dialogs/pop_msg.h"
#include "skin/txt_err_code.h"
#include "skin/txt_rc.h"
#include "task/download_speed.h"
#include "task/multi_download_chn_panel.h"
#include "task/search_record_thread.h"
#include "trees/channel_collect_dialog.h"
#include "trees/collect_panel.h"
#include "widgets/custom_table_wdt.h"

#include "common_util.h"
#include "service_manager.h"

#include <QCheckBox>
#include <QDateTime>
#include <QEvent>
#include <QFontMetrics>
#include <QHeaderView>
#include <QListView>

#include <algorithm>

namespace {

// DownloadByTime parses the shown text back with this format, so it must keep every part down to
// the second. Without an AM/PM mark, Qt reads and writes hh as a 24-hour value.
const QString kShownTimeFormat = QStringLiteral("yyyy/MM/dd hh:mm:ss");
// Room the item view leaves on each side of a cell's text, and a little more.
constexpr int kCellTextMargin = 8;
// Data of the "All" entry in the channel filter. It works as a mark as long as no real channel has
// the id 0.
constexpr qlonglong kAllChannels = 0;

void ShowPop(int kind, const QString& text)
{
    PopInfo::GetInstance()->ShowMsg(PopMsg(kind, text));
}

// Reads the number stored behind a cell, not its text. A missing item, or one of another class,
// fails the cast and gives 0, which the caller cannot tell from a stored 0.
qint64 CellValue(const CustomTableWdt* table, int row, int column)
{
    const auto* item = dynamic_cast<const ByFileItem*>(table->GetItem(row, column));
    return item ? item->value : 0;
}

} // namespace

MultiDownloadWindow::MultiDownloadWindow(QWidget* parent)
    : WaitTaskDialog(parent)
    , ui(new Ui::MultiDownloadWindow)
{
    // Also connects the on_btn... slots, which it finds by the widgets' names in the form.
    // Renaming btnSearch and btnDownLoad before this call would leave their clicks unconnected.
    ui->setupUi(this);
    setObjectName(QStringLiteral("DialogBK"));
    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint);
    resize(1164, 708);
    ui->widgetTitle->setFixedHeight(30);
    ui->widgetTitle->SetTitle(tr("Recording Download"));
    ui->widgetTitle->HideMaxButton();

    // The Designer names served the automatic connections; these are selectors.
    ui->oLeftPanel->setObjectName(QStringLiteral("MultiLeftPanelBK"));
    ui->leftFrame->setObjectName(QStringLiteral("MultiPanelBackgroud"));
    ui->oRightPanel->setObjectName(QStringLiteral("MultiRightPanelBK"));
    ui->rightFrame->setObjectName(QStringLiteral("MultiPanelBackgroud"));
    ui->tabWidget->setObjectName(QStringLiteral("MultiTabWdg"));
    ui->btnSearch->setObjectName(QStringLiteral("btnPublic"));
    ui->btnDownLoad->setObjectName(QStringLiteral("btnPublic"));
    for (CustomDateTimeEdit* edit : {ui->oStartTime, ui->oEndTime}) {
        edit->setObjectName(QStringLiteral("CustomPopDateTimeEdit"));
        edit->setDisplayFormat(QStringLiteral("yyyy/MM/dd HH:mm:ss"));
        edit->SetCalendarType(2);
        edit->SetTimeType(0);
        edit->LimitDateRange(true);
    }
    ui->cbxChnName->setView(new QListView(this));
    ui->cbxVideoType->setView(new QListView(this));
    SetupTable();

    ui->oCollect->SetMode(CollectPanel::MODE_DOWNLOAD);
    ui->oCollect->SetCheckable(true);
    ui->oCollect->InitPanel(false, false, false);

    m_pSidebar = new Sidebar(ui->oLeftPanel);
    // The side bar is sized by hand: from here on a resize of the strip reaches eventFilter, which
    // fits the bar to it.
    ui->oLeftPanel->installEventFilter(this);
    connect(m_pSidebar, &Sidebar::sigSidebarMousePress, this,
            &MultiDownloadWindow::slotSidebarMousePress);
    m_pSidebar->SetItemVisible(SIDEBAR_BTN_GROUP, true);
    m_pSidebar->SelectItem(SIDEBAR_BTN_GROUP);

    const QDate today = QDate::currentDate();
    // The range starts out as the whole of today, 00:00:00 to 23:59:59. That is normally 86399
    // seconds, well within kMaxRangeSecs.
    ui->oStartTime->setDateTime(QDateTime(today, QTime(0, 0, 0)));
    ui->oEndTime->setDateTime(QDateTime(today, QTime(23, 59, 59)));

    // Nothing has been searched yet, and DownloadByTime takes the hidden fields as the sign of
    // that.
    ShowTimeRange(false);
    m_keptChns.clear();

    svc()->GetSysConfig(SysConfigId::RECORD, &m_recordParam);
    // A stored speed that is neither normal nor top selects high, so one of the three buttons ends
    // up checked.
    if (m_recordParam.downloadSpeed == DOWNLOAD_SPEED_NORMAL)
        ui->radio_low->setChecked(true);
    else if (m_recordParam.downloadSpeed == DOWNLOAD_SPEED_TOP)
        ui->radio_instant->setChecked(true);
    else
        ui->radio_high->setChecked(true);

    MultiDownloadChnPanel* panel = ui->oGroupPanel;
    connect(panel, &DevicePanel::open_collect_dialog, this,
            &MultiDownloadWindow::OnOpenCollectDialog);
    connect(panel, &DevicePanel::del_collect_chn, ui->oCollect, &CollectPanel::OnDeleteOneChn);
    connect(panel, &DevicePanel::check_changed, this, &MultiDownloadWindow::OnChnSelChanged);
    // Qt sends activated for a choice made by the user, not for addItem or setCurrentIndex.
    // Filling the boxes in ShowSearchResults therefore does not run the filter over a half-built
    // table.
    connect(ui->cbxChnName, QOverload<int>::of(&QComboBox::activated), this,
            &MultiDownloadWindow::OnNameAndTypeFilter);
    connect(ui->cbxVideoType, QOverload<int>::of(&QComboBox::activated), this,
            &MultiDownloadWindow::OnNameAndTypeFilter);
    // A signal tied to a signal: closing from the title bar counts as a click on Cancel and takes
    // the same way out.
    connect(ui->widgetTitle, SIGNAL(closeWdtSig()), ui->btnCancel, SIGNAL(clicked()));
    // Hiding does not uncheck. With top speed stored, this button stays checked and downloads use
    // top speed until the user picks another one.
    ui->radio_instant->hide();
    ui->tabWidget->setCurrentWidget(ui->tab_file);
}

MultiDownloadWindow::~MultiDownloadWindow()
{
    delete ui;
}

MultiDownloadChnPanel* MultiDownloadWindow::ChannelPanel() const
{
    return ui->oGroupPanel;
}

CollectPanel* MultiDownloadWindow::Favourites() const
{
    return ui->oCollect;
}

CustomTableWdt* MultiDownloadWindow::FileTable() const
{
    return ui->FileTableWdt;
}

void MultiDownloadWindow::SetupTable()
{
    CustomTableWdt* table = ui->FileTableWdt;
    table->SetCheckable(true);
    table->setColumnCount(COL_COUNT);
    table->SetHeaderLabels({QStringLiteral("\u221A"), tr("Channel Name"), tr("Start Time"),
                            tr("End Time"), tr("Total Length"), tr("Recording Type")});
    int widths[COL_COUNT] = {25, 180, 140, 140, 100, 100};
    // The time columns are at least as wide as a whole time in the skin's font
    // (the cells carry the table's indent), so that no time ends in "...".
    table->ensurePolished();
    // Measured after ensurePolished, because a font set by the style sheet may not be in
    // table->font() before that.
    const QFontMetrics metrics(table->font());
    const QString widest =
        QStringLiteral("   ")
        + QDateTime(QDate(2000, 12, 28), QTime(20, 58, 58)).toString(kShownTimeFormat);
    // If the sample measures 150 pixels, the time columns get 150 + 2 * 8 = 166 instead of 140. At
    // 110 pixels the sum is 126, and the 140 from the list above stays.
    const int timeWidth = metrics.horizontalAdvance(widest) + 2 * kCellTextMargin;
    widths[COL_START] = std::max(widths[COL_START], timeWidth);
    widths[COL_END] = std::max(widths[COL_END], timeWidth);
    for (int column = 0; column < COL_COUNT; ++column)
        table->setColumnWidth(column, widths[column]);
    table->verticalHeader()->hide();
}

bool MultiDownloadWindow::eventFilter(QObject* watched, QEvent* event)
{
    // The side bar lies over its strip and widens over the tree on hover.
    if (watched == ui->oLeftPanel && event->type() == QEvent::Resize && m_pSidebar) {
        m_pSidebar->setFixedHeight(ui->oLeftPanel->height());
        m_pSidebar->move(0, 0);
        m_pSidebar->raise();
    }
    // The resize is only watched here. The base filter gets the event as well and decides whether
    // it goes on to the widget.
    return WaitTaskDialog::eventFilter(watched, event);
}

// Runs at each opening, not once, because the window is hidden between uses and not rebuilt.
// Activation and the default button are therefore set anew here.
void MultiDownloadWindow::showEvent(QShowEvent* event)
{
    WaitTaskDialog::showEvent(event);
    activateWindow();
    SetDefaultButton(ui->btnDownLoad);
}

// The visibility of these fields is state as well as looks: DownloadByTime refuses to run while
// the start or end field is hidden.
void MultiDownloadWindow::ShowTimeRange(bool show)
{
    // The casts give the braced list a single element type. Labels and edits are different
    // classes, and the loop could not deduce a common one.
    for (QWidget* w :
         {static_cast<QWidget*>(ui->lab_startTime), static_cast<QWidget*>(ui->lineEdit_start),
          static_cast<QWidget*>(ui->lab_endTime), static_cast<QWidget*>(ui->lineEdit_end)})
        w->setVisible(show);
}

// The page shown here also decides where on_btnSearch_clicked takes its channels from. Another
// kind of button leaves the page as it is.
void MultiDownloadWindow::slotSidebarMousePress(SIDEBAR_BTN_E kind)
{
    if (kind == SIDEBAR_BTN_GROUP)
        ui->stackedWidget->setCurrentWidget(ui->oGroupPanel);
    else if (kind == SIDEBAR_BTN_COLLECT)
        ui->stackedWidget->setCurrentWidget(ui->oCollect);
}

void MultiDownloadWindow::OnHideShowCollectPanel(bool show)
{
    m_pSidebar->SetItemVisible(SIDEBAR_BTN_COLLECT, show);
}

void MultiDownloadWindow::OnShowColFlag(bool show)
{
    ui->oGroupPanel->OnShowColFlag(show);
}

void MultiDownloadWindow::OnOpenCollectDialog(CHN_ID channel)
{
    ChannelCollectDialog dialog(channel, CollectPanel::MODE_DOWNLOAD, this);
    dialog.exec();
}

// Keeps m_keptChns as the last selection within the limit, so that there is something to go back
// to when one click checks too many channels at once.
void MultiDownloadWindow::OnChnSelChanged()
{
    QList<CHN_ID> checked;
    ui->oGroupPanel->GetCheckedChannels(checked, false);
    if (checked.size() <= kMaxChannels) {
        if (checked != m_keptChns)
            m_keptChns = checked;
        return;
    }
    ShowPop(1, tr("Up to %1 video channels are allowed at a time.").arg(kMaxChannels));
    // Fills the kept list up with newly checked channels, in the order the tree reports them. With
    // 14 kept and a group of 5 added, checked holds 19: the first 2 new ones join, and the other 3
    // are left out of the selection put back below.
    for (CHN_ID id : qAsConst(checked)) {
        if (m_keptChns.size() >= kMaxChannels)
            break;
        if (!m_keptChns.contains(id))
            m_keptChns.append(id);
    }
    ui->oGroupPanel->SetCheckedItems(m_keptChns, TREE_NODE_CHANNEL);
}

// Runs when a search starts and again before its results are shown, because ShowSearchResults is
// public and may be called without a search click. The date inputs and the channel checks are left
// alone.
void MultiDownloadWindow::ClearResults()
{
    m_fileResults.clear();
    ShowTimeRange(false);
    ui->FileTableWdt->setRowCount(0);
    ui->cbxChnName->clear();
    ui->cbxVideoType->clear();
    ui->FileTableWdt->slotAllCheckedChanged(0);
}

void MultiDownloadWindow::on_btnSearch_clicked()
{
    QList<CHN_ID> channels;
    if (ui->stackedWidget->currentWidget() == ui->oGroupPanel)
        ui->oGroupPanel->GetCheckedChannels(channels, false);
    else
        ui->oCollect->GetCheckedChannels(channels, false);
    // OnChnSelChanged holds the tree to the limit, but nothing here does so for the favourites.
    // Unlike the checks below, this one does not stop the search: with 20 channels checked, the
    // message appears and the first 16 are searched.
    if (channels.size() > kMaxChannels) {
        ShowPop(1, tr("Up to %1 video channels are allowed at a time.").arg(kMaxChannels));
        channels = channels.mid(0, kMaxChannels);
    }
    if (channels.isEmpty()) {
        ShowPop(1, tr("Please select video channels."));
        return;
    }
    const QDateTime start = ui->oStartTime->dateTime();
    const QDateTime end = ui->oEndTime->dateTime();
    const qint64 startSecs = start.toSecsSinceEpoch();
    const qint64 endSecs = end.toSecsSinceEpoch();
    // Equal times are refused too, since the range would be empty.
    if (startSecs >= endSecs) {
        ShowPop(1, tr("The start time should be earlier than the end time."));
        return;
    }
    // Exactly one week passes: 7 * 86400 = 604800 is not above the limit, while 604801 is.
    if (endSecs - startSecs > kMaxRangeSecs) {
        ShowPop(1, tr("The search time should not exceed one week."));
        return;
    }
    // Done after all the checks, so that a refused click leaves the previous results and their
    // filters in place.
    ClearResults();

    RecordSearchCond cond;
    cond.channels = channels;
    cond.recordSource = m_recordSource;
    cond.start = start;
    cond.end = end;
    StartTask(new SearchRecordThread(cond));
}

void MultiDownloadWindow::OnTaskFinished(int result, TaskThread* pThread)
{
    Q_UNUSED(result)
    auto* search = dynamic_cast<SearchRecordThread*>(pThread);
    // The cast gives null for a null pointer and also for a task of another class. In both cases
    // the table stays as the search click left it, empty.
    if (!search) {
        UiLog(4, "UI/multi_downloadwindow", __LINE__, QStringLiteral("pThread is null"));
        return;
    }
    ShowSearchResults(search->Found() != 0, search->FileResults());
}

void MultiDownloadWindow::ShowSearchResults(bool found,
                                            const std::map<CHN_ID, RECORD_LIST>& results)
{
    ClearResults();
    if (found) {
        ShowTimeRange(true);
        // These texts are a snapshot of the inputs. DownloadByTime reads the snapshot, so later
        // edits of the inputs count from the next search on.
        ui->lineEdit_start->setText(ui->oStartTime->dateTime().toString(kShownTimeFormat));
        ui->lineEdit_end->setText(ui->oEndTime->dateTime().toString(kShownTimeFormat));
        ui->lineEdit_start->setFocusPolicy(Qt::NoFocus);
        ui->lineEdit_end->setFocusPolicy(Qt::NoFocus);
    } else {
        ShowPop(1, tr("No recording."));
    }
    // ClearResults has emptied m_fileResults by now. The caller must therefore not pass this
    // window's own FileResults(), which is a reference to that same map.
    m_fileResults = results;

    if (!m_fileResults.empty()) {
        AddComboEntry(ui->cbxChnName, tr("All"), kAllChannels);
        AddComboEntry(ui->cbxVideoType, tr("All"), RECORD_TYPE_ALL);
        for (const auto& entry : m_fileResults) {
            CChannelBean channel;
            QString name;
            // A channel that cannot be looked up keeps an empty name; its recordings are still
            // listed and can still be downloaded.
            if (svc()->GetChnInfo(entry.first, channel) == 0)
                name = QString::fromStdString(channel.name);
            for (const CRecordBean& record : entry.second) {
                AddFileRow(entry.first, name, record);
                // Recordings of other types get a row but no filter entry of their own, so they
                // show up under "All".
                if (record.type == RECORD_TYPE_NORMAL || record.type == RECORD_TYPE_EVENT)
                    AddComboEntry(ui->cbxVideoType, TxtRc::GetRecordTypeText(record.type),
                                  record.type);
            }
            // Added once per channel after its rows, even when its list of recordings is empty.
            AddComboEntry(ui->cbxChnName, name, entry.first);
        }
        // Index 0 is "All" in both boxes, which fits the table: its new rows have not been
        // filtered yet.
        ui->cbxChnName->setCurrentIndex(0);
        ui->cbxVideoType->setCurrentIndex(0);
    }

    // Both trees are cleared, not just the one the search took its channels from.
    ui->oGroupPanel->ClearChecked();
    ui->oCollect->ClearChecked();
}

// Entries are told apart by data, not by text. A type met in a hundred recordings gets one entry,
// while two channels with the same name get one each.
void MultiDownloadWindow::AddComboEntry(QComboBox* box, const QString& text, qlonglong data)
{
    if (box->findData(data) < 0)
        box->addItem(text, data);
}

void MultiDownloadWindow::AddFileRow(CHN_ID channel, const QString& name, const CRecordBean& record)
{
    CustomTableWdt* table = ui->FileTableWdt;
    const int row = table->rowCount();
    table->insertRow(row);
    auto* box = new QCheckBox;
    table->SetCellWidget(row, COL_CHECK, box, false);
    // slotAllCheckedChanged can be called with one or two arguments; the lambda picks the form
    // with one. Naming the table as context ends the connection when the table goes.
    connect(box, &QCheckBox::stateChanged, table,
            [table](int state) { table->slotAllCheckedChanged(state); });

    // Both times are widened before the subtraction, so it cannot overflow 32 bits. A recording
    // from 1000 to 4600 gives 3600 seconds.
    const qint64 length = qint64(record.end) - qint64(record.begin);
    std::string lengthText;
    CCommonUtil::SecCountToString2(int(length), lengthText);
    const QString texts[] = {name, GetDevTimeText(channel, unsigned(record.begin)),
                             GetDevTimeText(channel, unsigned(record.end)),
                             QString::fromStdString(lengthText),
                             TxtRc::GetRecordTypeText(record.type)};
    // Runs parallel to texts, and both must follow the order of FileColumn from COL_NAME on: index
    // 3 lands in COL_LENGTH. DownloadByFile reads these numbers back, while the filter compares
    // the texts.
    const qint64 values[] = {channel, record.begin, record.end, length, record.type};
    for (int i = 0; i < COL_COUNT - 1; ++i) {
        auto* item = new ByFileItem(values[i]);
        item->SetText(texts[i]);
        table->setItem(row, COL_NAME + i, item);
    }
}

// Hides rows instead of removing them, so another choice can bring them back without a new search.
void MultiDownloadWindow::OnNameAndTypeFilter(int index)
{
    Q_UNUSED(index)
    const int type = ui->cbxVideoType->currentData().toInt();
    const qlonglong channel = ui->cbxChnName->currentData().toLongLong();
    const QString channelText = ui->cbxChnName->currentText();
    const QString typeText = TxtRc::GetRecordTypeText(type);
    CustomTableWdt* table = ui->FileTableWdt;
    for (int row = 0; row < table->rowCount(); ++row) {
        const auto* nameItem = static_cast<TableWidgetItemEx*>(table->GetItem(row, COL_NAME));
        const auto* typeItem = static_cast<TableWidgetItemEx*>(table->GetItem(row, COL_TYPE));
        // "All" is recognised by the entry's data and passes every row. For other entries the
        // shown text of the cell decides, and a row without that cell is hidden.
        const bool nameOk = channel == kAllChannels
                            || (nameItem && nameItem->GetText() == channelText);
        const bool typeOk = type == RECORD_TYPE_ALL
                            || (typeItem && typeItem->GetText() == typeText);
        table->setRowHidden(row, !(nameOk && typeOk));
    }
    table->slotAllCheckedChanged(0);
}

void MultiDownloadWindow::on_btnDownLoad_clicked()
{
    int speed = DOWNLOAD_SPEED_HIGH;
    if (ui->radio_low->isChecked())
        speed = DOWNLOAD_SPEED_NORMAL;
    else if (ui->radio_instant->isChecked())
        speed = DOWNLOAD_SPEED_TOP;

    // The page is recognised by its translated title, so tr() here and the form must yield the
    // same text for a tab.
    const QString title = ui->tabWidget->tabText(ui->tabWidget->currentIndex());
    bool started = false;
    m_startFailure = 0;
    if (title == tr("By Time")) {
        started = DownloadByTime(speed);
    } else {
        // A title that fits neither page is logged and then handled as "By File".
        if (title != tr("By File"))
            UiLog(3, "UI/multi_downloadwindow", __LINE__,
                  QStringLiteral("Invalid download model string [%1]").arg(title));
        started = DownloadByFile(speed);
    }
    // A start the library refused made no task, so the task window never
    // hears of it: it is reported here, and the window stays open with its
    // ticks when nothing started.
    if (m_startFailure != 0)
        ShowPop(0, TxtErrCode::GetInstance()->GetErrText(m_startFailure));
    if (!started)
        return;

    // Reached once at least one task has started, even if others were refused. An attempt that
    // started nothing does not change the stored speed.
    SaveSpeed(speed);
    CustomTableWdt* table = ui->FileTableWdt;
    // The window lives on after accept(), so checks left here would still be set at the next
    // opening. Rows hidden by the filter are unchecked as well.
    for (int row = 0; row < table->rowCount(); ++row)
        table->SetRowChecked(row, false);
    accept();
}

// Starts one task and returns whether the library took it. When AskCentreInstead turns a refusal
// into a second try at the centre, the answer to that try replaces the first one.
bool MultiDownloadWindow::StartDownload(CHN_ID channel, int type, int start, int end, int speed)
{
    int rc = svc()->AvRecordStartDownload(channel, tagRecordSrc(m_recordSource),
                                          tagRecordType(type), start, end, tagDownloadSpeed(speed));
    // As the search found it there.
    if (AskCentreInstead(m_recordSource, rc))
        rc = svc()->AvRecordStartDownload(channel, SVC_RECORD_SRC_CENTER, tagRecordType(type),
                                          start, end, tagDownloadSpeed(speed));
    // Keeps the first error of a round. If five rows are refused, the click handler shows one
    // message, with the code of the first.
    if (rc != 0 && m_startFailure == 0)
        m_startFailure = rc;
    return rc == 0;
}

bool MultiDownloadWindow::DownloadByFile(int speed)
{
    CustomTableWdt* table = ui->FileTableWdt;
    bool any = false;
    bool started = false;
    for (int row = 0; row < table->rowCount(); ++row) {
        // A row checked before the filter hid it is skipped, so the downloads match what the
        // operator sees.
        if (table->isRowHidden(row) || !table->IsRowChecked(row))
            continue;
        any = true;
        if (StartDownload(CellValue(table, row, COL_NAME), int(CellValue(table, row, COL_TYPE)),
                          int(CellValue(table, row, COL_START)),
                          int(CellValue(table, row, COL_END)), speed))
            started = true;
    }
    // Keeps two failures apart: nothing chosen is reported here, while chosen rows that were all
    // refused are reported by the caller through m_startFailure.
    if (!any)
        ShowPop(0, tr("Please select at least one item."));
    return started;
}

bool MultiDownloadWindow::DownloadByTime(int speed)
{
    // isHidden looks at the field's own flag. isVisible would also be false whenever the field's
    // tab page or the window is not showing.
    if (ui->lineEdit_start->isHidden() || ui->lineEdit_end->isHidden()) {
        ShowPop(0, tr("Please search first."));
        return false;
    }
    const QDateTime start = QDateTime::fromString(ui->lineEdit_start->text(), kShownTimeFormat);
    const QDateTime end = QDateTime::fromString(ui->lineEdit_end->text(), kShownTimeFormat);
    // Text that does not fit the format gives an invalid time and ends here too.
    if (!start.isValid() || !end.isValid() || start >= end) {
        ShowPop(1, tr("The start time should be earlier than the end time."));
        return false;
    }
    bool started = false;
    // Takes one task for each channel in the results, over the whole range and for all types.
    // Checked rows and filters play no part. The times are converted anew for each channel,
    // because the device time is worked out from the channel id.
    for (const auto& entry : m_fileResults) {
        if (StartDownload(entry.first, RECORD_TYPE_ALL, LocalToDevTime(entry.first, start, 0),
                          LocalToDevTime(entry.first, end, 0), speed))
            started = true;
    }
    return started;
}

void MultiDownloadWindow::SaveSpeed(int speed)
{
    SaveDownloadSpeedSetting(speed, m_recordParam);
}

void MultiDownloadWindow::on_btnCancel_clicked()
{
    reject();
}

#include "moc_multi_download_window.cpp"
