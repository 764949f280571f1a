/*
 * Keeps one schedule in m_editTemplate and shows it as a table with eight fixed rows followed by
 * its holidays. The table view is given a pointer to that plan, while PlanModel only supplies the
 * row labels that RefreshTable builds. Loading a template or setting a plan also fills
 * m_savedTemplate, and comparing the two reveals unsaved edits. Storing is left to the editor's
 * owner, who answers click_ok through its ok argument. Code that changes the holidays has to call
 * RefreshTable afterwards, or rows and numbers go stale.
 */
#include "schedule/recplan_edit.h"

#include "common/client_log.h"
#include "dialogs/page_messages.h"
#include "schedule/recplan_dialogs.h"
#include "schedule/recplan_table_view.h"
#include "schedule/recplan_time_section.h"
#include "skin/txt_rc.h"
#include "texts/plan_texts.h"
#include "widgets/custom_btn.h"
#include "widgets/custom_menu.h"

#include "service_manager.h"

#include <QAction>
#include <QActionGroup>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QVBoxLayout>

PlanModel::PlanModel(RecPlanTableViewEx* view, QList<PlanRow>* rows)
    : ModelEx(nullptr)
    , m_rows(rows)
{
    Q_UNUSED(view);
    SetCheckable(false);
    m_headerLabels = QStringList{QString(), QString()};
}

int PlanModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : m_rows->size();
}

int PlanModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : 2;
}

QVariant PlanModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= m_rows->size())
        return QVariant();
    if (role == Qt::DisplayRole) {
        if (index.column() == 0)
            return m_rows->at(index.row()).name;
        if (index.column() == 1)
            return m_rows->at(index.row()).detail;
        return QVariant();
    }
    return ModelEx::data(index, role);
}

bool PlanModel::setData(const QModelIndex& index, const QVariant&, int)
{
    return index.isValid();
}

RecPlanEdit::RecPlanEdit(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("RecPlanEdit"));
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    auto* top = new QHBoxLayout;
    top->setSpacing(5);
    m_select = new CustomMainBtn(this);
    m_select->setObjectName(QStringLiteral("btnPublic"));
    m_select->setText(tr("Select"));
    m_select->setMinimumHeight(30);
    m_editTemp = new CustomIconBtn(this);
    m_editTemp->setObjectName(QStringLiteral("oEditTemp"));
    m_editTemp->setText(tr("Edit Template"));
    m_editTemp->setMinimumHeight(30);
    m_editTemp->setCursor(Qt::PointingHandCursor);
    m_editTemp->SetIcons(15, 16, 17);
    m_rename = new CustomComBtn(this);
    m_rename->setObjectName(QStringLiteral("oRenameBtn"));
    m_rename->setText(tr("Rename"));
    m_rename->setMinimumHeight(30);
    m_clear = new CustomIconBtn(this);
    m_clear->setObjectName(QStringLiteral("oClearBtn"));
    m_clear->setText(tr("Clear"));
    m_clear->setToolTip(tr("Clear"));
    m_clear->setFixedHeight(30);
    m_clear->setCursor(Qt::PointingHandCursor);
    m_clear->SetIcons(18, 19, 20);
    for (QWidget* w : std::initializer_list<QWidget*>{m_select, m_editTemp, m_rename, m_clear})
        top->addWidget(w);
    top->addStretch();
    outer->addLayout(top);
    m_table = new RecPlanTableViewEx(this);
    m_table->setObjectName(QStringLiteral("templateTableView"));
    m_table->setFrameShape(QFrame::NoFrame);
    outer->addWidget(m_table, 1);
    auto* bottom = new QFrame(this);
    bottom->setObjectName(QStringLiteral("frame"));
    auto* bar = new QHBoxLayout(bottom);
    bar->setContentsMargins(0, 5, 0, 5);
    m_holiday = new QPushButton(tr("Holiday"), bottom);
    m_holiday->setObjectName(QStringLiteral("oAddHolidayBtn"));
    m_enablePlan = new QCheckBox(tr("Enable Plan"), bottom);
    m_enablePlan->setObjectName(QStringLiteral("checkStartPlan"));
    m_save = new CustomMainBtn(bottom);
    m_save->setObjectName(QStringLiteral("oSaveBtn"));
    m_save->setText(tr("Save"));
    bar->addWidget(m_holiday);
    bar->addWidget(m_enablePlan);
    bar->addStretch();
    bar->addWidget(m_save);
    outer->addWidget(bottom);

    m_holiday->hide();
    m_enablePlan->hide();
    m_rename->hide();
    m_save->hide();
    m_editTemp->show();

    // The table gets the address of the plan inside m_editTemplate. Later loads assign into that
    // member, so the address stays valid for the editor's whole life.
    m_table->SetPlan(&m_editTemplate.plan);
    m_table->SetResourceMode(false);
    m_actions = new QActionGroup(this);
    connect(m_actions, &QActionGroup::triggered, this, &RecPlanEdit::OnActionTriggered);
    connect(m_holiday, &QPushButton::clicked, this, &RecPlanEdit::on_oAddHolidayBtn_clicked);
    connect(m_rename, &QPushButton::clicked, this, &RecPlanEdit::on_oRenameBtn_clicked);
    connect(m_clear, &QPushButton::clicked, this, &RecPlanEdit::on_oClearBtn_clicked);
    connect(m_editTemp, &QPushButton::clicked, this, &RecPlanEdit::on_oEditTemp_clicked);
    connect(m_save, &QPushButton::clicked, this, &RecPlanEdit::on_oSaveBtn_clicked);
    // RebuildMenu needs m_actions, and RefreshTable needs m_model with the view already attached,
    // since it refreshes the model and then sets row heights. That fixes the order of these steps.
    RebuildMenu();
    m_model = new PlanModel(m_table, &m_rows);
    m_table->setModel(m_model);
    RefreshTable();
    connect(m_table, &RecPlanTableViewEx::del_row, this, &RecPlanEdit::OnDelRow);
}

