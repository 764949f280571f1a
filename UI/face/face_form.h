#pragma once

// The face-recognition module page: one tab widget holding the face pages,
// each shown only to a user who holds its right.

#include "app/page_form.h"

class FaceConfigForm;
class FaceLibForm;
class FaceLiveForm;
class FaceRecordForm;
class FaceRecordPassing;
class QTabWidget;

class FaceForm : public PageForm
{
    Q_OBJECT
public:
    explicit FaceForm(QWidget* parent = nullptr);
    ~FaceForm() override;

    void RefreshPage() override;
    // The tab closes: the live view stops and drops its subscriptions.
    void ResetPage() override;

    QTabWidget* Tabs() const { return m_pTabs; }
    FaceLibForm* LibPage() const { return m_pLib; }
    FaceLiveForm* LivePage() const { return m_pLive; }
    FaceConfigForm* TaskPage() const { return m_pTasks; }
    FaceRecordForm* AlarmPage() const { return m_pAlarms; }
    FaceRecordPassing* PassPage() const { return m_pPasses; }

public slots:
    // 23 the alarm records, 24 the pass-through records; nothing for a tab
    // the user does not see.
    void slotJumpMenu(int target);
    // A record tab comes into view while its search runs: its cover shows.
    void slotTabChange(int index);

private:
    QTabWidget* m_pTabs;
    FaceLibForm* m_pLib;
    FaceLiveForm* m_pLive;
    FaceConfigForm* m_pTasks;
    FaceRecordForm* m_pAlarms;
    FaceRecordPassing* m_pPasses;
};
