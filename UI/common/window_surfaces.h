#pragma once

// How the client's windows are backed. Qt gives every top-level widget a
// surface that could later take GL child widgets; on X that makes each
// window pick a GL visual, which loads the GL driver and, with the software
// renderer, its compiler: some fifty megabytes resident, for a client that
// paints every widget with the raster engine and shows video in windows of
// its own. Its windows are kept plain raster surfaces.

// Call in main() before the application object is made.
void UseRasterWindowsOnly();

class QWidget;

// A top-level window hidden for long stretches (the login dialog and its
// progress through a whole session) gives back the picture of it that its
// surface keeps while hidden: on X, memory shared with the server the size
// of the whole window. Shown again, it gets a surface of its size and is
// painted whole. From the call on, at each hide.
void ReleaseSurfaceWhenHidden(QWidget* window);
