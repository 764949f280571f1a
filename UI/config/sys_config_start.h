#pragma once

// The Startup settings page (record 100): automatic login at start, and the
// operating-system login option, which the page keeps but does not show.

#include "svc_sys_config.h"

#include <QWidget>

class QFrame;
class CustomCheck;
class CustomEdit;

class SysConfigStart : public QWidget
{
    Q_OBJECT
public:
    explicit SysConfigStart(QWidget* parent = nullptr);
    void LoadConfig();
    int SaveConfig();
    void RestoreDefaults();
    // Whether the dialog may save: a shown operating-system login needs a
    // user name. An option the operator cannot see blocks nothing.
    bool CheckInput();

public slots:
    void changeSysInfoState();

private:
    CStartupParam m_kept;
    CustomCheck* EnableAutoLogin = nullptr;
    CustomCheck* EnableAutoLoginSys = nullptr;
    QFrame* frameWinSysInfo = nullptr;
    CustomEdit* userNameEdit = nullptr;
    CustomEdit* passWordEdit = nullptr;
    // The operator typed a new password; otherwise the stored one is kept.
    bool m_bPasswordEdited = false;
};
