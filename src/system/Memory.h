// SPDX-FileCopyrightText: 2026 The Zarnivo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstddef>
#include <cstdint>

namespace Memory {

// The machine's memory in bytes; the largest value there is when the system does not say.
std::uint64_t physicalBytes();

// Asks the C library to serve blocks up to `largestBlock` bytes from its heap and to keep as much
// again free when they are freed, instead of handing such blocks back to the system at once.
// Where the library has no such setting, nothing changes.
void keepFreedBlocksUpTo(std::size_t largestBlock);

} // namespace Memory
