#pragma once

// The frameless window that counts the 28 steps between a successful login
// and the main window being ready. Steps come from the client directly and
// from the library's login-progress events.

#include "common/observer_bridge.h"

#include <QDialog>

namespace Ui {
class LoginProgress;
}

class LoginProgress : public QDialog
{
    Q_OBJECT
public:
    explicit LoginProgress(QWidget* parent);
    ~LoginProgress() override;

    void ShowStart();
    void Finish();
    void Reset();
    void MoveToScreenCenter();

    static int StepPercent(int step);

public slots:
    void OnEventReport(qint32 step);

private:
    Ui::LoginProgress* ui;
    ObserverBridge<CEventBean> m_events{
        this, {SvcEvent::LOGIN_PROGRESS}, [this](const ServiceEvent& event) {
            OnEventReport(static_cast<qint32>(event.p1));
        }};
};
