#pragma once

#include "Extended.h"

// Checks ToFigure on a canonical extended value against the Figure format itself: a
// value that rounds, at 40 significant bits with ties away from zero, to 2^127 or beyond
// (or that is infinite or not a number) raises EOverflow; one that rounds below 2^-128
// gives the zero Figure; any other gives the nearest Figure, a tie the larger magnitude.
void CheckToFigure(Extended value);
