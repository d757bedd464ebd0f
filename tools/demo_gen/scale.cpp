/*
 * Looks up one of three preset herd sizes by exact, case-sensitive name; any other name gives an
 * empty optional, and the presets keep the default years.
 */
#include "demo_gen/scale.h"

namespace sorvane::demo {

std::optional<Scale> scaleNamed(QStringView name)
{
    if (name == u"small")
        return Scale{"small", 60, 2500, 400, 2, 6, 12, 30, 1, 1, 150, 40, 800, 2};
    if (name == u"demo")
        return Scale{"demo", 300, 25000, 3000, 4, 20, 60, 250, 4, 3, 1200, 200, 3000, 8};
    if (name == u"large")
        return Scale{"large", 800, 200000, 20000, 6, 60, 120, 400, 8, 6, 5000, 600, 4000, 30};
    return std::nullopt;
}

} // namespace sorvane::demo
