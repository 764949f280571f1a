#pragma once

// The face library page: the libraries of the face-capable devices in a tree
// on the left, and on the right the chosen library's persons page by page in
// a table or as picture cards, searched by name, ID number and gender. Check
// marks are kept by person id across the pages of one library and across
// both views. Persons are edited, deleted, batch added, imported and
// exported from here. The page reloads when the library reports changes to
// its persons or to the monitoring tasks.

#include "app/waitingdlg.h"
#include "common/observer_bridge.h"
#include "common/service_event.h"

#include "svc_beans_core.h"
#include "svc_beans_face.h"

#include <QList>
#include <QWidget>

class CommonPageWdt;
class CustomCheck;
class CustomIconBtn;
class FaceBatchAdddlg;
class FaceCustomProperty;
class FaceLibList;
class FaceMemberViews;
class FaceLibMemeberModel;
class PicTableWidget;
class QPushButton;
class QLineEdit;
class QRadioButton;
class TableViewEx;

class FaceLibForm : public WaitTaskWidget
{
    Q_OBJECT

public:
    explicit FaceLibForm(QWidget* parent = nullptr);
    ~FaceLibForm() override;

    // false: the page only offers persons to pick (no operation buttons).
    void SetManageMode(bool manage);
    // No library shown; the tree rebuilt without a selection.
    void ResetQuery();
    // Copies of the loaded persons checked on this page, in page order.
    void GetCheckedMembers(QList<CFaceInfo>& members) const;
    void UncheckAll();

    // The template and the export to a chosen file (the buttons ask for it).
    void GenerateTemplate(const QString& path);
    void ExportTo(const QString& path);

    COMMON_ID CurrentLibId() const { return m_currentLibId; }
    const QList<CFaceInfo>& Members() const { return m_members; }
    FaceLibMemeberModel* Model() const { return m_model; }
    FaceLibList* LibList() const { return m_libList; }
    TableViewEx* Table() const { return m_table; }
    CommonPageWdt* PageBar() const { return m_pageBar; }
    QLineEdit* NameEdit() const { return m_nameEdit; }
    QLineEdit* IdEdit() const { return m_idEdit; }
    QRadioButton* GenderButton(int gender) const; // 0 all, 1 male, 2 female
    CustomIconBtn* DeleteButton() const { return m_btnDel; }
    CustomIconBtn* BatchAddButton() const { return m_btnBatchAdd; }
    CustomIconBtn* ExportButton() const { return m_btnExport; }
    CustomIconBtn* ImportButton() const { return m_btnImport; }
    CustomIconBtn* RemoveButton() const { return m_btnRemove; }
    CustomIconBtn* WipeInButton() const { return m_btnWipeIn; }
    CustomIconBtn* TemplateButton() const { return m_btnDownload; }
    FaceBatchAdddlg* BatchAddDialog() const { return m_batchAdd; }
    QPushButton* PictureButton() const;
    QPushButton* TableButton() const;
    PicTableWidget* PictureGrid() const { return m_grid; }
    CustomCheck* SelectAll() const { return m_allChk; }
    FaceCustomProperty* AttributePanel() const { return m_property; }
    bool IsPictureMode() const;

public slots:
    void OnEditMember();
    void OnQueryLib(COMMON_ID id);
    // An import runs (busy) or ended; refresh reloads once it is over.
    void OnRefreshLater(bool busy, bool refresh);
    void on_btnQuery_clicked();
    void on_btnReset_clicked();
    void on_btnDel_clicked();
    void on_btnBatchAdd_clicked();
    void on_btnWipeIn_clicked();
    void on_btnRemove_clicked();
    void on_btnDownload_clicked();
    void on_btnImport_clicked();
    void on_btnBatchExport_clicked();
    void slot_OnWipeFaceLib(QList<COMMON_ID>& memberIds, QList<COMMON_ID>& libIds);
    void OnDelMember();
    void slotDelMemberList();
    void slot_OnDelLib(COMMON_ID id);
    void slotRefreshNotesStatus();
    void slotPageChanged(int start, int perPage);
    void slotPageComboChange();
    void OnoTitleclicked(bool checked);
    void slot_OnEditFaceInfo(COMMON_ID id);
    void slot_OnDelFaceInfo(COMMON_ID id);

protected:
    void showEvent(QShowEvent* event) override;
    // An export that could not write its file says so.
    using WaitTaskWidget::OnTaskFinished;
    void OnTaskFinished(int result, TaskThread* thread) override;

signals:
    void sig_show_event();

private:
    void OnReportEvent(const ServiceEvent& event);
    bool ConfirmDropSelection();
    void QueryLib(COMMON_ID id);
    void ReloadMembers();
    void QueryMembers();
    CAlarmQueryCond BuildQueryCond() const;
    void RefreshMemberView();
    // "Batch Add" and "Import": the libraries that receive the persons,
    // unless the shown library is in use or the operator cancels.
    bool ChooseTargetLibs(QList<COMMON_ID>& libIds);
    int FindCheckedRow() const;
    // The ids checked on this page in the view shown: the cards' or the rows'.
    QList<qint64> CheckedIdsOfView() const;
    // Only the member's row and card stay checked.
    void CheckOnly(COMMON_ID id);
    void AskDeleteMember(const CFaceInfo& member);
    void DeleteMembers(const std::list<long long>& ids);

    FaceLibList* m_libList = nullptr;
    QLineEdit* m_nameEdit = nullptr;
    QLineEdit* m_idEdit = nullptr;
    QRadioButton* m_genderAll = nullptr;
    QRadioButton* m_genderMale = nullptr;
    QRadioButton* m_genderFemale = nullptr;
    QWidget* m_noteRow = nullptr;
    QWidget* m_operations = nullptr;
    CustomIconBtn* m_btnBatchAdd = nullptr;
    CustomIconBtn* m_btnDel = nullptr;
    CustomIconBtn* m_btnImport = nullptr;
    CustomIconBtn* m_btnExport = nullptr;
    CustomIconBtn* m_btnDownload = nullptr;
    CustomIconBtn* m_btnWipeIn = nullptr;
    CustomIconBtn* m_btnRemove = nullptr;
    TableViewEx* m_table = nullptr;
    CommonPageWdt* m_pageBar = nullptr;
    FaceLibMemeberModel* m_model = nullptr;
    PicTableWidget* m_grid = nullptr;
    CustomCheck* m_allChk = nullptr;
    FaceMemberViews* m_views = nullptr;
    QWidget* m_attributeFrame = nullptr;
    FaceCustomProperty* m_property = nullptr;
    FaceBatchAdddlg* m_batchAdd = nullptr;

    bool m_manageMode = true;
    bool m_busy = false;
    bool m_resetPage = true;
    bool m_libChanged = true;
    unsigned int m_total = 0;
    COMMON_ID m_currentLibId = -1;
    QList<CFaceInfo> m_members;

    ObserverBridge<CEventBean> m_events{
        this,
        {SvcEvent::FACE_LIB_PERSONS, SvcEvent::FACE_LIBS_PERSONS, SvcEvent::FACE_TASKS},
        &FaceLibForm::OnReportEvent};
};
