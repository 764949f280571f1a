/*
 * Holds two pages for the whole life of the form and rebuilds the tab bar around them at each
 * RefreshPage, which asks anew whether the user may see the second one.
 */
#include "wall/wall_form.h"

#include "wall/wall_config_form.h"

#include "service_manager.h"
#include "svc_codes.h"

#include <QTabWidget>
#include <QVBoxLayout>

WallForm::WallForm(PageForm* operatePage, QWidget* parent)
    : PageForm(parent)
{
    resize(909, 499);
    auto* layout = new QVBoxLayout(this);
    layout->setObjectName(QStringLiteral("verticalLayout_3"));
    layout->setContentsMargins(0, 0, 0, 0);
    m_tabs = new QTabWidget(this);
    m_tabs->setObjectName(QStringLiteral("tabWidget"));
    layout->addWidget(m_tabs);
    m_tabs->setCurrentIndex(-1);
    // The page is used at once, so operatePage must not be null.
    m_pOperateForm = operatePage;
    m_pOperateForm->setParent(m_tabs);
    m_pConfigForm = new WallConfigForm(m_tabs);
}

WallForm::~WallForm()
{
    delete m_pOperateForm;
    delete m_pConfigForm;
}

void WallForm::RefreshPage()
{
    // Clearing a QTabWidget removes the tabs but does not delete their pages, so the same two
    // pages can be added again.
    m_tabs->clear();
    m_tabs->addTab(m_pOperateForm, tr("Operation"));
    m_pOperateForm->RefreshPage();
    if (CServiceManager::GetInstance()->SessionQueryUserPermission(SvcRight::WALL_CONFIG) != 0) {
        m_pConfigForm->RefreshPage();
        m_pConfigForm->setVisible(true);
        m_tabs->addTab(m_pConfigForm, tr("Screen Control"));
    } else {
        m_pConfigForm->hide();
    }
    m_tabs->setCurrentIndex(0);
}

#include "moc_wall_form.cpp"
