#include "device/dev_cloud_info.h"
#include "device/dev_list_common.h"

#include "common_util.h"
#include "dialogs/pop_info.h"
#include "dialogs/pop_msg.h"
#include "service_manager.h"
#include "skin/style_sheet.h"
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
#include <QMouseEvent>
#include <QPainter>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

using DevList::ErrText;
using DevList::Warn;

constexpr int kMaxName = 64;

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

CloudShareTableWidgetEx::CloudShareTableWidgetEx(QWidget* parent)
    : CustomTableWdt(parent)
{
    setMouseTracking(true);
}

void CloudShareTableWidgetEx::SetOperationRect(int row, const QRect& rect)
{
    if (row < 0)
        return;
    if (row >= m_operationRects.size())
        m_operationRects.resize(row + 1);
    m_operationRects[row] = rect;
}

void CloudShareTableWidgetEx::mousePressEvent(QMouseEvent* event)
{
    CustomTableWdt::mousePressEvent(event);
    if (event->button() != Qt::LeftButton)
        return;
    const QPoint pos = event->pos();
    const QModelIndex index = indexAt(pos);
    if (!index.isValid()) {
        selectionModel()->clearCurrentIndex();
        return;
    }
    if (index.column() == kOperationColumn && InIconBand(OperationRect(index.row()), pos.x())) {
        m_hoverRow = -1;
        emit sigCancelShare(index.row());
    }
}

void CloudShareTableWidgetEx::mouseMoveEvent(QMouseEvent* event)
{
    CustomTableWdt::mouseMoveEvent(event);
    const int before = m_hoverRow;
    m_hoverRow = -1;
    const QPoint pos = event->pos();
    const QModelIndex index = indexAt(pos);
    if (!currentIndex().isValid())
        viewport()->setCursor(Qt::ArrowCursor);
    if (index.isValid() && index.column() == kOperationColumn) {
        const QRect cell = OperationRect(index.row());
        if (InIconBand(cell, pos.x()) && pos.y() > cell.top() && pos.y() < cell.bottom()) {
            viewport()->setCursor(Qt::PointingHandCursor);
            m_hoverRow = index.row();
        } else {
            viewport()->setCursor(Qt::ArrowCursor);
        }
    } else if (index.isValid()) {
        viewport()->setCursor(Qt::ArrowCursor);
    }
    // Repaint the icons that change: the one left and the one entered.
    if (before == m_hoverRow)
        return;
    for (int row : {before, m_hoverRow})
        if (row >= 0)
            viewport()->update(visualRect(model()->index(row, kOperationColumn)));
}

CloudShareDelegate::CloudShareDelegate(CloudShareTableWidgetEx* table)
    : NoFocusDelegate(table)
    , m_pTable(table)
{}

void CloudShareDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                               const QModelIndex& index) const
{
    NoFocusDelegate::paint(painter, option, index);
    if (index.column() != CloudShareTableWidgetEx::kOperationColumn || !index.isValid())
        return;
    const QRect cell = option.rect;
    m_pTable->SetOperationRect(index.row(), cell);
    const int x = cell.left() + 20;
    const int y = cell.top() + (cell.bottom() - cell.top() - 23) / 2;
    StyleSheet* styles = StyleSheet::GetInstance();
    const bool hover = index.row() == m_pTable->HoverRow();
    if (hover) {
        painter->save();
        painter->setPen(QPen(styles->GetColor(StyleId::COLOR_660), 1, Qt::SolidLine, Qt::SquareCap,
                             Qt::BevelJoin));
        painter->setBrush(styles->GetColor(StyleId::COLOR_658));
        painter->drawRect(QRect(QPoint(x, y), QPoint(x + 23, y + 23)));
        painter->restore();
    }
    painter->drawPixmap(x, y,
                        QPixmap(styles->GetStyle(hover ? StyleId::BUTTON_SHARE_CANCEL_ACTIVE
                                                       : StyleId::BUTTON_SHARE_CANCEL_NORMAL)));
}

DevCloudShareList::DevCloudShareList(QWidget* parent)
    : DialogEx(parent)
    , ui(new Ui::DevCloudShareList)
{
    setObjectName(QStringLiteral("DevCloudShareList"));
    ui->setupUi(this);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    setWindowTitle(tr("My Sharing Records"));
    ui->frame->setObjectName(QStringLiteral("BottomFrame"));
    CloudShareTableWidgetEx* table = ui->tableWidget;
    table->setColumnCount(6);
    table->SetHeaderLabels({tr("Device Name"), tr("Share To"), tr("User Permissions"),
                            tr("Valid Until"), tr("Description"), tr("Operation")});
    const int widths[] = {100, 80, 110, 125, 120};
    for (int c = 0; c < 5; ++c)
        table->setColumnWidth(c, widths[c]);
    table->verticalHeader()->hide();
    table->horizontalHeader()->setStretchLastSection(true);
    table->setItemDelegate(new CloudShareDelegate(table));
    connect(table, &CloudShareTableWidgetEx::sigCancelShare, this,
            &DevCloudShareList::UnCloudShareDevice, Qt::DirectConnection);
    SetDefaultButton(ui->btnClose);
    RefreshShareList();
}

DevCloudShareList::~DevCloudShareList()
{
    delete ui;
}

CloudShareTableWidgetEx* DevCloudShareList::Table() const
{
    return ui->tableWidget;
}

void DevCloudShareList::RefreshShareList()
{
    ui->tableWidget->clearContents();
    ui->tableWidget->setRowCount(0);
    m_shares.clear();
    std::list<CShareDevInfo> shares;
    CServiceManager::GetInstance()->MyCloudGetShareList(shares);
    for (const CShareDevInfo& s : shares) {
        const int row = m_shares.size();
        ui->tableWidget->setRowCount(row + 1);
        const QStringList texts = {QString::fromStdString(s.name), QString::fromStdString(s.user),
                                   QString::fromStdString(s.permissions),
                                   CCommonUtil::GetLocalTimeString(int(s.validUntil)),
                                   QString::fromStdString(s.remarks)};
        for (int c = 0; c < texts.size(); ++c)
            ui->tableWidget->setItem(row, c, new TableWidgetItemEx(texts[c]));
        m_shares.append(s);
    }
}

void DevCloudShareList::on_btnClose_clicked()
{
    reject();
}

void DevCloudShareList::UnCloudShareDevice(int row)
{
    if (row < 0 || row >= m_shares.size())
        return;
    const int rc = CServiceManager::GetInstance()->MyCloudUnShareDevice(m_shares[row]);
    if (rc != 0) {
        Warn(ErrText(rc));
        return;
    }
    RefreshShareList();
}

#include "moc_dev_cloud_info.cpp"
