#pragma once

// The mixed-traffic detection page: "Realtime Monitoring" (the live view)
// and "Detection Records" (the record searches), each shown to users with
// its right. The page also answers the attribute texts of the structured
// records.

#include "app/page_form.h"
#include "texts/mix_detection_texts.h"

class MixDetectionLiveForm;
class MixDetectionVideoStructForm;
class QTabWidget;

class MixDetectionForm : public PageForm, public MixDetectionTexts
{
    Q_OBJECT
public:
    explicit MixDetectionForm(QWidget* parent = nullptr);
    ~MixDetectionForm() override;

    // After each login: the tabs the user's rights allow, the first selected.
    void RefreshPage() override;
    // The tab closes: the live view drops its subscriptions and stops.
    void ResetPage() override;

    QTabWidget* Tabs() const { return m_tabs; }
    MixDetectionLiveForm* LiveView() const { return m_live; }
    MixDetectionVideoStructForm* RecordsView() const { return m_records; }

private:
    QTabWidget* m_tabs = nullptr;
    MixDetectionLiveForm* m_live = nullptr;
    MixDetectionVideoStructForm* m_records = nullptr;
};
