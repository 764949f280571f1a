#pragma once

// Checks of the names and addresses the library stores: what a caller hands
// in is refused unless it is text an operator could have typed and every
// reader (the store, the log, the client's lists) shows as it was meant.

#include <QString>

#include <string>

namespace svc {

// Valid UTF-8 with no control or format character (NUL, line breaks and the
// bidirectional overrides included): a name shown in lists and logs as typed.
bool validShownName(const std::string& name);

// A shown name with no blank at either end, 1 to maxChars characters.
bool validUserName(const std::string& name, int maxChars);

// An IPv4 address in dotted decimal, an IPv6 address, or a host name (letters,
// digits and hyphens in dot-separated labels of at most 63, 253 in all).
bool validHostAddress(const std::string& address);

// Whether the text holds a NUL. The store keeps such text whole, but every
// reader of it (the store's text columns, the client's lists and exports)
// ends it at the NUL: "Li\0Hidden" would read back as "Li". Names and ID
// numbers that hold one are refused with their rule's code rather than kept
// cut.
bool holdsNul(const std::string& text);
bool holdsNul(const QString& text);

// How many characters a text from a device may keep: its names (device,
// profile, preset, scope) and its longer identity fields (model, firmware,
// serial, manufacturer, hardware, event texts).
constexpr int kNetworkNameChars = 64;
constexpr int kNetworkInfoChars = 128;

// A text a device sent, made fit to store, show and log: control characters
// (C0, DEL, C1, line and paragraph separators) and the bidirectional
// embeddings, overrides, isolates and marks are removed, blanks at either end
// trimmed, and at most maxChars characters kept (never half a pair). A text
// holding a NUL is refused whole, since every reader would end it there:
// false, and out is empty.
bool cleanNetworkText(const QString& text, int maxChars, QString& out);
// As above; a refused text is the empty text.
QString networkText(const QString& text, int maxChars);

} // namespace svc
