// The import text's reduction alone on arbitrary bytes, against the plain rule written out: every
// cell character gives one cell, everything else is dropped. No game is made, so it runs fast.
#include <cstdint>
#include <string>

#include "document/doc_sudoku.h"
#include "fuzz/fuzz_check.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* pData, size_t nSize) {
    const std::string strText(reinterpret_cast<const char*>(pData), nSize);
    const std::string strCells = CDocSuDoKu::ReduceImportText(strText);
    size_t nOut = 0;
    for (char ch : strText) {
        char cExpected = 0;
        if (ch == '.' || ch == 'x' || ch == 'X' || ch == '?' || ch == '0')
            cExpected = '0';
        else if (ch >= '1' && ch <= '9')
            cExpected = ch;
        if (cExpected == 0) continue;
        Check(nOut < strCells.size() && strCells[nOut] == cExpected,
              "each cell character gives its cell, in order");
        ++nOut;
    }
    Check(nOut == strCells.size(), "nothing but the cell characters is kept");
    return 0;
}
