/*
 * Searches a recorder's cross-line and intrusion alarms and shows them a page at a time as tiles
 * or as a list, with the selected alarm's picture and recording beside them. A search copies the
 * condition into m_cond, and m_search reads the pages and the total off the GUI thread; each page
 * lands in m_records, which grid, list, viewer and export share. LinkPicture shows a record and
 * has m_lookup find its recording, which LinkRecording hands to the player. A new search,
 * selection or clearing supersedes a lookup still awaited. Two flags, one for the picture and one
 * for the player, drive a common full-screen layout.
 */
#include "behavior/behavior_form.h"

#include "behavior/behavior_chn_panel.h"
#include "behavior/behavior_export.h"
#include "behavior/behavior_model.h"
#include "behavior/behavior_pictures.h"
#include "behavior/common_video_play_wdt.h"
#include "common/client_log.h"
#include "common/record_paged_search.h"
#include "common/service.h"
#include "common/superseding_worker.h"
#include "dialogs/pop_info.h"
#include "dialogs/pop_msg.h"
#include "dialogs/progress_bar_dialog.h"
#include "skin/style_sheet.h"
#include "skin/txt_err_code.h"
#include "skin/txt_rc.h"
#include "texts/behavior_texts.h"
#include "widgets/custom_btn.h"
#include "widgets/page_bar.h"
#include "widgets/scope_select_wgt.h"
#include "widgets/show_picture_widget.h"
#include "widgets/tableview_ex.h"

#include "pane/video_background.h"

#include "svc_sys_config.h"

#include <QApplication>
#include <QBuffer>
#include <QButtonGroup>
#include <QDateTime>
#include <QDesktopWidget>
#include <QDir>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QImageReader>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPointer>
#include <QRadioButton>
#include <QSplitter>
#include <QStackedWidget>
#include <QVBoxLayout>

#include <memory>

namespace {

// The page bar and the search both take this size, so that the page number worked out from the
// bar's offset is the search's own.
constexpr int kBehaviorPageSize = 12;
// The code whose text tells the operator that a search found no records.
constexpr int kBehaviorNoImage = 2133;
// The recording of an alarm runs from this many seconds before it to as many after.
constexpr int kBehaviorClipSeconds = 5;
// The widest the player and picture column may be outside full screen.
constexpr int kBehaviorRightWidth = 328;

// In this form type 0 goes with failures, 1 with something the operator has to do first, and 2
// with a success, which may bring a folder and a path to open.
void behaviorPop(int type, const QString& text, const QString& folder = QString(),
                 const QString& openPath = QString())
{
    PopInfo::GetInstance()->ShowMsg(PopMsg(type, text, folder, -1, openPath));
}

QString behaviorErrText(int code)
{
    return TxtErrCode::GetInstance()->GetErrText(code);
}

} // namespace

BehaviorForm::BehaviorForm(QWidget* parent)
    : PageForm(parent)
{
    // The widgets come first, as the lines below use them. The panel is loaded last: its
    // clear_query_results signal leads to ClearResults, which needs m_lookup.
    BuildForm();
    m_search = new RecordPagedSearch(this);
    m_lookup = new SupersedingWorker(QStringLiteral("alarm recording"), this);
    connect(m_search, &RecordPagedSearch::pageRead, this, &BehaviorForm::OnPageRead);
    connect(m_search, &RecordPagedSearch::counted, this, &BehaviorForm::OnCounted);
    connect(m_search, &RecordPagedSearch::busyChanged, this, &BehaviorForm::OnBusyChanged);
    SetLinkCtrlEnabled(false, false);
    m_panel->Reload();
}

BehaviorForm::~BehaviorForm()
{
    m_search->Stop();
    // The export thread has no parent, so the form deletes it. It is asked to stop first, which
    // lets the wait end after the current slice and not after the whole export.
    if (m_export) {
        m_export->OnSetExportStop(true);
        m_export->StopAndWait();
        delete m_export;
    }
}

