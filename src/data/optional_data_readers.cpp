/*
 * Turns the bytes or text of the optional data files into their models and words the summaries for
 * the log. The two pedigree files arrive enciphered and go through decodeAssetBytes before their
 * model parses the text, while the other two readers expect text that is already decoded. Failures
 * leave as exceptions for the caller to handle.
 */
#include "data/optional_data_readers.h"

#include "data/asset_cipher.h"
#include "json/json_reader.h"

namespace sorvane {

namespace {

// The stage is set before its step starts, so after an exception it still names the step that
// failed. Callers that don't need it pass null.
void setStage(std::string *stage, const char *text)
{
    if (stage)
        *stage = text;
}

} // namespace

PedigreeGraph parsePedigreeGraph(QByteArray bytes, const DataKey &key, std::string *stage)
{
    setStage(stage, "deciphering");
    QByteArray text = decodeAssetBytes(std::move(bytes), key);
    setStage(stage, "reading the JSON into the graph");
    return PedigreeGraph::fromJson(std::move(text));
}

PedigreeCrossTable parsePedigreeCrosses(QByteArray bytes, const DataKey &key, std::string *stage)
{
    setStage(stage, "deciphering");
    QByteArray text = decodeAssetBytes(std::move(bytes), key);
    setStage(stage, "reading the JSON into the table");
    return PedigreeCrossTable::fromJson(std::move(text));
}

Structure readStructure(const QByteArray &jsonText)
{
    // The file name is passed along only to identify the source of the text; no file is opened
    // here.
    const auto document = json::Document::parse(jsonText, kStructureFile);
    return Structure::fromJson(document.rootObject());
}

GenotypingPriority readGenotypingPriority(const QByteArray &jsonText)
{
    const auto document = json::Document::parse(jsonText, kGenotypingPriorityFile);
    return GenotypingPriority::fromJson(document.rootObject());
}

QString pedigreeGraphSummary(const PedigreeGraph &graph)
{
    return QStringLiteral("%1 nodes, %2 roster").arg(graph.n()).arg(graph.roster().size());
}

QString pedigreeCrossesSummary(const PedigreeCrossTable &table)
{
    return QStringLiteral("loaded %1 pairs (%2 mares x %3 stallions)")
        .arg(table.pairCount())
        .arg(table.mareCount())
        .arg(table.stallionCount());
}

} // namespace sorvane
