#pragma once

#include <QStringList>

#include <vector>

namespace sorvane {

// The glossary screen's sections, in order, with their entries in display order.
struct GlossarySection
{
    QString key;
    const char16_t *titleEs;
    const char16_t *titleEn;
    QStringList ids;
};

const std::vector<GlossarySection> &glossarySections();

} // namespace sorvane
