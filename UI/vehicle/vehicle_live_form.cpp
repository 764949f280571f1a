/*
 * Shows live video beside a channel tree and collects the plate records that arrive as events.
 * AddRecord stores an alarm in the full list of its kind and, if it passes the channel filter, in
 * the shown list and the matching table; passing records go to the strip. Row i of a table belongs
 * to entry i of its shown list, and strip item i to m_snapshots[i], so list and widget must change
 * together. Playing or closing a pane changes the subscriptions, which decide what the "Current"
 * filter lets through. Details are shown from the shown lists, whose entries keep the snapshots
 * fetched for them.
 */
#include "vehicle/vehicle_live_form.h"

#include "common/service.h"
#include "texts/vehicle_texts.h"
#include "vehicle/vehicle_live_detail.h"
#include "video/live_video_manager.h"
#include "widgets/combo_box_ex.h"
#include "widgets/custom_check.h"
#include "widgets/records_not_shown.h"

#include "common_util.h"
#include "svc_smart.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QPixmap>
#include <QPushButton>
#include <QSplitter>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>

namespace {

// Yields the placeholder both for empty bytes and for bytes that do not decode.
QPixmap livePicture(const QByteArray& bytes, const QString& placeholder)
{
    QImage img = QImage::fromData(bytes);
    if (img.isNull() || img.width() == 0)
        img = QImage(placeholder);
    return QPixmap::fromImage(img);
}

// The detail's picture whole at its own aspect, centred in the label; the
// placeholder, smaller than the label, at its own size.
void showFitted(QLabel* label, const QByteArray& bytes, const QString& placeholder)
{
    const QImage img = QImage::fromData(bytes);
    // Scaled contents would stretch the pixmap over the whole label and undo the aspect ratio kept
    // below.
    label->setScaledContents(false);
    label->setAlignment(Qt::AlignCenter);
    if (img.isNull() || img.width() == 0) {
        label->setPixmap(QPixmap(placeholder));
        return;
    }
    // In a contents area of 330 x 186, a 1600 x 1200 picture becomes 248 x 186 and is centred with
    // free space at both sides.
    label->setPixmap(QPixmap::fromImage(img).scaled(label->contentsRect().size(),
                                                    Qt::KeepAspectRatio, Qt::SmoothTransformation));
}

// Newest first, at most max.
void prependCapped(QList<CVehicleRecordLogInfo>& list, const CVehicleRecordLogInfo& r, int max)
{
    list.prepend(r);
    while (list.size() > max)
        list.removeLast();
}

} // namespace

// --- channel tree -------------------------------------------------------------

VehicleLiveChnPanel::VehicleLiveChnPanel(QWidget* parent)
    : LiveVideoChnPanel(parent)
{}

bool VehicleLiveChnPanel::AcceptDevice(const CDeviceBean& device, bool& alwaysShow)
{
    // The qualified call runs DevicePanel's own test, without going through the direct base
    // LiveVideoChnPanel. AcceptChannel does the same.
    return DevicePanel::AcceptDevice(device, alwaysShow);
}

bool VehicleLiveChnPanel::AcceptChannel(const CChannelBean& channel, QStringList& overlayPictures)
{
    // Channels without the plate ability never reach the tree, so only cameras that can deliver
    // plate records are offered.
    if ((channel.ability & SvcVehicles::kPlateAbility) == 0)
        return false;
    overlayPictures.clear();
    return DevicePanel::AcceptChannel(channel, overlayPictures);
}

bool VehicleLiveChnPanel::GetChannelButtons(const CChannelBean&, ButtonList&, QStringList&)
{
    // Channels get no buttons in this tree, and both output lists stay as the caller passed them.
    return false;
}

// --- page ---------------------------------------------------------------------

