#pragma once

// Crosses for the tests: a small herd for the crossing screens, the mare
// "Alba" with twelve crosses (two with an affected-foal risk, one capped close
// relative, two tied scores, crosses without a BSI or a Sprinter value), the
// mare "Brisa" with one cross, the mare "Cometa" with none, a mare without
// MSTN, and a cross whose names match no herd record; and single crosses from
// a few JSON members.

#include "data/data_file_readers.h"
#include "models/cross_result.h"
#include "support/herd_fixture.h"

namespace sorvane::test {

void crossingHerd(HerdFixture &herd);

// A cross of "S" × "M" with score 50 and the given members (each after a comma).
inline CrossResult crossWith(const QByteArray &members)
{
    return readCrosses(QByteArray(R"([{"stallion":"S","mare":"M","score":50)") + members + "}]").front();
}

} // namespace sorvane::test