RecPlanEdit::~RecPlanEdit()
{
    // The destructor body runs while m_rows still exists, whereas the table is a child widget
    // deleted later by the base class. Detaching and deleting the model here keeps the table from
    // reading a destroyed row list.
    m_table->setModel(nullptr);
    delete m_model;
}

QPushButton* RecPlanEdit::SelectButton() const
{
    return m_select;
}
QPushButton* RecPlanEdit::HolidayButton() const
{
    return m_holiday;
}
QPushButton* RecPlanEdit::SaveButton() const
{
    return m_save;
}
QPushButton* RecPlanEdit::ClearButton() const
{
    return m_clear;
}
QPushButton* RecPlanEdit::RenameButton() const
{
    return m_rename;
}
QPushButton* RecPlanEdit::EditTemplateButton() const
{
    return m_editTemp;
}

QAction* RecPlanEdit::TemplateAction(int id) const
{
    return id >= 0 && id < 20 ? m_templateActions[id] : nullptr;
}

QString RecPlanEdit::TemplateText(const CPlanTemplateBean& tmpl)
{
    return PlanTexts::TemplateText(tmpl.id, tmpl.name);
}

void RecPlanEdit::RebuildMenu()
{
    // Deleting an action also takes it out of the menu that shows it. The slots are nulled so that
    // TemplateAction and the search in OnActionTriggered do not meet a dead pointer, even when a
    // query below fails.
    for (QAction*& a : m_templateActions) {
        if (a) {
            m_actions->removeAction(a);
            delete a;
            a = nullptr;
        }
    }
    CServiceManager* svc = CServiceManager::GetInstance();
    std::list<long long> ids;
    if (const int rc = svc->TempQueryElement(ids)) {
        PageMessages::ShowError(rc);
        return;
    }
    auto* menu = new CustomMenu(this);
    for (long long id : ids) {
        CPlanTemplateBean t;
        if (const int rc = svc->TempGetElement(id, t)) {
            PageMessages::ShowError(rc);
            return;
        }
        // The id is used as the index into the 20 slots: 19 fills the last one, 20 is logged and
        // skipped while the rest of the menu is still built.
        if (t.id < 0 || t.id > 19) {
            UiLog(3, "UI/recplan_edit", __LINE__,
                  QStringLiteral("Invalid template id: %1").arg(t.id));
            continue;
        }
        QAction* a = menu->addAction(TemplateText(t));
        m_actions->addAction(a);
        m_templateActions[t.id] = a;
    }
    QMenu* old = m_select->menu();
    m_select->setMenu(menu);
    if (old && old != menu)
        old->deleteLater();
}

