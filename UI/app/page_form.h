#pragma once

// Base of every module page of the main window: a global waiting-task widget
// that knows its page id and the hooks the main window calls.

#include "app/client_types.h"
#include "app/waitingdlg.h"

class PageForm : public WaitTaskWidget
{
    Q_OBJECT
public:
    explicit PageForm(QWidget* parent);

    TAB_PAGE_E GetPageId() const { return m_enPageId; }
    void SetPageId(TAB_PAGE_E id) { m_enPageId = id; }
    bool IsOpened() const { return m_bOpened; }
    void SetOpened(bool opened) { m_bOpened = opened; }

    virtual void RefreshPage() = 0;
    virtual void OnTabOpened() {}
    virtual void ResetPage() {}
    virtual void OnCurrentPageChanged(int) {}
    // Before the session ends for another user: a page holding an unsaved
    // edit asks its own user about it. false keeps the session as it is.
    virtual bool SessionMayEnd() { return true; }

signals:
    void sig_full_screen(TAB_PAGE_E page, bool full);

private:
    TAB_PAGE_E m_enPageId = TAB_PAGE_COUNT;
    bool m_bOpened = false;
};
