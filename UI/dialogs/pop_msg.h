#pragma once

// One notification for the pop-up: its type, the text shortened to fit the
// pop-up, the time it was made and what the pop-up's action button needs.
// Copied by value into the pop-up's queue and its history.

#include "svc_beans_face.h"

#include <QMetaType>
#include <QString>

class PopMsg
{
public:
    // type: 0 failure or alarm, 1 information, 2 a written file (folder non-empty,
    // file revealed by "Open Folder"), 3 a task (value 1 downloads, 2 batch
    // configuration), 4 a face alarm carrying record.
    explicit PopMsg(int type = 1, const QString& text = QString(),
                    const QString& folder = QString(), int value = -1,
                    const QString& file = QString(),
                    const CFaceRecordLogInfo& record = CFaceRecordLogInfo());

    // Widest text, in pixels of the application font, kept whole.
    static constexpr int kMaxTextWidth = 720;

    int type = 1;
    QString text;
    QString time; // "hh:mm:ss", local time of construction
    QString folder;
    int value = -1;
    QString file;
    CFaceRecordLogInfo record;
};

Q_DECLARE_METATYPE(PopMsg)
