// SPDX-FileCopyrightText: 2026 The Zarnivo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Memory.h"

#include <limits>

#include <windows.h>

namespace Memory {

std::uint64_t physicalBytes()
{
    MEMORYSTATUSEX status;
    status.dwLength = sizeof status;
    if (!GlobalMemoryStatusEx(&status) || status.ullTotalPhys == 0)
        return std::numeric_limits<std::uint64_t>::max();
    return status.ullTotalPhys;
}

// Windows' heap keeps freed blocks for reuse by itself and has no such setting.
void keepFreedBlocksUpTo(std::size_t) {}

} // namespace Memory
