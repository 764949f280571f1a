#pragma once

// The five custom person attributes as a list whose items rename, enable and
// disable them. The list follows the library's attribute events, so a change
// shows once the library has stored it.

#include "common/observer_bridge.h"
#include "common/service_event.h"
#include "dialogs/dialog_ex.h"
#include "widgets/treemodel.h"

#include "svc_beans_face.h"

#include <QWidget>

class CustomEdit;
class QGridLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class TreeItemDelegate;
class TreeViewEx;

// A person's form takes the custom attributes as labelled fields: the
// enabled ones named and shown two to a row from firstRow of its grid (label
// columns 1 and 4, each field beside its label), in the library's order; the
// disabled ones hidden. labels and edits hold attributes 1 to 5; source names
// the form in the log.
void PlaceFaceAttributeFields(QGridLayout* grid, int firstRow, QLabel* const (&labels)[5],
                              QLineEdit* const (&edits)[5], const char* source);

class FaceCustomProperty : public QWidget
{
    Q_OBJECT

public:
    enum { BTN_EDIT = 0, BTN_ENABLE = 1, BTN_DISABLE = 2 };

    explicit FaceCustomProperty(QWidget* parent = nullptr);
    ~FaceCustomProperty() override;

    void RefreshList();

    TreeViewEx* View() const { return m_view; }
    TreeModel* Model() const { return m_model; }

public slots:
    void on_pushTreeItemButton(long type, const QModelIndex& index);
    void OnMouseOverTreeButton(int type);

private:
    void OnReportEvent(const ServiceEvent& event);

    TreeViewEx* m_view = nullptr;
    TreeModel* m_model = nullptr;
    TreeItemDelegate* m_delegate = nullptr;

    ObserverBridge<CEventBean> m_events{
        this, {SvcEvent::FACE_PROPERTIES}, &FaceCustomProperty::OnReportEvent};
};

// Gives one attribute a new name; its enabled flag stays as fetched.
class FaceCustomPropertyDlg : public DialogEx
{
    Q_OBJECT

public:
    FaceCustomPropertyDlg(CCustomProperty& property, QWidget* parent = nullptr);

    CustomEdit* NameEdit() const { return m_edit; }
    QPushButton* OkButton() const { return m_btnOK; }

public slots:
    void on_btnOK_clicked();
    void on_btnCancel_clicked();

private:
    CCustomProperty m_property;
    CustomEdit* m_edit = nullptr;
    QPushButton* m_btnOK = nullptr;
};
