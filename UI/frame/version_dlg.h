#pragma once

// The software update dialog: shows the notes of a client version and, for a
// version the update check found, has the library download the package and
// offers to install it now or at exit. A package is offered for installation
// only after the library has verified it.

#include "dialogs/dialog_ex.h"
#include "service_manager.h"

namespace Ui {
class CVersionDlg;
}

// Path of the downloaded, verified package and the operator's "install at
// exit" choice; read by the main window's exit handling.
extern QString g_strUpgradePackage;
extern bool g_bInstallOnExit;

class CVersionDlg : public DialogEx, public IObserver<CEventBean>
{
    Q_OBJECT
public:
    explicit CVersionDlg(QWidget* parent);
    ~CVersionDlg() override;

    void SetVersionInfo(int mode, const QString& headline, CDeviceBean record);
    bool IsDownloading() const { return m_bDownloading; }

    void Update(CEventBean* event) override;

signals:
    void sigStatistics(CDeviceBean record);
    void sigDownload(CDeviceBean record);
    void sigCancelDownload();
    void report_event(CEventBean* event);

public slots:
    void slotDownloadBtnClicked();
    void slotCancelBtnClicked();
    void slotCloseWindow();
    void slotDownload(CDeviceBean record);
    void slotCancelDownload();
    void slotStatistics(CDeviceBean record);
    void OnReportEvent(CEventBean* event);

private:
    static bool IsValidRecord(const CDeviceBean& record);
    void AskInstall();

    Ui::CVersionDlg* ui;
    CDeviceBean m_record;
    bool m_bDownloading = false;
};
