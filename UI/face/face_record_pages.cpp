#include "face/face_record_pages.h"

#include "app/waitingdlg.h"
#include "common/face_records_service.h"
#include "common/record_paged_search.h"
#include "common/service.h"
#include "dialogs/export_path.h"
#include "dialogs/page_messages.h"
#include "dialogs/pop_info.h"
#include "dialogs/pop_msg.h"
#include "dialogs/progress_bar_dialog.h"
#include "face/face_add_to_lib_dialog.h"
#include "face/face_record_detail.h"
#include "face/face_record_export.h"
#include "face/face_record_panel.h"
#include "face/face_record_passing_detail.h"
#include "face/face_snap_info_wdt.h"
#include "widgets/custom_btn.h"
#include "widgets/custom_check.h"
#include "widgets/line_edit_ex.h"
#include "widgets/page_bar.h"
#include "widgets/quick_range_buttons.h"
#include "widgets/scope_select_wgt.h"
#include "widgets/slider_display.h"

#include "svc_sys_config.h"

#include <QBuffer>
#include <QButtonGroup>
#include <QComboBox>
#include <QCoreApplication>
#include <QDateTimeEdit>
#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QSpinBox>
#include <QTimer>
#include <QVBoxLayout>

#include <list>
#include <memory>
#include <sstream>

namespace {

// The temperature unit of the system configuration: Celsius unless it says
// Fahrenheit.
bool faceRecordCelsius()
{
    CPreventionParam p;
    svc()->GetSysConfig(SysConfigId::PREVENTION, &p);
    return p.temperatureUnit != 0;
}

// A bound as the library reads it: Celsius, in a stream's shortest form
// (35.5 stays "35.5", 36 gives "36").
std::string faceRecordBound(float value, bool celsius)
{
    if (!celsius)
        value = (value - 32.0f) * 5.0f / 9.0f;
    std::ostringstream out;
    out << value;
    return out.str();
}

} // namespace

