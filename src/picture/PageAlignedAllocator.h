// SPDX-FileCopyrightText: 2026 The Zarnivo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstddef>
#include <cstdint>
#include <new>

// An allocator whose blocks start on a page. The kernel copies a file into a page-aligned buffer
// about three times as fast as into one that starts 16 bytes into a page, which is where the C
// library puts a fresh block of a photograph's size.
//
// The block is cut from an ordinary one a page larger, whose address is kept just before it. The
// C library's own aligned blocks give back the piece in front of each; small objects then settle
// between the freed photographs, which can no longer merge, so every question took new memory.
// Ordinary blocks of the same sizes come back whole and are used again at the next question.
template <typename T>
class PageAlignedAllocator
{
public:
    using value_type = T;

    static constexpr std::size_t PageSize = 4096;

    PageAlignedAllocator() = default;
    template <typename U>
    PageAlignedAllocator(const PageAlignedAllocator<U> &) noexcept
    {}

    T *allocate(std::size_t count)
    {
        if (count > (std::size_t(-1) - PageSize) / sizeof(T))
            throw std::bad_array_new_length();
        void *const whole = ::operator new(count * sizeof(T) + PageSize);
        // At least one pointer in front, to find the whole block again; at most a page.
        const std::uintptr_t start =
            (reinterpret_cast<std::uintptr_t>(whole) + sizeof(void *) + PageSize - 1) &
            ~std::uintptr_t(PageSize - 1);
        void **const block = reinterpret_cast<void **>(start);
        block[-1] = whole;
        return reinterpret_cast<T *>(block);
    }

    void deallocate(T *block, std::size_t) noexcept
    {
        ::operator delete(reinterpret_cast<void **>(block)[-1]);
    }

    template <typename U>
    bool operator==(const PageAlignedAllocator<U> &) const noexcept
    {
        return true;
    }
};
