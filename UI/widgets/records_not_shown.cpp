#include "widgets/records_not_shown.h"

#include "common/service_event.h"

#include "svc_event_codes.h"

RecordsNotShown::RecordsNotShown(int recordCode, QWidget* parent)
    : QLabel(parent)
    , m_code(recordCode)
{
    setObjectName(QStringLiteral("RecordsNotShown"));
    hide();
}

bool RecordsNotShown::Take(const ServiceEvent& event)
{
    if (event.code != SvcEvent::RECORDS_DROPPED || event.p1 != m_code || event.p2 <= 0)
        return false;
    m_count += event.p2;
    setText(tr("%1 captures not shown").arg(m_count));
    show();
    return true;
}

void RecordsNotShown::Reset()
{
    m_count = 0;
    clear();
    hide();
}

#include "moc_records_not_shown.cpp"
