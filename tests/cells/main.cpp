// The cell windows' GUI test program: GoogleTest first (listing the tests needs no display),
// then wx on the display of its own, with every wx assert failing the test.
#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/init.h>
#include <wx/log.h>

#include <cstdio>

namespace {

void FailOnAssert(const wxString& strFile, int nLine, const wxString& strFunction,
                  const wxString& strCondition, const wxString& strMessage) {
    ADD_FAILURE_AT(strFile.utf8_str(), nLine)
        << "wx assert in " << strFunction.utf8_str() << ": " << strCondition.utf8_str() << " "
        << strMessage.utf8_str();
}

class CTestApp : public wxApp {
public:
    bool OnInit() override { return true; }
};

}  // namespace

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    if (::testing::GTEST_FLAG(list_tests)) return RUN_ALL_TESTS();
    wxApp::SetInstance(new CTestApp);
    int nWxArgc = 1;
    if (!wxEntryStart(nWxArgc, argv)) {
        std::fprintf(stderr, "wx could not start (no display?)\n");
        return 1;
    }
    wxSetAssertHandler(FailOnAssert);
    delete wxLog::SetActiveTarget(new wxLogStderr);
    wxTheApp->CallOnInit();
    int nResult = RUN_ALL_TESTS();
    wxTheApp->OnExit();
    wxEntryCleanup();
    return nResult;
}
