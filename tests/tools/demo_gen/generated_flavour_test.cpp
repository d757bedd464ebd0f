// Runs the generator at the small scale and checks what it wrote: the
// program's readers accept it, the data-checking tool passes it, the same seed
// gives the same bytes, and the genetics agree across the files.

#include "data/asset_cipher.h"
#include "data/data_file_readers.h"
#include "data/horse_repository.h"
#include "data/mating_engine.h"
#include "data/name_slug.h"
#include "data/optional_data_readers.h"
#include "models/cross_alerts.h"
#include "models/cross_result.h"
#include "support/asset_fixture.h"
#include "support/gtest_qt_printers.h"

#include <QDirIterator>
#include <QFile>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMap>
#include <QProcess>
#include <QSet>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

namespace sorvane {
namespace {

using namespace Qt::StringLiterals;

struct ToolRun
{
    int exitCode = -1;
    QString out;
    QString err;
};

// Runs a program to its end, waiting up to two minutes, and collects both output streams. A crash
// leaves no valid exit code, so it is reported as -1 and fails a test that expects 0.
ToolRun run(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.start(program, arguments);
    process.waitForFinished(120000);
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            QString::fromUtf8(process.readAllStandardOutput()), QString::fromUtf8(process.readAllStandardError())};
}

// A generated small flavour: <dir>/assets and the key file beside it.
class Flavour
{
public:
    // Runs the generator during construction and only stores the outcome, so a test should assert
    // result.exitCode before it trusts the files. The directory is temporary and goes away with
    // the object, so the paths handed out are good only while the Flavour lives.
    explicit Flavour(const QString &seed = QStringLiteral("1953"), const QString &scale = QStringLiteral("small"))
    {
        m_keyFile = m_dir.filePath(QStringLiteral("build_settings.env"));
        QFile key(m_keyFile);
        key.open(QIODevice::WriteOnly);
        key.write("# test flavour\nENCRYPTION_KEY=" + test::testKey().base64 + "\n");
        // Closing flushes the buffered line to disk; the generator is a separate process and would
        // otherwise find the key file empty or incomplete.
        key.close();
        // SORVANE_DEMO_GEN must expand to a string literal, since QStringLiteral accepts nothing
        // else.
        result = run(QStringLiteral(SORVANE_DEMO_GEN),
                     {QStringLiteral("--scale"), scale, QStringLiteral("--seed"), seed, QStringLiteral("--out"),
                      assets(), QStringLiteral("--key-file"), m_keyFile});
    }

    QString assets() const { return m_dir.filePath(QStringLiteral("assets")); }
    const QString &keyFile() const { return m_keyFile; }
    // Bytes exactly as they lie on disk, with no deciphering. A file that cannot be opened reads
    // as empty, so comparing it with a file that has content fails.
    QByteArray raw(const QString &name) const
    {
        QFile file(assets() + u'/' + name);
        file.open(QIODevice::ReadOnly);
        return file.readAll();
    }
    // Deciphers with the same test key that the constructor wrote to the key file.
    QByteArray text(const char *name) const
    {
        return decodeAssetBytes(raw(QString::fromLatin1(name)), test::testKey());
    }
    // Wraps either kind of top-level JSON so that the caller picks toArray or toObject. Text that
    // does not parse ends as an empty object, whose toArray is empty too; the loops over it then
    // run zero times, which is why the tests also require their counters to be above zero.
    QJsonValue json(const char *name) const
    {
        const QJsonDocument doc = QJsonDocument::fromJson(text(name));
        return doc.isArray() ? QJsonValue(doc.array()) : QJsonValue(doc.object());
    }