FaceRecordSearch::FaceRecordSearch(int recordType, QWidget* parent)
    : QWidget(parent)
    , m_nRecordType(recordType)
{
    auto* outer = new QHBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    auto* left = new QWidget(this);
    auto* leftLay = new QVBoxLayout(left);
    leftLay->setContentsMargins(10, 10, 0, 10);
    auto* caption = new QPushButton(tr("Channel"), left);
    caption->setObjectName(QStringLiteral("PanelCtrl"));
    m_pPanel = new FaceRecordPanel(left);
    leftLay->addWidget(caption);
    leftLay->addWidget(m_pPanel, 1);
    left->setFixedWidth(240);
    outer->addWidget(left);
    auto* layout = new QVBoxLayout;
    layout->setContentsMargins(10, 10, 10, 10);
    outer->addLayout(layout, 1);
    auto* row = new QHBoxLayout;
    m_pTime = new CScopeSelectWgt(this);
    m_pTime->setObjectName(QStringLiteral("oDateTimeWgt"));
    row->addWidget(new QLabel(tr("Alarm Time"), this));
    row->addWidget(m_pTime);
    // The page's own conditions and the buttons take a second row: in one row
    // with the range and its quick ranges they laid the buttons over each
    // other at the main window's default size.
    auto* second = new QHBoxLayout;
    m_pConditions = new QWidget(this);
    auto* conditions = new QHBoxLayout(m_pConditions);
    conditions->setContentsMargins(0, 0, 0, 0);
    second->addWidget(m_pConditions);
    second->addStretch(1);
    m_pQuick = new QuickRangeButtons(m_pTime, this);
    auto* quick = new QHBoxLayout;
    quick->setSpacing(18);
    quick->setContentsMargins(29, 0, 0, 0);
    for (QPushButton* b : m_pQuick->Buttons())
        quick->addWidget(b);
    row->addLayout(quick);
    row->addStretch(1);
    m_pButtonRow = new QHBoxLayout;
    m_pButtonRow->setSpacing(6);
    m_pSearch = new CustomMainBtn(this);
    m_pSearch->setObjectName(QStringLiteral("queryBtn"));
    m_pSearch->setText(tr("Search"));
    m_pReset = new CustomComBtn(this);
    m_pReset->setObjectName(QStringLiteral("resetBtn"));
    m_pReset->setText(tr("Reset"));
    m_pExport = new QPushButton(tr("Export"), this);
    m_pExport->setObjectName(QStringLiteral("exportBtn"));
    m_pButtonRow->addWidget(m_pSearch);
    m_pButtonRow->addWidget(m_pReset);
    m_pButtonRow->addWidget(m_pExport);
    second->addLayout(m_pButtonRow);
    layout->addLayout(row);
    layout->addLayout(second);
    m_pConditionArea = new QVBoxLayout;
    m_pConditionArea->setSpacing(10);
    layout->addLayout(m_pConditionArea);
    BuildMaskAndTemperature();

    m_pScroll = new QScrollArea(this);
    m_pScroll->setWidgetResizable(true);
    auto* grid = new QWidget(m_pScroll);
    m_pGrid = new QGridLayout(grid);
    m_pGrid->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_pScroll->setWidget(grid);
    auto* body = new QHBoxLayout;
    body->addWidget(m_pScroll, 1);
    m_pDetailToggle = new QPushButton(this);
    m_pDetailToggle->setObjectName(QStringLiteral("btnHideVertical"));
    m_pDetailToggle->setFixedSize(10, 80);
    m_pDetailToggle->setCheckable(true);
    m_pDetailToggle->hide();
    body->addWidget(m_pDetailToggle, 0, Qt::AlignVCenter);
    m_pDetailFrame = new QWidget(this);
    m_pDetailFrame->setObjectName(QStringLiteral("frameDetail"));
    auto* detailLay = new QVBoxLayout(m_pDetailFrame);
    detailLay->setContentsMargins(0, 0, 0, 0);
    m_pDetailFrame->hide();
    body->addWidget(m_pDetailFrame);
    layout->addLayout(body, 1);
    m_pEmpty = new QLabel(tr("No matches found."), this);
    m_pEmpty->setAlignment(Qt::AlignCenter);
    m_pEmpty->hide();
    layout->addWidget(m_pEmpty);
    m_pPages = new CommonPageWdt(this);
    m_pPages->SetPerPageOptions({16, 24, 32});
    layout->addWidget(m_pPages);

    connect(m_pSearch, &QPushButton::clicked, this, &FaceRecordSearch::Search);
    // "Reset" searches at once with the conditions of a fresh page.
    connect(m_pReset, &QPushButton::clicked, this, [this] {
        ResetAll();
        Search();
    });
    connect(m_pDetailToggle, &QPushButton::clicked, this, &FaceRecordSearch::OnDetailToggled);
    connect(m_pExport, &QPushButton::clicked, this, &FaceRecordSearch::OnExportClicked);
    m_pPager = new RecordPagedSearch(this);
    m_pPrepare = new QTimer(this);
    m_pPrepare->setInterval(0);
    connect(m_pPrepare, &QTimer::timeout, this, &FaceRecordSearch::PrepareNextCard);
    connect(m_pPager, &RecordPagedSearch::pageRead, this, [this](int, int rc) {
        m_bPageLoading = false;
        if (m_pWait)
            m_pWait->hide();
        if (rc != 0) {
            m_bPageFailed = true;
            m_pPages->hide();
            PageMessages::ShowError(rc);
        }
    });
    connect(m_pPager, &RecordPagedSearch::counted, this, [this](unsigned int total, int rc) {
        if (rc != 0) {
            // A refusal is told once: the page's read told it already.
            if (!m_bPageFailed)
                PageMessages::ShowError(rc);
            return;
        }
        m_nTotal = total;
        m_pEmpty->setVisible(total == 0);
        m_pPages->SetTotalCount(int(total));
    });
    connect(m_pPager, &RecordPagedSearch::busyChanged, this, [this](bool busy) {
        if (busy) {
            setCursor(Qt::BusyCursor);
            return;
        }
        unsetCursor();
        emit searchFinished();
    });
    connect(m_pPages, &CommonPageWdt::sigPageChange, this, [this] { QueryPage(); });
    connect(m_pPages, &CommonPageWdt::sigPerNumberChange, this, [this] {
        if (!m_cond.items.empty())
            Search();
    });
    connect(m_pPanel, &TreePanel::clear_query_results, this, &FaceRecordSearch::ClearResults);
    ResetAll();
    m_pPanel->Reload();
    m_events.Attach({EVENT_GROUP_TEMPERATURE_UNIT});
}

void FaceRecordSearch::BuildMaskAndTemperature()
{
    m_pMaskFrame = new QFrame(this);
    m_pMaskFrame->setObjectName(QStringLiteral("MaskFrame"));
    auto* mask = new QHBoxLayout(m_pMaskFrame);
    mask->setContentsMargins(0, 0, 0, 0);
    mask->setSpacing(0);
    auto* maskLabel = new QLabel(tr("Mask Status"), m_pMaskFrame);
    maskLabel->setMinimumWidth(47);
    mask->addWidget(maskLabel);
    mask->addSpacing(10);
    m_pMaskGroup = new QButtonGroup(this);
    int id = 0;
    for (const QString& text : {tr("All"), tr("No mask"), tr("Mask"), tr("Unknown")}) {
        auto* r = new QRadioButton(text, m_pMaskFrame);
        m_pMaskGroup->addButton(r, id++);
        mask->addWidget(r);
    }

    m_pTempFrame = new QFrame(this);
    m_pTempFrame->setObjectName(QStringLiteral("TemperatureFrame"));
    auto* temp = new QHBoxLayout(m_pTempFrame);
    temp->setContentsMargins(0, 0, 0, 0);
    m_pTempCheck = new CustomCheck(m_pTempFrame);
    m_pTempCheck->setObjectName(QStringLiteral("checkBox_Temperature"));
    m_pTempCheck->SetText(tr("Temperature"));
    m_pLowTemp = new TemperatureEdit(m_pTempFrame);
    m_pLowTemp->setObjectName(QStringLiteral("lineEdit_LowTemperature"));
    m_pHighTemp = new TemperatureEdit(m_pTempFrame);
    m_pHighTemp->setObjectName(QStringLiteral("lineEdit_HighTemperature"));
    m_pCelsius = new QLabel(QStringLiteral("\u2103"), m_pTempFrame);
    m_pFahrenheit = new QLabel(QStringLiteral("\u2109"), m_pTempFrame);
    temp->addWidget(m_pTempCheck);
    temp->addWidget(m_pLowTemp);
    temp->addWidget(new QLabel(QStringLiteral("~"), m_pTempFrame));
    temp->addWidget(m_pHighTemp);
    temp->addWidget(m_pCelsius);
    temp->addWidget(m_pFahrenheit);
    for (TemperatureEdit* e : {m_pLowTemp, m_pHighTemp}) {
        e->setFixedSize(50, 20);
        e->setAlignment(Qt::AlignCenter);
        // After the edit's own clamp to its unit's range.
        connect(e, &QLineEdit::editingFinished, this, [this, e] { OnTemperatureEdited(e); });
    }
    connect(m_pTempCheck, QOverload<>::of(&CustomCheck::clicked), this, [this] {
        m_pLowTemp->setEnabled(m_pTempCheck->IsChecked());
        m_pHighTemp->setEnabled(m_pTempCheck->IsChecked());
    });
}

