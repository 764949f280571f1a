#pragma once

// The module page of the access face terminals: a tab widget with the
// module's pages, each shown only to a user who holds its right.

#include "app/page_form.h"

class AccessFaceLibForm;
class AccessLiveForm;
class AccessPassFeed;
class AccessRecordForm;
class QTabWidget;

class AccessForm : public PageForm
{
    Q_OBJECT
public:
    // passes: the passes kept since the login, which the realtime page shows
    // and follows; null, the page observes the passes itself from now on.
    explicit AccessForm(QWidget* parent = nullptr, AccessPassFeed* passes = nullptr);
    ~AccessForm() override;

    void RefreshPage() override;
    void ResetPage() override;

    QTabWidget* Tabs() const { return m_pTabs; }
    AccessFaceLibForm* LibPage() const { return m_pLib; }
    AccessLiveForm* LivePage() const { return m_pLive; }
    AccessRecordForm* RecordPage() const { return m_pRecords; }

private:
    QTabWidget* m_pTabs;
    AccessFaceLibForm* m_pLib;
    AccessLiveForm* m_pLive;
    AccessRecordForm* m_pRecords;
};
