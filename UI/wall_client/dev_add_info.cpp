#include "wall_client/dev_add_info.h"

#include "dialogs/pop_info.h"
#include "dialogs/pop_msg.h"
#include "skin/txt_rc.h"
#include "wall_client/wall_client_common.h"
#include "widgets/combo_box_ex.h"
#include "widgets/custom_btn.h"
#include "widgets/ip_edit.h"
#include "widgets/line_edit_ex.h"

#include <QCoreApplication>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QListView>
#include <QVBoxLayout>

namespace {

void showWallFormInfo(const QString& text)
{
    PopInfo::GetInstance()->ShowMsg(PopMsg(1, text));
}

std::string wallFormStd(const QString& text)
{
    return text.toUtf8().toStdString();
}

QLabel* wallFormLabel(QWidget* parent, const char* name, const QString& text)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(QLatin1String(name));
    return label;
}

template<class T> T* wallFormNamed(QWidget* parent, const char* name)
{
    auto* widget = new T(parent);
    widget->setObjectName(QLatin1String(name));
    return widget;
}

// The bottom frame of the forms with OK and Cancel on the right.
QFrame* wallFormButtonBar(QWidget* parent, QPushButton*& ok, QPushButton*& cancel)
{
    auto* bottom = wallFormNamed<QFrame>(parent, "BottomFrame");
    auto* buttons = new QHBoxLayout(bottom);
    buttons->setContentsMargins(10, 8, 10, 8);
    buttons->setSpacing(6);
    buttons->addStretch();
    ok = wallFormNamed<CustomMainBtn>(bottom, "btnOK");
    ok->setText(QCoreApplication::translate("DevAddInFo", "OK"));
    cancel = wallFormNamed<CustomComBtn>(bottom, "btnCancel");
    cancel->setText(QCoreApplication::translate("DevAddInFo", "Cancel"));
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    return bottom;
}

} // namespace

WallClientDeviceForm::WallClientDeviceForm(QWidget* parent)
    : DialogEx(parent)
{
    setWindowTitle(tr("Device Info"));
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, kTitleHeight + 10, 0, 0);
    auto* frame2 = new QFrame(this);
    frame2->setObjectName(QStringLiteral("frame_2"));
    auto* grid = new QGridLayout(frame2);
    grid->setContentsMargins(20, 6, 20, 10);
    comPro = wallFormNamed<CustomBaseComboBox>(frame2, "comPro");
    comProtocol = wallFormNamed<CustomBaseComboBox>(frame2, "comProtocol");
    comType = wallFormNamed<CustomBaseComboBox>(frame2, "comType");
    comPTZ = wallFormNamed<CustomBaseComboBox>(frame2, "comPTZ");
    DevCodeEdit = wallFormNamed<CustomEdit>(frame2, "DevCodeEdit");
    DevNameEdit = wallFormNamed<CustomEdit>(frame2, "DevNameEdit");
    IPEdit = wallFormNamed<IpAddress>(frame2, "IPEdit");
    IPEdit->setMinimumHeight(30);
    ProtEdit = wallFormNamed<CustomEdit>(frame2, "ProtEdit");
    userNameEdit = wallFormNamed<CustomEdit>(frame2, "userNameEdit");
    passWordEdit = wallFormNamed<CustomEdit>(frame2, "passWordEdit");
    lblType = wallFormLabel(frame2, "lblType", tr("Device Type"));
    lblPtz = wallFormLabel(frame2, "lblPtz", tr("PTZ"));
    lblDevCode = wallFormLabel(frame2, "lblDevCode", tr("Device ID"));
    lblIP = wallFormLabel(frame2, "lblIP", tr("IP"));
    lblPort = wallFormLabel(frame2, "lblPort", tr("Port"));
    const QList<QPair<QLabel*, QWidget*>> rows = {
        {wallFormLabel(frame2, "lblPro", tr("Protocol")), comPro},
        {wallFormLabel(frame2, "lblProtocol", tr("Transmission Protocol")), comProtocol},
        {lblType, comType},
        {lblPtz, comPTZ},
        {lblDevCode, DevCodeEdit},
        {wallFormLabel(frame2, "lblDevName", tr("Device Name")), DevNameEdit},
        {lblIP, IPEdit},
        {lblPort, ProtEdit},
        {wallFormLabel(frame2, "lblUsername", tr("Username")), userNameEdit},
        {wallFormLabel(frame2, "lblPassWord", tr("Password")), passWordEdit},
    };
    for (int r = 0; r < rows.size(); ++r) {
        grid->addWidget(rows[r].first, r, 0);
        grid->addWidget(rows[r].second, r, 1);
    }
    outer->addWidget(frame2);
    outer->addStretch();
    auto* frame = new QFrame(this);
    frame->setObjectName(QStringLiteral("Infoframe"));
    auto* frameLayout = new QVBoxLayout(frame);
    frameLayout->setContentsMargins(0, 0, 0, 0);
    frameLayout->addWidget(wallFormButtonBar(frame, btnOK, btnCancel));
    outer->addWidget(frame);

    DevNameEdit->SetInputType(1, 64, 1);
    userNameEdit->SetInputType(3, 32, 1);
    passWordEdit->SetInputType(4, 32, 0);
    ProtEdit->SetNumberRange(65535, 1);
    SetResizable(false);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    SetDefaultButton(btnOK);
    connect(btnOK, &QPushButton::clicked, this, &WallClientDeviceForm::on_btnOK_clicked);
    connect(btnCancel, &QPushButton::clicked, this, &WallClientDeviceForm::on_btnCancel_clicked);
}