VehicleLiveForm::VehicleLiveForm(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("VehicleLiveForm"));
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(10, 10, 10, 10);
    outer->setSpacing(0);
    auto* splitter = new QSplitter(Qt::Horizontal, this);
    splitter->setObjectName(QStringLiteral("splitter"));
    outer->addWidget(splitter, 1);

    auto* left = new QFrame(splitter);
    left->setObjectName(QStringLiteral("PanelBackgroud2_2"));
    auto* leftLay = new QVBoxLayout(left);
    leftLay->setContentsMargins(0, 0, 0, 0);
    auto* title = new QPushButton(tr("Video Channel"), left);
    title->setObjectName(QStringLiteral("PanelCtrl"));
    m_panel = new VehicleLiveChnPanel(left);
    m_panel->setObjectName(QStringLiteral("oGroup"));
    leftLay->addWidget(title);
    leftLay->addWidget(m_panel, 1);

    auto* right = new QWidget(splitter);
    auto* rightLay = new QVBoxLayout(right);
    rightLay->setContentsMargins(0, 0, 0, 0);
    m_grid = new LiveVideoManager(right);
    m_grid->setObjectName(QStringLiteral("oVideoPlay"));
    rightLay->addWidget(m_grid, 1);
    auto* ctrl = new QHBoxLayout;
    const struct
    {
        const char* name;
        const char* text;
    } buttons[] = {{"btnLayout01", QT_TR_NOOP("1 Window")},
                   {"btnLayout04", QT_TR_NOOP("4 Windows")},
                   {"btnCloseAll", QT_TR_NOOP("Close All")},
                   {"btnSnapAll", QT_TR_NOOP("Snapshot All")}};
    for (const auto& b : buttons) {
        auto* btn = new QPushButton(tr(b.text), right);
        btn->setObjectName(QLatin1String(b.name));
        ctrl->addWidget(btn);
    }
    m_notShown = new RecordsNotShown(SvcEvent::VEHICLE_RECORD, right);
    ctrl->addWidget(m_notShown);
    ctrl->addStretch(1);
    rightLay->addLayout(ctrl);
    m_strip = new QListWidget(right);
    m_strip->setObjectName(QStringLiteral("listWidget"));
    m_strip->setViewMode(QListView::IconMode);
    m_strip->setFlow(QListView::LeftToRight);
    m_strip->setWrapping(false);
    m_strip->setIconSize(QSize(120, 68));
    m_strip->setFixedHeight(110);
    rightLay->addWidget(m_strip);
    splitter->setStretchFactor(0, 1);
    splitter->setStretchFactor(1, 4);

    auto* hideRow = new QHBoxLayout;
    hideRow->addStretch(1);
    m_hideDown = new QPushButton(this);
    m_hideDown->setObjectName(QStringLiteral("btnHideHorizontal"));
    m_hideDown->setFixedHeight(10);
    // Checked means that the records frame is visible. The clicked signal hands the new checked
    // state straight to setVisible, so the button has to start checked while the frame starts
    // shown.
    m_hideDown->setCheckable(true);
    m_hideDown->setChecked(true);
    hideRow->addWidget(m_hideDown);
    hideRow->addStretch(1);
    outer->addLayout(hideRow);

    auto* records = new QFrame(this);
    records->setObjectName(QStringLiteral("PanelFrame5"));
    records->setFixedHeight(300);
    outer->addWidget(records);
    auto* recLay = new QHBoxLayout(records);
    auto* detail = new QVBoxLayout;
    m_detailPic = new QLabel(records);
    m_detailPic->setObjectName(QStringLiteral("widgetPic"));
    m_detailPic->setFixedSize(330, 186);
    m_detailText = new QLabel(records);
    m_detailText->setObjectName(QStringLiteral("labelDetail"));
    auto* detailTitle = new QHBoxLayout;
    detailTitle->addWidget(new QLabel(tr("Alarm Details"), records));
    detailTitle->addStretch(1);
    auto* viewDetails = new QPushButton(tr("View Details"), records);
    viewDetails->setObjectName(QStringLiteral("btnviewdetails"));
    detailTitle->addWidget(viewDetails);
    detail->addLayout(detailTitle);
    detail->addWidget(m_detailPic);
    detail->addWidget(m_detailText);
    detail->addStretch(1);
    recLay->addLayout(detail);
    auto* lists = new QVBoxLayout;
    auto* bar = new QHBoxLayout;
    auto* matchTab = new QPushButton(tr("Match Alarm"), records);
    matchTab->setObjectName(QStringLiteral("btnMAlarmList"));
    auto* noMatchTab = new QPushButton(tr("Not Match Alarm"), records);
    noMatchTab->setObjectName(QStringLiteral("btnNoMAlarmList"));
    for (QPushButton* b : {matchTab, noMatchTab}) {
        // The two tabs exclude each other, so exactly one table is chosen at a time. Checking the
        // first tab below sends no clicked signal; the unmatched table is therefore hidden by hand
        // further down.
        b->setCheckable(true);
        b->setAutoExclusive(true);
        bar->addWidget(b);
    }
    matchTab->setChecked(true);
    bar->addStretch(1);
    bar->addWidget(new QLabel(tr("Select Channel"), records));
    m_filter = new CustomBaseComboBox(records);
    m_filter->setObjectName(QStringLiteral("cbxAlarmFilter"));
    // The item data, not the text, drives the filter: 1 restricts the tables to subscribed
    // channels, 0 lets every record through.
    m_filter->addItem(tr("All"), 0);
    m_filter->addItem(tr("Current"), 1);
    bar->addWidget(m_filter);
    m_autoShow = new CustomCheck(records);
    m_autoShow->setObjectName(QStringLiteral("chkRefresh"));
    m_autoShow->SetText(tr("Refresh Automatically"));
    m_autoShow->SetChecked(true);
    bar->addWidget(m_autoShow);
    lists->addLayout(bar);
    // The order must match the texts built in FillRow, with the plate picture in column 0. Cause
    // comes last, so the unmatched table can drop it by taking one header fewer: 10 columns
    // against 9.
    const QStringList matchHeaders = {tr("Plate Image"),   tr("Plate No."),     tr("Plate Color"),
                                      tr("Plate Type"),    tr("Vehicle Color"), tr("Camera Name"),
                                      tr("Snapshot Time"), tr("Speed"),         tr("Alarm Type"),
                                      tr("Cause")};
    m_match = new QTableWidget(0, matchHeaders.size(), records);
    m_match->setObjectName(QStringLiteral("tableViewMatch"));
    m_match->setHorizontalHeaderLabels(matchHeaders);
    m_noMatch = new QTableWidget(0, matchHeaders.size() - 1, records);
    m_noMatch->setObjectName(QStringLiteral("tableViewNoMatch"));
    m_noMatch->setHorizontalHeaderLabels(matchHeaders.mid(0, matchHeaders.size() - 1));
    for (QTableWidget* t : {m_match, m_noMatch}) {
        t->setEditTriggers(QAbstractItemView::NoEditTriggers);
        t->setSelectionBehavior(QAbstractItemView::SelectRows);
        t->setSelectionMode(QAbstractItemView::SingleSelection);
        t->setIconSize(QSize(100, 30));
        for (int c = 0; c < t->columnCount(); ++c)
            t->setColumnWidth(c, 150);
        lists->addWidget(t, 1);
    }
    m_noMatch->hide();
    recLay->addLayout(lists, 1);

    m_panel->ShowPlaying(&PlayingWindowsOf(PlayingPage::Vehicle).Channels());
    // Registers the panel with the page's shared playing-window record. The destructor takes it
    // out again.
    PlayingWindowsOf(PlayingPage::Vehicle).AddTree(m_panel);
    m_grid->Init(12, true, 0);
    m_grid->SetPaneCount(4);

    connect(m_panel, &LiveVideoChnPanel::play_stream, m_grid, &LiveVideoManager::OnPlayStream);
    connect(m_panel, &LiveVideoChnPanel::play_group, m_grid, &LiveVideoManager::OnPlayGroup);
    connect(m_grid, &VideoManager::playstatus_changed, this, &VehicleLiveForm::OnPanelPlayChange);
    // The buttons are local to the loop above, so they are fetched by object name. Renaming one
    // there without changing it here would leave findChild with null.
    connect(findChild<QPushButton*>(QStringLiteral("btnLayout01")), &QPushButton::clicked, m_grid,
            [this] { m_grid->SetLayoutByPaneCount(1); });
    connect(findChild<QPushButton*>(QStringLiteral("btnLayout04")), &QPushButton::clicked, m_grid,
            [this] { m_grid->SetLayoutByPaneCount(4); });
    connect(findChild<QPushButton*>(QStringLiteral("btnCloseAll")), &QPushButton::clicked, m_grid,
            &VideoManager::OnCloseAllInThread);
    connect(findChild<QPushButton*>(QStringLiteral("btnSnapAll")), &QPushButton::clicked, m_grid,
            &VideoManager::OnClickSnapAll);
    connect(m_hideDown, &QPushButton::clicked, records, &QWidget::setVisible);
    connect(matchTab, &QPushButton::clicked, this, [this] { OnSetCurrentAlarmRecord(true); });
    connect(noMatchTab, &QPushButton::clicked, this, [this] { OnSetCurrentAlarmRecord(false); });
    connect(m_autoShow, QOverload<bool>::of(&CustomCheck::clicked), this,
            &VehicleLiveForm::OnRefreshChkChanged);
    // Connected only after the two items were added, because the first addItem already moves the
    // current index and would start a filter run on an unfinished page.
    connect(m_filter, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &VehicleLiveForm::OnAlarmFilter);
    // The row is checked against the shown list, as that list and not the table holds the record.
    // ShowDetail takes the entry by reference and may store its snapshot in it.
    connect(m_match, &QTableWidget::cellClicked, this, [this](int row, int) {
        if (row >= 0 && row < m_shownMatched.size())
            ShowDetail(m_shownMatched[row]);
    });
    connect(m_noMatch, &QTableWidget::cellClicked, this, [this](int row, int) {
        if (row >= 0 && row < m_shownUnmatched.size())
            ShowDetail(m_shownUnmatched[row]);
    });
    connect(m_strip, &QListWidget::itemClicked, this, &VehicleLiveForm::OnPassingPicClicked);
    connect(m_match, &QTableWidget::cellDoubleClicked, this, &VehicleLiveForm::OnDetailsShow);
    connect(m_noMatch, &QTableWidget::cellDoubleClicked, this, &VehicleLiveForm::OnDetailsShow);
    connect(viewDetails, &QPushButton::clicked, this, &VehicleLiveForm::OnDetailsShow);
    m_alarmDetail = new VehicleLiveAlarmDetail(this);
    m_snapDetail = new VehicleLiveSnapDetail(this);
    // Both dialogs report to the same two slots; the id, kind and origin they send tell the slots
    // which list to step through.
    for (VehicleLiveDetailBase* d : {static_cast<VehicleLiveDetailBase*>(m_alarmDetail),
                                     static_cast<VehicleLiveDetailBase*>(m_snapDetail)}) {
        connect(d, &VehicleLiveDetailBase::show_pre, this, &VehicleLiveForm::OnAlarmPreDetailShow);
        connect(d, &VehicleLiveDetailBase::show_next, this,
                &VehicleLiveForm::OnAlarmNextDetailShow);
    }
    m_detailTimer = new QTimer(this);
    // Single shot: ShowNewestDetail starts it when an alarm needs showing, and an active timer
    // means that a showing is already due.
    m_detailTimer->setSingleShot(true);
    connect(m_detailTimer, &QTimer::timeout, this, &VehicleLiveForm::OnDetailTimer);
    // Attached last, since a record may arrive from here on and AddRecord uses the tables, the
    // strip and the timer.
    m_events.Attach({EVENT_GROUP_VEHICLE_LIVE});
}

