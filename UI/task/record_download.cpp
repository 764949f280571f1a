/*
 * Builds a dialog that lists the recordings, tags and locks it is given and starts download tasks
 * for the checked rows. The playback type decides which of the four pages are filled and shown,
 * and the checked tab decides which download method runs. These methods read the channel and times
 * from the rows or from the current recording, ask MayDownload, and go on to StartTask. Refused
 * channel names and the first library error collect in m_refused and m_failure during one click.
 * OnDownBtnClicked clears both first, reports them afterwards, and closes the dialog once a task
 * has started.
 */
#include "task/record_download.h"

#include "common/centre_kept.h"
#include "common/client_log.h"
#include "dialogs/pop_info.h"
#include "dialogs/pop_msg.h"
#include "skin/txt_err_code.h"
#include "skin/txt_rc.h"
#include "task/download_speed.h"
#include "task/search_record_thread.h"
#include "widgets/custom_btn.h"
#include "widgets/custom_datetime_edit.h"
#include "widgets/custom_table_wdt.h"
#include "widgets/line_edit_ex.h"
#include "widgets/model_ex.h"

#include "common/playback_family.h"
#include "common_util.h"
#include "service_manager.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QDateTime>
#include <QFrame>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSpacerItem>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace {

// A tag marks a single moment, so its download needs a span around it. With the default on both
// sides the clip lasts 30 + 30 = 60 seconds.
const int kTagSecondsDefault = 30;
const int kTagSecondsMin = 5;
const int kTagSecondsMax = 600;

void showPop(int kind, const QString& text)
{
    PopInfo::GetInstance()->ShowMsg(PopMsg(kind, text));
}

// Returns the number stored behind a cell. A missing cell gives 0, just like a stored 0; a caller
// that must tell them apart passes found.
qint64 cellValue(const CustomTableWdt* table, int row, int column, bool* found = nullptr)
{
    const auto* item = dynamic_cast<const ByFileItem*>(table->GetItem(row, column));
    if (found)
        *found = item != nullptr;
    return item ? item->value : 0;
}

// Sets widths from column 0 on and leaves columns past the end of the list alone. The time table
// has four columns and three widths, so its last one keeps the default.
void setWidths(CustomTableWdt* table, std::initializer_list<int> widths)
{
    int column = 0;
    for (int w : widths)
        table->setColumnWidth(column++, w);
}

} // namespace

RecordDownload::RecordDownload(const QMap<CHN_ID, QMap<RECORD_SRC_E, RECORD_LIST>>& records,
                               const CRecordBean& current,
                               const std::map<CHN_ID, RECORDTAG_LIST>& tags,
                               const std::map<CHN_ID, RECORDLOCK_LIST>& locks, int playbackType,
                               QWidget* parent)
    : DialogEx(parent)
    , m_channel(current.chnId)
    , m_recordType(current.type)
    , m_start(current.begin)
    , m_end(current.end)
    , m_playbackType(playbackType)
    , m_records(records)
    , m_tags(tags)
    , m_locks(locks)
{
    // StartTask reaches the library through this function object alone. Whatever takes its place
    // must return 0 for a started task and an error code otherwise.
    m_starter = [](CHN_ID channel, tagRecordSrc source, tagRecordType type, int start, int end,
                   tagDownloadSpeed speed) {
        return CServiceManager::GetInstance()->AvRecordStartDownload(channel, source, type, start,
                                                                     end, speed);
    };
    // Must come before the rest: the lines below use the buttons, tables and radio buttons it
    // creates.
    BuildForm();
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    SetDefaultButton(m_download);
    InitByPlaybackType(playbackType);
    connect(m_addTime, &QPushButton::clicked, this, &RecordDownload::OnAddTimeRow);
    connect(m_download, &QPushButton::clicked, this, &RecordDownload::OnDownBtnClicked);
    for (QPushButton* b : m_tabButtons)
        connect(b, &QPushButton::clicked, this, &RecordDownload::OnChangeType);
    LoadDownloadSpeed();
}

RecordDownload::~RecordDownload() = default;