void WallClientDeviceForm::ShowTypeRow(bool on)
{
    lblType->setVisible(on);
    comType->setVisible(on);
}

void WallClientDeviceForm::ShowPtzRow(bool on)
{
    lblPtz->setVisible(on);
    comPTZ->setVisible(on);
}

void WallClientDeviceForm::ShowAddressRows(bool on)
{
    lblIP->setVisible(on);
    IPEdit->setVisible(on);
    lblPort->setVisible(on);
    ProtEdit->setVisible(on);
}

void WallClientDeviceForm::ShowDeviceIdRow(bool on)
{
    lblDevCode->setVisible(on);
    DevCodeEdit->setVisible(on);
}

void WallClientDeviceForm::LoadUserInfo()
{
    QString user;
    QString password;
    WallClient::LoadOfferedAccount(user, password);
    userNameEdit->setText(user);
    passWordEdit->setText(password);
}

void WallClientDeviceForm::SaveUserInfo()
{
    WallClient::SaveOfferedAccount(userNameEdit->text(), passWordEdit->text());
}

void WallClientDeviceForm::AddItem(CustomBaseComboBox* box, const QString& text, int code)
{
    box->addItem(text, code);
}

int WallClientDeviceForm::CodeOf(const CustomBaseComboBox* box, int fallback)
{
    return box->currentIndex() < 0 ? fallback : box->currentData().toInt();
}

void WallClientDeviceForm::on_btnOK_clicked()
{
    if (DevNameEdit->text().isEmpty()) {
        showWallFormInfo(tr("The device name cannot be empty."));
        return;
    }
    if (IdentifiedById()) {
        if (DevCodeEdit->text().isEmpty()) {
            showWallFormInfo(tr("The device ID cannot be empty."));
            return;
        }
    } else {
        if (IPEdit->GetText() == QLatin1String("0.0.0.0")) {
            showWallFormInfo(tr("The IP is invalid."));
            return;
        }
        if (ProtEdit->text().isEmpty()) {
            showWallFormInfo(tr("The port cannot be empty."));
            return;
        }
    }
    if (userNameEdit->text().isEmpty()) {
        showWallFormInfo(tr("Please enter the username."));
        return;
    }
    if (passWordEdit->text().isEmpty() && !KeepsStoredPassword()) {
        showWallFormInfo(tr("Please enter the password."));
        return;
    }
    accept();
}