VehicleLiveForm::~VehicleLiveForm()
{
    // Events stop first, so none reaches a page being torn down. The panel is then taken out of
    // the shared record before Qt deletes it as a child widget.
    m_events.Detach();
    PlayingWindowsOf(PlayingPage::Vehicle).RemoveTree(m_panel);
}

void VehicleLiveForm::ClearPage()
{
    // Lists and widgets are emptied together, because rows are matched to records by index alone.
    // The subscriptions and the video panes are left as they are; ResetPage deals with those.
    m_notShown->Reset();
    m_allMatched.clear();
    m_allUnmatched.clear();
    m_shownMatched.clear();
    m_shownUnmatched.clear();
    m_snapshots.clear();
    m_strip->clear();
    m_match->setRowCount(0);
    m_noMatch->setRowCount(0);
    m_detailPic->clear();
    m_detailText->clear();
    // A showing still pending from before the clearing is dropped with the records it was meant
    // for.
    m_detailTimer->stop();
    // The cached icon and the bytes it was decoded from go together. Were the bytes kept, the next
    // record with the same picture would get the empty icon.
    m_icon = QIcon();
    m_iconBytes.clear();
}

void VehicleLiveForm::ResetPage()
{
    svc()->SmartSubscribeClear();
    m_grid->OnCloseAllInThread();
    m_panel->Reload();
}

