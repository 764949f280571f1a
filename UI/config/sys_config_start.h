#pragma once

// The Startup settings page (record 100): automatic login at start, and the
// operating-system login option, which the page keeps but does not show.

#include "svc_sys_config.h"

#include <QWidget>

namespace Ui {
class SysConfigStart;
} // namespace Ui

class SysConfigStart : public QWidget
{
    Q_OBJECT
public:
    explicit SysConfigStart(QWidget* parent = nullptr);
    ~SysConfigStart() override;
    void LoadConfig();
    int SaveConfig();
    void RestoreDefaults();
    // Whether the dialog may save: a shown operating-system login needs a
    // user name. An option the operator cannot see blocks nothing.
    bool CheckInput();

public slots:
    void changeSysInfoState();

private:
    Ui::SysConfigStart* ui;
    CStartupParam m_kept;
    // The operator typed a new password; otherwise the stored one is kept.
    bool m_bPasswordEdited = false;
};
