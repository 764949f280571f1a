#pragma once

// Batch add into access terminal libraries: picked face pictures become new
// persons, completed one by one in the access person dialog (a name and a
// No. each), then added by the worker to every chosen library.

#include "imports/face_batch_add_dlg.h"

class AccessLibMemberDlg;

class AccessFaceBatchAddDlg : public FaceBatchAdddlg
{
    Q_OBJECT

public:
    explicit AccessFaceBatchAddDlg(QWidget* parent = nullptr);
    ~AccessFaceBatchAddDlg() override;

    // The libraries that receive the next batch; empties the dialog.
    void SetLibIds(const QList<qint64>& libIds);
    AccessLibMemberDlg* PersonDialog() const { return m_personDlg; }

protected:
    bool IsComplete(const CFaceInfo& face) const override;
    bool LimitApplies() const override { return false; }
    void OpenMemberDialog() override;
    void LoadIntoMemberDialog() override;

private:
    AccessLibMemberDlg* m_personDlg = nullptr;
};
