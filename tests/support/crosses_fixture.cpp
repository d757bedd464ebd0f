/*
 * Fills a HerdFixture with horses, careers and crosses that refer to one another, as JSON text put
 * together from literals and loops. Horses and careers are linked by id, while crosses name their
 * stallion and mare by display name, so a renamed horse must be changed in both places. Only the
 * fixture's in-memory files are changed here, so this has to run before the fixture writes them
 * out for a repository.
 */
#include "support/crosses_fixture.h"

#include <QStringList>

namespace sorvane::test {

namespace {

// Pads the number to two digits, as in "Padrillo 01" and "Padrillo 12", so sorting by name gives
// the numeric order. Horses and crosses both take their names from here, which keeps them
// matching.
QByteArray stallion(int i)
{
    return QStringLiteral("Padrillo %1").arg(i, 2, 10, QLatin1Char('0')).toUtf8();
}

} // namespace

// Replaces three entries of herd.files and leaves the others as they were.
void crossingHerd(HerdFixture &herd)
{
    // The array stays open here: the loop adds each stallion with a leading comma, and the bracket
    // is closed after it.
    QByteArray horses = R"([
      {"id":"alba","name":"Alba","sex":"mare","birthYear":2014,"mstn":"intermedio","cs":66},
      {"id":"brisa","name":"Brisa","sex":"mare","birthYear":2012,"mstn":"sprinter","genotypeSource":"mstn_pcr"},
      {"id":"cometa","name":"Cometa","sex":"mare","birthYear":2016,"mstn":"fondista"},
      {"id":"sin_chip","name":"Sin Chip","sex":"mare","birthYear":2010},
      {"id":"sol","name":"Sol","sex":"stallion","birthYear":2008,"mstn":"intermedio","cs":58})";
    // Ids are not padded, unlike names: "p1" belongs to "Padrillo 01", and the careers below use
    // that id.
    for (int i = 1; i <= 12; ++i)
        horses += R"(,{"id":"p)" + QByteArray::number(i) + R"(","name":")" + stallion(i)
            + R"(","sex":"stallion","mstn":"intermedio"})";
    horses += "]";
    herd.files["horses.json"] = horses;
    herd.files["careers.json"] = R"({
      "alba":{"ps":30,"tcs":71.25,"ageAtDebut":4,"ageAtRetirement":12},
      "sol":{"ps":16,"ageAtDebut":7,"ageAtRetirement":12,"careerConsistency":0.75},
      "p1":{"ps":13}
    })";

    // One member list per stallion of Alba's crosses.
    const char *alba[12] = {
        R"("score":80,"inbreedingDelta":-2.0,"expectedPedigreeF":0.03,"bsi":{"expectedMean":3.1},
           "mstn":{"intermedio":0.5,"sprinter":0.25,"fondista":0.25},"siblings":{"total":4,"tcScore":70},
           "reasons":["Plain reason"])",
        R"("score":80,"inbreedingDelta":0.5,"bsi":{"expectedMean":2.9},
           "mstn":{"intermedio":0.5,"sprinter":0.3,"fondista":0.2})",
        R"("score":60,"inbreedingDelta":1.0,"bsi":{"expectedMean":3.0},"mstn":{"sprinter":0.1},
           "wffs":{"portador++":0.25,"portador":0.5})",
        R"("score":59,"inbreedingDelta":1.5,"bsi":{"expectedMean":3.2},"mstn":{"sprinter":0.1},
           "fibrosis":{"portador++":0.5})",
        R"("score":75,"inbreedingDelta":3.1,"mstn":{"intermedio":0.7,"sprinter":0.3,"fondista":0})",
        R"("score":74,"inbreedingDelta":4.0,"bsi":{"expectedMean":3.5},"mstn":{"intermedio":0.69,"sprinter":0.31})",
        R"("score":30,"inbreedingDelta":12.0,"bsi":{"expectedMean":4.1},"mstn":{"sprinter":0.2},
           "relationship":{"code":"full_sibs","pedigreeNotation":"1x1","phi":0.25,"gate":"cap"},
           "scoreComponents":{"uncappedScore":61.5})",
        R"("score":49,"inbreedingDelta":2.0,"bsi":{"expectedMean":3.3},"mstn":{"sprinter":0.05},
           "dw20":{"portador":0.5})",
        R"("score":90,"inbreedingDelta":-1.0,"bsi":{"expectedMean":2.5},"mstn":{"sprinter":0.0},
           "siblings":{"total":2,"tcScore":60})",
        R"("score":10,"bsi":{"expectedMean":5.5},"mstn":{"sprinter":0.2})",
        R"("score":65,"inbreedingDelta":3.1,"bsi":{"expectedMean":3.0},"mstn":{"sprinter":0.2},
           "coat":{"alazan":0.25,"zainoAlazan":0.25,"zainoPuro":0.5,"claro":0.5,"tostado":0.5})",
        R"("score":20,"inbreedingDelta":0.0,"bsi":{"expectedMean":3.0},"mstn":{"sprinter":null})",
    };
    // Each text in the list above holds bare members without braces, and its position sets its
    // stallion: alba[0] goes to "Padrillo 01". Gaps are part of the data. The fifth cross has no
    // bsi and the tenth no inbreedingDelta, while sprinter is 0.0 in the ninth, null in the
    // twelfth and present with a value in the others.
    QByteArray crosses = "[";
    for (int i = 1; i <= 12; ++i)
        crosses += R"({"stallion":")" + stallion(i) + R"(","mare":"Alba",)" + alba[i - 1] + "},";
    // Brisa's only cross carries both reasonCodes and reasons, whereas the first of Alba's has
    // reasons alone. One code, "sibNone", comes without a "v".
    crosses += R"({"stallion":"Sol","mare":"Brisa","score":75,"inbreedingDelta":10.0,"expectedPedigreeF":0.0625,
                   "mstn":{"sprinter":0.5,"intermedio":0.5,"fondista":0},"temperament":{"curioso":0.5,"vigilante":0.5},
                   "bsi":{"expectedMean":3.4,"distribution":{"2":0.1,"3":0.2,"4":0.6,"5":0.1}},
                   "coat":{"claro":0.25,"tostado":0.5,"obscuro":0.25},"dw20":{"libre":1},
                   "fibrosis":{"libre":0.75,"portador":0.25},"wffs":{"libre":1},
                   "scoreComponents":{"diversity_raw":20,"mstn_raw":97.5,"bsi_raw":80,"tc_raw":50,"drd3_raw":85},
                   "reasonCodes":[{"code":"deltaHigh","v":"10.0"},{"code":"mystery","v":"1"},{"code":"sibNone"}],
                   "reasons":["Never shown"]},)";
    // A further cross for Alba, besides the twelve from the loop. Its score of 74 equals that of
    // "Padrillo 06", and its fibrosis lists "portador++" with a share of zero instead of leaving
    // it out.
    crosses += R"({"stallion":"Sol","mare":"Alba","score":74,"inbreedingDelta":-3.0,
                   "mstn":{"intermedio":0.5,"fondista":0.25,"sprinter":0.25},
                   "bsi":{"expectedMean":2.8,"distribution":{"1":0.2,"2":0.3,"3":0.3,"4":0.2}},
                   "fibrosis":{"portador++":0},"coat":{"alazan":0.5,"zainoAlazan":0.5}},)";
    // Neither name occurs in horses.json, the mstn object is empty, and the score of 150 is far
    // above the next highest, 90. As the last element it takes no trailing comma, so new crosses
    // belong before it.
    crosses += R"({"stallion":"Nadie Conocido","mare":"Tampoco","score":150,"mstn":{}})";
    crosses += "]";
    herd.files["crosses.json"] = crosses;
}

} // namespace sorvane::test
