#pragma once

// The dialog that adds devices by address: one device by IP address or
// domain name, every address of an IPv4 segment as one batch on an add task,
// or one device reached through the installation's domain service. Built with
// the access flag it adds access-control devices (32 of them at most instead
// of 64 encoding devices). It remembers the user name and password last used
// per device class.

#include "app/waitingdlg.h"
#include "svc_beans_device.h"

namespace Ui {
class DevEncodeInfo;
}

class DevEncodeInfo : public WaitTaskDialog
{
    Q_OBJECT
public:
    DevEncodeInfo(bool access, QWidget* parent = nullptr);
    ~DevEncodeInfo() override;

    void SetDomainModeVisible(bool visible);
    bool IsSingleMode() const { return m_bSingle; }
    int Limit() const { return m_bAccess ? 32 : 64; }
    int DeviceClass() const { return m_bAccess ? 8 : 0; }
    QString CredentialsGroup() const;

    bool CheckInput();
    // Starts adding the device of the single form, or the range, on the
    // dialog's task: its end accepts the dialog when the one device was
    // added (a refusal shows its text and keeps what was typed), and after
    // a range whatever its result. False when nothing was started (a limit,
    // or a task under way).
    bool AddDevices(qint64 groupId);
    void AddedOne();
    // Starts the add task of one record; false while a task runs.
    bool AddOneDevice(CDeviceBean& device, qint64 groupId, bool showError);
    void LoadCredentials();

public slots:
    void on_oSingle_clicked();
    void on_oMultiple_clicked();
    void on_oDdns_clicked();
    void OnAddToDefault();
    void OnAddToGroup();
    void on_oCancelBtn_clicked();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void OnTaskFinished(int result, TaskThread* task) override;

private:
    Ui::DevEncodeInfo* ui;
    bool m_bAccess;
    bool m_bSingle = true;
    // The task under way adds the one device of the single form.
    bool m_singleAdd = false;
    bool m_showSingleError = true;
};
