#pragma once

// The memory a stopped pane freed goes back to the system. The C library
// keeps what is freed for its next allocations (in as many pools as the
// threads that allocate), so after 64 panes go back to 4 the process would
// hold the 64 panes' memory for good. A return is made once the stops have
// paused a moment: a layout change stops many panes at once, and one return
// serves them all.

namespace svc {
namespace media {

// Asks for a return after the pause; a later ask moves it on. Made on a
// thread of its own that exists only while a return is due.
void returnFreedHeapSoon();

} // namespace media
} // namespace svc
