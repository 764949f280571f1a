#pragma once

// Picks one device group (the library's groups, one flat level, filtered by a
// keyword) and can create a new one on the spot. It returns only the chosen
// group's id, which stays 64-bit.

#include "dialogs/dialog_ex.h"

class TreeModel;

namespace Ui {
class DevSelectGroupDlg;
}

class DevSelectGroupDlg : public DialogEx
{
    Q_OBJECT
public:
    explicit DevSelectGroupDlg(QWidget* parent = nullptr);
    ~DevSelectGroupDlg() override;

    TreeModel* Model() const { return m_pModel; }

    qint64 m_groupId = 1;

public slots:
    void on_okBtn_clicked();
    void on_cancleBtn_clicked();
    void on_addBtn_clicked();
    void onFilterGroup(QString text);

private:
    void RefreshGroupTree();

    Ui::DevSelectGroupDlg* ui;
    TreeModel* m_pModel = nullptr;
};
