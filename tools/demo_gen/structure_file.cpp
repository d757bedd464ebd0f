// structure.json: principal components of the chip-typed animals' markers.

#include "demo_gen/data_files.h"

#include "demo_gen/data_set.h"
#include "demo_gen/json_writer.h"
#include "demo_gen/loci.h"
#include "demo_gen/pca.h"

#include <QCryptographicHash>
#include <QStringList>

#include <algorithm>
#include <numeric>

namespace sorvane::demo {

namespace {

// The number asked of the PCA; the axes and shares written below follow the number of eigenvalues
// it returns.
constexpr int kComponents = 8;
constexpr double kFlatSpreadPp = 3.0; // below this spread the components barely differ

// Competition level as the structure screen groups it, best first.
const char16_t *const kLevels[][2] = {
    {u"TC", u"Triple Corona"}, {u"CL", u"Clasificación"}, {u"EI", u"Internacional"}, {u"AHG", u"Argentine HG"},
    {u"IHG", u"Intern. HG"},   {u"MJ", u"Medium Goal"},   {u"AMG", u"Arg. Medium"},  {u"LG", u"Low Goal"},
};

// Matches the career's class code exactly against the first column of the table and returns the
// label of the second. An animal without a career, or with a code outside the table, has no level.
std::optional<QString> levelOf(const Career *c)
{
    if (!c)
        return std::nullopt;
    for (const auto &level : kLevels) {
        if (c->maxClassCode == QString::fromUtf16(level[0]))
            return QString::fromUtf16(level[1]);
    }
    return std::nullopt;
}

// Writes the values that occur among the animals, each once and in the sequence of `order`,
// however often they occur. A value of `present` that `order` does not list is left out, so the
// labels must be spelled the same in both.
void writeFacet(JsonWriter &json, const char *key, const QStringList &order, const QStringList &present)
{
    json.key(key).beginArray();
    for (const QString &level : order) {
        if (present.contains(level))
            json.value(level);
    }
    json.endArray();
}

} // namespace

std::string structureJson(const DataSet &data)
{
    const Herd &herd = data.herd;
    std::vector<int> points;
    // Animals typed by PCR alone have no chip flag and stay out. The order of `points` is the row
    // order for all that follows: row i of the genotypes and of the scores belongs to points[i],
    // so it must not be sorted or filtered later.
    for (const int a : data.genotypedAnimals()) {
        if (data.chip[std::size_t(a)])
            points.push_back(a);
    }
    std::vector<std::vector<std::uint8_t>> genotypes;
    for (const int a : points)
        genotypes.push_back(data.genomics->profile(a).markers);
    const PcaResult pca = principalComponents(genotypes, kComponents);
    const int kept = int(pca.eigenvalues.size());
    const double total = std::accumulate(pca.eigenvalues.begin(), pca.eigenvalues.end(), 0.0);
    std::vector<double> shares;
    // Percentages of the sum of the returned eigenvalues, not of the whole variance of the
    // markers: eigenvalues 6, 3 and 1 give 60, 30 and 10. A total of zero gives zero shares
    // instead of a division by zero.
    for (const double v : pca.eigenvalues)
        shares.push_back(total > 0 ? 100 * v / total : 0);

    // The pipeline's eigenvector file, of which the digest is kept.
    QByteArray eigenvec;
    // One line per animal, its identifier and then its scores separated by spaces. Only the
    // SHA-256 of this text reaches the JSON, so a change of animal order, number format or
    // separator changes the digest.
    for (std::size_t i = 0; i < points.size(); ++i) {
        eigenvec += herd.at(points[i]).id.toUtf8();
        for (const double x : pca.scores[i])
            eigenvec += ' ' + QByteArray::fromStdString(formatReal(x, 4));
        eigenvec += '\n';
    }

    QStringList sexes, levels, coats;
    int unresolved = 0;
    for (const int a : points) {
        sexes << (herd.at(a).sex == 'F' ? QStringLiteral("Hembra") : QStringLiteral("Macho"));
        // Animals without a level add nothing, so this list can be shorter than `points`; it
        // serves only to tell which levels occur and must not be indexed by animal.
        if (const auto level = levelOf(data.careerOf(a)))
            levels << *level;
        coats << registeredColour(countsOf(herd.at(a).loci[0], herd.at(a).loci[1]));
        // Counts the typed animals that are not horses of the breed.
        unresolved += !herd.isBreedHorse(a);
    }

    JsonWriter json;
    json.beginObject();
    json.key("schemaVersion").value(1);
    json.key("method").value(
        QStringLiteral("PCA of standardised genotypes (%1 markers)").arg(data.genome->markerCount()));
    json.key("source").beginObject();
    json.key("txt").value("structure_pca.eigenvec");
    json.key("sha256").value(QCryptographicHash::hash(eigenvec, QCryptographicHash::Sha256).toHex().toStdString());
    json.key("generatedAt").value(kGeneratedAt);
    json.key("scriptVersion").value("demo-gen 1.0");
    json.endObject();
    json.key("cohort").beginObject();
    json.key("mode").value("breeder");
    json.key("value").value(data.organisationShortName);
    json.key("n").value(int(points.size()));
    json.endObject();
    json.key("axes").beginArray();
    for (int c = 0; c < kept; ++c)
        json.value(QStringLiteral("PC%1").arg(c + 1));
    json.endArray();
    json.key("varianceExplained").beginArray();
    for (const double s : shares)
        json.real(s, 2);
    json.endArray();
    // The gap in percentage points between the first and last share: 14 and 11.5 give 2.5, below
    // the limit of 3, so the spectrum is marked flat. Without components the gap is 0, which also
    // counts as flat.
    const double spread = shares.empty() ? 0 : shares.front() - shares.back();
    json.key("flatSpectrum").boolean(spread < kFlatSpreadPp);
    json.key("spectrumSpreadPp").real(spread, 2);
    json.key("facets").beginObject();
    writeFacet(json, "sex", {QStringLiteral("Macho"), QStringLiteral("Hembra")}, sexes);
    QStringList levelOrder;
    for (const auto &level : kLevels)
        levelOrder << QString::fromUtf16(level[1]);
    writeFacet(json, "level", levelOrder, levels);
    writeFacet(
        json, "coat",
        {QStringLiteral("Zaino"), QStringLiteral("Colorado"), QStringLiteral("Oscuro"), QStringLiteral("Alazán")},
        coats);
    json.endObject();
    json.key("points").beginArray();
    for (std::size_t i = 0; i < points.size(); ++i) {
        const Animal &x = herd.at(points[i]);
        json.breakLine();
        json.beginObject();
        json.key("id").value(x.id);
        json.key("name").value(x.name);
        json.key("sex").value(x.sex == 'F' ? "Hembra" : "Macho");
        json.field("level", levelOf(data.careerOf(points[i])));
        json.key("coat").value(registeredColour(countsOf(x.loci[0], x.loci[1])));
        // An unknown birth year leaves the key out altogether, so a reader must not expect it on
        // each point.
        if (x.bornKnown)
            json.key("born").value(x.born);
        // The scores stand in the order of the axes above, in the same four-decimal setting as the
        // hashed text.
        json.key("pc").beginArray();
        for (const double v : pca.scores[i])
            json.real(v, 4);
        json.endArray();
        json.endObject();
    }
    json.endArray();
    json.key("unresolved").value(unresolved);
    json.endObject();
    return json.take();
}

} // namespace sorvane::demo
