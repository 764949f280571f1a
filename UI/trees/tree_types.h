#pragma once

// Registers, once, the id and kind types the resource trees carry in their
// signals, so that queued connections and signal spies can hold them.
void RegisterTreeTypes();
