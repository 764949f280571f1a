/*
 * Declares the editor widget and the label model behind its table. An owner sets the mode,
 * switches holidays on or off, passes in a plan and reads it back with GetPlan, or handles
 * click_ok to store the template.
 */
#pragma once

// The schedule template editor: the template menu, the week table and the
// bottom bar. Mode 0 edits a channel's schedule for the schedule page, mode 1
// maintains the library's templates in the template dialog, mode 2 binds a
// resource to every period.

#include "widgets/model_ex.h"

#include "svc_beans_plan.h"

#include <QWidget>

class QActionGroup;
class QAction;
class QCheckBox;
class QPushButton;
class CustomIconBtn;
class CustomMainBtn;
class CustomComBtn;
class RecPlanTableViewEx;

struct PlanRow
{
    QString name;
    QString detail;
};

// Serves the editor's row list as two text columns. It borrows the list, so RecPlanEdit has to
// detach and delete the model before the list is destroyed.
class PlanModel : public ModelEx
{
    Q_OBJECT

public:
    PlanModel(RecPlanTableViewEx* view, QList<PlanRow>* rows);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;

private:
    QList<PlanRow>* m_rows;
};

class RecPlanEdit : public QWidget
{
    Q_OBJECT

public:
    explicit RecPlanEdit(QWidget* parent = nullptr);
    ~RecPlanEdit() override;

    void SetMode(int mode);
    int Mode() const { return m_mode; }
    void SetPlan(const CPlanBean& plan);
    void GetPlan(CPlanBean& out) const;
    void SetHolidayEnabled(bool on);
    void SetEditable(bool on);
    void ResetPlan();

    void SetPlanEnabled(bool on);
    bool IsPlanEnabled() const;
    bool CheckPlan();
    void SetResourceNames(const QStringList& names);

    // Gives direct access to the working copy; changes made through it bypass RefreshTable, so new
    // or removed holidays do not get their rows updated.
    CPlanTemplateBean& EditTemplate() { return m_editTemplate; }
    const CPlanTemplateBean& SavedTemplate() const { return m_savedTemplate; }
    RecPlanTableViewEx* Table() const { return m_table; }
    QPushButton* SelectButton() const;
    QPushButton* HolidayButton() const;
    QPushButton* SaveButton() const;
    QPushButton* ClearButton() const;
    QPushButton* RenameButton() const;
    QPushButton* EditTemplateButton() const;
    QAction* TemplateAction(int id) const;
    int RowCount() const { return m_rows.size(); }

    // The text a template's menu entry shows.
    static QString TemplateText(const CPlanTemplateBean& tmpl);
    // Adds a dated holiday ("yyyy-MM-dd"); false when the date is listed.
    bool AddHoliday(const QString& date);

signals:
    // The receiver must be connected directly and set ok to true once the data is stored. ok
    // enters as false, so no receiver means not saved.
    void click_ok(bool& ok);

public slots:
    void on_oAddHolidayBtn_clicked();
    void on_oRenameBtn_clicked();
    void on_oClearBtn_clicked();
    void OnDelRow();
    void on_oEditTemp_clicked();
    void on_oSaveBtn_clicked();
    void OnActionTriggered(QAction* action);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void RebuildMenu();
    void LoadTemplate(int id);
    void RefreshTable();
    void UpdateHolidayButton(bool on);

    // Comparison base for unsaved edits, set on loading and, outside mode 2, after a successful
    // save.
    CPlanTemplateBean m_savedTemplate;
    CPlanTemplateBean m_editTemplate;
    int m_mode = 0;
    QList<PlanRow> m_rows;
    QActionGroup* m_actions;
    // Indexed by template id, 0 to 19; null where the menu has no entry.
    QAction* m_templateActions[20] = {};
    int m_currentTemplateId = 0;
    // While false, LoadTemplate and SetPlan strip holidays from what they receive.
    bool m_holidayEnabled = true;
    PlanModel* m_model;

    CustomMainBtn* m_select;
    CustomIconBtn* m_editTemp;
    CustomComBtn* m_rename;
    CustomIconBtn* m_clear;
    RecPlanTableViewEx* m_table;
    QPushButton* m_holiday;
    QCheckBox* m_enablePlan;
    CustomMainBtn* m_save;
};
