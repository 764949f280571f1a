#pragma once

// Adds one decoding device by its address, or changes one: name, address,
// port, user name and password. It hands the record to the library and
// closes only when the library accepted it; the accepted credentials are
// remembered for decoders.

#include "dialogs/dialog_ex.h"
#include "svc_beans_device.h"

namespace Ui {
class DevDecoderInfo;
}

class DevDecoderInfo : public DialogEx
{
    Q_OBJECT
public:
    explicit DevDecoderInfo(QWidget* parent = nullptr);
    ~DevDecoderInfo() override;

    // null: add a new decoder; a record: edit that decoder.
    void SetDevice(const CDeviceBean* device);
    bool IsAddMode() const { return m_bAdd; }

    void LoadCredentials();
    void SaveCredentials();

public slots:
    void on_addBtn_clicked();
    void on_CancleBtn_clicked();

private:
    Ui::DevDecoderInfo* ui;
    CDeviceBean m_device;
    bool m_bAdd = true;
};
