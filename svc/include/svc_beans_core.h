#pragma once

// Core records shared by every family: events, pictures, batch results and
// record-query conditions.

#include "svc_types.h"

#include <QByteArray>
#include <QString>

#include <list>
#include <string>

// A library event: a code and three 64-bit parameters. Some codes carry a
// pointer to a payload in p1 or p2 (see svc_event_codes.h).
class CEventBean
{
public:
    CEventBean() = default;
    CEventBean(int c, long long a = 0, long long b = 0, long long d = 0)
        : code(c)
        , p1(a)
        , p2(b)
        , p3(d)
    {}

    bool operator==(const CEventBean& o) const
    {
        return code == o.code && p1 == o.p1 && p2 == o.p2 && p3 == o.p3;
    }

    int code = 0;
    long long p1 = 0;
    long long p2 = 0;
    long long p3 = 0;
};

// A picture held by a record: a path, its bytes, or a library identifier.
class CPicFile
{
public:
    bool operator==(const CPicFile& o) const
    {
        return path == o.path && bytes == o.bytes && id == o.id;
    }
    void Clear()
    {
        path.clear();
        bytes.clear();
        id.clear();
    }

    QString path;
    QByteArray bytes;
    std::string id;
};

// The result of one item of a batch operation. The caller sets lId per item;
// the library sets nResult (and, for additions, the new id in lId).
class CBatchTaskResult
{
public:
    int nItemNo = 0;
    long long lId = 0;
    int nResult = 0;
    std::string strText;
};

// One condition of a record query: a field code, an operator code and a value.
class CAlarmQueryCondItem
{
public:
    bool operator==(const CAlarmQueryCondItem& o) const
    {
        return condCode == o.condCode && opCode == o.opCode && value == o.value;
    }

    int condCode = 0;
    int opCode = 0;
    std::string value;
};

// The query condition of record searches: paging, an id filter and conditions.
class CAlarmQueryCond
{
public:
    void Clear()
    {
        pageSize = 0;
        startIndex = 0;
        idList.clear();
        items.clear();
    }
    bool operator==(const CAlarmQueryCond& o) const
    {
        return pageSize == o.pageSize && startIndex == o.startIndex && idList == o.idList
               && items == o.items;
    }

    int pageSize = 0;
    int startIndex = 0;
    std::list<long long> idList;
    std::list<CAlarmQueryCondItem> items;
};

// A numbered, named resource of a device or camera: a PTZ preset, an alarm
// input or output.
class CResourceBean
{
public:
    bool operator==(const CResourceBean& o) const { return id == o.id && name == o.name; }
    bool operator!=(const CResourceBean& o) const { return !(*this == o); }

    long long id = 0;
    std::string name; // UTF-8
};
