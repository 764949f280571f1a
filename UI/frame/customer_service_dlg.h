#pragma once

// The dialog that shows the customer-service telephone hot line; it has no
// actions of its own and closes with its frame's close button.

#include "dialogs/dialog_ex.h"

namespace Ui {
class CustomerServiceDlg;
}

class CustomerServiceDlg : public DialogEx
{
    Q_OBJECT
public:
    explicit CustomerServiceDlg(QWidget* parent = nullptr);
    ~CustomerServiceDlg() override;

    // The hot line of this build; it is a number, so it is not translated.
    static QString HotLineNumber();

private:
    Ui::CustomerServiceDlg* ui;
};
