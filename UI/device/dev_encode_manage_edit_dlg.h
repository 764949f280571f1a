#pragma once

// Edits a copy of a device record: name, address, port, user name and
// password, or in the credentials-only form just the user name and password
// that several devices are to use. The caller stores the result, or the
// dialog stores the one device it edits itself and stays open with the edits
// when the library refuses them; the dialog remembers the accepted
// credentials per device class.

#include "dialogs/dialog_ex.h"
#include "svc_beans_device.h"

namespace Ui {
class DevEncodeManageEditDlg;
}

class DevEncodeManageEditDlg : public DialogEx
{
    Q_OBJECT
public:
    DevEncodeManageEditDlg(const CDeviceBean& device, QWidget* parent, bool credentialsOnly,
                           bool access);
    ~DevEncodeManageEditDlg() override;

    // Writes the edited values into the caller's record.
    void ApplyTo(CDeviceBean& device) const;
    // OK stores the edited device in the library and closes only once it is
    // stored; a refusal names the field it concerns.
    void SetStoreOnOk(bool store) { m_bStore = store; }

public slots:
    void on_okBtn_clicked();
    void on_cancleBtn_clicked();

private:
    Ui::DevEncodeManageEditDlg* ui;
    bool m_bCredentialsOnly;
    bool m_bAccess;
    bool m_bStore = false;
    CDeviceBean m_device;
};