void RecordDownload::BuildForm()
{
    setObjectName(QStringLiteral("RecordDownload"));
    resize(925, 598);
    SetTitle(tr("Download Recording"));
    auto* layout = new QVBoxLayout(this);
    layout->setSpacing(10);
    layout->setContentsMargins(0, 40, 0, 0);

    auto* strip = new QFrame(this);
    strip->setObjectName(QStringLiteral("TopFrame"));
    strip->setFrameShape(QFrame::NoFrame);
    auto* stripLayout = new QHBoxLayout(strip);
    stripLayout->setContentsMargins(10, 0, 0, 0);
    // Exclusive, so checking one tab unchecks the others. OnChangeType and OnDownBtnClicked rely
    // on this when they test the tabs one after another.
    m_tabs = new QButtonGroup(this);
    m_tabs->setExclusive(true);
    const char* tabNames[4] = {"pushButton_File", "pushButton_Time", "pushButton_Tag",
                               "pushButton_Lock"};
    const QString tabTexts[4] = {tr("By File"), tr("By Time"), tr("By Tag"), tr("By Lock")};
    // The index serves as a Page value throughout: for the tab, its table and its place in the
    // stack. Texts, names and pages must therefore stay in the same order.
    for (int i = 0; i < 4; ++i) {
        m_tabButtons[i] = new QPushButton(tabTexts[i], strip);
        // The four buttons share one object name, so the name that tells them apart is kept in a
        // property.
        m_tabButtons[i]->setProperty("formName", QLatin1String(tabNames[i]));
        m_tabButtons[i]->setObjectName(QStringLiteral("TaskWndBtn"));
        m_tabButtons[i]->setCheckable(true);
        m_tabs->addButton(m_tabButtons[i], i);
        stripLayout->addWidget(m_tabButtons[i]);
    }
    stripLayout->addStretch();
    layout->addWidget(strip);

    m_stack = new QStackedWidget(this);
    m_stack->setObjectName(QStringLiteral("stackedWidget"));
    const char* tableNames[4] = {"FileTableWdt", "TimeTableWdt", "TagTableWdt", "LockTableWdt"};
    for (int i = 0; i < 4; ++i) {
        auto* page = new QFrame(m_stack);
        page->setFrameShape(QFrame::NoFrame);
        auto* pageLayout = new QVBoxLayout(page);
        pageLayout->setContentsMargins(0, 6, 0, i == PAGE_FILE ? 9 : 0);
        pageLayout->setSpacing(i == PAGE_TIME ? 10 : 6);
        // The time page alone gets an Add button, since its rows are typed in by the user and do
        // not come from a list of results.
        if (i == PAGE_TIME) {
            auto* row = new QHBoxLayout;
            row->setContentsMargins(10, 0, 0, 0);
            auto* add = new CustomIconBtn(page);
            add->setObjectName(QStringLiteral("btn_Add"));
            add->setText(tr("Add"));
            add->setIconSize(QSize(24, 24));
            add->SetIcons(12, 13, 671);
            m_addTime = add;
            row->addWidget(add);
            row->addStretch();
            pageLayout->addLayout(row);
        }
        m_tables[i] = new CustomTableWdt(page);
        m_tables[i]->setObjectName(QLatin1String(tableNames[i]));
        m_tables[i]->SetCheckable(true);
        m_tables[i]->verticalHeader()->hide();
        pageLayout->addWidget(m_tables[i]);
        m_stack->addWidget(page);
    }
    // The stretch of 1 gives spare height to the tables, while the strips above and below keep the
    // height they need.
    layout->addWidget(m_stack, 1);

    auto* speedRow = new QHBoxLayout;
    speedRow->setContentsMargins(10, 0, 10, 0);
    auto* speedLabel = new QLabel(tr("Download Speed"), this);
    speedLabel->setObjectName(QStringLiteral("label_4"));
    speedRow->addWidget(speedLabel);
    speedRow->addSpacing(10);
    // Radio buttons with the same parent exclude each other in Qt, so this shared parent takes the
    // place of a button group.
    auto* radios = new QWidget(this);
    auto* radiosLayout = new QHBoxLayout(radios);
    radiosLayout->setContentsMargins(0, 0, 0, 0);
    m_radioInstant = new QRadioButton(tr("Top Speed"), radios);
    m_radioInstant->setObjectName(QStringLiteral("radio_instant"));
    m_radioHigh = new QRadioButton(tr("High Speed"), radios);
    m_radioHigh->setObjectName(QStringLiteral("radio_high"));
    m_radioLow = new QRadioButton(tr("Normal Speed"), radios);
    m_radioLow->setObjectName(QStringLiteral("radio_low"));
    radiosLayout->addWidget(m_radioInstant);
    radiosLayout->addWidget(m_radioHigh);
    radiosLayout->addWidget(m_radioLow);
    speedRow->addWidget(radios);
    speedRow->addStretch();
    layout->addLayout(speedRow);

    auto* bottom = new QFrame(this);
    bottom->setObjectName(QStringLiteral("BottomFrame"));
    bottom->setFrameShape(QFrame::StyledPanel);
    bottom->setFrameShadow(QFrame::Raised);
    auto* bottomLayout = new QHBoxLayout(bottom);
    bottomLayout->setSpacing(10);
    bottomLayout->setContentsMargins(5, 8, 10, 8);
    bottomLayout->addStretch();
    m_download = new CustomMainBtn(bottom);
    m_download->setText(tr("Download"));
    m_download->setObjectName(QStringLiteral("btnPublic"));
    bottomLayout->addWidget(m_download);
    m_cancel = new CustomComBtn(bottom);
    m_cancel->setText(tr("Cancel"));
    m_cancel->setObjectName(QStringLiteral("btnCancel"));
    bottomLayout->addWidget(m_cancel);
    layout->addWidget(bottom);
    connect(m_cancel, &QPushButton::clicked, this, &RecordDownload::on_btnCancel_clicked);
}

