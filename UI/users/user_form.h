#pragma once

// The user page: the accounts the logged-in user may manage (those of a lower
// rank and the own one), filtered by keyword, added, edited and deleted.

#include "app/page_form.h"
#include "dialogs/modal_runner.h"
#include "widgets/record_table_model.h"

#include "svc_beans_user.h"

class CustomIconBtn;
class SearchEdit;
class TableViewEx;

using UserModel = RecordTableModel<CUserBean>;

class UserForm : public PageForm
{
    Q_OBJECT

public:
    explicit UserForm(QWidget* parent = nullptr);
    ~UserForm() override;

    void RefreshPage() override;

    const QList<CUserBean>& Users() const { return m_users; }
    UserModel* Model() const { return m_model; }
    TableViewEx* View() const { return m_view; }
    CustomIconBtn* AddButton() const { return m_add; }
    CustomIconBtn* EditButton() const { return m_edit; }
    CustomIconBtn* DeleteButton() const { return m_del; }

    // Runs the user dialog.
    ModalRunner& Modal() { return m_modal; }

public slots:
    void on_btnAdd_clicked();
    void on_btnEdit_clicked();
    void on_btnDel_clicked();
    void mouseEnterView(const QModelIndex& index);
    void onTableViewHeaderClicked(int column);
    void on_tableView_doubleClicked(const QModelIndex& index);
    void onFilter(const QString& keyword);
    void RefreshUserList();

private:
    int RunDialog(CUserBean* user);

    QList<CUserBean> m_users;
    UserModel* m_model;
    TableViewEx* m_view;
    CustomIconBtn* m_add;
    CustomIconBtn* m_edit;
    CustomIconBtn* m_del;
    SearchEdit* m_search;
    ModalRunner m_modal;
};
