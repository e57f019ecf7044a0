#include "Figure.h"

Figure ToFigure(Extended) { return {}; }

Extended FromFigure(Figure) { return 0; }
