#pragma once

// A small herd for the crossing screens: the mare "Alba" with twelve crosses
// (two with an affected-foal risk, one capped close relative, two tied
// scores, crosses without a BSI or a Sprinter value), the mare "Brisa" with
// one cross, the mare "Cometa" with none, a mare without MSTN, and a cross
// whose names match no herd record.

#include "support/herd_fixture.h"

namespace sorvane::test {

void crossingHerd(HerdFixture &herd);

} // namespace sorvane::test
