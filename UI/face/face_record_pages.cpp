#include "face/face_record_pages.h"

#include "common/face_records_service.h"
#include "common/service.h"
#include "dialogs/page_messages.h"
#include "face/face_snap_info_wdt.h"
#include "widgets/page_bar.h"

#include <QComboBox>
#include <QDateTimeEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

namespace {

std::string faceRecordSeconds(const QDateTimeEdit* edit)
{
    return std::to_string(edit->dateTime().toSecsSinceEpoch());
}

} // namespace

FaceRecordSearch::FaceRecordSearch(int recordType, QWidget* parent)
    : QWidget(parent)
    , m_nRecordType(recordType)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(10, 10, 10, 10);
    auto* row = new QHBoxLayout;
    m_pStart = new QDateTimeEdit(this);
    m_pEnd = new QDateTimeEdit(this);
    for (QDateTimeEdit* e : {m_pStart, m_pEnd}) {
        e->setDisplayFormat(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
        e->setCalendarPopup(true);
    }
    row->addWidget(new QLabel(tr("Time"), this));
    row->addWidget(m_pStart);
    row->addWidget(new QLabel(QStringLiteral("-"), this));
    row->addWidget(m_pEnd);
    m_pConditions = new QWidget(this);
    auto* conditions = new QHBoxLayout(m_pConditions);
    conditions->setContentsMargins(0, 0, 0, 0);
    row->addWidget(m_pConditions);
    row->addStretch(1);
    m_pSearch = new QPushButton(tr("Search"), this);
    m_pReset = new QPushButton(tr("Reset"), this);
    row->addWidget(m_pSearch);
    row->addWidget(m_pReset);
    layout->addLayout(row);

    auto* scroll = new QScrollArea(this);
    scroll->setWidgetResizable(true);
    auto* grid = new QWidget(scroll);
    m_pGrid = new QGridLayout(grid);
    m_pGrid->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    scroll->setWidget(grid);
    layout->addWidget(scroll, 1);
    m_pEmpty = new QLabel(tr("No matches found."), this);
    m_pEmpty->setAlignment(Qt::AlignCenter);
    m_pEmpty->hide();
    layout->addWidget(m_pEmpty);
    m_pPages = new CommonPageWdt(this);
    m_pPages->SetPerPageOptions({16, 24, 32});
    layout->addWidget(m_pPages);

    connect(m_pSearch, &QPushButton::clicked, this, &FaceRecordSearch::Search);
    connect(m_pReset, &QPushButton::clicked, this, &FaceRecordSearch::ResetAll);
    connect(m_pPages, &CommonPageWdt::sigPageChange, this, [this] { QueryPage(); });
    connect(m_pPages, &CommonPageWdt::sigPerNumberChange, this, [this] {
        if (!m_cond.items.empty())
            Search();
    });
    ResetAll();
}

void FaceRecordSearch::ResetAll()
{
    const QDate today = QDate::currentDate();
    m_pStart->setDateTime(QDateTime(today, QTime(0, 0, 0)));
    m_pEnd->setDateTime(QDateTime(today, QTime(23, 59, 59)));
    ResetConditions();
    ClearCards();
    m_records.clear();
    m_cond = CAlarmQueryCond();
    m_pEmpty->hide();
    m_pPages->ResetPage();
    m_pPages->SetTotalCount(0);
}

void FaceRecordSearch::Search()
{
    if (m_pStart->dateTime() > m_pEnd->dateTime()) {
        PageMessages::ShowPop(0, tr("The start time must be earlier than the end time."));
        return;
    }
    CAlarmQueryCond cond;
    cond.pageSize = m_pPages->GetPerPageCount();
    cond.items.push_back(faceQueryItem(SvcFaceRecords::kCondTime, SvcFaceRecords::kOpAtLeast,
                                       faceRecordSeconds(m_pStart)));
    cond.items.push_back(faceQueryItem(SvcFaceRecords::kCondTime, SvcFaceRecords::kOpAtMost,
                                       faceRecordSeconds(m_pEnd)));
    AddConditions(cond);
    cond.items.push_back(faceQueryItem(SvcFaceRecords::kCondTime, SvcFaceRecords::kOpEnd, ""));
    m_cond = cond;
    m_pPages->ResetPage();
    QueryPage();
}

