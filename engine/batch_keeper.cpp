/*
 * Push fills a heap ordered by Better up to the limit, then replaces the worst record whenever a
 * better one arrives. Merge sends another keeper's records through the same Push, and Sorted
 * orders a copy, leaving the heap intact.
 */
#include "engine/batch_keeper.h"

#include <algorithm>

#include "engine/batch.h"

namespace engine {

CBatchKeeper::CBatchKeeper(size_t nLimit) : m_nLimit(nLimit) {}

bool CBatchKeeper::Better(const BatchRecord& a, const BatchRecord& b) {
    if (a.nScore != b.nScore) return a.nScore > b.nScore;
    return a.strKey < b.strKey;
}

void CBatchKeeper::Push(int nScore, const std::string& strKey) {
    // With no room the heap stays empty, and front() below would be undefined.
    if (m_nLimit == 0) return;
    // With Better as the heap's "less", the front is the worst record kept.
    if (m_aHeap.size() < m_nLimit) {
        m_aHeap.push_back({nScore, strKey});
        std::push_heap(m_aHeap.begin(), m_aHeap.end(), Better);
        return;
    }
    BatchRecord record{nScore, strKey};
    // A record equal to the worst is dropped here; while there is room, duplicates are kept.
    if (!Better(record, m_aHeap.front())) return;
    std::pop_heap(m_aHeap.begin(), m_aHeap.end(), Better);
    m_aHeap.back() = std::move(record);
    std::push_heap(m_aHeap.begin(), m_aHeap.end(), Better);
}

void CBatchKeeper::Merge(const CBatchKeeper& other) {
    for (const BatchRecord& record : other.m_aHeap) Push(record.nScore, record.strKey);
}

std::vector<BatchRecord> CBatchKeeper::Sorted() const {
    std::vector<BatchRecord> aSorted = m_aHeap;
    std::sort(aSorted.begin(), aSorted.end(), Better);
    return aSorted;
}

}  // namespace engine