// Builds the channel column on the left and, on the right, the search conditions above the results
// and the player and picture column. The frames kept as members are those that the full-screen
// layout later hides or shows.
void BehaviorForm::BuildForm()
{
    setObjectName(QStringLiteral("BehaviorForm"));
    auto* outer = new QHBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);
    auto* splitter = new QSplitter(Qt::Horizontal, this);
    splitter->setHandleWidth(0);
    outer->addWidget(splitter);

    auto* left = new QFrame(splitter);
    m_channelFrame = left;
    left->setObjectName(QStringLiteral("BehPanelBackgroud"));
    left->setMinimumWidth(262);
    auto* leftBox = new QVBoxLayout(left);
    leftBox->setContentsMargins(10, 10, 10, 0);
    auto* title = new QPushButton(tr("Channel"), left);
    title->setObjectName(QStringLiteral("PanelCtrl"));
    leftBox->addWidget(title);
    m_panel = new BehaviorChannelPanel(left);
    leftBox->addWidget(m_panel, 1);
    // Results belong to the device they were searched on, so the panel can have them dropped.
    connect(m_panel, &TreePanel::clear_query_results, this, &BehaviorForm::OnClearQueryResults);

    auto* right = new QFrame(splitter);
    right->setObjectName(QStringLiteral("BehTopRightFrame"));
    auto* rightBox = new QVBoxLayout(right);
    rightBox->setContentsMargins(0, 0, 0, 0);
    rightBox->setSpacing(0);
    splitter->setStretchFactor(0, 3);
    splitter->setStretchFactor(1, 8);

    // Search time and its quick ranges.
    m_timeFrame = new QFrame(right);
    m_timeFrame->setObjectName(QStringLiteral("AlarmTimeFrame"));
    auto* timeRow = new QHBoxLayout(m_timeFrame);
    timeRow->setContentsMargins(15, 10, 0, 0);
    timeRow->addWidget(new QLabel(tr("Search Time"), right));
    m_range = new CScopeSelectWgt(right);
    timeRow->addWidget(m_range);
    timeRow->addSpacing(29);
    auto quick = [&](const QString& text) {
        auto* b = new CustomLinkBtn(right);
        b->setText(text);
        b->setCheckable(true);
        b->setObjectName(QStringLiteral("QuickSearchBtn"));
        timeRow->addWidget(b);
        timeRow->addSpacing(18);
        return b;
    };
    m_btnToday = quick(tr("Today"));
    m_btnLast3 = quick(tr("Last 3 days"));
    m_btnLast7 = quick(tr("Last 7 days"));
    timeRow->addStretch();
    rightBox->addWidget(m_timeFrame);
    // On clicked, so that Space on a focused button and click() set the
    // range as a mouse does.
    const std::pair<QPushButton*, int> daysBack[] = {
        {m_btnToday, 0}, {m_btnLast3, 2}, {m_btnLast7, 6}};
    // A structured binding cannot be captured by name in C++17, hence the copies b = b and days =
    // days.
    for (const auto& [b, days] : daysBack) {
        connect(b, &QPushButton::clicked, this, [this, b = b, days = days] {
            // The range is set before the buttons are marked: if setting it raises timeChanged,
            // that slot unchecks all three, and only marks made afterwards remain.
            QuickRange(days);
            for (QPushButton* other : {m_btnToday, m_btnLast3, m_btnLast7})
                other->setChecked(other == b);
        });
    }
    // A range changed by other means matches none of the quick buttons any more, so none stays
    // marked.
    connect(m_range, &CScopeSelectWgt::timeChanged, this, [this] {
        for (QPushButton* b : {m_btnToday, m_btnLast3, m_btnLast7})
            b->setChecked(false);
    });

    // Alarm type, Search and Reset.
    m_typeFrame = new QFrame(right);
    m_typeFrame->setObjectName(QStringLiteral("AlarmTypeFrame"));
    auto* typeRow = new QHBoxLayout(m_typeFrame);
    typeRow->setContentsMargins(15, 0, 10, 0);
    typeRow->addWidget(new QLabel(tr("Alarm Type"), right));
    m_radioCross = new QRadioButton(tr("Cross Line Detection"), right);
    m_radioIntrusion = new QRadioButton(tr("Intrusion Detection"), right);
    m_radioCross->setChecked(true);
    typeRow->addWidget(m_radioCross);
    typeRow->addWidget(m_radioIntrusion);
    typeRow->addStretch();
    m_btnSearch = new CustomMainBtn(right);
    m_btnSearch->setText(tr("Search"));
    m_btnSearch->setMinimumSize(80, 25);
    m_btnReset = new CustomComBtn(right);
    m_btnReset->setText(tr("Reset"));
    m_btnReset->setMinimumSize(80, 25);
    typeRow->addWidget(m_btnSearch);
    typeRow->addWidget(m_btnReset);
    rightBox->addWidget(m_typeFrame);
    connect(m_btnSearch, &QPushButton::clicked, this, &BehaviorForm::OnSearchBtnClicked);
    connect(m_btnReset, &QPushButton::clicked, this, &BehaviorForm::OnResetBtnClicked);

    auto* bottom = new QHBoxLayout;
    bottom->setSpacing(0);
    rightBox->addLayout(bottom, 1);
    auto* results = new QVBoxLayout;
    bottom->addLayout(results, 1);
    m_resultsFrame = new QFrame(right);
    m_resultsFrame->setObjectName(QStringLiteral("frame_1"));
    auto* resultsBox = new QVBoxLayout(m_resultsFrame);
    resultsBox->setContentsMargins(0, 0, 0, 0);
    resultsBox->setSpacing(0);
    results->addWidget(m_resultsFrame, 1);

    // Export and the two views.
    auto* exportRow = new QHBoxLayout;
    exportRow->setContentsMargins(13, 10, 10, 10);
    m_btnExport = new CustomIconBtn(right);
    m_btnExport->setText(tr("Export"));
    m_btnExport->setMinimumSize(80, 30);
    exportRow->addWidget(m_btnExport);
    exportRow->addStretch();
    m_btnPic = new CustomBtn(right);
    m_btnPic->setObjectName(QStringLiteral("BehImageBtn"));
    m_btnPic->setToolTip(tr("Image"));
    m_btnTable = new CustomBtn(right);
    m_btnTable->setObjectName(QStringLiteral("BehTableBtn"));
    m_btnTable->setToolTip(tr("List"));
    // The group keeps exactly one of the two view buttons checked, in step with the page of
    // m_stack that its click selects.
    m_modeGroup = new QButtonGroup(this);
    m_modeGroup->setExclusive(true);
    for (QPushButton* b : {m_btnPic, m_btnTable}) {
        b->setFixedSize(30, 30);
        b->setCheckable(true);
        m_modeGroup->addButton(b);
        exportRow->addWidget(b);
    }
    m_btnPic->setChecked(true);
    resultsBox->addLayout(exportRow);
    connect(m_btnExport, &QPushButton::clicked, this, &BehaviorForm::OnExportBtnClicked);
    connect(m_btnPic, &QPushButton::clicked, this, &BehaviorForm::OnBtnPicClicked);
    connect(m_btnTable, &QPushButton::clicked, this, &BehaviorForm::OnBtnTableClicked);

    m_stack = new QStackedWidget(right);
    m_grid = new BehaviorFormPicTableWidget(m_stack);
    m_list = new TableViewEx(m_stack);
    m_list->setSelectionMode(QAbstractItemView::SingleSelection);
    m_list->setFrameShape(QFrame::NoFrame);
    // The model is given the address of m_records. The form therefore changes that list in place
    // and calls RefreshModel after each change.
    m_model = new BehaviorFormModelEx(m_list, &m_records, this);
    m_list->setModel(m_model);
    for (int c = 0; c < 4; ++c)
        m_list->setColumnWidth(c, 200);
    m_list->horizontalHeader()->setStretchLastSection(true);
    m_stack->addWidget(m_grid);
    m_stack->addWidget(m_list);
    m_stack->setCurrentWidget(m_grid);
    resultsBox->addWidget(m_stack, 1);
    connect(m_grid, &QTableWidget::cellClicked, this, &BehaviorForm::OnCellClicked);
    // A list row is the record's index as it stands, while a click in the grid must first be
    // turned into one by OnCellClicked.
    connect(m_list, &QTableView::clicked, this,
            [this](const QModelIndex& index) { OnLinkPicture(index.row()); });

    m_pageBar = new CommonPageWdt(right);
    // With a single page size there is nothing to choose, so the choice is hidden.
    m_pageBar->SetPerPageOptions({kBehaviorPageSize});
    m_pageBar->SetPerPageVisible(false);
    m_pageBar->hide();
    results->addWidget(m_pageBar);
    connect(m_pageBar, &CommonPageWdt::sigPageChange, this, &BehaviorForm::OnPageChangeSearch);

    // The thin divider that folds the column beside it away and back.
    m_dividerFrame = new QFrame(right);
    m_dividerFrame->setObjectName(QStringLiteral("BehRightHideFrame"));
    m_dividerFrame->setFixedWidth(10);
    m_dividerFrame->setMinimumHeight(80);
    auto* dividerBox = new QVBoxLayout(m_dividerFrame);
    dividerBox->setContentsMargins(0, 0, 0, 0);
    dividerBox->addStretch();
    m_btnDivider = new QPushButton(m_dividerFrame);
    m_btnDivider->setObjectName(QStringLiteral("btnHideVertical"));
    m_btnDivider->setFixedSize(10, 80);
    // Checked means that the column is shown; OnbtnDividerClicked and ResetCondition keep button
    // and column in step.
    m_btnDivider->setCheckable(true);
    m_btnDivider->setChecked(true);
    dividerBox->addWidget(m_btnDivider);
    dividerBox->addStretch();
    bottom->addWidget(m_dividerFrame);
    connect(m_btnDivider, &QPushButton::clicked, this, &BehaviorForm::OnbtnDividerClicked);

    // The selected alarm's recording, its picture and the picture's buttons.
    auto* pictureColumn = new QFrame(right);
    m_rightFrame = pictureColumn;
    pictureColumn->setObjectName(QStringLiteral("BehPlayBackFrame"));
    // UpdateFullScreenLayout lifts this limit while the picture or the recording fills the screen.
    pictureColumn->setMaximumWidth(kBehaviorRightWidth);
    auto* pictureBox = new QVBoxLayout(pictureColumn);
    pictureBox->setContentsMargins(1, 1, 1, 0);
    pictureBox->setSpacing(1);
    m_player = new CommonVideoPlayWdt(pictureColumn);
    m_player->setObjectName(QStringLiteral("oPlaybackPanel"));
    pictureBox->addWidget(m_player, 5);
    m_picLabelFrame = new QFrame(pictureColumn);
    m_picLabelFrame->setObjectName(QStringLiteral("BehPicLabelFrame"));
    auto* labelRow = new QHBoxLayout(m_picLabelFrame);
    labelRow->setContentsMargins(10, 0, 0, 0);
    auto* label = new QLabel(tr("Alarm Image"), m_picLabelFrame);
    label->setObjectName(QStringLiteral("BehPicLabel"));
    labelRow->addWidget(label);
    pictureBox->addWidget(m_picLabelFrame);
    m_picture = new CShowPictureWidget(pictureColumn);
    m_picture->setFocusPolicy(Qt::StrongFocus);
    // An alarm picture is evidence: shown whole, never stretched.
    m_picture->SetKeepAspectRatio(true);
    pictureBox->addWidget(m_picture, 6);
    m_pictureCtrl = new QFrame(pictureColumn);
    m_pictureCtrl->setObjectName(QStringLiteral("BehCtrlBackgroud"));
    m_pictureCtrl->setMaximumHeight(46);
    auto* ctrlRow = new QHBoxLayout(m_pictureCtrl);
    ctrlRow->addStretch();
    m_btnPicSave = new CustomBtn(m_pictureCtrl);
    m_btnPicSave->setObjectName(QStringLiteral("btnSavePanel"));
    m_btnPicSave->setFixedSize(24, 24);
    m_btnPicSave->setToolTip(tr("Save"));
    ctrlRow->addWidget(m_btnPicSave);
    m_btnPicFullScreen = new CustomBtn(m_pictureCtrl);
    m_btnPicFullScreen->setObjectName(QStringLiteral("btnFullScreen"));
    m_btnPicFullScreen->setFixedSize(24, 24);
    m_btnPicFullScreen->setCheckable(true);
    m_btnPicFullScreen->setToolTip(tr("Full Screen"));
    ctrlRow->addWidget(m_btnPicFullScreen);
    pictureBox->addWidget(m_pictureCtrl);
    // The strip the picture bar leaves in full screen: the mouse entering it
    // brings the bar back.
    m_picBlank = new QFrame(pictureColumn);
    m_picBlank->setObjectName(QStringLiteral("blankframe"));
    m_picBlank->setFixedHeight(5);
    m_picBlank->hide();
    pictureBox->addWidget(m_picBlank);
    // eventFilter swaps these two: leaving the bar hides it and shows the strip, entering the
    // strip does the reverse.
    m_pictureCtrl->installEventFilter(this);
    m_picBlank->installEventFilter(this);
    bottom->addWidget(pictureColumn);
    connect(m_btnPicSave, &QPushButton::clicked, this, &BehaviorForm::OnBtnPicDownloadClicked);
    connect(m_btnPicFullScreen, &QPushButton::clicked, this,
            &BehaviorForm::OnBtnPicFullScreenClicked);
    connect(m_player, &CommonVideoPlayWdt::btnPlayBackFullScreenClicked, this,
            &BehaviorForm::OnBtnBackFullScreenClicked);
    connect(m_picture, &CShowPictureWidget::linkPictureRow, this, &BehaviorForm::OnLinkPicture);
}

