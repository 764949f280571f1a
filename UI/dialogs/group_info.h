#pragma once

// Collects one name (1 to 64 characters): a new device group's, or, after
// SetName, a new name for an existing one. The caller performs the change.

#include "dialogs/dialog_ex.h"

namespace Ui {
class GroupInfo;
}

class GroupInfo : public DialogEx
{
    Q_OBJECT
public:
    explicit GroupInfo(QWidget* parent = nullptr);
    ~GroupInfo() override;

    void SetName(const QString& name);
    QString GetName() const;
    // Asks for a new name of a group shown as shown; false when the dialog
    // was cancelled or the name did not change (letter case aside).
    static bool AskNewName(QWidget* parent, const QString& shown, QString& name);

public slots:
    void on_oOkBtn_clicked();
    void on_oCancelBtn_clicked();

private:
    Ui::GroupInfo* ui;
};