CustomTableWdt* RecordDownload::Table(Page page) const
{
    return m_tables[page];
}

QPushButton* RecordDownload::TabButton(Page page) const
{
    return m_tabButtons[page];
}

int RecordDownload::CurrentPage() const
{
    return m_stack->currentIndex();
}

// Prepares the pages that suit the kind of playback and hides the tabs of the others. It expects
// the widgets from BuildForm and empty tables, since the fill methods append rows.
void RecordDownload::InitByPlaybackType(int type)
{
    InitFileTable();
    QList<int> shown;
    // Stays -1 for a type not listed below. No tab is then checked in advance, and the stack opens
    // at the file page, whose header is set up for all types.
    int checked = -1;
    switch (type) {
    case PlaybackFamily::NORMAL:
        FillFileTable();
        InitTimeTable();
        shown = {PAGE_FILE, PAGE_TIME};
        checked = PAGE_FILE;
        break;
    case PlaybackFamily::TAGS:
        InitTagTable();
        FillTagTable();
        shown = {PAGE_TAG};
        checked = PAGE_TAG;
        break;
    case PlaybackFamily::LOCKS:
        InitLockTable();
        FillLockTable();
        shown = {PAGE_LOCK};
        checked = PAGE_LOCK;
        break;
    case PlaybackFamily::EVENT:
    case PlaybackFamily::VCA:
        FillFileTable();
        shown = {PAGE_FILE};
        checked = PAGE_FILE;
        break;
    default: shown = {PAGE_FILE, PAGE_TIME, PAGE_TAG, PAGE_LOCK}; break;
    }
    // The tabs of pages that were not set up are hidden for the known types, so the user cannot
    // switch to a table without columns.
    for (int i = 0; i < 4; ++i)
        m_tabButtons[i]->setVisible(shown.contains(i));
    if (checked >= 0)
        m_tabButtons[checked]->setChecked(true);
    // Set by hand because setChecked does not send clicked, the signal that OnChangeType is
    // connected to.
    m_stack->setCurrentIndex(checked >= 0 ? checked : PAGE_FILE);
}