void WallClientDeviceForm::on_btnCancel_clicked()
{
    reject();
}

// ---------------------------------------------------------------------------

QString DevAddInFo::PasswordPlaceholder()
{
    // Six characters no one types: the stored password is never shown.
    return QStringLiteral("\x01\x02\x03\x04\x05\x06");
}

DevAddInFo::DevAddInFo(bool modifyMode, bool addMode, const CDeviceBean& device, QWidget* parent)
    : WallClientDeviceForm(parent)
    , m_bModify(modifyMode)
    , m_bAdd(addMode)
{
    resize(391, 416);
    DevNameEdit->setText(QString::fromStdString(device.name));
    IPEdit->SetText(QString::fromStdString(device.address));
    ProtEdit->setText(QString::number(device.port));
    userNameEdit->setText(QString::fromStdString(device.user));
    DevCodeEdit->setText(QString::fromStdString(device.deviceId));
    m_deviceId = device.deviceId;
    m_nSubType = device.kind;
    if (device.deviceId.empty()) {
        m_nOpenProtocol = device.protocol;
        m_nOpenTransport = device.initTransport;
        userNameEdit->setEnabled(true);
    } else {
        m_nOpenProtocol = 2;
        m_nOpenTransport = device.initGbTransport;
        userNameEdit->setText(QStringLiteral("admin"));
        userNameEdit->setEnabled(false);
    }
    InitControls(device);
    for (CustomBaseComboBox* box : {comPro, comProtocol, comType, comPTZ})
        box->setView(new QListView(box));
    connect(comPro, qOverload<int>(&QComboBox::currentIndexChanged), this, &DevAddInFo::ProChanged);
    connect(comType, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &DevAddInFo::TypeChanged);
    if (!m_bAdd) {
        passWordEdit->setText(PasswordPlaceholder());
    } else if (m_nOpenProtocol != 2) {
        LoadUserInfo();
    } else {
        passWordEdit->setText(QString::fromStdString(device.password));
    }
    connect(passWordEdit, &QLineEdit::textEdited, this, [this] { m_bPasswordEdited = true; });
}

void DevAddInFo::InitControls(const CDeviceBean& device)
{
    if (m_nOpenTransport != 0) {
        AddItem(comProtocol, QStringLiteral("TCP"), 1);
        AddItem(comProtocol, QStringLiteral("UDP"), 0);
    } else {
        AddItem(comProtocol, QStringLiteral("UDP"), 0);
        AddItem(comProtocol, QStringLiteral("TCP"), 1);
    }
    // A stored record opens with its own transport selected.
    if (m_bModify)
        comProtocol->setCurrentIndex(qMax(0, comProtocol->findData(device.transport)));
    if (m_nOpenProtocol == 2) {
        m_bGbLayout = true;
        AddItem(comPro, QStringLiteral("GB28181"), 2);
        m_nGbPos = 0;
        ShowAddressRows(false);
        ShowDeviceIdRow(true);
    } else {
        RebuildProtocols(m_nOpenProtocol == 0 ? 0 : 1);
        ShowTypeRow(m_nOpenProtocol == 0);
        ShowDeviceIdRow(false);
    }
    if (m_nSubType == DEV_SUB_IPC) {
        AddItem(comType, QStringLiteral("IPC"), 2);
        if (m_nOpenProtocol == 2)
            AddItem(comType, QStringLiteral("NVR"), 1);
    } else if (m_nOpenProtocol == 2) {
        AddItem(comType, QStringLiteral("NVR"), 1);
        AddItem(comType, QStringLiteral("IPC"), 2);
    }
    m_bIpc = comType->count() > 0 && comType->itemData(0).toInt() == 2;
    ShowPtzRow(m_bAdd && m_nSubType == DEV_SUB_IPC && m_nOpenProtocol != 1);
    AddItem(comPTZ, tr("NOT SUPPORT"), 0);
    AddItem(comPTZ, tr("SUPPORT"), 1);
    AddItem(comPTZ, tr("AUTO"), 2);
    // The stored PTZ mode is shown, so that saving keeps it.
    comPTZ->setCurrentIndex(qMax(0, comPTZ->findData(device.ptzMode)));
}

