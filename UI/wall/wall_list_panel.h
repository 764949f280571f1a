#pragma once

// What the operation page's scene and scene-plan panels share: Add, Edit and
// Delete over a keyword filter and a tree of the wall's items, one row per
// item named by its number and name, the row's id the item's id. Each panel
// lays the parts out, fills the tree and acts on its buttons itself.

#include "svc_types.h"

#include <QModelIndex>
#include <QString>
#include <QWidget>

class CustomTranPicBtn;
class QBoxLayout;
class QPushButton;
class SearchEdit;
class TreeModel;
class TreeViewEx;

class WallListPanel : public QWidget
{
    Q_OBJECT
public:
    ~WallListPanel() override;

    TreeModel* Model() const { return m_model; }
    TreeViewEx* TreeView() const { return treeView; }
    SearchEdit* Search() const { return oSearchEdit; }
    QPushButton* AddButton() const;
    QPushButton* EditButton() const;
    QPushButton* DeleteButton() const;

public slots:
    // The rows whose name or its pinyin hold the keyword; kept for the
    // lists that follow.
    void OnFilter(QString keyword);

protected:
    explicit WallListPanel(QWidget* parent);

    // Add, Edit and Delete in a row of their own in holder, right aligned;
    // a button's disabled picture is the one after its hover picture, or
    // disabledPicture for all three when that is not -1.
    void BuildButtons(QWidget* holder, int disabledPicture);
    // The keyword filter over the tree in box, whose widget holds them.
    void BuildList(QBoxLayout* box);
    // The filter applied again after the tree was filled.
    void FilterAgain();
    // The item of a row: missing without a row, 0 for a row of no item.
    qint64 IdOf(const QModelIndex& index, qint64 missing) const;
    // The item of the selected row; -1 when none is selected.
    qint64 CurrentId() const;
    static QString RowName(int number, const QString& name);

    CustomTranPicBtn* btnAdd = nullptr;
    CustomTranPicBtn* btnEdit = nullptr;
    CustomTranPicBtn* btnDel = nullptr;
    SearchEdit* oSearchEdit = nullptr;
    TreeViewEx* treeView = nullptr;
    TreeModel* m_model = nullptr;

private:
    QString m_keyword;
};
