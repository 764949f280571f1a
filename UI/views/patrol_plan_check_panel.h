#pragma once

// The picker of a sequence plan's items: every saved view (a view plan) or
// the saved scenes of a wall (a scene plan) as a searchable list with check
// boxes. The plan dialog takes the checked views
// into its item list and clears the checks.

#include <QString>
#include <QWidget>

#include <list>

class SearchEdit;
class TreeModel;
class TreeViewEx;

namespace Ui {
class PatrolPlanCheckPanel;
}

struct PlanSourceItem
{
    qint64 id = -1;
    QString name;
    bool operator==(const PlanSourceItem& o) const { return id == o.id; }
    bool operator<(const PlanSourceItem& o) const { return id < o.id; }
};

class PatrolPlanCheckPanel : public QWidget
{
    Q_OBJECT
public:
    explicit PatrolPlanCheckPanel(QWidget* parent = nullptr, int kind = 0);
    ~PatrolPlanCheckPanel() override;

    void SetWallId(long long wallId);
    void SetKind(int kind) { m_kind = kind; }
    void Reload();
    // Appends the checked items and sorts the whole list by id.
    void GetCheckedItems(std::list<PlanSourceItem>& items) const;
    void ClearChecked();

    TreeModel* Model() const { return m_model; }
    TreeViewEx* TreeView() const { return m_tree; }

signals:
    void check_changed();

public slots:
    void on_Filter(QString keyword);

private:
    Ui::PatrolPlanCheckPanel* ui;
    long long m_wallId = -1;
    int m_kind = 0;
    QString m_keyword;
    SearchEdit* m_search = nullptr;
    TreeViewEx* m_tree = nullptr;
    TreeModel* m_model = nullptr;
};
