#pragma once

// The readers of the optional data files and of the genotyping priority list.
// Start-up, the repository's own loaders and the data-checking tool share them.

#include "data/data_key.h"
#include "models/genotyping_priority.h"
#include "models/pedigree_cross_table.h"
#include "models/pedigree_graph.h"
#include "models/structure.h"

#include <QByteArray>

#include <string>

namespace sorvane {

inline constexpr char kPedigreeGraphFile[] = "pedigree_graph.json";
inline constexpr char kPedigreeCrossesFile[] = "pedigree_crosses.json";
inline constexpr char kStructureFile[] = "structure.json";
inline constexpr char kGenotypingPriorityFile[] = "genotyping_priority.json";

// Decipher the file's bytes and build the model. These two files are the
// largest, so their callers run them on a worker thread; the bytes are
// released as soon as they are deciphered. stage, when given, names the step
// in progress for the failure log.
PedigreeGraph parsePedigreeGraph(QByteArray bytes, const DataKey &key, std::string *stage = nullptr);
PedigreeCrossTable parsePedigreeCrosses(QByteArray bytes, const DataKey &key, std::string *stage = nullptr);

// From the decoded JSON text; throw DataFormatError on any problem.
Structure readStructure(const QByteArray &jsonText);
// Throws unless the text is JSON with an object at the top.
GenotypingPriority readGenotypingPriority(const QByteArray &jsonText);

// The log lines of a loaded graph or table.
QString pedigreeGraphSummary(const PedigreeGraph &graph);
QString pedigreeCrossesSummary(const PedigreeCrossTable &table);

} // namespace sorvane
