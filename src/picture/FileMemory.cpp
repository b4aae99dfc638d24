// SPDX-FileCopyrightText: 2026 The Zarnivo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "picture/FileMemory.h"

#include <algorithm>
#include <cassert>
#include <optional>
#include <vector>

#include <sys/mman.h>

namespace FileMemory {
namespace {

struct Block
{
    std::uint8_t *start;
    std::size_t capacity;
};

std::size_t wholePages(std::size_t bytes)
{
    if (bytes > std::size_t(-1) - PageSize)
        throw std::bad_alloc();
    return std::max<std::size_t>(1, (bytes + PageSize - 1) / PageSize) * PageSize;
}

Block mapBlock(std::size_t capacity)
{
    void *const start =
        ::mmap(nullptr, capacity, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (start == MAP_FAILED)
        throw std::bad_alloc();
    return {static_cast<std::uint8_t *>(start), capacity};
}

void unmapBlock(const Block &block) noexcept
{
    ::munmap(block.start, block.capacity);
}

class Pool
{
public:
    std::uint8_t *take(std::size_t bytes)
    {
        const std::size_t capacity = wholePages(bytes);
        // Made room for first, so recording the block cannot fail once it is taken.
        m_lent.reserve(m_lent.size() + 1);
        const std::optional<Block> kept = takeKept(capacity);
        const Block block = kept ? *kept : mapBlock(capacity);
        m_lent.push_back(block);
        return block.start;
    }

    void giveBack(std::uint8_t *start) noexcept
    {
        const auto lent = std::find_if(m_lent.begin(), m_lent.end(), [start](const Block &block) {
            return block.start == start;
        });
        assert(lent != m_lent.end());
        const Block released = *lent;
        m_lent.erase(lent);
        if (m_kept.size() == KeptBlocks) {
            // Full: of the kept blocks and this one, the smallest goes back to the kernel.
            const auto smallest = std::min_element(m_kept.begin(), m_kept.end(), byCapacity);
            if (smallest->capacity >= released.capacity) {
                unmapBlock(released);
                return;
            }
            unmapBlock(*smallest);
            m_kept.erase(smallest);
        }
        m_kept.push_back(released);
    }

    std::size_t keptCount() const { return m_kept.size(); }

private:
    static bool byCapacity(const Block &a, const Block &b) { return a.capacity < b.capacity; }

    // The smallest kept block that holds `capacity`, taken out of the kept ones.
    std::optional<Block> takeKept(std::size_t capacity)
    {
        auto best = m_kept.end();
        for (auto kept = m_kept.begin(); kept != m_kept.end(); ++kept) {
            if (kept->capacity >= capacity && (best == m_kept.end() || byCapacity(*kept, *best)))
                best = kept;
        }
        if (best == m_kept.end())
            return std::nullopt;
        const Block taken = *best;
        m_kept.erase(best);
        return taken;
    }

    std::vector<Block> m_lent;
    std::vector<Block> m_kept;
};

// Never destroyed: a picture let go while the program exits still finds it. What it keeps is
// the kernel's again when the process ends.
Pool &pool()
{
    static Pool *const instance = new Pool;
    return *instance;
}

} // namespace

std::uint8_t *take(std::size_t bytes)
{
    return pool().take(bytes);
}

void giveBack(std::uint8_t *block) noexcept
{
    pool().giveBack(block);
}

std::size_t keptCount()
{
    return pool().keptCount();
}

} // namespace FileMemory