void FaceRecordSearch::ResetMaskAndTemperature()
{
    m_pMaskGroup->button(0)->setChecked(true);
    m_bBoundsCelsius = faceRecordCelsius();
    for (TemperatureEdit* e : {m_pLowTemp, m_pHighTemp})
        e->SetUnit(!m_bBoundsCelsius);
    m_pLowTemp->setText(m_bBoundsCelsius ? QStringLiteral("35.5") : QStringLiteral("95.9"));
    m_pHighTemp->setText(m_bBoundsCelsius ? QStringLiteral("39.5") : QStringLiteral("103.1"));
    m_pTempCheck->SetChecked(false);
    m_pLowTemp->setEnabled(false);
    m_pHighTemp->setEnabled(false);
    ShowTemperatureUnit();
}

void FaceRecordSearch::ShowTemperatureUnit()
{
    m_pCelsius->setVisible(m_bBoundsCelsius);
    m_pFahrenheit->setVisible(!m_bBoundsCelsius);
}

void FaceRecordSearch::OnTemperatureEdited(TemperatureEdit* edit)
{
    float value = edit->text().toFloat();
    // 36.0 reads as 36.
    if (value == float(int(value))) {
        edit->setText(QString::number(int(value)));
        value = edit->text().toFloat();
    }
    const float low = m_bBoundsCelsius ? 35.0f : 95.0f;
    const float high = m_bBoundsCelsius ? 42.0f : 107.6f;
    if (value < low)
        edit->setText(QString::number(double(low)));
    else if (value > high)
        edit->setText(QString::number(double(high)));
}

void FaceRecordSearch::ConvertTemperatureBounds(bool celsius)
{
    if (m_bBoundsCelsius == celsius)
        return;
    for (TemperatureEdit* e : {m_pLowTemp, m_pHighTemp})
        e->ConvertText(celsius);
    m_bBoundsCelsius = celsius;
    ShowTemperatureUnit();
}

void FaceRecordSearch::AddMaskAndTemperature(CAlarmQueryCond& cond) const
{
    // "No mask" 1, "Mask" 2, "Unknown" 0.
    static const char* const kMaskValues[] = {"", "1", "2", "0"};
    const int mask = m_pMaskGroup->checkedId();
    if (mask > 0)
        cond.items.push_back(
            faceQueryItem(SvcFaceRecords::kCondMask, SvcFaceRecords::kOpEqual, kMaskValues[mask]));
    if (m_pTempCheck->IsChecked()) {
        cond.items.push_back(
            faceQueryItem(SvcFaceRecords::kCondTemperature, SvcFaceRecords::kOpAtLeast,
                          faceRecordBound(m_pLowTemp->text().toFloat(), m_bBoundsCelsius)));
        cond.items.push_back(
            faceQueryItem(SvcFaceRecords::kCondTemperature, SvcFaceRecords::kOpAtMost,
                          faceRecordBound(m_pHighTemp->text().toFloat(), m_bBoundsCelsius)));
    }
}

void FaceRecordSearch::AddRowButton(QPushButton* button)
{
    m_pButtonRow->insertWidget(m_pButtonRow->indexOf(m_pReset) + 1, button);
}

QDateTimeEdit* FaceRecordSearch::StartEdit() const
{
    return m_pTime->StartEdit();
}

QDateTimeEdit* FaceRecordSearch::EndEdit() const
{
    return m_pTime->EndEdit();
}

QPushButton* FaceRecordSearch::QuickButton(int which) const
{
    return m_pQuick->Button(which);
}

QRadioButton* FaceRecordSearch::MaskButton(int which) const
{
    return qobject_cast<QRadioButton*>(m_pMaskGroup->button(which));
}

void FaceRecordSearch::ClearResults()
{
    m_pPager->Stop();
    m_bPageLoading = false;
    if (m_pWait)
        m_pWait->hide();
    ClearCards();
    m_records.clear();
    m_nTotal = 0;
    m_pDetailFrame->hide();
    m_pDetailToggle->setChecked(false);
    m_pDetailToggle->hide();
    m_pEmpty->hide();
    m_pPages->ResetPage();
    m_pPages->SetTotalCount(0);
}