// Gives a folder path that does not exist yet, named after the time: "20240305101500", then
// "20240305101500_2", "20240305101500_3" and so on while the name is taken. It only picks the
// name; the caller creates the folder.
QString BehaviorForm::ExportFolder(const QString& parent, const QDateTime& when)
{
    const QString stamp = when.toString(QStringLiteral("yyyyMMddHHmmss"));
    const QDir dir(parent);
    QString name = stamp;
    for (int n = 2; dir.exists(name); ++n)
        name = QStringLiteral("%1_%2").arg(stamp).arg(n);
    return dir.filePath(name);
}

// Busy while either a page search or the lookup of a recording is under way.
bool BehaviorForm::IsFetching() const
{
    return m_search->IsBusy() || m_lookup->IsBusy();
}

void BehaviorForm::RefreshPage()
{
    // The search is stopped along with the clearing, since a page arriving later would fill the
    // emptied view again.
    m_search->Stop();
    ClearResults();
    ResetCondition();
    m_panel->ResetDeviceSelection();
}

void BehaviorForm::ResetPage()
{
    OnResetBtnClicked();
}

// Does what RefreshPage does but leaves the device selection in the panel alone.
void BehaviorForm::OnResetBtnClicked()
{
    m_search->Stop();
    ClearResults();
    ResetCondition();
}

