/*
 * Returns free heap memory to the system under glibc; elsewhere does nothing.
 */
#include "core/utils/FreedMemory.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace FreedMemory {

void giveBack()
{
#if defined(__GLIBC__)
    // Zero keeps no spare room at the heap's top.
    malloc_trim(0);
#endif
}

} // namespace FreedMemory
