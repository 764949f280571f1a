#pragma once

// The name a view is shown under: a default view (ids 1-5) is named by its
// layout ("1-Split" ... "25-Split") in the operator's language, a custom view
// by its stored name.

#include "svc_beans_view.h"

#include <QString>

QString DefaultViewName(qint64 id);
QString ViewDisplayName(const CViewBean& view);