void RecordDownload::LoadDownloadSpeed()
{
    CServiceManager::GetInstance()->GetSysConfig(SysConfigId::RECORD, &m_recordParam);
    m_radioInstant->hide();
    // The top speed button is hidden but can still be checked. A stored top speed thus remains in
    // force until the user picks another, and a value that is neither normal nor top selects high.
    if (m_recordParam.downloadSpeed == DOWNLOAD_SPEED_NORMAL)
        m_radioLow->setChecked(true);
    else if (m_recordParam.downloadSpeed == DOWNLOAD_SPEED_TOP)
        m_radioInstant->setChecked(true);
    else
        m_radioHigh->setChecked(true);
}

void RecordDownload::InitFileTable()
{
    CustomTableWdt* table = m_tables[PAGE_FILE];
    table->setColumnCount(7);
    table->SetHeaderLabels({kCheckLabel, tr("Video Channel"), tr("Start Time"), tr("End Time"),
                            tr("Total Length"), tr("Recording Type"), tr("Source")});
    setWidths(table, {25, 180, 140, 140, 120, 115, 100});
}

void RecordDownload::FillFileTable()
{
    // QMap walks channels and sources in ascending order.
    for (auto chn = m_records.cbegin(); chn != m_records.cend(); ++chn) {
        const QString name = GetChannelName(chn.key());
        for (auto src = chn.value().cbegin(); src != chn.value().cend(); ++src) {
            for (const CRecordBean& record : src.value()) {
                // Changes a copy, because m_records is walked as constant. The map keys decide the
                // row's channel and source, whatever the record itself holds.
                CRecordBean row = record;
                row.chnId = chn.key();
                row.src = src.key();
                AddFileRow(row, name);
            }
        }
    }
}

void RecordDownload::AddCheckBox(CustomTableWdt* table, int row)
{
    auto* box = new QCheckBox;
    table->SetCellWidget(row, 0, box, false);
    // The table is the context of the connection, which therefore ends with the table, and the
    // lambda passes the state alone although the slot can take a second argument.
    connect(box, &QCheckBox::stateChanged, table,
            [table](int state) { table->slotAllCheckedChanged(state); });
}

// Puts the pairs into consecutive columns, number and text together. Their order must match the
// columns of the page: the third pair of AddTagRow lands two columns after TAG_CHANNEL, where
// DownloadByTag looks for the time.
void RecordDownload::AddValueCells(CustomTableWdt* table, int row, int firstColumn,
                                   const QList<QPair<qint64, QString>>& cells)
{
    int column = firstColumn;
    for (const auto& cell : cells) {
        auto* item = new ByFileItem(cell.first);
        item->SetText(cell.second);
        table->setItem(row, column++, item);
    }
}

void RecordDownload::AddFileRow(const CRecordBean& record, const QString& channelName)
{
    CustomTableWdt* table = m_tables[PAGE_FILE];
    const int row = table->rowCount();
    table->insertRow(row);
    AddCheckBox(table, row);
    // Widening the first operand makes the whole subtraction 64 bits wide, so it does not overflow
    // before the cast to int below.
    const qint64 length = qint64(record.end) - record.begin;
    std::string lengthText;
    CCommonUtil::SecCountToString2(int(length), lengthText);
    // Type and source are stored as numbers next to their texts, because DownloadByFile casts
    // those numbers back to the library's enums.
    AddValueCells(table, row, FILE_CHANNEL,
                  {{record.chnId, channelName},
                   {record.begin, GetDevTimeText(record.chnId, unsigned(record.begin))},
                   {record.end, GetDevTimeText(record.chnId, unsigned(record.end))},
                   {length, QString::fromStdString(lengthText)},
                   {record.type, TxtRc::GetRecordTypeText(record.type)},
                   {record.src, GetRecordSourceText(record.src)}});
}

void RecordDownload::InitTimeTable()
{
    CustomTableWdt* table = m_tables[PAGE_TIME];
    table->setColumnCount(4);
    table->SetHeaderLabels({kCheckLabel, tr("Start Time"), tr("End Time"), tr("Operation")});
    setWidths(table, {25, 200, 200});
    table->verticalHeader()->setDefaultSectionSize(36);
    // The page opens with one row that covers the current recording, so there is a range to adjust
    // right away.
    AddTimeRow(m_start, m_end);
}

