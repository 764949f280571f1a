#pragma once

// Notice that the program is already running, with one OK button.

#include "dialogs/dialog_ex.h"

namespace Ui {
class ExitDialog;
}

class ExitDialog : public DialogEx
{
    Q_OBJECT
public:
    explicit ExitDialog(QWidget* parent);
    ~ExitDialog() override;

public slots:
    void on_btnOK_clicked();

private:
    Ui::ExitDialog* ui;
};
