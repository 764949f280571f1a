#pragma once

// The texts of the operation log's codes: the log types and the modules a
// log record names, as the log page's filters offer them.
//
// The texts keep the translation context of the log page, where they were
// first written, so that the existing translations still apply.

#include <QString>

namespace LogTexts {

// "Login/Logout" (0), "Configuration" (1), "Operation" (2); other types give
// the empty text.
QString LogTypeText(int type);
// "Video Playing" (0) to "E-map" (10); other modules give the empty text.
QString ModuleText(int module);

} // namespace LogTexts
