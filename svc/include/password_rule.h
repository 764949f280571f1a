#pragma once

// The rule every new account password follows, in the library that stores
// accounts and in the dialogs that tell the operator about it.

#include "svc_export.h"

#include <string>

// Whether a clear password (UTF-8) is one an account may get: at least 8
// characters, among them letters and digits.
HALVERN_SVC_EXPORT bool SvcIsStrongPassword(const std::string& clear);
