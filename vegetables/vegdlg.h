// The state the Vegetable Selection dialog (VEGDLGPROC) keeps between its messages.
#pragma once
#include "win16.h"

inline constexpr int cchBugBuf = 25;

extern int16_t bbm;              // the picture index (szBugbmp) of the pest picture; 0: none
extern char szBugBuf[cchBugBuf]; // the name of the picture to paint; kept across openings