void VehicleLiveForm::OnPanelPlayChange(VIDEO_PLAY_TYPE_E state, CHN_ID channel, N_HWND hWnd)
{
    bool changed = false;
    // Subscriptions are kept per video window: a live pane subscribes its channel, a pane with
    // nothing playing gives its window's subscription up. Other states leave the subscriptions
    // alone.
    if (state == VIDEO_PLAY_LIVE)
        changed = svc()->SmartSubscribe(SMART_SUBSCRIBE_VEHICLE, channel, hWnd) != 0;
    else if (state == VIDEO_PLAY_NONE)
        changed = svc()->SmartUnsubscribe(SMART_SUBSCRIBE_VEHICLE, hWnd);
    // Under "Current" the tables follow the cameras that play now.
    if (changed && m_filter->currentData().toInt() == 1)
        OnAlarmFilter();
}

QTableWidget* VehicleLiveForm::ShownTable(QList<CVehicleRecordLogInfo>*& shown)
{
    // Asks isHidden() and not isVisible(), so the chosen tab is still known while the whole page
    // is off screen, when neither table is visible.
    const bool match = !m_match->isHidden();
    shown = match ? &m_shownMatched : &m_shownUnmatched;
    return match ? m_match : m_noMatch;
}

bool VehicleLiveForm::SelectNewest()
{
    QList<CVehicleRecordLogInfo>* shown = nullptr;
    QTableWidget* table = ShownTable(shown);
    // Reports false on an empty list and leaves the details untouched; the caller decides whether
    // to clear them.
    if (shown->isEmpty())
        return false;
    // Selecting a row from code sends no cellClicked, so the details have to be shown by a call of
    // their own.
    table->selectRow(0);
    ShowDetail(shown->front());
    return true;
}

