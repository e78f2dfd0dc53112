// The web link: its painted pieces, the link's hit area, the click, its failure message and the
// pointer.
#include <gtest/gtest.h>
#include <wx/dcmemory.h>

#include "cells/wnd_weblink.h"
#include "tests/cells/cells_fixture.h"

namespace {

// Drives a real link control on the test canvas and reads back what the fake platform recorded.
// Render paints it into a bitmap, and that painting is what gives m_rcLink its area, so tests that
// aim at the link render first and then take their points from the rectangle. Click sends a press
// and a release through the fixture's Mouse, and Opened lists the addresses handed to the shell.
class Weblink : public CCellsTest {
protected:
    void SetUp() override {
        CCellsTest::SetUp();
        m_pLink = new CWndWeblink;
        m_pLink->SetLink("visit ", "www.example.com", " for updates!",
                         "https://www.example.com/en/updates/index.php?version=3c");
        ASSERT_TRUE(m_pLink->Create(m_pCanvas, 1, wxRect(100, 580, 300, 16)));
    }
    wxImage Render() {
        wxBitmap bitmap(300, 16, 24);
        {
            // The inner scope destroys the DC, which releases the bitmap, before ConvertToImage
            // reads its pixels.
            wxMemoryDC dc(bitmap);
            m_pLink->Paint(dc);
        }
        return bitmap.ConvertToImage();
    }
    void Click(wxPoint pt, wxEventType type = wxEVT_LEFT_DOWN) {
        Mouse(*m_pLink, type, pt, true);
        Mouse(*m_pLink, wxEVT_LEFT_UP, pt);
    }
    const std::vector<std::string>& Opened() { return m_pPlatform->shell.opened; }
    CWndWeblink* m_pLink = nullptr;
};

TEST_F(Weblink, NothingReactsBeforeTheFirstPaint) {
    EXPECT_TRUE(m_pLink->m_rcLink.IsEmpty());
    for (int x = 0; x < 300; x += 7) Click(wxPoint(x, 5));
    EXPECT_TRUE(Opened().empty());
}

TEST_F(Weblink, PaintsThreePiecesAndOnlyTheBlueOneOpens) {
    const wxImage image = Render();
    // Taken only after Render: before a paint the rectangle is empty.
    const CRect rc = m_pLink->m_rcLink;
    EXPECT_GT(rc.left, 10);
    EXPECT_GT(rc.Width(), 30);
    EXPECT_EQ(0, rc.top);
    EXPECT_GT(rc.bottom, 8);
    int nBlue = 0, nBlack = 0, nBlueOutside = 0;
    for (int y = 0; y < 16; ++y) {
        for (int x = 0; x < 300; ++x) {
            const int r = image.GetRed(x, y), g = image.GetGreen(x, y), b = image.GetBlue(x, y);
            // Only strong colours count, so a blended edge pixel such as (128, 128, 255) is
            // neither blue nor black and cannot upset the zero expected outside the link.
            if (r < 60 && g < 60 && b > 200) (rc.Contains(x, y) ? nBlue : nBlueOutside) += 1;
            if (r < 60 && g < 60 && b < 60) nBlack += !rc.Contains(x, y);
        }
    }
    EXPECT_GT(nBlue, 20);
    EXPECT_EQ(0, nBlueOutside);
    EXPECT_GT(nBlack, 20) << "prefix and suffix in the default colour";
    EXPECT_EQ(255, image.GetRed(299, 15));  // white behind

    // Left and top belong to the link, right and bottom do not: rc.right - 1 is the last column
    // that opens and rc.right already lies in the suffix.
    const struct {
        wxPoint pt;
        bool bOpens;
    } aCases[] = {
        {wxPoint(rc.left, 0), true},
        {wxPoint(rc.right - 1, rc.bottom - 1), true},
        {wxPoint(rc.left - 1, 3), false},  // prefix
        {wxPoint(rc.right, 3), false},     // suffix
        {wxPoint(rc.left + 3, rc.bottom), false},
    };
    for (const auto& c : aCases) {
        SCOPED_TRACE(testing::Message() << c.pt.x << "," << c.pt.y);
        // Cleared for each point, so the size below counts this click alone.
        m_pPlatform->shell.opened.clear();
        Click(c.pt);
        ASSERT_EQ(c.bOpens ? 1u : 0u, Opened().size());
        if (c.bOpens) {
            EXPECT_EQ("https://www.example.com/en/updates/index.php?version=3c", Opened()[0]);
        }
    }
    EXPECT_TRUE(m_pPlatform->messageBox.shown.empty());
}

TEST_F(Weblink, AQuickDoubleClickOpensOnce) {
    Render();
    const wxPoint pt(m_pLink->m_rcLink.left + 2, 4);
    Click(pt);
    // The second press of a quick double click comes as a double-click event instead of another
    // button-down, and it must not open the page again.
    Click(pt, wxEVT_LEFT_DCLICK);
    EXPECT_EQ(1u, Opened().size());
}

TEST_F(Weblink, AFailureToOpenIsReported) {
    Render();
    m_pPlatform->shell.bSucceed = false;
    Click(wxPoint(m_pLink->m_rcLink.left + 2, 4));
    ASSERT_EQ(1u, m_pPlatform->messageBox.shown.size());
    EXPECT_EQ("Could not open the web page", m_pPlatform->messageBox.shown[0].strText);
    EXPECT_EQ("", m_pPlatform->messageBox.shown[0].strCaption) << "the application's title";
    EXPECT_EQ(platform::MB_OK, m_pPlatform->messageBox.shown[0].nType);
}

TEST_F(Weblink, AnEmptyLinkIsNotClickable) {
    // Replaces the fixture's text. The address is still set, so what keeps the clicks from opening
    // it is the zero-width area.
    m_pLink->SetLink("only text", "", "", "https://www.example.com/");
    Render();
    EXPECT_EQ(0, m_pLink->m_rcLink.Width());
    for (int x = 0; x < 300; x += 3) Click(wxPoint(x, 5));
    EXPECT_TRUE(Opened().empty());
}

TEST_F(Weblink, TheHandShowsOverTheLinkAndStaysUntilThePointerLeaves) {
    Render();
    const CRect rc = m_pLink->m_rcLink;
    Mouse(*m_pLink, wxEVT_MOTION, wxPoint(rc.left - 2, 4));
    EXPECT_FALSE(m_pLink->GetCursor().IsOk()) << "the prefix keeps the pointer it had";
    Mouse(*m_pLink, wxEVT_MOTION, wxPoint(rc.left + 2, 4));
    EXPECT_TRUE(m_pLink->GetCursor().IsOk());
    // Comparing the shared data shows that the window holds the very cursor kept in m_hCursor, not
    // just some valid one.
    EXPECT_TRUE(m_pLink->GetCursor().GetRefData() == m_pLink->m_hCursor.GetRefData());
    Mouse(*m_pLink, wxEVT_MOTION, wxPoint(rc.right + 5, 4));
    EXPECT_TRUE(m_pLink->GetCursor().GetRefData() == m_pLink->m_hCursor.GetRefData())
        << "the suffix keeps the hand";
    // Only leaving the window takes the hand away; moving on to the suffix did not.
    Mouse(*m_pLink, wxEVT_LEAVE_WINDOW, wxPoint(310, 4));
    EXPECT_FALSE(m_pLink->GetCursor().IsOk());
}

TEST_F(Weblink, RefusesTheKeyboardFocus) {
    EXPECT_FALSE(m_pLink->AcceptsFocus());
    EXPECT_FALSE(m_pLink->AcceptsFocusFromKeyboard());
}

}  // namespace
