#include "device/dev_cloud_info.h"

#include "common_util.h"
#include "dialogs/my_messag_box.h"
#include "dialogs/pop_info.h"
#include "dialogs/pop_msg.h"
#include "service_manager.h"
#include "skin/txt_err_code.h"
#include "skin/txt_rc.h"
#include "widgets/combo_box_ex.h"
#include "widgets/custom_btn.h"
#include "widgets/custom_check.h"
#include "widgets/custom_datetime_edit.h"
#include "widgets/line_edit_ex.h"

#include <QDateTime>
#include <QFormLayout>
#include <QFrame>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QListView>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

constexpr int kMaxName = 64;

void Warn(const QString& text)
{
    PopInfo::GetInstance()->ShowMsg(PopMsg(0, text));
}

QString ErrText(int code)
{
    return TxtErrCode::GetInstance()->GetErrText(code);
}

// The frame of OK and Cancel under a dialog's fields.
QFrame* ButtonFrame(QWidget* parent, QPushButton* ok, QPushButton* cancel)
{
    auto* frame = new QFrame(parent);
    frame->setObjectName(QStringLiteral("BottomFrame"));
    auto* row = new QHBoxLayout(frame);
    row->setContentsMargins(22, 8, 22, 8);
    row->addStretch();
    for (QPushButton* b : {ok, cancel}) {
        b->setParent(frame);
        b->setFixedWidth(65);
        row->addWidget(b);
    }
    return frame;
}

} // namespace

DevCloudInfo::DevCloudInfo(QWidget* parent)
    : DialogEx(parent)
{
    setObjectName(QStringLiteral("DevCloudInfo"));
    setWindowTitle(tr("Device Info"));
    SetResizable(false);
    resize(369, 213);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, kTitleHeight, 0, 0);
    auto* grid = new QGridLayout;
    grid->setContentsMargins(27, 16, 27, 0);
    grid->setVerticalSpacing(10);
    auto* nameLabel = new QLabel(tr("Device Name"), this);
    nameLabel->setObjectName(QStringLiteral("oMediaCodeLabel"));
    m_pName = new CustomEdit(this);
    m_pName->setObjectName(QStringLiteral("oNameEdit"));
    m_pName->setFixedSize(220, 25);
    m_pName->SetInputType(1, kMaxName, 1);
    m_pRegLabel = new QLabel(tr("Register Code"), this);
    m_pRegLabel->setObjectName(QStringLiteral("oMediaPortLabel"));
    m_pRegLabel->setMinimumSize(95, 20);
    m_pRegCode = new CustomEdit(this);
    m_pRegCode->setObjectName(QStringLiteral("oRegNumEdit"));
    m_pRegCode->setFixedSize(220, 25);
    m_pRegCode->SetInputType(6, 0, 0);
    m_pSync = new CustomCheck(this);
    m_pSync->setObjectName(QStringLiteral("syncCloud"));
    m_pSync->SetText(tr("Sync to Cloud"));
    m_pSync->SetChecked(true);
    grid->addWidget(nameLabel, 0, 0);
    grid->addWidget(m_pName, 0, 1);
    grid->addWidget(m_pRegLabel, 1, 0);
    grid->addWidget(m_pRegCode, 1, 1);
    grid->addWidget(m_pSync, 2, 1);
    layout->addLayout(grid);
    layout->addStretch();
    m_pOk = new CustomMainBtn(this);
    m_pOk->setObjectName(QStringLiteral("oAddOk"));
    m_pOk->setText(tr("OK"));
    auto* cancel = new CustomComBtn(this);
    cancel->setObjectName(QStringLiteral("oAddCancel"));
    cancel->setText(tr("Cancel"));
    layout->addWidget(ButtonFrame(this, m_pOk, cancel));
    connect(m_pOk, &QPushButton::clicked, this, &DevCloudInfo::on_oAddOk_clicked);
    connect(cancel, &QPushButton::clicked, this, &DevCloudInfo::on_oAddCancel_clicked);
    SetDefaultButton(m_pOk);
}

DevCloudInfo::~DevCloudInfo() = default;

void DevCloudInfo::SetDevice(const CDeviceBean* device)
{
    if (!device) {
        m_bAdd = true;
        m_pOk->setText(tr("Add"));
        m_pSync->hide();
        return;
    }
    m_bAdd = false;
    m_device = *device;
    m_pName->setText(
        QString::fromStdString(CServiceManager::GetInstance()->MyCloudGetAlias(device->id)));
    m_pRegCode->setText(QString::fromStdString(device->regCode));
    m_pRegLabel->hide();
    m_pRegCode->hide();
}

