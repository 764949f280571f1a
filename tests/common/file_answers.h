#pragma once

// Answers the file dialogs the pages open as the operator would: the answer
// gets what the dialog shows (its title, the proposed path or folder, the
// filter) and returns the chosen path, "" for a cancel.

#include "dialogs/modal_runner.h"

#include <QString>
#include <QStringList>

#include <functional>

class QWidget;

namespace HalvernTest {

using PathAnswer = std::function<QString(QWidget* parent, const QString& title,
                                         const QString& start, const QString& filter)>;

inline ModalRunner::FileAnswer AnswerPath(PathAnswer answer)
{
    return [answer](const ModalRunner::FileQuestion& q) {
        const QString path = answer(q.parent, q.title, q.start, q.filter);
        return path.isEmpty() ? QStringList() : QStringList{path};
    };
}

// Chooses `paths` whatever is asked; none is a cancel.
inline ModalRunner::FileAnswer Choose(const QStringList& paths)
{
    return [paths](const ModalRunner::FileQuestion&) { return paths; };
}

inline ModalRunner::FileAnswer Choose(const QString& path)
{
    return Choose(path.isEmpty() ? QStringList() : QStringList{path});
}

} // namespace HalvernTest