// Acts only while the picture is in full screen, where either the bar or the strip shows. Each
// event is still passed on, so the watched frames go on working as usual.
bool BehaviorForm::eventFilter(QObject* watched, QEvent* event)
{
    if (m_picFullScreen) {
        if (watched == m_pictureCtrl
            && (event->type() == QEvent::Leave || event->type() == QEvent::WindowDeactivate)) {
            m_pictureCtrl->hide();
            m_picBlank->show();
        } else if (watched == m_picBlank && event->type() == QEvent::Enter) {
            m_pictureCtrl->show();
            m_picBlank->hide();
        }
    }
    return PageForm::eventFilter(watched, event);
}

void BehaviorForm::showEvent(QShowEvent* event)
{
    PageForm::showEvent(event);
    // The warm-up is handed over once, with the first show; later shows end here.
    if (m_searchThreadPrepared)
        return;
    m_searchThreadPrepared = true;
    // While the page is idle its search thread decodes a camera picture,
    // whole and as a tile, as a page's pictures are: the first search then
    // does not pay for the decoder's first use. Twice: the first round's
    // large buffers come straight from the system and, once given back, make
    // the allocator keep such buffers on the thread's heap; the second round
    // grows that heap, which then stays for the first search.
    m_search->Prepare([]() {
        // A made-up picture of full HD size stands for a camera's. The function captures nothing,
        // so it does not depend on the form while it runs on the other thread.
        QImage sample(1920, 1080, QImage::Format_RGB32);
        sample.fill(Qt::darkGray);
        QByteArray bytes;
        {
            QBuffer buffer(&bytes);
            buffer.open(QIODevice::WriteOnly);
            sample.save(&buffer, "JPG", 85);
        }
        // Gives back the sample's 8,294,400 bytes (1920 x 1080 pixels of 4 bytes) before the
        // decoding rounds begin.
        sample = QImage();
        for (int round = 0; round < 2; ++round) {
            // The tile itself is not needed; only the decoding work counts.
            BehaviorShowPicture::Thumbnail(bytes);
            QImage whole;
            whole.loadFromData(bytes);
        }
    });
}

// Covers whole calendar days, today included. With daysBack 2 on the 10th the range runs from the
// 8th at 00:00:00 to the 10th at 23:59:59, which makes the three days of the button.
void BehaviorForm::QuickRange(int daysBack)
{
    const QDate today = QDateTime::currentDateTime().date();
    m_range->SetTimeRange(QDateTime(today.addDays(-daysBack), QTime(0, 0, 0)),
                          QDateTime(today, QTime(23, 59, 59)));
}

// Tells the operator of the first condition that fails and returns false. It changes nothing, so a
// refused search leaves the results on show as they are.
bool BehaviorForm::CheckCondition()
{
    QList<qint64> channels;
    m_panel->GetCheckedChannels(channels, false);
    if (channels.isEmpty()) {
        behaviorPop(1, tr("Please select at least one channel."));
        return false;
    }
    QDateTime start;
    QDateTime end;
    m_range->GetTimeRange(start, end);
    // Equal times are refused too, as the range would be empty.
    if (!(start < end)) {
        behaviorPop(0, tr("The start time should be earlier than the end time."));
        return false;
    }
    return true;
}

// Copies the widgets' state into m_cond, m_deviceName and m_alarmType. Later steps, the export
// among them, use these copies, so changing the widgets after a search does not change what gets
// exported.
void BehaviorForm::GetStartCond()
{
    m_panel->GetSelectedDeviceName(m_deviceName);
    QList<qint64> channels;
    m_panel->GetCheckedChannels(channels, false);
    // Starts from a fresh condition, so that no channel of an earlier search remains in the list.
    m_cond = CBehaviorStartCond();
    for (qint64 c : qAsConst(channels))
        m_cond.chnIds.append(c);
    m_cond.chnCount = m_cond.chnIds.size();
    QDateTime start;
    QDateTime end;
    m_range->GetTimeRange(start, end);
    m_cond.begin = uint32_t(start.toSecsSinceEpoch());
    m_cond.end = uint32_t(end.toSecsSinceEpoch());
    m_alarmType = m_radioIntrusion->isChecked() ? ALARM_TYPE_INTRUSION : ALARM_TYPE_CROSS_LINE;
}

