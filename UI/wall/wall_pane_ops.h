#pragma once

// The wall pane operations of the library (pictures in panes, recordings,
// pane audio, sequences), reached from the client through one accessor.

#include "svc_wall_pane_ops.h"

inline SvcWallPaneOps& wallPaneOps()
{
    static SvcWallPaneOps ops;
    return ops;
}
