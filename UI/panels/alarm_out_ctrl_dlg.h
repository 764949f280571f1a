#pragma once

// "Alarm Output Control": the alarm outputs of one device or camera in the
// alarm-output panel, to trigger and clear them by hand.

#include "dialogs/dialog_ex.h"

class BatchProcessWdt;
class QTabWidget;

class AlarmOutCtrlDlg : public DialogEx
{
    Q_OBJECT
public:
    AlarmOutCtrlDlg(qint64 id, QWidget* parent = nullptr);
    ~AlarmOutCtrlDlg() override;

    BatchProcessWdt* Panel() const { return m_pPanel; }

public slots:
    void slotCancelBtnClicked();

private:
    QTabWidget* m_pTabs = nullptr;
    BatchProcessWdt* m_pPanel = nullptr;
};

#include "svc_beans_device.h"

#include <QPixmap>

class QLabel;
class QPushButton;
class QTimer;

// One alarm output in a camera's alarm-output menu: an icon that blinks
// while the output is triggered, its name, and one button that clears a
// triggered output or triggers a cleared one.
class AlarmOutActionWdt : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kBlinkMs = 500;

    explicit AlarmOutActionWdt(const CChannelBean& output, QWidget* parent = nullptr);
    ~AlarmOutActionWdt() override;

    const CChannelBean& Output() const { return m_output; }
    QString NameText() const;
    QPushButton* OperationButton() const { return m_pButton; }
    bool IsBlinking() const;
    bool BlinkPhase() const { return m_bPhase; }

public slots:
    void slotOutOperationBtn();
    void slotShowHideDot();

private:
    void ApplyState();

    CChannelBean m_output;
    QLabel* m_pIcon = nullptr;
    QLabel* m_pName = nullptr;
    QPushButton* m_pButton = nullptr;
    QTimer* m_pTimer = nullptr;
    QPixmap m_active;
    QPixmap m_normal;
    bool m_bPhase = false;
};