void FaceRecordSearch::QueryPage()
{
    if (m_cond.items.empty())
        return;
    const int perPage = m_pPages->GetPerPageCount();
    m_cond.pageSize = perPage;
    m_cond.startIndex = perPage * std::max(0, m_pPages->GetCurrentPage() - 1);
    unsigned int total = 0;
    std::list<CFaceRecordLogInfo> found;
    m_bSearching = true;
    const int rc = svc()->FaceAlarmGetElement(m_cond, tagFaceRecordType(m_nRecordType), total,
                                              found);
    m_bSearching = false;
    if (rc != 0) {
        m_pPages->hide();
        PageMessages::ShowError(rc);
        return;
    }
    ClearCards();
    m_records = QList<CFaceRecordLogInfo>(found.begin(), found.end());
    m_pEmpty->setVisible(total == 0);
    m_pPages->SetTotalCount(int(total));
    int i = 0;
    for (const CFaceRecordLogInfo& r : m_records) {
        auto* card = new FaceSnapInfoWdt(m_pGrid->parentWidget());
        card->SetSnapInfo(r, CardMode());
        m_pGrid->addWidget(card, i / kColumns, i % kColumns);
        m_cards.append(card);
        ++i;
    }
}

void FaceRecordSearch::ClearCards()
{
    qDeleteAll(m_cards);
    m_cards.clear();
}

int FaceRecordSearch::RowCount() const
{
    return (m_cards.size() + kColumns - 1) / kColumns;
}

FaceRecordForm::FaceRecordForm(QWidget* parent)
    : FaceRecordSearch(FACE_RECORD_ALARM, parent)
{
    setObjectName(QStringLiteral("FaceRecordForm"));
    m_pType = new QComboBox(ConditionRow());
    m_pType->addItems({tr("Match Alarm"), tr("Not Match Alarm")});
    m_pName = new QLineEdit(ConditionRow());
    m_pName->setPlaceholderText(tr("Name"));
    m_pName->setMaxLength(64);
    ConditionRow()->layout()->addWidget(m_pType);
    ConditionRow()->layout()->addWidget(m_pName);
    // The name belongs to matched persons only.
    connect(m_pType, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            [this](int index) { m_pName->setVisible(index == 0); });
}

void FaceRecordForm::AddConditions(CAlarmQueryCond& cond) const
{
    const bool match = m_pType->currentIndex() == 0;
    cond.items.push_front(
        faceQueryItem(SvcFaceRecords::kCondKind, SvcFaceRecords::kOpEqual, match ? "1" : "2"));
    const QString name = m_pName->text().trimmed();
    if (match && !name.isEmpty())
        cond.items.push_back(faceQueryItem(SvcFaceRecords::kCondName, SvcFaceRecords::kOpContains,
                                           name.toStdString()));
}

int FaceRecordForm::CardMode() const
{
    return m_pType->currentIndex() == 0 ? 2 : 3;
}

void FaceRecordForm::ResetConditions()
{
    m_pType->setCurrentIndex(0);
    m_pName->clear();
}

FaceRecordPassing::FaceRecordPassing(QWidget* parent)
    : FaceRecordSearch(FACE_RECORD_PASS, parent)
{
    setObjectName(QStringLiteral("FaceRecordPassing"));
    m_pSource = new QLineEdit(ConditionRow());
    m_pSource->setPlaceholderText(tr("Alarm Source"));
    m_pSource->setMaxLength(64);
    m_pMask = new QComboBox(ConditionRow());
    m_pMask->addItems({tr("All"), tr("No mask"), tr("Mask"), tr("Unknown")});
    ConditionRow()->layout()->addWidget(m_pSource);
    ConditionRow()->layout()->addWidget(m_pMask);
}

void FaceRecordPassing::AddConditions(CAlarmQueryCond& cond) const
{
    cond.items.push_front(faceQueryItem(SvcFaceRecords::kCondKind, SvcFaceRecords::kOpEqual, "0"));
    const QString source = m_pSource->text().trimmed();
    if (!source.isEmpty())
        cond.items.push_back(faceQueryItem(SvcFaceRecords::kCondSource, SvcFaceRecords::kOpContains,
                                           source.toStdString()));
    // "No mask" 1, "Mask" 2, "Unknown" 0.
    static const char* const kMaskValues[] = {"", "1", "2", "0"};
    const int mask = m_pMask->currentIndex();
    if (mask > 0)
        cond.items.push_back(
            faceQueryItem(SvcFaceRecords::kCondMask, SvcFaceRecords::kOpEqual, kMaskValues[mask]));
}

void FaceRecordPassing::ResetConditions()
{
    m_pSource->clear();
    m_pMask->setCurrentIndex(0);
}

#include "moc_face_record_pages.cpp"
