#pragma once

// The software update dialog: shows the notes of a client version and, for a
// version the update check found, has the library download the package and
// offers to install it now or at exit. A package is offered for installation
// only after the library has verified it.

#include "common/observer_bridge.h"
#include "dialogs/dialog_ex.h"

namespace Ui {
class CVersionDlg;
}

// Path of the downloaded, verified package and the operator's "install at
// exit" choice; read by the main window's exit handling.
extern QString g_strUpgradePackage;
extern bool g_bInstallOnExit;

class CVersionDlg : public DialogEx
{
    Q_OBJECT
public:
    explicit CVersionDlg(QWidget* parent);
    ~CVersionDlg() override;

    void SetVersionInfo(int mode, const QString& headline, CDeviceBean record);
    bool IsDownloading() const { return m_bDownloading; }

signals:
    void sigStatistics(CDeviceBean record);
    void sigDownload(CDeviceBean record);
    void sigCancelDownload();

public slots:
    void slotDownloadBtnClicked();
    void slotCancelBtnClicked();
    void slotCloseWindow();
    void slotDownload(CDeviceBean record);
    void slotCancelDownload();
    void slotStatistics(CDeviceBean record);
    void OnReportEvent(const ServiceEvent& event);

private:
    static bool IsValidRecord(const CDeviceBean& record);
    void AskInstall();

    Ui::CVersionDlg* ui;
    CDeviceBean m_record;
    bool m_bDownloading = false;
    ObserverBridge<CEventBean> m_events{this,
                                        {SvcEvent::UPGRADE_TRANSFER, SvcEvent::UPGRADE_READY,
                                         SvcEvent::UPGRADE_INTERRUPTED,
                                         SvcEvent::UPGRADE_STATISTICS, SvcEvent::UPGRADE_OVER},
                                        &CVersionDlg::OnReportEvent};
};
