#include "device/dev_encode_info.h"
#include "dialogs/remembered_password.h"

#include "common/service.h"
#include "ui_dev_encode_info.h"

#include "common/std_string_conv.h"
#include "device/dev_list_common.h"
#include "device/dev_search_form.h"
#include "device/dev_select_group_dlg.h"
#include "device/dev_task_thread.h"
#include "dialogs/pop_info.h"
#include "dialogs/pop_msg.h"
#include "service_manager.h"
#include "skin/style_sheet.h"
#include "skin/txt_err_code.h"
#include "skin/txt_rc.h"

#include <QKeyEvent>
#include <QPainter>
#include <QPainterPath>

namespace {

using DevList::Inform;

} // namespace

DevEncodeInfo::DevEncodeInfo(bool access, QWidget* parent)
    : WaitTaskDialog(parent)
    , ui(new Ui::DevEncodeInfo)
    , m_bAccess(access)
{
    ui->setupUi(this);
    ui->widgetTitle->SetTitle(tr("Device Info"));
    ui->widgetTitle->HideMaxButton();
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    setObjectName(QStringLiteral("DialogBK"));
    setContentsMargins(1, 1, 1, 1);
    ui->frame->setObjectName(QStringLiteral("EncodePanelTitle"));
    ui->line->setObjectName(QStringLiteral("EncodeInfoLine"));
    ui->frameBottom->setObjectName(QStringLiteral("BottomFrame"));

    ui->oDevNameEdit->SetInputType(1, 64, 1);
    ui->oUserEdit->SetInputType(3, 32, 1);
    ui->oPasswordEdit->SetInputType(4, 32, 0);
    ui->oPortEdit->SetNumberRange(65535, 1);

    connect(ui->addBtn, &QPushButton::clicked, this, &DevEncodeInfo::OnAddToDefault);
    connect(ui->btnAddToGroup, &QPushButton::clicked, this, &DevEncodeInfo::OnAddToGroup);
    connect(ui->widgetTitle, &WidgetTitle::closeWdtSig, ui->oCancelBtn, &QPushButton::click);

    ui->oSingle->setChecked(true);
    on_oSingle_clicked();
    LoadCredentials();

    CCustomizedInfo custom;
    svc()->GetSysConfig(SysConfigId::CUSTOMIZED, &custom);
    const QString caption = QString::fromUtf8(custom.domainServiceCaption.c_str());
    ui->oDdns->setText(caption);
    ui->oDdns->setVisible(!caption.isEmpty() && !m_bAccess);
    // Only cameras speak HTTP and RTSP to the library; off until the
    // operator accepts that the password may cross the network readable.
    ui->oBasicAuthCheck->setChecked(false);
    ui->oBasicAuthCheck->setVisible(!m_bAccess);
    ui->oBasicAuthNote->setVisible(!m_bAccess);
}

DevEncodeInfo::~DevEncodeInfo()
{
    delete ui;
}

QString DevEncodeInfo::CredentialsGroup() const
{
    return m_bAccess ? QStringLiteral("AccessUserInfo") : QStringLiteral("EncoderUserInfo");
}

void DevEncodeInfo::SetDomainModeVisible(bool visible)
{
    ui->oDdns->setVisible(visible);
}

void DevEncodeInfo::on_oSingle_clicked()
{
    m_bSingle = true;
    for (QWidget* w :
         {static_cast<QWidget*>(ui->oDevNameLabel), static_cast<QWidget*>(ui->oDevNameEdit),
          static_cast<QWidget*>(ui->lblAddr), static_cast<QWidget*>(ui->oDevAddr),
          static_cast<QWidget*>(ui->label_2), static_cast<QWidget*>(ui->oPortEdit)})
        w->show();
    for (QWidget* w : {static_cast<QWidget*>(ui->lblStartIP), static_cast<QWidget*>(ui->oIpStart),
                       static_cast<QWidget*>(ui->lblEndIP), static_cast<QWidget*>(ui->oIpEnd)})
        w->hide();
    ui->lblAddr->setText(tr("IP/Domain"));
}

