#include "task/search_record_thread.h"

#include "common/centre_kept.h"
#include "skin/txt_rc.h"

#include "service_manager.h"

SearchRecordThread::SearchRecordThread(const RecordSearchCond& cond)
    : m_cond(cond)
{}

int SearchRecordThread::RunTask()
{
    m_results.clear();
    m_found = 0;
    for (CHN_ID chn : qAsConst(m_cond.channels)) {
        // Each channel's device keeps its own clock settings.
        const int begin = LocalToDevTime(chn, m_cond.start, 0);
        const int end = LocalToDevTime(chn, m_cond.end, 0);
        RECORD_LIST list;
        CServiceManager* svc = CServiceManager::GetInstance();
        int rc = svc->AvSearchRecord(chn, tagRecordSrc(m_cond.recordSource), RECORD_TYPE_ALL, begin,
                                     end, list);
        if (AskCentreInstead(m_cond.recordSource, rc))
            rc = svc->AvSearchRecord(chn, SVC_RECORD_SRC_CENTER, RECORD_TYPE_ALL, begin, end, list);
        if (rc != 0 || list.empty())
            continue;
        m_found = 1;
        m_results.emplace(chn, list); // a channel listed twice keeps its first list
    }
    return 0;
}

#include "moc_search_record_thread.cpp"
