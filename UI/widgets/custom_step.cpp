/*
 * Builds the strip from one CustomStepBtn per step and styles each by its state. SetStepCount must
 * come first, as SetCurrentStep works on the steps it made. A click runs from the push button
 * through the step, which adds its index, to the strip's sigBtnClicked; nothing here moves the
 * current step in answer. Hovering is handled inside the step by its event filter, which restyles
 * it without telling the strip.
 */
#include "custom_step.h"

#include "ui_custom_step.h"
#include "ui_custom_step_btn.h"

#include "skin/style_sheet.h"

#include <QEvent>

CustomStepBtn::CustomStepBtn(QWidget* parent)
    : QWidget(parent)
    , ui(new Ui::CustomStepBtn)
{
    ui->setupUi(this);
    ui->pushButton->installEventFilter(this);
    connect(ui->pushButton, &QPushButton::clicked, this, &CustomStepBtn::slotBtnClicked);
    SetState(STEP_NORMAL);
}

CustomStepBtn::~CustomStepBtn()
{
    delete ui;
}

// The index counts from 0 and is shown counting from 1: index 0 reads "1" and "Step 1".
void CustomStepBtn::SetIndex(int index)
{
    nIndex = index;
    ui->pushButton->setText(QString::number(index + 1));
    ui->label->setText(tr("Step %1").arg(index + 1));
}

void CustomStepBtn::SetState(int state)
{
    struct Look
    {
        int button, caption, line;
        bool number;
    };
    // Style numbers by state. The rows must keep the order of STEP_STATE_E, as the state is the
    // row's index. Done, the last row, has its own line style and shows no number.
    static const Look looks[] = {{538, 544, 542, true},
                                 {539, 545, 542, true},
                                 {540, 546, 542, true},
                                 {541, 547, 543, false}};
    // Another value would read outside the table, so it counts as normal.
    if (state < STEP_NORMAL || state > STEP_DONE)
        state = STEP_NORMAL;
    nState = state;
    const Look& look = looks[state];
    StyleSheet* styles = StyleSheet::GetInstance();
    ui->pushButton->setStyleSheet(styles->GetStyle(look.button));
    ui->label->setStyleSheet(styles->GetStyle(look.caption));
    ui->line->setStyleSheet(styles->GetStyle(look.line));
    ui->pushButton->setText(look.number ? QString::number(nIndex + 1) : QString());
}

// Only stores the flag; the look changes with the next SetState.
void CustomStepBtn::SetDone(bool done)
{
    bDone = done;
}

void CustomStepBtn::SetCurrent(bool current)
{
    bCurrent = current;
}

void CustomStepBtn::SetLineVisible(bool visible)
{
    ui->line->setVisible(visible);
}

// Lasts until the next SetState, which hovering also triggers and which writes the number or
// clears the text.
void CustomStepBtn::SetBtnText(const QString& text)
{
    ui->pushButton->setText(text);
}

void CustomStepBtn::SetLabelText(const QString& text)
{
    ui->label->setText(text);
}

int CustomStepBtn::GetIndex() const
{
    return nIndex;
}

QPushButton* CustomStepBtn::Button() const
{
    return ui->pushButton;
}

QLabel* CustomStepBtn::Caption() const
{
    return ui->label;
}

QFrame* CustomStepBtn::Line() const
{
    return ui->line;
}

void CustomStepBtn::slotBtnClicked()
{
    emit sigBtnClicked(nIndex);
}

bool CustomStepBtn::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != ui->pushButton)
        return QWidget::eventFilter(watched, event);
    if (event->type() == QEvent::Enter) {
        // Overwrites nState, so the leave branch chooses the look from bDone instead.
        SetState(STEP_HOVER);
        // A hovered done step keeps its coloured line.
        if (bDone)
            ui->line->setStyleSheet(StyleSheet::GetInstance()->GetStyle(StyleId::SHEET_543));
    } else if (event->type() == QEvent::Leave) {
        if (!bCurrent)
            SetState(bDone ? STEP_DONE : STEP_NORMAL);
    }
    // False lets the button handle the event itself too.
    return false;
}

CustomStep::CustomStep(QWidget* parent)
    : QWidget(parent)
    , ui(new Ui::CustomStep)
{
    ui->setupUi(this);
    ui->frame->setStyleSheet(StyleSheet::GetInstance()->GetStyle(StyleId::SHEET_537));
}

CustomStep::~CustomStep()
{
    ClearSteps();
    delete ui;
}

// Deleting a step also takes it out of its parent and the layout; the list is emptied afterwards
// so that it keeps no dangling pointers.
void CustomStep::ClearSteps()
{
    for (CustomStepBtn* step : qAsConst(steps)) {
        disconnect(step, &CustomStepBtn::sigBtnClicked, this, &CustomStep::slotBtnClicked);
        delete step;
    }
    steps.clear();
}

void CustomStep::SetStepCount(int count)
{
    // A repeated call replaces the steps of the earlier one.
    ClearSteps();
    // takeAt hands the item over to the caller, so it is deleted here; deleting null does nothing.
    QLayoutItem* trailing = ui->horizontalLayout->count() > 1
                                ? ui->horizontalLayout->takeAt(ui->horizontalLayout->count() - 1)
                                : nullptr;
    delete trailing;
    for (int i = 0; i < count; ++i) {
        auto* step = new CustomStepBtn(this);
        step->SetIndex(i);
        if (i == count - 1)
            step->SetLineVisible(false);
        steps.append(step);
        connect(step, &CustomStepBtn::sigBtnClicked, this, &CustomStep::slotBtnClicked);
    }
    for (CustomStepBtn* step : qAsConst(steps))
        ui->horizontalLayout->addWidget(step);
    ui->horizontalLayout->addItem(
        new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
}

void CustomStep::SetCurrentStep(int index)
{
    // Every step starts out normal, which is why the branch for later steps below sets only flags.
    // With four steps and index 2, steps 0 and 1 end done, 2 current and 3 normal; an index
    // outside the list leaves them all normal.
    for (CustomStepBtn* step : qAsConst(steps))
        step->SetState(STEP_NORMAL);
    if (index < 0 || index >= steps.size())
        return;
    for (int i = 0; i < steps.size(); ++i) {
        CustomStepBtn* step = steps.at(i);
        if (i < index) {
            step->SetCurrent(false);
            step->SetDone(true);
            step->SetState(STEP_DONE);
        } else if (i == index) {
            step->SetCurrent(true);
            step->SetDone(false);
            step->SetState(STEP_CURRENT);
        } else {
            step->SetCurrent(false);
            step->SetDone(false);
        }
    }
}

void CustomStep::slotBtnClicked(int index)
{
    if (index < steps.size())
        emit sigBtnClicked(index);
}

#include "moc_custom_step.cpp"