void BehaviorForm::OnSearchBtnClicked()
{
    // A search under way gives way to this one: its results are dropped.
    if (!CheckCondition())
        return;
    // Clearing must come before GetStartCond, because ClearResults also empties the channels in
    // m_cond.
    ClearResults();
    SetLinkCtrlEnabled(false, false);
    m_pageBar->SetCurrentPage(1);
    GetStartCond();
    // The jobs run on the search's thread and get their own copies, as the form's fields may
    // change under a newer click. The QPointer lets show find out whether the form still exists.
    const tagAlarmType type = m_alarmType;
    const CBehaviorStartCond cond = m_cond;
    const std::string device = m_deviceName;
    QPointer<BehaviorForm> self(this);
    RecordPagedSearch::PageJob readPage =
        [self, type, cond, device](const CRecordPageQuery& request, CRecordPageSpan& span,
                                   std::function<void()>& show) {
            std::list<CBehaviorPicInfo> found;
            const int rc = svc()->BehaviorGetRecordPage(type, cond, request, found, span);
            // Rows, tiles and first picture are held by shared pointers: the show function takes
            // them along after this job has returned, without copying the lists.
            auto rows = std::make_shared<QList<CBehaviorBean>>();
            for (const CBehaviorPicInfo& r : found)
                rows->append(BehaviorExportThread::ToBean(r, device, type));
            // The tiles' pictures are made here, not by the page's fill on
            // the GUI thread.
            auto thumbnails = std::make_shared<QList<QImage>>();
            for (const CBehaviorBean& bean : qAsConst(*rows))
                thumbnails->append(BehaviorShowPicture::Thumbnail(bean.picture.bytes));
            // The page shows its first record's picture whole.
            auto first = std::make_shared<QImage>();
            // With no records, or with bytes that do not decode, the image stays null, and
            // LinkPicture then falls back on the record's own bytes.
            if (!rows->isEmpty())
                first->loadFromData(rows->first().picture.bytes);
            // Puts the finished page in place in one step. The records must be set before
            // RefreshView, which reads them, and the old picture and selection go first because
            // they belong to the page before.
            show = [self, rows, thumbnails, first]() {
                if (!self)
                    return;
                self->m_records = *rows;
                self->m_thumbnails = *thumbnails;
                self->m_firstPicture = *first;
                self->m_picture->ClearPicture();
                self->SetLinkCtrlEnabled(false, false);
                self->m_selected = -1;
                self->RefreshView();
            };
            return rc;
        };
    // The total is counted by a job of its own, and OnCounted passes it to the page bar.
    RecordPagedSearch::CountJob count = [type, cond](unsigned int& total) {
        return svc()->BehaviorCountRecords(type, cond, total);
    };
    m_search->Start(readPage, count, kBehaviorPageSize);
}

// Only an empty first page means that the search found nothing; an empty later page gets no
// message.
void BehaviorForm::OnPageRead(int page, int rc)
{
    if (rc != 0) {
        behaviorPop(0, behaviorErrText(rc));
        return;
    }
    if (page == 1 && m_records.isEmpty()) {
        m_pageBar->hide();
        behaviorPop(0, behaviorErrText(kBehaviorNoImage));
    }
}

void BehaviorForm::OnCounted(unsigned int total, int rc)
{
    // A failed search says so once, with its first page.
    if (rc != 0)
        return;
    m_pageBar->SetTotalCount(int(total));
    // The bar shows itself with a total; a full-screen view keeps it hidden.
    if (m_picFullScreen || m_playFullScreen)
        m_pageBar->hide();
}

void BehaviorForm::OnBusyChanged(bool busy)
{
    // The results show that a search is under way; the conditions and the
    // Search button stay usable, so that a newer search can replace it.
    if (busy)
        m_resultsFrame->setCursor(Qt::BusyCursor);
    else
        m_resultsFrame->unsetCursor();
    setProperty("busy", busy);
}

// Turns the bar's record offset into a page number: start 24 with count 12 gives page 3.
void BehaviorForm::OnPageChangeSearch(int start, int count)
{
    // Without results there is no search to page through, for instance after ClearResults has set
    // the total to 0.
    if (m_pageBar->GetTotalCount() < 1)
        return;
    // The test of count also keeps the division from running with zero; page 1 is then taken.
    m_search->GoToPage(count > 0 ? start / count + 1 : 1);
}

// Brings both views up to date with m_records, whichever is visible, then shows the first record.
void BehaviorForm::RefreshView()
{
    m_model->RefreshModel();
    m_grid->Fill(m_records, m_thumbnails);
    QImage first;
    // Takes the decoded picture out of the member, so that a later refresh cannot show it for
    // another page.
    first.swap(m_firstPicture);
    if (m_records.isEmpty())
        return;
    // A new page shows its first record. The list selects its row; the grid
    // only marks its tile and leaves the page without a selection until the
    // operator picks a record.
    LinkPicture(0, std::move(first));
    // LinkPicture has just set the selection to 0; in the grid view it is taken back.
    if (m_stack->currentWidget() == m_grid)
        m_selected = -1;
}

// Shows a record by its row, wrapping at the ends: with 12 records, row 12 becomes 0 and row -1
// becomes 11.
void BehaviorForm::OnLinkPicture(int row)
{
    if (m_records.isEmpty())
        return;
    // The viewer's previous and next step one past either end of the page:
    // they wrap around within it.
    if (row < 0)
        row = m_records.size() - 1;
    else if (row >= m_records.size())
        row = 0;
    LinkPicture(row, QImage());
}

// Shows one record everywhere: picture, tile, list row and, once found, its recording. A null
// picture means that the viewer gets the record's bytes; an image decoded beforehand saves that
// work on the GUI thread. A row outside the page changes nothing.
void BehaviorForm::LinkPicture(int row, QImage picture)
{
    if (row < 0 || row >= m_records.size())
        return;
    m_selected = row;
    if (picture.isNull())
        m_picture->SetPictureData(row, m_records[row].picture.bytes);
    else
        m_picture->SetPictureImage(row, std::move(picture));
    // Both views are marked, so that switching between them keeps the place. selectRow raises no
    // clicked signal, so this does not lead back into OnLinkPicture.
    m_grid->Select(row);
    m_list->selectRow(row);
    // The recording is looked up on the lookup's thread, as it may reach the
    // device; meanwhile nothing can be played. Only the answer for the
    // record selected last reaches the player: a newer selection or search
    // drops the older ones. The recording of the record selected before
    // stops at once.
    m_player->ClosePlay();
    SetLinkCtrlEnabled(false, true);
    m_lookup->Supersede();
    // A copy, because m_records may hold another page by the time the answer comes.
    const CBehaviorBean record = m_records.at(row);
    // The work is split in two: the search for the recording touches no widget, and the function
    // it returns hands the answer to the player. Playing is enabled only if LinkRecording returns
    // 0.
    m_lookup->Post([this, record]() -> std::function<void()> {
        const AlarmRecording recording = FindAlarmRecording(record);
        return [this, record, recording]() {
            SetLinkCtrlEnabled(LinkRecording(record, recording) == 0, true);
        };
    });
}

