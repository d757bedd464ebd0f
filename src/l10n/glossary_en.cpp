// The English glossary: for every score, trait and marker the program explains,
// what it is, what it really measures and how reliable it is. The Spanish table
// holds the same ids in the same order, with the same stars and coming-soon
// marks; screens look entries up by id.
#include "l10n/glossary.h"

#include <utility>

namespace sorvane {

namespace {

// Packs one row of the table into a PhenotypeInfo. Five parameters in a row are QString, so the
// compiler cannot notice two texts that have been swapped: keep to id, title, what it is, what it
// measures, reliability. Nothing is checked here, neither an empty text nor the star count, which
// runs from 2 to 5 in the rows below. comingSoon defaults to false, and only avg_hcp, breeding_idx
// and prepotency pass true, which matches their texts saying that the measure is not yet
// available.
PhenotypeInfo entry(QString id, QString title, QString whatItIs, QString whatItMeasures, QString reliability, int stars,
                    bool comingSoon = false)
{
    // The braces fill PhenotypeInfo by position, so reordering its members means reordering this
    // list as well. The strings arrive by value and are moved on, which saves a second copy; a
    // parameter must not be read after its move. What gets emptied is only this function's own
    // copy. That is why the hcp constants in buildEntries, passed to two calls, still hold their
    // text when the second call is made.
    return {std::move(id), std::move(title), std::move(whatItIs), std::move(whatItMeasures), std::move(reliability),
            stars,         comingSoon};
}

// Builds the full list afresh on each call and returns it by value; englishGlossary calls it once
// and keeps the result. Rows come out in the order written. An id is a plain, case-sensitive
// string (dF, tc_pct, HCP_max), and no step rejects a duplicate, so a new row needs an id not used
// so far. A row added, removed or moved here needs the same change in the Spanish table to keep
// the two aligned.
std::vector<PhenotypeInfo> buildEntries()
{
    // "HCP" is the short id of the maximum rider handicap: both entries are built from these texts.
    const QString hcpTitle = QStringLiteral("Max rider HCP");
    // Both handicap rows show this sentence, and it sends the reader to the mean rider handicap,
    // which has its own row under HCP_mean. The adjacent literals are joined by the compiler with
    // nothing put between them, so each piece that continues has to end in its own space; without
    // it, "official matches." and "It is shown" would run together on screen. The same holds for
    // every split text in the table.
    const QString hcpWhatItIs =
        QStringLiteral("The highest handicap among the players who rode the horse in official matches. "
                       "It is shown next to the mean rider handicap.");
    // Describes the handicap as a sign of the players' trust, not as a property of the horse. The
    // reliability text below builds on that by calling it an indirect indicator, and the rei row
    // leans on the same idea when it speaks of players endorsing a horse by choosing it. Keep
    // these three in agreement when rewording one.
    const QString hcpWhatItMeasures =
        QStringLiteral("The trust of selective high-handicap players. Top players choose their horses "
                       "with care, so being ridden by one of them says something about the horse.");
    // Zero and blank mean different things: 0 is a handicap that a player really holds, while a
    // blank says that no handicap is known. Treating 0 as missing would contradict what the user
    // reads here. The HCP_mean row repeats the sentence in a literal of its own, so a change to
    // the rule has to be made there too.
    const QString hcpReliability =
        QStringLiteral("An indirect indicator: it reflects the player's choice, not a measurement of "
                       "the horse. A value of 0 is a real handicap; a blank means there is no data.");
    // Kept beside the texts so that the HCP and HCP_max rows cannot drift apart in their rating.
    // HCP_mean also has 4 stars, but as a separate number that does not follow this one.
    const int hcpStars = 4;

    // The figures in these texts are prose that nothing here calculates or checks, and several
    // depend on each other. The CS weights, 35 + 30 + 25 + 10 = 100, return in the MSTN, diversity
    // and tc_siblings rows. In the matches row, ten tournaments at a factor of 3.4 give the 34
    // matches quoted, so a new factor needs a new example. The 25 % in the WFFS and
    // hepatic_fibrosis rows is one half times one half, the chance that two carriers both pass on
    // their copy. When a figure changes, search the whole table for it.
    return {
        entry(QStringLiteral("CS"), QStringLiteral("Cross Score (CS)"),
              QStringLiteral("The Cross Score is a 0–100 estimate of how good one specific cross — this mare "
                             "with this stallion — could be, calculated before the foal is born. It combines "
                             "four components: the expected muscle type from MSTN (35 %), the genetic "
                             "diversity of the mating from ΔF (30 %), the expected body size from BSI (25 %) "
                             "and the Triple Crown record of the full siblings already born (10 %). When a "
                             "component cannot be calculated, its weight is spread over the components that "
                             "are available."),
              QStringLiteral("It measures how well the two parents' genotypes combine for the traits that "
                             "weigh in polo performance. Temperament (DRD3) is shown with the cross but "
                             "weighs 0 %. The diseases (WFFS, hepatic fibrosis) subtract nothing from the "
                             "score; they are shown as a separate alert. The CS is a prediction, not a "
                             "guarantee."),
              QStringLiteral("Useful for comparing crosses within one herd. The weights were revised on "
                             "2026-09-05. The full-sibling component explains under 1 % of the outcome, "
                             "which is why it carries only 10 %."),
              4),

        entry(QStringLiteral("CS_avg"), QStringLiteral("Avg CS (all its crosses)"),
              QStringLiteral("The mean CS over all simulated crosses of this horse with the herd animals "
                             "loaded. It is not the CS of the cross being viewed."),
              QStringLiteral("How well the horse combines with the herd as a whole. A high mean next to a "
                             "low CS for the cross on screen means the horse suits many partners, but not "
                             "this pair."),
              QStringLiteral("It changes whenever the herd changes, because it depends on the animals "
                             "loaded. It is not comparable across breeders: each mean is taken over a "
                             "different herd."),
              3),

        entry(QStringLiteral("PS"), QStringLiteral("Performance Score (PS)"),
              QStringLiteral("A 0–100 summary of the horse's actual performance, built from three parts: "
                             "match volume weighted by the weight of each tournament (up to 85 points), "
                             "awards (up to 10 points) and active seasons (up to 5 points). The first two "
                             "follow a saturating curve instead of a hard cap, so each further match or "
                             "award adds a little less than the one before. The maximum class played only "
                             "decides whether the career can be scored at all."),
              QStringLiteral("The proven level of the horse on the field, not a prediction. A horse with no "
                             "recorded career has no PS: it is shown as missing, never as zero."),
              QStringLiteral("Very reliable, because it rests on official records. It may underestimate "
                             "horses retired young, exported or playing circuits that are not registered. "
                             "Careers before 2018, when the registry kept one row per tournament, are "
                             "corrected for exposure."),
              5),

        entry(QStringLiteral("TCS"), QStringLiteral("Triple Crown Score (TCS)"),
              QStringLiteral("A 0–100 score that exists only for horses that reached the Triple Crown. "
                             "Triple Crown matches make 85 % of the scale and awards the other 15 % (award "
                             "score, BPP wins and BPP nominations). It is not weighted by level, and seasons "
                             "are left out."),
              QStringLiteral("The horse's campaign at the very top level. It exists because inside the "
                             "Triple Crown the class term of the PS is the same for every horse and takes 60 "
                             "of the 100 points, and the caps create false ties between horses with "
                             "different records."),
              QStringLiteral("Reliable with many Triple Crown matches and fragile with few; the card shows "
                             "the match count and flags thin records. The score approaches 100 without ever "
                             "reaching it. It is not a breeding value and is not comparable with an EBV."),
              4),

        entry(QStringLiteral("PLI"), QStringLiteral("Performance Longevity Index (PLI)"),
              QStringLiteral("The PS adjusted for the number of active seasons, compared with horses born "
                             "around the same time. Since 2026-09-01 it is computed on corrected exposure, "
                             "because before 2018 the registry kept one row per tournament."),
              QStringLiteral("Sustained level over time. It shows whether the horse kept up its performance "
                             "over the years rather than in one good season."),
              QStringLiteral("Reliable with 3 or more active seasons. Below 2 seasons it should be read with "
                             "caution."),
              4),

        entry(QStringLiteral("class"), QStringLiteral("Level (maximum tournament class)"),
              QStringLiteral("The highest-level tournament the horse has played. There are eight classes, "
                             "from top to bottom: Triple Crown (TC), Qualification (CL), Argentine High Goal "
                             "(AHG), Medium Goal (MJ), International Elite (EI), International High Goal "
                             "(IHG), Argentine Medium (AMG) and Low Goal (LG). The same classes drive the "
                             "\"Colour by level\" option of the genetic structure screen."),
              QStringLiteral("The horse's competitive ceiling. In the current PS the level gives no fixed "
                             "points; it only decides whether the career can be scored."),
              QStringLiteral("High reliability, as it comes from official records. Keep in mind that a level "
                             "may have been played only once."),
              5),

        entry(QStringLiteral("HCP_max"), hcpTitle, hcpWhatItIs, hcpWhatItMeasures, hcpReliability, hcpStars),

        entry(QStringLiteral("HCP_mean"), QStringLiteral("Mean rider HCP"),
              QStringLiteral("The average handicap of the players who rode the horse, taken match by match. "
                             "Each match counts once, so the player who rode the horse most weighs most in "
                             "the average."),
              QStringLiteral("Read together with the maximum rider handicap, it separates a horse always "
                             "ridden by high-goal players from one ridden by such a player only once. A high "
                             "maximum with a low mean points to an occasional ride; both high point to "
                             "steady trust."),
              QStringLiteral("Handicap data cover about 93 % of matches. A value of 0 is a real handicap; a "
                             "blank means there is no data."),
              4),

        entry(QStringLiteral("matches"), QStringLiteral("Total matches"),
              QStringLiteral("The number of matches the horse played over its career. Before 2018 the "
                             "registry kept one row per tournament rather than per match, so for those "
                             "careers the figure is an estimate: each tournament is converted into the "
                             "matches a horse actually plays in it (Abierto Argentino 3.4, Hurlingham 3.1, "
                             "Tortugas 1.8). Careers wholly after 2018 show the real count."),
              QStringLiteral("The horse's real exposure to competition. The conversion factors were measured "
                             "on animals that competed in both eras. Without the correction, ten pre-2018 "
                             "Palermos showed as 10 matches, against about 34 actually played."),
              QStringLiteral("Exact for careers after 2018. Before 2018 it is a competition average that is "
                             "never below the observed value. The observed figures are kept unchanged for "
                             "audit."),
              3),

        entry(QStringLiteral("seasons"), QStringLiteral("Career seasons"),
              QStringLiteral("The number of distinct seasons in which the horse played at least one "
                             "registered match. Seasons with no registered match, such as a year off, do not "
                             "count."),
              QStringLiteral("The length of the horse's active career. More than 6 active seasons indicates "
                             "good bone structure."),
              QStringLiteral("Medium-high. It does not weigh activity: a season with a single match counts "
                             "as much as a full one. It underestimates exported horses, whose seasons abroad "
                             "are not registered."),
              3),

        entry(QStringLiteral("debut"), QStringLiteral("Debut age"),
              QStringLiteral("The horse's age at its first official match, in whole years. Only matches "
                             "recorded in the registry count."),
              QStringLiteral("How early the horse was ready for the game. A debut before age 4 suggests a "
                             "natural athletic predisposition."),
              QStringLiteral("Medium. It underestimates imported horses: matches played before they arrived "
                             "are not in the registry, so their debut appears later than it was."),
              3),

        entry(QStringLiteral("retirement"), QStringLiteral("Last season played"),
              QStringLiteral("The year of the horse's last registered match. It is shown as recorded, with "
                             "no interpretation added."),
              QStringLiteral("It is a data point, not a conclusion. It signals neither retirement nor "
                             "injury, only that no later match has been registered."),
              QStringLiteral("The year itself is as reliable as the registry. There is no reliable "
                             "retirement signal in the data, so this year should not be read as the end of "
                             "the career."),
              3),

        entry(QStringLiteral("nAwards"), QStringLiteral("Awards / titles"),
              QStringLiteral("The number of tournaments or distinctions the horse has won. It appears as a "
                             "counter on the career card."),
              QStringLiteral("Recognised success on the field. It complements the PS, in which awards are "
                             "only one of three parts."),
              QStringLiteral("Medium. Coverage is incomplete before 2010 and outside Argentina, so older or "
                             "foreign wins may be missing."),
              3),

        entry(QStringLiteral("rei"), QStringLiteral("Rider Endorsement Index (REI)"),
              QStringLiteral("A weighted index, on a scale of 0–100, of the maximum handicap (60 %) and the "
                             "mean handicap (40 %) of the players who chose the horse. It condenses the two "
                             "rider handicaps into one figure."),
              QStringLiteral("How strongly good players endorse the horse by choosing to ride it. REI 70+ "
                             "means that 7–8 goal players chose it systematically."),
              QStringLiteral("It depends on how complete the handicap data are. It may underestimate "
                             "exported horses, whose rides abroad are not counted."),
              4),

        entry(QStringLiteral("big_game"), QStringLiteral("Big-Game Ratio"),
              QStringLiteral("The percentage of the horse's career matches that were played at elite level. "
                             "It is calculated over all registered matches of the career."),
              QStringLiteral("How much of the career was spent in the big games. Two horses with the same "
                             "number of matches can differ widely here: one may have played mostly elite "
                             "tournaments, the other mostly lower ones."),
              QStringLiteral("It needs 10+ matches to be representative. With fewer, a single elite match "
                             "moves the percentage a lot."),
              4),

        entry(QStringLiteral("durability"), QStringLiteral("Durability Index"),
              QStringLiteral("The average number of matches per active season. Seasons without a registered "
                             "match are not counted."),
              QStringLiteral("Physical soundness over time. 12+ matches per season over several years shows "
                             "a sound horse."),
              QStringLiteral("Medium-high with 3+ active seasons. Low values may reflect careful management "
                             "by the rider rather than a fragile horse."),
              3),

        entry(QStringLiteral("concordance"), QStringLiteral("CS-PS Concordance"),
              QStringLiteral("The horse's career PS minus its genomic CS. It sets the proven level beside "
                             "the level its genes predicted."),
              QStringLiteral("Whether the career lived up to the genomic prediction. A positive value means "
                             "the career exceeded the prediction; a strongly negative one may mean injury, "
                             "management or an overestimation by the genomic panel."),
              QStringLiteral("Only available for genotyped animals with a career. It compares two different "
                             "scales, so it gives relative guidance only."),
              3),

        entry(QStringLiteral("tc_pct"), QStringLiteral("Offspring with Trial Cup (TC%)"),
              QStringLiteral("The percentage of a progenitor's registered offspring that won at least one "
                             "Trial Cup. It is a progeny measure, shown for sires and dams."),
              QStringLiteral("How often a sire or dam produces offspring that win at that level. It speaks "
                             "about the progenitor through its offspring, not about its own career."),
              QStringLiteral("Medium-high with 10+ offspring and unreliable with fewer. It is biased toward "
                             "progenitors that are well represented in the panel."),
              3),

        entry(QStringLiteral("avg_hcp"), QStringLiteral("Offspring average HCP"),
              QStringLiteral("The mean of the maximum rider handicap reached by a progenitor's registered "
                             "offspring. Each offspring contributes the highest handicap among the players "
                             "who rode it."),
              QStringLiteral("The level the offspring typically reach. As a measure of consistency it is "
                             "steadier than TC%, because every offspring with a career counts, not only the "
                             "winners."),
              QStringLiteral("Medium. The measure is still in development and not yet available."), 3,
              /*comingSoon=*/true),

        entry(QStringLiteral("breeding_idx"), QStringLiteral("Breeding Index"),
              QStringLiteral("A composite index, on a scale of 0–100, of TC%, the offspring average HCP and "
                             "the progenitor's own PS. The parts are weighted by the number of descendants."),
              QStringLiteral("A progenitor's overall worth as a breeder, summed up in one figure. It "
                             "combines what its offspring achieved with its own career."),
              QStringLiteral("Still in development and not yet available. The weights need calibration "
                             "before the index can be relied on."),
              2, /*comingSoon=*/true),

        entry(QStringLiteral("prepotency"), QStringLiteral("Prepotency"),
              QStringLiteral("The inverse of the standard deviation of the offspring's HCP. The more alike "
                             "the handicaps of its offspring, the higher the value."),
              QStringLiteral("How consistently a progenitor passes on its level. A prepotent sire or dam "
                             "gives offspring of a consistent level."),
              QStringLiteral("It needs 15+ offspring with complete careers. The measure is still in "
                             "development and not yet available."),
              2, /*comingSoon=*/true),

        entry(QStringLiteral("tc_siblings"), QStringLiteral("Full-sibling TC record"),
              QStringLiteral("The CS component (10 %) drawn from the full siblings already born of the same "
                             "stallion and mare. It looks at what those siblings have done on the field."),
              QStringLiteral("Siblings that reached the Triple Crown add to the value; siblings past 7 years "
                             "old with no competitive record subtract from it. With few siblings the value "
                             "shrinks toward 50."),
              QStringLiteral("A weak signal: it explains under 1 % of the outcome. Pairs never bred before "
                             "get 50, which is neutral."),
              2),

        entry(QStringLiteral("inb_g"), QStringLiteral("Genomic inbreeding (FROH)"),
              QStringLiteral("The percentage of the genome that lies in long homozygous runs (ROH), measured "
                             "with the DNA chip. Since 2026-09-05 the runs are weighted by chromosome "
                             "length."),
              QStringLiteral("The realised inbreeding of the animal, read from its own DNA. It includes old "
                             "relationships that the registered pedigree may no longer show."),
              QStringLiteral("Very high reliability. It is not comparable with pedigree F. The mean FROH "
                             "across breeders does not tell whether a herd needs new blood."),
              5),

        entry(QStringLiteral("inb_p"), QStringLiteral("Pedigree inbreeding (F)"),
              QStringLiteral("Wright's inbreeding coefficient, calculated from the registered family tree. "
                             "It is shown as a percentage."),
              QStringLiteral("The chance, expected from the pedigree, that the two copies of a gene the "
                             "animal carries come from the same ancestor. It counts only the ancestors that "
                             "appear in the registered pedigree."),
              QStringLiteral("Medium-high. Unknown ancestors make it underestimate inbreeding. It is not "
                             "comparable with FROH: each has its own scale and its own colour bands."),
              3),

        entry(QStringLiteral("inb_compare"), QStringLiteral("Genomic (FROH) vs Pedigree (F)"),
              QStringLiteral("The two inbreeding values shown for an animal: genomic FROH and pedigree F. "
                             "They are different measures on different scales, each with its own colour "
                             "bands."),
              QStringLiteral("Each value tells something on its own, read against its own bands. They must "
                             "not be subtracted or compared number against number."),
              QStringLiteral("For genotyped animals FROH is the reference. For the others pedigree F is all "
                             "there is, and it should be read as a floor: the true inbreeding may be higher."),
              4),

        entry(QStringLiteral("dF"), QStringLiteral("ΔF (inbreeding change)"),
              QStringLiteral("The change of the foal's expected inbreeding relative to its parents. It is "
                             "given in percentage points."),
              QStringLiteral("A positive ΔF raises inbreeding; a negative one lowers it and opens the line. "
                             "It drives the genetic diversity component of the CS."),
              QStringLiteral("It needs both parents genotyped. It is a change, not the foal's final F."), 4),

        entry(QStringLiteral("diversity"), QStringLiteral("Genetic diversity (CS component)"),
              QStringLiteral("The CS component (30 %) calculated from ΔF. It rewards matings that keep the "
                             "foal's inbreeding from rising."),
              QStringLiteral("The score falls slowly up to ΔF +6.25 %, where it stands at 80 points, and "
                             "steeply above it, down to 0 points at +25 %. A negative ΔF scores close to "
                             "100."),
              QStringLiteral("The 6.25 breakpoint is a design decision, not estimated from data. Like ΔF "
                             "itself, it needs both parents genotyped."),
              4),

        entry(QStringLiteral("kinship"), QStringLiteral("Parent relatedness"),
              QStringLiteral("How closely the mare and the stallion are related to each other. It is read "
                             "from their registered pedigrees."),
              QStringLiteral("Their relatedness equals the inbreeding F of the foal, and therefore the "
                             "expected F of the pedigree cross. Half-siblings give 12.5 % and first cousins "
                             "6.25 %."),
              QStringLiteral("It depends on how many complete generations the pedigree holds. Distance on "
                             "the structure map is not relatedness."),
              3),

        entry(QStringLiteral("MSTN"), QStringLiteral("Myostatin (MSTN)"),
              QStringLiteral("The myostatin gene, which sets the muscle fibre type: AG Intermediate, AA "
                             "Sprinter, GG Stayer. It is the heaviest component of the CS (35 %): AG scores "
                             "100 points, AA 95 and GG 70. The AA score was re-estimated on 898 animals of "
                             "certain genotype."),
              QStringLiteral("The kind of effort the horse is built for, from short bursts to endurance. "
                             "Stayers do worse in TCS and PS. Two AA or two GG parents give only their own "
                             "type, while an AG parent passes each variant with 50 % probability."),
              QStringLiteral("A direct DNA measurement. Animals tested only by PCR report MSTN without the "
                             "rest of the genomic profile."),
              4),

        entry(QStringLiteral("BSI"), QStringLiteral("Body Size Index (BSI)"),
              QStringLiteral("A size score from 1 (smallest) to 10 (largest) that combines three genes: "
                             "LCORL 60 %, ZFAT 30 % and LASP1 10 %. It is read from the DNA chip."),
              QStringLiteral("The genetic tendency toward a smaller or larger frame. Most competitive polo "
                             "horses score 3.5 or lower, and two small parents always give small offspring."),
              QStringLiteral("High for LCORL and ZFAT. The smaller LASP1 part is less firmly established."), 4),

        entry(QStringLiteral("temperament"), QStringLiteral("Temperament (DRD3) — informative"),
              QStringLiteral("A marker in the DRD3 gene with three readings: GG Curious, AG Vigilant and AA "
                             "Vigilant++ (more reactive). It is shown but is not part of the CS (weight 0)."),
              QStringLiteral("A genetic tendency in how the horse reacts to what happens around it. No "
                             "effect on Triple Crown entry, TCS or PS has been detected."),
              QStringLiteral("A single-gene marker. Temperament also depends on other genes and on handling, "
                             "so read it as information only."),
              3),

        entry(QStringLiteral("coat_extension"), QStringLiteral("Coat -- Extension locus"),
              QStringLiteral("The gene that decides between a chestnut and a bay coat. Chestnut (ee) is "
                             "recessive; bay (Ee, EE) is dominant."),
              QStringLiteral("Which coat colours a horse can pass on. An EE bay parent gives only bay foals; "
                             "an Ee parent, shown as Bay with Chestnut, can give chestnut foals."),
              QStringLiteral("A direct DNA reading with simple inheritance. The trait is cosmetic and plays "
                             "no part in the CS."),
              5),

        entry(QStringLiteral("coat_agouti"), QStringLiteral("Coat -- Agouti shade"),
              QStringLiteral("The shade of a bay coat, set by the Agouti locus: Light (II), Toasted (DI) or "
                             "Dark (DD). It applies only to bay horses."),
              QStringLiteral("How light or dark a bay coat will be. The trait is cosmetic."),
              QStringLiteral("A direct DNA reading. On a chestnut horse it has no visible effect."), 5),

        entry(QStringLiteral("DW20"), QStringLiteral("DW20 (white markings)"),
              QStringLiteral("A marker for white markings on the coat. It has three readings: Free (TT) "
                             "gives minimal white, Carrier (TC) considerable white and Carrier++ (CC) "
                             "extensive white markings."),
              QStringLiteral("How much white the horse is likely to show and pass on. Carrier++ always "
                             "passes it on to the foal."),
              QStringLiteral("A direct DNA reading. The trait is cosmetic: it is a coat marker, not a "
                             "disease."),
              4),

        entry(QStringLiteral("confidence"), QStringLiteral("Data source (confidence)"),
              QStringLiteral("Each animal is tagged with the source of its genetic data: Genotyped (full DNA "
                             "chip), PCR only (MSTN test only) or Pedigree only (no DNA). The tag appears as "
                             "a chip next to the animal."),
              QStringLiteral("How much of what is shown rests on the animal's own DNA. A PCR-only animal is "
                             "never shown as genomic and has no FROH."),
              QStringLiteral("Imputed genotypes are never shown as genomic. Every genomic value shown "
                             "therefore comes from the animal's own test."),
              4),

        entry(QStringLiteral("genotyping_priority"), QStringLiteral("Horses to genotype (priority)"),
              QStringLiteral("A list of the herd animals that have no DNA chip yet, in the order in which "
                             "they are worth genotyping. It is computed upstream, in the data pipeline that "
                             "prepares the app's files; the app only shows it and exports it."),
              QStringLiteral("Two positions are combined: (a) by offspring with a recorded career (PS) and "
                             "(c) by foals in the last 5 years; the final order averages both positions. "
                             "Animals with many performing offspring or many recent foals therefore come "
                             "first."),
              QStringLiteral("The order rests on those two counts only. A horse may be missing from the list "
                             "when its identity is not linked in the data."),
              3),

        entry(QStringLiteral("disease"), QStringLiteral("Genetic diseases (alert)"),
              QStringLiteral("The alert for the recessive disease markers WFFS and hepatic fibrosis, where a "
                             "foal must inherit two copies to be affected. For each cross the app shows the "
                             "probability of an affected foal and of a carrier foal."),
              QStringLiteral("The genetic risk a mating carries for these diseases. Since 2026-09-05 they "
                             "subtract no CS points, because the decision is yes or no rather than a matter "
                             "of degree. DW20 and Sabino are coat markers, not diseases."),
              QStringLiteral("The probabilities follow from the parents' tested genotypes. The clinical "
                             "relevance of these markers in Polo Argentino is not yet confirmed."),
              3),

        entry(QStringLiteral("WFFS"), QStringLiteral("WFFS (Weak Flexor Tendon Syndrome)"),
              QStringLiteral("A recessive marker in the PLOD1 gene that affects collagen. A horse with one "
                             "copy is a carrier without symptoms."),
              QStringLiteral("The risk of an affected foal: two carrier parents have a 25 % chance per foal "
                             "of producing one. Avoid breeding two carriers together."),
              QStringLiteral("It has been reported mainly in Warmblood breeds. As with the other disease "
                             "markers, its clinical relevance in Polo Argentino is not yet confirmed."),
              3),

        entry(QStringLiteral("hepatic_fibrosis"), QStringLiteral("Hepatic Fibrosis (PKHD1)"),
              QStringLiteral("A recessive marker in the PKHD1 gene, linked to congenital liver disease in "
                             "other breeds (Freiberger, Spanish Purebred). A foal needs two copies to be "
                             "affected; one copy makes a carrier."),
              QStringLiteral("The risk of an affected foal: two carriers have a 25 % chance per foal. Avoid "
                             "mating two carriers, and keep untested offspring of carrier mares out of the "
                             "core breeding nucleus."),
              QStringLiteral("No clinical case has been confirmed in Polo Argentino. One mare known to carry "
                             "two copies shows no symptoms."),
              3),

        entry(QStringLiteral("pca"), QStringLiteral("Genetic structure (PCA)"),
              QStringLiteral("A map that places each genotyped animal according to its DNA, on the axes PC1, "
                             "PC2 and so on. The first axes capture the largest genetic differences within "
                             "the herd."),
              QStringLiteral("Shared genetic background: animals close together share more of it, distant "
                             "animals less. It shows at a glance how the herd is grouped."),
              QStringLiteral("It is not a measure of relatedness. For a specific cross, use ΔF or pedigree "
                             "F."),
              4),

        entry(QStringLiteral("HCP"), hcpTitle, hcpWhatItIs, hcpWhatItMeasures, hcpReliability, hcpStars),
    };
}

} // namespace

// Gives access to the English table. The first call builds it and later calls return the same
// vector, so a program that never asks for English texts does not pay for creating them. The
// reference is const and callers share one object: they can read and search it, but not sort or
// edit it in place. Finding a row by id is left to the caller, since the result is a plain list in
// table order and not a map.
const std::vector<PhenotypeInfo> &englishGlossary()
{
    // A function-local static is initialised when control first reaches it, and the language
    // guarantees that this happens once even if several threads arrive together: the others wait
    // until the list is complete. Should buildEntries throw, for instance when memory runs out,
    // the static counts as not yet initialised and the next call tries again. Since the vector is
    // const and never grows, pointers and references to its rows stay valid once it is built.
    static const std::vector<PhenotypeInfo> entries = buildEntries();
    // Returning a reference is sound because the static outlives the call and lasts until the
    // program shuts down. Destructors of other static objects may run after it is gone, so they
    // should not read the table. Callers should bind the result to a const reference; storing it
    // in a plain auto variable copies the whole vector.
    return entries;
}

} // namespace sorvane
