// SPDX-FileCopyrightText: 2026 The Zarnivo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstddef>
#include <cstdint>
#include <new>

// Memory for the bytes of picture files. Every question reads its eight files afresh and lets
// each go once it is decoded, so the same few large blocks are wanted again and again:
//
// - Each block is mapped from the kernel on its own, so it starts on a page (the kernel copies a
//   file into a page-aligned buffer about three times as fast as into one that starts 16 bytes
//   in) and lies apart from the heap, where the small objects made between two questions would
//   settle in the freed space of a photograph and make the next question take new memory.
// - A block let go is kept for the next file that fits it, the smallest that does, so the next
//   question reads into pages already there instead of faulting in and clearing new ones. At most
//   one question's worth is kept; a block beyond that, the smallest, goes back to the kernel.
//
// Pictures are read on the one thread of the event loop, so the blocks are handed out unlocked.
namespace FileMemory {

constexpr std::size_t PageSize = 4096;
// A question's files: its picture and its seven answers.
constexpr std::size_t KeptBlocks = 8;

// A block of at least `bytes`, starting on a page; its contents are unset. Raises
// std::bad_alloc when the kernel has no memory for it.
std::uint8_t *take(std::size_t bytes);
// Lets go of a block from take(); it is kept for a later file or returned to the kernel.
void giveBack(std::uint8_t *block) noexcept;
// The blocks kept now, for the tests.
std::size_t keptCount();

} // namespace FileMemory

// An allocator over FileMemory, for the containers that hold a file's bytes.
template <typename T>
class FileMemoryAllocator
{
public:
    using value_type = T;

    FileMemoryAllocator() = default;
    template <typename U>
    FileMemoryAllocator(const FileMemoryAllocator<U> &) noexcept
    {}

    T *allocate(std::size_t count)
    {
        if (count > std::size_t(-1) / sizeof(T))
            throw std::bad_array_new_length();
        return reinterpret_cast<T *>(FileMemory::take(count * sizeof(T)));
    }

    void deallocate(T *block, std::size_t) noexcept
    {
        FileMemory::giveBack(reinterpret_cast<std::uint8_t *>(block));
    }

    template <typename U>
    bool operator==(const FileMemoryAllocator<U> &) const noexcept
    {
        return true;
    }
};
