#pragma once

// The device forms of the wall-client device manager: the add-and-modify form
// (DevAddInFo), the manual add form (DevInFo) and the batch-add credentials
// form (BatchAddInFo). The first two share one grid of ten rows, its input
// rules and its checks; all three offer and keep the account for new devices
// in config.ini's "EncoderUserInfo" group, the password encrypted.

#include "dialogs/dialog_ex.h"
#include "svc_beans_device.h"

#include <list>
#include <string>

class CustomBaseComboBox;
class CustomEdit;
class IpAddress;
class QLabel;
class QPushButton;
class QGridLayout;

// The ten-row device grid with OK and Cancel below it.
class WallClientDeviceForm : public DialogEx
{
    Q_OBJECT
public:
    explicit WallClientDeviceForm(QWidget* parent);

    CustomBaseComboBox* ProtocolBox() const { return comPro; }
    CustomBaseComboBox* TransportBox() const { return comProtocol; }
    CustomBaseComboBox* TypeBox() const { return comType; }
    CustomBaseComboBox* PtzBox() const { return comPTZ; }
    CustomEdit* DeviceIdEdit() const { return DevCodeEdit; }
    CustomEdit* NameEdit() const { return DevNameEdit; }
    IpAddress* AddressEdit() const { return IPEdit; }
    CustomEdit* PortEdit() const { return ProtEdit; }
    CustomEdit* UserEdit() const { return userNameEdit; }
    CustomEdit* PasswordEdit() const { return passWordEdit; }
    QPushButton* OkButton() const { return btnOK; }
    QPushButton* CancelButton() const { return btnCancel; }

public slots:
    void on_btnOK_clicked();
    void on_btnCancel_clicked();

protected:
    // Whether the form asks for a device ID in place of address and port.
    virtual bool IdentifiedById() const = 0;
    // Whether the password edit counts as filled although it is empty.
    virtual bool KeepsStoredPassword() const { return false; }
    void ShowTypeRow(bool on);
    void ShowPtzRow(bool on);
    void ShowAddressRows(bool on);
    void ShowDeviceIdRow(bool on);
    void LoadUserInfo();
    void SaveUserInfo();
    static void AddItem(CustomBaseComboBox* box, const QString& text, int code);
    static int CodeOf(const CustomBaseComboBox* box, int fallback);

    CustomBaseComboBox* comPro;
    CustomBaseComboBox* comProtocol;
    CustomBaseComboBox* comType;
    CustomBaseComboBox* comPTZ;
    CustomEdit* DevCodeEdit;
    CustomEdit* DevNameEdit;
    IpAddress* IPEdit;
    CustomEdit* ProtEdit;
    CustomEdit* userNameEdit;
    CustomEdit* passWordEdit;
    QLabel* lblType;
    QLabel* lblPtz;
    QLabel* lblDevCode;
    QLabel* lblIP;
    QLabel* lblPort;
    QPushButton* btnOK;
    QPushButton* btnCancel;
};

// The device form in its two uses: modify a registered device, or add the
// devices marked in the search.
class DevAddInFo : public WallClientDeviceForm
{
    Q_OBJECT
public:
    DevAddInFo(bool modifyMode, bool addMode, const CDeviceBean& device, QWidget* parent);

    // Modify: the stored record with the form's fields written over it; an
    // untouched password stays empty, so that the library keeps the stored one.
    void ApplyToDevice(CDeviceBean& device) const;
    // Add: every record gets the form's protocol, transport, type, PTZ mode
    // and account; name, address, port and device ID only when the form was
    // filled for one device. Keeps the account for the next time.
    void ApplyToDevices(std::list<CDeviceBean>& devices);

    static QString PasswordPlaceholder();

public slots:
    void ProChanged(int index);
    void TypeChanged(int index);

protected:
    bool IdentifiedById() const override { return m_bGbLayout || m_nOpenProtocol == 2; }
    bool KeepsStoredPassword() const override { return m_bModify && !m_bPasswordEdited; }

private:
    void InitControls(const CDeviceBean& device);
    void ApplyPtzRule();
    void RebuildProtocols(int first);
    void WriteShared(CDeviceBean& d) const;
    std::string PasswordToWrite() const;

    bool m_bModify;
    bool m_bGbLayout = false;
    bool m_bIpc = false;
    bool m_bAdd;
    bool m_bPasswordEdited = false;
    int m_nOnvifPos = 0;
    int m_nGbPos = 0;
    int m_nPrivatePos = 0;
    std::string m_deviceId;
    int m_nSubType = 0;
    int m_nOpenProtocol = 0;
    int m_nOpenTransport = 0;
};

// The manual add form: always starts empty and builds one new record.
class DevInFo : public WallClientDeviceForm
{
    Q_OBJECT
public:
    DevInFo(const CDeviceBean& device, QWidget* parent);

    // Appends the new record (id -1) and keeps the account.
    void AppendDevice(std::list<CDeviceBean>& devices);

public slots:
    void ProChanged(int index);
    void TypeChanged(int index);

protected:
    bool IdentifiedById() const override { return m_bGbLayout; }

private:
    void InitControls();
    void ApplyPtzRule();

    bool m_bGbLayout = false;
    bool m_bIpc = true;
};

// Common protocol, transport and account for a batch of found devices.
class BatchAddInFo : public DialogEx
{
    Q_OBJECT
public:
    BatchAddInFo(CDeviceBean& record, QWidget* parent);

    void ApplyToDevices(std::list<CDeviceBean>& devices);
    void LoadUserInfo();
    void SaveUserInfo();

    CustomBaseComboBox* ProtocolBox() const { return comPro; }
    CustomBaseComboBox* TransportBox() const { return comProtocol; }
    CustomEdit* UserEdit() const { return userNameEdit; }
    CustomEdit* PasswordEdit() const { return passWordEdit; }
    QPushButton* OkButton() const { return btnOK; }

public slots:
    void on_btnOK_clicked();
    void ProChanged(int index);
    void on_btnCancel_clicked();

private:
    CustomBaseComboBox* comPro;
    CustomBaseComboBox* comProtocol;
    CustomEdit* userNameEdit;
    CustomEdit* passWordEdit;
    QPushButton* btnOK;
    QPushButton* btnCancel;
};
