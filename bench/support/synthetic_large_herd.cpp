// The herd files of the synthetic data set: genotyped horses and their
// crosses, the breed groups with sire and dam cards, careers, configuration,
// structure and the genotyping priority list. Names come from the pedigree.

#include "synthetic_pedigree.h"

#include <array>
#include <cstdio>

namespace sorvane::bench {

namespace {

// The size is written out, so a further code needs the 9 raised as well; someClass takes its range
// from the array.
constexpr std::array<const char *, 9> kClasses = {"TC", "CL", "EI", "AHG", "IHG", "MJ", "AMG", "LG", "XX"};

const char *someClass(Random &r)
{
    return kClasses[std::size_t(r.below(int(kClasses.size())))];
}

// Splits 1 among the keys: each takes a random part of what is left and the last takes the rest
// without a draw. With draws of 0.6 and 0.5, three keys get 0.6, 0.2 and 0.2. The sum is 1 before
// rounding to four digits, so the printed values may miss it slightly.
void probabilities(JsonText &j, std::initializer_list<const char *> keys, Random &r)
{
    j.raw("{");
    double left = 1;
    std::size_t i = 0;
    for (const char *k : keys) {
        const double p = ++i == keys.size() ? left : left * r.uniform();
        left -= p;
        // Every entry ends with a comma, the last one too, and the object is then ended with
        // close. Elsewhere in these builders a closing bracket written with raw follows a value
        // that has no comma after it; added fields should keep to this pattern.
        j.key(k).real(p, 4).comma();
    }
    j.close('}');
}

// Writes one career object, with the longer list of fields when full is set. About three in ten
// come out as an empty object, so readers also meet horses without a record.
void career(JsonText &j, Random &r, bool full)
{
    j.raw("{");
    if (r.chance(0.3)) { // no recorded career
        j.raw("}");
        return;
    }
    const int first = r.between(1995, 2020);
    const int seasons = r.between(1, 10);
    const int matches = r.between(1, 200);
    j.key("nMatches").integer(matches).comma().key("careerSeasons").integer(seasons).comma();
    // The first season counts, hence the minus one: a start in 2015 with 4 seasons ends in 2018.
    j.key("firstYear").integer(first).comma().key("lastYear").integer(first + seasons - 1).comma();
    j.key("maxClassCode").text(someClass(r)).comma().key("tcEver").raw(r.chance(0.1) ? "true" : "false").comma();
    // Drawn below the total, so the elite matches stay fewer than all matches. The total is at
    // least 1, which keeps the range from being empty.
    j.key("nEliteMatches").integer(r.below(matches)).comma();
    j.key("ps").integer(r.below(101)).comma();
    // Both fields appear together or not at all.
    if (r.chance(0.2))
        j.key("tcs").real(100 * r.uniform(), 1).comma().key("tcsMatches").integer(r.between(1, 40)).comma();
    j.key("careerConsistency").real(r.uniform(), 3).comma();
    j.key("nAwards").integer(r.below(4)).comma().key("bppWins").integer(r.below(3)).comma();
    j.key("bppNominations").integer(r.below(6)).comma();
    if (full) {
        j.key("nTournaments").integer(r.between(1, 60)).comma();
        j.key("meanRiderHcp").real(10 * r.uniform(), 2).comma().key("maxRiderHcp").real(10 * r.uniform(), 1).comma();
        j.key("pli").real(r.uniform(), 3).comma().key("yearsPlayed").text("2015, 2016, 2018").comma();
        // The cast keeps the fraction: 7 matches in 2 seasons give 3.5, not 3. There is at least
        // one season, so the division cannot meet zero.
        j.key("ageAtDebut")
            .integer(r.between(4, 7))
            .comma()
            .key("matchesPerSeason")
            .real(matches / double(seasons), 2)
            .comma();
        j.key("tcMatches").integer(r.below(20)).comma().key("eiMatches").integer(r.below(20)).comma();
        j.key("ahgMatches").integer(r.below(20)).comma().key("clMatches").integer(r.below(20)).comma();
        j.key("otherMatches").integer(r.below(50)).comma();
        // Careers that began before 2018 are marked as estimated and carry an expected count,
        // which is never below the recorded one because the draw is only added to it.
        if (first < 2018)
            j.key("obsMode").text("estimated").comma().key("nMatchesExpected").integer(matches + r.below(40)).comma();
        else
            j.key("obsMode").text("match_level").comma();
    }
    j.close('}');
}

// Writes the stallions first and then the mares, each as a node of the pedigree whose name, birth
// year and parents are looked up there; the other values are drawn or constant.
QByteArray horsesJson(const std::vector<int> &stallions, const std::vector<int> &mares, const SyntheticPedigree &p,
                      Random &r)
{
    JsonText j(1 << 20);
    j.raw("[");
    // The loop runs over addresses, so comparing with &stallions tells the sex. A loop over copies
    // would lose that.
    for (const auto *group : {&stallions, &mares}) {
        for (const int node : *group) {
            const bool stallion = group == &stallions;
            // The number is padded to six digits, so node 42 becomes "g000042". The buffer has
            // room for any int.
            char id[32];
            std::snprintf(id, sizeof id, "g%06d", node);
            j.raw("{").key("id").text(id).comma().key("name").text(p.names[std::size_t(node)]).comma();
            j.key("sex")
                .text(stallion ? "stallion" : "mare")
                .comma()
                .key("birthYear")
                .integer(p.born[std::size_t(node)])
                .comma();
            // A negative index stands for a parent that is not recorded. The field is then left
            // out, and the check also keeps the index from reaching the names.
            if (p.sire[std::size_t(node)] >= 0)
                j.key("sire").text(p.names[std::size_t(p.sire[std::size_t(node)])]).comma();
            if (p.dam[std::size_t(node)] >= 0)
                j.key("dam").text(p.names[std::size_t(p.dam[std::size_t(node)])]).comma();
            j.key("mstn").text("intermedio").comma().key("temperament").text("curioso").comma();
            j.key("inbreeding")
                .real(0.25 * r.uniform(), 4)
                .comma()
                .key("inbreedingPed")
                .real(0.2 * r.uniform(), 4)
                .comma();
            j.key("bsi").real(1 + 9 * r.uniform(), 2).comma().key("coatAlazan").text("TC").comma();
            j.key("coatZaino")
                .text("DI")
                .comma()
                .key("hepaticFibrosis")
                .text("libre")
                .comma()
                .key("wffs")
                .text("libre")
                .comma();
            j.key("cs").integer(r.below(101)).comma();
            // Present in about one horse in ten, so its absence is the usual case for a reader.
            if (r.chance(0.1))
                j.key("genotypeSource").text("mstn_pcr").comma();
            j.close('}').comma();
        }
    }
    j.close(']');
    return j.take();
}

// Writes one cross for each pair of stallion and mare, naming both by their pedigree names as
// horsesJson does. The text grows with the product of the two counts: the default 120 and 400 give
// 48 000 crosses, for which the size passed to JsonText comes to 57.6 million.
QByteArray crossesJson(const std::vector<int> &stallions, const std::vector<int> &mares, const SyntheticPedigree &p,
                       Random &r)
{
    JsonText j(qsizetype(stallions.size() * mares.size()) * 1200);
    j.raw("[");
    for (const int s : stallions) {
        for (const int m : mares) {
            j.raw("{")
                .key("stallion")
                .text(p.names[std::size_t(s)])
                .comma()
                .key("mare")
                .text(p.names[std::size_t(m)])
                .comma();
            j.key("score").integer(r.below(101)).comma();
            j.key("scoreComponents").raw("{").key("tc_raw").real(100 * r.uniform(), 1).comma();
            j.key("mstn_raw")
                .real(100 * r.uniform(), 1)
                .comma()
                .key("diversity_raw")
                .real(100 * r.uniform(), 1)
                .comma();
            j.key("bsi_raw").real(100 * r.uniform(), 1).comma().key("drd3_raw").real(100 * r.uniform(), 1).comma();
            // About one cross in ten has a penalty of -10, the others 0. The text after it closes
            // scoreComponents.
            j.key("diseasePenalty").real(r.chance(0.1) ? -10.0 : 0.0, 1).raw("},");
            j.key("mstn");
            // probabilities writes only the object, so the key goes before it and the comma after
            // it has to be written here.
            probabilities(j, {"sprinter", "intermedio", "fondista"}, r);
            j.comma().key("temperament");
            probabilities(j, {"curioso", "vigilante", "vigilante++"}, r);
            j.comma().key("inbreedingDelta").real(-5 + 15 * r.uniform(), 2).comma();
            j.key("expectedInbreeding").real(0.2 * r.uniform(), 4).comma();
            j.key("expectedPedigreeF").real(0.15 * r.uniform(), 5).comma();
            j.key("riskLevel").text("low").comma().key("diversityImpact").text("neutral").comma();
            j.key("bsi").raw("{").key("distribution");
            // The ten keys are the possible scores; expectedMean is drawn on its own and not
            // worked out from this distribution.
            probabilities(j, {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10"}, r);
            j.comma().key("expectedMean").real(1 + 9 * r.uniform(), 2).raw("},");
            j.key("coat");
            probabilities(j, {"alazan", "zainoAlazan", "zainoPuro", "claro", "tostado", "obscuro"}, r);
            for (const char *locus : {"dw20", "sabiano", "fibrosis", "wffs"}) {
                // The comma comes first, because the object before it, coat or the previous locus,
                // ended without one.
                j.comma().key(locus);
                probabilities(j, {"libre", "portador", "portador++"}, r);
            }
            j.comma()
                .key("reasonCodes")
                .raw("[{")
                .key("code")
                .text("deltaModest")
                .comma()
                .key("v")
                .text("2.1")
                .raw("},{");
            j.key("code").text("mstnProfile").comma().key("v").text("intermedio").raw("}],");
            const int total = r.below(6);
            j.key("siblings")
                .raw("{")
                .key("reliable")
                .raw("[],")
                .key("fewResults")
                .raw("[],")
                .key("neverPlayed")
                .raw("[],");
            j.key("ghostCount")
                .integer(0)
                .comma()
                .key("tcScore")
                .real(100 * r.uniform(), 1)
                .comma()
                .key("total")
                .integer(total)
                .raw("}");
            // About one cross in twenty has a relationship. The block brings its own leading
            // comma, so leaving it out still gives a well-formed object.
            if (r.chance(0.05)) {
                j.comma()
                    .key("relationship")
                    .raw("{")
                    .key("code")
                    .text("half_sibs")
                    .comma()
                    .key("pedigreeNotation")
                    .text("2x2");
                j.comma().key("phi").real(0.125, 4).comma().key("gate").text("watch").raw("}");
            }
            j.raw("},");
        }
    }
    j.close(']');
    return j.take();
}

// Writes one sire or dam card. The totals stand before the offspring in the text but are counted
// from them, so the rows are built first in a buffer of their own and put in at the end.
void card(JsonText &j, const SyntheticPedigree &p, int node, Random &r)
{
    const int rows = r.below(13);
    int tc = 0, matches = 0;
    JsonText offspring(qsizetype(rows) * 200);
    offspring.raw("[");
    for (int k = 0; k < rows; ++k) {
        const bool tcEver = r.chance(0.15);
        // A bool adds 0 or 1, so this counts the rows with tcEver set.
        tc += tcEver;
        const int m = r.below(120);
        matches += m;
        // The offspring are random picks from the pedigree's range, not the children recorded for
        // this node.
        offspring.raw("{").key("name").text(horseName(r.below(int(p.names.size())))).comma();
        // About three rows in ten have no class, so the field is optional for readers.
        if (r.chance(0.7))
            offspring.key("maxClassCode").text(someClass(r)).comma();
        offspring.key("tcEver").raw(tcEver ? "true" : "false").comma().key("nMatches").integer(m).comma();
        offspring.key("ps").integer(r.below(101)).comma().key("birthYear").integer(r.between(1990, 2021)).comma();
        offspring.key("maxRiderHcp").real(10 * r.uniform(), 1).comma().key("careerSeasons").integer(r.below(9)).comma();
        // At least the row's own match count and at most 9 more.
        offspring.key("nMatchesShown")
            .integer(m + r.below(10))
            .comma()
            .key("obsMode")
            .text(r.chance(0.5) ? "match_level" : "estimated");
        offspring.raw("},");
    }
    offspring.close(']');
    // May exceed the number of rows by up to 4, so a card can claim more offspring than it lists:
    // 12 rows give 12 to 16.
    j.raw("{")
        .key("name")
        .text(p.names[std::size_t(node)])
        .comma()
        .key("nOffspring")
        .integer(rows + r.below(5))
        .comma();
    j.key("tcOffspring").integer(tc).comma().key("totalOffspringMatches").integer(matches).comma();
    // Without rows there is no mean to report, and the range from 1 to rows below would be empty.
    if (rows > 0 && r.chance(0.7))
        j.key("offspringMeanPs")
            .real(100 * r.uniform(), 2)
            .comma()
            .key("nOffspringWithPs")
            .integer(r.between(1, rows))
            .comma();
    j.key("offspring");
    // The view passed on next does not own its bytes, so the text is held in a named variable. It
    // is JSON already and therefore goes in raw.
    const QByteArray rowsText = offspring.take();
    j.raw(std::string_view(rowsText.constData(), std::size_t(rowsText.size()))).raw("},");
}

// Fills two files in one pass: the breed groups are returned and the careers go out through the
// last parameter. Both use the same ids, so the two results belong together.
QByteArray breedJson(const SyntheticScale &scale, const SyntheticPedigree &p, Random &r, QByteArray &careers)
{
    constexpr int kGroups = 20;
    JsonText j(qsizetype(scale.breedHorses) * 1200);
    JsonText c(qsizetype(scale.breedHorses) * 700);
    c.raw("{");
    j.raw("[");
    const int n = int(p.names.size());
    for (int g = 0; g < kGroups; ++g) {
        // The stated total matches the rows listed when breedHorses is a multiple of 20; the
        // default 10 000 gives 500 in each group.
        j.raw("{")
            .key("prefix")
            .text("Grupo " + std::to_string(g))
            .comma()
            .key("totalHorses")
            .integer(scale.breedHorses / kGroups)
            .comma();
        j.key("horses").raw("[");
        // Stepping by the number of groups deals the horses out in turn, so each k lands in
        // exactly one group: horse 45 goes to group 5.
        for (int k = g; k < scale.breedHorses; k += kGroups) {
            // Counts back from the end of the pedigree, so horse 0 is the last node. The pedigree
            // must have at least breedHorses nodes, or the index turns negative.
            const int node = n - 1 - k;
            char id[32];
            std::snprintf(id, sizeof id, "bh%05d", k);
            j.raw("{").key("id").text(id).comma().key("name").text(p.names[std::size_t(node)]).comma();
            j.key("sex")
                .text(p.sex[std::size_t(node)] == 'M' ? "M" : "F")
                .comma()
                .key("birthYear")
                .integer(p.born[std::size_t(node)])
                .comma();
            j.key("color").text("Zaino").comma();
            if (p.sire[std::size_t(node)] >= 0)
                j.key("sire").text(p.names[std::size_t(p.sire[std::size_t(node)])]).comma();
            if (p.dam[std::size_t(node)] >= 0)
                j.key("dam").text(p.names[std::size_t(p.dam[std::size_t(node)])]).comma();
            j.key("inbreedingPed").real(0.2 * r.uniform(), 4).comma().key("career");
            career(j, r, false);
            j.raw("},");
            // The career is filed under the id written in the breed entry above, which is what
            // links the two files.
            c.key(id);
            career(c, r, true);
            c.comma();
        }
        j.close(']').comma().key("sires").raw("[");
        // Sire cards step back by two from the last node and dam cards from the one before it, so
        // no node gets both: for k = 3 they are n - 7 and n - 8. The default 8000 dam cards reach
        // back to n - 16 000, which the pedigree must cover.
        for (int k = g; k < scale.sireCards; k += kGroups)
            card(j, p, n - 1 - 2 * k, r);
        j.close(']').comma().key("dams").raw("[");
        for (int k = g; k < scale.damCards; k += kGroups)
            card(j, p, n - 2 - 2 * k, r);
        j.close(']').raw("},");
    }
    j.close(']');
    c.close('}');
    careers = c.take();
    return j.take();
}

// Writes the structure file for the given animals. The count n and the points come from the same
// list, so they agree.
QByteArray structureJson(const std::vector<int> &animals, const SyntheticPedigree &p, Random &r)
{
    JsonText j(1 << 20);
    j.raw("{").key("schemaVersion").integer(1).comma().key("method").text("PCA (synthetic)").comma();
    j.key("source").raw("{").key("txt").text("pca.txt").comma().key("sha256").text("00ff").comma();
    j.key("generatedAt").text("2024-06-01").comma().key("scriptVersion").text("1.0").raw("},");
    j.key("cohort").raw("{").key("mode").text("all").comma().key("value").text("Sintético 2024").comma();
    j.key("n").integer(qsizetype(animals.size())).raw("},");
    j.key("axes").raw("[");
    for (int i = 1; i <= 10; ++i)
        j.text("PC" + std::to_string(i)).comma();
    j.close(']').comma().key("varianceExplained").raw("[");
    // Falls from 20 to 2, with 6.67 for the third axis; the floating-point 20.0 keeps that
    // fraction. The ten values add up to about 58.6, below 100 percent.
    for (int i = 1; i <= 10; ++i)
        j.real(20.0 / i, 2).comma();
    j.close(']').comma().key("flatSpectrum").raw("false,").key("spectrumSpreadPp").real(18, 1).comma();
    // The level and coat that the points carry below must appear in these lists, as "LG" and
    // "Zaino" do.
    j.key("facets").raw("{").key("sex").raw(R"(["M","F"],)").key("level").raw(R"(["TC","AHG","LG"],)");
    j.key("coat").raw(R"(["Zaino","Alazán"]},)");
    j.key("points").raw("[");
    for (const int node : animals) {
        j.raw("{")
            .key("id")
            .text("g" + std::to_string(node))
            .comma()
            .key("name")
            .text(p.names[std::size_t(node)])
            .comma();
        j.key("sex").text(p.sex[std::size_t(node)] == 'M' ? "M" : "F").comma().key("level").text("LG").comma();
        j.key("coat").text("Zaino").comma().key("born").integer(p.born[std::size_t(node)]).comma().key("pc").raw("[");
        // One coordinate for each of the ten axes named above; both loops must keep the same
        // count. The values are centred on zero and form no clusters.
        for (int i = 0; i < 10; ++i)
            j.real(r.uniform() - 0.5, 5).comma();
        j.close(']').raw("},");
    }
    j.close(']').comma().key("unresolved").integer(3).close('}');
    return j.take();
}

QByteArray priorityJson(const SyntheticScale &scale, const SyntheticPedigree &p, Random &r)
{
    JsonText j(qsizetype(scale.priorityRows) * 250);
    j.raw("{").key("breeder").text("Haras Sintético").comma().key("recentYears").integer(5).comma();
    j.key("refYear").integer(2024).comma().key("rows").raw("[");
    for (int k = 0; k < scale.priorityRows; ++k) {
        // Nodes are drawn with repetition, so the same animal may hold more than one rank.
        const int node = r.below(int(p.names.size()));
        j.raw("{").key("rank").integer(k + 1).comma().key("name").text(p.names[std::size_t(node)]).comma();
        j.key("sex").text("M").comma().key("born").integer(p.born[std::size_t(node)]).comma();
        j.key("horse_uid").text("u" + std::to_string(node)).comma().key("n_progeny_pheno").integer(r.below(30)).comma();
        // Like rank_c, drawn for each row on its own, so values may repeat; only rank itself runs
        // without gaps from 1.
        j.key("rank_a")
            .integer(r.between(1, scale.priorityRows))
            .comma()
            .key("n_recent_foals")
            .integer(r.below(10))
            .comma();
        j.key("rank_c")
            .integer(r.between(1, scale.priorityRows))
            .comma()
            .key("priority_score")
            .real(r.uniform() * 100, 1)
            .comma();
        j.key("n_progeny_tc").integer(r.below(3)).comma().key("n_progeny").integer(r.below(40)).comma();
        j.key("last_foal").integer(r.between(2000, 2024)).raw("},");
    }
    j.close(']').close('}');
    return j.take();
}

} // namespace

// All builders draw from the one generator in turn, so the order of the calls is part of the
// result: moving a call or adding a draw changes the files made after it. The pedigree comes first
// because the others look up their nodes in it.
std::map<std::string, QByteArray> syntheticFiles(const SyntheticScale &scale, std::uint64_t seed)
{
    Random random(seed);
    const SyntheticPedigree pedigree = makePedigree(scale, random);
    std::map<std::string, QByteArray> files;
    files["pedigree_graph.json"] = pedigreeGraphJson(pedigree, random);
    files["pedigree_crosses.json"] = pedigreeCrossesJson(pedigree, random);

    // The genotyped herd: recent animals outside the breed groups' range of nodes.
    const auto stallions = pedigree.recentOfSex('M', scale.genotypedStallions + 3 * scale.breedHorses);
    const auto mares = pedigree.recentOfSex('F', scale.genotypedMares + 3 * scale.breedHorses);
    // Takes the first entries of the list, which must hold at least that many; a shorter one would
    // be read past its end.
    const std::vector<int> genotypedStallions(stallions.begin(), stallions.begin() + scale.genotypedStallions);
    const std::vector<int> genotypedMares(mares.begin(), mares.begin() + scale.genotypedMares);
    files["horses.json"] = horsesJson(genotypedStallions, genotypedMares, pedigree, random);
    files["crosses.json"] = crossesJson(genotypedStallions, genotypedMares, pedigree, random);
    QByteArray careers;
    // This call also fills careers, so it has to come before the text is moved into its own file
    // entry.
    files["breed.json"] = breedJson(scale, pedigree, random, careers);
    files["careers.json"] = std::move(careers);
    files["app_config.json"] = R"({"organisationName":"Haras Sintético","organisationShortName":"HS",
      "breedPrefixes":["Haras Pampa","El Ombú"],"hasPlayers":true,"hasGenomics":true,"isDemo":true,
      "hasStructure":true,"logos":{"sorvane":"sorvane.png","organisation":"organisation.png"}})";
    // The plotted animals are the genotyped ones, stallions before mares: 120 + 400 = 520 points
    // by default.
    std::vector<int> plotted = genotypedStallions;
    plotted.insert(plotted.end(), genotypedMares.begin(), genotypedMares.end());
    files["structure.json"] = structureJson(plotted, pedigree, random);
    files["genotyping_priority.json"] = priorityJson(scale, pedigree, random);
    return files;
}

} // namespace sorvane::bench
