#include "cells/shield_globals.h"

bool g_bShowCandidates = false;
int g_nColorScheme = 2;

// Entry 0 is the choice of no mark; its colour is never painted. "blue" is cyan.
const CNamedColor g_aNamedColors[NAMED_COLORS] = {
    {"none", 0xF0F0F0},   {"white", 0xFFFFFF}, {"red", 0x0000FF},
    {"orange", 0x00AAFF}, {"green", 0x00FF00}, {"blue", 0xFFFF00},
};
