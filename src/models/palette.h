#pragma once

// The one colour table of the program: every colour that carries meaning, as
// 0xAARRGGBB. Plain integers, so the data layer can classify without Qt Gui;
// painters turn them into QColor.

#include <QtGlobal>

namespace sorvane::palette {

// The colour with its opacity set to a fraction (0–1) of full.
constexpr quint32 withAlpha(quint32 argb, double opacity)
{
    return (argb & 0x00FFFFFFu) | (quint32(opacity * 255 + 0.5) << 24);
}

// Shared meanings.
inline constexpr quint32 good = 0xFF66BB6A;
inline constexpr quint32 caution = 0xFFFFB74D;
inline constexpr quint32 bad = 0xFFEF5350;
inline constexpr quint32 secondary = 0xFF98A39C; // secondary text, no data

// Genomic inbreeding bands, strong and soft (fills, lighter marks).
inline constexpr quint32 inbreedingVeryLow = 0xFF1B5E20;
inline constexpr quint32 inbreedingLow = 0xFF2E7D32;
inline constexpr quint32 inbreedingMedium = 0xFFF9A825;
inline constexpr quint32 inbreedingHigh = 0xFFE65100;
inline constexpr quint32 inbreedingVeryHigh = 0xFFB71C1C;
inline constexpr quint32 inbreedingVeryLowSoft = 0xFF43A047;
inline constexpr quint32 inbreedingLowSoft = 0xFF66BB6A;
inline constexpr quint32 inbreedingMediumSoft = 0xFFFFB74D;
inline constexpr quint32 inbreedingHighSoft = 0xFFFF7043;
inline constexpr quint32 inbreedingVeryHighSoft = 0xFFC62828;

// Change of inbreeding that a mating brings.
inline constexpr quint32 deltaDiversity = 0xFF2E7D32;
inline constexpr quint32 deltaSlight = 0xFFF9A825;
inline constexpr quint32 deltaModerate = 0xFFE65100;
inline constexpr quint32 deltaHigh = 0xFFB71C1C;

// Scores and career figures.
inline constexpr quint32 scoreLow = 0xFFC62828; // average cross score below 55
inline constexpr quint32 scoreMid = 0xFFE65100; // average cross score 55–74
inline constexpr quint32 scoreHigh = 0xFF2E7D32; // average cross score from 75
inline constexpr quint32 olive = 0xFF558B2F; // class rank 3
inline constexpr quint32 hcpLilac = 0xFFCE93D8; // rider handicaps

// Genomic markers.
inline constexpr quint32 sprinterYellow = 0xFFFFD600;

// Performance score tiers.
inline constexpr quint32 tierBase = 0xFF9E9E9E;
inline constexpr quint32 tierMid = 0xFFFFB74D;
inline constexpr quint32 tierHigh = 0xFF66BB6A;
inline constexpr quint32 tierElite = 0xFF64B5F6;

// The theme: dark surfaces on a deep green seed.
inline constexpr quint32 seed = 0xFF1F5C3A; // navigation indicator, filled buttons
inline constexpr quint32 seedHover = 0xFF2A7049; // filled buttons under the pointer
inline constexpr quint32 primary = 0xFF7FC79A;
inline constexpr quint32 accentGold = 0xFFD4B26A; // gold accents, selected-tab underline
inline constexpr quint32 surface = 0xFF18221E; // cards, bars, fields
inline constexpr quint32 surfaceHigh = 0xFF1E2A25; // raised surfaces, plain chips
inline constexpr quint32 onSurface = 0xFFF2EFE6; // text on surfaces
inline constexpr quint32 outline = 0xFF2A3832; // outlines and dividers
inline constexpr quint32 outlineHover = 0xFF3A4A43; // outline of a card under the pointer
inline constexpr quint32 trackGround = 0xFF26322D; // empty part of a bar's track
inline constexpr quint32 background = 0xFF0E1412; // page background
inline constexpr quint32 muted = secondary; // secondary text, no data
inline constexpr quint32 lightGrey = 0xFFE0E0E0;
inline constexpr quint32 darkGrey = 0xFF5C6661;
inline constexpr quint32 pendingGrey = 0xFF555555; // pending data, unlit stars
inline constexpr quint32 white = 0xFFFFFFFF;
inline constexpr quint32 black = 0xFF000000;
inline constexpr quint32 brandGreen = 0xFF1B5E20; // the product's word mark, class badges
inline constexpr quint32 demoBadge = 0xFF8A1C1C;

// Animals and their records.
inline constexpr quint32 maleGround = 0xFF1A2A3A;
inline constexpr quint32 femaleGround = 0xFF3A1A28;
inline constexpr quint32 maleSign = 0xFF90CAF9;
inline constexpr quint32 femaleSign = 0xFFF48FB1;
inline constexpr quint32 skyBlue = 0xFF64B5F6; // male counts, debut, TC player
inline constexpr quint32 cyanBlue = 0xFF29B6F6; // stayer, criterion (a)
inline constexpr quint32 tcBlue = 0xFF1565C0; // Triple Crown
inline constexpr quint32 tcNameBlue = 0xFF90CAF9; // names of Triple Crown horses
inline constexpr quint32 tcLightGround = 0xFFBBDEFB; // light blue ground under a blue name
inline constexpr quint32 genomicFill = 0xFF0D2B15;
inline constexpr quint32 plainChipGround = 0xFF2A2A2A;
inline constexpr quint32 tcsTopText = 0xFFE8C158; // Triple Crown Score gold
inline constexpr quint32 tcsTopFill = 0xFF4A3A12;
inline constexpr quint32 tcsFewText = 0xFFE39A9A;
inline constexpr quint32 tcsFewFill = 0xFF4A2A2A;

// Genetic structure plot and its export image.
// Facet levels take these in turn (position in the level list modulo 8).
inline constexpr quint32 structureLevels[8] = {0xFF3987E5, 0xFFD55181, 0xFF66BB6A, 0xFFFFB74D,
                                               0xFF9C6ADE, 0xFF4DD0E1, 0xFFE57373, 0xFFA1887F};
inline constexpr quint32 structureNoValue = 0xFF6E6E6E; // missing or unlisted facet value
inline constexpr quint32 structureAxis = 0xFF34443D; // axis lines through the origin
inline constexpr quint32 structureLabel = 0xFFC9CCC4; // axis labels and animal names
inline constexpr quint32 structureImageGround = 0xFF131B18; // the exported picture
inline constexpr quint32 structureImageFooter = 0xFF232323;
inline constexpr quint32 structureImageLine = 0xFFB0B0B0;
inline constexpr quint32 structureImageWarning = 0xFFE0C89A;
// Rankings: tile accents, breakdown chips, the bar's track, the low-coverage band and the genotyped mark.
inline constexpr quint32 rankingSire = 0xFF3987E5;
inline constexpr quint32 rankingDam = 0xFFD55181;
inline constexpr quint32 rankingNoTier = 0xFF6E6E6E; // horse without a class of tier 2 or more
inline constexpr quint32 rankingChipBorder = 0xFF4A4A4A; // breakdown line without a tier
inline constexpr quint32 rankingBarTrack = 0xFF34443D;
inline constexpr quint32 rankingLowCoverageIcon = 0xFFFFC46B;
inline constexpr quint32 rankingLowCoverageBand = 0xFF3A2F1E;
inline constexpr quint32 rankingGenotypedText = 0xFF5FD08A;
inline constexpr quint32 rankingGenotypedFill = 0xFF1B3A2A;
// Crossing screens: the cross simulator, the mating advisor and the expected
// offspring card.
inline constexpr quint32 crossMareSign = 0xFFE91E63;
inline constexpr quint32 crossStallionSign = 0xFF1976D2;
inline constexpr quint32 pedigreeFMediumHigh = 0xFFEF6C00;
inline constexpr quint32 pedigreeFHigh = inbreedingHigh;
inline constexpr quint32 traitMstn = cyanBlue;
inline constexpr quint32 traitTemperament = 0xFFFFB300;
inline constexpr quint32 traitBsi = 0xFF80CBC4;
inline constexpr quint32 traitCoat = hcpLilac;
inline constexpr quint32 traitDisease = bad;
inline constexpr quint32 bsiBar = brandGreen; // expected mean and chart bars
inline constexpr quint32 bsiTrack = outline; // a class without probability
inline constexpr quint32 coatChestnut = 0xFFBF360C;
inline constexpr quint32 coatBayCarrier = 0xFF6D4C41;
inline constexpr quint32 coatBay = 0xFF37474F;
inline constexpr quint32 coatLight = 0xFFFFB300;
inline constexpr quint32 coatMedium = 0xFF8D6E63;
inline constexpr quint32 coatBrown = 0xFF1A237E;
inline constexpr quint32 dw20Expressed = 0xFF7B1FA2;
inline constexpr quint32 alertRedPanel = 0xFF2B0A0A;
inline constexpr quint32 alertGreenPanel = genomicFill;
inline constexpr quint32 limitsActive = brandGreen; // the custom-limits chip while a limit is typed

// Pedigree screens: the pedigree F band between moderate and high, the five
// markers of common ancestors (Okabe–Ito, safe for colour-blind readers), the
// chart's own marks.
inline constexpr quint32 pedigreeModerateHigh = 0xFFFF8F00;
inline constexpr quint32 markerOrange = 0xFFE69F00;
inline constexpr quint32 markerSkyBlue = 0xFF56B4E9;
inline constexpr quint32 markerBluishGreen = 0xFF009E73;
inline constexpr quint32 markerReddishPurple = 0xFFCC79A7;
inline constexpr quint32 markerYellow = 0xFFF0E442;
inline constexpr quint32 markerNeutral = 0xFF7D8882; // a cross without a lettered marker
inline constexpr quint32 markerLetter = 0xFF0E1412;
inline constexpr quint32 cloneNote = 0xFFEF9A9A; // the light red line of a clone
inline constexpr quint32 chartLine = 0xFF46564F; // the brackets that join a box to its parents

// The printed pedigree: ink on white paper, so a page costs little toner and
// reads like a document; the markers keep their colours.
inline constexpr quint32 paperWhite = 0xFFFFFFFF;
inline constexpr quint32 paperInk = 0xFF1B1F1D; // names and values
inline constexpr quint32 paperMuted = 0xFF5B625E; // captions, information lines, footer
inline constexpr quint32 paperRule = 0xFFB9BFBB; // box outlines, brackets, rules
inline constexpr quint32 paperTrack = 0xFFE3E6E4; // the empty part of a completeness bar
inline constexpr quint32 paperAccent = 0xFF8A6D2B; // the animal's own box and the foal box
inline constexpr quint32 paperClone = 0xFFB3261E; // the clone line

} // namespace sorvane::palette
