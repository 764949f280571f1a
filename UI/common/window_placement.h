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

// Keeps the toolkit's idea of where the application's windows are in step
// with the window manager. Under a reparenting window manager the position a
// just-mapped window reports can be the one it had inside its new frame (the
// screen's top-left) while the window is really where it was asked to be;
// everything placed from that window (the dialogs centred on it, its pop-ups,
// a drag by its title) then goes to the wrong place. For a short while after a
// window is shown or moved by the program, a position reported by the window
// system that differs from the one asked for is asked for once more, which
// makes the window manager report the real one. Installed once for the whole
// application; later calls do nothing.
void KeepAskedPositions();

} // namespace WindowPlacement
