#pragma once

// The "Acknowledge Alarm" dialog: shows the logged-in user and takes a remark
// of at most 128 characters; OK acknowledges every alarm the caller handed
// over. exec() returns 1 only when the library acknowledged them, so callers
// remove their rows on 1 and on nothing else.

#include "dialogs/dialog_ex.h"

#include <list>

namespace Ui {
class AlarmRecordConfirmDlg;
}

class AlarmRecordConfirmDlg : public DialogEx
{
    Q_OBJECT
public:
    static constexpr int kMaxRemark = 128;

    explicit AlarmRecordConfirmDlg(QWidget* parent = nullptr);
    ~AlarmRecordConfirmDlg() override;

    // Reads the logged-in user; on success shows the name, keeps a copy of
    // the ids and enables OK. On failure OK stays disabled: without a user
    // there is nobody to acknowledge as.
    void SetAlarmIds(std::list<long long>& ids);
    const std::list<long long>& AlarmIds() const { return m_ids; }

signals:
    void removeData_sig();
    void addData_sig();

public slots:
    void on_okBtn_clicked();
    void on_cancleBtn_clicked();

private:
    Ui::AlarmRecordConfirmDlg* ui = nullptr;
    std::list<long long> m_ids;
};