void DevEncodeInfo::on_oMultiple_clicked()
{
    m_bSingle = false;
    for (QWidget* w : {static_cast<QWidget*>(ui->lblStartIP), static_cast<QWidget*>(ui->oIpStart),
                       static_cast<QWidget*>(ui->lblEndIP), static_cast<QWidget*>(ui->oIpEnd),
                       static_cast<QWidget*>(ui->label_2), static_cast<QWidget*>(ui->oPortEdit)})
        w->show();
    for (QWidget* w :
         {static_cast<QWidget*>(ui->oDevNameLabel), static_cast<QWidget*>(ui->oDevNameEdit),
          static_cast<QWidget*>(ui->lblAddr), static_cast<QWidget*>(ui->oDevAddr)})
        w->hide();
}

void DevEncodeInfo::on_oDdns_clicked()
{
    m_bSingle = true;
    for (QWidget* w :
         {static_cast<QWidget*>(ui->oDevNameLabel), static_cast<QWidget*>(ui->oDevNameEdit),
          static_cast<QWidget*>(ui->lblAddr), static_cast<QWidget*>(ui->oDevAddr)})
        w->show();
    for (QWidget* w : {static_cast<QWidget*>(ui->lblStartIP), static_cast<QWidget*>(ui->oIpStart),
                       static_cast<QWidget*>(ui->lblEndIP), static_cast<QWidget*>(ui->oIpEnd),
                       static_cast<QWidget*>(ui->label_2), static_cast<QWidget*>(ui->oPortEdit)})
        w->hide();
    ui->lblAddr->setText(tr("Domain"));
}

void DevEncodeInfo::LoadCredentials()
{
    QString user;
    QString password;
    LoadAccount(CredentialsGroup(), user, password);
    ui->oUserEdit->setText(user);
    ui->oPasswordEdit->setText(password);
    ui->oPortEdit->setText(QStringLiteral("80"));
}

bool DevEncodeInfo::CheckInput()
{
    // Cameras reached on this machine's loopback only are at its addresses.
    const bool loopback = svc()->DevOnvifLoopbackOnly();
    QString refusal;
    if (m_bSingle && ui->oDevNameEdit->text().isEmpty())
        refusal = tr("The device name cannot be empty.");
    else if (m_bSingle && ui->oDevAddr->text().isEmpty())
        refusal = tr("The IP/domain cannot be empty.");
    else if (!m_bSingle && !ui->oIpStart->IsValidHostIp(loopback))
        refusal = tr("Start IP is not a valid host address.");
    else if (!m_bSingle && !ui->oIpEnd->IsValidHostIp(loopback))
        refusal = tr("End IP is not a valid host address.");
    else if (!m_bSingle && ui->oIpStart->ToULongIp() > ui->oIpEnd->ToULongIp())
        refusal = tr("Start IP should be less than end IP.");
    else if (ui->oUserEdit->text().isEmpty())
        refusal = tr("Please enter the username.");
    if (refusal.isEmpty())
        return true;
    Inform(refusal);
    return false;
}

bool DevEncodeInfo::AddOneDevice(CDeviceBean& device, qint64 groupId, bool showError)
{
    // On the dialog's task like a range: the library may have to ask a
    // camera on the network, which takes up to its time limit.
    if (IsBusy())
        return false;
    m_singleAdd = true;
    m_showSingleError = showError;
    StartTask(new DevAddThread({device}, groupId, 1));
    return true;
}

