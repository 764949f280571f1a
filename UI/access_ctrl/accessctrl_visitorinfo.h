#pragma once

// The "Visitor Management" tab: registered visitors searched by name and by
// the person visited, page by page; visitors signed in and edited through
// the wizard, signed out through the details dialog, and the visitors of
// the last search exported to a CSV file.

#include "access_ctrl/acs_export_thread.h"
#include "dialogs/modal_runner.h"

#include "svc_acs.h"

#include <QWidget>

class CommonPageControlWdt;
class CustomEdit;
class CustomIconBtn;
class CustomTableWdt;
class QDialog;
class QPushButton;

class VisitorRecordExportThread : public AcsPagedExportThread
{
    Q_OBJECT
public:
    ~VisitorRecordExportThread() override;

    static QStringList Header();
    static QStringList RecordFields(const CAcsPersonRegisterRecord& r);

protected:
    QStringList HeaderFields() const override { return Header(); }
    int FetchPage(quint32 start, quint32 count, QList<QStringList>& lines, quint32& total) override;
    const char* LogSource() const override { return "UI/accessctrl_visitorinfo"; }
};

class AccessCtrlVisitorInfo : public QWidget
{
    Q_OBJECT
public:
    enum { COL_CHECK = 0, COL_NAME = 1, COL_OPERATION = 6 };

    explicit AccessCtrlVisitorInfo(QWidget* parent = nullptr);
    ~AccessCtrlVisitorInfo() override;

    void ResetPage();

    const CAlarmQueryCond& QueryCond() const { return m_cond; }
    CustomEdit* NameEdit() const { return m_name; }
    CustomEdit* VisitEdit() const { return m_visit; }
    QPushButton* SearchButton() const { return m_btnSearch; }
    QPushButton* ResetButton() const { return m_btnReset; }
    CustomIconBtn* SignInButton() const { return m_btnEntry; }
    CustomIconBtn* SignOutButton() const { return m_btnSignout; }
    CustomIconBtn* ExportButton() const { return m_btnExport; }
    CustomTableWdt* Table() const { return m_table; }
    CommonPageControlWdt* PageBar() const { return m_pageBar; }
    QPushButton* EditButton(int row) const;
    QPushButton* PermissionButton(int row) const;
    VisitorRecordExportThread* ExportThread() const;

    // Runs the tab's modal dialogs (the wizard, the details, the permission
    // display).
    ModalRunner& Modal() { return m_modal; }

signals:
    void exportEnded(int outcome);

public slots:
    void OnBtnSearch();
    void OnResetCond();
    void OnPageChangeSearch(quint32 start, quint32 count);
    void OnVisitorEntry();
    void OnBtnSignout();
    void OnBtnEditVisitorInfo();
    void OnBtnPermissionInfo();
    void OnExportVisitorRecord();
    void OnStopExport();

private:
    enum { OPEN_SIGN_OUT = 0, OPEN_EDIT = 1 };

    void Query();
    void ClearTable();
    void AddRow(const CAcsPersonRegisterRecord& r);
    int RowOfSender() const;
    void OpenVisitor(quint32 personId, int mode);
    int RunDialog(QDialog& dialog) const { return m_modal.Run(dialog); }

    CustomEdit* m_name = nullptr;
    CustomEdit* m_visit = nullptr;
    QPushButton* m_btnSearch = nullptr;
    QPushButton* m_btnReset = nullptr;
    CustomIconBtn* m_btnEntry = nullptr;
    CustomIconBtn* m_btnSignout = nullptr;
    CustomIconBtn* m_btnExport = nullptr;
    CustomTableWdt* m_table = nullptr;
    CommonPageControlWdt* m_pageBar = nullptr;
    CAlarmQueryCond m_cond;
    int m_signoutRow = 0;
    AcsExportControl* m_export = nullptr;
    ModalRunner m_modal;
};