void DevAddInFo::RebuildProtocols(int first)
{
    const bool blocked = comPro->blockSignals(true);
    comPro->clear();
    if (first == 0) {
        AddItem(comPro, QStringLiteral("ONVIF"), 0);
        AddItem(comPro, tr("Private"), 1);
        m_nOnvifPos = 0;
        m_nPrivatePos = 1;
    } else {
        AddItem(comPro, tr("Private"), 1);
        AddItem(comPro, QStringLiteral("ONVIF"), 0);
        m_nPrivatePos = 0;
        m_nOnvifPos = 1;
    }
    comPro->setCurrentIndex(0);
    comPro->blockSignals(blocked);
}

void DevAddInFo::ApplyPtzRule()
{
    ShowPtzRow(!m_bModify && CodeOf(comPro, 0) != 1 && m_bIpc);
}

void DevAddInFo::ProChanged(int index)
{
    if (index <= 0 || m_bGbLayout)
        return;
    if (index == m_nOnvifPos) {
        ShowTypeRow(true);
        ShowAddressRows(true);
        ShowDeviceIdRow(false);
        RebuildProtocols(0);
        ApplyPtzRule();
    } else if (index == m_nPrivatePos) {
        ShowTypeRow(false);
        ShowPtzRow(false);
        ShowAddressRows(true);
        ShowDeviceIdRow(false);
        RebuildProtocols(1);
    }
}

void DevAddInFo::TypeChanged(int index)
{
    m_bIpc = index >= 0 && comType->itemData(index).toInt() == 2;
    ApplyPtzRule();
}

std::string DevAddInFo::PasswordToWrite() const
{
    const QString text = passWordEdit->text();
    if (!m_bAdd && (!m_bPasswordEdited || text == PasswordPlaceholder()))
        return std::string(); // the library keeps the stored password
    return wallFormStd(text);
}

void DevAddInFo::WriteShared(CDeviceBean& d) const
{
    d.transport = CodeOf(comProtocol, d.transport);
    d.ptzMode = CodeOf(comPTZ, d.ptzMode);
    d.protocol = CodeOf(comPro, d.protocol);
    d.kind = CodeOf(comType, d.kind);
    d.user = wallFormStd(userNameEdit->text());
    d.password = PasswordToWrite();
}

void DevAddInFo::ApplyToDevice(CDeviceBean& device) const
{
    // The stored record keeps every field the form does not show.
    WriteShared(device);
    device.port = ProtEdit->text().toInt();
    device.name = wallFormStd(DevNameEdit->text());
    device.deviceId = wallFormStd(DevCodeEdit->text());
    if (!IdentifiedById())
        device.address = wallFormStd(IPEdit->GetText());
}

void DevAddInFo::ApplyToDevices(std::list<CDeviceBean>& devices)
{
    const bool single = devices.size() == 1;
    for (CDeviceBean& d : devices) {
        WriteShared(d);
        if (!single)
            continue; // several devices keep their own name, address, port and ID
        d.name = wallFormStd(DevNameEdit->text());
        d.deviceId = wallFormStd(DevCodeEdit->text());
        d.port = ProtEdit->text().toInt();
        if (!IdentifiedById())
            d.address = wallFormStd(IPEdit->GetText());
    }
    SaveUserInfo();
}

// ---------------------------------------------------------------------------

