/*
 * Checks the repository that loads the breeder's data files and answers lookups, lists, sorts and
 * failures from them. Each test builds its own HerdFixture, whose assets can be altered before
 * anything is read; repository() gives an unloaded repository and loaded() one that has its data.
 * Lookups return pointers to stored records, or null when nothing matches, so the repository must
 * outlive them. The tests go from loading through name and id matching, siblings, careers and
 * sorting to the exception text that a failed start-up shows.
 */
#include "data/asset_cipher.h"
#include "data/asset_load_exception.h"
#include "json/data_error.h"
#include "data/horse_repository.h"
#include "data/relative_lookup.h"
#include "data/sibling_finder.h"
#include "support/gtest_qt_printers.h"
#include "support/herd_fixture.h"

#include <gtest/gtest.h>

namespace sorvane {
namespace {

// Accepts any range of pointers to records that have a name, so the same helper serves horses,
// breed horses and progenitor cards. The pointers must not be null.
QStringList namesOf(const auto &records)
{
    QStringList names;
    for (const auto *r : records)
        names << r->name;
    return names;
}

TEST(HorseRepository, PreloadFillsEveryStartupMember)
{
    test::HerdFixture herd;
    const auto repo = herd.loaded();
    EXPECT_EQ(repo->horses().size(), 6u);
    EXPECT_EQ(repo->crosses().size(), 3u);
    EXPECT_EQ(repo->breedGroups().size(), 2u);
    EXPECT_EQ(repo->appConfig().organisationShortName, u"HD");
    EXPECT_TRUE(repo->appConfig().isDemo);
    // Stops the test here if the career is absent, because the next line dereferences the pointer.
    ASSERT_NE(repo->getCareer(QStringLiteral("sol_x")), nullptr);
    EXPECT_EQ(repo->getCareer(QStringLiteral("sol_x"))->ps, 55);
}

TEST(HorseRepository, PreloadRunsTheWaitingWorkOnceWhileTheFilesLoad)
{
    test::HerdFixture herd;
    const auto repo = herd.repository();
    int runs = 0;
    // The work is passed in and has finished by the time preload returns, so the lambda may
    // capture runs and repo by reference and the count can be read straight afterwards.
    repo->preload([&] {
        ++runs;
        // Nothing is installed while the loads run: the work must not need the data.
        EXPECT_TRUE(repo->horses().empty());
    });
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(repo->horses().size(), 6u);
}

// Asking too early is allowed: lookups give null and lists are empty instead of throwing. The
// fixture's file sets isDemo to true, so the false seen here is the built-in default and shows
// that nothing was read.
TEST(HorseRepository, AnswersNoneAndDefaultsBeforeLoading)
{
    test::HerdFixture herd;
    const auto repo = herd.repository();
    EXPECT_EQ(repo->genomicByName(u"Sol"), nullptr);
    EXPECT_EQ(repo->genomicById(QStringLiteral("sol_x")), nullptr);
    EXPECT_EQ(repo->progenitorByName(u"Sol"), nullptr);
    EXPECT_TRUE(repo->allBreedHorses().empty());
    EXPECT_TRUE(repo->appConfig().hasGenomics);
    EXPECT_FALSE(repo->appConfig().isDemo);
}

// These two accessors trigger the herd's load themselves, unlike horses(), which stays empty until
// a load has run. Of the six horses, Cielo is in neither list.
TEST(HorseRepository, StallionsAndMaresLoadTheHerdFirst)
{
    test::HerdFixture herd;
    const auto repo = herd.repository();
    EXPECT_EQ(namesOf(repo->getStallions()), (QStringList{"Sol", "SOL", "Río Ñandú"}));
    EXPECT_TRUE(repo->horsesLoaded());
    // Uses a fresh repository so that getMares has to start the load itself. The temporary lives
    // until the end of the statement, long enough for namesOf to copy the names out.
    EXPECT_EQ(namesOf(herd.repository()->getMares()), (QStringList{"Pampa Alta", "Luna"}));

    // Creating the repository reads no herd yet, so removing the file afterwards still makes the
    // later load fail.
    const auto withoutHerd = herd.repository();
    herd.assets.remove(QStringLiteral("horses.json"));
    EXPECT_THROW(withoutHerd->getMares(), AssetLoadException) << "a missing herd is an error, not an empty list";
}

TEST(HorseRepository, LoadersReadOnceAndReturnTheStoredValue)
{
    test::HerdFixture herd;
    const auto repo = herd.repository();
    // Keeps the address, not a copy: the same address after the file is gone proves that the
    // stored vector was returned and no second read took place.
    const auto *first = &repo->loadAll();
    herd.assets.remove(QStringLiteral("horses.json"));
    EXPECT_EQ(&repo->loadAll(), first);
    EXPECT_EQ(repo->loadAll().size(), 6u);
    // The herd file is still missing at this point, so a preload that read it again would throw.
    EXPECT_NO_THROW(repo->preload()) << "preload skips what is already loaded";
}

TEST(HorseRepository, GenomicByNameTriesNameThenIdThenSlug)
{
    test::HerdFixture herd;
    const auto repo = herd.loaded();
    // The queries go from exact names to ones that only match once folded. "  rio---ñandú " loses
    // its blanks and accents and its run of dashes becomes one separator, giving rio_nandu.
    // "Cíelo" folds to cielo, which is no id here, so only the slug of the record's name finds it.
    const struct
    {
        const char16_t *query;
        const char *expectedId; // nullptr: none
    } cases[] = {
        {u"Sol", "sol_x"}, // the first of two names equal but for case
        {u"SOL", "sol_x"},
        {u"PAMPA ALTA", "pampa_alta"}, // lower-cased name
        {u"Pampa Altá", "pampa_alta"}, // through the id index
        {u"Rio Nandu", "rio_nandu"}, // through the id index
        {u"  rio---ñandú ", "rio_nandu"},
        {u"Cíelo", "other"}, // id differs from the slug: through the slug index
        {u"Unknown", nullptr},
        {u"", nullptr},
    };
    for (const auto &c : cases) {
        const Horse *h = repo->genomicByName(QStringView(c.query));
        EXPECT_EQ(h ? h->id : QStringLiteral("<none>"), QLatin1StringView(c.expectedId ? c.expectedId : "<none>"))
            << QString::fromUtf16(c.query).toStdString();
    }
    // The second of the two names is out of reach by name, since "SOL" leads to sol_x, but its id
    // still finds it.
    EXPECT_EQ(repo->genomicById(QStringLiteral("sol_dup"))->name, u"SOL");
    EXPECT_EQ(repo->genomicById(QStringLiteral("SOL_DUP")), nullptr) << "ids match exactly";
}

// Stallions and mares keep both Sol and SOL, because they are separate records with separate ids.
// The breed list instead drops later records that repeat an id, and the sire list merges cards of
// the same horse.
TEST(HorseRepository, ListsKeepFileOrderAndDuplicates)
{
    test::HerdFixture herd;
    const auto repo = herd.loaded();
    EXPECT_EQ(namesOf(repo->getStallions()), (QStringList{"Sol", "SOL", "Río Ñandú"}));
    EXPECT_EQ(namesOf(repo->getMares()), (QStringList{"Pampa Alta", "Luna"}));
    // The first record of each id; "Tordillo again" shares b1.
    EXPECT_EQ(namesOf(repo->allBreedHorses()), (QStringList{"Pampa Alta", "Tordillo", "Zorzal", "Aurora"}));
    // Sol is in both groups: once, with the first group's card, then most offspring first.
    const auto sires = repo->allSires();
    EXPECT_EQ(namesOf(sires), (QStringList{"Gran Capitán", "Sol", "Pampa Alta"}));
    // The count of 5 tells which of Sol's two cards was kept, and it is also what places him in
    // the order.
    EXPECT_EQ(sires[1]->nOffspring, 5);
    EXPECT_EQ(namesOf(repo->allDams()), (QStringList{"Estancia Sur Brisa", "Luna", "Cerro Alta"}));
}

// Passes run from strict to loose, and the loosest one answers only when a single card fits. The
// short slug leaves out the first word of a name: "Alta" fits both Pampa Alta and Cerro Alta and
// gives none, while "Brisa" fails because the short form of Estancia Sur Brisa is its last two
// words.
TEST(HorseRepository, ProgenitorByNameExactThenSlugThenUniqueShortSlug)
{
    test::HerdFixture herd;
    const auto repo = herd.loaded();
    const struct
    {
        const char16_t *query;
        const char16_t *expected; // nullptr: none
    } cases[] = {
        {u"luna", u"Luna"},
        {u"Pampa Alta", u"Pampa Alta"}, // a sire card comes before any dam card
        {u"Grán-Capitan", u"Gran Capitán"}, // slug pass
        {u"Capitán", u"Gran Capitán"}, // unique short slug
        {u"Sur Brisa", u"Estancia Sur Brisa"}, // the last two words of a three-word name
        {u"Alta", nullptr}, // short slug of two cards: ambiguous
        {u"Brisa", nullptr},
        {u"Nadie", nullptr},
    };
    for (const auto &c : cases) {
        const ProgenitorCard *card = repo->progenitorByName(QStringView(c.query));
        EXPECT_EQ(card ? card->name : QStringLiteral("<none>"),
                  c.expected ? QString::fromUtf16(c.expected) : QStringLiteral("<none>"))
            << QString::fromUtf16(c.query).toStdString();
    }
}

// Guards against remembering an early miss. An index built while the breed was empty and then kept
// would go on answering null after loadBreed.
TEST(HorseRepository, NameLookupsAskedBeforeTheBreedLoadsSeeItOnceLoaded)
{
    test::HerdFixture herd;
    const auto repo = herd.repository();
    EXPECT_EQ(repo->progenitorByName(u"Luna"), nullptr);
    EXPECT_EQ(repo->breedHorseByName(u"Zorzal"), nullptr);
    EXPECT_EQ(repo->breedHorseById(QStringLiteral("b2")), nullptr);
    repo->loadBreed();
    ASSERT_NE(repo->progenitorByName(u"Luna"), nullptr);
    EXPECT_EQ(repo->progenitorByName(u"Luna")->name, u"Luna");
    ASSERT_NE(repo->breedHorseByName(u"Zorzal"), nullptr);
    // Both routes must end at the same stored record, so the pointers are compared rather than the
    // names.
    EXPECT_EQ(repo->breedHorseById(QStringLiteral("b2")), repo->breedHorseByName(u"Zorzal"));
}

TEST(HorseRepository, BreedHorseByIdFindsTheFirstRecordOfTheId)
{
    test::HerdFixture herd;
    const auto repo = herd.loaded();
    // Ids are compared as they stand, with no case folding and no fallback to the name. An empty
    // id finds nothing.
    const struct
    {
        const char *id;
        const char16_t *expected; // nullptr: none
    } cases[] = {
        {"b1", u"Tordillo"}, // not "Tordillo again", a later record of the same id
        {"b3", u"Aurora"}, // in the second group
        {"pampa_alta", u"Pampa Alta"},
        {"B1", nullptr}, // ids match exactly
        {"zorzal", nullptr}, // a name is not an id
        {"", nullptr},
    };
    for (const auto &c : cases) {
        const BreedHorse *horse = repo->breedHorseById(QString::fromLatin1(c.id));
        EXPECT_EQ(horse ? horse->name : QStringLiteral("<none>"),
                  c.expected ? QString::fromUtf16(c.expected) : QStringLiteral("<none>"))
            << c.id;
    }
}

// Stricter than genomicByName and progenitorByName: blanks and dashes count as part of the name,
// so " Zorzal" and "Pampa-Alta" miss here, while a difference in case does not matter.
TEST(HorseRepository, BreedHorseByNameFoldsCaseOnly)
{
    test::HerdFixture herd;
    const auto repo = herd.loaded();
    const struct
    {
        const char16_t *query;
        const char16_t *expected; // nullptr: none
    } cases[] = {
        {u"zorzal", u"Zorzal"},
        {u"PAMPA ALTA", u"Pampa Alta"},
        {u"Tordillo", u"Tordillo"}, // the first record of the id, not "Tordillo again"
        {u" Zorzal", nullptr}, // blanks are not trimmed
        {u"Pampa-Alta", nullptr}, // no slug matching
        {u"", nullptr},
    };
    for (const auto &c : cases) {
        const BreedHorse *horse = repo->breedHorseByName(QStringView(c.query));
        EXPECT_EQ(horse ? horse->name : QStringLiteral("<none>"),
                  c.expected ? QString::fromUtf16(c.expected) : QStringLiteral("<none>"))
            << QString::fromUtf16(c.query).toStdString();
        // The free function must agree with the member for each query, including the misses.
        EXPECT_EQ(breedHorseByName(*repo, QString::fromUtf16(c.query)), horse);
    }
}

// A breed horse is shown genotyped only through its record by id, only with
// genomics switched on, and only when that record has an MSTN value; a profile
// opened on the horse carries that record and the card it is given.
TEST(HorseRepository, GenotypedRecordNeedsGenomicsAndMstn)
{
    // Each row changes one condition at a time: pampa_alta passes with genomics on and fails with
    // it off, rio_nandu has a record but no value, and b1 has no record.
    const struct
    {
        const char *breedId;
        bool hasGenomics;
        const char *genotypedId; // nullptr: none
    } cases[] = {
        {"pampa_alta", true, "pampa_alta"},
        {"luna", true, "luna"}, // a PCR-only record has MSTN too
        {"pampa_alta", false, nullptr},
        {"rio_nandu", true, nullptr}, // its record has no MSTN value
        {"b1", true, nullptr}, // no record with the id
    };
    for (const auto &c : cases) {
        // A new fixture per case, because the configuration file may be replaced below and that
        // must not leak into the next case.
        test::HerdFixture herd;
        // The replacement has to be in place before loaded() runs, since the configuration is read
        // then.
        if (!c.hasGenomics)
            herd.files[QStringLiteral("app_config.json")] = R"({"organisationName":"Haras Demo","hasGenomics":false})";
        const auto repo = herd.loaded();
        BreedHorse horse;
        horse.id = QString::fromLatin1(c.breedId);
        horse.name = QStringLiteral("Not A Name Of The Herd"); // the id decides, never the name
        const Horse *genotyped = repo->genotypedRecordOf(horse);
        EXPECT_EQ(genotyped ? genotyped->id : QStringLiteral("<none>"),
                  c.genotypedId ? QString::fromLatin1(c.genotypedId) : QStringLiteral("<none>"))
            << c.breedId << " " << c.hasGenomics;

        const ProgenitorCard *card = repo->progenitorByName(u"Sol");
        // The horse is passed by address and handed back as the same pointer, so it must outlive
        // the records.
        const RelativeRecords records = profileRecordsOf(*repo, &horse, card);
        EXPECT_EQ(records.breed, &horse);
        EXPECT_EQ(records.genomic, genotyped);
        EXPECT_EQ(records.progenitor, card);
    }
    test::HerdFixture herd;
    const auto repo = herd.loaded();
    // With neither a horse nor a card there is nothing to collect, and any() reports that.
    const RelativeRecords none = profileRecordsOf(*repo, nullptr);
    EXPECT_FALSE(none.any());
}

// Uses the plain search over the whole breed as the reference for the indexed one.
// siblingCandidates may narrow the search but must not lose a sibling or change the order, so
// findSiblings has to give equal results from both lists.
TEST(HorseRepository, SiblingCandidatesHoldEverySiblingInRecordOrder)
{
    test::HerdFixture herd;
    const auto repo = herd.loaded();
    // Adds the shared parent to the name, so an entry that is found but assigned to the wrong
    // parent also fails the comparison.
    const auto namesOfEntries = [](const std::vector<SiblingEntry> &entries) {
        QStringList names;
        for (const SiblingEntry &e : entries)
            names << e.name()
                    + QString::fromUtf16(e.shared ? (*e.shared == SharedParent::sire ? u"/sire" : u"/dam") : u"");
        return names;
    };
    const std::optional<QString> none;
    // Covers parents in another case, with one side unknown, with both unknown, with a name nobody
    // has, and with a stallion's name given as the dam, which must not match horses that have him
    // as sire.
    const struct
    {
        std::optional<QString> sire, dam;
    } parents[] = {{QStringLiteral("sol"), QStringLiteral("LUNA")},
                   {none, QStringLiteral("Luna")},
                   {QStringLiteral("Sol"), none},
                   {none, none},
                   {QStringLiteral("Nadie"), QStringLiteral("sol")}};
    for (const BreedHorse *horse : repo->allBreedHorses()) {
        for (const auto &p : parents) {
            // Each horse is tried with its own parents and with the made-up pair: 4 horses × 5
            // pairs × 2 gives 40 comparisons of both lists.
            for (const auto &[sire, dam] : {std::pair{horse->sire, horse->dam}, std::pair{p.sire, p.dam}}) {
                const Siblings all = findSiblings(repo->allBreedHorses(), horse->name, sire, dam);
                const Siblings indexed = findSiblings(repo->siblingCandidates(sire, dam), horse->name, sire, dam);
                EXPECT_EQ(namesOfEntries(indexed.full), namesOfEntries(all.full)) << horse->name.toStdString();
                EXPECT_EQ(namesOfEntries(indexed.half), namesOfEntries(all.half)) << horse->name.toStdString();
            }
        }
    }
}

TEST(HorseRepository, CareerForFallsBackInOrder)
{
    test::HerdFixture herd;
    const auto repo = herd.loaded();
    const auto &breed = repo->allBreedHorses();
    // A PS of 0 is a real value, so it must not be taken for a missing career and passed over.
    EXPECT_EQ(repo->careerFor(*breed[0]).ps, 0) << "careers.json by id beats the embedded career";
    EXPECT_EQ(repo->careerFor(*breed[1]).ps, 33) << "by the slug of the name";
    EXPECT_FALSE(repo->careerFor(*breed[2]).ps.has_value()) << "the embedded, empty career";
    // The genotyped record is supplied by the caller: Aurora has no career of her own by id or
    // name, and Luna's record leads to the one with two awards.
    EXPECT_EQ(repo->careerFor(*breed[3], repo->genomicById(QStringLiteral("luna"))).nAwards, 2)
        << "by the genotyped record's id";
}

TEST(HorseRepository, ImportanceScore)
{
    // Wraps the snippet as the only entry of a careers file so that it goes through the normal
    // reader. The career is a local copy that lives for the whole call, which makes passing its
    // address valid.
    const auto score = [](const char *json) {
        const CareerMap careers = readCareers(QByteArray("{\"h\":") + json + "}");
        const CareerStats career = careers.value(QStringLiteral("h"));
        return HorseRepository::importanceScore(&career);
    };
    EXPECT_FALSE(HorseRepository::importanceScore(nullptr).has_value());
    EXPECT_EQ(score(R"({"ps":0})"), 0.0);
    // A known PS is the score by itself; the three awards add nothing to the 71.
    EXPECT_EQ(score(R"({"ps":71,"nAwards":3})"), 71.0);
    EXPECT_EQ(score(R"({"nAwards":2,"maxClassCode":"CL","bppWins":1})"), 43.0);
    EXPECT_EQ(score(R"({"maxClassCode":"LG"})"), 5.0);
    EXPECT_EQ(score(R"({"bppWins":2})"), 6.0);
    // Zero counts and the class code "tc" yield no score at all rather than 0. The difference
    // matters when sorting, where a PS of 0 ranks ahead of horses with no score.
    EXPECT_FALSE(score(R"({"nAwards":0,"maxClassCode":"tc","bppWins":0})").has_value());
    EXPECT_FALSE(score("{}").has_value());
}

TEST(HorseRepository, SortsByEachModeWithAbsentValuesLast)
{
    test::HerdFixture herd;
    const auto repo = herd.loaded();
    std::vector<const Horse *> all;
    for (const Horse &h : repo->horses())
        all.push_back(&h);
    // Copied before sorting, so that the check after the loop can show that sortHorses returns a
    // new list.
    const auto original = all;
    // Horses without a value go last, in name order. By PS that is Sol 55, Pampa Alta 0, then
    // Cielo, Luna, Río Ñandú and SOL. By importance Luna moves up to second, because her 43 is
    // built from other results.
    const struct
    {
        HorseSortMode mode;
        QStringList order;
    } cases[] = {
        {HorseSortMode::name, {"Cielo", "Luna", "Pampa Alta", "Río Ñandú", "Sol", "SOL"}},
        {HorseSortMode::year, {"Pampa Alta", "Luna", "SOL", "Sol", "Cielo", "Río Ñandú"}},
        // Sol has PS 55, Luna scores 43 without PS, Pampa Alta has PS 0; the rest have nothing.
        {HorseSortMode::importance, {"Sol", "Luna", "Pampa Alta", "Cielo", "Río Ñandú", "SOL"}},
        {HorseSortMode::ps, {"Sol", "Pampa Alta", "Cielo", "Luna", "Río Ñandú", "SOL"}},
    };
    for (const auto &c : cases)
        EXPECT_EQ(namesOf(repo->sortHorses(all, c.mode)), c.order) << int(c.mode);
    EXPECT_EQ(all, original) << "the argument is left unchanged";

    // Breed horses follow the same rule with the careers found for them: Tordillo 33, Pampa Alta
    // 0, then Aurora and Zorzal by name.
    EXPECT_EQ(namesOf(repo->sortBreedHorses(repo->allBreedHorses(), HorseSortMode::ps)),
              (QStringList{"Tordillo", "Pampa Alta", "Aurora", "Zorzal"}));
    EXPECT_EQ(namesOf(repo->sortBreedHorses(repo->allBreedHorses(), HorseSortMode::year)),
              (QStringList{"Aurora", "Pampa Alta", "Zorzal", "Tordillo"}));
}

// Unlike genomicByName, this lookup does not fold case: Sol and SOL are different stallions here.
// Where two records describe the same pair, the later one is returned, with the score 65.
TEST(HorseRepository, ComputeCrossMatchesNamesExactlyAndKeepsTheLaterRecord)
{
    test::HerdFixture herd;
    const auto repo = herd.loaded();
    const Horse &sol = *repo->genomicById(QStringLiteral("sol_x"));
    const Horse &solUpper = *repo->genomicById(QStringLiteral("sol_dup"));
    const Horse &pampa = *repo->genomicById(QStringLiteral("pampa_alta"));
    ASSERT_NE(repo->computeCross(sol, pampa), nullptr);
    EXPECT_EQ(repo->computeCross(sol, pampa)->score, 65);
    EXPECT_EQ(repo->computeCross(solUpper, pampa), nullptr);
    EXPECT_EQ(repo->computeCross(pampa, sol), nullptr) << "stallion first";
    // The null character between the names keeps pairs apart that would otherwise run together,
    // such as "a" with "bc" and "ab" with "c".
    EXPECT_EQ(HorseRepository::crossKeyOf(u"a", u"b"), QStringLiteral("a") + QChar(0) + QStringLiteral("b"));
}

TEST(HorseRepository, PreloadFailuresBecomeAssetLoadExceptions)
{
    const QString root = QStringLiteral("data/Sorvane/assets/");
    // The path shows how far the load got. A missing file, a damaged container or bad UTF-8 is
    // reported under the file's own path, whereas JSON errors come under "*.json" and the
    // underlying text names the file and, for a wrong type, the member.
    const struct
    {
        const char *what;
        QString file;
        QByteArray content; // empty: remove the file
        bool sealed;
        QString path;
        std::string underlying;
        bool rebuildAdvice = false; // only when the build lacks the file
    } cases[] = {
        {"missing file", "horses.json", {}, true, root + "horses.json", "is not in the bundle", true},
        {"truncated container", "careers.json", QByteArray("SVC1abc"), false, root + "careers.json",
         "shorter than its 20-byte header"},
        {"malformed JSON", "crosses.json", "[{", true, root + "*.json", "crosses.json: malformed JSON"},
        {"wrong shape", "breed.json", "{}", true, root + "*.json", "breed.json: expected an array, got an object"},
        {"wrong type", "app_config.json", R"({"isDemo":true,"organisationName":1})", true, root + "*.json",
         "app_config.json.organisationName: expected text, got 1"},
        {"bad UTF-8", "horses.json", "[\"\xff\"]", false, root + "horses.json", "not valid UTF-8"},
    };
    for (const auto &c : cases) {
        test::HerdFixture herd;
        // Made before the file is changed, which is enough because reading waits for preload.
        auto repo = herd.repository();
        // Empty content stands for a missing file, so a case with an empty but existing file can't
        // be expressed in this table.
        if (c.content.isEmpty())
            herd.assets.remove(c.file);
        else if (c.sealed)
            herd.assets.writeSealed(c.file, c.content);
        else
            herd.assets.writePlain(c.file, c.content);
        int waitingWorkRuns = 0;
        try {
            // The start-up work done while the files load (the typeface, the
            // theme) runs even when a file then fails: the error page needs it.
            repo->preload([&] { ++waitingWorkRuns; });
            // Without this a preload that wrongly succeeds would pass unnoticed, as all the checks
            // are in the handler.
            ADD_FAILURE() << c.what << ": preload succeeded";
        } catch (const AssetLoadException &e) {
            EXPECT_EQ(waitingWorkRuns, 1) << c.what;
            EXPECT_EQ(e.assetPath(), c.path) << c.what;
            // Looks for a part of the text only, since the full message also holds the path.
            EXPECT_NE(e.underlyingErrorText().toStdString().find(c.underlying), std::string::npos)
                << c.what << ": " << e.underlyingErrorText().toStdString();
            // value(1) gives an empty string when there is no second line, so a shorter message
            // fails the comparison instead of reading out of range.
            const QStringList lines = e.text().split(u'\n');
            EXPECT_EQ(lines.value(1), QStringLiteral("Underlying error: ") + e.underlyingErrorText())
                << c.what << ": what failed first";
            EXPECT_EQ(e.text().contains(u"then rebuild."), c.rebuildAdvice) << c.what;
        }
    }
}

TEST(HorseRepository, AWrongKeyShowsAsAPaddingFailureOfTheFirstFile)
{
    test::HerdFixture herd;
    // The returned repository is dropped; the next line builds another one over the same assets
    // with a key of its own.
    herd.repository();
    HorseRepository repo(herd.assets.store(), DataKey{QByteArray(32, '\x01').toBase64(), QStringLiteral("x")});
    try {
        repo.preload();
        ADD_FAILURE() << "preload succeeded";
    } catch (const AssetLoadException &e) {
        EXPECT_TRUE(e.assetPath().endsWith(u".json"));
        // Decryption fails for one file before any JSON is parsed, so the path names that file and
        // not the "*.json" group. Which file it is stays open.
        EXPECT_FALSE(e.assetPath().contains(u'*'));
        EXPECT_NE(e.underlyingErrorText().indexOf(u"invalid or corrupted padding"), -1);
        EXPECT_TRUE(e.text().contains(u"then rebuild.")) << "a build without its flavour's key is told how to rebuild";
    }
}

TEST(AssetLoadException, TextNamesTheFileAndTheCauseThenTheRemedyWhereItFits)
{
    const AssetLoadException missing(
        QStringLiteral("data/Sorvane/assets/horses.json"),
        std::make_exception_ptr(MissingAssetError("asset \"data/Sorvane/assets/horses.json\" is not in the bundle")));
    const QStringList lines = missing.text().split(u'\n');
    // Must stop the test on a different count, because the lines are indexed below.
    ASSERT_EQ(lines.size(), 8);
    EXPECT_EQ(lines[0], u"Could not load \"data/Sorvane/assets/horses.json\".");
    EXPECT_EQ(lines[1], u"Underlying error: asset \"data/Sorvane/assets/horses.json\" is not in the bundle");
    EXPECT_EQ(lines[2], u"");
    EXPECT_EQ(lines[3], u"This build has no breeder data bundled, or was built without its");
    EXPECT_NE(lines[4].indexOf(u"build_settings.env"), -1);
    EXPECT_TRUE(lines[5].startsWith(u"    cmake --preset default -D SORVANE_FLAVOUR="));
    EXPECT_EQ(lines[6], u"    cmake --build --preset default");
    EXPECT_EQ(lines[7], u"then rebuild.");
    // what() carries the same text as UTF-8, so code that only knows std::exception reports the
    // full message.
    EXPECT_EQ(QString::fromUtf8(missing.what()), missing.text());

    // A malformed file ends after the cause: the text has two lines and no rebuild advice, since
    // rebuilding is only suggested for data the build lacks or can't decrypt.
    const AssetLoadException malformed(
        QStringLiteral("data/Sorvane/assets/*.json"),
        std::make_exception_ptr(DataFormatError("horses.json[12].birthYear: expected an integer, got 1999.5")));
    EXPECT_EQ(malformed.text(),
              u"Could not load \"data/Sorvane/assets/*.json\".\n"
              u"Underlying error: horses.json[12].birthYear: expected an integer, got 1999.5");
}

} // namespace
} // namespace sorvane