void FaceRecordSearch::OnDetailToggled()
{
    const bool shown = !m_pDetailFrame->isVisible();
    m_pDetailFrame->setVisible(shown);
    m_pDetailToggle->setChecked(shown);
    m_bDetailsWanted = shown;
}

void FaceRecordSearch::AddSnapshotToLibrary(CPicFile& snapshot)
{
    FaceAddToLibDialog dialog(snapshot, this);
    dialog.exec();
}

void FaceRecordSearch::OnReportEvent(const ServiceEvent& event)
{
    const bool celsius = event.p2 != 0;
    for (TemperatureEdit* e : {m_pLowTemp, m_pHighTemp})
        e->SetUnit(!celsius);
    if (BoundsFollowUnit())
        ConvertTemperatureBounds(celsius);
    for (FaceSnapInfoWdt* card : qAsConst(m_cards))
        card->SetTemperatureUnit(celsius);
    SetDetailUnit(celsius);
}

FaceRecordSearch::~FaceRecordSearch()
{
    delete m_pWait;
    delete m_pThread;
}

void FaceRecordSearch::ShowWaitingIfBusy(bool busy)
{
    // Only a page on its way covers the grid: the count runs on behind it.
    if (!busy || !m_bPageLoading)
        return;
    if (!m_pWait)
        m_pWait = new WaitWidget(false);
    if (m_pWait->Host() != this)
        m_pWait->AttachTo(this);
    m_pWait->Cover();
}

void FaceRecordSearch::ResetAll()
{
    const QDate today = QDate::currentDate();
    m_pTime->SetTimeRange(QDateTime(today, QTime(0, 0, 0)), QDateTime(today, QTime(23, 59, 59)));
    m_pQuick->Uncheck();
    ResetMaskAndTemperature();
    ResetConditions();
    ClearResults();
    m_cond = CAlarmQueryCond();
    m_bDetailsWanted = true;
}

void FaceRecordSearch::Search()
{
    ClearResults();
    // Ticked channels narrow the search; with none ticked every face camera
    // counts, as the tree lists only recorders' channels.
    QList<qint64> channels;
    m_pPanel->GetCheckedChannels(channels, false);
    QDateTime start;
    QDateTime end;
    m_pTime->GetTimeRange(start, end);
    if (start >= end) {
        PageMessages::ShowPop(0, tr("The start time should be earlier than the end time."));
        return;
    }
    if (ChecksTemperatureRange() && m_pLowTemp->text().toFloat() >= m_pHighTemp->text().toFloat()) {
        PageMessages::ShowPop(0, tr("The temperature range is invalid."));
        return;
    }
    CAlarmQueryCond cond;
    cond.pageSize = m_pPages->GetPerPageCount();
    cond.items.push_back(faceQueryItem(SvcFaceRecords::kCondTime, SvcFaceRecords::kOpAtLeast,
                                       std::to_string(start.toSecsSinceEpoch())));
    cond.items.push_back(faceQueryItem(SvcFaceRecords::kCondTime, SvcFaceRecords::kOpAtMost,
                                       std::to_string(end.toSecsSinceEpoch())));
    cond.idList.assign(channels.begin(), channels.end());
    AddConditions(cond);
    cond.items.push_back(faceQueryItem(SvcFaceRecords::kCondTime, SvcFaceRecords::kOpEnd, ""));
    m_cond = cond;
    m_pPages->ResetPage();
    StartSearch();
}

bool FaceRecordSearch::IsSearching() const
{
    return m_pPager->IsBusy();
}

void FaceRecordSearch::StartSearch()
{
    // The jobs read their own copy of the condition on the search thread.
    const CAlarmQueryCond cond = m_cond;
    const tagFaceRecordType type = tagFaceRecordType(m_nRecordType);
    m_nTotal = 0;
    m_bPageFailed = false;
    // The count of an earlier search is not this one's.
    m_pPages->SetTotalCount(0);
    m_pEmpty->hide();
    QPointer<FaceRecordSearch> self(this);
    // The pictures are decoded with the page, so a page lands on its cards
    // with its own pictures, in the order the pages were asked for.
    const int mode = CardMode();
    RecordPagedSearch::PageJob readPage = [cond, type, self, mode](const CRecordPageQuery& request,
                                                                   CRecordPageSpan& span,
                                                                   std::function<void()>& show) {
        auto page = std::make_shared<DecodedPage>();
        page->pictureMode = mode;
        const int rc = svc()->FaceRecordQueryPage(cond, type, request, page->records, span);
        if (rc == 0) {
            DecodePictures(*page);
            page->settings = FaceCardSettings::Read();
        }
        show = [self, page]() {
            if (self)
                self->ShowPage(*page);
        };
        return rc;
    };
    RecordPagedSearch::CountJob count = [cond, type](unsigned int& total) {
        return svc()->FaceRecordCount(cond, type, total);
    };
    m_bPageLoading = true;
    ShowWaitingIfBusy(isVisible());
    m_pPager->Start(readPage, count, m_pPages->GetPerPageCount());
    PrepareCards(m_pPages->GetPerPageCount(), mode);
}

