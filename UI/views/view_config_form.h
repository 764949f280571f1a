#pragma once

// The view configuration page: every custom view with its name and remarks,
// filtered by keyword, added, edited and deleted. It re-reads the library
// only when the library reports a change of the saved views.

#include "app/page_form.h"
#include "common/observer_bridge.h"
#include "widgets/model_ex.h"

#include "svc_beans_view.h"

#include <QList>

#include <functional>

class CustomIconBtn;
class SearchEdit;
class TableViewEx;

namespace Ui {
class ViewConfigForm;
}

class ViewConfigModel : public ModelEx
{
    Q_OBJECT
public:
    ViewConfigModel(TableViewEx* view, QList<CViewBean>* records);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    qint64 RowId(int row) const override;

public slots:
    void OnChangePos(int a, int b);

private:
    QList<CViewBean>* m_records;
};

class ViewConfigForm : public PageForm
{
    Q_OBJECT
public:
    explicit ViewConfigForm(QWidget* parent = nullptr);
    ~ViewConfigForm() override;

    void RefreshPage() override {}

    const QList<CViewBean>& Records() const { return records; }
    ViewConfigModel* Model() const { return model; }
    TableViewEx* View() const { return oTableView; }

    // Opens the editor (null: a new record); tests answer it without the
    // modal dialog.
    using DialogRunner = std::function<void(CViewBean* bean, QWidget* parent)>;
    void SetDialogRunner(DialogRunner run) { runner = std::move(run); }

public slots:
    void on_btnAdd_clicked();
    void on_btnEdit_clicked();
    void on_btnDel_clicked();
    void onFilter(const QString& keyword);
    void onTableViewHeaderClicked(int section);
    void mouseEnterEncView(const QModelIndex& index);
    void ReloadList();

private:
    void OnReportEvent(const ServiceEvent& event);
    void RunDialog(CViewBean* bean);

    QList<CViewBean> records;
    ViewConfigModel* model;
    Ui::ViewConfigForm* ui;
    TableViewEx* oTableView;
    CustomIconBtn* btnAdd;
    CustomIconBtn* btnEdit;
    CustomIconBtn* btnDel;
    SearchEdit* oSearchEdit;
    DialogRunner runner;
    ObserverBridge<CEventBean> m_events{
        this, {SvcEvent::VIEWS_CHANGED}, &ViewConfigForm::OnReportEvent};
};
