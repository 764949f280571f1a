#pragma once

// Face libraries of the face-capable cameras, their persons and the custom
// person attributes. A library's id carries its device's id in its upper 32
// bits; library 1 is the root library, which holds persons without a device
// library. Changes are announced in event group 18: 87 (p1 library id, p2 0
// added, 1 removed, 2 renamed), 88 (attribute definitions), 89 (p1 library id
// whose persons changed).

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

    int GetAllCustomProperty(std::list<CCustomProperty>& properties);
    // Stores the attributes that are not stored yet (ids 1 to 5).
    int InitCustomProperty(std::list<CCustomProperty> properties);
};