bool DevEncodeInfo::AddDevices(qint64 groupId)
{
    CDeviceBean record;
    record.id = -1;
    record.user = ToStdString(ui->oUserEdit->text());
    record.password = ToStdString(ui->oPasswordEdit->text());
    const int port = ui->oPortEdit->text().toInt();
    record.port = port <= 0 ? 1 : port;
    record.devClass = DeviceClass();
    record.kind = -1;
    record.allowBasicAuth = !m_bAccess && ui->oBasicAuthCheck->isChecked();

    std::list<long long> ids;
    svc()->DevGetDeviceList(tagDeviceType(DeviceClass()), ids);
    const int count = int(ids.size());
    const QString limitText = tr("The number of devices reached the upper limit.");

    if (m_bSingle) {
        record.name = ToStdString(ui->oDevNameEdit->text());
        record.address = ToStdString(ui->oDevAddr->text());
        record.addrType = ui->oDdns->isChecked() ? 2 : 1;
        if (count < Limit()) {
            CDeviceBean copy = record;
            return AddOneDevice(copy, groupId, true);
        }
        Inform(m_bAccess ? limitText
                         : tr("The number of encoding devices reached the upper limit."));
        return false;
    }
    const quint32 start = ui->oIpStart->ToULongIp();
    const quint32 end = ui->oIpEnd->ToULongIp();
    const qint64 needed = qint64(end) - qint64(start) + 1;
    const int free = Limit() - count;
    if (count <= Limit() && free < needed) {
        Inform(tr("Up to %1 devices are allowed and %2 more can be added. Please set the IP "
                  "segment again.")
                   .arg(Limit())
                   .arg(free));
        return false;
    }
    if (count >= Limit()) {
        Inform(m_bAccess ? limitText
                         : tr("The number of encoding devices reached the upper limit."));
        return false;
    }
    QList<CDeviceBean> records;
    for (quint32 ip = start; ip <= end && records.size() < free; ++ip) {
        CDeviceBean d = record;
        d.address = ULongIpToString(ip);
        d.name = d.address;
        records.append(d);
        if (ip == 0xffffffffu)
            break;
    }
    // The range goes on in a task; the dialog closes when it ends.
    if (IsBusy())
        return false;
    StartTask(new DevAddThread(records, groupId, free));
    return true;
}

void DevEncodeInfo::OnAddToDefault()
{
    if (!CheckInput())
        return;
    AddDevices(-1);
}

void DevEncodeInfo::OnAddToGroup()
{
    if (!CheckInput())
        return;
    DevSelectGroupDlg dlg(this);
    if (dlg.exec() != QDialog::Accepted)
        return;
    AddDevices(dlg.m_groupId);
}

void DevEncodeInfo::AddedOne()
{
    // The account is remembered only once a device accepted it; a refused one
    // keeps the dialog open with what was typed.
    RememberAccount(CredentialsGroup(), ui->oUserEdit->text(), ui->oPasswordEdit->text());
    accept();
}

void DevEncodeInfo::on_oCancelBtn_clicked()
{
    reject();
}

void DevEncodeInfo::OnTaskFinished(int result, TaskThread* task)
{
    Q_UNUSED(result);
    auto* add = qobject_cast<DevAddThread*>(task);
    if (m_singleAdd) {
        m_singleAdd = false;
        if (add && add->AddedCount() == 1) {
            AddedOne();
        } else if (add && m_showSingleError && !add->Failures().isEmpty()) {
            PopInfo::GetInstance()->ShowMsg(
                PopMsg(0, TxtErrCode::GetInstance()->GetErrText(add->Failures().first().second)));
        }
        return;
    }
    // A refusal keeps the dialog open with what was typed, and the account
    // is remembered only when a device accepted it.
    // Over a range most addresses hold no device: only the account is kept.
    if (add)
        DevList::KeepAcceptedAccount(*add, CredentialsGroup());
    accept();
}

void DevEncodeInfo::keyPressEvent(QKeyEvent* event)
{
    // Only the keypad's Enter submits; Escape and the other keys do nothing,
    // so a half-filled form is not lost by a stray key.
    if (event->key() == Qt::Key_Enter)
        OnAddToDefault();
    event->accept();
}

void DevEncodeInfo::paintEvent(QPaintEvent* event)
{
    WaitTaskDialog::paintEvent(event);
    QPainterPath path;
    path.setFillRule(Qt::WindingFill);
    path.addRect(1, 1, width() - 2, height() - 2);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.fillPath(path, QBrush(StyleSheet::GetInstance()->GetColor(StyleId::COLOR_620)));
}

void DevEncodeInfo::showEvent(QShowEvent* event)
{
    WaitTaskDialog::showEvent(event);
    activateWindow();
    SetDefaultButton(ui->addBtn);
}

#include "moc_dev_encode_info.cpp"