void DevCloudInfo::on_oAddOk_clicked()
{
    const QString name = m_pName->text();
    if (name.isEmpty()) {
        Warn(tr("The device name cannot be empty."));
        return;
    }
    if (name.size() >= kMaxName) {
        Warn(tr("The device name too long."));
        return;
    }
    const QString code = m_pRegCode->text().trimmed();
    // A rename names the device by its id: the register code is asked for
    // only when a device is added.
    if (m_bAdd && code.isEmpty()) {
        Warn(tr("Please enter the register code."));
        return;
    }
    int rc = 0;
    if (m_bAdd) {
        m_device = CDeviceBean();
        m_device.devClass = DEVICE_TYPE_ENCODER;
        m_device.kind = DEV_SUB_CLOUD_DEVICE;
        m_device.name = name.toStdString();
        m_device.regCode = code.toStdString();
        rc = CServiceManager::GetInstance()->DevAddElement(m_device, -1);
    } else {
        m_device.name = name.toStdString();
        rc = CServiceManager::GetInstance()->MyCloudRenameDevice(
            m_device.id, name.toUtf8().constData(), m_pSync->IsChecked() ? 1 : 0);
    }
    if (rc != 0) {
        Warn(ErrText(rc));
        return;
    }
    accept();
}

void DevCloudInfo::on_oAddCancel_clicked()
{
    reject();
}

DevCloudShareInfo::DevCloudShareInfo(QWidget* parent)
    : DialogEx(parent)
{
    setObjectName(QStringLiteral("DevCloudShareInfo"));
    setWindowTitle(tr("Share My Cloud Device"));
    SetResizable(false);
    setFixedSize(360, 300);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, kTitleHeight + 10, 0, 0);
    auto* form = new QFormLayout;
    form->setContentsMargins(22, 0, 22, 0);
    form->setHorizontalSpacing(19);
    form->setVerticalSpacing(10);
    m_pName = new CustomEdit(this);
    m_pName->setObjectName(QStringLiteral("oNameEdit"));
    m_pName->setEnabled(false);
    m_pShareTo = new CustomEdit(this);
    m_pShareTo->setObjectName(QStringLiteral("oSharedToEdit"));
    m_pShareTo->SetInputType(1, kMaxName, 1);
    m_pValid = new CustomDateTimeEdit(this);
    m_pValid->setObjectName(QStringLiteral("dateTimeEdit"));
    m_pValid->setDisplayFormat(QStringLiteral("yyyy/M/d H:mm"));
    m_pValid->SetCalendarType(2);
    m_pValid->SetTimeType(1);
    // The library keeps the expiry in 32 bits.
    m_pValid->setMaximumDateTime(QDateTime(QDate(2106, 2, 7), QTime(0, 0)));
    m_pValid->setDateTime(QDateTime(QDate::currentDate()).addMonths(1));
    m_pRights = new CustomBaseComboBox(this);
    m_pRights->setObjectName(QStringLiteral("cbxUsers"));
    m_pRights->setView(new QListView(this));
    m_pRemarks = new MulitLineEdit(this);
    m_pRemarks->setObjectName(QStringLiteral("oDesc"));
    m_pRemarks->SetLengthRange(30, 0);
    m_pRemarks->setFixedSize(160, 45);
    for (QWidget* w : std::initializer_list<QWidget*>{m_pName, m_pShareTo, m_pValid, m_pRights})
        w->setFixedSize(160, 20);
    form->addRow(tr("Device Name"), m_pName);
    form->addRow(tr("Share To"), m_pShareTo);
    form->addRow(tr("Valid Until"), m_pValid);
    form->addRow(tr("User Permissions"), m_pRights);
    form->addRow(tr("Remarks"), m_pRemarks);
    layout->addLayout(form);
    layout->addStretch();
    auto* ok = new CustomMainBtn(this);
    ok->setObjectName(QStringLiteral("btnOk"));
    ok->setText(tr("OK"));
    auto* cancel = new CustomComBtn(this);
    cancel->setObjectName(QStringLiteral("btnCancel"));
    cancel->setText(tr("Cancel"));
    layout->addWidget(ButtonFrame(this, ok, cancel));
    connect(ok, &QPushButton::clicked, this, &DevCloudShareInfo::on_btnOk_clicked);
    connect(cancel, &QPushButton::clicked, this, &DevCloudShareInfo::on_btnCancel_clicked);
    SetDefaultButton(ok);
}

