/*
 * Checks which roster entries are offered as stallions and mares once a parent is picked, and the
 * F and EG given for the foal of two entries. The fixture holds a graph with the roster and a
 * table with the F of each pair; the two are linked by identifier. Lists and lookups hand round
 * pointers to roster entries, so the fixture has to outlive them.
 */
#include "models/pedigree_tree_choices.h"
#include "support/gtest_qt_printers.h"
#include "support/pedigree_graph_builder.h"

#include <QStringList>

#include <cmath>

#include <gtest/gtest.h>

namespace sorvane {
namespace {

using namespace Qt::StringLiterals;

// Roster: stallions Sol (s1) and Viento (s2), mares Luna (m1), Brisa (m2) and
// Alba (m3, no pair at all), and Nube without an identifier. The table pairs
// Sol with Luna and Brisa, and Viento with Brisa only.
struct Herd
{
    PedigreeGraph graph;
    PedigreeCrossTable table;

    Herd()
    {
        test::GraphBuilder g;
        // The rows are deliberately not in name order, so a list sorted by name cannot come out
        // right just by keeping this order.
        const struct
        {
            const char16_t *name;
            std::optional<QString> xid;
            std::optional<double> eg;
        } rows[] = {
            {u"Viento", u"s2"_s, 3.0}, {u"Luna", u"m1"_s, 4.5}, {u"Sol", u"s1"_s, 5.0},
            {u"Brisa", u"m2"_s, {}},   {u"Alba", u"m3"_s, 2.0}, {u"Nube", {}, 1.0},
        };
        for (const auto &row : rows) {
            const int node = g.add(QString::fromUtf16(row.name));
            g.addRoster(node, {}, row.eg, row.xid);
        }
        graph = g.build();
        // The values run mare by mare, with one entry per stallion. Brisa is mare 1 and Viento
        // stallion 1, counted from 0, so their value is at 1 * 2 + 1 = 3, which is 0.08. NAN marks
        // a pair without a value.
        table = PedigreeCrossTable({u"m1"_s, u"m2"_s, u"m3"_s}, {u"Luna"_s, u"Brisa"_s, u"Alba"_s}, {u"s1"_s, u"s2"_s},
                                   {u"Sol"_s, u"Viento"_s}, {0.05, NAN, 0.02, 0.08, NAN, NAN});
    }

    // The pointer leads into this fixture's own graph; an unknown name gives nullptr.
    const PedigreeRosterEntry *entry(const QString &name) const
    {
        for (const PedigreeRosterEntry &e : graph.roster()) {
            if (e.name == name)
                return &e;
        }
        return nullptr;
    }
};

QStringList names(const treeChoices::Entries &entries)
{
    QStringList list;
    for (const PedigreeRosterEntry *e : entries)
        list << e->name;
    return list;
}

TEST(TreeChoices, ListsNarrowToPartnersWithAValue)
{
    const Herd h;
    const treeChoices::Entries byName = treeChoices::rosterByName(h.graph);
    EXPECT_EQ(names(byName), (QStringList{u"Alba"_s, u"Brisa"_s, u"Luna"_s, u"Nube"_s, u"Sol"_s, u"Viento"_s}));

    // Alba has an identifier but no value with either stallion, so she is not offered even when
    // nothing is picked.
    const struct
    {
        const char *what;
        const char16_t *picked; // nullptr: nothing picked
        QStringList stallions;
        QStringList mares;
    } cases[] = {
        {"nothing picked", nullptr, {u"Sol"_s, u"Viento"_s}, {u"Brisa"_s, u"Luna"_s}},
        {"Luna picked as dam", u"Luna", {u"Sol"_s}, {u"Brisa"_s, u"Luna"_s}},
        {"Brisa picked as dam", u"Brisa", {u"Sol"_s, u"Viento"_s}, {u"Brisa"_s, u"Luna"_s}},
        {"Viento picked as sire", u"Viento", {u"Sol"_s, u"Viento"_s}, {u"Brisa"_s}},
        {"a parent without an identifier narrows nothing", u"Nube", {u"Sol"_s, u"Viento"_s}, {u"Brisa"_s, u"Luna"_s}},
    };
    for (const auto &c : cases) {
        const PedigreeRosterEntry *picked = c.picked ? h.entry(QString::fromUtf16(c.picked)) : nullptr;
        // The first letter of the identifier tells mares from stallions in this fixture. A picked
        // parent is passed only to the list of the other sex, so picking Luna leaves the mares as
        // they were. Nube has no identifier and goes to both lists, where it must change nothing.
        const bool pickedIsMare = picked && picked->xid && picked->xid->startsWith(u'm');
        const bool pickedIsSire = picked && picked->xid && picked->xid->startsWith(u's');
        EXPECT_EQ(names(treeChoices::stallions(byName, h.table, pickedIsSire ? nullptr : picked)), c.stallions)
            << c.what;
        EXPECT_EQ(names(treeChoices::mares(byName, h.table, pickedIsMare ? nullptr : picked)), c.mares) << c.what;
    }
}

TEST(TreeChoices, FoalFAndEquivalentGenerations)
{
    const Herd h;
    const auto *sol = h.entry(u"Sol"_s);
    const auto *viento = h.entry(u"Viento"_s);
    const auto *luna = h.entry(u"Luna"_s);
    const auto *brisa = h.entry(u"Brisa"_s);
    const auto *nube = h.entry(u"Nube"_s);

    EXPECT_EQ(treeChoices::foalF(h.table, sol, luna), 0.05);
    EXPECT_EQ(treeChoices::foalF(h.table, viento, brisa), 0.08);
    EXPECT_EQ(treeChoices::foalF(h.table, viento, luna), std::nullopt); // no value in the table
    EXPECT_EQ(treeChoices::foalF(h.table, nube, luna), std::nullopt); // no identifier
    EXPECT_EQ(treeChoices::foalF(h.table, sol, nullptr), std::nullopt);

    // The foal is one generation further than the mean of its parents: 1 + 9.5 / 2 = 5.75. If
    // either EG is unknown there is no result, not a figure from one parent.
    EXPECT_EQ(treeChoices::foalEg(sol, luna), 1 + (5.0 + 4.5) / 2);
    EXPECT_EQ(treeChoices::foalEg(sol, brisa), std::nullopt); // Brisa has no EG
    EXPECT_EQ(treeChoices::foalEg(nullptr, luna), std::nullopt);
}

} // namespace
} // namespace sorvane