void RecordDownload::AddTimeRow(N_TIME_T start, N_TIME_T end)
{
    CustomTableWdt* table = m_tables[PAGE_TIME];
    const int row = table->rowCount();
    table->insertRow(row);
    AddCheckBox(table, row);
    const N_TIME_T times[2] = {start, end};
    for (int i = 0; i < 2; ++i) {
        auto* edit = new CustomDateTimeEdit;
        edit->setDisplayFormat(QStringLiteral("yyyy/MM/dd HH:mm:ss"));
        edit->SetCalendarType(2);
        edit->setCalendarPopup(true);
        // Qt shows these seconds in the computer's local time. DownloadByTime takes the edited
        // local time and converts it to device time with LocalToDevTime.
        edit->setDateTime(QDateTime::fromSecsSinceEpoch(times[i]));
        // The editor sits inside a plain container without margins. DownloadByTime relies on
        // GetCellWidget handing back the editor and not this container.
        auto* container = new QWidget;
        auto* layout = new QHBoxLayout(container);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(edit);
        table->setCellWidget(row, 1 + i, container);
    }
    auto* operation = new QWidget;
    auto* opLayout = new QHBoxLayout(operation);
    opLayout->setAlignment(Qt::AlignLeft);
    opLayout->setContentsMargins(20, 0, 0, 0);
    // The button must stay a direct child of the cell's widget, because OnBtnTimeloadItemDel works
    // out the row from the position of the button's parent.
    auto* del = new CustomTranPicBtn(operation);
    del->setObjectName(QStringLiteral("btnTimeDelete"));
    del->SetPictures(StyleId::BUTTON_DELETE_NORMAL_18, StyleId::BUTTON_DELETE_ACTIVE_19,
                     StyleId::BUTTON_DELETE_DISABLE_20);
    del->setToolTip(tr("Delete"));
    opLayout->addWidget(del);
    table->setCellWidget(row, 3, operation);
    connect(del, &QPushButton::clicked, this, &RecordDownload::OnBtnTimeloadItemDel);
}

void RecordDownload::InitTagTable()
{
    CustomTableWdt* table = m_tables[PAGE_TAG];
    table->setColumnCount(6);
    table->SetHeaderLabels({kCheckLabel, tr("Channel Name"), tr("Tag Name"), tr("Tag Time"),
                            tr("Start Before(s)"), tr("Stop After(s)")});
    setWidths(table, {25, 180, 180, 150, 150});
}

void RecordDownload::FillTagTable()
{
    for (const auto& entry : m_tags) {
        const QString name = GetChannelName(entry.first);
        // Taken by value so that the channel id can be set from the map key without changing
        // m_tags.
        for (CPlaybackTagInfo tag : entry.second) {
            tag.chnId = entry.first;
            AddTagRow(tag, name);
        }
    }
}

void RecordDownload::AddTagRow(const CPlaybackTagInfo& tag, const QString& channelName)
{
    CustomTableWdt* table = m_tables[PAGE_TAG];
    const int row = table->rowCount();
    table->insertRow(row);
    AddCheckBox(table, row);
    // The name cell carries the tag's time as its number too; the name itself is there to be shown
    // and is not used for the download.
    AddValueCells(table, row, TAG_CHANNEL,
                  {{tag.chnId, channelName},
                   {tag.nTime, QString::fromStdString(tag.strName)},
                   {tag.nTime, GetDevTimeText(tag.chnId, unsigned(tag.nTime))}});
    // Each row has its own two fields, so the span can differ from tag to tag. DownloadByTag reads
    // their text when Download is clicked.
    for (int column : {int(TAG_BEFORE), int(TAG_AFTER)}) {
        auto* edit = new CustomEdit;
        edit->SetInputType(0, 3, 1);
        // The upper bound is passed before the lower one.
        edit->SetNumberRange(kTagSecondsMax, kTagSecondsMin);
        edit->setText(QString::number(kTagSecondsDefault));
        table->SetCellWidget(row, column, edit, true);
    }
}