    ToolRun result;

private:
    QTemporaryDir m_dir;
    QString m_keyFile;
};

// Generated on first use and then shared by the tests of this process, so they may only read it. A
// test that changed a file would alter what later tests see.
const Flavour &smallFlavour()
{
    static const auto flavour = std::make_unique<Flavour>();
    return *flavour;
}

// The demo scale, as the build bundles it; generated once for the tests that need its size.
const Flavour &demoFlavour()
{
    static const auto flavour = std::make_unique<Flavour>(QStringLiteral("1953"), QStringLiteral("demo"));
    return *flavour;
}

TEST(GeneratedFlavour, RequiredFilesParseWithTheProgramsReaders)
{
    const Flavour &f = smallFlavour();
    ASSERT_EQ(f.result.exitCode, 0) << f.result.err.toStdString();
    EXPECT_TRUE(hasMagic(f.raw(QStringLiteral("horses.json")))) << "data files ship enciphered";

    const std::vector<Horse> horses = readHorses(f.text(kHorsesFile));
    const std::vector<BreedGroup> breed = readBreed(f.text(kBreedFile));
    const CareerMap careers = readCareers(f.text(kCareersFile));
    const AppConfig config = readAppConfig(f.text(kAppConfigFile));
    const std::vector<CrossResult> crosses = readCrosses(f.text(kCrossesFile));

    // The predicates are added up as 0 or 1, so a horse can count in more than one of these sums.
    std::size_t stallions = 0, mares = 0, pcr = 0;
    for (const Horse &h : horses) {
        stallions += h.isStallion();
        mares += h.isMare();
        pcr += h.isPcrMstnOnly();
    }
    EXPECT_GT(stallions, 0u);
    EXPECT_GT(mares, 0u);
    EXPECT_GT(pcr, 0u);
    // One mare is left out of the crosses: 5 stallions and 9 mares must give 5 × 8 = 40 crosses,
    // not 45.
    EXPECT_EQ(crosses.size(), stallions * (mares - 1))
        << "every genotyped stallion with every genotyped mare but one typed after the last cross run";
    EXPECT_GE(breed.size(), 2u);
    EXPECT_FALSE(careers.isEmpty());
    EXPECT_TRUE(config.isDemo);
    EXPECT_TRUE(config.hasGenomics);
    EXPECT_TRUE(config.hasStructure);
    EXPECT_FALSE(config.organisationName.isEmpty());
    for (const auto &logo : {config.sorvaneLogo, config.organisationLogo}) {
        // Asserted rather than expected, because the next line dereferences the optional.
        ASSERT_TRUE(logo.has_value());
        EXPECT_TRUE(QFile::exists(f.assets() + u'/' + *logo)) << logo->toStdString();
    }
    EXPECT_TRUE(QFile::exists(f.assets() + QStringLiteral("/logos/inbreeding.png")));
}

TEST(GeneratedFlavour, SameSeedGivesTheSameBytes)
{
    const Flavour &first = smallFlavour();
    // Takes the default seed, the same as the shared flavour, but runs the generator afresh in a
    // directory of its own.
    const Flavour again;
    const Flavour other(QStringLiteral("7"));
    ASSERT_EQ(again.result.exitCode, 0);
    ASSERT_EQ(other.result.exitCode, 0);
    int files = 0;
    QDirIterator it(first.assets(), QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        // The two flavours live in different temporary directories, so files are matched by their
        // path relative to assets.
        const QString name = QDir(first.assets()).relativeFilePath(it.next());
        // Compares the bytes before deciphering, so the encryption must be repeatable as well as
        // the data. A random value mixed into each run would fail here even with equal contents.
        EXPECT_EQ(first.raw(name), again.raw(name)) << name.toStdString();
        ++files;
    }
    // The exact count catches an added or dropped output file, and also a directory that turned
    // out empty. Update it when the generator writes a different number of files.
    EXPECT_EQ(files, 12);
    // Compares deciphered text, so the difference has to come from the herd itself and not from
    // the encryption.
    EXPECT_NE(first.text("horses.json"), other.text("horses.json")) << "another seed, another herd";
}

TEST(GeneratedFlavour, PassesTheDataCheckToolWithoutShowingTheKey)
{
    const Flavour &f = smallFlavour();
    const ToolRun check = run(QStringLiteral(SORVANE_DATA_TOOL),
                              {QStringLiteral("check"), f.assets(), QStringLiteral("--key-file"), f.keyFile()});
    EXPECT_EQ(check.exitCode, 0) << check.out.toStdString();
    // The key is looked for in its base64 form, which is how the key file holds it and how a tool
    // echoing that file would show it.
    const QString key = QString::fromLatin1(test::testKey().base64);
    EXPECT_FALSE(check.out.contains(key));
    EXPECT_FALSE(f.result.out.contains(key) || f.result.err.contains(key)) << "the generator never prints the key";
}

// Copies of the counted allele behind a category text.
int copies(const QString &category, const QStringList &byCopies)
{
    // The position in the list is the number of copies, so the lists must run from none to two:
    // "intermedio" is at 1, "sprinter" at 2. A text outside the list gives -1.
    return int(byCopies.indexOf(category));
}

TEST(GeneratedFlavour, CrossesFollowFromTheParentsGenotypesAndPedigree)
{
    const Flavour &f = smallFlavour();
    const QStringList mstn = {QStringLiteral("fondista"), QStringLiteral("intermedio"), QStringLiteral("sprinter")};
    const QStringList extension = {QStringLiteral("zaino puro"), QStringLiteral("zaino con alazán"),
                                   QStringLiteral("alazán")};
    QHash<QString, QJsonObject> horses;
    for (const QJsonValue &h : f.json("horses.json").toArray())
        horses.insert(h[QStringLiteral("name")].toString(), h.toObject());

    // Pedigree F of each pair from the pedigree crosses table, by name.
    const QJsonObject table = f.json("pedigree_crosses.json").toObject();
    EXPECT_EQ(table[QStringLiteral("format")].toString(), QStringLiteral("pedigree_crosses/v2"));
    const QJsonArray tableMares = table[QStringLiteral("mares")].toArray();
    const QJsonArray tableStallions = table[QStringLiteral("stallions")].toArray();
    const QJsonArray cells = table[QStringLiteral("f")].toArray();
    // Rows of the table are mares and columns are stallions, while the key puts the stallion
    // first. The lookup further down must build its key in the same order.
    QHash<QString, QJsonValue> cellByPair;
    for (int i = 0; i < tableMares.size(); ++i)
        for (int j = 0; j < tableStallions.size(); ++j)
            cellByPair.insert(tableStallions[j][QStringLiteral("name")].toString() + u'|'
                                  + tableMares[i][QStringLiteral("name")].toString(),
                              cells[i].toArray()[j]);

    int checked = 0, capped = 0;
    for (const QJsonValue &c : f.json("crosses.json").toArray()) {
        const QJsonObject s = horses.value(c[QStringLiteral("stallion")].toString());
        const QJsonObject m = horses.value(c[QStringLiteral("mare")].toString());
        // QHash::value returns an empty object for an unknown name, so this fails when a cross
        // names a parent that horses.json does not hold.
        ASSERT_FALSE(s.isEmpty() || m.isEmpty());
        // Half the copy count is the chance of passing the allele on. An intermedio stallion (0.5)
        // with a sprinter mare (1.0) gives 0.5 sprinter and 0.5 × 0 = 0 fondista foals.
        const double ps = copies(s[QStringLiteral("mstn")].toString(), mstn) / 2.0;
        const double pm = copies(m[QStringLiteral("mstn")].toString(), mstn) / 2.0;
        EXPECT_NEAR(c[QStringLiteral("mstn")][QStringLiteral("sprinter")].toDouble(), ps * pm, 1e-6);
        EXPECT_NEAR(c[QStringLiteral("mstn")][QStringLiteral("fondista")].toDouble(), (1 - ps) * (1 - pm), 1e-6);
        // Coat chances can only be worked out when both parents have the genotype. Two carriers,
        // "zaino con alazán", have 0.5 each and so expect 0.25 alazán.
        if (s.contains(QStringLiteral("coatAlazan")) && m.contains(QStringLiteral("coatAlazan"))) {
            const double es = copies(s[QStringLiteral("coatAlazan")].toString(), extension) / 2.0;
            const double em = copies(m[QStringLiteral("coatAlazan")].toString(), extension) / 2.0;
            EXPECT_NEAR(c[QStringLiteral("coat")][QStringLiteral("alazan")].toDouble(), es * em, 1e-6);
        }
        const QJsonValue cell =
            cellByPair.value(c[QStringLiteral("stallion")].toString() + u'|' + c[QStringLiteral("mare")].toString());
        // A pair that is not in the table and a cell without a number both fail isDouble and are
        // passed over. The final count of more than 100 makes sure that enough pairs were really
        // compared.
        if (cell.isDouble()) {
            EXPECT_NEAR(c[QStringLiteral("expectedPedigreeF")].toDouble(), cell.toDouble(), 1e-6);
            ++checked;
        }
        if (c[QStringLiteral("relationship")][QStringLiteral("gate")].toString() == QStringLiteral("cap")) {
            // Holds exactly when the score is at most 30: a score of 45 would be compared with 30
            // and fail, one of 22 with itself.
            EXPECT_EQ(c[QStringLiteral("score")].toInt(), std::min(30, c[QStringLiteral("score")].toInt()));
            EXPECT_TRUE(c[QStringLiteral("scoreComponents")][QStringLiteral("uncappedScore")].isDouble());
            ++capped;
        }
    }
    EXPECT_GT(checked, 100);
    EXPECT_GT(capped, 0);
}

TEST(GeneratedFlavour, GenotypesOfFoalsComeFromTheirParents)
{
    const Flavour &f = smallFlavour();
    const QStringList mstn = {QStringLiteral("fondista"), QStringLiteral("intermedio"), QStringLiteral("sprinter")};
    // Keyed by name because foals refer to their sire and dam by name.
    QHash<QString, QJsonObject> chip;
    for (const QJsonValue &h : f.json("horses.json").toArray())
        chip.insert(h[QStringLiteral("name")].toString(), h.toObject());
    // Foals of two typed parents cannot carry an allele neither parent has, nor miss one both have twice.
    int trios = 0;
    for (const QJsonObject &foal : chip) {
        const QJsonObject s = chip.value(foal[QStringLiteral("sire")].toString());
        const QJsonObject d = chip.value(foal[QStringLiteral("dam")].toString());
        // A parent missing from horses.json comes back as an empty object, and its foal is skipped
        // because there is no genotype to compare with.
        if (s.isEmpty() || d.isEmpty())
            continue;
        const int cs = copies(s[QStringLiteral("mstn")].toString(), mstn);
        const int cd = copies(d[QStringLiteral("mstn")].toString(), mstn);
        const int cf = copies(foal[QStringLiteral("mstn")].toString(), mstn);
        // A parent with two copies must pass one and a parent with none cannot, which gives the
        // lowest and highest count for the foal. For copies 2 and 1 the range is 1 to 2, so a foal
        // without a copy fails.
        EXPECT_GE(cf, (cs == 2) + (cd == 2)) << foal[QStringLiteral("name")].toString().toStdString();
        EXPECT_LE(cf, (cs > 0) + (cd > 0)) << foal[QStringLiteral("name")].toString().toStdString();
        ++trios;
    }
    EXPECT_GT(trios, 0);
}

TEST(GeneratedFlavour, FoalInbreedingIsTheKinshipOfItsParents)
{
    const Flavour &f = smallFlavour();
    const QJsonObject graph = f.json("pedigree_graph.json").toObject();
    EXPECT_EQ(graph[QStringLiteral("format")].toString(), QStringLiteral("pedigree_graph/1"));
    // The graph is a set of parallel arrays indexed by node number, and sire and dam hold the node
    // numbers of the parents.
    const QJsonArray sire = graph[QStringLiteral("sire")].toArray();
    const QJsonArray dam = graph[QStringLiteral("dam")].toArray();
    const QJsonArray flags = graph[QStringLiteral("flags")].toArray();
    const QJsonObject roster = graph[QStringLiteral("roster")].toObject();
    const QJsonArray idx = roster[QStringLiteral("idx")].toArray();
    QHash<int, QString> xidOf;
    QHash<int, double> fOf;
    // The roster covers chosen nodes: idx gives the node, while xid and f at the same position
    // give its identifier and inbreeding. Both maps are keyed by node so that parents can be
    // looked up from the arrays above.
    for (int r = 0; r < idx.size(); ++r) {
        xidOf.insert(idx[r].toInt(), roster[QStringLiteral("xid")][r].toString());
        fOf.insert(idx[r].toInt(), roster[QStringLiteral("f")][r].toDouble());
    }

    const QJsonObject table = f.json("pedigree_crosses.json").toObject();
    // Turns identifiers into table positions; these maps link the roster's xid to the table's id.
    QHash<QString, int> mareRow, stallionColumn;
    for (int i = 0; i < table[QStringLiteral("mares")].toArray().size(); ++i)
        mareRow.insert(table[QStringLiteral("mares")][i][QStringLiteral("id")].toString(), i);
    for (int j = 0; j < table[QStringLiteral("stallions")].toArray().size(); ++j)
        stallionColumn.insert(table[QStringLiteral("stallions")][j][QStringLiteral("id")].toString(), j);
    const QJsonArray cells = table[QStringLiteral("f")].toArray();

    int foals = 0;
    for (auto it = fOf.cbegin(); it != fOf.cend(); ++it) {
        const int node = it.key();
        const int s = sire[node].toInt();
        const int d = dam[node].toInt();
        // Keeps foals whose two parents are known (a negative index means unknown) and both in the
        // roster. The lowest bit of flags marks a clone, and clones are left out of the
        // comparison.
        if (s < 0 || d < 0 || !xidOf.contains(s) || !xidOf.contains(d) || flags[node].toInt() & 1)
            continue;
        const auto row = mareRow.constFind(xidOf[d]);
        const auto column = stallionColumn.constFind(xidOf[s]);
        // A roster parent need not be among the table's mares or stallions, and then there is no
        // cell to compare with.
        if (row == mareRow.cend() || column == stallionColumn.cend())
            continue;
        // The table cell is the F expected for a foal of this pair, so an existing foal of the
        // same pair must carry the same number.
        EXPECT_NEAR(it.value(), cells[*row].toArray()[*column].toDouble(), 1e-6) << "node " << node;
        ++foals;
    }
    EXPECT_GT(foals, 0);

    int clones = 0, embryoTransfers = 0;
    // Compares the whole value and not single bits, so a node with both marks (3) would count in
    // neither sum.
    for (const QJsonValue &v : flags) {
        clones += v.toInt() == 1;
        embryoTransfers += v.toInt() == 2;
    }
    EXPECT_GT(clones, 0);
    EXPECT_GT(embryoTransfers, 0);
    EXPECT_EQ(graph[QStringLiteral("founder")].toObject().size(), clones) << "every clone names its founder";
}

// The demo flavour lets the breeder (and the screen tour) see every path of
// the crossing screens at least once; the count of each is in the failure message.
TEST(GeneratedFlavour, DemoScaleShowsEveryPathOfTheCrossingScreens)
{
    const Flavour &demo = demoFlavour();
    ASSERT_EQ(demo.result.exitCode, 0) << demo.result.err.toStdString();
    const std::vector<CrossResult> crosses = readCrosses(demo.text(kCrossesFile));
    const std::vector<Horse> horses = readHorses(demo.text(kHorsesFile));

    // Counts how often each path occurs, keyed by the label that the required list uses. The
    // labels must match letter for letter, or a path counts as absent.
    QMap<QString, int> seen;
    // Indexed by int(alert.kind), so the order must follow the enumerators and a new kind needs a
    // name here.
    const QStringList alertNames = {u"ΔF ≥ 10"_s,
                                    u"Sprinter ≥ 0.5"_s,
                                    u"BSI > 3 above 0.5"_s,
                                    u"Intermediate with Stayer"_s,
                                    u"no affected-foal risk"_s,
                                    u"BSI ≤ 3 from 0.7"_s,
                                    u"open cross"_s};
    QSet<QString> pairs;
    // For each mare, the number of her crosses and how many of them carry an affected-foal risk.
    QHash<QString, std::pair<int, int>> crossesAndRisksOfMare;
    for (const CrossResult &c : crosses) {
        for (const AlertItem &alert : crossAlerts(c, Language::en))
            ++seen[u"alert: "_s + alertNames.at(int(alert.kind))];
        for (const ReasonCode &reason : c.reasonCodes)
            ++seen[u"reason code "_s + reason.code];
        if (c.scoreComponents.diseasePenalty < 0)
            ++seen[u"disease penalty"_s];
        if (!c.expectedMean)
            ++seen[u"cross without an expected BSI"_s];
        // A coat map that has "claro" but none of the three Extension keys shows a cross where one
        // coat gene is known and the other is not.
        if (c.coat.contains(u"claro") && !c.coat.contains(u"alazan") && !c.coat.contains(u"zainoAlazan")
            && !c.coat.contains(u"zainoPuro"))
            ++seen[u"coat map without the Extension keys"_s];
        if (c.siblings.total > 0 && std::any_of(c.reasonCodes.begin(), c.reasonCodes.end(), [](const ReasonCode &r) {
                return r.code == u"sibTc";
            }))
            ++seen[u"prior full siblings that reached Triple Corona"_s];
        if (c.relationship && c.relationship->gate == u"cap")
            ++seen[u"close relative capped by the gate"_s];
        // Binds by reference to the mare's entry, which operator[] creates with zeros on first
        // sight, so both updates land in the hash.
        auto &[count, risks] = crossesAndRisksOfMare[c.mare];
        ++count;
        risks += MatingEngine::hasAffectedRisk(c);
        pairs.insert(HorseRepository::crossKeyOf(c.stallion, c.mare));
    }
    for (auto it = crossesAndRisksOfMare.cbegin(); it != crossesAndRisksOfMare.cend(); ++it) {
        // Needs a mix: of 12 crosses, 3 at risk count, while 0 or all 12 do not, as the risk would
        // then not tell her crosses apart.
        if (it->first >= 12 && it->second > 0 && it->second < it->first)
            ++seen[u"mare with 12+ crosses, some with an affected-foal risk"_s];
    }
    for (const Horse &s : horses) {
        for (const Horse &m : horses) {
            // Tests each ordered pair of horses, so the work grows with the square of the herd.
            // The key comes from crossKeyOf on both sides, so a stored cross is recognised by the
            // same rule that recorded it.
            if (s.isStallion() && m.isMare() && s.mstn && m.mstn
                && !pairs.contains(HorseRepository::crossKeyOf(s.name, m.name)))
                ++seen[u"genotyped pair without a stored cross"_s];
        }
    }

    // Only the labels in this list are demanded; other reason codes may be counted in seen without
    // any effect on the result.
    QStringList required;
    for (const QString &alert : alertNames)
        required << u"alert: "_s + alert;
    for (const char *code :
         {"deltaReduces", "deltaModest", "deltaModerate", "deltaHigh", "mstnStrongAg", "mstnHighAa", "mstnProfile",
          "diseaseRisk", "diseaseClear", "sibNone", "sibTc", "sibGhost", "sibPlayedNoTc"})
        required << u"reason code "_s + QLatin1StringView(code);
    required << u"disease penalty"_s << u"cross without an expected BSI"_s << u"coat map without the Extension keys"_s
             << u"genotyped pair without a stored cross"_s << u"prior full siblings that reached Triple Corona"_s
             << u"mare with 12+ crosses, some with an affected-foal risk"_s << u"close relative capped by the gate"_s;
    // All counts are gathered before the first check, so one failure shows the whole picture and
    // not just the missing path.
    QStringList counts;
    for (const QString &path : required)
        counts << path + u": "_s + QString::number(seen.value(path));
    for (const QString &path : required)
        EXPECT_GT(seen.value(path), 0) << path.toStdString() << "\n" << counts.join(u'\n').toStdString();
}

} // namespace
} // namespace sorvane