DevInFo::DevInFo(const CDeviceBean& device, QWidget* parent)
    : WallClientDeviceForm(parent)
{
    Q_UNUSED(device); // a new device always starts from an empty form
    resize(394, 427);
    ProtEdit->clear();
    InitControls();
    for (CustomBaseComboBox* box : {comPro, comProtocol, comType, comPTZ})
        box->setView(new QListView(box));
    connect(comPro, qOverload<int>(&QComboBox::currentIndexChanged), this, &DevInFo::ProChanged);
    connect(comType, qOverload<int>(&QComboBox::currentIndexChanged), this, &DevInFo::TypeChanged);
    LoadUserInfo();
}

void DevInFo::InitControls()
{
    AddItem(comPro, QStringLiteral("ONVIF"), 0);
    AddItem(comPro, tr("Private"), 1);
    AddItem(comPro, QStringLiteral("GB28181"), 2);
    AddItem(comProtocol, QStringLiteral("UDP"), 0);
    AddItem(comProtocol, QStringLiteral("TCP"), 1);
    AddItem(comType, QStringLiteral("IPC"), 2);
    AddItem(comPTZ, tr("NOT SUPPORT"), 0);
    AddItem(comPTZ, tr("SUPPORT"), 1);
    AddItem(comPTZ, tr("AUTO"), 2);
    ShowPtzRow(true);
    ShowDeviceIdRow(false);
}

void DevInFo::ApplyPtzRule()
{
    ShowPtzRow(CodeOf(comPro, 0) != 1 && m_bIpc);
}

void DevInFo::ProChanged(int index)
{
    switch (index) {
    case 0:
        m_bGbLayout = false;
        userNameEdit->setEnabled(true);
        if (comType->count() == 2)
            comType->removeItem(1);
        ShowTypeRow(true);
        ShowAddressRows(true);
        ShowDeviceIdRow(false);
        ApplyPtzRule();
        LoadUserInfo();
        break;
    case 1:
        m_bGbLayout = false;
        userNameEdit->setEnabled(true);
        ShowTypeRow(false);
        ShowPtzRow(false);
        ShowAddressRows(true);
        ShowDeviceIdRow(false);
        LoadUserInfo();
        break;
    case 2:
        m_bGbLayout = true;
        userNameEdit->setText(QStringLiteral("admin"));
        userNameEdit->setEnabled(false);
        if (comType->count() == 1)
            AddItem(comType, tr("NVR"), 1);
        ShowTypeRow(true);
        ShowDeviceIdRow(true);
        ShowAddressRows(false);
        ApplyPtzRule();
        break;
    default: break;
    }
}

void DevInFo::TypeChanged(int index)
{
    if (index == 0) {
        m_bIpc = true;
        ShowPtzRow(true);
    } else if (index == 1) {
        m_bIpc = false;
        ShowPtzRow(false);
    }
}

void DevInFo::AppendDevice(std::list<CDeviceBean>& devices)
{
    CDeviceBean d;
    d.id = -1;
    d.protocol = CodeOf(comPro, 0);
    if (d.protocol == 0 || d.protocol == 1)
        d.port = ProtEdit->text().toInt();
    d.address = wallFormStd(IPEdit->GetText());
    d.user = wallFormStd(userNameEdit->text());
    d.password = wallFormStd(passWordEdit->text());
    d.transport = CodeOf(comProtocol, 0);
    d.name = wallFormStd(DevNameEdit->text());
    d.ptzMode = CodeOf(comPTZ, 0);
    d.kind = CodeOf(comType, DEV_SUB_IPC);
    d.deviceId = wallFormStd(DevCodeEdit->text());
    devices.push_back(d);
    SaveUserInfo();
}

// ---------------------------------------------------------------------------

