/*
 * Turns one row of the priority table into the strings and coloured chips of its card. The row
 * supplies its values as text by column, and only the chips' wording depends on the language
 * passed in. The result holds its own strings, so a change of language means calling make again.
 */
#include "screens/priority/priority_row_data.h"

#include "l10n/texts/priority_texts.h"
#include "models/genotyping_priority.h"
#include "models/palette.h"

#include <QStringList>

namespace sorvane {

namespace {

// A card has one line for the name: line breaks in it read as spaces (a break at the end as nothing).
QString oneLine(const QString &text)
{
    QString line;
    line.reserve(text.size());
    bool pendingBreak = false;
    for (const QChar c : text) {
        const bool lineBreak = c == u'\n' || c == u'\r' || c == QChar(0x2028) || c == QChar(0x2029) || c == QChar(0x85);
        if (lineBreak) {
            pendingBreak = true;
            continue;
        }
        // The space is written only when a further character arrives, so a run of breaks gives one
        // space and leading breaks give none: "\nA\r\nB\n" becomes "A B".
        if (pendingBreak && !line.isEmpty())
            line += u' ';
        pendingBreak = false;
        line += c;
    }
    return line;
}

} // namespace

PriorityRowData PriorityRowData::make(const GenotypingPriorityRow &row, Language language)
{
    PriorityRowData d;
    d.rank = row.text(PriorityColumn::rank);
    d.name = oneLine(row.text(PriorityColumn::name));
    QStringList facts;
    // Empty parts are left out before joining, so a row with only one of the two shows no
    // separator.
    for (const PriorityColumn column : {PriorityColumn::sex, PriorityColumn::born}) {
        if (!row.text(column).isEmpty())
            facts << row.text(column);
    }
    d.facts = facts.join(QStringLiteral(" · "));
    d.chips.push_back({texts::priority::offspringWithPs.in(language, row.text(PriorityColumn::nProgenyPheno),
                                                           row.text(PriorityColumn::rankA)),
                       palette::cyanBlue});
    d.chips.push_back({texts::priority::recentFoals.in(language, row.text(PriorityColumn::nRecentFoals),
                                                       row.text(PriorityColumn::rankC)),
                       palette::caution});
    // The first two chips are on every card and this one is last, so a card has two or three.
    if (row.showsTcChip())
        d.chips.push_back(
            {texts::priority::tcOffspring.in(language, row.text(PriorityColumn::nProgenyTc)), palette::good});
    d.score = row.text(PriorityColumn::priorityScore);
    return d;
}

} // namespace sorvane