namespace sorvane {
namespace {

// What a breeder or a vet would find odd in a real stud's data must not
// happen in the demo herd either.
TEST(GeneratedFlavour, DemoHerdReadsLikeARealStudBook)
{
    const Flavour &demo = demoFlavour();
    ASSERT_EQ(demo.result.exitCode, 0) << demo.result.err.toStdString();

    // Names are keys across the files: unique in the whole register under
    // letter case, accents and punctuation.
    const QJsonObject graph = demo.json(kPedigreeGraphFile).toObject();
    QHash<QString, QString> nameOfSlug;
    for (const QJsonValue &v : graph[QStringLiteral("name")].toArray()) {
        const QString name = v.toString();
        const auto clash = nameOfSlug.constFind(slug(name));
        // The message is evaluated only when the check fails, which is when clash points at an
        // entry, so dereferencing it there is valid. The insertion comes afterwards because it may
        // invalidate the iterator.
        EXPECT_TRUE(clash == nameOfSlug.cend())
            << name.toStdString() << " and " << clash->toStdString() << " are the same name to the files";
        nameOfSlug.insert(slug(name), name);
    }

    // Progeny counts are stud-wide: every card of one progenitor carries the same counts.
    const std::vector<BreedGroup> breed = readBreed(demo.text(kBreedFile));
    // Points into breed, which is const and outlives the map, so the addresses stay valid.
    QHash<QString, const ProgenitorCard *> firstCard;
    int progenitorsInSeveralLines = 0;
    for (const BreedGroup &group : breed) {
        for (const auto *cards : {&group.sires, &group.dams}) {
            for (const ProgenitorCard &card : *cards) {
                const ProgenitorCard *first = firstCard.value(card.name);
                if (!first) {
                    firstCard.insert(card.name, &card);
                    continue;
                }
                // Counts each card after the first under a name: a sire shown in three lines adds
                // 2.
                ++progenitorsInSeveralLines;
                EXPECT_EQ(card.nOffspring, first->nOffspring) << card.name.toStdString();
                EXPECT_EQ(card.tcOffspring, first->tcOffspring) << card.name.toStdString();
                EXPECT_EQ(card.nOffspringWithPs, first->nOffspringWithPs) << card.name.toStdString();
            }
        }
    }
    EXPECT_GT(progenitorsInSeveralLines, 0) << "the demo has sires used in more than one line";

    // Without any recorded parent the pedigree F is unknown, so absent; with
    // both parents recorded it is known.
    int withoutPedigree = 0;
    for (const BreedGroup &group : breed) {
        for (const BreedHorse &horse : group.horses) {
            if (!horse.sire && !horse.dam) {
                ++withoutPedigree;
                // Tests whether a value is present, not whether it is zero: a recorded F of 0.0
                // would fail here, since it claims knowledge that no parent supports. Horses with
                // a single recorded parent are left unchecked.
                EXPECT_FALSE(horse.inbreedingPed) << horse.name.toStdString();
            } else if (horse.sire && horse.dam) {
                EXPECT_TRUE(horse.inbreedingPed) << horse.name.toStdString();
            }
        }
    }
    for (const Horse &horse : readHorses(demo.text(kHorsesFile))) {
        if (!horse.sire && !horse.dam) {
            EXPECT_FALSE(horse.inbreedingPed) << horse.name.toStdString();
        }
    }
    EXPECT_GT(withoutPedigree, 0) << "the lines hold founders and imports without pedigree";

    // The level index spreads at the top like a measured index instead of
    // piling up at its ceiling.
    std::vector<double> levels;
    for (const CareerStats &career : readCareers(demo.text(kCareersFile))) {
        if (career.pli)
            levels.push_back(*career.pli);
    }
    // Stops the test when there are too few values, because levels[19] is read below.
    ASSERT_GT(levels.size(), 100u);
    // Sorted from highest to lowest, so front is the best index and position 19 the twentieth
    // best.
    std::sort(levels.begin(), levels.end(), std::greater<>());
    EXPECT_LT(levels.front(), 100.0);
    EXPECT_GT(levels[0] - levels[19], 1.0) << "the twenty best level indices are spread";

    // The genotyping list holds animals that can still be sampled.
    const QJsonObject priority = demo.json(kGenotypingPriorityFile).toObject();
    // Ages are measured against the year stored in the data and not today's date, so the result
    // does not change as time passes.
    const int refYear = priority[QStringLiteral("refYear")].toInt();

    // A genotyped stallion of the lines past his first seasons at stud has foals there.
    QSet<QString> sireCards, lineHorses;
    for (const BreedGroup &group : breed) {
        for (const ProgenitorCard &card : group.sires)
            sireCards.insert(card.name);
        for (const BreedHorse &horse : group.horses)
            lineHorses.insert(horse.name);
    }
    for (const Horse &horse : readHorses(demo.text(kHorsesFile))) {
        // A missing birth year counts as age 0 and leaves the horse out. With a reference year of
        // 2020, a stallion born in 2013 must have a sire card and one born in 2014 need not.
        if (horse.isStallion() && lineHorses.contains(horse.name) && refYear - horse.birthYear.value_or(refYear) >= 7) {
            EXPECT_TRUE(sireCards.contains(horse.name)) << horse.name.toStdString();
        }
    }
    const QJsonArray rows = priority[QStringLiteral("rows")].toArray();
    ASSERT_FALSE(rows.isEmpty());
    for (const QJsonValue &row : rows) {
        // With a reference year of 2020 the oldest animal allowed was born in 1995. A row without
        // a birth year reads as 0 and fails.
        EXPECT_LE(refYear - row[QStringLiteral("born")].toInt(), 25)
            << row[QStringLiteral("name")].toString().toStdString();
    }
}

} // namespace
} // namespace sorvane
