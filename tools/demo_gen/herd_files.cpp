// horses.json, careers.json and app_config.json.

#include "demo_gen/data_files.h"

#include "demo_gen/data_set.h"
#include "demo_gen/json_writer.h"
#include "demo_gen/loci.h"

#include <algorithm>

namespace sorvane::demo {

// Writes one career as an object value, so the caller must already have written the key it belongs
// to. Two kinds of member alternate: those written through key() are present in each career, while
// those written through field() or realField() disappear when their optional is empty. A reader of
// the JSON must therefore treat the second kind as possibly missing rather than null.
void writeCareer(JsonWriter &json, const Career &c)
{
    json.beginObject();
    json.key("nMatches").value(c.nMatches);
    json.key("nTournaments").value(c.nTournaments);
    json.key("nPlayed").value(c.nPlayed);
    json.key("careerSeasons").value(c.careerSeasons);
    json.key("firstYear").value(c.firstYear);
    json.key("lastYear").value(c.lastYear);
    json.key("maxClassCode").value(c.maxClassCode);
    json.key("tcEver").boolean(c.tcEver);
    json.key("nEliteMatches").value(c.nEliteMatches);
    json.realField("meanRiderHcp", c.meanRiderHcp, 1);
    json.realField("maxRiderHcp", c.maxRiderHcp, 1);
    json.realField("pli", c.pli, 2);
    json.key("context").value("AR");
    json.key("bppNominations").value(c.bppNominations);
    json.key("bppWins").value(c.bppWins);
    json.key("nAwards").value(c.nAwards);
    json.key("yearsPlayed").value(c.yearsPlayed);
    json.field("ps", c.ps);
    // The three companions of tcs stand inside this test, so a career without a score carries no
    // count or flags that could be read as belonging to one.
    if (c.tcs) {
        json.key("tcs").real(*c.tcs, 1);
        json.field("tcsMatches", c.tcsMatches);
        json.key("tcsFewMatches").boolean(c.tcsFewMatches);
        json.key("tcsTop10").boolean(c.tcsTop10);
    }
    json.realField("careerConsistency", c.careerConsistency, 2);
    json.key("ageAtDebut").value(c.ageAtDebut);
    json.key("ageAtRetirement").value(c.ageAtRetirement);
    json.key("prl").real(c.prl, 2);
    json.key("prlAtMax").real(c.prlAtMax, 2);
    json.key("matchesPerSeason").real(c.matchesPerSeason, 1);
    json.key("chukersPerMatch").real(c.chukersPerMatch, 1);
    json.key("tcMatches").value(c.tcMatches);
    json.key("eiMatches").value(c.eiMatches);
    json.key("ahgMatches").value(c.ahgMatches);
    json.key("clMatches").value(c.clMatches);
    json.key("otherMatches").value(c.otherMatches);
    // Expected counts accompany estimated careers alone. They are added beside nMatches and its
    // siblings above and do not replace them.
    if (c.estimated) {
        json.key("nMatchesExpected").value(c.nMatchesExpected);
        json.key("nEliteMatchesExpected").value(c.nEliteMatchesExpected);
        json.key("tcMatchesExpected").value(c.tcMatchesExpected);
        json.key("clMatchesExpected").value(c.clMatchesExpected);
    }
    // Both labels hang on the same flag as the expected counts, so the three cannot disagree
    // within a career.
    json.key("obsMode").value(c.estimated ? "tournament_level" : "match_level");
    json.key("exposureSrc").value(c.estimated ? "tournament_rows" : "match_sheets");
    json.realField("pliObs", c.pliObs, 2);
    json.endObject();
}

// Writes one object per genotyped animal, in the order genotypedAnimals() gives. The chip flag
// decides how much follows: without it the animal gets identity, parents, mstn, pedigree
// inbreeding and the cross score if there is one.
std::string horsesJson(const DataSet &data)
{
    const Herd &herd = data.herd;
    JsonWriter json;
    json.beginArray();
    for (const int a : data.genotypedAnimals()) {
        const Animal &x = herd.at(a);
        const LocusCounts loci = countsOf(x.loci[0], x.loci[1]);
        const bool chip = data.chip[std::size_t(a)];
        // A linear search per animal. The answer matters for males alone: a male in
        // genotypedStallions becomes "stallion", any other male "gelding".
        const bool stallion = std::find(data.genotypedStallions.begin(), data.genotypedStallions.end(), a)
            != data.genotypedStallions.end();
        // The break is held back until beginObject() has written the comma, which puts each horse
        // on a line of its own.
        json.breakLine();
        json.beginObject();
        json.key("id").value(x.id);
        json.key("name").value(x.name);
        json.key("sex").value(x.sex == 'F' ? "mare" : stallion ? "stallion" : "gelding");
        if (x.bornKnown)
            json.key("birthYear").value(x.born);
        // Parents are written by name, not by id, and an unknown parent (-1) leaves the member
        // out. The test also keeps a negative index away from herd.at().
        if (x.sire >= 0)
            json.key("sire").value(herd.at(x.sire).name);
        if (x.dam >= 0)
            json.key("dam").value(herd.at(x.dam).name);
        json.key("mstn").value(mstnCategory(loci[Mstn]));
        if (chip) {
            json.key("temperament").value(temperamentCategory(loci[Drd3]));
            // profile() looks the animal up with at(), which throws for an animal without a
            // profile. The chip flags must therefore match the animals that Genomics was built
            // for.
            json.key("inbreeding").real(data.genomics->profile(a).froh, 4);
        }
        json.realField("inbreedingPed", data.pedigreeF(a), 6);
        if (chip) {
            json.key("bsi").real(bodySizeIndex(loci[Lcorl], loci[Zfat], loci[Lasp1]), 2);
            // A no-call drops coatAlazan from the object instead of writing a category, although
            // the simulated count is at hand.
            if (!data.extensionNoCall[std::size_t(a)])
                json.key("coatAlazan").value(extensionCategory(loci[Extension]));
            json.key("coatZaino").value(agoutiCategory(loci[Agouti]));
            json.key("hepaticFibrosis").value(diseaseCategory(loci[Fibrosis]));
            json.key("wffs").value(diseaseCategory(loci[Wffs]));
        }
        if (const auto it = data.averageCrossScore.find(a); it != data.averageCrossScore.end())
            json.key("cs").value(it->second);
        json.key("genotypeSource").value(chip ? "array" : "mstn_pcr");
        json.endObject();
    }
    json.endArray();
    return json.take();
}

// Writes an object keyed by animal id. The flag array merges breed horses and genotyped animals,
// so an animal in both groups appears once, and the output follows herd order whatever order the
// two lists have.
std::string careersJson(const DataSet &data)
{
    std::vector<char> written(std::size_t(data.herd.size()), 0);
    for (const int a : data.breedHorses())
        written[std::size_t(a)] = 1;
    for (const int a : data.genotypedAnimals())
        written[std::size_t(a)] = 1;
    JsonWriter json;
    json.beginObject();
    for (int a = 0; a < data.herd.size(); ++a) {
        // careerOf() may give null; such an animal is skipped before a key is written, since a key
        // without a value would break the JSON.
        const Career *c = data.careerOf(a);
        if (!written[std::size_t(a)] || !c)
            continue;
        json.breakLine();
        json.key(data.herd.at(a).id.toStdString());
        writeCareer(json, *c);
    }
    json.endObject();
    return json.take();
}

// Writes the application's settings. The organisation's names and the prefixes come from the data
// set, while the has… and isDemo switches are constants here.
std::string appConfigJson(const DataSet &data)
{
    JsonWriter json;
    json.beginObject();
    json.key("organisationName").value(data.organisationName);
    json.key("organisationShortName").value(data.organisationShortName);
    json.key("breedPrefixes").beginArray();
    // Prefixes follow the order of lineStud, so their position in the array is the index of the
    // breeder's line.
    for (const int stud : data.herd.lineStud)
        json.value(data.herd.studs[std::size_t(stud)].prefix);
    json.endArray();
    json.key("hasPlayers").boolean(false);
    json.key("hasGenomics").boolean(true);
    json.key("isDemo").boolean(true);
    json.key("hasStructure").boolean(true);
    json.key("logos").beginObject();
    json.key("sorvane").value(kProductLogo);
    json.key("organisation").value(kOrganisationLogo);
    json.endObject();
    json.endObject();
    return json.take();
}

} // namespace sorvane::demo
