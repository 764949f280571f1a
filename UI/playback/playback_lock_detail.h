#pragma once

// The "Details" dialog of a recording lock: entering a new lock's span and
// remarks (checked to 10 seconds to 24 hours), or showing an existing lock
// read-only.

#include "dialogs/dialog_ex.h"

#include "svc_beans_playback.h"

namespace Ui {
class PlaybackLockDetail;
}

class PlaybackLockDetail : public DialogEx
{
    Q_OBJECT
public:
    static constexpr int kMinSeconds = 10;
    static constexpr int kMaxSeconds = 86400;
    static constexpr int kMaxRemarks = 20;

    explicit PlaybackLockDetail(QWidget* parent = nullptr);
    ~PlaybackLockDetail() override;

    void SetLockInfo(const CPlaybackLockInfo& lock);
    // The lock with the edited span and remarks (after an accepted run).
    const CPlaybackLockInfo& LockInfo() const { return m_lock; }

public slots:
    void on_btnOK_clicked();
    void on_btnCancel_clicked();

private:
    Ui::PlaybackLockDetail* ui;
    CPlaybackLockInfo m_lock;
};
