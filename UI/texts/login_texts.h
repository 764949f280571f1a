#pragma once

// The texts of the login's codes: why the library ended a session and asks
// for a new login, and the NAT types a cloud login's detection reports.
//
// The texts keep the translation contexts of the login dialog and the cloud
// device dialog, where they were first written, so that the existing
// translations still apply.

#include <QString>

namespace LoginTexts {

// Reasons 0 to 8 (6 and 7 read alike); other reasons give the empty text.
QString ReloginReasonText(int reason);
// Types 0 to 8; other types give the empty text.
QString NatTypeText(int type);

} // namespace LoginTexts
