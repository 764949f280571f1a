#pragma once

// The About dialog: product name, logo and version, the build line shown on a
// double click, the maker's web link and app code when the installation has
// them, and, when update checks are on, the way into the update dialog.

#include "dialogs/dialog_ex.h"
#include "service_manager.h"

namespace Ui {
class AboutDlg;
}

class AboutDlg : public DialogEx, public IObserver<CEventBean>
{
    Q_OBJECT
public:
    explicit AboutDlg(QWidget* parent);
    ~AboutDlg() override;

    void ShowUpgradeInfo(CDeviceBean record);
    void Update(CEventBean* event) override;

    QString CurrentHeadline() const { return m_strCurHeadline; }
    QString NewHeadline() const { return m_strNewHeadline; }
    // The version cut out of a package file name, empty when it has none.
    static QString PackageVersion(const QString& packageName);

signals:
    void report_event(CEventBean* event);

public slots:
    void openUrl();
    void slotCheckBtnClicked();
    void OnReportEvent(CEventBean* event);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    Ui::AboutDlg* ui;
    QString m_strCurHeadline;
    QString m_strNewHeadline;
    CDeviceBean* m_pRecord = nullptr;
    bool m_bUpdateEnabled = false;
};
