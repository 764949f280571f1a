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

#include "ui_dev_cloud_info.h"
#include "ui_dev_cloud_share_info.h"
#include "ui_dev_cloud_share_list.h"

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

} // namespace

DevCloudInfo::DevCloudInfo(QWidget* parent)
    : DialogEx(parent)
    , ui(new Ui::DevCloudInfo)
{
    // The base names every dialog "DialogBK"; the form keeps a name it finds.
    setObjectName(QStringLiteral("DevCloudInfo"));
    ui->setupUi(this);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    setWindowTitle(tr("Device Info"));
    SetResizable(false);
    ui->frameButtons->setObjectName(QStringLiteral("BottomFrame"));
    ui->oNameEdit->SetInputType(1, kMaxName, 1);
    ui->oRegNumEdit->SetInputType(6, 0, 0);
    ui->syncCloud->SetText(tr("Sync to Cloud"));
    ui->syncCloud->SetChecked(true);
    SetDefaultButton(ui->oAddOk);
}

DevCloudInfo::~DevCloudInfo()
{
    delete ui;
}

CustomEdit* DevCloudInfo::NameEdit() const
{
    return ui->oNameEdit;
}

CustomEdit* DevCloudInfo::RegCodeEdit() const
{
    return ui->oRegNumEdit;
}

CustomCheck* DevCloudInfo::SyncBox() const
{
    return ui->syncCloud;
}

void DevCloudInfo::SetDevice(const CDeviceBean* device)
{
    if (!device) {
        m_bAdd = true;
        ui->oAddOk->setText(tr("Add"));
        ui->syncCloud->hide();
        return;
    }
    m_bAdd = false;
    m_device = *device;
    ui->oNameEdit->setText(
        QString::fromStdString(CServiceManager::GetInstance()->MyCloudGetAlias(device->id)));
    ui->oRegNumEdit->setText(QString::fromStdString(device->regCode));
    ui->oMediaPortLabel->hide();
    ui->oRegNumEdit->hide();
}

void DevCloudInfo::on_oAddOk_clicked()
{
    const QString name = ui->oNameEdit->text();
    if (name.isEmpty()) {
        Warn(tr("The device name cannot be empty."));
        return;
    }
    if (name.size() >= kMaxName) {
        Warn(tr("The device name too long."));
        return;
    }
    const QString code = ui->oRegNumEdit->text().trimmed();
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
            m_device.id, name.toUtf8().constData(), ui->syncCloud->IsChecked() ? 1 : 0);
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
    , ui(new Ui::DevCloudShareInfo)
{
    setObjectName(QStringLiteral("DevCloudShareInfo"));
    ui->setupUi(this);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    setWindowTitle(tr("Share My Cloud Device"));
    SetResizable(false);
    setFixedSize(360, 300);
    ui->frameBottom->setObjectName(QStringLiteral("BottomFrame"));
    ui->oSharedToEdit->SetInputType(1, kMaxName, 1);
    ui->dateTimeEdit->SetCalendarType(2);
    ui->dateTimeEdit->SetTimeType(1);
    // The library keeps the expiry in 32 bits.
    ui->dateTimeEdit->setMaximumDateTime(QDateTime(QDate(2106, 2, 7), QTime(0, 0)));
    ui->dateTimeEdit->setDateTime(QDate::currentDate().startOfDay().addMonths(1));
    ui->cbxUsers->setView(new QListView(this));
    ui->oDesc->SetLengthRange(30, 0);
    SetDefaultButton(ui->btnOk);
}

DevCloudShareInfo::~DevCloudShareInfo()
{
    delete ui;
}

CustomEdit* DevCloudShareInfo::NameEdit() const
{
    return ui->oNameEdit;
}

CustomEdit* DevCloudShareInfo::ShareToEdit() const
{
    return ui->oSharedToEdit;
}

CustomDateTimeEdit* DevCloudShareInfo::ValidUntilEdit() const
{
    return ui->dateTimeEdit;
}

MulitLineEdit* DevCloudShareInfo::RemarksEdit() const
{
    return ui->oDesc;
}