void VehicleLiveForm::OnSetCurrentAlarmRecord(bool match)
{
    m_match->setVisible(match);
    m_noMatch->setVisible(!match);
    if (!SelectNewest())
        ClearDetail();
}

void VehicleLiveForm::ClearDetail()
{
    // Empty bytes make showFitted fall back on the failure picture.
    showFitted(m_detailPic, QByteArray(), QStringLiteral(":/piccommon/status/load_pic_fail_2.png"));
    m_detailText->clear();
}

void VehicleLiveForm::OnRefreshChkChanged()
{
    if (m_autoShow->IsChecked())
        SelectNewest();
}

bool VehicleLiveForm::PassesFilter(const CVehicleRecordLogInfo& record) const
{
    // m_currentChannels is as fresh as the last OnAlarmFilter run. That is enough, since switching
    // to "Current" and a changed subscription under "Current" both start one.
    return m_filter->currentData().toInt() != 1 || m_currentChannels.contains(record.lChnId);
}

void VehicleLiveForm::OnReportEvent(const ServiceEvent& event)
{
    // The counter of records not shown sees each event first, and an event it takes goes no
    // further.
    if (m_notShown->Take(event))
        return;
    if (event.code == SvcEvent::VEHICLE_RECORD && event.vehicleRecord)
        AddRecord(*event.vehicleRecord);
}

