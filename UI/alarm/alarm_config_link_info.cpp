/*
 * Shows one alarm plan in the page's widgets and keeps placeholders such as ${Device} whole inside
 * the announcement text. LoadPlan fills the widgets and SavePlan copies them back into the
 * caller's plan; ConvertTokens switches between the translated names on screen and the numbers
 * stored in the plan. SoundTextEdit refuses typed placeholder characters, so the user inserts
 * placeholders from the expression menu. A text change rebuilds that menu without the placeholders
 * already present.
 */
#include "alarm/alarm_config_link_info.h"

#include "common/client_log.h"
#include "dialogs/page_messages.h"
#include "texts/plan_texts.h"
#include "ui_alarm_config_link_info.h"
#include "widgets/combo_box_ex.h"
#include "widgets/custom_check.h"
#include "widgets/custom_menu.h"
#include "widgets/line_edit_ex.h"

#include "service_manager.h"

#include <QAction>
#include <QButtonGroup>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QTextEdit>
#include <QVBoxLayout>

namespace {

// Counted on the shown form: ${Device} takes 9 of these characters although it is stored as ${1}.
constexpr int kMaxContent = 128;

} // namespace

SoundTextEdit::SoundTextEdit(QWidget* parent)
    : QLineEdit(parent)
{
    setMaxLength(kMaxContent);
    setToolTip(
        tr("%1 to %2 characters, excluding %3").arg(0).arg(kMaxContent).arg(ExcludedChars()));
    setContextMenuPolicy(Qt::NoContextMenu);
}

const QString& SoundTextEdit::ExcludedChars()
{
    static const QString chars = QStringLiteral("/\\*<>|&${}");
    return chars;
}

// Moves b left to a $ and i right to a }, each waiting once it has found its mark. In ab${1}c with
// p = 4, b goes 4, 3, 2 and i goes 4, 5, giving start 2 and end 5. On false, start and end are
// untouched.
bool SoundTextEdit::FindExpression(const QString& text, int p, int& start, int& end)
{
    if (p < 0 || p >= text.size())
        return false;
    int b = p;
    int i = p;
    while (i < text.size()) {
        if (text.at(b) == QLatin1Char('$') && text.at(i) == QLatin1Char('}')) {
            start = b;
            end = i;
            return true;
        }
        // A $ here opens a later expression, or is p itself: the place just before an expression
        // counts as outside it.
        if (text.at(i) == QLatin1Char('$'))
            return false;
        // A } on the way left closes an earlier expression. At p itself it is allowed, because
        // that } still belongs to its expression.
        if (b != p && text.at(b) == QLatin1Char('}'))
            return false;
        if (text.at(b) != QLatin1Char('$'))
            --b;
        if (text.at(i) != QLatin1Char('}'))
            ++i;
        if (b < 0)
            return false;
    }
    return false;
}

void SoundTextEdit::keyPressEvent(QKeyEvent* event)
{
    const QString typed = event->text();
    if (typed.size() == 1 && ExcludedChars().contains(typed.at(0)))
        return;
    // Deleting forward from just before an expression would take only its $ and leave a broken
    // placeholder.
    if (event->key() == Qt::Key_Delete)
        return;
    // Pasted text would escape the single-character check above.
    if (event->key() == Qt::Key_V && event->modifiers() == Qt::ControlModifier)
        return;
    const QString t = text();
    const int p = cursorPosition();
    if (event->key() == Qt::Key_Backspace && p > 0 && t.at(p - 1) == QLatin1Char('}')) {
        // With ab${1}c and the caret at 6, from is 2 and the text becomes abc. setText puts the
        // caret at the end, so it is moved back to from.
        const int from = qMax(0, t.lastIndexOf(QLatin1Char('$'), p - 1));
        setText(t.left(from) + t.mid(p));
        setCursorPosition(from);
        return;
    }
    if (event->key() == Qt::Key_Left || event->key() == Qt::Key_Right) {
        const bool left = event->key() == Qt::Key_Left;
        // In ab${1}c, Right at 2 tests 3 and jumps to 6, while Left at 6 tests 5 and jumps to 2.
        // Right at 1 tests the $ at 2, finds no expression and moves normally.
        const int q = left ? p - 1 : p + 1;
        int start = 0;
        int end = 0;
        if (q >= 0 && FindExpression(t, q, start, end)) {
            setCursorPosition(left ? start : end + 1);
            return;
        }
    }
    QLineEdit::keyPressEvent(event);
}

