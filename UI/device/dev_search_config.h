#pragma once

// How the discovery panel of one device kind probes the network: the
// automatic probe or an IPv4 segment, kept in the kind's group of
// "config.ini" in the data folder.

#include "dialogs/dialog_ex.h"

namespace Ui {
class DevSearchConfig;
}

class DevSearchConfig : public DialogEx
{
    Q_OBJECT
public:
    explicit DevSearchConfig(QWidget* parent = nullptr);
    ~DevSearchConfig() override;

    void SetDeviceKind(int kind);
    int DeviceKind() const { return m_nKind; }
    void LoadConfig();
    void SaveConfig();
    static bool IsValidIpText(const QString& text);

public slots:
    void on_EnableSection_toggled(bool on);
    void on_btnOK_clicked();
    void OnStartChanged(QString a, QString b, QString c, QString d);
    void OnEndChanged(QString a, QString b, QString c, QString d);
    void on_btnCancel_clicked();

private:
    Ui::DevSearchConfig* ui;
    int m_nKind = 0;
    bool m_bByCode = false; // the edits are being set by code, not typed
};
