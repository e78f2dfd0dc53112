/*
 * Checks that the pictures built into the program are usable by wx. The toolbar's XPM pictures are
 * looked up by command name and measured, and the SVG icons are rendered at 48 by 48 and sampled
 * at a few pixels, so a drawing that parses but comes out blank is noticed as well.
 */
#include <gtest/gtest.h>
#include <wx/bitmap.h>
#include <wx/bmpbndl.h>
#include <wx/image.h>

#include "resources/embedded.h"
#include "resources/toolbar/toolbar_images.h"

namespace {

TEST(ToolbarImages, EveryCommandHasAnEighteenBySeventeenPicture) {
    for (const char* szName :
         {"new", "open", "save", "print", "undo", "redo", "configure", "play", "auto", "candidates",
          "red_lines", "blue", "pink", "box3x3", "eye_catcher"}) {
        const char* const* apszXpm = resources::ToolbarXpm(szName);
        // Stops the test here, because the bitmap constructor below reads through this pointer.
        ASSERT_NE(apszXpm, nullptr) << szName;
        wxBitmap bitmap(apszXpm);
        ASSERT_TRUE(bitmap.IsOk()) << szName;
        EXPECT_EQ(bitmap.GetWidth(), 18) << szName;
        EXPECT_EQ(bitmap.GetHeight(), 17) << szName;
    }
    EXPECT_EQ(resources::ToolbarXpm("no-such-command"), nullptr);
    EXPECT_EQ(resources::ToolbarXpm(nullptr), nullptr);
}

TEST(Icons, TheEmbeddedDrawingsRenderWithWx) {
    const struct {
        const char* szName;
        const char* szSvg;
    } aIcons[] = {{"program", resources::g_szAppIconSvg},
                  {"document", resources::g_szDocumentIconSvg}};
    for (const auto& icon : aIcons) {
        wxBitmapBundle bundle = wxBitmapBundle::FromSVG(icon.szSvg, wxSize(48, 48));
        ASSERT_TRUE(bundle.IsOk()) << icon.szName;
        wxImage image = bundle.GetBitmap(wxSize(48, 48)).ConvertToImage();
        ASSERT_EQ(image.GetWidth(), 48);
        // Both have the red solved cell in the middle of their board and a clear corner.
        EXPECT_GT(image.GetRed(24, 24 + (icon.szSvg == resources::g_szDocumentIconSvg ? 6 : 0)),
                  180)
            << icon.szName;
        // GetAlpha needs an alpha channel, so its presence is asserted first. The sampled corner
        // is the bottom left.
        ASSERT_TRUE(image.HasAlpha()) << icon.szName;
        EXPECT_EQ(image.GetAlpha(0, 47), 0) << icon.szName;
    }
}

}  // namespace