void BehaviorForm::OnCellClicked(int row, int column)
{
    if (m_records.isEmpty())
        return;
    // Tiles fill the grid row by row, so the first cell of row 1 has the index kColumns.
    const int index = row * BehaviorFormPicTableWidget::kColumns + column;
    if (index >= 0 && index < m_records.size()) {
        // A record is shown only while its camera's device is online: its
        // recording lives there. Otherwise the tile stays marked but nothing
        // of the record is shown, and the selection stays as it was.
        m_grid->Select(index);
        CDeviceBean device;
        int rc = svc()->DevGetElement(m_records[index].chnId, device);
        // An offline device has no error code of its own here; 1 sends it down the same path as a
        // failed query.
        if (rc == 0 && !SvcIsOnlineStatus(device.status))
            rc = 1;
        if (rc != 0) {
            // An answer still awaited for the record shown before must not bring its recording
            // back.
            m_lookup->Supersede();
            m_picture->ClearPicture();
            m_player->ClosePlay();
            SetLinkCtrlEnabled(false, false);
            behaviorPop(0, behaviorErrText(rc));
            return;
        }
        LinkPicture(index, QImage());
        return;
    }
    // An empty cell of the last row selects nothing: what the record before
    // showed goes, and so does an answer still awaited for it.
    m_lookup->Supersede();
    m_grid->Select(-1);
    m_list->clearSelection();
    m_picture->ClearPicture();
    m_player->ClosePlay();
    SetLinkCtrlEnabled(false, false);
    m_selected = -1;
}

// Switches to the tiles and fills them again from the current page. The selection carries over
// from the list if there is one.
void BehaviorForm::OnBtnPicClicked()
{
    m_stack->setCurrentWidget(m_grid);
    m_grid->Fill(m_records, m_thumbnails);
    if (m_selected >= 0) {
        m_grid->Select(m_selected);
    } else if (m_pageBar->GetTotalCount() > 0 && !m_records.isEmpty()) {
        // Without a selection the grid shows its first record, as a new page does.
        LinkPicture(0, QImage());
        // The first record is only shown, not selected, so the selection that LinkPicture made is
        // undone.
        m_selected = -1;
    }
}

void BehaviorForm::OnBtnTableClicked()
{
    m_stack->setCurrentWidget(m_list);
    // The model must know the current rows before one of them can be selected.
    m_model->RefreshModel();
    // A list with results always shows a record: the one selected, else the
    // first.
    if (m_selected >= 0)
        m_list->selectRow(m_selected);
    else if (m_pageBar->GetTotalCount() > 0)
        OnLinkPicture(0);
}

void BehaviorForm::OnBtnPicDownloadClicked()
{
    // The picture on show is saved, whether or not its record is selected.
    const int shown = m_picture->HasPicture() ? m_picture->GetPictureIndex() : -1;
    if (shown < 0 || shown >= m_records.size())
        return;
    CSnapshotParam param;
    svc()->GetSysConfig(SysConfigId::SNAPSHOT, &param);
    QString folder = param.folder;
    // mkpath also succeeds when the folder is already there, so this fails only without a
    // configured folder or when it cannot be created.
    if (folder.isEmpty() || !QDir().mkpath(folder)) {
        behaviorPop(0, tr("Failed to save the image."));
        return;
    }
    // Follows the export's naming rules: a file of that name already in the folder is kept and
    // counts as saved.
    const QString path = BehaviorExportThread::SavePicture(m_records[shown].picture, folder);
    if (path.isEmpty()) {
        behaviorPop(0, tr("Failed to save the image."));
        return;
    }
    behaviorPop(2, tr("Image saved successfully (%1).").arg(QDir::toNativeSeparators(path)),
                QFileInfo(path).absolutePath());
}

// Asks for a folder, makes a new one inside it for this export, and starts the export thread with
// the condition of the last search.
void BehaviorForm::OnExportBtnClicked()
{
    if (m_pageBar->GetTotalCount() <= 0 || m_records.isEmpty()) {
        behaviorPop(1, tr("Please search first."));
        return;
    }
    // The fields filled in below are read by the running thread, so a second click must not reach
    // them.
    if (m_export && m_export->isRunning())
        return;
    const QString parent = m_modal.Folder(this, tr("Export"));
    // An empty path means that no folder was chosen, and nothing is exported.
    if (parent.isEmpty())
        return;
    const QString folder = ExportFolder(parent, QDateTime::currentDateTime());
    if (!QDir().mkpath(folder)) {
        behaviorPop(0, tr("Failed to create the folder %1.").arg(folder));
        return;
    }
    // Thread and progress dialog are created at the first export and reused, so their signals are
    // connected only once.
    if (!m_export) {
        m_export = new BehaviorExportThread;
        // The signals come from the export thread; queued, their slots run on the GUI thread,
        // where they may touch widgets.
        connect(m_export, &SuperExportThread::sig_exprotfinished, this,
                &BehaviorForm::OnExportFinished, Qt::QueuedConnection);
        connect(m_export, QOverload<int>::of(&SuperExportThread::sig_ShowErrMsg), this,
                &BehaviorForm::OnExportError, Qt::QueuedConnection);
        connect(m_export, QOverload<int, QString>::of(&SuperExportThread::sig_ShowErrMsg), this,
                &BehaviorForm::OnExportMessage, Qt::QueuedConnection);
    }
    // Comes after the thread's creation, because the progress signal is connected from m_export.
    if (!m_progress) {
        m_progress = new ProgressBarDialog(this, 100);
        connect(m_progress, &ProgressBarDialog::sig_stop, this, &BehaviorForm::OnStopExport);
        connect(m_export, &SuperExportThread::sig_progress, m_progress,
                &ProgressBarDialog::OnChangeProgress, Qt::QueuedConnection);
    }
    // All inputs are set before start(), after which the thread reads them on its own.
    m_export->strExportFile = QDir(folder).filePath(QStringLiteral("Behavior Records.csv"));
    m_export->nTotalCount = quint32(m_pageBar->GetTotalCount());
    m_export->searchCond = m_cond;
    m_export->deviceStatus = m_panel->GetSelectedDeviceStatus();
    m_export->deviceName = QString::fromStdString(m_deviceName);
    m_export->alarmType = m_alarmType;
    // The page on screen is handed over as well: it is what gets exported when the device is not
    // on line.
    m_export->pageRows = m_records;
    m_progress->ResetProgress(100, true);
    m_export->start();
    m_progress->show();
}

