// SPDX-FileCopyrightText: 2026 The Zarnivo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <memory>
#include <new>
#include <type_traits>
#include <utility>

// An allocator whose containers leave new elements default-initialised: a vector sized for a
// file that read() fills at once is not cleared first.
template <typename T, typename Base = std::allocator<T>>
class UninitialisedAllocator : public Base
{
    using Traits = std::allocator_traits<Base>;

public:
    template <typename U>
    struct rebind
    {
        using other = UninitialisedAllocator<U, typename Traits::template rebind_alloc<U>>;
    };

    using Base::Base;

    template <typename U>
    void construct(U *place) noexcept(std::is_nothrow_default_constructible_v<U>)
    {
        ::new (static_cast<void *>(place)) U;
    }

    template <typename U, typename... Args>
    void construct(U *place, Args &&...args)
    {
        Traits::construct(static_cast<Base &>(*this), place, std::forward<Args>(args)...);
    }
};
