#pragma once

// The display text of a stream type, shared by every stream menu, column and
// label: "Main" (0), "Sub" (1), "Third" (2); empty for anything else,
// automatic (255) included.

#include <QString>

QString StreamTypeText(int type);
