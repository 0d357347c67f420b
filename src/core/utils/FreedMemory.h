#pragma once

// Gives the heap pages the process has freed back to the system. The C
// library keeps freed memory for the process's own reuse, so a long list
// seen once would otherwise hold its pages for the rest of the run.
namespace FreedMemory {

void giveBack();

} // namespace FreedMemory