DevCloudShareInfo::~DevCloudShareInfo() = default;

QComboBox* DevCloudShareInfo::RightsBox() const
{
    return m_pRights;
}

void DevCloudShareInfo::SetDevice(const CDeviceBean* device)
{
    if (!device)
        return;
    m_devId = device->id;
    m_pName->setText(QString::fromStdString(device->name));
    m_pRights->clear();
    // Empty parts are kept: an empty choice is refused when OK is pressed.
    m_pRights->addItems(QString::fromStdString(device->permissionChoices).split(QLatin1Char(';')));
    m_pRights->setCurrentIndex(0);
}

void DevCloudShareInfo::on_btnOk_clicked()
{
    if (m_pShareTo->text().isEmpty()) {
        Warn(tr("Please enter the username to share with."));
        return;
    }
    if (m_pRights->currentText().isEmpty()) {
        Warn(tr("Please select the user rights."));
        return;
    }
    if (!(QDateTime::currentDateTime() < m_pValid->dateTime())) {
        Warn(tr("The time when the sharing expires cannot be earlier than the current time."));
        return;
    }
    CShareDevInfo info;
    info.name = m_pName->text().toStdString();
    info.user = m_pShareTo->text().toStdString();
    info.permissions = m_pRights->currentText().toStdString();
    info.validUntil = static_cast<unsigned int>(m_pValid->dateTime().toSecsSinceEpoch());
    info.remarks = m_pRemarks->GetText().toStdString();
    const int rc = CServiceManager::GetInstance()->MyCloudShareDevice(m_devId, info);
    if (rc != 0) {
        Warn(ErrText(rc));
        return;
    }
    accept();
}

void DevCloudShareInfo::on_btnCancel_clicked()
{
    reject();
}

DevCloudShareList::DevCloudShareList(QWidget* parent)
    : DialogEx(parent)
{
    setObjectName(QStringLiteral("DevCloudShareList"));
    setWindowTitle(tr("Sharing Records"));
    resize(760, 420);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, kTitleHeight, 0, 0);
    m_pTable = new QTableWidget(0, 6, this);
    m_pTable->setObjectName(QStringLiteral("oShareTable"));
    m_pTable->setHorizontalHeaderLabels({tr("Device Name"), tr("Shared To"), tr("User Permissions"),
                                         tr("Valid Until"), tr("Remarks"), tr("Operation")});
    m_pTable->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_pTable->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_pTable->verticalHeader()->hide();
    m_pTable->horizontalHeader()->setStretchLastSection(true);
    layout->addWidget(m_pTable);
    LoadShares();
}

DevCloudShareList::~DevCloudShareList() = default;

void DevCloudShareList::LoadShares()
{
    std::list<CShareDevInfo> shares;
    CServiceManager::GetInstance()->MyCloudGetShareList(shares);
    m_shares = QList<CShareDevInfo>(shares.begin(), shares.end());
    m_pTable->setRowCount(0);
    m_pTable->setRowCount(m_shares.size());
    for (int row = 0; row < m_shares.size(); ++row) {
        const CShareDevInfo& s = m_shares[row];
        const QStringList texts = {QString::fromStdString(s.name), QString::fromStdString(s.user),
                                   QString::fromStdString(s.permissions),
                                   CCommonUtil::GetLocalTimeString(int(s.validUntil)),
                                   QString::fromStdString(s.remarks)};
        for (int c = 0; c < texts.size(); ++c)
            m_pTable->setItem(row, c, new QTableWidgetItem(texts[c]));
        // Each row owns its button, so any number of records gets one.
        auto* cancel = new CustomLinkBtn(m_pTable);
        cancel->setObjectName(QStringLiteral("btnCancelShare"));
        cancel->setText(tr("Cancel Sharing"));
        connect(cancel, &QPushButton::clicked, this, [this, cancel] {
            for (int r = 0; r < m_pTable->rowCount(); ++r)
                if (m_pTable->cellWidget(r, 5) == cancel) {
                    CancelShare(r);
                    return;
                }
        });
        m_pTable->setCellWidget(row, 5, cancel);
    }
}

void DevCloudShareList::CancelShare(int row)
{
    if (row < 0 || row >= m_shares.size())
        return;
    if (MyMessagBox::ShowMessage(1, tr("Cancel sharing the device?")) != 1)
        return;
    const int rc = CServiceManager::GetInstance()->MyCloudUnShareDevice(m_shares[row]);
    if (rc != 0)
        Warn(ErrText(rc));
    LoadShares();
}
