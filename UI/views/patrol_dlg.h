#pragma once

// The dialog that creates or changes a sequence resource: name, interval,
// remarks and the ordered channel list, filled from a checkable channel tree
// with the shuttle button. OK stores the record through the library, whose
// change event refreshes the lists that show it.

#include "dialogs/dialog_ex.h"

#include "svc_beans_view.h"

#include <QList>

class CustomEdit;
class CustomIconBtn;
class CustomMainBtn;
class CustomComBtn;
class MulitLineEdit;
class PatrolChnPanel;
class PatrolList;
class QPushButton;

namespace Ui {
class PatrolDlg;
}

class PatrolDlg : public DialogEx
{
    Q_OBJECT
public:
    // bean null: a new record; otherwise a copy of it is edited.
    PatrolDlg(CPatrolBean* bean, QWidget* parent, bool showPreset);
    ~PatrolDlg() override;

    bool IsAddMode() const { return addMode; }
    const CPatrolBean& Bean() const { return bean; }
    // Appends the channels in order up to the list's limit of 256 rows; one
    // notice when some did not fit. The number added.
    int AddChannels(const QList<qint64>& channelIds);

    CustomEdit* NameEdit() const { return oNameEdit; }
    CustomEdit* IntervalEdit() const { return oInterval; }
    MulitLineEdit* RemarksEdit() const { return oDescEdit; }
    PatrolList* List() const { return oList; }
    PatrolChnPanel* Tree() const { return oChn; }
    QPushButton* AddButton() const { return btnAdd; }

public slots:
    void on_btnOK_clicked();
    void on_btnCancel_clicked();
    void on_btnAdd_clicked();
    void slotChangebtnAddType();

private:
    void LoadBean();
    bool CollectBean();

    bool addMode;
    Ui::PatrolDlg* ui;
    CPatrolBean bean;
    CustomEdit* oNameEdit;
    CustomEdit* oInterval;
    CustomIconBtn* oDeleteBtn;
    PatrolChnPanel* oChn;
    QPushButton* btnAdd;
    PatrolList* oList;
    MulitLineEdit* oDescEdit;
    CustomMainBtn* btnOK;
    CustomComBtn* btnCancel;
};
