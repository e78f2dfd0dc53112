// The best records of one rating while a batch runs: a bounded heap, so that memory stays the same
// however many puzzles go through it.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

// The record itself, not a declaration: clang will not size a vector of an incomplete type.
#include "engine/batch.h"

namespace engine {

// Keeps the nLimit best records seen: higher score first, and among equal scores the smaller key,
// so that what is kept does not depend on the order the records arrive in.
class CBatchKeeper {
public:
    explicit CBatchKeeper(size_t nLimit);

    void Push(int nScore, const std::string& strKey);
    void Merge(const CBatchKeeper& other);
    // The kept records, best first.
    std::vector<BatchRecord> Sorted() const;
    size_t Size() const { return m_aHeap.size(); }

    // True when a comes before b in the files.
    static bool Better(const BatchRecord& a, const BatchRecord& b);

private:
    size_t m_nLimit;
    std::vector<BatchRecord> m_aHeap;  // heap with the worst kept record on top
};

}  // namespace engine
