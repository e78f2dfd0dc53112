/*
 * Finds a toolbar picture by walking a small fixed table of names and comparing each with the one
 * asked for. The pictures are the arrays from the included XPM files, so a new one needs its
 * include, a row in the table and its name in the header's list. The caller gets a pointer to that
 * shared data and must not free it.
 */
#include "resources/toolbar/toolbar_images.h"

#include <cstring>

#include "resources/toolbar/auto.xpm"
#include "resources/toolbar/blue.xpm"
#include "resources/toolbar/box3x3.xpm"
#include "resources/toolbar/candidates.xpm"
#include "resources/toolbar/configure.xpm"
#include "resources/toolbar/eye_catcher.xpm"
#include "resources/toolbar/new.xpm"
#include "resources/toolbar/open.xpm"
#include "resources/toolbar/pink.xpm"
#include "resources/toolbar/play.xpm"
#include "resources/toolbar/print.xpm"
#include "resources/toolbar/red_lines.xpm"
#include "resources/toolbar/redo.xpm"
#include "resources/toolbar/save.xpm"
#include "resources/toolbar/undo.xpm"

namespace resources {

const char* const* ToolbarXpm(const char* szName) {
    static const struct {
        const char* szName;
        const char* const* apszXpm;
    } aImages[] = {
        {"new", toolbar_new_xpm},
        {"open", toolbar_open_xpm},
        {"save", toolbar_save_xpm},
        {"print", toolbar_print_xpm},
        {"undo", toolbar_undo_xpm},
        {"redo", toolbar_redo_xpm},
        {"configure", toolbar_configure_xpm},
        {"play", toolbar_play_xpm},
        {"auto", toolbar_auto_xpm},
        {"candidates", toolbar_candidates_xpm},
        {"red_lines", toolbar_red_lines_xpm},
        {"blue", toolbar_blue_xpm},
        {"pink", toolbar_pink_xpm},
        {"box3x3", toolbar_box3x3_xpm},
        {"eye_catcher", toolbar_eye_catcher_xpm},
    };
    for (const auto& image : aImages) {
        // The null test comes first because strcmp may not be given null; a null name thus falls
        // through to the null result. The match is exact, so "Blue" does not find "blue".
        if (szName && std::strcmp(szName, image.szName) == 0) return image.apszXpm;
    }
    return nullptr;
}

}  // namespace resources
