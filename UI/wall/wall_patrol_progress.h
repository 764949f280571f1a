#pragma once

// What shows that a sequence runs on a video wall: the control panel's page
// of the running scene plan (the plan, how it sequences, the scene shown and
// the plan's items), and the translucent cover the operation page lays over
// its canvas meanwhile, with pause/resume and stop in its middle. The cover
// changes nothing itself: its owner confirms a pause or resume with
// SetPaused once the library has done it.

#include "svc_beans_seqplan.h"
#include "svc_types.h"

#include <QPushButton>
#include <QString>
#include <QWidget>

class PatrolPlanList;
class QLabel;

class WallCtrlScenePlan : public QWidget
{
    Q_OBJECT
public:
    explicit WallCtrlScenePlan(QWidget* parent = nullptr);

    void SetWall(COMMON_ID wallId);
    void SetCurrentSceneName(const QString& name);
    void ShowPlan(COMMON_ID wallId, const CPatrolPlanInfo& plan);

    QLabel* PlanName() const { return oPlanName; }
    QLabel* Model() const { return oModel; }
    QLabel* Interval() const { return oInterval; }
    QLabel* IntervalCaption() const { return m_intervalCaption; }
    QLabel* SceneName() const { return osceneName; }
    PatrolPlanList* Items() const { return oScenePlan; }

private:
    QString m_planName;
    QLabel* oPlanName = nullptr;
    QLabel* oModel = nullptr;
    QLabel* oInterval = nullptr;
    QLabel* m_intervalCaption = nullptr;
    QLabel* osceneName = nullptr;
    PatrolPlanList* oScenePlan = nullptr;
};

// A push button that reports a left press as a request for the opposite of
// its check state and leaves the check state to its owner.
class PauseAndResumeBtn : public QPushButton
{
    Q_OBJECT
public:
    explicit PauseAndResumeBtn(QWidget* parent = nullptr);

signals:
    void btn_left_clicked(bool pause);

protected:
    void mousePressEvent(QMouseEvent* event) override;
};

class WallPatrolProgress : public QWidget
{
    Q_OBJECT
public:
    // The covered widget is the parent.
    explicit WallPatrolProgress(QWidget* covered);

    void SetPaused(bool paused);
    void SetPauseDisabled(bool disabled);
    PauseAndResumeBtn* PauseButton() const { return btnPause; }
    QPushButton* StopButton() const { return btnStop; }

signals:
    void pause_progress(bool pause);
    void stop_progress();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    QWidget* m_covered = nullptr;
    PauseAndResumeBtn* btnPause = nullptr;
    QPushButton* btnStop = nullptr;
};
