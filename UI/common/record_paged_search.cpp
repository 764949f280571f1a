/*
 * Turns page numbers into requests that skip few rows, and runs them with the count on a worker.
 * The cursor picks the cheapest starting point from what earlier answers taught it; a job gets a
 * finished request and its answer updates the cursor afterwards. Starting or stopping a search
 * supersedes the worker's jobs before resetting the cursor, so old keys and totals do not mix with
 * new ones.
 */
#include "common/record_paged_search.h"

#include "common/superseding_worker.h"

#include <algorithm>
#include <cstdlib>
#include <memory>

// ---- RecordPageCursor -----------------------------------------------------

void RecordPageCursor::Reset(int pageSize)
{
    m_pageSize = std::max(1, pageSize);
    m_total = -1;
    m_known.clear();
}

void RecordPageCursor::SetTotal(long long total)
{
    m_total = total;
}

int RecordPageCursor::PageCount() const
{
    if (m_total <= 0)
        return 0;
    // Rounds up: 41 matches at 20 a page make 3 pages.
    return int((m_total + m_pageSize - 1) / m_pageSize);
}

CRecordPageQuery RecordPageCursor::RequestFor(int page) const
{
    CRecordPageQuery q;
    q.count = m_pageSize;
    page = std::max(1, page);
    const long long size = m_pageSize;
    // From the newest row: skip the pages before.
    q.move = RECORD_PAGE_FIRST;
    q.skip = (page - 1) * size;
    // The cost of a start is the number of whole pages skipped. Later candidates must be strictly
    // cheaper, so a tie keeps the earlier choice.
    long long best = page - 1;
    // From the oldest row, once the matches are counted.
    const int pages = PageCount();
    if (pages > 0 && page <= pages) {
        const long long end = std::min<long long>(page * size, m_total);
        const long long distance = pages - page;
        if (distance < best) {
            best = distance;
            q.move = RECORD_PAGE_OLDEST;
            // With 95 matches at 20 a page, page 4 ends at row 80 and skips 15 rows from the
            // oldest; page 5 skips none and asks for only 15.
            q.skip = m_total - end;
            q.count = int(end - (page - 1) * size);
        }
    }
    // From the nearest page already read.
    for (const auto& known : m_known) {
        const int k = known.first;
        if (k == page)
            continue;
        // Neighbouring pages cost 0. From page 3 to page 5 the distance is 1, so 20 rows are
        // skipped beyond the last key of page 3.
        const long long distance = std::abs(k - page) - 1;
        if (distance >= best)
            continue;
        best = distance;
        q.count = m_pageSize;
        q.skip = distance * size;
        if (k < page) {
            q.move = RECORD_PAGE_OLDER;
            q.key = known.second.last;
        } else {
            q.move = RECORD_PAGE_NEWER;
            q.key = known.second.first;
        }
    }
    return q;
}

void RecordPageCursor::Remember(int page, const CRecordPageSpan& span)
{
    // A span whose ids are both 0 gives no key to continue from, so it is not kept.
    if (span.first.id != 0 || span.last.id != 0)
        m_known[page] = span;
}

// ---- RecordPagedSearch ----------------------------------------------------

RecordPagedSearch::RecordPagedSearch(QObject* parent)
    : QObject(parent)
    , m_worker(new SupersedingWorker(QStringLiteral("record search")))
{
    connect(m_worker, &SupersedingWorker::busyChanged, this, &RecordPagedSearch::busyChanged);
}

RecordPagedSearch::~RecordPagedSearch()
{
    // Before the members the answers use: the job running ends, the rest
    // and every answer are dropped.
    delete m_worker;
}

bool RecordPagedSearch::IsBusy() const
{
    return m_worker->IsBusy();
}

void RecordPagedSearch::Start(PageJob page, CountJob count, int pageSize, int firstPage)
{
    m_worker->Supersede();
    m_pageJob = std::move(page);
    m_cursor.Reset(pageSize);
    m_currentPage = 0;
    // Posted ahead of the count, with the cursor just emptied, so this request skips from the
    // newest row.
    GoToPage(firstPage);
    m_worker->Post([this, count]() -> std::function<void()> {
        unsigned int total = 0;
        const int rc = count(total);
        return [this, rc, total]() {
            // A failed count leaves the total at -1, and PageCount() stays 0.
            if (rc == 0)
                m_cursor.SetTotal(total);
            emit counted(total, rc);
        };
    });
}

void RecordPagedSearch::GoToPage(int page)
{
    if (!m_pageJob)
        return;
    const CRecordPageQuery request = m_cursor.RequestFor(page);
    // The job gets its own copy, since Stop() or a new Start() may replace the member while it
    // runs.
    const PageJob job = m_pageJob;
    m_worker->Post([this, job, request, page]() -> std::function<void()> {
        CRecordPageSpan span;
        std::function<void()> show;
        const int rc = job(request, span, show);
        return [this, rc, span, show, page]() {
            if (rc == 0) {
                // Only a successful read moves the current page; after a failure the previous one
                // stands.
                m_cursor.Remember(page, span);
                m_currentPage = page;
                if (show)
                    show();
            }
            emit pageRead(page, rc);
        };
    });
}

void RecordPagedSearch::Prepare(std::function<void()> job)
{
    m_worker->Prepare(std::move(job));
}

void RecordPagedSearch::Stop()
{
    m_worker->Supersede();
    m_pageJob = nullptr;
    m_cursor.Reset(m_cursor.PageSize());
    m_currentPage = 0;
}

#include "moc_record_paged_search.cpp"
