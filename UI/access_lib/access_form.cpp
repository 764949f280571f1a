#include "access_lib/access_form.h"

#include "access/access_live_form.h"
#include "access/access_record_form.h"
#include "access_lib/access_face_lib_form.h"
#include "common/service.h"
#include "svc_codes.h"

#include <QTabWidget>
#include <QVBoxLayout>

AccessForm::AccessForm(QWidget* parent, AccessPassFeed* passes)
    : PageForm(parent)
{
    setObjectName(QStringLiteral("AccessForm"));
    auto* layout = new QVBoxLayout(this);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    m_pTabs = new QTabWidget(this);
    m_pTabs->setObjectName(QStringLiteral("tabWidget"));
    layout->addWidget(m_pTabs);
    m_pLib = new AccessFaceLibForm(m_pTabs);
    m_pLib->hide();
    m_pLive = new AccessLiveForm(m_pTabs, passes);
    m_pLive->hide();
    m_pRecords = new AccessRecordForm(m_pTabs);
    m_pRecords->hide();
}

AccessForm::~AccessForm()
{
    m_pTabs->clear();
    delete m_pLib;
    delete m_pRecords;
    delete m_pLive;
}

void AccessForm::RefreshPage()
{
    m_pTabs->clear();
    const bool libs = svc()->SessionQueryUserPermission(SvcRight::ACCESS_LIBRARIES) != 0;
    m_pLib->setVisible(libs);
    if (libs)
        m_pTabs->addTab(m_pLib, tr("Library Management"));
    const bool live = svc()->SessionQueryUserPermission(SvcRight::ACCESS_LIVE) != 0;
    m_pLive->setVisible(live);
    if (live) {
        m_pTabs->addTab(m_pLive, tr("Realtime Monitoring"));
        m_pLive->RefreshPage();
    }
    const bool records = svc()->SessionQueryUserPermission(SvcRight::ACCESS_RECORDS) != 0;
    m_pRecords->setVisible(records);
    if (records)
        m_pTabs->addTab(m_pRecords, tr("Entry/Exit Records"));
    if (m_pTabs->count() > 0)
        m_pTabs->setCurrentIndex(0);
}

void AccessForm::ResetPage()
{
    m_pLive->ResetPage();
    m_pLib->ResetForm();
    m_pRecords->ResetForm();
    if (m_pTabs->count() > 0)
        m_pTabs->setCurrentIndex(0);
}

#include "moc_access_form.cpp"