void FaceRecordSearch::QueryPage()
{
    if (m_cond.items.empty())
        return;
    const int perPage = m_pPages->GetPerPageCount();
    // Another page size is another paging of the search.
    if (!m_pPager->HasSearch() || perPage != m_pPager->Cursor().PageSize()) {
        StartSearch();
        return;
    }
    m_bPageLoading = true;
    ShowWaitingIfBusy(isVisible());
    m_pPager->GoToPage(std::max(1, m_pPages->GetCurrentPage()));
}

void FaceRecordSearch::DecodePictures(DecodedPage& page)
{
    const QSize size = FaceSnapInfoWdt::PictureSize(page.pictureMode);
    // Only the match cards show the person's library face.
    const bool library = page.pictureMode == 2;
    // On the search thread itself: its memory is warm from reading the page,
    // where pool threads started (or woken) for a page paid for new threads
    // and fresh memory on a tab's first search, more than the decoding.
    for (const CFaceRecordLogInfo& r : page.records) {
        page.faces.append(FaceSnapInfoWdt::DecodePicture(r.snapshot.bytes, size));
        page.libraries.append(library ? FaceSnapInfoWdt::DecodePicture(r.person.picture.bytes, size)
                                      : QImage());
    }
}

void FaceRecordSearch::ShowPage(const DecodedPage& page)
{
    // The cards stay on show while they are refilled; the ones this page
    // does not need are hidden after.
    const QList<FaceSnapInfoWdt*> shownBefore = m_cards;
    m_cards.clear();
    m_pDetailFrame->hide();
    m_pDetailToggle->setChecked(false);
    m_pDetailToggle->hide();
    m_records = QList<CFaceRecordLogInfo>(page.records.begin(), page.records.end());
    // Until the count is in, an empty first page says that nothing matched.
    if (m_pPager->Cursor().Total() < 0)
        m_pEmpty->setVisible(m_records.isEmpty() && m_pPager->CurrentPage() <= 1);
    // Cards grown or shaped for one mode are refilled for that mode only.
    const int mode = CardMode();
    QList<FaceSnapInfoWdt*>& pool = m_cardPools[mode];
    // Pictures decoded for another mode's size are decoded here again.
    const bool decoded = page.pictureMode == mode;
    const QSize pictureSize = FaceSnapInfoWdt::PictureSize(mode);
    // A card shown for the first time has its parent's layout laid out at
    // once, the whole grid each time; the grid is laid out once, after the
    // fill.
    m_pGrid->setEnabled(false);
    for (int i = 0; i < m_records.size(); ++i) {
        while (pool.size() <= i)
            AddPoolCard(mode);
        FaceSnapInfoWdt* card = pool.at(i);
        card->SetSelected(false);
        const CFaceRecordLogInfo& record = m_records.at(i);
        if (decoded)
            card->SetSnapInfo(record, mode, page.faces.at(i), page.libraries.at(i), page.settings);
        else
            card->SetSnapInfo(
                record, mode, FaceSnapInfoWdt::DecodePicture(record.snapshot.bytes, pictureSize),
                mode == 2 ? FaceSnapInfoWdt::DecodePicture(record.person.picture.bytes, pictureSize)
                          : QImage(),
                page.settings);
        // Rows the settings hide are taken off the card, so that the grid's
        // row is as much lower.
        if (card->GetHiddenLineCount() > 0)
            card->CompactLines(card->GetHiddenLineCount(), mode);
        card->show();
        m_cards.append(card);
    }
    m_nCardsMode = mode;
    for (FaceSnapInfoWdt* card : shownBefore) {
        if (!m_cards.contains(card))
            card->hide();
    }
    m_pGrid->setEnabled(true);
    m_pGrid->activate();
    // The area fits its grid to the cards only when told: a grid filled on a
    // page not on show kept its old width, and the cards of a wider row
    // overlapped, cut by the area's edge.
    QCoreApplication::postEvent(m_pScroll, new QEvent(QEvent::LayoutRequest));
}

FaceSnapInfoWdt* FaceRecordSearch::AddPoolCard(int mode)
{
    QList<FaceSnapInfoWdt*>& pool = m_cardPools[mode];
    auto* card = new FaceSnapInfoWdt(m_pGrid->parentWidget());
    // The record pages' kinds: match 1, not-match 2, pass-through 3; they
    // give the card its hover and selected frames.
    card->SetStyleKind(mode == 2 ? 1 : (mode == 3 ? 2 : 3));
    card->installEventFilter(this);
    // Snapshots the card does not add itself come here.
    connect(card, &FaceSnapInfoWdt::sigBtnAddFaceToLibClick, this,
            &FaceRecordSearch::AddSnapshotToLibrary);
    // Hidden until a page fills it; the grid gives hidden cards no room, so
    // the pools of two modes share its cells.
    card->hide();
    const int index = pool.size();
    const int columns = ColumnsOf(mode);
    m_pGrid->addWidget(card, index / columns, index % columns);
    pool.append(card);
    card->ensurePolished();
    return card;
}

