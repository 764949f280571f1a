#pragma once

// The small dialog in which the operator types the name of a face library
// held on an access terminal; it only refuses an empty name.

#include "dialogs/dialog_ex.h"

namespace Ui {
class AccessFaceLibDlg;
}

class AccessFaceLibDlg : public DialogEx
{
    Q_OBJECT
public:
    explicit AccessFaceLibDlg(const QString& name, QWidget* parent = nullptr);
    ~AccessFaceLibDlg() override;

    // The name as typed, not trimmed.
    void GetLibName(QString& name) const;

public slots:
    void slotBtnOKClicked();
    void slotBtnCancelClicked();

private:
    Ui::AccessFaceLibDlg* ui = nullptr;
};