BatchAddInFo::BatchAddInFo(CDeviceBean& record, QWidget* parent)
    : DialogEx(parent)
{
    setWindowTitle(tr("Device Info"));
    resize(339, 256);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 50, 0, 0);
    auto* grid = new QGridLayout;
    grid->setSpacing(6);
    grid->setContentsMargins(20, 6, 20, 10);
    comPro = wallFormNamed<CustomBaseComboBox>(this, "comPro");
    comProtocol = wallFormNamed<CustomBaseComboBox>(this, "comProtocol");
    userNameEdit = wallFormNamed<CustomEdit>(this, "userNameEdit");
    passWordEdit = wallFormNamed<CustomEdit>(this, "passWordEdit");
    grid->addWidget(wallFormLabel(this, "lblPro", tr("Protocol")), 0, 0);
    grid->addWidget(comPro, 0, 1);
    grid->addWidget(wallFormLabel(this, "lblProtocol", tr("Transmission Protocol")), 1, 0);
    grid->addWidget(comProtocol, 1, 1);
    grid->addWidget(wallFormLabel(this, "lblUsername", tr("Username")), 2, 0);
    grid->addWidget(userNameEdit, 2, 1);
    grid->addWidget(wallFormLabel(this, "lblPassWord", tr("Password")), 3, 0);
    grid->addWidget(passWordEdit, 3, 1);
    outer->addLayout(grid);
    outer->addStretch();
    outer->addWidget(wallFormButtonBar(this, btnOK, btnCancel));

    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    SetResizable(false);
    SetDefaultButton(btnOK);
    userNameEdit->SetInputType(3, 32, 1);
    passWordEdit->SetInputType(4, 32, 0);
    userNameEdit->setText(QString::fromStdString(record.user));
    passWordEdit->setText(QString::fromStdString(record.password));
    comPro->addItem(QStringLiteral("ONVIF"), 0);
    comPro->addItem(tr("Private"), 1);
    comPro->addItem(QStringLiteral("GB28181"), 2);
    comProtocol->addItem(QStringLiteral("UDP"), 0);
    comProtocol->addItem(QStringLiteral("TCP"), 1);
    comPro->setView(new QListView(comPro));
    comProtocol->setView(new QListView(comProtocol));
    connect(comPro, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &BatchAddInFo::ProChanged);
    connect(btnOK, &QPushButton::clicked, this, &BatchAddInFo::on_btnOK_clicked);
    connect(btnCancel, &QPushButton::clicked, this, &BatchAddInFo::on_btnCancel_clicked);
    LoadUserInfo();
}

void BatchAddInFo::LoadUserInfo()
{
    QString user;
    QString password;
    WallClient::LoadOfferedAccount(user, password);
    userNameEdit->setText(user);
    passWordEdit->setText(password);
}

void BatchAddInFo::SaveUserInfo()
{
    WallClient::SaveOfferedAccount(userNameEdit->text(), passWordEdit->text());
}

void BatchAddInFo::ProChanged(int index)
{
    if (index == 2) {
        userNameEdit->setText(QStringLiteral("admin"));
        userNameEdit->setEnabled(false);
        return;
    }
    userNameEdit->setEnabled(true);
    LoadUserInfo();
}

void BatchAddInFo::on_btnOK_clicked()
{
    if (userNameEdit->text().isEmpty()) {
        showWallFormInfo(tr("Please enter the username."));
        return;
    }
    if (passWordEdit->text().isEmpty()) {
        showWallFormInfo(tr("Please enter the password."));
        return;
    }
    accept();
}

void BatchAddInFo::on_btnCancel_clicked()
{
    reject();
}

void BatchAddInFo::ApplyToDevices(std::list<CDeviceBean>& devices)
{
    for (CDeviceBean& d : devices) {
        d.transport = comProtocol->currentData().toInt();
        d.protocol = comPro->currentData().toInt();
        d.user = wallFormStd(userNameEdit->text());
        d.password = wallFormStd(passWordEdit->text());
    }
    SaveUserInfo();
}

#include "moc_dev_add_info.cpp"
