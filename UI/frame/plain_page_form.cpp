#include "frame/plain_page_form.h"

#include "frame/module_btn.h"

#include <QLabel>
#include <QVBoxLayout>

PlainPageForm::PlainPageForm(int page, QWidget* parent)
    : PageForm(parent)
    , m_nPage(page)
    , m_pTitle(new QLabel(this))
{
    setObjectName(QStringLiteral("PlainPageForm"));
    m_pTitle->setObjectName(QStringLiteral("PageTitle"));
    m_pTitle->setAlignment(Qt::AlignCenter);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_pTitle);
    RefreshPage();
}

QString PlainPageForm::Title() const
{
    return m_pTitle->text();
}

void PlainPageForm::RefreshPage()
{
    // The language may have changed since the last login.
    m_pTitle->setText(ModuleBtn::GetPageTitle(m_nPage));
}

#include "moc_plain_page_form.cpp"
