#pragma once

// What a page has fetched for each day: one list of records a date, kept in
// the order of a key of the records (a tag's time, a lock's start), records
// of equal keys in the order they came.

#include <QDate>
#include <QMap>

#include <algorithm>
#include <list>

template<typename Item, auto Key> class DatedLists
{
public:
    using List = std::list<Item>;

    // The list of a date into `out`; false when the date was not fetched.
    bool Lookup(const QDate& date, List& out) const
    {
        const auto it = m_lists.constFind(date);
        if (it == m_lists.constEnd())
            return false;
        out = *it;
        return true;
    }

    bool Contains(const QDate& date) const { return m_lists.contains(date); }

    // Puts a list in the order of the key; equal keys keep their order.
    static void Sort(List& list)
    {
        // std::list::sort is stable.
        list.sort([](const Item& a, const Item& b) { return a.*Key < b.*Key; });
    }

    // The fetched list of a date, put in order; replaces what was kept.
    List& Store(const QDate& date, List list)
    {
        Sort(list);
        return *m_lists.insert(date, std::move(list));
    }

    // Adds one record to a date's list (made if missing) after those of
    // equal or earlier keys.
    List& Insert(const QDate& date, const Item& item)
    {
        List& list = m_lists[date];
        const auto at = std::find_if(list.begin(), list.end(),
                                     [&](const Item& other) { return other.*Key > item.*Key; });
        list.insert(at, item);
        return list;
    }

    // The kept list of a date, null when the date was not fetched.
    List* Find(const QDate& date)
    {
        const auto it = m_lists.find(date);
        return it == m_lists.end() ? nullptr : &*it;
    }

    void Clear() { m_lists.clear(); }

private:
    QMap<QDate, List> m_lists;
};
