/*
 * Checks a data folder by loading, decoding and parsing the files named in a fixed table, then
 * prints a line for each and a closing verdict. Each table row holds a function that turns a
 * file's text into a short summary and throws when the text is unusable, so one catch block can
 * sort failures into those that decide the exit status and those that are only reported. The app
 * config row leaves its result in a local variable that the structure row reads later, so the
 * order of the rows matters.
 */
#include "check_command.h"

#include "key_source.h"

#include "data/asset_cipher.h"
#include "data/asset_loader.h"
#include "data/asset_store.h"
#include "json/data_error.h"
#include "data/data_file_readers.h"
#include "data/optional_data_readers.h"
#include "models/number_format.h"

#include <QDir>
#include <QFileInfo>

#include <functional>

namespace sorvane::tool {

namespace {

// Joins a grouped number and the noun as given, with no singular form, so a caller may also pass a
// phrase such as "PCR only".
QString count(std::size_t n, const char *noun)
{
    return fmt::grouped(std::int64_t(n)) + u' ' + QLatin1StringView(noun);
}

// Rows are filled by position in runCheck, so the order of the fields matters. A row with required
// set to false needs a fallback text, because the report prints it when the file fails.
struct FileCheck
{
    const char *fileName;
    bool required;
    // Builds the records and describes them; throws on any error.
    std::function<QString(const QByteArray &)> summarize;
    // For an optional file: what the program does instead when it fails.
    const char *fallback = nullptr;
};

QString summarizeHorses(const QByteArray &text)
{
    const auto horses = readHorses(text);
    // Four independent tallies: each test adds 0 or 1, and one horse can count in several, so they
    // need not add up to the total.
    std::size_t stallions = 0, mares = 0, genotyped = 0, pcrOnly = 0;
    for (const Horse &h : horses) {
        stallions += h.isStallion();
        mares += h.isMare();
        genotyped += h.hasArrayGenomics();
        pcrOnly += h.isPcrMstnOnly();
    }
    return count(horses.size(), "horses")
        + QStringLiteral(" (%1, %2; %3, %4)")
              .arg(count(stallions, "stallions"), count(mares, "mares"), count(genotyped, "chip"),
                   count(pcrOnly, "PCR only"));
}

QString summarizeBreed(const QByteArray &text)
{
    const auto groups = readBreed(text);
    std::size_t horses = 0, sires = 0, dams = 0, offspring = 0;
    for (const BreedGroup &g : groups) {
        horses += g.horses.size();
        sires += g.sires.size();
        dams += g.dams.size();
        // Goes through both card lists by pointer, which avoids copying them. Rows are counted,
        // not distinct animals: a sire card with 3 offspring and a dam card with 2 give 5, even if
        // a foal is on both.
        for (const auto *cards : {&g.sires, &g.dams}) {
            for (const ProgenitorCard &c : *cards)
                offspring += c.offspring.size();
        }
    }
    return count(groups.size(), "groups")
        + QStringLiteral(" (%1, %2, %3, %4)")
              .arg(count(horses, "horses"), count(sires, "sire cards"), count(dams, "dam cards"),
                   count(offspring, "offspring rows"));
}

QString summarizeCareers(const QByteArray &text)
{
    const auto careers = readCareers(text);
    std::size_t withPs = 0;
    for (const CareerStats &c : careers)
        withPs += c.ps.has_value();
    return count(std::size_t(careers.size()), "careers") + QStringLiteral(" (%1)").arg(count(withPs, "with PS"));
}

QString summarizeCrosses(const QByteArray &text)
{
    const auto crosses = readCrosses(text);
    std::size_t related = 0;
    // The presence test comes first because gate is read through relationship; a cross without one
    // adds 0.
    for (const CrossResult &c : crosses)
        related += c.relationship && c.relationship->gate;
    return count(crosses.size(), "crosses") + QStringLiteral(" (%1)").arg(count(related, "with a relationship note"));
}

QString summarizePedigreeGraph(const QByteArray &text)
{
    const PedigreeGraph graph = PedigreeGraph::fromJson(text);
    QString line =
        count(std::size_t(graph.n()), "nodes") + QStringLiteral(", ") + count(graph.roster().size(), "roster rows");
    std::size_t withXid = 0;
    for (const PedigreeRosterEntry &e : graph.roster())
        withXid += e.xid.has_value();
    line += QStringLiteral(" (%1)").arg(count(withXid, "with a pedigree crosses id"));
    // The build is optional in the graph, so the line simply ends earlier when there is none.
    if (graph.backboneBuild())
        line += QStringLiteral("; build %1").arg(*graph.backboneBuild());
    return line;
}

QString summarizePedigreeCrosses(const QByteArray &text)
{
    const PedigreeCrossTable table = PedigreeCrossTable::fromJson(text);
    return count(std::size_t(table.pairCount()), "pairs")
        + QStringLiteral(" (%1 x %2, %3)")
              .arg(count(std::size_t(table.mareCount()), "mares"),
                   count(std::size_t(table.stallionCount()), "stallions"),
                   table.isDense() ? QStringLiteral("matrix") : QStringLiteral("pairs"));
}

// config is empty when the app config could not be read; the line then says nothing about the
// setting. A structure without points is reported first, since the setting makes no difference to
// it.
QString summarizeStructure(const QByteArray &text, const std::optional<AppConfig> &config)
{
    const Structure structure = readStructure(text);
    QString line = count(structure.points.size(), "points") + QStringLiteral(", ")
        + count(std::size_t(structure.nPCs()), "axes") + QStringLiteral(", cohort \"%1\"").arg(structure.cohortValue);
    if (structure.isEmpty())
        line += QStringLiteral("; no points, so no structure screen");
    else if (config && !config->hasStructure)
        line += QStringLiteral("; structure screen off (app_config.json hasStructure is not true)");
    return line;
}

QString summarizePriority(const QByteArray &text)
{
    const GenotypingPriority priority = readGenotypingPriority(text);
    return count(priority.rows.size(), "rows") + QStringLiteral("; exports as %1").arg(priority.exportFileName());
}

QString onOff(bool flag)
{
    return flag ? QStringLiteral("on") : QStringLiteral("off");
}

QString describeAppConfig(const AppConfig &config, const QString &folder)
{
    QString line = QStringLiteral("\"%1\" (%2); genomics %3, structure %4, demo %5")
                       .arg(config.organisationName, config.organisationShortName, onOff(config.hasGenomics),
                            onOff(config.hasStructure), onOff(config.isDemo));
    // Logo names are resolved against the checked folder. A missing logo only adds a warning to
    // the line; nothing is thrown, so the config still counts as ok.
    for (const auto &logo : {config.sorvaneLogo, config.organisationLogo}) {
        if (logo && !QFileInfo::exists(folder + u'/' + *logo))
            line += QStringLiteral("; warning: logo %1 is not in the folder").arg(*logo);
    }
    return line;
}

// Takes both forms of the file because only the raw bytes show whether it was enciphered. The
// second size is given only then.
QString sizeNote(const QByteArray &raw, const QByteArray &text)
{
    if (hasMagic(raw))
        return QStringLiteral("enciphered, %1 bytes, %2 bytes of JSON")
            .arg(fmt::grouped(raw.size()), fmt::grouped(text.size()));
    return QStringLiteral("plain, %1 bytes").arg(fmt::grouped(raw.size()));
}

} // namespace

int runCheck(const QString &assetsFolder, const std::optional<DataKey> &key, const QString &keyError, QTextStream &out)
{
    if (!QFileInfo(assetsFolder).isDir()) {
        if (looksLikeKey(assetsFolder))
            out << "not a folder: the argument, which looks like a data key and is not shown; a key is never "
                   "taken from the command line (use --key-file FILE or SORVANE_ENCRYPTION_KEY)\n";
        else
            out << "not a folder: " << assetsFolder << '\n';
        return 1;
    }
    const FolderAssetStore store(assetsFolder);
    // Without a key, enciphered files fail with the reason no key was found.
    const DataKey usedKey = key.value_or(DataKey{QByteArray(), keyError});

    std::optional<AppConfig> config; // for the structure line
    // Some rows capture local variables by reference, so this table must not outlive the call.
    const std::vector<FileCheck> checks = {
        {kHorsesFile, true, summarizeHorses},
        {kBreedFile, true, summarizeBreed},
        {kCareersFile, true, summarizeCareers},
        {kAppConfigFile, true,
         [&](const QByteArray &text) {
             // Assigned only if the reader returns; when it throws, config stays empty for the
             // structure row and this required row fails.
             config = readAppConfig(text);
             return describeAppConfig(*config, assetsFolder);
         }},
        {kCrossesFile, true, summarizeCrosses},
        // Optional: start-up logs a failure and goes on with an empty model.
        {kPedigreeGraphFile, false, summarizePedigreeGraph, "start-up goes on without a pedigree graph"},
        {kPedigreeCrossesFile, false, summarizePedigreeCrosses, "start-up goes on without pedigree crosses"},
        {kStructureFile, false, [&](const QByteArray &text) { return summarizeStructure(text, config); },
         "start-up goes on without a structure screen"},
        // Read on first use, not at start-up.
        {kGenotypingPriorityFile, false, summarizePriority, "the priority screen says the list is not included"},
    };

    bool startupFails = false;
    for (const FileCheck &check : checks) {
        const QString name = QString::fromLatin1(check.fileName);
        out << name.leftJustified(26);
        // The try covers loading, decoding and parsing of a single file, so one bad file does not
        // keep the others from being checked.
        try {
            const QByteArray raw = loadAssetBytes(store, name);
            // Tests key rather than usedKey, which is filled in either case. Plain files get past
            // this and are checked without a key.
            if (!key && hasMagic(raw))
                throw DataStateError(keyError);
            const QByteArray text = decodeAssetBytes(raw, usedKey);
            // The summary is finished before any status is written. If it throws, the line holds
            // only the padded name, and the catch block completes it.
            const QString summary = check.summarize(text);
            out << "ok      " << summary << "; " << sizeNote(raw, text) << '\n';
        } catch (const std::exception &e) {
            if (check.required) {
                out << "FAILED  " << errorText(e) << '\n';
                startupFails = true;
            } else {
                // A missing file and a broken one arrive here the same way, as an exception;
                // looking for the file on disk tells them apart.
                const bool inBundle = QFileInfo::exists(assetsFolder + u'/' + name);
                out << (inBundle ? "unusable " : "absent  ") << errorText(e) << " (" << check.fallback << ")\n";
            }
        }
    }
    out << (startupFails ? "start-up would fail\n" : "start-up would succeed\n");
    // Only required files count: a broken crosses file gives 1, while a broken structure file
    // alone still gives 0.
    return startupFails ? 1 : 0;
}

} // namespace sorvane::tool
