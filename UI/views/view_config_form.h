#pragma once

// The view configuration page: every custom view with its name and remarks,
// filtered by keyword, added, edited and deleted. It re-reads the library
// only when the library reports a change of the saved views.

#include "views/list_page.h"

#include "svc_beans_view.h"

namespace Ui {
class ViewConfigForm;
}

using ViewConfigModel = RecordTableModel<CViewBean>;

class ViewConfigForm : public RecordListPage<CViewBean>
{
    Q_OBJECT
public:
    explicit ViewConfigForm(QWidget* parent = nullptr);
    ~ViewConfigForm() override;

private:
    int QueryRecords(std::list<CViewBean>& out) override;
    void RunEditor(CViewBean* bean) override;
    int DeleteRecords(std::list<CBatchTaskResult>& items) override;

    Ui::ViewConfigForm* ui;
};
