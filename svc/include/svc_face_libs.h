#pragma once

// Face libraries of the face-capable cameras, their persons and the custom
// person attributes. A library's id carries its device's id in its upper 32
// bits; library 1 is the root library, which holds persons without a device
// library. Changes are announced in event group 18: 87 (p1 library id, p2 0
// added, 1 removed, 2 renamed), 88 (attribute definitions), 89 (p1 library id
// whose persons changed), 90 (p1 points to a std::list<long long> of the
// libraries whose persons changed; the list belongs to the event).

#include "svc_beans_core.h"
#include "svc_beans_face.h"
#include "svc_export.h"

#include <QList>
#include <QtGlobal>

#include <list>

class HALVERN_SVC_EXPORT SvcFaceLibs
{
public:
    // Root library id and the picture sizes a person's face picture must keep to.
    static constexpr COMMON_ID kRootLibraryId = 1;
    static constexpr int kMinPictureBytes = 10240;
    static constexpr int kMaxPictureBytes = 524288;

    // Keys and operators of the person queries' conditions (CAlarmQueryCond
    // items): the library (its id as text), the name, the ID number and the
    // gender ("1", "2"; "0" for any). Other keys are refused.
    static constexpr int kCondLibrary = 26;
    static constexpr int kCondName = 1;
    static constexpr int kCondIdNo = 39;
    static constexpr int kCondGender = 17;
    static constexpr int kOpEqual = 0;
    static constexpr int kOpContains = 5;

    // Per device an entry with id 0 and the device's name, then that device's
    // libraries; -1 gives the root library first, then every face-capable
    // device so. Replaces the list's content.
    int FaceGetAllLib(long long devId, QList<CFaceLibInfo>& libs);
    int FaceGetLibCap(const qint64& devId, CFaceLibCapacity& capacity);
    int FaceGetLibInfo(COMMON_ID libId, CFaceLibInfo& info);
    // Fills info.id.
    int FaceAddLib(DEV_ID devId, CFaceLibInfo& info);
    int FaceEditLib(CFaceLibInfo& info);
    // deleteLib 1: the library itself; 0: only its persons' membership.
    int FaceDeleteLib(COMMON_ID libId, int deleteLib);
    // Whether a stored monitoring task uses the library.
    bool isFaceLibMonitor(COMMON_ID libId);

    int FaceGetDevSmartStatus(DEV_ID devId, CDevSmartStatus& status);
    // Puts the listed smart functions in force; fills the resulting states.
    int FaceSetDevSmartStatus(DEV_ID devId, CDevSmartStatus& status);

    // Adds the persons to the library: one result per person (its nItemNo, the
    // person's id in lId, the code in nResult). A person with the id of a
    // stored person joins the library; any other is stored as a new person,
    // and its id is written back into the list.
    int BatchAddFace(long long libId, std::list<CFaceInfo>& faces,
                     std::list<CBatchTaskResult>& results);

    // One page of the library's persons that match the conditions (from
    // cond.startIndex, cond.pageSize of them; 0 = all) and how many match in
    // all. Library -1 reads the persons of every face and access library.
    int FaceQueryLib(COMMON_ID libId, const CAlarmQueryCond& cond, unsigned int& total,
                     QList<CFaceInfo>& faces);
    int FaceQueryElement(COMMON_ID libId, const CAlarmQueryCond& cond, unsigned int& total);
    // Stores an edited person (by its id): a picture only when the record
    // brings bytes, the stored custom values unless the record brings values.
    int FaceEditInfo(const CFaceInfo& face);
    int FaceGetMemberInfo(long long memberId, CFaceInfo& face);
    // Deletes the persons of the library from the store (from every library);
    // one result per id, in order: 8 not in the library, 2128 in use for
    // monitoring. Event 90 names the libraries that lost persons.
    int BatchFaceDelete(COMMON_ID libId, std::list<long long>& memberIds,
                        std::list<CBatchTaskResult>& results);
    // Adds stored persons to a device library, or takes them out of it (not
    // out of a library in use for monitoring: 2128); one result per id.
    int FaceWipeFaceInfo(std::list<long long>& memberIds, COMMON_ID libId,
                         std::list<CBatchTaskResult>& results);
    int FaceWipeFaceCancel(std::list<long long>& memberIds, COMMON_ID libId,
                           std::list<CBatchTaskResult>& results);

    int GetAllCustomProperty(std::list<CCustomProperty>& properties);
    int FaceGetPropertyInfo(long long id, CCustomProperty& property);
    // Stores the name and the enabled flag of the attribute with its id.
    int FaceEditProperty(CCustomProperty& property);
    // Stores the attributes that are not stored yet (ids 1 to 5).
    int InitCustomProperty(std::list<CCustomProperty> properties);
};
