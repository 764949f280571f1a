#pragma once

// The sequence resource page: every sequence resource with its name and
// remarks, filtered by keyword, added, edited and deleted. It re-reads the
// library only when the library reports a change of the sequence resources.

#include "views/list_page.h"

#include "svc_beans_view.h"

namespace Ui {
class PatrolForm;
}

using PatrolModel = RecordTableModel<CPatrolBean>;

class PatrolForm : public RecordListPage<CPatrolBean>
{
    Q_OBJECT
public:
    explicit PatrolForm(QWidget* parent = nullptr);
    ~PatrolForm() override;

private:
    int QueryRecords(std::list<CPatrolBean>& out) override;
    void RunEditor(CPatrolBean* bean) override;
    int DeleteRecords(std::list<CBatchTaskResult>& items) override;

    Ui::PatrolForm* ui;
};
