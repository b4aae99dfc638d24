// SPDX-FileCopyrightText: 2026 The Zarnivo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Memory.h"

#include <limits>

#if defined(__GLIBC__)
#include <malloc.h>
#endif
#include <unistd.h>

namespace Memory {

// Gives the machine's physical memory, or the largest number when the system does not tell, and
// sets glibc's malloc thresholds from a block size.
std::uint64_t physicalBytes()
{
    const long pages = ::sysconf(_SC_PHYS_PAGES);
    const long pageSize = ::sysconf(_SC_PAGESIZE);
    if (pages <= 0 || pageSize <= 0)
        return std::numeric_limits<std::uint64_t>::max();
    // Widened before multiplying, as a 32-bit long could overflow: 2097152 pages of 4096 bytes
    // make 8 GiB.
    return std::uint64_t(pages) * std::uint64_t(pageSize);
}

void keepFreedBlocksUpTo(std::size_t largestBlock)
{
#if defined(__GLIBC__)
    ::mallopt(M_MMAP_THRESHOLD, int(largestBlock));
    ::mallopt(M_TRIM_THRESHOLD, int(2 * largestBlock));
#else
    (void)largestBlock;
#endif
}

} // namespace Memory
