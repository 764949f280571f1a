#pragma once

// The frameless window that counts the 28 steps between a successful login
// and the main window being ready. Steps come from the client directly and
// from the library's login-progress events.

#include "service_manager.h"

#include <QDialog>

namespace Ui {
class LoginProgress;
}

class LoginProgress : public QDialog, public IObserver<CEventBean>
{
    Q_OBJECT
public:
    explicit LoginProgress(QWidget* parent);
    ~LoginProgress() override;

    void Update(CEventBean* event) override;

    void ShowStart();
    void Finish();
    void Reset();
    void MoveToScreenCenter();

    static int StepPercent(int step);

signals:
    void event_report(qint32 step);

public slots:
    void OnEventReport(qint32 step);

private:
    Ui::LoginProgress* ui;
};
