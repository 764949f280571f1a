#pragma once

class QWidget;

// How the client's heap is held. The C library gives each thread that
// allocates an arena of its own, up to eight a processor of the machine: a
// client of a hundred threads (each video pane's worker, the library's
// drawers and players) held a hundred arenas, each keeping a hundred
// kilobytes or so that nobody used, ten megabytes at 64 live panes. Two
// arenas a processor the client may run on serve its threads as well.
// Blocks of a megabyte or more (a page's pictures and backgrounds) are
// mapped on their own and go back whole when freed: left to itself the C
// library raises that bound to the largest block freed so far, after which
// such pictures land between the small long-lived objects of the heap and
// stay resident there after their page is gone.

// Call first in main(), before the process has threads of its own.
void LimitHeapArenas();

// Hands what the heap holds free back to the system, in every arena: after
// a page gave back its panes, pictures and models, whose memory would else
// stay with the process. Qt keeps the gesture states of destroyed widgets
// (every scroll area's viewport takes the pan gesture, a page has dozens)
// until some event passes a widget that takes gestures, which after a tab
// is closed may be long; an event sent to `gestureTaker`, a widget that
// takes the pan gesture, lets them go first.
void ReturnFreeHeap(QWidget* gestureTaker);

// Lets the application style sheet's caches go: the sheet Qt parsed, the
// rules it matched for every widget polished since and what it drew with
// them. Qt keeps those of a living widget while it lives, hidden or not,
// and the drawing rules of widgets it does not style itself (scroll areas'
// viewports, the line edits of spin boxes) even after they are destroyed;
// over a day of pages opened and closed they hold many megabytes, spread
// between the blocks still in use. A widget works its rules out again when
// it is next drawn, which costs in proportion to what then shows: the main
// window calls this when the last page it showed beside the home page has
// gone.
void DropStyleCaches();
// How often DropStyleCaches() has run, for the main window's tests.
int StyleCachesDropped();
