#include "data/ranking_sort_names.h"

#include <array>

namespace sorvane {

namespace {

// Each Latin-1 character lower-cased, as QString::toLower gives it (a single
// Latin-1 character for every one of them).
const std::array<char16_t, 256> &latin1Lower()
{
    static const std::array<char16_t, 256> table = [] {
        std::array<char16_t, 256> lower{};
        for (char16_t c = 0; c < 256; ++c) {
            const QString lowered = QString(QChar(c)).toLower();
            lower[c] = lowered.size() == 1 && lowered.front().unicode() < 256 ? lowered.front().unicode() : 0xFFFF;
        }
        return lower;
    }();
    return table;
}

} // namespace

void RankingSortNames::add(QStringView name)
{
    const std::array<char16_t, 256> &lower = latin1Lower();
    const qsizetype begin = m_text.size();
    m_text.resize(begin + name.size());
    char16_t *out = reinterpret_cast<char16_t *>(m_text.data()) + begin;
    const char16_t *in = name.utf16();
    for (qsizetype i = 0; i < name.size(); ++i) {
        const char16_t c = in[i];
        const char16_t lowered = c < 256 ? lower[c] : 0xFFFF;
        if (lowered == 0xFFFF) {
            // Beyond Latin-1: full Unicode lower-casing, which may also change the length.
            m_text.resize(begin);
            m_text.append(name.toString().toLower());
            break;
        }
        out[i] = lowered;
    }
    m_ends.push_back(m_text.size());
}

QStringView RankingSortNames::at(std::size_t i) const
{
    const qsizetype begin = i == 0 ? 0 : m_ends[i - 1];
    return QStringView(m_text).sliced(begin, m_ends[i] - begin);
}

} // namespace sorvane
