#pragma once

#include "models/mating_plan.h"

namespace sorvane::test {

// The plan solver in its plainest form, kept to check the program's solver
// against: the same successive shortest paths, but every free mare relaxed
// over every stallion on each path and the next stallion found by scanning
// them all. Both must give the same plan, ties included.
MatingPlanSolution solveMatingPlanByScanning(const MatingPlanProblem &problem);

} // namespace sorvane::test