QComboBox* DevCloudShareInfo::RightsBox() const
{
    return ui->cbxUsers;
}

void DevCloudShareInfo::SetDevice(const CDeviceBean* device)
{
    if (!device)
        return;
    m_devId = device->id;
    ui->oNameEdit->setText(QString::fromStdString(device->name));
    ui->cbxUsers->clear();
    // Empty parts are kept: an empty choice is refused when OK is pressed.
    ui->cbxUsers->addItems(
        QString::fromStdString(device->permissionChoices).split(QLatin1Char(';')));
    ui->cbxUsers->setCurrentIndex(0);
}

void DevCloudShareInfo::on_btnOk_clicked()
{
    if (ui->oSharedToEdit->text().isEmpty()) {
        Warn(tr("Please enter the username to share with."));
        return;
    }
    if (ui->cbxUsers->currentText().isEmpty()) {
        Warn(tr("Please select the user rights."));
        return;
    }
    if (!(QDateTime::currentDateTime() < ui->dateTimeEdit->dateTime())) {
        Warn(tr("The time when the sharing expires cannot be earlier than the current time."));
        return;
    }
    CShareDevInfo info;
    info.name = ui->oNameEdit->text().toStdString();
    info.user = ui->oSharedToEdit->text().toStdString();
    info.permissions = ui->cbxUsers->currentText().toStdString();
    info.validUntil = static_cast<unsigned int>(ui->dateTimeEdit->dateTime().toSecsSinceEpoch());
    info.remarks = ui->oDesc->GetText().toStdString();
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
    , ui(new Ui::DevCloudShareList)
{
    setObjectName(QStringLiteral("DevCloudShareList"));
    ui->setupUi(this);
    setWindowTitle(tr("Sharing Records"));
    ui->oShareTable->setColumnCount(6);
    ui->oShareTable->setHorizontalHeaderLabels({tr("Device Name"), tr("Shared To"),
                                                tr("User Permissions"), tr("Valid Until"),
                                                tr("Remarks"), tr("Operation")});
    ui->oShareTable->setEditTriggers(QAbstractItemView::NoEditTriggers);
    ui->oShareTable->setSelectionBehavior(QAbstractItemView::SelectRows);
    ui->oShareTable->verticalHeader()->hide();
    ui->oShareTable->horizontalHeader()->setStretchLastSection(true);
    LoadShares();
}

DevCloudShareList::~DevCloudShareList()
{
    delete ui;
}

QTableWidget* DevCloudShareList::Table() const
{
    return ui->oShareTable;
}

void DevCloudShareList::LoadShares()
{
    std::list<CShareDevInfo> shares;
    CServiceManager::GetInstance()->MyCloudGetShareList(shares);
    m_shares = QList<CShareDevInfo>(shares.begin(), shares.end());
    ui->oShareTable->setRowCount(0);
    ui->oShareTable->setRowCount(m_shares.size());
    for (int row = 0; row < m_shares.size(); ++row) {
        const CShareDevInfo& s = m_shares[row];
        const QStringList texts = {QString::fromStdString(s.name), QString::fromStdString(s.user),
                                   QString::fromStdString(s.permissions),
                                   CCommonUtil::GetLocalTimeString(int(s.validUntil)),
                                   QString::fromStdString(s.remarks)};
        for (int c = 0; c < texts.size(); ++c)
            ui->oShareTable->setItem(row, c, new QTableWidgetItem(texts[c]));
        // Each row owns its button, so any number of records gets one.
        auto* cancel = new CustomLinkBtn(ui->oShareTable);
        cancel->setObjectName(QStringLiteral("btnCancelShare"));
        cancel->setText(tr("Cancel Sharing"));
        connect(cancel, &QPushButton::clicked, this, [this, cancel] {
            for (int r = 0; r < ui->oShareTable->rowCount(); ++r)
                if (ui->oShareTable->cellWidget(r, 5) == cancel) {
                    CancelShare(r);
                    return;
                }
        });
        ui->oShareTable->setCellWidget(row, 5, cancel);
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
