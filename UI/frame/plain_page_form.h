#pragma once

// The page of a module whose own page has not been built into the client yet:
// it carries the module's tab title, so buttons, tabs, rights and window state
// work for it like for any other page.

#include "app/page_form.h"

class QLabel;

class PlainPageForm : public PageForm
{
    Q_OBJECT
public:
    explicit PlainPageForm(int page, QWidget* parent = nullptr);

    QString Title() const;
    void RefreshPage() override;

signals:
    // The first live page: play this device (the add-device guide's report).
    void sigGuidePlayLive(qlonglong deviceId);

private:
    int m_nPage;
    QLabel* m_pTitle;
};