void RecordDownload::InitLockTable()
{
    CustomTableWdt* table = m_tables[PAGE_LOCK];
    table->setColumnCount(6);
    table->SetHeaderLabels({kCheckLabel, tr("Channel Name"), tr("Start Time"), tr("End Time"),
                            tr("Total Length"), tr("Remarks")});
    setWidths(table, {25, 180, 140, 140, 150, 100});
}

void RecordDownload::FillLockTable()
{
    for (const auto& entry : m_locks) {
        const QString name = GetChannelName(entry.first);
        // A copy again, so that the lock gets the channel it is filed under in the map.
        for (CPlaybackLockInfo lock : entry.second) {
            lock.chnId = entry.first;
            AddLockRow(lock, name);
        }
    }
}

void RecordDownload::AddLockRow(const CPlaybackLockInfo& lock, const QString& channelName)
{
    CustomTableWdt* table = m_tables[PAGE_LOCK];
    const int row = table->rowCount();
    table->insertRow(row);
    AddCheckBox(table, row);
    const qint64 length = qint64(lock.nEnd) - lock.nBegin;
    std::string lengthText;
    CCommonUtil::SecCountToString2(int(length), lengthText);
    // Remarks have no number behind them, so their cell stores 0. The start and end numbers are
    // what DownloadByLock sends to the library.
    AddValueCells(table, row, LOCK_CHANNEL,
                  {{lock.chnId, channelName},
                   {lock.nBegin, GetDevTimeText(lock.chnId, unsigned(lock.nBegin))},
                   {lock.nEnd, GetDevTimeText(lock.chnId, unsigned(lock.nEnd))},
                   {length, QString::fromStdString(lengthText)},
                   {0, QString::fromStdString(lock.strRemarks)}});
}

// Gives an empty name when the channel cannot be looked up. The rows are added all the same, since
// the download goes by the id.
QString RecordDownload::GetChannelName(CHN_ID channel) const
{
    CChannelBean bean;
    if (CServiceManager::GetInstance()->GetChnInfo(channel, bean) != 0)
        return QString();
    return QString::fromStdString(bean.name);
}

// High is also the answer when no button is checked.
int RecordDownload::GetDownloadSpeed() const
{
    if (m_radioLow->isChecked())
        return DOWNLOAD_SPEED_NORMAL;
    if (m_radioInstant->isChecked())
        return DOWNLOAD_SPEED_TOP;
    return DOWNLOAD_SPEED_HIGH;
}

void RecordDownload::OnAddTimeRow()
{
    m_tables[PAGE_TIME]->slotAllCheckedChanged(0, true);
    // A new row starts with the times of the current recording, not with those last edited in
    // another row.
    AddTimeRow(m_start, m_end);
}

void RecordDownload::OnBtnTimeloadItemDel()
{
    // sender() gives the button while the slot runs from its signal. Called directly, the slot
    // finds no button and does nothing.
    auto* button = qobject_cast<QPushButton*>(sender());
    if (!button || !button->parentWidget())
        return;
    CustomTableWdt* table = m_tables[PAGE_TIME];
    const QWidget* cell = button->parentWidget();
    // The row is found from where the cell is now, because a stored number would go stale. Of rows
    // 0, 1 and 2, deleting row 0 turns the old row 2 into row 1. indexAt expects viewport
    // coordinates, hence the mapping.
    const QPoint at = cell->mapTo(table->viewport(), QPoint(0, 0));
    const int row = table->indexAt(at).row();
    // indexAt answers with row -1 when there is no cell at that point.
    if (row < 0)
        return;
    table->removeRow(row);
    table->slotAllCheckedChanged(0, false);
}

// Brings up the page of the checked tab. The tabs exclude each other, so the last branch stands
// for the lock tab.
void RecordDownload::OnChangeType()
{
    if (m_tabButtons[PAGE_FILE]->isChecked())
        m_stack->setCurrentIndex(PAGE_FILE);
    else if (m_tabButtons[PAGE_TIME]->isChecked())
        m_stack->setCurrentIndex(PAGE_TIME);
    else if (m_tabButtons[PAGE_TAG]->isChecked())
        m_stack->setCurrentIndex(PAGE_TAG);
    else
        m_stack->setCurrentIndex(PAGE_LOCK);
}

