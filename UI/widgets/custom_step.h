#pragma once

// The step strip of multi-page dialogs: numbered round buttons with a caption
// and a line to the next step; steps before the current one look done, the
// current one current, the rest pending. The owner decides the current step;
// the strip only shows it and reports clicks.

#include <QList>
#include <QWidget>

class QFrame;
class QLabel;
class QPushButton;

namespace Ui {
class CustomStep;
class CustomStepBtn;
} // namespace Ui

enum STEP_STATE_E { STEP_NORMAL = 0, STEP_HOVER = 1, STEP_CURRENT = 2, STEP_DONE = 3 };

// One step of the strip.
class CustomStepBtn : public QWidget
{
    Q_OBJECT

public:
    explicit CustomStepBtn(QWidget* parent = nullptr);
    ~CustomStepBtn() override;

    void SetIndex(int index);
    void SetState(int state);
    void SetDone(bool done);
    void SetCurrent(bool current);
    void SetLineVisible(bool visible);
    void SetBtnText(const QString& text);
    void SetLabelText(const QString& text);
    int GetIndex() const;

    QPushButton* Button() const;
    QLabel* Caption() const;
    QFrame* Line() const;
    int State() const { return nState; }

signals:
    void sigBtnClicked(int index);

public slots:
    void slotBtnClicked();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    Ui::CustomStepBtn* ui;
    bool bDone = false;
    bool bCurrent = false;
    int nIndex = 0;
    int nState = STEP_NORMAL;
};

class CustomStep : public QWidget
{
    Q_OBJECT

public:
    explicit CustomStep(QWidget* parent = nullptr);
    ~CustomStep() override;

    void SetStepCount(int count);
    void SetCurrentStep(int index);

    const QList<CustomStepBtn*>& Steps() const { return steps; }

signals:
    void sigBtnClicked(int index);

public slots:
    void slotBtnClicked(int index);

private:
    void ClearSteps();

    Ui::CustomStep* ui;
    QList<CustomStepBtn*> steps;
};
