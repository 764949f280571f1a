#pragma once

// The alarm plan wizard: a new plan (-1) or an existing one in three checked
// steps, Basic Info, Alarm Source and Trigger Actions; the plan reaches the
// library only on OK, and the wizard is accepted only once the library took it.

#include "dialogs/dialog_ex.h"

#include "svc_alarm_plans.h"

class AlarmConfigLinkAction;
class AlarmConfigLinkInfo;
class AlarmConfigSource;
class QLabel;
class QPushButton;
class QStackedWidget;

namespace Ui {
class AlarmConfigDialog;
}

class AlarmConfigDialog : public DialogEx
{
    Q_OBJECT
public:
    AlarmConfigDialog(qint64 planId, QWidget* parent = nullptr);
    ~AlarmConfigDialog() override;

    // False when the plan could not be read: the error was shown and the
    // wizard has no steps; exec() then rejects at once.
    bool IsLoaded() const { return m_loaded; }
    int exec() override;

    int CurrentStep() const;
    const CAlarmPlanBean& Plan() const { return m_plan; }
    AlarmConfigLinkInfo* GlobalStep() const { return m_global; }
    AlarmConfigSource* SourceStep() const { return m_source; }
    AlarmConfigLinkAction* LinkStep() const { return m_link; }
    QPushButton* PrevButton() const { return btnPrev; }
    QPushButton* NextButton() const { return btnNext; }
    QPushButton* OkButton() const { return btnOK; }

public slots:
    void on_btnGlobal_clicked();
    void on_btnSrc_clicked();
    void on_btnLink_clicked();
    void on_btnPrev_clicked();
    void on_btnNext_clicked();
    void on_btnOK_clicked();
    void on_btnCancel_clicked();

private:
    void GoToStep(int step);
    bool CheckSources();
    void ShowStepLooks(int step);

    Ui::AlarmConfigDialog* ui = nullptr;
    bool m_add = true;
    bool m_loaded = true;
    CAlarmPlanBean m_plan;
    AlarmConfigLinkInfo* m_global = nullptr;
    AlarmConfigSource* m_source = nullptr;
    AlarmConfigLinkAction* m_link = nullptr;
    QStackedWidget* stackedWidget = nullptr;
    QPushButton* btnGlobal = nullptr;
    QPushButton* btnSrc = nullptr;
    QPushButton* btnLink = nullptr;
    QLabel* m_captions[3] = {nullptr, nullptr, nullptr};
    QPushButton* btnPrev = nullptr;
    QPushButton* btnNext = nullptr;
    QPushButton* btnOK = nullptr;
    QPushButton* btnCancel = nullptr;
};