void RecordDownload::on_btnCancel_clicked()
{
    reject();
}

// Returns false for a channel that was looked up and lacks kDownloadRight, and then also notes its
// name for the message that OnDownBtnClicked shows after the loop.
bool RecordDownload::MayDownload(CHN_ID channel)
{
    // A channel the library does not know goes on to it, which refuses it.
    CChannelBean bean;
    if (CServiceManager::GetInstance()->GetChnInfo(channel, bean) != 0
        || (bean.rights & kDownloadRight)) {
        return true;
    }
    // A channel without a name is listed by its id, so the message does not contain a blank entry.
    const QString name = bean.name.empty() ? QString::number(channel)
                                           : QString::fromStdString(bean.name);
    // Several checked rows may belong to one channel; its name is still listed once.
    if (!m_refused.contains(name))
        m_refused << name;
    return false;
}

// Starts one task and tells whether it was accepted. An error counts after the second try at the
// centre, if there was one, so a refusal that the centre makes good leaves no trace in m_failure.
bool RecordDownload::StartTask(CHN_ID channel, tagRecordSrc source, tagRecordType type, int start,
                               int end, int speed)
{
    int rc = m_starter(channel, source, type, start, end, tagDownloadSpeed(speed));
    // As the page's search of the device found it.
    if (AskCentreInstead(source, rc))
        rc = m_starter(channel, SVC_RECORD_SRC_CENTER, type, start, end, tagDownloadSpeed(speed));
    // Later errors do not replace the first, so a click ends in one error message however many
    // rows failed.
    if (rc != 0 && m_failure == 0)
        m_failure = rc;
    return rc == 0;
}

void RecordDownload::OnDownBtnClicked()
{
    const int speed = GetDownloadSpeed();
    bool started = false;
    // The dialog stays open when nothing started, so names and errors left from the last click
    // would otherwise be reported again.
    m_refused.clear();
    m_failure = 0;
    if (m_tabButtons[PAGE_FILE]->isChecked())
        DownloadByFile(speed, started);
    else if (m_tabButtons[PAGE_TIME]->isChecked())
        DownloadByTime(speed, started);
    else if (m_tabButtons[PAGE_TAG]->isChecked())
        DownloadByTag(speed, started);
    else
        DownloadByLock(speed, started);
    if (!m_refused.isEmpty()) {
        showPop(0, tr("No right to download the recordings of: %1")
                       .arg(m_refused.join(QStringLiteral(", "))));
    }
    // A start the library refused queued nothing: it is reported, and does
    // not close the dialog as if it had.
    if (m_failure != 0)
        showPop(0, TxtErrCode::GetInstance()->GetErrText(m_failure));
    // One started task is enough to store the speed and close. With three rows started and one
    // refused, the messages above appear and the dialog still closes.
    if (started) {
        SaveDownloadSpeed();
        accept();
        return;
    }
    // Left out after a refusal or a failure, since rows had then been chosen and the reason has
    // been shown.
    if (m_refused.isEmpty() && m_failure == 0)
        showPop(0, tr("Please select at least one item."));
}

void RecordDownload::DownloadByFile(int speed, bool& started)
{
    CustomTableWdt* table = m_tables[PAGE_FILE];
    for (int row = 0; row < table->rowCount(); ++row) {
        if (!table->IsRowChecked(row))
            continue;
        bool found = false;
        const CHN_ID channel = cellValue(table, row, FILE_CHANNEL, &found);
        // A checked row without its channel cell ends the loop. Tasks started for earlier rows go
        // on, and started still tells the caller about them.
        if (!found) {
            UiLog(4, "UI/record_download", __LINE__, QStringLiteral("pItem is null"));
            return;
        }
        if (!MayDownload(channel))
            continue;
        // StartTask must stand to the left of ||. With started first, the short circuit would skip
        // the call for the rows after the first success.
        started = StartTask(channel, tagRecordSrc(cellValue(table, row, FILE_SOURCE)),
                            tagRecordType(cellValue(table, row, FILE_TYPE)),
                            int(cellValue(table, row, FILE_START)),
                            int(cellValue(table, row, FILE_END)), speed)
                  || started;
    }
}

