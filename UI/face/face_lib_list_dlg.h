#pragma once

// "Select Face Library": the library tree with check boxes, over the online
// face-capable devices, in which the operator checks the libraries that
// receive persons. The libraries checked stay checked when the tree rebuilds.

#include "dialogs/dialog_ex.h"

#include "svc_types.h"

#include <QList>

class FaceLibList;
class QPushButton;

class FaceLibListDlg : public DialogEx
{
    Q_OBJECT

public:
    explicit FaceLibListDlg(COMMON_ID libId, QWidget* parent = nullptr);

    void SetStyleType(int type);
    void GetCheckedLibIds(QList<COMMON_ID>& ids);

    FaceLibList* LibList() const { return m_libList; }
    QPushButton* OkButton() const { return m_btnOK; }

public slots:
    void on_btnOK_clicked();
    void on_btnCancel_clicked();
    void OnTreeRefreshed();
    void OnCheckChanged();

private:
    FaceLibList* m_libList = nullptr;
    QPushButton* m_btnOK = nullptr;
    QList<COMMON_ID> m_checked;
};
