#pragma once

// What the black-list and permission-group tabs share: "Add" and "Delete"
// above a keyword box and a table whose rows carry a check box, the record's
// id and their own edit and delete buttons. Deletions ask first; the rows
// change only when the library reports the change.

#include "dialogs/modal_runner.h"

#include "svc_beans_core.h"

#include <QList>
#include <QStringList>
#include <QWidget>

#include <functional>
#include <list>

class CustomIconBtn;
class CustomTableWdt;
class QBoxLayout;
class QDialog;
class QPushButton;
class QTableWidgetItem;
class SearchEdit;

class AcsListTab : public QWidget
{
    Q_OBJECT
public:
    CustomTableWdt* Table() const { return m_table; }
    CustomIconBtn* AddButton() const { return m_btnAdd; }
    CustomIconBtn* DeleteButton() const { return m_btnDel; }
    SearchEdit* Search() const { return m_search; }
    // The row's own edit or delete button.
    QPushButton* RowButton(int row, bool edit) const;

    // Empties the table and the keyword; nothing is read again.
    void ResetPage();

    // Runs the tab's editors.
    ModalRunner& Modal() { return m_modal; }

    // Saves an editor's record, through `modify` when the record is already
    // stored, else through `add`. The editor ends when the library took it;
    // else the code is said and the editor stays open with what was typed.
    static void SaveEntry(QDialog& editor, bool stored, const std::function<int()>& modify,
                          const std::function<int()>& add);
    // An editor's OK and Cancel in a bar at the foot of its layout; Cancel
    // rejects, OK is the editor's to tie.
    static QPushButton* AddOkCancel(QDialog* editor, QBoxLayout* layout);

public slots:
    void OnFilterSlot(const QString& keyword);

protected:
    // The tab named `name`, its columns after the check box titled `headers`,
    // each 400 pixels wide.
    AcsListTab(const QString& name, const QStringList& headers, QWidget* parent);

    // Refills the table, keeping the scroll position and dropping the marks.
    void BeginRefill();
    void EndRefill();
    // Appends a row for the record id with the cells of columns 1 on.
    void AddRow(long long id, const QList<QTableWidgetItem*>& cells);
    // The id of the row whose button sent the signal; false when none.
    bool SenderRow(long long& id, int& row) const;
    // Whether a row stays visible under the keyword (lower-cased).
    virtual bool RowMatches(int row, const QString& keyword) const = 0;

    // The editor opens modal through the tab's runner; the rows follow the
    // library's change report, not the editor's result.
    void RunEditor(QDialog& editor) const { m_modal.Run(editor); }

    virtual void AddEntry() = 0;
    virtual void EditRow(int row, long long id) = 0;
    virtual int DeleteEntries(std::list<CBatchTaskResult>& items) = 0;

private:
    void OnAdd();
    void OnDeleteChecked();
    void OnRowEdit();
    void OnRowDelete();
    void DeleteIds(const QList<long long>& ids);
    void ApplyKeyword(int row, const QString& keyword);

    CustomIconBtn* m_btnAdd = nullptr;
    CustomIconBtn* m_btnDel = nullptr;
    SearchEdit* m_search = nullptr;
    CustomTableWdt* m_table = nullptr;
    int m_scroll = 0;
    ModalRunner m_modal;
};