void VehicleLiveForm::AddRecord(const CVehicleRecordLogInfo& record)
{
    // Type 0 is a matched alarm and type 1 an unmatched one; other types enter no table. The
    // passing test further down is separate, so one record can land in a table and in the strip.
    if (record.nAlarmType == 0 || record.nAlarmType == 1) {
        const bool match = record.nAlarmType == 0;
        // The full list gets the record even if the filter hides it, so that switching back to
        // "All" can bring it up.
        prependCapped(match ? m_allMatched : m_allUnmatched, record, kMaxAlarms);
        if (PassesFilter(record)) {
            QList<CVehicleRecordLogInfo>& shown = match ? m_shownMatched : m_shownUnmatched;
            prependCapped(shown, record, kMaxAlarms);
            // One row in, the oldest out: a flood of alarms costs a row each,
            // not a refill of the whole table.
            QTableWidget* table = match ? m_match : m_noMatch;
            table->insertRow(0);
            FillRow(table, 0, record, match);
            // The shown list was capped just above, so its size is the target. At the cap, the
            // inserted row makes one too many and the oldest at the bottom is removed, which keeps
            // row and list index in step.
            while (table->rowCount() > shown.size())
                table->removeRow(table->rowCount() - 1);
            // Only the table on screen moves its selection; an alarm for the other table waits
            // there until its tab is chosen.
            if (m_autoShow->IsChecked() && table->isVisible()) {
                table->selectRow(0);
                ShowNewestDetail();
            }
        }
    }
    if (record.bPassing) {
        // Passing records skip the channel filter. List and strip share the cap kMaxSnapshots,
        // which keeps their indexes equal.
        prependCapped(m_snapshots, record, kMaxSnapshots);
        auto* item = new QListWidgetItem(
            PlateIcon(record.picPlate.bytes,
                      QStringLiteral(":/pic/status/vehicle_unidentified_snap.png")),
            QString::fromStdString(record.strPlateNo));
        item->setData(Qt::UserRole, QVariant::fromValue<qlonglong>(record.lRecordId));
        m_strip->insertItem(0, item);
        // takeItem() hands the item over to the caller, hence the delete.
        while (m_strip->count() > kMaxSnapshots)
            delete m_strip->takeItem(m_strip->count() - 1);
    }
}

QIcon VehicleLiveForm::PlateIcon(const QByteArray& bytes, const QString& placeholder)
{
    if (bytes.isEmpty()) {
        // The fallback icons are kept by placeholder path, as the strip and the tables use
        // different pictures. The lookup adds an empty icon the first time, which is then loaded
        // once.
        QIcon& fallback = m_placeholderIcons[placeholder];
        if (fallback.isNull())
            fallback = QIcon(livePicture(bytes, placeholder));
        return fallback;
    }
    // The alarms of one recognition carry the same plate picture as its
    // passing record: it is decoded once for all of them.
    if (bytes != m_iconBytes) {
        m_icon = QIcon(livePicture(bytes, placeholder));
        m_iconBytes = bytes;
    }
    return m_icon;
}

void VehicleLiveForm::ShowNewestDetail()
{
    // The details frame follows the newest alarm, at most a few times a
    // second: each showing fetches a scene snapshot, and under a flood of
    // alarms only the last of a burst would be seen anyway.
    if (m_detailTimer->isActive())
        return;
    // Before the first showing the full interval counts as elapsed, so the delay is 0. If the last
    // showing was 100 ms ago, the timer waits kDetailRefreshMs less 100. Even a delay of 0 goes
    // through the event loop, so alarms handled before it fires share one showing.
    const qint64 since = m_detailShown.isValid() ? m_detailShown.elapsed()
                                                 : qint64(kDetailRefreshMs);
    m_detailTimer->start(int(qMax<qint64>(0, kDetailRefreshMs - since)));
}

