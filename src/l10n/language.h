#pragma once

#include <QString>
#include <QStringView>

namespace sorvane {

// The two interface languages. Spanish is the default; English is shown only
// when chosen.
enum class Language { es, en };

// The English text in English, the Spanish one otherwise.
inline QString pick(Language language, QStringView es, QStringView en)
{
    return (language == Language::en ? en : es).toString();
}

} // namespace sorvane
