#pragma once

// Which module buttons the installation and the logged-in user allow, and
// which saved pages may be reopened. Asked anew at every call: a new login
// with other rights needs no reset.

namespace ModuleRights {

// Non-zero when the button may be offered; 0 (and a log line) for a value
// that names no button.
int ButtonAllowed(int button);
// Non-zero when a saved page may be reopened after login.
int PageAllowed(int page);
// The button a page answers to; -1 for a value that names no page.
int PageButton(int page);
// The capability that creates a page; -1 for a value that names no page.
int PageCapability(int page);

} // namespace ModuleRights