void RecPlanEdit::OnActionTriggered(QAction* action)
{
    int id = -1;
    for (int i = 0; i < 20 && id < 0; ++i)
        if (m_templateActions[i] == action)
            id = i;
    if (id < 0)
        return;
    if (m_mode == 1) {
        // Answering no drops the edits, because LoadTemplate overwrites them. On yes, ok starts as
        // false, so a missing receiver counts as a failed save and the switch is abandoned.
        if (m_editTemplate != m_savedTemplate
            && PageMessages::AskYesNo(
                   tr("The recording schedule has been changed. Save the settings?"))
                   == 1) {
            bool ok = false;
            emit click_ok(ok);
            if (!ok)
                return; // the edits stay rather than vanish behind the new template
            m_savedTemplate = m_editTemplate;
        }
        m_select->setText(action->text());
    }
    m_currentTemplateId = id;
    LoadTemplate(id);
}

void RecPlanEdit::LoadTemplate(int id)
{
    CPlanTemplateBean t;
    if (const int rc = CServiceManager::GetInstance()->TempGetElement(id, t)) {
        PageMessages::ShowError(rc);
        return;
    }
    if (!m_holidayEnabled)
        t.plan.holidays.clear();
    m_savedTemplate = t;
    m_editTemplate = t;
    RefreshTable();
    // Templates 1 and 2 are locked only while templates themselves are maintained in mode 1; in
    // the other modes they are a starting point whose periods can be changed.
    const bool builtIn = m_mode == 1 && (id == 1 || id == 2);
    for (QWidget* w : std::initializer_list<QWidget*>{m_save, m_clear, m_rename, m_table})
        w->setEnabled(!builtIn);
    m_table->Editor()->SetCopyToEnabled(!builtIn);
    m_table->SetEditable(!builtIn);
    // RefreshTable has already updated this button, but from the enabled state m_clear had for the
    // previous template, so it is worked out again.
    UpdateHolidayButton(!builtIn);
    m_model->RefreshModel();
}

void RecPlanEdit::RefreshTable()
{
    m_rows.clear();
    for (int r = 0; r < 8; ++r)
        m_rows.append(PlanRow{RecPlanTableViewEx::GetDayName(r), QString()});
    // Rows 0 to 7 are fixed and holidays start at row 8, renumbered from 1 in list order. Two
    // holidays take rows 8 and 9 and numbers 1 and 2, for ten rows in all.
    int n = 0;
    for (CExPlanBean& h : m_editTemplate.plan.holidays) {
        h.number = ++n;
        m_rows.append(PlanRow{QString::fromStdString(h.date), QString()});
    }
    m_model->RefreshModel();
    for (int r = 0; r < m_rows.size(); ++r)
        m_table->setRowHeight(r, 48);
    m_table->Editor()->hide();
    m_table->Delegate()->SetCurrentRow(-1);
    QStringList copyTo{tr("All")};
    for (const PlanRow& row : m_rows)
        copyTo << row.name;
    m_table->Editor()->SetCopyToItems(copyTo);
    UpdateHolidayButton(true);
}

void RecPlanEdit::UpdateHolidayButton(bool on)
{
    // The state of m_clear stands for whether the plan may be edited at all, so set it before
    // calling this. The size test leaves room for one more holiday: with PLAN_MAX_HOLIDAYS - 1 in
    // the list the button can be on, with the full count it is off.
    m_holiday->setEnabled(on && m_clear->isEnabled()
                          && m_editTemplate.plan.holidays.size() <= size_t(PLAN_MAX_HOLIDAYS - 1));
}

void RecPlanEdit::on_oSaveBtn_clicked()
{
    bool ok = false;
    emit click_ok(ok);
    if (ok && m_mode != 2)
        m_savedTemplate = m_editTemplate;
}

void RecPlanEdit::on_oClearBtn_clicked()
{
    // Only the working plan is emptied, holidays included; the name and m_savedTemplate stay, so
    // clearing a filled plan counts as an unsaved edit.
    m_editTemplate.plan = CPlanBean();
    RefreshTable();
    m_table->viewport()->update();
}

void RecPlanEdit::on_oRenameBtn_clicked()
{
    RecPlanTemplateRename dlg(this);
    dlg.SetName(m_select->text());
    if (dlg.exec() != 1)
        return;
    const QString name = dlg.GetName();
    m_select->setText(name);
    if (QAction* a = TemplateAction(m_currentTemplateId))
        a->setText(name);
    m_editTemplate.name = name.toStdString();
}

