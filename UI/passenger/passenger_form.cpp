/*
 * Puts the real-time and report widgets on two tabs and passes the page's refresh and reset on to
 * both. Qt parents own the widgets, so nothing is deleted here.
 */
#include "passenger/passenger_form.h"

#include "passenger/passenger_real.h"
#include "passenger/passenger_report.h"

#include <QTabWidget>
#include <QVBoxLayout>

PassengerForm::PassengerForm(QWidget* parent)
    : PageForm(parent)
{
    setObjectName(QStringLiteral("PassengerForm"));
    auto* box = new QVBoxLayout(this);
    box->setSpacing(0);
    box->setContentsMargins(0, 0, 0, 0);
    m_tabs = new QTabWidget(this);
    m_tabs->setObjectName(QStringLiteral("tabWidget"));
    box->addWidget(m_tabs);
    m_real = new PassengerReal(m_tabs);
    m_report = new PassengerReport(m_tabs);
    // The real-time tab becomes a window of its own to fill the display, so the page passes its
    // signal on.
    connect(m_real, &PassengerReal::real_full_screen, this, &PageForm::sig_full_screen);
    m_tabs->addTab(m_real, tr("Realtime Statistics"));
    m_tabs->addTab(m_report, tr("Report Statistics"));
    m_tabs->setCurrentIndex(0);
}

void PassengerForm::RefreshPage()
{
    m_report->RefreshReport();
    m_real->RefreshRealtime();
}

void PassengerForm::ResetPage()
{
    m_report->ResetReport();
    m_real->ResetRealtime();
}

#include "moc_passenger_form.cpp"
