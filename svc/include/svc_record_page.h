#pragma once

// Paging by key over record searches that list the newest first (by time,
// then id). A page is fetched from the key of a row already shown instead of
// by counting past the rows before it, so the last page of a million records
// costs what the first does.

#include <list>

// Where a page starts.
enum tagRecordPageMove {
    RECORD_PAGE_FIRST = 0, // the newest rows
    RECORD_PAGE_OLDER = 1, // the rows after the key (older than it)
    RECORD_PAGE_NEWER = 2, // the rows before the key (newer than it)
    RECORD_PAGE_OLDEST = 3 // counted from the oldest row
};

// A row's place in the order: its time (seconds since 1970, UTC) and id.
class CRecordPageKey
{
public:
    bool operator==(const CRecordPageKey& o) const { return time == o.time && id == o.id; }
    bool operator!=(const CRecordPageKey& o) const { return !(*this == o); }

    long long time = 0;
    long long id = 0;
};

// One page request. FIRST skips `skip` of the newest rows; OLDER and NEWER
// skip `skip` rows past the key in their direction (a jump of several
// pages); OLDEST skips `skip` of the oldest rows. The page always comes
// back newest first, at most `count` rows (1 to 1000). A search whose list
// runs oldest first reads the same moves in its own order: FIRST from the
// oldest row, OLDER towards the newest, OLDEST from the newest row, and its
// pages come back oldest first.
class CRecordPageQuery
{
public:
    int move = RECORD_PAGE_FIRST; // tagRecordPageMove
    CRecordPageKey key;
    long long skip = 0;
    int count = 20;
};

// The keys of the first and last rows of a page that came back (both zero
// for an empty page).
class CRecordPageSpan
{
public:
    CRecordPageKey first;
    CRecordPageKey last;
};