// Only asks for the stop. The thread finishes its current slice, and the dialog is hidden when
// OnExportFinished arrives.
void BehaviorForm::OnStopExport()
{
    if (m_export)
        m_export->OnSetExportStop(true);
}

void BehaviorForm::OnExportFinished(QString file, QString folder, QString openPath, int outcome,
                                    int)
{
    // The dialog goes whatever the outcome. For outcomes other than done or stopped nothing is
    // announced here.
    if (m_progress)
        m_progress->hide();
    // A stopped export ends like a finished one: its file holds the records
    // written until the stop and is offered the same way.
    if (outcome == SuperExportThread::EXPORT_DONE || outcome == SuperExportThread::EXPORT_STOPPED)
        behaviorPop(2, tr("Export finished.") + QLatin1Char('\n') + file, folder, openPath);
}

void BehaviorForm::OnExportError(int code)
{
    behaviorPop(0, behaviorErrText(code));
}

void BehaviorForm::OnExportMessage(int type, QString text)
{
    behaviorPop(type, text);
}

// Drops the results but leaves the time range and the alarm type as the operator set them.
void BehaviorForm::OnClearQueryResults()
{
    ClearResults();
    SetLinkCtrlEnabled(false, false);
    m_pageBar->ResetPage();
}

// Empties all that shows or describes a result: records, tiles, channels of the condition, total,
// picture and selection. The buttons are left to the callers, which follow up with
// SetLinkCtrlEnabled, directly or through ResetCondition.
void BehaviorForm::ClearResults()
{
    // Drops a lookup still awaited, whose answer would otherwise hand the player the recording of
    // a record that is gone.
    m_lookup->Supersede();
    m_records.clear();
    m_thumbnails.clear();
    m_cond.chnIds.clear();
    m_cond.chnCount = 0;
    // The model reads m_records, so it is refreshed only after the list is empty.
    m_model->RefreshModel();
    m_grid->Clear();
    m_pageBar->hide();
    // Without results there is nothing to page through or export.
    m_pageBar->SetTotalCount(0);
    m_picture->ClearPictures();
    m_selected = -1;
}

// Returns to the state of a fresh page: tile view, today's range, cross-line alarms, right column
// shown and its buttons disabled.
void BehaviorForm::ResetCondition()
{
    m_stack->setCurrentWidget(m_grid);
    m_btnPic->setChecked(true);
    for (QPushButton* b : {m_btnToday, m_btnLast3, m_btnLast7})
        b->setChecked(false);
    const QDateTime start(QDate::currentDate(), QTime(0, 0, 0));
    // 86399 seconds are one less than a day of 24 hours, so the range ends at 23:59:59 and stays
    // within today.
    m_range->SetTimeRange(start, start.addSecs(86399));
    m_radioCross->setChecked(true);
    m_rightShown = true;
    m_rightFrame->show();
    m_btnDivider->setChecked(true);
    SetLinkCtrlEnabled(false, false);
    m_pageBar->ResetPage();
}

void BehaviorForm::OnbtnDividerClicked()
{
    m_rightShown = !m_rightShown;
    m_btnDivider->show();
    m_rightFrame->setVisible(m_rightShown);
    m_btnDivider->setChecked(m_rightShown);
}

// play covers the player's controls, pictures the Save, full-screen and step buttons of the
// viewer. UpdateFullScreenLayout later reads the Save button's state back to restore the step
// buttons.
void BehaviorForm::SetLinkCtrlEnabled(bool play, bool pictures)
{
    m_player->SetCtrlEnabled(play);
    m_btnPicSave->setEnabled(pictures);
    m_btnPicFullScreen->setEnabled(pictures);
    m_picture->SetNavButtons(pictures, true);
}

// Looks up the recording and hands it over in one go on the calling thread, so the caller waits
// for the answer. The row is clamped, not wrapped: 15 of 12 records becomes 11. Returns 20 without
// records, else LinkRecording's result.
int BehaviorForm::OnLinkPlayBack(int row)
{
    if (m_records.isEmpty())
        return 20;
    row = qBound(0, row, m_records.size() - 1);
    const CBehaviorBean& record = m_records.at(row);
    return LinkRecording(record, FindAlarmRecording(record));
}

// Gathers all that LinkRecording needs into one value and touches no widget, as it also runs on
// the lookup's thread.
BehaviorForm::AlarmRecording BehaviorForm::FindAlarmRecording(const CBehaviorBean& record)
{
    AlarmRecording recording;
    // Reads back the text that ToBean wrote, with the same pattern.
    recording.at = QDateTime::fromString(QString::fromStdString(record.alarmTime),
                                         QStringLiteral("yyyy-MM-dd hh:mm:ss"));
    // The recordings' times are the device's.
    recording.deviceTime = LocalToDevTime(record.chnId, recording.at, 0);
    // Asks for recordings around the alarm: with a device time of 1000 the search covers 995 to
    // 1005. A failure is kept in rc and reported later by LinkRecording.
    recording.rc = svc()->AvSearchRecord(record.chnId, SVC_RECORD_SRC_DEVICE, RECORD_TYPE_ALL,
                                         recording.deviceTime - kBehaviorClipSeconds,
                                         recording.deviceTime + kBehaviorClipSeconds,
                                         recording.found);
    return recording;
}