void VehicleLiveForm::OnDetailTimer()
{
    // Asked again here, because the operator may have switched automatic showing off while the
    // timer ran.
    if (!m_autoShow->IsChecked())
        return;
    // Nothing to follow while the page is out of sight.
    if (!m_match->isVisible() && !m_noMatch->isVisible())
        return;
    if (SelectNewest())
        m_detailShown.restart();
}

void VehicleLiveForm::FillRow(QTableWidget* table, int row, const CVehicleRecordLogInfo& r,
                              bool match)
{
    auto* pic = new QTableWidgetItem;
    pic->setIcon(
        PlateIcon(r.picPlate.bytes, QStringLiteral(":/pic/status/vehicle_unidentified_list.png")));
    pic->setData(Qt::UserRole, QVariant::fromValue<qlonglong>(r.lRecordId));
    // The table takes ownership of the items and deletes those it replaces, so FillTable can write
    // over old rows.
    table->setItem(row, 0, pic);
    QStringList texts = {QString::fromStdString(r.strPlateNo),
                         VehicleTexts::PlateColorText(r.nPlateColor),
                         VehicleTexts::PlateTypeText(r.nPlateType),
                         VehicleTexts::VehicleColorText(r.nVehicleColor),
                         QString::fromStdString(r.strChnName),
                         CCommonUtil::GetLocalTimeString(int(r.nSnapTime)),
                         VehicleTexts::SpeedText(r.fSpeed, r.nSpeedUnit),
                         VehicleTexts::MatchAlarmTypeText(r.nAlarmType)};
    // The matched table alone has a Cause column. Its 9 texts fill columns 1 to 9, the 8 of an
    // unmatched alarm columns 1 to 8.
    if (match)
        texts << VehicleTexts::ReasonText(r.nReason);
    for (int c = 0; c < texts.size(); ++c)
        table->setItem(row, c + 1, new QTableWidgetItem(texts[c]));
}

void VehicleLiveForm::FillTable(QTableWidget* table, const QList<CVehicleRecordLogInfo>& records,
                                bool match)
{
    // Surplus rows are dropped and missing ones added; the loop then overwrites every cell, so
    // nothing of the former contents remains.
    table->setRowCount(records.size());
    for (int row = 0; row < records.size(); ++row)
        FillRow(table, row, records[row], match);
}

// Takes the list's own entry, not a copy, as the fetched snapshot is stored in it. If the bytes
// are still empty after the fetch, the failure picture appears and the next look tries again.
void VehicleLiveForm::ShowDetail(CVehicleRecordLogInfo& record)
{
    // The snapshot is fetched once; the list keeps it for later looks.
    if (record.picBig.bytes.isEmpty())
        svc()->VehicleGetRecordPicSingle(record);
    showFitted(m_detailPic, record.picBig.bytes,
               QStringLiteral(":/piccommon/status/load_pic_fail_2.png"));
    m_detailText->setText(QStringLiteral("%1  %2  %3")
                              .arg(QString::fromStdString(record.strPlateNo),
                                   QString::fromStdString(record.strChnName),
                                   CCommonUtil::GetLocalTimeString(int(record.nSnapTime))));
}

// Fetches the snapshot if the entry lacks it and fills the dialog for its kind. Stepping passes
// open as false: the dialog is then refilled where it stands and never brought up by this call.
void VehicleLiveForm::OpenDetail(CVehicleRecordLogInfo& record, bool match, bool open)
{
    if (record.picBig.bytes.isEmpty())
        svc()->VehicleGetRecordPicSingle(record);
    VehicleLiveDetailBase* dialog = m_snapDetail;
    if (match) {
        m_alarmDetail->ShowRecord(record);
        dialog = m_alarmDetail;
    } else {
        m_snapDetail->ShowRecord(record, false);
    }
    // Opened window-modal without a nested event loop: records keep arriving
    // and the dialog is refilled in place while it is open.
    if (open && !dialog->isVisible())
        dialog->open();
}

