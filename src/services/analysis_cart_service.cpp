/*
 * Keeps the list of collected animals in memory and turns it into text for a mail link. Adding,
 * finding and removing all compare lower-cased names, so they agree on what counts as the same
 * animal. The changed signal goes out once the list has been altered, and calls that alter nothing
 * stay silent.
 */
#include "services/analysis_cart_service.h"

#include "l10n/texts/controls_texts.h"
#include "models/name_key.h"

#include <algorithm>

namespace sorvane {

bool AnalysisCartService::contains(const QString &name) const
{
    const QString key = lowerCasedName(name);
    return std::any_of(m_entries.begin(), m_entries.end(),
                       [&](const AnalysisCartEntry &e) { return lowerCasedName(e.name) == key; });
}

void AnalysisCartService::add(const AnalysisCartEntry &entry)
{
    if (contains(entry.name))
        return;
    m_entries.push_back(entry);
    emit changed();
}

void AnalysisCartService::remove(const QString &name)
{
    const QString key = lowerCasedName(name);
    const auto end = std::remove_if(m_entries.begin(), m_entries.end(),
                                    [&](const AnalysisCartEntry &e) { return lowerCasedName(e.name) == key; });
    // The kept entries are only shifted forward here; an unmoved end means no name matched, so
    // nothing is erased or signalled.
    if (end == m_entries.end())
        return;
    m_entries.erase(end, m_entries.end());
    emit changed();
}

void AnalysisCartService::clear()
{
    if (m_entries.empty())
        return;
    m_entries.clear();
    emit changed();
}

QString AnalysisCartService::buildShareText() const
{
    // Spanish in both languages, as the cart is.
    QString text = texts::controls::cartShareHeading.in(Language::es) + u'\n';
    for (const AnalysisCartEntry &e : m_entries) {
        text += QStringLiteral("- ") + e.name;
        if (!e.note.isEmpty())
            text += QStringLiteral("  (") + e.note + u')';
        text += u'\n';
    }
    return text;
}

QUrl AnalysisCartService::shareUrl() const
{
    // Percent-encoded as a URI component: every reserved character is escaped.
    const QByteArray body = QUrl::toPercentEncoding(buildShareText());
    // The body is already encoded: a line break arrives as %0A and an ampersand in a note as %26.
    return QUrl::fromEncoded("mailto:?body=" + body, QUrl::StrictMode);
}

} // namespace sorvane
