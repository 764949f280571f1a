#pragma once

// How face monitoring tasks enter the store beside the face libraries: the
// tasks' own family stores them here, and tests store them on demand. A stored
// task marks its libraries as in use for monitoring. Self-contained: it
// includes only public headers.

#include "svc_beans_face.h"
#include "svc_export.h"

namespace svc {

// Stores a task of the channel watching task.libId (when above 0) and the
// libraries of task.libIds. 0 and the new id in *newId, or a store error.
HALVERN_SVC_EXPORT int storeFaceTask(long long chnId, const CFaceTaskInfo& task,
                                     long long* newId = nullptr);
// Removes a stored task; 8 when there is none.
HALVERN_SVC_EXPORT int removeFaceTask(long long taskId);

} // namespace svc
