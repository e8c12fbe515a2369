#pragma once

/// The heap in large pages. A frame after a sleep finds the addresses of its thousands of objects no longer in the
/// processor's translation cache; in 2 MB pages a few entries cover them all, against one for each 4 KB. The kernel
/// only gives large pages to memory that asks for them, and memory that the heap gains later asks anew.
namespace LargePages {

/// Asks it for the part of the heap that is new since the last call: nothing to do, and no call to the kernel, while
/// the heap keeps its size, as it does in play. Where the kernel or the allocator cannot, the pages stay small.
void AdviseHeap();

}  // namespace LargePages
