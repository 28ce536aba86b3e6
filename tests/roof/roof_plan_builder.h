// The roof tests' plan builder lives in tests/support so that every test area can build a roof.
#pragma once
#include "support/roof_plan_builder.h"
