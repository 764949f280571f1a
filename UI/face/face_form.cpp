#include "face/face_form.h"

#include "common/service.h"
#include "face/face_config_form.h"
#include "face/face_lib_form.h"
#include "face/face_live_form.h"
#include "face/face_record_pages.h"
#include "face/face_record_panel.h"
#include "svc_codes.h"

#include <QTabWidget>
#include <QVBoxLayout>

FaceForm::FaceForm(QWidget* parent)
    : PageForm(parent)
{
    setObjectName(QStringLiteral("FaceForm"));
    auto* layout = new QVBoxLayout(this);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    m_pTabs = new QTabWidget(this);
    m_pTabs->setObjectName(QStringLiteral("tabWidget"));
    layout->addWidget(m_pTabs);
    m_pLib = new FaceLibForm(m_pTabs);
    m_pLive = new FaceLiveForm(m_pTabs);
    m_pTasks = new FaceConfigForm(m_pTabs);
    m_pAlarms = new FaceRecordForm(m_pTabs);
    m_pPasses = new FaceRecordPassing(m_pTabs);
    for (QWidget* w : {static_cast<QWidget*>(m_pLib), static_cast<QWidget*>(m_pLive),
                       static_cast<QWidget*>(m_pTasks), static_cast<QWidget*>(m_pAlarms),
                       static_cast<QWidget*>(m_pPasses)})
        w->hide();
    connect(m_pLive, &FaceLiveForm::sigJmpMenu, this, &FaceForm::slotJumpMenu);
    connect(m_pTabs, &QTabWidget::currentChanged, this, &FaceForm::slotTabChange);
    connect(m_pLive, &FaceLiveForm::sig_full_screen, this,
            [this](int, bool full) { emit sig_full_screen(GetPageId(), full); });
}

FaceForm::~FaceForm()
{
    m_pTabs->clear();
    delete m_pLib;
    delete m_pLive;
    delete m_pTasks;
    delete m_pAlarms;
    delete m_pPasses;
}

void FaceForm::RefreshPage()
{
    m_pTabs->clear();
    // The custom attributes get their default names; the library keeps a
    // name that was changed.
    const QString names[] = {tr("Attribute1"), tr("Attribute2"), tr("Attribute3"), tr("Attribute4"),
                             tr("Attribute5")};
    std::list<CCustomProperty> defaults;
    for (int i = 0; i < 5; ++i) {
        CCustomProperty p;
        p.id = i + 1;
        p.name = names[i].toStdString();
        defaults.push_back(p);
    }
    svc()->InitCustomProperty(defaults);

    const bool live = svc()->SessionQueryUserPermission(SvcRight::FACE_LIVE) != 0;
    const bool lib = svc()->SessionQueryUserPermission(SvcRight::FACE_LIBRARIES) != 0;
    const bool tasks = svc()->SessionQueryUserPermission(SvcRight::FACE_TASKS) != 0;
    const bool alarms = svc()->SessionQueryUserPermission(SvcRight::FACE_ALARM_RECORDS) != 0;
    const bool passes = svc()->SessionQueryUserPermission(SvcRight::FACE_PASS_RECORDS) != 0;
    struct Tab
    {
        bool shown;
        QWidget* page;
        QString text;
    };
    const Tab tabs[] = {{live, m_pLive, tr("Realtime Monitoring")},
                        {lib, m_pLib, tr("Face Library Management")},
                        {tasks, m_pTasks, tr("Monitoring Task")},
                        {alarms, m_pAlarms, tr("Alarm Records")},
                        {passes, m_pPasses, tr("Pass-Thru Records")}};
    for (const Tab& t : tabs) {
        t.page->setVisible(t.shown);
        if (!t.shown)
            continue;
        if (t.page == m_pLive)
            m_pLive->RefreshForm();
        else if (t.page == m_pLib)
            m_pLib->ResetQuery();
        else if (t.page == m_pTasks)
            m_pTasks->ResetTaskList();
        else {
            auto* records = static_cast<FaceRecordSearch*>(t.page);
            records->ResetAll();
            // A new login starts again from the first recorder; the Reset
            // button keeps the operator's choice, so this is not in ResetAll.
            records->ChannelPanel()->ResetDeviceSelection();
        }
        m_pTabs->addTab(t.page, t.text);
    }
    if (m_pTabs->count() > 0)
        m_pTabs->setCurrentIndex(0);
}

void FaceForm::slotTabChange(int index)
{
    if (auto* records = qobject_cast<FaceRecordSearch*>(m_pTabs->widget(index)))
        records->ShowWaitingIfBusy(records->IsSearching());
}

void FaceForm::ResetPage()
{
    m_pLive->ResetForm();
}

void FaceForm::slotJumpMenu(int target)
{
    QWidget* page = target == SvcRight::FACE_ALARM_RECORDS
                        ? static_cast<QWidget*>(m_pAlarms)
                        : (target == SvcRight::FACE_PASS_RECORDS ? m_pPasses : nullptr);
    const int index = page ? m_pTabs->indexOf(page) : -1;
    if (index >= 0)
        m_pTabs->setCurrentIndex(index);
}

#include "moc_face_form.cpp"
