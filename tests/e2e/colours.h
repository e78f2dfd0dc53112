// The colours a user sees, by colour scheme (0 "blue", 1 "pink", 2 "3x3w"), as R, G, B.
#pragma once

#include "tests/e2e/image.h"

namespace e2e {

struct CSchemeColours {
    CColor background;  // the view behind the board
    CColor separator;   // lines between the boxes
    CColor figure;      // givens, palette, property lines
    CColor highlight;   // the eye catcher's digit
    CColor cellBack;    // a cell window's tile
    CColor cellInner;   // the raised tile's inner rectangle
    CColor cellFigure;  // figures and candidates in a cell window
    CColor cellHover;   // the hovered figure or candidate
};

inline const CSchemeColours g_aSchemes[3] = {
    {{240, 240, 255},
     {200, 200, 200},
     {32, 32, 128},
     {255, 128, 64},
     {225, 235, 235},
     {210, 230, 235},
     {96, 96, 191},
     {255, 128, 64}},
    {{255, 230, 230},
     {255, 200, 200},
     {128, 64, 64},
     {0, 0, 255},
     {245, 225, 220},
     {230, 210, 210},
     {200, 64, 64},
     {0, 0, 255}},
    {{255, 255, 255},
     {0, 0, 0},
     {80, 70, 130},
     {255, 128, 64},
     {238, 238, 238},
     {250, 250, 250},
     {80, 70, 200},
     {255, 128, 64}},
};

inline const CColor g_clrTintedBox{225, 225, 255};    // scheme "3x3w": corner and centre boxes
inline const CColor g_clrLightYellow{255, 255, 200};  // marked digits, empty printed squares
inline const CColor g_clrDimmed{240, 240, 240};       // palette with the eye catcher off
inline const CColor g_clrBandTile{240, 240, 240};     // scheme "3x3w": a cell window's tile in a band

}  // namespace e2e
