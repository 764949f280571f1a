#pragma once

// Records of face libraries and of face and access recognition: a person of a
// library and one recognition or pass record. Plain values, copied member by
// member (strings, the attribute map and the library-id list are duplicated).

#include "svc_beans_core.h"
#include "svc_types.h"

#include <QString>

#include <list>
#include <map>
#include <string>

// One person of a face library or of an access terminal's library.
class CFaceInfo
{
public:
    bool operator==(const CFaceInfo& o) const
    {
        return nItemNo == o.nItemNo && id == o.id && libId == o.libId && number == o.number
               && name == o.name && gender == o.gender && birth == o.birth
               && nationality == o.nationality && province == o.province && city == o.city
               && idType == o.idType && idNo == o.idNo && icNo == o.icNo
               && picture == o.picture && remarks == o.remarks && attributes == o.attributes
               && inUse == o.inUse && libIds == o.libIds;
    }
    bool operator!=(const CFaceInfo& o) const { return !(*this == o); }

    int nItemNo = 0;            // number within a batch call, echoed by its result
    COMMON_ID id = 0;           // 0 or less: not stored yet
    COMMON_ID libId = 0;
    QString number;             // person number (required for access persons)
    std::string name;           // UTF-8
    int gender = 0;
    std::string birth;          // "yyyy-MM-dd"
    std::string nationality;
    std::string province;
    std::string city;
    int idType = 0;
    std::string idNo;
    std::string icNo;
    CPicFile picture;           // the face picture
    QString remarks;
    std::map<long long, std::string> attributes;   // custom attribute id -> value
    int inUse = 0;              // non-zero: used by a monitoring task
    std::list<long long> libIds;
};

// One face recognition or access pass record.
class CFaceRecordLogInfo
{
public:
    COMMON_ID id = 0;
    N_TIME_T time = 0;          // seconds
    int kind = 0;               // 0 pass, 1 alarm, 2 stranger, 4 access
    int snapFlag = 0;
    int flags = 0;              // source bits
    int reserved = 0;
    float temperature = 0.0f;   // degrees Celsius
    int mask = 0;               // 0 not determined, 1 no mask, 2 mask
    std::string chnName;        // UTF-8
    CHN_ID chnId = 0;
    int devId = 0;
    int similarity = 0;
    int match = 0;              // 1 matched a library person, 2 stranger
    CPicFile scene;
    CPicFile snapshot;
    int faceLeft = 0;           // face box in ten-thousandths of the scene picture
    int faceTop = 0;
    int faceWidth = 0;
    int faceHeight = 0;
    CFaceInfo person;
};

// A face library of a face device or an access terminal. A library id carries
// its device's id in its upper 32 bits; in device listings an entry with id 0
// stands for the device itself.
class CFaceLibInfo
{
public:
    bool operator==(const CFaceLibInfo& o) const
    {
        return id == o.id && name == o.name && count == o.count && inUse == o.inUse
               && type == o.type;
    }
    bool operator!=(const CFaceLibInfo& o) const { return !(*this == o); }

    COMMON_ID id = 0;
    QString name;
    int count = 0;      // members
    int inUse = 0;      // non-zero: used by a monitoring task
    int type = 0;       // library kind; 3 = library of an access terminal
};

// What a device can still take: libraries that may still be created (0 = no
// further library) and free places for persons.
class CFaceLibCapacity
{
public:
    int total = 0;
    int free = 0;
};
