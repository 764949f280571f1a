#pragma once

// Face libraries held on access face terminals and the persons in them.

#include "svc_beans_core.h"
#include "svc_beans_face.h"
#include "svc_export.h"
#include "svc_types.h"

#include <QList>

#include <list>

class HALVERN_SVC_EXPORT SvcAccess
{
public:
    // The terminal's entries: first one for the terminal itself (id 0, its
    // name), then one per library with its member count. The list is emptied
    // first, also when the call fails.
    int AccessGetDevLib(const long long& devId, QList<CFaceLibInfo>& libs);
    // Libraries that may still be created on the terminal and its free places.
    int GetAccessLibCap(const long long& devId, CFaceLibCapacity& capacity);
    // Creates a library of lib.name on the terminal; fills lib.id. Event 83 (p2 0).
    int AccessAddLib(long long devId, CFaceLibInfo& lib);
    int GetAccessLibInfo(long long libId, CFaceLibInfo& lib);
    // Renames the library lib.id to lib.name. Event 83 (p2 2).
    int AccessEditLib(CFaceLibInfo& lib);
    // Deletes the library with its persons (mode 1). Event 83 (p2 1).
    int AccessDeleteLib(long long libId, int mode);

    // Adds the persons to the library. 0 when the call was carried out; then
    // results holds one entry per person in order (nItemNo echoed, lId the new
    // person id, nResult 0 or the person's error code). Event 84.
    int AccessBatchAddFace(const long long& libId, std::list<CFaceInfo>& persons,
                           std::list<CBatchTaskResult>& results);
    // Stores the edited person person.id (name, No., ID, IC card, remarks and a
    // new picture when bytes are given). Event 84.
    int AccessFaceEditInfo(CFaceInfo& person);
};
