#pragma once

// The three numbering lists of the network keyboards, and the one row shape
// the pages, dialogs and pickers of every list share.

#include "common/service.h"
#include "svc_beans_netkb.h"
#include "svc_netkb.h"

#include <QList>
#include <QString>

enum class KeyboardKind { Camera, Wall, SeqRes };

struct NetKBRow
{
    int keyboardNo = -1;
    long long objectId = -1; // camera, wall or sequence resource
    int streamType = 0;      // cameras only

    bool operator==(const NetKBRow& o) const
    {
        return keyboardNo == o.keyboardNo && objectId == o.objectId && streamType == o.streamType;
    }
};

namespace KeyboardLists {

// The keyboard operations of the library.
inline SvcNetKB* netkb()
{
    return svc();
}

// The highest number of a list (the lowest is 1).
int MaxNumber(KeyboardKind kind);
// The list in the library's order; the library's code.
int Read(KeyboardKind kind, QList<NetKBRow>& rows);
int Modify(KeyboardKind kind, const NetKBRow& row);
int Remove(KeyboardKind kind, int keyboardNo);
int Add(KeyboardKind kind, std::list<long long>& ids);
// What a row's object is called: a camera's device, "device-wall" of a wall
// ("-" when neither is found), a sequence resource's name.
QString NameOf(KeyboardKind kind, long long objectId);
// The streams a numbered camera offers: 2 or 3 as its device reports them
// (the most any of its video channels offers now), 1 otherwise. The device is
// that of the id's low 32 bits: a group camera carries its group in the upper
// half.
int StreamCountOf(long long cameraId);
// "Main Stream", "Sub Stream", "Third Stream" for 0 to 2; empty otherwise.
QString StreamText(int streamType);
// A text of a page or dialog that each kind of list shows under its own
// translation context: the kind's translation where the kind's context has
// one, else the one of the class all kinds share ("Add", "Edit Item" are
// translated once, for the class).
QString KindText(const char* kindContext, const char* sharedContext, const char* text);

} // namespace KeyboardLists
