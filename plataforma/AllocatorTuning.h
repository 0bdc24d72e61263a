#pragma once

namespace plataforma {

// Called once at start-up, before the work begins. Rendering frees and takes back the same
// few megabytes on every page; by default the C allocator hands them to the kernel each time
// and pays a page fault for every page of memory it takes again, which costs a label batch
// about a third of its processor time. Kept, they cost little more peak memory than the
// largest page needs.
void keepFreedMemoryForReuse();

} // namespace plataforma
