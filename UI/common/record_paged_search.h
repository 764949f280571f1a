#pragma once

// The paging of a record page whose search can match a million records: the
// search runs on a thread of its own, so the window stays responsive, and its
// pages are fetched by key (the time and id of a row already shown), so a
// later page costs what the first does. A newer search supersedes an older
// one: the older one's jobs that have not started are skipped and the
// results of the one running are dropped.
//
// The page supplies two jobs, both run on the search thread: one reads a
// page for a request and hands back what shows it on the GUI thread, the
// other counts the matches. The first page shows before the count is in.

#include "svc_record_page.h"

#include <QObject>

#include <functional>
#include <map>

class SupersedingWorker;

// Which request reads page n (from 1) with what is known of the search: the
// keys of the pages already read and, once counted, the number of matches.
// A jump starts from the nearest known page, or from either end of the list.
class RecordPageCursor
{
public:
    void Reset(int pageSize);
    void SetTotal(long long total);
    long long Total() const { return m_total; }
    int PageSize() const { return m_pageSize; }
    // 0 while the matches are not counted yet.
    int PageCount() const;
    CRecordPageQuery RequestFor(int page) const;
    void Remember(int page, const CRecordPageSpan& span);

private:
    int m_pageSize = 20;
    long long m_total = -1;
    std::map<int, CRecordPageSpan> m_known;
};

class RecordPagedSearch : public QObject
{
    Q_OBJECT

public:
    // Reads the page asked for on the search thread; sets span and show (what
    // puts the rows on screen, run on the GUI thread); 0 or an error code.
    using PageJob = std::function<int(const CRecordPageQuery& request, CRecordPageSpan& span,
                                      std::function<void()>& show)>;
    // Counts the matches on the search thread; 0 or an error code.
    using CountJob = std::function<int(unsigned int& total)>;

    explicit RecordPagedSearch(QObject* parent = nullptr);
    ~RecordPagedSearch() override;

    // A new search: page firstPage, then the count.
    void Start(PageJob page, CountJob count, int pageSize, int firstPage = 1);
    // Reads page n of the current search (nothing without one).
    void GoToPage(int page);
    // Forgets the current search; its results still on their way are dropped.
    void Stop();
    // Runs job on the search thread while no search is asked for: what a
    // page's first search would otherwise pay for there (a decoder's first
    // use, the thread's first memory). Not busy; a search started meanwhile
    // skips it when it has not begun.
    void Prepare(std::function<void()> job);

    bool IsBusy() const;
    bool HasSearch() const { return bool(m_pageJob); }
    int CurrentPage() const { return m_currentPage; }
    const RecordPageCursor& Cursor() const { return m_cursor; }

signals:
    // After a page of the current search was read: rc 0 when it is shown.
    void pageRead(int page, int rc);
    // After the count of the current search.
    void counted(unsigned int total, int rc);
    void busyChanged(bool busy);

private:
    // Runs the jobs on a thread of its own; a new search supersedes the
    // older one's jobs.
    SupersedingWorker* m_worker = nullptr;
    PageJob m_pageJob;
    RecordPageCursor m_cursor;
    int m_currentPage = 0;
};
