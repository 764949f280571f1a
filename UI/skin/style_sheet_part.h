#pragma once

// The part of a style sheet that can style one window. Qt parses the whole
// application sheet (some 700 rules) before it polishes the first widget, so
// a window shown at the start (the login dialog) waits for every page's rules;
// under its part it looks the same and shows sooner, and the whole sheet
// follows once it is painted.

#include <QString>

class QWidget;

// The rules of sheet, in their order, whose selectors can match window or a
// widget in it as the window is now: a selector is kept unless its last
// compound names a type that no widget is (or derives from) or an id that no
// widget has. Comments go; a text it cannot read comes back whole.
QString StyleSheetPartFor(const QString& sheet, const QWidget* window);