void VehicleLiveForm::OnDetailsShow()
{
    const bool match = m_match->isVisibleTo(this);
    QList<CVehicleRecordLogInfo>& shown = match ? m_shownMatched : m_shownUnmatched;
    const int row = (match ? m_match : m_noMatch)->currentRow();
    // The current row is -1 when no row was chosen, and then nothing opens.
    if (row < 0 || row >= shown.size())
        return;
    OpenDetail(shown[row], match, true);
}

void VehicleLiveForm::OnPassingPicClicked(QListWidgetItem* item)
{
    const int row = m_strip->row(item);
    if (row < 0 || row >= m_snapshots.size())
        return;
    // Strip records are shown as they arrived; their snapshot is not fetched.
    m_snapDetail->ShowRecord(m_snapshots[row], true);
    if (!m_snapDetail->isVisible())
        m_snapDetail->open();
}

void VehicleLiveForm::OnAlarmPreDetailShow(COMMON_ID id, int kind, bool fromPassing)
{
    // The lists run from newest to oldest, so the previous, older record lies one index further on
    // and the next, newer one lies one index back.
    StepDetail(id, kind, fromPassing, 1);
}

void VehicleLiveForm::OnAlarmNextDetailShow(COMMON_ID id, int kind, bool fromPassing)
{
    StepDetail(id, kind, fromPassing, -1);
}

void VehicleLiveForm::StepDetail(COMMON_ID id, int kind, bool fromPassing, int step)
{
    // The lists are newest first and change while a dialog is open, so the
    // record is looked up afresh on every step.
    if (kind == 0 || kind == 1) {
        QList<CVehicleRecordLogInfo>& shown = kind == 0 ? m_shownMatched : m_shownUnmatched;
        if (shown.isEmpty())
            return;
        // An id that is no longer in the shown list, because it was pushed out at the cap or
        // filtered away, finds no entry, and the dialog stays as it is.
        for (int i = 0; i < shown.size(); ++i) {
            if (shown[i].lRecordId != id)
                continue;
            const int n = shown.size();
            // Steps wrap at both ends. With n = 5, going back from index 0 gives ((0 - 1) % 5 + 5)
            // % 5 = 4; adding n is needed because % keeps the sign of a negative number in C++.
            OpenDetail(shown[((i + step) % n + n) % n], kind == 0, false);
            break;
        }
    }
    // Passing records are stepped from the strip's current row, not from the id. Without a current
    // row there is no starting point.
    if (!fromPassing || m_strip->count() == 0 || m_strip->currentRow() < 0)
        return;
    const int n = m_strip->count();
    const int row = ((m_strip->currentRow() + step) % n + n) % n;
    // Moving the current row sends no itemClicked, so the dialog is refilled explicitly below.
    m_strip->setCurrentRow(row);
    if (row < m_snapshots.size())
        m_snapDetail->ShowRecord(m_snapshots[row], true);
}

// Rebuilds both shown lists and both tables from the full lists. The shown entries are fresh
// copies, so snapshots fetched into the former ones are not carried over.
void VehicleLiveForm::OnAlarmFilter()
{
    m_currentChannels.clear();
    // Has to run before the loops, since PassesFilter reads this list under "Current".
    svc()->SmartSubscribeGetList(SMART_SUBSCRIBE_VEHICLE, m_currentChannels);
    m_shownMatched.clear();
    m_shownUnmatched.clear();
    for (const CVehicleRecordLogInfo& r : m_allMatched)
        if (PassesFilter(r))
            m_shownMatched.append(r);
    for (const CVehicleRecordLogInfo& r : m_allUnmatched)
        if (PassesFilter(r))
            m_shownUnmatched.append(r);
    // Both tables are refilled, the hidden one too, so that changing tabs needs no refill.
    FillTable(m_match, m_shownMatched, true);
    FillTable(m_noMatch, m_shownUnmatched, false);
    // The details follow what the visible table now shows: its newest
    // alarm, or nothing once the filter left it empty.
    if (!SelectNewest())
        ClearDetail();
}

#include "moc_vehicle_live_form.cpp"