void RecordDownload::DownloadByTime(int speed, bool& started)
{
    CustomTableWdt* table = m_tables[PAGE_TIME];
    for (int row = 0; row < table->rowCount(); ++row) {
        if (!table->IsRowChecked(row))
            continue;
        auto* startEdit = qobject_cast<CustomDateTimeEdit*>(table->GetCellWidget(row, 1));
        auto* endEdit = qobject_cast<CustomDateTimeEdit*>(table->GetCellWidget(row, 2));
        if (!startEdit || !endEdit) {
            UiLog(4, "UI/record_download", __LINE__, QStringLiteral("pDateTime is null"));
            return;
        }
        // The edits have no channel of their own; the times are converted for the channel of the
        // current recording, which all rows on this page share.
        const int start = LocalToDevTime(m_channel, startEdit->dateTime(), 0);
        const int end = LocalToDevTime(m_channel, endEdit->dateTime(), 0);
        // Rows are checked and started one by one. If the first row is fine and the second is
        // reversed, the first is already under way when this returns.
        if (start >= end) {
            showPop(1, tr("The start time should be earlier than the end time."));
            return;
        }
        // Returns where the other pages go on to the next row: the channel is the same for all
        // rows, so the answer would be too.
        if (!MayDownload(m_channel))
            return;
        // The type comes from the current recording, and the device is asked first; StartTask may
        // turn to the centre afterwards.
        started = StartTask(m_channel, SVC_RECORD_SRC_DEVICE, tagRecordType(m_recordType), start,
                            end, speed)
                  || started;
    }
}

void RecordDownload::DownloadByTag(int speed, bool& started)
{
    CustomTableWdt* table = m_tables[PAGE_TAG];
    for (int row = 0; row < table->rowCount(); ++row) {
        if (!table->IsRowChecked(row))
            continue;
        const CHN_ID channel = cellValue(table, row, TAG_CHANNEL);
        const qint64 time = cellValue(table, row, TAG_TIME);
        // Reads the seconds of this row. A missing field, or text that is not a number, counts as
        // 0, so the clip then starts or ends at the tag itself.
        auto seconds = [&](int column) {
            auto* edit = qobject_cast<QLineEdit*>(table->GetCellWidget(row, column));
            return edit ? edit->text().toInt() : 0;
        };
        if (!MayDownload(channel))
            continue;
        // A tag at 1000 with 30 seconds on both sides asks for 970 to 1030. Tags are requested
        // from the centre and for all recording types.
        started = StartTask(channel, SVC_RECORD_SRC_CENTER, RECORD_TYPE_ALL,
                            int(time - seconds(TAG_BEFORE)), int(time + seconds(TAG_AFTER)), speed)
                  || started;
    }
}

void RecordDownload::DownloadByLock(int speed, bool& started)
{
    CustomTableWdt* table = m_tables[PAGE_LOCK];
    for (int row = 0; row < table->rowCount(); ++row) {
        if (!table->IsRowChecked(row))
            continue;
        const CHN_ID channel = cellValue(table, row, LOCK_CHANNEL);
        if (!MayDownload(channel))
            continue;
        // The range is the lock's own start and end, with nothing added around it, and like a tag
        // it is requested from the centre.
        started = StartTask(channel, SVC_RECORD_SRC_CENTER, RECORD_TYPE_ALL,
                            int(cellValue(table, row, LOCK_START)),
                            int(cellValue(table, row, LOCK_END)), speed)
                  || started;
    }
}

void RecordDownload::SaveDownloadSpeed()
{
    // m_recordParam takes over the record as just read from the settings, with the new speed in
    // it.
    SaveDownloadSpeedSetting(GetDownloadSpeed(), m_recordParam);
}

#include "moc_record_download.cpp"
#include "skin/style_ids.h"
