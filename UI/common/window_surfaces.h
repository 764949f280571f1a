#pragma once

// How the client's windows are backed. Qt gives every top-level widget a
// surface that could later take GL child widgets; on X that makes each
// window pick a GL visual, which loads the GL driver and, with the software
// renderer, its compiler: some fifty megabytes resident, for a client that
// paints every widget with the raster engine and shows video in windows of
// its own. Its windows are kept plain raster surfaces.

// Call in main() before the application object is made.
void UseRasterWindowsOnly();
