#include "tests/reliability/sud_samples.h"

#include <cstring>

namespace {

// A puzzle with a unique solution, part of it played.
constexpr char GIVENS[] =
    "53..7....6..195....98....6.8...6...34..8.3..17...2...6.6....28....419..5....8..79";
constexpr char PLAYED[] =
    "..4...912.72...348...342.6.....5.7.2...1.2.9...3...5...1.537...2.7...6.3.45.....";

struct CMoveRecord {
    int32_t nRow, nCol, nValue;
};

void PutInt(std::vector<uint8_t>& out, int32_t n) {
    uint32_t u = static_cast<uint32_t>(n);
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(u >> (8 * i)));
}

int Digit(char ch) { return ch >= '1' && ch <= '9' ? ch - '0' : 0; }

std::vector<CMoveRecord> SomeHistory(int nCount) {
    std::vector<CMoveRecord> history;
    for (int k = 0; k < nCount; ++k) history.push_back({k % 9, (k * 7) % 9, k % 10});
    return history;
}

// nLevel 1 writes 5-byte cells; 2 and up the 18-byte cells with aux values and candidate flags.
// nMarker 0 writes none (only level 1 files may lack it).
std::vector<uint8_t> Encode(int nLevel, int32_t nMarker, int32_t nPos,
                            const std::vector<CMoveRecord>& history) {
    std::vector<uint8_t> out;
    if (nMarker != 0) PutInt(out, nMarker);
    for (int i = 0; i < 81; ++i) {
        const bool bGiven = GIVENS[i] != '.';
        PutInt(out, bGiven ? Digit(GIVENS[i]) : Digit(PLAYED[i]));
        out.push_back(bGiven ? 1 : 0);
        if (nLevel < 2) continue;
        PutInt(out, i % 5 == 0 ? i : 0);
        for (int d = 1; d <= 9; ++d) out.push_back((i + d) % 4 != 0 ? 1 : 0);
    }
    PutInt(out, nPos);
    PutInt(out, static_cast<int32_t>(history.size()));
    for (const CMoveRecord& move : history) {
        PutInt(out, move.nRow);
        PutInt(out, move.nCol);
        PutInt(out, move.nValue);
    }
    return out;
}

void SetInt(std::vector<uint8_t>& bytes, size_t nOffset, int32_t n) {
    std::vector<uint8_t> field;
    PutInt(field, n);
    std::memcpy(bytes.data() + nOffset, field.data(), 4);
}

}  // namespace

std::vector<CSudSample> ValidSudSamples() {
    return {
        {"level1-no-marker", Encode(1, 0, 3, SomeHistory(5))},
        {"level1-marker10", Encode(1, 10, 2, SomeHistory(4))},
        {"level2", Encode(2, 11, 6, SomeHistory(9))},
        {"level3", Encode(3, 12, 0, SomeHistory(2))},
        {"level2-full-history", Encode(2, 11, 1000, SomeHistory(1000))},
        {"level2-no-history", Encode(2, 11, 0, {})},
    };
}

std::vector<CSudSample> RejectedSudSamples() {
    std::vector<CSudSample> rejected;
    for (const CSudSample& sample : ValidSudSamples()) {
        for (size_t nLength : {size_t{1}, size_t{4}, size_t{200}, sample.bytes.size() - 13,
                               sample.bytes.size() - 1}) {
            if (nLength == 0 || nLength >= sample.bytes.size()) continue;
            rejected.push_back({sample.strName + "-cut" + std::to_string(nLength),
                                {sample.bytes.begin(), sample.bytes.begin() + static_cast<long>(nLength)}});
        }
    }
    // Offsets in a level 2 file with marker: cell i's digit at 4 + 18 i, the history after the cells.
    const std::vector<uint8_t> level2 = Encode(2, 11, 1, SomeHistory(3));
    const size_t nHistory = 4 + 81 * 18;
    auto with = [&level2](size_t nOffset, int32_t n) {
        std::vector<uint8_t> bytes = level2;
        SetInt(bytes, nOffset, n);
        return bytes;
    };
    rejected.push_back({"digit-10", with(4 + 18 * 40, 10)});
    rejected.push_back({"digit-minus1", with(4 + 18 * 80, -1)});
    rejected.push_back({"count-1001", with(nHistory + 4, 1001)});
    rejected.push_back({"count-minus1", with(nHistory + 4, -1)});
    rejected.push_back({"pos-past-count", with(nHistory, 4)});
    rejected.push_back({"pos-minus1", with(nHistory, -1)});
    rejected.push_back({"history-row-9", with(nHistory + 8, 9)});
    rejected.push_back({"history-col-minus1", with(nHistory + 8 + 4, -1)});
    rejected.push_back({"history-value-10", with(nHistory + 8 + 8 + 12, 10)});
    std::vector<uint8_t> level1 = Encode(1, 0, 0, {});
    SetInt(level1, 0, -5);
    rejected.push_back({"level1-first-digit-minus5", level1});
    return rejected;
}
