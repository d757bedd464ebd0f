#pragma once

#include "models/pedigree_graph.h"

#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QString>

#include <initializer_list>
#include <optional>
#include <stdexcept>
#include <vector>

namespace sorvane::test {

// Builds a small pedigree graph by hand: parents are added before their
// foals, and each add gives back the new node's number. Parents are given by
// node number or by name; a name names the last node added under it.
class GraphBuilder
{
public:
    int add(const QString &name, int sire = -1, int dam = -1, QChar sex = u'?', int flags = 0,
            std::optional<int> born = {})
    {
        const int node = int(m_columns.sire.size());
        m_columns.append(name, born, sire, dam, flags, sex);
        m_nodes.insert(name, node);
        return node;
    }
    // A parent named before it was added is a slip in the fixture, not a case
    // of unknown parentage: leave the name empty for that.
    int add(const QString &name, const QString &sire, const QString &dam = {}, std::optional<int> born = {})
    {
        return add(name, parentNamed(sire), parentNamed(dam), u'?', 0, born);
    }
    // The node added under the name, or -1.
    int operator[](const QString &name) const { return m_nodes.value(name, -1); }
    std::vector<int> nodes(std::initializer_list<QString> names) const
    {
        std::vector<int> result;
        for (const QString &name : names)
            result.push_back((*this)[name]);
        return result;
    }

    // Sets a parent after the fact, for the loops that only bad data makes.
    void setSire(int node, int sire) { m_columns.sire[std::size_t(node)] = sire; }
    void addFounder(int node, const QString &name) { m_columns.founder.insert(node, name); }
    void addRoster(int node, std::optional<double> f = {}, std::optional<double> eg = {},
                   std::optional<QString> xid = {}, std::optional<int> maxGen = {})
    {
        PedigreeRosterEntry entry;
        entry.node = node;
        entry.name = nameOf(node);
        entry.born = m_columns.born[std::size_t(node)] == PedigreeGraph::kUnknownYear
            ? std::nullopt
            : std::optional<int>(m_columns.born[std::size_t(node)]);
        entry.f = f;
        entry.eg = eg;
        entry.maxGen = maxGen;
        entry.xid = xid;
        m_columns.roster.push_back(std::move(entry));
    }
    void setBuild(const QString &build) { m_columns.backboneBuild = build; }
    PedigreeGraph build() const { return PedigreeGraph(m_columns); }

private:
    int parentNamed(const QString &name) const
    {
        if (name.isEmpty())
            return -1;
        const int node = (*this)[name];
        if (node < 0)
            throw std::invalid_argument("the parent " + name.toStdString() + " is added after its foal");
        return node;
    }
    QString nameOf(int node) const
    {
        const quint32 begin = node == 0 ? 0 : m_columns.nameEnd[std::size_t(node) - 1];
        return QString::fromUtf8(m_columns.nameText.mid(begin, m_columns.nameEnd[std::size_t(node)] - begin));
    }

    PedigreeGraph::Columns m_columns;
    QHash<QString, int> m_nodes;
};

// The graph written as pedigree_graph.json, for fixtures that load it.
inline QByteArray toJson(const PedigreeGraph &graph)
{
    QJsonArray ids, names, born, sires, dams, flags;
    for (int node = 0; node < graph.n(); ++node) {
        ids << QString::number(node);
        names << graph.name(node);
        born << (graph.born(node) ? QJsonValue(*graph.born(node)) : QJsonValue());
        sires << (graph.sire(node) < 0 ? QJsonValue() : QJsonValue(graph.sire(node)));
        dams << (graph.dam(node) < 0 ? QJsonValue() : QJsonValue(graph.dam(node)));
        flags << graph.flags(node);
    }
    QJsonArray idx, f, eg, maxGen, xid;
    const auto optional = [](const auto &value) { return value ? QJsonValue(*value) : QJsonValue(); };
    for (const PedigreeRosterEntry &entry : graph.roster()) {
        idx << entry.node;
        f << optional(entry.f);
        eg << optional(entry.eg);
        maxGen << optional(entry.maxGen);
        xid << optional(entry.xid);
    }
    QJsonObject founders;
    for (auto it = graph.founders().cbegin(); it != graph.founders().cend(); ++it)
        founders.insert(QString::number(it.key()), it.value());
    QJsonObject root{{QStringLiteral("format"), QStringLiteral("pedigree_graph/1")},
                     {QStringLiteral("n"), graph.n()},
                     {QStringLiteral("id"), ids},
                     {QStringLiteral("name"), names},
                     {QStringLiteral("born"), born},
                     {QStringLiteral("sire"), sires},
                     {QStringLiteral("dam"), dams},
                     {QStringLiteral("flags"), flags},
                     {QStringLiteral("sex"), graph.sexCodes()},
                     {QStringLiteral("founder"), founders},
                     {QStringLiteral("roster"),
                      QJsonObject{{QStringLiteral("idx"), idx},
                                  {QStringLiteral("f"), f},
                                  {QStringLiteral("eg"), eg},
                                  {QStringLiteral("max_gen"), maxGen},
                                  {QStringLiteral("xid"), xid}}}};
    if (graph.backboneBuild())
        root.insert(QStringLiteral("source"), QJsonObject{{QStringLiteral("backbone_build"), *graph.backboneBuild()}});
    return QJsonDocument(root).toJson(QJsonDocument::Compact);
}

} // namespace sorvane::test
