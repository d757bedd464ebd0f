// sorvane-demo-gen: writes the data set of the demo flavour, a simulated
// breeder, deterministically from a seed.

#include "demo_gen/asset_output.h"
#include "demo_gen/data_files.h"
#include "demo_gen/data_set.h"
#include "demo_gen/images.h"
#include "demo_gen/scale.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QStringList>
#include <QTextStream>

#include <functional>

namespace {

constexpr char kUsage[] = "usage: sorvane-demo-gen --out FOLDER --key-file FILE [--scale small|demo|large] [--seed N]\n"
                          "Writes the nine data files (enciphered with the key of FILE, a build_settings.env\n"
                          "with an ENCRYPTION_KEY= line) and the logos into FOLDER. The same seed and scale\n"
                          "always give the same bytes.\n";

// Used when --seed is absent, so two plain runs with the same key and scale start from the same
// simulation.
constexpr std::uint64_t kDefaultSeed = 1953;

// Takes the option and its value out of args, so that whatever is left after the last call is an
// argument nobody asked for. A name in last place has no value and stays in the list, and so does
// the second copy of a repeated option; main() then finds args not empty and prints the usage. The
// value is not inspected: in "--out --seed 5" the folder becomes "--seed" and the leftover 5 is
// what stops the run.
std::optional<QString> option(QStringList &args, const QString &name)
{
    const qsizetype at = args.indexOf(name);
    if (at < 0 || at + 1 >= args.size())
        return std::nullopt;
    const QString value = args.at(at + 1);
    args.remove(at, 2);
    return value;
}

} // namespace

int main(int argc, char *argv[])
{
    // The logos are drawn off screen; no display is needed.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QTextStream out(stdout);
    QTextStream err(stderr);

    QStringList args = app.arguments().mid(1);
    const auto folder = option(args, QStringLiteral("--out"));
    const auto keyFile = option(args, QStringLiteral("--key-file"));
    const auto scaleName = option(args, QStringLiteral("--scale")).value_or(QStringLiteral("demo"));
    const auto seedText = option(args, QStringLiteral("--seed"));
    bool seedOk = true;
    // Without --seed, seedOk keeps its initial true; with it, toULongLong clears the flag for text
    // that is not a decimal number in range.
    const std::uint64_t seed = seedText ? seedText->toULongLong(&seedOk) : kDefaultSeed;
    const auto scale = sorvane::demo::scaleNamed(scaleName);
    // The emptiness test on args has to come after the last option() call, as each call shortens
    // the list. Exit code 2 means a bad command line or key file, 1 a failure while generating or
    // writing.
    if (!folder || !keyFile || !scale || !seedOk || !args.isEmpty()) {
        err << kUsage;
        return 2;
    }
    QString keyError;
    const auto key = sorvane::demo::readKeyFile(*keyFile, keyError);
    if (!key) {
        err << keyError << '\n';
        return 2;
    }

    QElapsedTimer clock;
    clock.start();
    try {
        sorvane::demo::DataSet data = sorvane::demo::generateDataSet(*scale, seed);
        out << "simulated " << data.herd.size() << " animals in " << clock.elapsed() << " ms\n";
        const sorvane::demo::AssetOutput output(*folder, *key, seed, scaleName);
        // crosses.json first: it records the average cross scores horses.json carries.
        const std::pair<const char *, std::function<std::string()>> files[] = {
            {"crosses.json", [&] { return sorvane::demo::crossesJson(data); }},
            {"horses.json", [&] { return sorvane::demo::horsesJson(data); }},
            {"breed.json", [&] { return sorvane::demo::breedJson(data); }},
            {"careers.json", [&] { return sorvane::demo::careersJson(data); }},
            {"app_config.json", [&] { return sorvane::demo::appConfigJson(data); }},
            {"pedigree_graph.json", [&] { return sorvane::demo::pedigreeGraphJson(data); }},
            {"pedigree_crosses.json", [&] { return sorvane::demo::pedigreeCrossesJson(data); }},
            {"structure.json", [&] { return sorvane::demo::structureJson(data); }},
            {"genotyping_priority.json", [&] { return sorvane::demo::genotypingPriorityJson(data); }},
        };
        // The texts are built here, one per turn, and each is released once it is written, so a
        // single file's text is held at a time. Calling make() in array order also carries what
        // crossesJson records in data over to the later writers.
        for (const auto &[name, make] : files) {
            const qint64 size = output.writeSealed(QString::fromLatin1(name), make());
            out << QString::fromLatin1(name).leftJustified(26) << size << " bytes\n";
        }
        // The three images are drawn before the first is written, and go out through writePlain
        // instead of writeSealed.
        const std::pair<const char *, QByteArray> images[] = {
            {sorvane::demo::kProductLogo, sorvane::demo::productLogoPng()},
            {sorvane::demo::kOrganisationLogo, sorvane::demo::organisationLogoPng(data.organisationShortName)},
            {sorvane::demo::kInbreedingScaleImage, sorvane::demo::inbreedingScalePng()},
        };
        for (const auto &[name, bytes] : images) {
            output.writePlain(QString::fromLatin1(name), bytes);
            out << QString::fromLatin1(name).leftJustified(26) << bytes.size() << " bytes\n";
        }
    } catch (const std::exception &e) {
        err << "sorvane-demo-gen: " << e.what() << '\n';
        return 1;
    }
    // The clock is never restarted, so this time includes the simulation reported above.
    out << scale->name << " flavour written to " << *folder << " in " << clock.elapsed() << " ms\n";
    return 0;
}
