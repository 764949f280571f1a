#pragma once

// The "Library Management" tab of the access module: the face libraries of
// the access terminals in a tree on the left, and on the right the persons of
// the chosen library, sixteen to a page, as a table or as picture cards,
// searched by name and ID number. Persons are added one by one or from
// pictures, edited, deleted, imported from and exported to the person file;
// the page follows the library's changes to the shown library's persons.

#include "common/observer_bridge.h"
#include "common/service_event.h"
#include "dialogs/super_export_thread.h"
#include "widgets/model_ex.h"

#include "svc_beans_core.h"
#include "svc_beans_face.h"

#include <QList>
#include <QPointer>
#include <QVector>
#include <QWidget>

#include <list>

class AccessFaceBatchAddDlg;
class AccessFaceLibList;
class AccessFaceLibMemeberModel;
class CommonPageWdt;
class CustomCheck;
class CustomIconBtn;
class CustomMenu;
class FaceMemberViews;
class PicTableWidget;
class ProgressBarDialog;
class QAction;
class QLineEdit;
class QPushButton;
class TableViewEx;

// Writes the persons that match the page's query, with their pictures in an
// "Image" folder beside the file, sixteen persons a library call.
class ExportAccessFaceInfoThread : public SuperExportThread
{
    Q_OBJECT

public:
    ExportAccessFaceInfoThread();
    ~ExportAccessFaceInfoThread() override;

    void SetQueryCond(const CAlarmQueryCond& cond) { m_cond = cond; }

protected:
    void ExportData() override;

private:
    CAlarmQueryCond m_cond;
};

class AccessFaceLibForm : public QWidget
{
    Q_OBJECT

public:
    static constexpr int kMembersPerPage = 16;
    static constexpr int kCardsPerRow = 8;

    explicit AccessFaceLibForm(QWidget* parent = nullptr);
    ~AccessFaceLibForm() override;

    // The module's tab was closed: no library, no persons, empty edits.
    void ResetForm();

    // The template's sample row (texts/access_person_texts.h has its
    // columns).
    static QStringList TemplateSampleRow();
    // Writes the template; false (with the reason) when it cannot be written.
    static bool WriteTemplate(const QString& path, QString& error);

    // The condition items of the page's query: library, name and ID No.
    void MakeQueryCond(CAlarmQueryCond& cond) const;

    COMMON_ID CurrentLibId() const { return m_currentLibId; }
    const QList<CFaceInfo>& Members() const { return m_members; }
    unsigned int Total() const { return m_total; }
    bool IsImporting() const { return m_importing; }
    bool IsPictureMode() const;
    AccessFaceLibMemeberModel* Model() const { return m_model; }
    AccessFaceLibList* LibList() const { return m_libList; }
    TableViewEx* Table() const { return m_table; }
    PicTableWidget* PictureGrid() const { return m_grid; }
    CommonPageWdt* PageBar() const { return m_pageBar; }
    QLineEdit* NameEdit() const { return m_nameEdit; }
    QLineEdit* IdEdit() const { return m_idEdit; }
    CustomCheck* SelectAll() const { return m_allChk; }
    QPushButton* SearchButton() const { return m_btnQuery; }
    QPushButton* ResetButton() const { return m_btnReset; }
    CustomIconBtn* AddButton() const { return m_btnBatchAdd; }
    CustomIconBtn* DeleteButton() const { return m_btnDel; }
    CustomIconBtn* ImportButton() const { return m_btnImport; }
    CustomIconBtn* ExportButton() const { return m_btnBatchExport; }
    CustomIconBtn* TemplateButton() const { return m_btnDownload; }
    QPushButton* PictureButton() const;
    QPushButton* TableButton() const;
    QAction* SingleAddAction() const { return m_actSingleAdd; }
    QAction* BatchAddAction() const { return m_actBatchAdd; }
    AccessFaceBatchAddDlg* BatchAddDialog() const { return m_batchAdd; }
    ExportAccessFaceInfoThread* ExportThread() const { return m_exportThread; }
    ProgressBarDialog* ExportProgress() const { return m_progress; }

    // Hands the export to its thread and starts it (the button asks the path).
    void StartExport(const QString& path);

signals:
    // The export thread's last report reached the page (its outcome).
    void exportEnded(int outcome);

public slots:
    void slotQueryLib(COMMON_ID id);
    void slotResetFaceLib();
    void slotBtnQueryClicked();
    void slotBtnResetClicked();
    void slotPageChangeSearch(qint32 start, qint32 count);
    // An import runs (importing) or ended; refresh reloads once it is over.
    void slotRefresh(bool importing, bool refresh);
    void slotEditMember();
    void slotDelMember();
    void slotEditFaceInfo(COMMON_ID id);
    void slotDelFaceInfo(COMMON_ID id);
    void slotActSingleAddClicked();
    void slotActBatchAddClicked();
    void slotSingleAddClicked(CFaceInfo& info);
    void slotBtnDelClicked();
    void slotBtnImportClicked();
    void slotBtnDownloadClicked();
    void slotBtnBatchExportClicked();
    void slotExprotFinished(QString path, QString folder, QString openPath, int outcome, int code);
    void slotStopExport();

private:
    void InitForm();
    void InitTable();
    void InitConnect();
    void OnReportEvent(const ServiceEvent& event);
    // One page of the current query; false (and said) when the library
    // refuses it. The view is not redrawn.
    bool QueryPage(int start, int count);
    // The first page of the current query; the view is not redrawn.
    void QueryMembers();
    // First page again, or nothing without a library; then a redraw.
    void Requery();
    void RefreshView();
    bool FindFirstCheckedRow(int& row) const;
    void DeleteMembers(std::list<qint64>& ids);
    // The persons the operator confirms deleting, or nothing.
    void AskDelete(std::list<qint64> ids);

    AccessFaceLibList* m_libList = nullptr;
    QLineEdit* m_nameEdit = nullptr;
    QLineEdit* m_idEdit = nullptr;
    QPushButton* m_btnQuery = nullptr;
    QPushButton* m_btnReset = nullptr;
    CustomCheck* m_allChk = nullptr;
    CustomIconBtn* m_btnBatchAdd = nullptr;
    CustomIconBtn* m_btnDel = nullptr;
    CustomIconBtn* m_btnImport = nullptr;
    CustomIconBtn* m_btnBatchExport = nullptr;
    CustomIconBtn* m_btnDownload = nullptr;
    FaceMemberViews* m_views = nullptr;
    PicTableWidget* m_grid = nullptr;
    TableViewEx* m_table = nullptr;
    CommonPageWdt* m_pageBar = nullptr;
    CustomMenu* m_addMenu = nullptr;
    QAction* m_actSingleAdd = nullptr;
    QAction* m_actBatchAdd = nullptr;

    AccessFaceLibMemeberModel* m_model = nullptr;
    bool m_importing = false;
    unsigned int m_total = 0;
    COMMON_ID m_currentLibId = -1;
    QList<CFaceInfo> m_members;
    ExportAccessFaceInfoThread* m_exportThread = nullptr;
    ProgressBarDialog* m_progress = nullptr;
    QVector<int> m_columns;
    AccessFaceBatchAddDlg* m_batchAdd = nullptr;

    ObserverBridge<CEventBean> m_events{this,
                                        {SvcEvent::ACCESS_LIB_PERSONS, SvcEvent::ACCESS_LIB_OTHER},
                                        &AccessFaceLibForm::OnReportEvent};
};
