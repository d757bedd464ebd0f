#include "l10n/glossary.h"

#include <QHash>

namespace sorvane {

namespace {

using Index = QHash<QString, const PhenotypeInfo *>;

Index indexOf(const std::vector<PhenotypeInfo> &entries)
{
    Index index;
    for (const PhenotypeInfo &entry : entries)
        index.insert(entry.id, &entry);
    return index;
}

const PhenotypeInfo *find(const Index &index, QStringView id)
{
    const auto it = index.constFind(id.toString());
    return it == index.cend() ? nullptr : *it;
}

const Index &englishIndex()
{
    static const Index index = indexOf(englishGlossary());
    return index;
}

const Index &spanishIndex()
{
    static const Index index = indexOf(spanishGlossary());
    return index;
}

} // namespace

const PhenotypeInfo *spanishGlossaryEntry(QStringView id)
{
    return find(spanishIndex(), id);
}

const PhenotypeInfo *glossaryEntry(Language language, QStringView id)
{
    if (language == Language::en) {
        if (const PhenotypeInfo *entry = find(englishIndex(), id))
            return entry;
    }
    return spanishGlossaryEntry(id);
}

} // namespace sorvane
