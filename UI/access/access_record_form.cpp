#include "access/access_record_form.h"

#include "common/face_records_service.h"
#include "common/service.h"
#include "common_util.h"
#include "dialogs/page_messages.h"
#include "widgets/page_bar.h"

#include <QComboBox>
#include <QDateTimeEdit>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

QString passMaskText(int mask)
{
    switch (mask) {
    case 1: return AccessRecordForm::tr("No Mask");
    case 2: return AccessRecordForm::tr("Mask");
    default: return AccessRecordForm::tr("Unknown");
    }
}

} // namespace

AccessRecordForm::AccessRecordForm(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("AccessRecordForm"));
    auto* layout = new QVBoxLayout(this);
    auto* row = new QHBoxLayout;
    m_pDevice = new QComboBox(this);
    m_pStart = new QDateTimeEdit(this);
    m_pEnd = new QDateTimeEdit(this);
    for (QDateTimeEdit* e : {m_pStart, m_pEnd}) {
        e->setDisplayFormat(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
        e->setCalendarPopup(true);
    }
    m_pResult = new QComboBox(this);
    m_pResult->addItems({tr("All"), tr("Succeeded"), tr("Failed")});
    m_pName = new QLineEdit(this);
    m_pName->setPlaceholderText(tr("Name"));
    m_pName->setMaxLength(20);
    m_pSearch = new QPushButton(tr("Search"), this);
    m_pReset = new QPushButton(tr("Reset"), this);
    row->addWidget(new QLabel(tr("Device"), this));
    row->addWidget(m_pDevice);
    row->addWidget(m_pStart);
    row->addWidget(new QLabel(QStringLiteral("-"), this));
    row->addWidget(m_pEnd);
    row->addWidget(m_pResult);
    row->addWidget(m_pName);
    row->addStretch(1);
    row->addWidget(m_pSearch);
    row->addWidget(m_pReset);
    layout->addLayout(row);
    m_pTable = new QTableWidget(0, 8, this);
    m_pTable->setHorizontalHeaderLabels({tr("Time"), tr("Name"), tr("No."), tr("ID No."),
                                         tr("IC Card No."), tr("Status"), tr("Temperature"),
                                         tr("Device Name")});
    m_pTable->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_pTable->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_pTable->horizontalHeader()->setStretchLastSection(true);
    layout->addWidget(m_pTable, 1);
    m_pPages = new CommonPageWdt(this);
    m_pPages->SetPerPageOptions({kPerPage});
    layout->addWidget(m_pPages);

    // The name is a condition of recognised passes only.
    connect(m_pResult, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            [this](int index) { m_pName->setVisible(index == 1); });
    connect(m_pSearch, &QPushButton::clicked, this, &AccessRecordForm::Search);
    connect(m_pReset, &QPushButton::clicked, this, &AccessRecordForm::ResetConditions);
    connect(m_pPages, &CommonPageWdt::sigPageChange, this, [this] { QueryPage(); });
    ResetConditions();
}

void AccessRecordForm::ResetConditions()
{
    const QDate today = QDate::currentDate();
    m_pStart->setDateTime(QDateTime(today, QTime(0, 0, 0)));
    m_pEnd->setDateTime(QDateTime(today, QTime(23, 59, 59)));
    m_pResult->setCurrentIndex(0);
    m_pName->clear();
    m_pName->hide();
    // The access face terminals that answer.
    const QVariant chosen = m_pDevice->currentData();
    m_pDevice->clear();
    std::list<long long> ids;
    svc()->DevGetDeviceList(DEVICE_TYPE_ACCESS, ids);
    for (long long id : ids) {
        CDeviceBean d;
        if (svc()->DevGetElement(id, d) != 0 || d.kind != DEV_SUB_ACCESS_TERMINAL
            || !(d.capability & DEV_CAPABILITY_ACCESS_FACE) || !SvcIsOnlineStatus(d.status))
            continue;
        m_pDevice->addItem(QString::fromStdString(d.name), QVariant::fromValue<qlonglong>(id));
    }
    const int keep = m_pDevice->findData(chosen);
    if (keep >= 0)
        m_pDevice->setCurrentIndex(keep);
    m_records.clear();
    m_pTable->setRowCount(0);
    m_pPages->ResetPage();
    m_pPages->SetTotalCount(0);
}

