#pragma once

// Where a window that has no position of its own opens: centred on the main
// window, or on the screen while there is no main window to be seen. Frameless
// dialogs skip the toolkit's own placement, so without this they would open at
// the screen's top-left corner.

class QWidget;

namespace WindowPlacement {

// Moves the top-level `window` so that it is centred on the window holding
// `on`; when `on` is null or not shown, on the available area of the screen
// under the mouse. The window is kept inside that screen's available area.
void CentreOn(QWidget* window, const QWidget* on);

// Centres `window` as above the first time it opens; later openings keep the
// place where the operator left it.
void CentreOnFirstShow(QWidget* window, const QWidget* on);

} // namespace WindowPlacement