void SoundTextEdit::mouseReleaseEvent(QMouseEvent* event)
{
    const int p = cursorPositionAt(event->pos());
    int start = 0;
    int end = 0;
    if (p >= 0 && FindExpression(text(), p, start, end)) {
        // end is inclusive, hence the + 1: start 2 and end 5 select four characters.
        setSelection(start, end - start + 1);
        return;
    }
    QLineEdit::mouseReleaseEvent(event);
}

void SoundTextEdit::mouseDoubleClickEvent(QMouseEvent* event)
{
    QLineEdit::mouseDoubleClickEvent(event);
    const QString sel = selectedText();
    const bool dollar = sel.contains(QLatin1Char('$'));
    const bool brace = sel.contains(QLatin1Char('}'));
    // Word selection can catch one end of an expression without the other; the selection is then
    // widened to the whole text.
    if (dollar != brace)
        selectAll();
}

void SoundTextEdit::mouseMoveEvent(QMouseEvent* event)
{
    // Bypassing the base class turns off selection by dragging, which could stop in the middle of
    // an expression.
    event->ignore();
}

AlarmConfigLinkInfo::AlarmConfigLinkInfo(QWidget* parent)
    : QWidget(parent)
    , ui(new Ui::AlarmConfigLinkInfo)
{
    ui->setupUi(this);
    oNameEdit = ui->oNameEdit;
    cbxTemplate = ui->cbxTemplate;
    oTempDesc = ui->oTempDesc;
    btnEnableSound = ui->btnEnableSound;
    btnDisableSound = ui->btnDisableSound;
    oSoundTextEdit = ui->oSoundTextEdit;
    btnExpression = ui->btnExpression;
    checkEnable = ui->checkEnable;
    oDescEdit = ui->oDescEdit;
    oNameEdit->SetInputType(1, SvcAlarmPlans::kMaxNameChars, 1);
    oDescEdit->SetLengthRange(128, 0);
    checkEnable->SetText(tr("Enable Alarm Plan"));
    btnExpression->setObjectName(QStringLiteral("btnStep"));
    oSoundTextEdit->setPlaceholderText(tr("Please enter text or select expression"));
    // Has no parent, so the destructor must delete it.
    m_soundGroup = new QButtonGroup;
    m_soundGroup->setExclusive(true);
    m_soundGroup->addButton(btnEnableSound);
    m_soundGroup->addButton(btnDisableSound);

    // The keys are the numbers stored in plans as ${0} to ${4}, so renumbering them would change
    // the meaning of existing plans. A new key also needs the loops that stop at 4 extended.
    m_names = {{0, tr("Organization")},
               {1, tr("Device")},
               {2, tr("Alarm Source")},
               {3, tr("Alarm Time")},
               {4, tr("Alarm Type")}};
    m_menu = new CustomMenu(this);
    btnExpression->setMenu(m_menu);
    connect(oSoundTextEdit, &QLineEdit::textChanged, this,
            &AlarmConfigLinkInfo::OnSoundTextChanged);
    connect(m_menu, &QMenu::triggered, this, &AlarmConfigLinkInfo::OnTriggered);
    // activated fires for the user's choice but not for setCurrentIndex, which is why LoadPlan
    // calls OnActiveTemplate itself.
    connect(cbxTemplate, QOverload<int>::of(&QComboBox::activated), this,
            &AlarmConfigLinkInfo::OnActiveTemplate);
    RebuildExpressionMenu();
}

AlarmConfigLinkInfo::~AlarmConfigLinkInfo()
{
    delete m_soundGroup;
    delete ui;
}

QString AlarmConfigLinkInfo::Shown(int k) const
{
    return QStringLiteral("${") + m_names.value(k) + QLatin1Char('}');
}

// Replaces the five known placeholders wherever they occur and passes other text through. With
// English names, "${Device} at ${Alarm Time}" is stored as "${1} at ${3}".
QString AlarmConfigLinkInfo::ConvertTokens(bool toStored, const QString& text) const
{
    QString out = text;
    for (int k = 0; k <= 4; ++k) {
        const QString stored = QStringLiteral("${%1}").arg(k);
        if (toStored)
            out.replace(Shown(k), stored, Qt::CaseSensitive);
        else
            out.replace(stored, Shown(k), Qt::CaseSensitive);
    }
    return out;
}

void AlarmConfigLinkInfo::RebuildExpressionMenu()
{
    m_menu->clear();
    const QString content = oSoundTextEdit->text();
    for (int k = 0; k <= 4; ++k) {
        if (!content.contains(Shown(k), Qt::CaseSensitive))
            m_menu->addAction(Shown(k));
    }
}

