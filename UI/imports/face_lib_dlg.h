#pragma once

#include "dialogs/dialog_ex.h"

namespace Ui {
class FaceLibDlg;
}

// Asks for the name of a face library (kind 0) or a vehicle library (any
// other kind). It only edits the text; the caller reads it after acceptance
// and makes the service call itself.
class FaceLibDlg : public DialogEx
{
    Q_OBJECT

public:
    FaceLibDlg(int kind, const QString& name, QWidget* parent = nullptr);
    ~FaceLibDlg() override;

    void GetLibName(QString& name) const;

public slots:
    void on_btnOK_clicked();
    void on_btnCancel_clicked();

private:
    Ui::FaceLibDlg* ui = nullptr;
};
