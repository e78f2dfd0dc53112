// The end-to-end tests: each test process starts the real program on an X display of its own.
// The outside tools they drive it with must be there, or nothing can be tested.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>

#include "tests/e2e/process.h"

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    if (testing::GTEST_FLAG(list_tests)) return RUN_ALL_TESTS();
    struct {
        const char* szTool;
        const char* szPackage;
    } aTools[] = {{"xdotool", "xdotool"}, {"pdftoppm", "poppler-utils"}};
    for (const auto& tool : aTools)
        if (!e2e::HaveTool(tool.szTool)) {
            std::fprintf(stderr,
                         "%s is missing: install the Debian package %s "
                         "(bash scripts/install-deps.sh does)\n",
                         tool.szTool, tool.szPackage);
            return 1;
        }
    return RUN_ALL_TESTS();
}