void AlarmConfigLinkInfo::OnSoundTextChanged()
{
    RebuildExpressionMenu();
}

void AlarmConfigLinkInfo::OnTriggered(QAction* action)
{
    if (!action) {
        UiLog(4, __FILE__, __LINE__, QStringLiteral("action is null"));
        return;
    }
    const QString t = oSoundTextEdit->text();
    const int p = oSoundTextEdit->cursorPosition();
    // Read the action's text before setText and do not touch the action afterwards: the change
    // signal rebuilds the menu, which deletes it.
    oSoundTextEdit->setText((t.left(p) + action->text() + t.mid(p)).left(kMaxContent));
}

void AlarmConfigLinkInfo::OnActiveTemplate()
{
    // With no selection, or when the read below fails, the previous description stays.
    if (cbxTemplate->currentIndex() < 0)
        return;
    CPlanTemplateInfo info;
    // Template ids stay 64-bit: a narrowed id would name another template.
    const qint64 id = cbxTemplate->currentData(Qt::UserRole).toLongLong();
    if (CServiceManager::GetInstance()->TempGetInfo(id, info) == 0)
        oTempDesc->setPlainText(QString::fromStdString(info.description));
}

// The template list must be filled before the plan's templateId is looked up in it. If reading the
// list fails, the other fields are still loaded.
void AlarmConfigLinkInfo::LoadPlan(const CAlarmPlanInfo& plan)
{
    cbxTemplate->clear();
    std::list<CPlanTemplateInfo> templates;
    if (const int rc = CServiceManager::GetInstance()->TemplateGetAll(templates)) {
        PageMessages::ShowError(rc);
    } else {
        for (const CPlanTemplateInfo& t : templates)
            cbxTemplate->addItem(PlanTexts::TemplateText(t.id, t.name),
                                 QVariant::fromValue<qint64>(t.id));
    }
    oNameEdit->setText(QString::fromStdString(plan.name));
    oDescEdit->setPlainText(QString::fromStdString(plan.remarks));
    checkEnable->SetChecked(plan.enabled != 0);
    (plan.soundEnabled != 0 ? btnEnableSound : btnDisableSound)->setChecked(true);
    oSoundTextEdit->setText(ConvertTokens(false, QString::fromStdString(plan.soundText)));
    RebuildExpressionMenu();
    int index = cbxTemplate->findData(QVariant::fromValue<qint64>(plan.templateId));
    // A plan whose template is not in the list gets the first one, and SavePlan then stores that
    // id.
    if (index < 0 && cbxTemplate->count() > 0)
        index = 0;
    cbxTemplate->setCurrentIndex(index);
    OnActiveTemplate();
}

// Writes only the fields edited here, so the plan's id keeps the caller's value. No selected
// template is stored as 0.
void AlarmConfigLinkInfo::SavePlan(CAlarmPlanInfo& plan) const
{
    plan.soundEnabled = btnEnableSound->isChecked() ? 1 : 0;
    plan.enabled = checkEnable->IsChecked() ? 1 : 0;
    plan.templateId = cbxTemplate->currentIndex() < 0
                          ? 0
                          : cbxTemplate->currentData(Qt::UserRole).toLongLong();
    plan.name = oNameEdit->text().toStdString();
    plan.remarks = oDescEdit->toPlainText().toStdString();
    plan.soundText = ConvertTokens(true, oSoundTextEdit->text()).toStdString();
}

bool AlarmConfigLinkInfo::CheckInput()
{
    if (oNameEdit->text().isEmpty()) {
        PageMessages::ShowPop(0, tr("Please enter alarm plan name."));
        return false;
    }
    return true;
}

bool AlarmConfigLinkInfo::CheckNameExists(qint64 planId)
{
    CAlarmPlanInfo probe;
    probe.id = planId;
    probe.name = oNameEdit->text().toStdString();
    // A non-zero code of whatever cause blocks the name, so a failed call has the same effect as a
    // duplicate.
    if (const int rc = CServiceManager::GetInstance()->CheckAlarmNameExit(probe)) {
        PageMessages::ShowError(rc);
        return true;
    }
    return false;
}

int AlarmConfigLinkInfo::TemplateIndex() const
{
    return cbxTemplate->currentIndex();
}

void AlarmConfigLinkInfo::ClearTemplate()
{
    // No activated signal follows, so the description text remains.
    cbxTemplate->setCurrentIndex(-1);
}

#include "moc_alarm_config_link_info.cpp"
