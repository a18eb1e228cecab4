#pragma once
// Hands memory that a long pass freed back to the system.  A pass over a big
// document makes and frees many small pieces on the way; the allocator keeps
// what they leave between what stays, and the program would go on holding
// it.  Costs a walk over the heap: for the end of such a pass, not for a key.

namespace platform {

void giveBackFreedMemory();

}  // namespace platform