void FaceRecordSearch::WarmCard(FaceSnapInfoWdt* card, int mode)
{
    CFaceRecordLogInfo blank;
    blank.kind = mode == 3 ? 1 : 0;
    const QSize size = FaceSnapInfoWdt::PictureSize(mode);
    QImage face(size, QImage::Format_RGB32);
    face.fill(Qt::gray);
    card->SetSnapInfo(blank, mode, face, mode == 2 ? face : QImage(), FaceCardSettings());
    if (card->GetHiddenLineCount() > 0)
        card->CompactLines(card->GetHiddenLineCount(), mode);
    if (card->layout())
        card->layout()->activate();
}

void FaceRecordSearch::PrepareSearchThread()
{
    if (m_bThreadPrepared)
        return;
    m_bThreadPrepared = true;
    QList<QSize> sizes;
    for (int mode : CardModes())
        sizes.append(FaceSnapInfoWdt::PictureSize(mode));
    m_pPager->Prepare([sizes]() {
        // A snapshot's size, coded and decoded as a page's pictures are;
        // twice, so that the second round leaves the thread's heap grown to
        // the pictures' buffers (the first round's come from the system).
        for (int round = 0; round < 2; ++round) {
            QImage sample(240, 300, QImage::Format_RGB32);
            sample.fill(Qt::darkGray);
            QByteArray bytes;
            QBuffer buffer(&bytes);
            buffer.open(QIODevice::WriteOnly);
            sample.save(&buffer, "JPG");
            for (const QSize& size : sizes)
                FaceSnapInfoWdt::DecodePicture(bytes, size);
        }
    });
}

void FaceRecordSearch::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // The tab in view makes the cards of its first page while nothing else
    // runs, so that a search does not.
    PrepareCards(m_pPages->GetPerPageCount(), CardMode());
}

void FaceRecordSearch::PrepareCards(int count, int mode)
{
    m_nPrepareMode = mode;
    m_nPreparedCount = count;
    if (!m_pPrepare->isActive())
        m_pPrepare->start();
}

void FaceRecordSearch::PrepareNextCard()
{
    QList<int> modes = CardModes();
    modes.removeAll(m_nPrepareMode);
    modes.prepend(m_nPrepareMode);
    for (int mode : qAsConst(modes)) {
        if (m_cardPools.value(mode).size() < m_nPreparedCount) {
            WarmCard(AddPoolCard(mode), mode);
            return;
        }
    }
    m_pPrepare->stop();
    PrepareSearchThread();
    // The cover a search shows is made here too, not by the first search.
    if (!m_pWait) {
        m_pWait = new WaitWidget(false);
        m_pWait->AttachTo(this);
    }
}

void FaceRecordSearch::ClearCards()
{
    for (FaceSnapInfoWdt* card : qAsConst(m_cards))
        card->hide();
    m_cards.clear();
}

bool FaceRecordSearch::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonRelease) {
        const int index = m_cards.indexOf(static_cast<FaceSnapInfoWdt*>(watched));
        if (index >= 0 && index < m_records.size()) {
            for (FaceSnapInfoWdt* c : qAsConst(m_cards))
                c->SetSelected(c == watched);
            ShowDetails(m_records[index]);
            m_pDetailToggle->show();
            if (m_bDetailsWanted) {
                m_pDetailFrame->show();
                m_pDetailToggle->setChecked(true);
            }
        }
    }
    return QWidget::eventFilter(watched, event);
}

void FaceRecordSearch::OnExportClicked()
{
    if (m_nTotal == 0 && m_records.isEmpty()) {
        PageMessages::ShowPop(1, tr("Please search first."));
        return;
    }
    const QString path = ExportPath::AskSaveFile(this, ExportTitle(), ExportTitle(),
                                                 ExportTitle() + QStringLiteral("(*.csv)"),
                                                 QStringLiteral(".csv"));
    if (!path.isEmpty())
        StartExport(path);
}

void FaceRecordSearch::StartExport(const QString& path)
{
    if (!m_pThread) {
        m_pThread = CreateExportThread();
        connect(m_pThread, &SuperExportThread::sig_exprotfinished, this,
                &FaceRecordSearch::OnExportFinished, Qt::QueuedConnection);
        ShowExportMessages(m_pThread, this);
        m_pProgress = new ProgressBarDialog(this, 100);
        connect(m_pThread, &SuperExportThread::sig_progress, m_pProgress,
                &ProgressBarDialog::OnChangeProgressByCurrentPos, Qt::QueuedConnection);
        connect(m_pProgress, &ProgressBarDialog::sig_stop, this,
                [this] { m_pThread->OnSetExportStop(true); });
    }
    m_pThread->StopAndWait();
    m_pThread->SetQueryCond(m_cond);
    m_pThread->strExportFile = path;
    m_pThread->nTotalCount = SuperExportThread::kTotalUnknown;
    m_pProgress->SetTitle(ExportTitle());
    m_pProgress->ResetProgress(100, true);
    m_pProgress->setWindowModality(Qt::ApplicationModal);
    m_pProgress->show();
    m_pThread->start(QThread::InheritPriority);
}

