#pragma once

// "Import Camera": the online encoding devices with their cameras on the left
// (checkable), the device groups with their cameras on the right. Cameras are
// imported, all or the checked ones, into the group current on the right;
// a group's camera is renamed or removed with its row's buttons, and groups
// are added. Every change goes to the library at once.

#include "dialogs/dialog_ex.h"

#include "svc_beans_device.h"

#include <list>

class TreeModel;
class QModelIndex;

namespace Ui {
class GroupImport;
}

class GroupImport : public DialogEx
{
    Q_OBJECT
public:
    enum { BTN_RENAME = 100, BTN_DELETE = 101 };

    explicit GroupImport(QWidget* parent = nullptr);
    ~GroupImport() override;

    void SetCurrentGroup(qint64 groupId);

    TreeModel* DeviceModel() const { return m_pEncModel; }
    TreeModel* GroupModel() const { return m_pGroupModel; }

public slots:
    void on_btnImportAll_clicked();
    void on_btnImportSel_clicked();
    void on_addBtn_clicked();
    void on_pushTreeItemButton(long buttonId, const QModelIndex& index);
    void OnMouseOverTreeButton(int buttonId);
    void onFilterEnc(const QString& text);
    void onFilterGroup(const QString& text);
    void slotChangeBtnImportType();

private:
    void RefreshEncTree();
    void RefreshGroupTree();
    void ImportCameras(std::list<CCameraInfo>& cameras);

    Ui::GroupImport* ui;
    TreeModel* m_pEncModel = nullptr;
    TreeModel* m_pGroupModel = nullptr;
};
