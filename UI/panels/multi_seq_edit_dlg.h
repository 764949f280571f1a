#pragma once

// Asks for the dwell time of a view sequence before it starts: 5 to 300
// seconds, 20 on every opening.

#include "dialogs/dialog_ex.h"

class CustomEdit;
class QPushButton;

namespace Ui {
class MultiSeqEditDlg;
}

class MultiSeqEditDlg : public DialogEx
{
    Q_OBJECT
public:
    explicit MultiSeqEditDlg(QWidget* parent = nullptr);
    ~MultiSeqEditDlg() override;

    // Always within 5 to 300; text that is not a number counts as 0 (5).
    int GetInterval() const;

    CustomEdit* oInterval = nullptr;
    QPushButton* btnOK = nullptr;
    QPushButton* btnCancel = nullptr;

public slots:
    void on_btnOK_clicked();
    void on_btnCancel_clicked();

private:
    Ui::MultiSeqEditDlg* ui;
};