// Returns 0 once the player has a record to play, and 1 after a failed search or one without
// recordings; the caller enables playing by that.
int BehaviorForm::LinkRecording(const CBehaviorBean& record, const AlarmRecording& recording)
{
    if (recording.rc != 0) {
        behaviorPop(0, behaviorErrText(recording.rc));
        return 1;
    }
    const std::list<CRecordBean>& found = recording.found;
    const int t = recording.deviceTime;
    m_player->ClosePlay();
    m_player->SetPauseState(false);
    RecSrcMap map;
    map.insert(RECORD_SRC_E(SVC_RECORD_SRC_DEVICE), RECORD_LIST(found.begin(), found.end()));
    // The search's result is handed over even when it is empty, so the player does not keep the
    // records of the alarm before.
    m_player->SetSearchRecords(record.chnId, 0, recording.at.date(), map);
    // The clip of a download is the alarm's ten seconds, not the operator's.
    m_player->SetClipTimeEditable(false);
    if (found.empty())
        return 1;
    // Starts from the first recording found and narrows it to the alarm: for an alarm at 1000, a
    // recording from 600 to 1800 is played from 995 to 1005.
    CRecordBean play = found.front();
    play.chnId = record.chnId;
    play.src = SVC_RECORD_SRC_DEVICE;
    play.type = RECORD_TYPE_ALL;
    play.begin = t - kBehaviorClipSeconds;
    play.end = t + kBehaviorClipSeconds;
    m_player->SetPlayRecord(play);
    return 0;
}

// Escape and the other full-screen button change the state without a click on this one, so its
// check mark is set here and not left to the click.
void BehaviorForm::SetPicFullScreenState(bool on)
{
    m_btnPicFullScreen->setChecked(on);
    m_btnPicFullScreen->setToolTip(on ? tr("Exit Full Screen") : tr("Full Screen"));
}

// Arranges the page from the two full-screen flags alone, so callers must change a flag before
// calling it. At most one of them is set at a time.
void BehaviorForm::UpdateFullScreenLayout()
{
    const bool full = m_picFullScreen || m_playFullScreen;
    // QWIDGETSIZE_MAX is Qt's value for no limit.
    m_rightFrame->setMaximumWidth(full ? QWIDGETSIZE_MAX : kBehaviorRightWidth);
    const QList<QWidget*> hidden = {m_channelFrame, m_dividerFrame, m_timeFrame,
                                    m_typeFrame,    m_pageBar,      m_resultsFrame};
    for (QWidget* w : hidden)
        w->setVisible(!full);
    // The loop above has just shown the page bar along with the rest; without results it has to go
    // again.
    if (!full && m_pageBar->GetTotalCount() <= 0)
        m_pageBar->hide();
    if (m_picFullScreen) {
        m_picture->SetNavButtons(true, true);
        m_picLabelFrame->hide();
        m_player->hide();
        // Full screen starts with the bar hidden; the strip below brings it back when the mouse
        // enters it.
        m_pictureCtrl->hide();
        m_picBlank->show();
    } else if (m_playFullScreen) {
        m_player->SetCtrlHidden(true);
        m_picLabelFrame->hide();
        m_pictureCtrl->hide();
        m_picture->hide();
    } else {
        // Full screen turned the step buttons on; they now follow the Save button again, which
        // still holds the last state from SetLinkCtrlEnabled.
        m_picture->SetNavButtons(m_btnPicSave->isEnabled(), true);
        m_picLabelFrame->show();
        m_player->show();
        m_pictureCtrl->show();
        m_picture->show();
        m_picBlank->hide();
        m_player->SetCtrlHidden(false);
    }
}

// Makes the page a window of its own and covers the screen that its parent is on. It announces the
// change itself, whereas on the way back the callers do so after restoring the layout.
void BehaviorForm::EnterFullScreen()
{
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    // Changing the window flags hides a widget, so it must be shown again afterwards.
    showFullScreen();
    setGeometry(QApplication::desktop()->screenGeometry(parentWidget() ? parentWidget() : this));
    emit sig_full_screen(GetPageId(), true);
}

void BehaviorForm::LeaveFullScreen()
{
    setWindowFlags(Qt::SubWindow);
    setWindowFlags(windowFlags() & ~Qt::FramelessWindowHint);
    // Needed for the same reason as in EnterFullScreen: the page is hidden once its flags have
    // changed.
    showNormal();
}

// Switches the picture's full screen on or off, depending on m_picFullScreen.
void BehaviorForm::OnBtnPicFullScreenClicked()
{
    if (!m_picFullScreen) {
        // The recording's full screen ends first. Both share m_savedFlags, so the player must get
        // its flags back before the field is overwritten below.
        if (m_playFullScreen)
            OnBtnBackFullScreenClicked();
        m_savedFlags = m_pictureCtrl->windowFlags();
        m_picFullScreen = true;
        UpdateFullScreenLayout();
        EnterFullScreen();
        SetPicFullScreenState(true);
        return;
    }
    m_picFullScreen = false;
    LeaveFullScreen();
    // Setting window flags can hide the bar, so the layout that shows it again comes after this.
    m_pictureCtrl->setWindowFlags(m_savedFlags);
    UpdateFullScreenLayout();
    emit sig_full_screen(GetPageId(), false);
    SetPicFullScreenState(false);
}

// The counterpart for the recording: it follows the same steps, but the flags it saves and
// restores are those of the player's control bar.
void BehaviorForm::OnBtnBackFullScreenClicked()
{
    if (!m_playFullScreen) {
        if (m_picFullScreen)
            OnBtnPicFullScreenClicked();
        // Set before UpdateFullScreenLayout, which chooses the layout by this flag.
        m_playFullScreen = true;
        m_savedFlags = m_player->GetCtrlBarWindowFlags();
        UpdateFullScreenLayout();
        EnterFullScreen();
        m_player->SetFullScreenState(true);
        return;
    }
    m_playFullScreen = false;
    LeaveFullScreen();
    m_player->SetCtrlBarWindowFlags(m_savedFlags);
    UpdateFullScreenLayout();
    emit sig_full_screen(GetPageId(), false);
    m_player->SetFullScreenState(false);
}

void BehaviorForm::keyReleaseEvent(QKeyEvent* event)
{
    // Escape leaves the picture's full screen first, then the recording's;
    // key releases stop here.
    if (event->key() == Qt::Key_Escape) {
        if (m_picFullScreen)
            OnBtnPicFullScreenClicked();
        else if (m_playFullScreen)
            OnBtnBackFullScreenClicked();
    }
    // An accepted key event is not passed on to the parent widget.
    event->accept();
}

#include "moc_behavior_form.cpp"
