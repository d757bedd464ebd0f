#include "data/ranking_sort_names.h"

#include <algorithm>

namespace sorvane {

void RankingSortNames::add(QStringView name)
{
    const bool ascii = std::all_of(name.begin(), name.end(), [](QChar c) { return c.unicode() < 0x80; });
    if (ascii) {
        // QString::toLower changes no ASCII character but A to Z.
        const qsizetype begin = m_text.size();
        m_text.resize(begin + name.size());
        QChar *out = m_text.data() + begin;
        for (const QChar c : name) {
            const char16_t u = c.unicode();
            *out++ = QChar(u >= u'A' && u <= u'Z' ? char16_t(u + (u'a' - u'A')) : u);
        }
    } else {
        // Full Unicode lower-casing, which may also change the length.
        m_text.append(name.toString().toLower());
    }
    m_ends.push_back(m_text.size());
}

QStringView RankingSortNames::at(std::size_t i) const
{
    const qsizetype begin = i == 0 ? 0 : m_ends[i - 1];
    return QStringView(m_text).sliced(begin, m_ends[i] - begin);
}

} // namespace sorvane