void FaceRecordSearch::OnExportFinished(QString path, QString folder, QString openPath, int outcome,
                                        int)
{
    m_pProgress->hide();
    // Only a complete file is announced as finished.
    if (outcome == SuperExportThread::EXPORT_DONE)
        PopInfo::GetInstance()->ShowMsg(
            PopMsg(2, tr("Export finished.") + QLatin1Char('\n') + path, folder, -1, openPath));
    else if (outcome == SuperExportThread::EXPORT_STOPPED)
        PageMessages::ShowPop(1, tr("Export stopped. The file holds the records written so far."));
    emit exportEnded(outcome);
}

int FaceRecordSearch::ColumnsOf(int cardMode)
{
    return cardMode == 2 ? 5 : 7;
}

int FaceRecordSearch::RowCount() const
{
    const int columns = ColumnsOf(m_nCardsMode);
    return (m_cards.size() + columns - 1) / columns;
}

FaceRecordForm::FaceRecordForm(QWidget* parent)
    : FaceRecordSearch(FACE_RECORD_ALARM, parent)
{
    setObjectName(QStringLiteral("FaceRecordForm"));
    ConditionRow()->layout()->addWidget(new QLabel(tr("Monitoring Type"), ConditionRow()));
    m_pType = new QComboBox(ConditionRow());
    m_pType->setObjectName(QStringLiteral("comboxAlarmType"));
    m_pType->setMinimumWidth(160);
    m_pType->addItem(tr("Match Alarm"), 0);
    m_pType->addItem(tr("Not Match Alarm"), 1);
    ConditionRow()->layout()->addWidget(m_pType);

    // The further conditions of match alarms, opened by "Show".
    m_pMore = new QFrame(this);
    m_pMore->setObjectName(QStringLiteral("FaceMoreConditionFrame"));
    auto* more = new QVBoxLayout(m_pMore);
    more->setContentsMargins(0, 0, 0, 0);
    more->setSpacing(10);
    auto* first = new QHBoxLayout;
    first->addWidget(new QLabel(tr("Name"), m_pMore));
    m_pName = new QLineEdit(m_pMore);
    m_pName->setObjectName(QStringLiteral("oNameEdit"));
    m_pName->setMinimumWidth(160);
    m_pName->setMaxLength(64);
    first->addWidget(m_pName);
    first->addSpacing(20);
    first->addWidget(new QLabel(tr("ID No."), m_pMore));
    m_pId = new CustomEdit(m_pMore);
    m_pId->setObjectName(QStringLiteral("oIdEdit"));
    m_pId->setFixedWidth(160);
    m_pId->setMaxLength(64);
    first->addWidget(m_pId);
    first->addSpacing(20);
    first->addWidget(new QLabel(tr("Match"), m_pMore));
    m_pMatchSlider = new SliderDisplay(m_pMore);
    m_pMatchSlider->setObjectName(QStringLiteral("SliderMatch"));
    m_pMatchSlider->setOrientation(Qt::Horizontal);
    m_pMatchSlider->setMinimumWidth(100);
    m_pMatchSpin = new QSpinBox(m_pMore);
    m_pMatchSpin->setObjectName(QStringLiteral("spinBox_Match"));
    m_pMatchSpin->setMinimumWidth(60);
    m_pMatchSlider->setRange(0, 100);
    m_pMatchSpin->setRange(0, 100);
    m_pMatchSlider->setValue(80);
    m_pMatchSpin->setValue(80);
    first->addWidget(m_pMatchSlider);
    first->addWidget(m_pMatchSpin);
    first->addStretch(1);
    auto* second = new QHBoxLayout;
    second->addWidget(MaskFrame());
    second->addSpacing(20);
    second->addWidget(TemperatureFrame());
    second->addStretch(1);
    more->addLayout(first);
    more->addLayout(second);
    ConditionArea()->addWidget(m_pMore);
    m_pMoreBtn = new CustomSecBtn(this);
    m_pMoreBtn->setObjectName(QStringLiteral("FaceMoreCondition"));
    m_pMoreBtn->setCheckable(true);
    AddRowButton(m_pMoreBtn);

    m_pDetail = new FaceRecordDetail(DetailHolder());
    m_pDetail->setObjectName(QStringLiteral("oDetailForm"));
    DetailHolder()->layout()->addWidget(m_pDetail);
    connect(m_pMatchSlider, &QSlider::valueChanged, m_pMatchSpin, &QSpinBox::setValue);
    connect(m_pMatchSpin, QOverload<int>::of(&QSpinBox::valueChanged), m_pMatchSlider,
            &QSlider::setValue);
    // The button shows for match alarms only (OnTypeChanged).
    connect(m_pMoreBtn, &QPushButton::clicked, this, [this] { ShowMoreConditions(!m_bMore); });
    connect(m_pType, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &FaceRecordForm::OnTypeChanged);
    ShowMoreConditions(false);
}

void FaceRecordForm::ShowMoreConditions(bool open)
{
    m_bMore = open;
    m_pMoreBtn->setChecked(open);
    m_pMoreBtn->setText(open ? tr("Hide") : tr("Show"));
    m_pMore->setVisible(open);
    // Bounds left in the other unit while the panel was closed are written
    // in today's unit when it opens.
    if (open)
        ConvertTemperatureBounds(faceRecordCelsius());
}

