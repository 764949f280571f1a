#pragma once

// The About dialog: product name, logo and version, the build line shown on a
// double click, the maker's web link and app code when the installation has
// them, and, when update checks are on, the way into the update dialog.

#include "common/observer_bridge.h"
#include "dialogs/dialog_ex.h"

namespace Ui {
class AboutDlg;
}

class AboutDlg : public DialogEx
{
    Q_OBJECT
public:
    explicit AboutDlg(QWidget* parent);
    ~AboutDlg() override;

    void ShowUpgradeInfo(CDeviceBean record);

    QString CurrentHeadline() const { return m_strCurHeadline; }
    QString NewHeadline() const { return m_strNewHeadline; }
    // The version cut out of a package file name, empty when it has none.
    static QString PackageVersion(const QString& packageName);

public slots:
    void openUrl();
    void slotCheckBtnClicked();
    void OnReportEvent(const ServiceEvent& event);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    Ui::AboutDlg* ui;
    QString m_strCurHeadline;
    QString m_strNewHeadline;
    CDeviceBean* m_pRecord = nullptr;
    bool m_bUpdateEnabled = false;
    ObserverBridge<CEventBean> m_events{
        this, {SvcEvent::UPGRADE_NOTICE, SvcEvent::UPGRADE_RESULT}, &AboutDlg::OnReportEvent};
};
