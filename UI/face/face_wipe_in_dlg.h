#pragma once

// "Assign": the face libraries the checked persons of the library page are
// to be added to. Lists every library but the root one, the persons' own and
// those monitoring tasks use, asks before a chosen library that came into
// use meanwhile, and hands the chosen ids to the page, which assigns.

#include "dialogs/dialog_ex.h"

#include "svc_types.h"

#include <QList>

class QPushButton;
class TreeModel;
class TreeViewEx;

class FaceWipeInDlg : public DialogEx
{
    Q_OBJECT
public:
    explicit FaceWipeInDlg(COMMON_ID currentLibId, QWidget* parent = nullptr);
    ~FaceWipeInDlg() override;

    TreeModel* Model() const { return m_model; }
    QPushButton* OkButton() const { return m_ok; }

signals:
    void sig_BatchWipeIn(QList<COMMON_ID>& members, QList<COMMON_ID>& libraries);

public slots:
    void on_btnOK_clicked();
    void on_btnCancel_clicked();

private:
    void LoadLibraries();

    COMMON_ID m_currentLib;
    TreeViewEx* m_view = nullptr;
    TreeModel* m_model = nullptr;
    QPushButton* m_ok = nullptr;
};