bool RecPlanEdit::AddHoliday(const QString& date)
{
    // The list is kept sorted by date text. Adding "07-04" between "05-01" and "10-01" of one year
    // stops the loop at the last, inserts before it, and RefreshTable then gives it number 2. The
    // limit is applied through the holiday button, not here, so a direct caller must respect
    // PLAN_MAX_HOLIDAYS.
    CExPlanBean h;
    h.number = m_rows.size() - 8;
    h.date = date.toStdString();
    auto& list = m_editTemplate.plan.holidays;
    auto it = list.begin();
    while (it != list.end() && it->date < h.date)
        ++it;
    if (it != list.end() && it->date == h.date) {
        PageMessages::ShowPop(1, tr("The date already exists."));
        return false;
    }
    list.insert(it, h);
    RefreshTable();
    return true;
}

void RecPlanEdit::on_oAddHolidayBtn_clicked()
{
    AddHolidayDlg dlg(this);
    if (dlg.exec() != 1)
        return;
    AddHoliday(dlg.GetDate());
}

void RecPlanEdit::OnDelRow()
{
    m_table->Delegate()->SetCurrentRow(-1);
    RefreshTable();
}

void RecPlanEdit::on_oEditTemp_clicked()
{
    {
        TemplateDlg dlg(this);
        dlg.exec();
    }
    // Saves happen inside the dialog, whatever its result, so the menu is read again in either
    // case; the plan being edited here is not touched.
    RebuildMenu();
}

void RecPlanEdit::SetMode(int mode)
{
    m_mode = mode;
    if (mode == 1) {
        m_editTemp->hide();
        m_enablePlan->hide();
        m_rename->show();
        m_save->show();
        m_table->SetResourceMode(false);
        // m_mode is already 1 here, so this takes the template-editing path and starts on template
        // 1, which LoadTemplate locks. If the menu has no such entry, nothing is loaded.
        if (QAction* a = TemplateAction(1))
            OnActionTriggered(a);
    } else if (mode == 2) {
        m_rename->hide();
        m_editTemp->show();
        m_enablePlan->show();
        m_save->show();
        m_table->SetResourceMode(true);
    } else {
        m_enablePlan->hide();
        m_rename->hide();
        m_save->hide();
        m_editTemp->show();
        m_table->SetResourceMode(false);
    }
}

void RecPlanEdit::SetPlan(const CPlanBean& plan)
{
    // Call SetHolidayEnabled first: holidays dropped here while the flag is off do not come back
    // when it is switched on later.
    m_editTemplate.plan = plan;
    if (!m_holidayEnabled)
        m_editTemplate.plan.holidays.clear();
    m_savedTemplate.plan = m_editTemplate.plan;
    m_table->SetCurrentRow(-1);
    RefreshTable();
    m_table->viewport()->update();
}

void RecPlanEdit::GetPlan(CPlanBean& out) const
{
    out = m_editTemplate.plan;
}

// Clears holidays without rebuilding the rows, so follow it with SetPlan or another call that
// reaches RefreshTable.
void RecPlanEdit::SetHolidayEnabled(bool on)
{
    m_holidayEnabled = on;
    if (!on)
        m_editTemplate.plan.holidays.clear();
    m_holiday->setVisible(on);
}

void RecPlanEdit::SetEditable(bool on)
{
    for (QWidget* w : std::initializer_list<QWidget*>{m_select, m_clear, m_editTemp, m_table})
        w->setEnabled(on);
    m_table->Editor()->SetCopyToEnabled(on);
    m_table->SetEditable(on);
    UpdateHolidayButton(on);
    if (!on)
        m_table->Editor()->hide();
}

void RecPlanEdit::ResetPlan()
{
    m_table->SetEditable(false);
    SetEditable(false);
    m_editTemplate.plan = CPlanBean();
    m_savedTemplate.plan = CPlanBean();
    // RefreshTable asks for the holiday button to be on, but m_clear was disabled above, so the
    // button stays off and the editor remains locked until SetEditable(true).
    RefreshTable();
}

void RecPlanEdit::SetPlanEnabled(bool on)
{
    m_enablePlan->setChecked(on);
}

bool RecPlanEdit::IsPlanEnabled() const
{
    return m_enablePlan->isChecked();
}

bool RecPlanEdit::CheckPlan()
{
    bool ok = true;
    if (m_mode == 2)
        m_table->checkCombox(ok);
    return ok;
}

void RecPlanEdit::SetResourceNames(const QStringList& names)
{
    m_table->Editor()->SetResourceList(names);
}

void RecPlanEdit::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Visibility is tested here because a child of a hidden window reports itself hidden. In mode
    // 0 m_save stays hidden and the default button is left to the surrounding page.
    if (m_save->isVisible())
        SetDefaultButton(m_save);
}

#include "moc_recplan_edit.cpp"