void FaceRecordForm::OnTypeChanged()
{
    ClearResults();
    ShowMoreConditions(false);
    m_pMoreBtn->setVisible(m_pType->currentIndex() == 0);
}

void FaceRecordForm::AddConditions(CAlarmQueryCond& cond) const
{
    const bool match = m_pType->currentIndex() == 0;
    cond.items.push_front(
        faceQueryItem(SvcFaceRecords::kCondKind, SvcFaceRecords::kOpEqual, match ? "1" : "2"));
    if (!m_bMore)
        return;
    const QString name = m_pName->text().trimmed();
    if (!name.isEmpty())
        cond.items.push_back(faceQueryItem(SvcFaceRecords::kCondName, SvcFaceRecords::kOpContains,
                                           name.toStdString()));
    cond.items.push_back(faceQueryItem(SvcFaceRecords::kCondSimilarity, SvcFaceRecords::kOpAtLeast,
                                       std::to_string(m_pMatchSpin->value())));
    const QString id = m_pId->text().trimmed();
    if (!id.isEmpty())
        cond.items.push_back(faceQueryItem(SvcFaceRecords::kCondIdNo, SvcFaceRecords::kOpContains,
                                           id.toStdString()));
    AddMaskAndTemperature(cond);
}

int FaceRecordForm::CardMode() const
{
    return m_pType->currentIndex() == 0 ? 2 : 3;
}

void FaceRecordForm::ShowDetails(const CFaceRecordLogInfo& record)
{
    CFaceRecordLogInfo shown = record;
    shown.kind = m_pType->currentIndex() == 0 ? 0 : 1;
    svc()->FaceGetBigPicSingle(shown.id, FACE_IMAGE_ALARM, shown.scene);
    m_pDetail->SetRecord(shown);
}

FaceRecordExportThread* FaceRecordForm::CreateExportThread() const
{
    return new ExportBRecordThread;
}

void FaceRecordForm::SetDetailUnit(bool celsius)
{
    m_pDetail->SetTemperatureUnit(celsius);
}

QString FaceRecordForm::ExportTitle() const
{
    return tr("Alarm Records");
}

void FaceRecordForm::ResetConditions()
{
    m_pType->setCurrentIndex(0);
    ShowMoreConditions(false);
    m_pMoreBtn->show();
    m_pName->clear();
    m_pId->clear();
    m_pMatchSlider->setValue(80);
    m_pMatchSpin->setValue(80);
}

FaceRecordPassing::FaceRecordPassing(QWidget* parent)
    : FaceRecordSearch(FACE_RECORD_PASS, parent)
{
    setObjectName(QStringLiteral("FaceRecordPassing"));
    // The records' source is the channel ticked in the tree: the source
    // filter is kept but not offered.
    auto* sourceLabel = new QLabel(tr("Alarm Source"), ConditionRow());
    sourceLabel->hide();
    m_pSource = new QLineEdit(ConditionRow());
    m_pSource->setObjectName(QStringLiteral("oAlarmSrcEdit"));
    m_pSource->setFixedWidth(160);
    m_pSource->setMaxLength(64);
    m_pSource->setEnabled(false);
    m_pSource->hide();
    ConditionRow()->layout()->addWidget(sourceLabel);
    ConditionRow()->layout()->addWidget(m_pSource);
    auto* second = new QHBoxLayout;
    MaskFrame()->setMinimumWidth(160);
    TemperatureFrame()->setMinimumWidth(160);
    second->addWidget(MaskFrame());
    second->addSpacing(20);
    second->addWidget(TemperatureFrame());
    second->addStretch(1);
    ConditionArea()->addLayout(second);
    m_pDetail = new FaceRecordPassingDetial(DetailHolder());
    m_pDetail->setObjectName(QStringLiteral("oDetailForm"));
    DetailHolder()->layout()->addWidget(m_pDetail);
}

void FaceRecordPassing::AddConditions(CAlarmQueryCond& cond) const
{
    cond.items.push_front(faceQueryItem(SvcFaceRecords::kCondKind, SvcFaceRecords::kOpEqual, "0"));
    const QString source = m_pSource->text().trimmed();
    if (!source.isEmpty())
        cond.items.push_back(faceQueryItem(SvcFaceRecords::kCondSource, SvcFaceRecords::kOpContains,
                                           source.toStdString()));
    AddMaskAndTemperature(cond);
}

void FaceRecordPassing::ShowDetails(const CFaceRecordLogInfo& record)
{
    CFaceRecordLogInfo shown = record;
    svc()->FaceGetBigPicSingle(shown.id, FACE_IMAGE_SNAPSHOT, shown.scene);
    m_pDetail->SetRecord(shown);
}

FaceRecordExportThread* FaceRecordPassing::CreateExportThread() const
{
    return new ExportRecordPassingThread;
}

void FaceRecordPassing::SetDetailUnit(bool celsius)
{
    m_pDetail->SetTemperatureUnit(celsius);
}

QString FaceRecordPassing::ExportTitle() const
{
    return tr("Pass-Thru Records");
}

void FaceRecordPassing::ResetConditions()
{
    m_pSource->clear();
}

#include "moc_face_record_pages.cpp"
