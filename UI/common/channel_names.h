#pragma once

// Channel names for texts that must not wait for the library's store: each
// read of a name is a store read, which waits behind the library's writes (a
// flood of alarms writes all the time). A name read once is kept; a page that
// is about to show channels reads their names ahead on a thread of its own.
// GUI thread only.

#include "svc_types.h"

#include <QHash>
#include <QList>
#include <QString>

class ChannelNames
{
public:
    // The channel's name read from the library now, and kept; null where the
    // library knows no such channel.
    static QString Read(CHN_ID channel);
    // The name kept for the channel, read now where none is.
    static QString Known(CHN_ID channel);
    // Names read elsewhere (off the GUI thread), kept.
    static void Keep(const QHash<CHN_ID, QString>& names);
    // Read on the calling thread, kept by nobody: for a reader thread, whose
    // answer the GUI thread then keeps.
    static QHash<CHN_ID, QString> ReadAll(const QList<CHN_ID>& channels);

private:
    static QHash<CHN_ID, QString>& Kept();
};
