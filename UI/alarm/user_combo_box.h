#pragma once

// The "Acknowledged By" filter: a combo whose pop-up is a tree of "All" and
// the users the logged-in user may see (lower ranks and oneself). The list
// is read again at every opening.

#include "widgets/combo_box_ex.h"

class QTreeWidget;
class QTreeWidgetItem;

class UserComboBox : public CustomBaseComboBox
{
    Q_OBJECT
public:
    explicit UserComboBox(QWidget* parent = nullptr);

    void showPopup() override;
    // Rebuilds the list ("All" first); false, with the error shown, when the
    // users or the logged-in user could not be read.
    bool RefreshUsers();
    QTreeWidget* Tree() const { return m_pTree; }

private:
    QTreeWidget* m_pTree = nullptr;
};

// The alarm groups with their alarm types in one tree; the alarm-control-
// panel and door-access groups appear when the installation has them. With
// "show all" the tree starts with "All" and leaves out recovery types.
class AlarmTypeComboBox : public CustomBaseComboBox
{
    Q_OBJECT
public:
    static constexpr int kAllData = 1205;

    explicit AlarmTypeComboBox(QWidget* parent = nullptr);

    void SetShowAll(bool showAll);
    void RefreshTree();
    QTreeWidget* Tree() const { return m_pTree; }

private:
    void AddAlarmTypeItem(QTreeWidgetItem* group, int type);

    QTreeWidget* m_pTree = nullptr;
    bool m_bShowAll = false;
};
