/*
 * Declares two dialogs that share the basic information widget: the wizard pairs it with a
 * permission step, while the details dialog shows it alone and read-only. A caller fills either
 * one through its Set methods and learns the outcome from whether the dialog was accepted or
 * rejected.
 */
#pragma once

// The visitor sign-in wizard (basic information, then door permissions;
// OK adds or modifies the person and grants the permission) and the
// read-only visitor details through which a visitor is signed out.

#include "dialogs/dialog_ex.h"

#include "svc_acs.h"

class AccessCtrlVisitorBasicInfo;
class AccessCtrlVisitorPermissionInfo;
class QLabel;
class QPushButton;

// The steps and buttons are children of the dialog, so the pointers handed out by the getters stay
// valid only while it exists and are not the caller's to delete.
class AccessCtrlVisitorAppointDetail : public DialogEx
{
    Q_OBJECT
public:
    explicit AccessCtrlVisitorAppointDetail(QWidget* parent = nullptr);

    void SetBasicInfoMode(int mode);
    void SetVisitorInfo(const CAcsPersonInfo& person, const CAcsPersonPermissionInfo& permission);

    AccessCtrlVisitorBasicInfo* BasicStep() const { return m_basic; }
    AccessCtrlVisitorPermissionInfo* PermissionStep() const { return m_permission; }
    QPushButton* FirstStepButton() const { return m_first; }
    QPushButton* SecondStepButton() const { return m_second; }
    QPushButton* ResetButton() const { return m_reset; }
    QPushButton* PreviousButton() const { return m_previous; }
    QPushButton* NextButton() const { return m_next; }
    QPushButton* OkButton() const { return m_ok; }
    QPushButton* CancelButton() const { return m_cancel; }

public slots:
    void OnPreBtnClicked();
    void OnNextBtnClicked();
    void OnBtnOkClicked();
    void OnCancelBtnClicked();
    void OnRestData();
    void OnSearchVisitorAppoint(quint32 personId);

protected:
    // Escape on a half-filled wizard asks before the typed visitor is lost.
    void keyPressEvent(QKeyEvent* event) override;

private:
    // Takes 1 for the basic step and any other number for the permission step.
    void ShowStep(int step);

    QPushButton* m_first = nullptr;
    QPushButton* m_second = nullptr;
    QLabel* m_firstLabel = nullptr;
    QLabel* m_secondLabel = nullptr;
    AccessCtrlVisitorBasicInfo* m_basic = nullptr;
    AccessCtrlVisitorPermissionInfo* m_permission = nullptr;
    QPushButton* m_reset = nullptr;
    QPushButton* m_previous = nullptr;
    QPushButton* m_next = nullptr;
    QPushButton* m_ok = nullptr;
    QPushButton* m_cancel = nullptr;
};

class AccessctrlVisitorBasicInfoDisplay : public DialogEx
{
    Q_OBJECT
public:
    // The constructor takes the mode as a plain int and compares it with MODE_VIEW alone.
    enum { MODE_SIGN_OUT = 0, MODE_VIEW = 1 };

    AccessctrlVisitorBasicInfoDisplay(int mode, QWidget* parent = nullptr);

    void SetPersonInfo(const CAcsPersonInfo& person);

    AccessCtrlVisitorBasicInfo* Basic() const { return m_basic; }
    QPushButton* OkButton() const { return m_ok; }
    QPushButton* CancelButton() const { return m_cancel; }

public slots:
    void OnBtnOkClicked();
    void OnBtnCancelClicked();

private:
    int m_mode = MODE_SIGN_OUT;
    // The person that signing out deletes, 0 until SetPersonInfo is called. It is 64 bits wide,
    // unlike the 32-bit id of the basic step.
    long long m_personId = 0;
    AccessCtrlVisitorBasicInfo* m_basic = nullptr;
    QPushButton* m_ok = nullptr;
    QPushButton* m_cancel = nullptr;
};
