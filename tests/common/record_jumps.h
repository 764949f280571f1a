#pragma once

// Every jump a record page offers, checked against a search's matches in
// the list's order: from the first page's key over the pages between, from
// the newest and from the oldest record, back from the last page's key, and
// past the last match whichever way. A failure is a test's failure (check
// QTest::currentTestFailed() after the call).

#include "svc_record_page.h"

#include <QtTest>

#include <functional>
#include <vector>

namespace HalvernTest {

// One page request: its rows' ids (or {-rc} for an error) and its span.
using RecordPageRead = std::function<std::vector<long long>(
    int move, CRecordPageKey key, long long skip, int count, CRecordPageSpan* span)>;

inline void checkRecordJumps(const std::vector<long long>& all, int size,
                             const RecordPageRead& page)
{
    const int total = int(all.size());
    const int pages = (total + size - 1) / size;
    const auto expected = [&all, total, size](int p) {
        return std::vector<long long>(all.begin() + p * size,
                                      all.begin() + qMin(total, (p + 1) * size));
    };
    if (pages == 0) {
        QVERIFY(page(RECORD_PAGE_FIRST, {}, 0, size, nullptr).empty());
        QVERIFY(page(RECORD_PAGE_OLDEST, {}, 3, size, nullptr).empty());
        return;
    }
    CRecordPageSpan first, last;
    QCOMPARE(page(RECORD_PAGE_FIRST, {}, 0, size, &first), expected(0));
    QCOMPARE(page(RECORD_PAGE_OLDEST, {}, 0, total - (pages - 1) * size, &last),
             expected(pages - 1));
    for (int p = 1; p < pages; ++p) {
        const int end = qMin((p + 1) * size, total);
        QCOMPARE(page(RECORD_PAGE_OLDER, first.last, (p - 1) * size, size, nullptr), expected(p));
        QCOMPARE(page(RECORD_PAGE_FIRST, {}, p * size, size, nullptr), expected(p));
        QCOMPARE(page(RECORD_PAGE_OLDEST, {}, total - end, end - p * size, nullptr), expected(p));
    }
    for (int p = 0; p + 1 < pages; ++p)
        QCOMPARE(page(RECORD_PAGE_NEWER, last.first, (pages - 2 - p) * size, size, nullptr),
                 expected(p));
    QVERIFY(page(RECORD_PAGE_FIRST, {}, total, size, nullptr).empty());
    QVERIFY(page(RECORD_PAGE_OLDER, first.last, total, size, nullptr).empty());
    QVERIFY(page(RECORD_PAGE_OLDEST, {}, total, size, nullptr).empty());
    QVERIFY(page(RECORD_PAGE_NEWER, last.first, total, size, nullptr).empty());
}

} // namespace HalvernTest
