#include "mix/mix_detection_form.h"

#include "common/service.h"
#include "mix/mix_live_form.h"
#include "mix/mix_record_search.h"

#include "svc_codes.h"

#include <QTabWidget>
#include <QVBoxLayout>

MixDetectionForm::MixDetectionForm(QWidget* parent)
    : PageForm(parent)
{
    setObjectName(QStringLiteral("MixDetectionForm"));
    resize(400, 300);
    auto* lay = new QVBoxLayout(this);
    lay->setSpacing(0);
    lay->setContentsMargins(0, 0, 0, 0);
    m_tabs = new QTabWidget(this);
    m_tabs->setObjectName(QStringLiteral("tabWidget"));
    m_tabs->setMinimumSize(0, 0);
    lay->addWidget(m_tabs);
    m_live = new MixDetectionLiveForm(m_tabs);
    m_records = new MixDetectionVideoStructForm(m_tabs);
}

MixDetectionForm::~MixDetectionForm()
{
    // The views are not tabs while the user lacks their right: deleted here.
    delete m_live;
    delete m_records;
}

void MixDetectionForm::RefreshPage()
{
    while (m_tabs->count() > 0)
        m_tabs->removeTab(0);
    if (svc()->SessionQueryUserPermission(SvcRight::MIXED_TRAFFIC_LIVE) == 1) {
        m_live->Clear();
        m_live->show();
        m_tabs->addTab(m_live, tr("Realtime Monitoring"));
    } else {
        m_live->hide();
    }
    if (svc()->SessionQueryUserPermission(SvcRight::MIXED_TRAFFIC_RECORDS) == 1) {
        m_records->ResetQuery();
        m_records->show();
        m_tabs->addTab(m_records, tr("Detection Records"));
    } else {
        m_records->hide();
    }
    if (m_tabs->count() > 0)
        m_tabs->setCurrentIndex(0);
}

void MixDetectionForm::ResetPage()
{
    m_live->Reset();
}

#include "moc_mix_detection_form.cpp"
