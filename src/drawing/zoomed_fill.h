// The zoomed region fill (zoom ratio 5 and above, and the print preview): declared with the plain
// fill in drawing/plan_fill.h.
#pragma once
#include "drawing/plan_fill.h"