void AccessRecordForm::Search()
{
    const long long devId = m_pDevice->currentIndex() < 0 ? -1
                                                          : m_pDevice->currentData().toLongLong();
    if (devId < 0) {
        PageMessages::ShowPop(0, tr("Please choose an access controller."));
        return;
    }
    if (m_pStart->dateTime() > m_pEnd->dateTime()) {
        PageMessages::ShowPop(0, tr("The start time must be earlier than the end time."));
        return;
    }
    CAlarmQueryCond cond;
    cond.pageSize = kPerPage;
    cond.items.push_back(faceQueryItem(SvcFaceRecords::kCondTime, SvcFaceRecords::kOpAtLeast,
                                       std::to_string(m_pStart->dateTime().toSecsSinceEpoch())));
    cond.items.push_back(faceQueryItem(SvcFaceRecords::kCondTime, SvcFaceRecords::kOpAtMost,
                                       std::to_string(m_pEnd->dateTime().toSecsSinceEpoch())));
    const int result = m_pResult->currentIndex();
    const QString name = m_pName->text().trimmed();
    if (result == 1 && !name.isEmpty())
        cond.items.push_back(
            faceQueryItem(SvcFaceRecords::kCondName, SvcFaceRecords::kOpEqual, name.toStdString()));
    if (result > 0)
        cond.items.push_back(faceQueryItem(SvcFaceRecords::kCondResult, SvcFaceRecords::kOpEqual,
                                           std::to_string(result)));
    cond.items.push_back(faceQueryItem(SvcFaceRecords::kCondTime, SvcFaceRecords::kOpEnd, ""));
    unsigned int total = 0;
    const int rc = svc()->QueryAccessRcdInfo(devId, cond, total);
    if (rc != 0) {
        PageMessages::ShowError(rc);
        return;
    }
    // The device and condition of the last completed search serve the paging.
    m_devId = devId;
    m_cond = cond;
    m_records.clear();
    m_pTable->setRowCount(0);
    m_pPages->ResetPage();
    m_pPages->SetTotalCount(int(total));
    if (total > 0)
        QueryPage();
}

void AccessRecordForm::QueryPage()
{
    if (m_devId < 0)
        return;
    m_cond.pageSize = kPerPage;
    m_cond.startIndex = kPerPage * std::max(0, m_pPages->GetCurrentPage() - 1);
    QList<CFaceRecordLogInfo> page;
    const int rc = svc()->GetAccessRcdInfoList(m_devId, m_cond, page);
    if (rc != 0) {
        PageMessages::ShowError(rc);
        return;
    }
    m_records = page;
    FillTable();
}

void AccessRecordForm::FillTable()
{
    m_pTable->setRowCount(m_records.size());
    const QString device = m_pDevice->currentText();
    int row = 0;
    for (const CFaceRecordLogInfo& r : m_records) {
        const bool known = r.match == 1;
        const QString temperature = r.temperature > 0
                                        ? QString::number(double(r.temperature), 'f', 1)
                                        : tr("Unknown");
        const QStringList cells = {
            QDateTime::fromSecsSinceEpoch(r.time).toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")),
            known ? QString::fromStdString(r.person.name) : tr("Unknown"),
            known ? r.person.number : QString(),
            known ? QString::fromStdString(r.person.idNo) : QString(),
            known ? QString::fromStdString(r.person.icNo) : QString(),
            passMaskText(r.mask),
            temperature,
            device};
        for (int c = 0; c < cells.size(); ++c)
            m_pTable->setItem(row, c, new QTableWidgetItem(cells[c]));
        ++row;
    }
}

#include "moc_access_record_form.cpp"
