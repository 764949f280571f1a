#pragma once

// The client's main window as far as the login needs it: a top-level window
// titled with the product name that the login dialog creates once, shows
// after each login and hides at each logout. Its title bar, module pages and
// per-user window state are not part of it yet.

#include "app/waitingdlg.h"

class Frame : public WaitTaskWidget
{
    Q_OBJECT
public:
    explicit Frame(QWidget* parent);

    // true: the login is complete (the progress window reaches its last steps);
    // false: the session ends, the window hides.
    void SetLoginState(bool loggedIn);
    // Pages are created by capability once they exist; there are none yet.
    void createPagesAfterLogin();
    // The add-device guide is not available yet; nothing to open.
    void ShowAddDeviceGuide();
};
