/*
 * Drives a range of small widgets and the text functions behind them: animal search, badges and
 * chips, cart export, inbreeding scales, sorting, close-relative warnings and size calculations.
 * Most tests take services, language and a recording navigator from one fixture, act through
 * clicks, keys or signals, and compare the resulting texts, colours or sizes. The fixture starts
 * in Spanish, so tests that expect English set the language first, and several switch it on a
 * living widget to see the texts follow. The last two tests compare against plain Qt measurements
 * and need no fixture.
 */
#include "controls/analysis_cart_sheet.h"
#include "controls/animal_picker_field.h"
#include "controls/animal_search_page.h"
#include "controls/badges.h"
#include "controls/chip_painter.h"
#include "controls/chips.h"
#include "controls/close_relative.h"
#include "controls/f_scale_tooltip.h"
#include "controls/flow_layout.h"
#include "controls/inbreeding_bar.h"
#include "controls/info_sheet.h"
#include "controls/selectors.h"
#include "controls/sort_button.h"
#include "controls/wrapped_label.h"
#include "data/data_file_readers.h"
#include "l10n/search_text.h"
#include "l10n/texts/controls_texts.h"
#include "l10n/texts/genomic_crosses_texts.h"
#include "l10n/texts/herd_plan_texts.h"
#include "models/cross_result.h"
#include "services/analysis_cart_service.h"
#include "support/gtest_qt_printers.h"
#include "support/ui_fixture.h"
#include "theme/typography.h"

#include <QAbstractItemModelTester>
#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>

namespace sorvane {
namespace {

using namespace Qt::StringLiterals;

// Reads the model as a view would, by row count and display role, so the names come in filtered
// row order.
QStringList shownLabels(const AnimalListModel &model)
{
    QStringList labels;
    for (int row = 0; row < model.rowCount(); ++row)
        labels << model.data(model.index(row), Qt::DisplayRole).toString();
    return labels;
}

TEST(AnimalSearch, FoldsOnlyTheSpanishAccentsAndKeepsSpaces)
{
    EXPECT_EQ(normalizeForSearch(u"RÍO ÑANDÚ Ü"), u"rio nandu u");
    EXPECT_EQ(normalizeForSearch(u"Çà é "), u"çà e ");

    const QStringList names = {"RÍO ÑANDÚ", "Pampa Alta", "Françoise", "Zorzal", "Città"};
    AnimalListModel model(names, {});
    // Fatal mode aborts on the first broken model rule, so each setQuery below also checks the
    // signals the model sends while it filters.
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    // A query matches anywhere in a folded name. "nandu " finds nothing because no name goes on
    // after nandu, a single space finds the two names of two words, and "franc" misses Françoise
    // because ç is not folded to c. An empty query brings back the full list in its order.
    const struct
    {
        const char16_t *query;
        QStringList shown;
    } cases[] = {
        {u"Ñandu", {"RÍO ÑANDÚ"}},
        {u"nandu ", {}},
        {u" ", {"RÍO ÑANDÚ", "Pampa Alta"}},
        {u"ç", {"Françoise"}},
        {u"franc", {}},
        {u"à", {"Città"}},
        {u"citta", {}},
        {u"", names},
        {u"PAMPA", {"Pampa Alta"}},
    };
    for (const auto &c : cases) {
        model.setQuery(QString::fromUtf16(c.query));
        EXPECT_EQ(shownLabels(model), c.shown) << QString::fromUtf16(c.query).toStdString();
    }
}

TEST(AnimalPicker, OpensASearchPageAndReportsThePickOrNothingOnBack)
{
    test::UiFixture ui;
    AnimalPickerField field(ui.context.env(), ui.navigator, QStringLiteral("Stallion"));
    // The callback takes the index of an item and yields its badge: item 0 is looked up under a
    // name that has one, the others under "x", which has none.
    field.setItems({"Sol", "Río Ñandú", "Cielo"},
                   [&](int i) { return GenotypedBadge::forName(*ui.repository, i == 0 ? "SOL" : "x", 1, 2); });
    int chosen = -1;
    QObject::connect(&field, &AnimalPickerField::selected, [&](int index) { chosen = index; });
    EXPECT_EQ(field.shownText(), u"Stallion");

    field.open();
    ASSERT_EQ(ui.navigator.pages.size(), 1u);
    auto *page = qobject_cast<AnimalSearchPage *>(ui.navigator.pages[0].data());
    page->show();
    // A widget has focus only in an active window, and a platform may leave a test window
    // inactive, so the check passes there without focus.
    EXPECT_TRUE(page->searchField()->hasFocus() || !page->isActiveWindow());
    QTest::keyClicks(page->searchField(), QStringLiteral("o"));
    ASSERT_EQ(page->model()->rowCount(), 3);
    EXPECT_EQ(page->model()->data(page->model()->index(0), AnimalListModel::kBadgeRole).toStringList().value(0), u"G");
    EXPECT_TRUE(page->model()->data(page->model()->index(1), AnimalListModel::kBadgeRole).isNull());
    // The field now reads "o ñ", which folds to "o n" and fits just "rio nandu". Row 0 therefore
    // stands for item 1, and itemIndexAt has to translate it: the field must report the position
    // in setItems, not the row in the filtered list.
    page->searchField()->insert(QStringLiteral(" ñ"));
    ASSERT_EQ(page->model()->rowCount(), 1);
    emit page->picked(page->model()->itemIndexAt(0));
    EXPECT_EQ(chosen, 1);

    // Each open() adds a page to the navigator, hence the rising index into pages. Resetting
    // chosen makes a pick wrongly reported on cancelling visible.
    chosen = -1;
    field.open();
    auto *second = qobject_cast<AnimalSearchPage *>(ui.navigator.pages[1].data());
    emit second->cancelled();
    EXPECT_EQ(chosen, -1);
    EXPECT_EQ(field.shownText(), u"Stallion") << "the field keeps no choice of its own";

    field.setItems({}, {});
    field.open();
    auto *empty = qobject_cast<AnimalSearchPage *>(ui.navigator.pages[2].data());
    empty->show();
    EXPECT_TRUE(empty->findChild<QLabel *>(QStringLiteral("noAnimalsFound"))->isVisible());
}

TEST(GenotypedBadge, MarksChipAndPcrAnimalsFoundLikeGenomicByName)
{
    test::UiFixture ui;
    const auto find = [&](const char *name) { return GenotypedBadge::forName(*ui.repository, name, 1, 2); };
    // The lookup ignores case and accents: the capitals and the added accent still lead to the
    // record.
    EXPECT_EQ(find("PAMPA ALTÁ")->text, u"G");
    EXPECT_EQ(find("luna")->text, u"PCR");
    EXPECT_FALSE(find("SOL").has_value() && find("SOL")->text != u"G");
    EXPECT_FALSE(find("Cielo").has_value()) << "genotyped record without MSTN";
    EXPECT_FALSE(find("Nobody").has_value());
}

TEST(TcsBadges, ShowTopTenAndMatchCountWithTheFewMatchesWarning)
{
    test::UiFixture ui;
    // Without a score the badges stay hidden and create no chips, even with a count of 12 and both
    // flags set. With a score, the third field brings the few-matches warning and the fourth the
    // top-ten chip, while a missing count leaves out the matches chip.
    const struct
    {
        TcsBadges::Content content;
        bool visible;
        bool top10;
        QString matches;
        bool warning;
    } cases[] = {
        {{std::nullopt, 12, true, true}, false, false, {}, false},
        {{70.0, std::nullopt, false, false}, true, false, {}, false},
        {{70.0, 1, true, false}, true, false, "1 TC matches", true},
        {{80.0, 25, false, true}, true, true, "25 TC matches", false},
    };
    ui.locale.setLanguage(Language::en);
    for (const auto &c : cases) {
        QWidget parent;
        TcsBadges badges(ui.context.env(), c.content, &parent);
        // isHidden is asked rather than isVisible, because the parent is not shown and isVisible
        // would be false in each case.
        EXPECT_EQ(!badges.isHidden(), c.visible);
        EXPECT_EQ(badges.findChild<Chip *>(QStringLiteral("tcsTop10")) != nullptr, c.top10);
        auto *matches = badges.findChild<Chip *>(QStringLiteral("tcsMatches"));
        EXPECT_EQ(matches ? matches->text() : QString(), c.matches);
        if (matches) {
            EXPECT_EQ(matches->toolTip().startsWith(u"This TCS rests on just 1 Triple Crown match(es)"), c.warning);
        }
    }
}

TEST(ConfidenceChip, TextFollowsTheGenotypeSource)
{
    test::UiFixture ui;
    const auto text = [&](const char *id) {
        return ConfidenceChip(ui.context.env(), ui.navigator, ui.repository->genomicById(QString::fromLatin1(id)))
            .text();
    };
    EXPECT_EQ(text("pampa_alta"), u"Genotipado");
    EXPECT_EQ(text("luna"), u"Solo PCR (MSTN)");
    EXPECT_EQ(text("other"), u"Solo pedigrí");
    // A null record reads the same as pedigree alone, so a chip can be built without a genomic
    // record.
    EXPECT_EQ(ConfidenceChip(ui.context.env(), ui.navigator, nullptr).text(), u"Solo pedigrí");
}

TEST(ToggleChip, HoldsItsCheckMarkAndWholeTextWhenSwitchedOnInEveryLanguageAndScale)
{
    test::UiFixture ui;
    for (const Language language : {Language::es, Language::en}) {
        for (const double scale : {1.0, 1.3}) {
            ui.locale.setLanguage(language);
            ui.textScale.setValue(scale);
            QWidget row;
            auto *flow = new FlowLayout(&row, 8);
            auto *prior = new ToggleChip(ui.context.env(), texts::genomicCrosses::onlyWithPriorFoals, &row);
            auto *mares = new ToggleChip(ui.context.env(), QString(), &row);
            // Setting the text after construction checks that the chip measures its current text,
            // not the one it was created with.
            mares->setText(texts::herdPlan::maresSelected.in(language, u"250"_s, u"250"_s));
            flow->addWidget(prior);
            flow->addWidget(mares);
            row.resize(900, 200);
            row.show();
            test::processEvents();
            for (ToggleChip *chip : {prior, mares}) {
                chip->setChecked(true);
                // The layout reacts through posted events, so the new width can be read only after
                // they have run.
                test::processEvents();
                // The check mark and the text as the chip paints them, with its paddings.
                const QFontMetricsF fm(typography::font(12.5, QFont::DemiBold, scale));
                // The check mark takes as much width as the font is high. With a height of 15 and
                // a text 100 wide the chip needs 14 + 15 + 100 + 12 = 141.
                const double needed = 14 + fm.height() + fm.horizontalAdvance(chip->text()) + 12;
                EXPECT_GE(chip->width(), needed) << chip->text().toStdString() << " at " << scale;
                chip->setChecked(false);
                test::processEvents();
                EXPECT_EQ(chip->width(), chip->sizeHint().width()) << "switched off it gives the room back";
            }
        }
    }
}

TEST(AnalysisCartSheet, WithoutAMailProgramTheListGoesToTheClipboardAndSaysSo)
{
    test::UiFixture ui;
    ui.cart.add({u"Pampa Alta"_s, u"sin ficha"_s});
    for (const Language language : {Language::es, Language::en}) {
        ui.locale.setLanguage(language);
        // Messages and clipboard outlive a pass of the loop, so both are emptied to make sure that
        // what a pass finds was put there by its own click.
        ui.navigator.messages.clear();
        QGuiApplication::clipboard()->clear();
        std::vector<QUrl> opened;
        bool mailProgram = false;
        // The lambda takes the place of the system's link opener: it records the link and answers
        // whether a mail program took it. It captures mailProgram by reference, so changing the
        // variable later changes the answer for the next click on the same sheet.
        AnalysisCartSheet sheet(ui.context.env(), ui.cart, ui.navigator, [&](const QUrl &link) {
            opened.push_back(link);
            return mailProgram;
        });
        auto *exportButton = sheet.findChild<QPushButton *>(u"exportCartButton"_s);
        ASSERT_TRUE(exportButton);

        exportButton->click();
        ASSERT_EQ(opened.size(), 1u);
        EXPECT_EQ(opened[0], ui.cart.shareUrl());
        EXPECT_EQ(QGuiApplication::clipboard()->text(), ui.cart.buildShareText());
        ASSERT_EQ(ui.navigator.messages.size(), 1);
        EXPECT_EQ(ui.navigator.messages[0], texts::controls::cartNoMailProgram.in(language));
        EXPECT_EQ(ui.cart.size(), 1) << "the cart stays as it is";

        // With a mail program the list goes there only.
        mailProgram = true;
        ui.navigator.messages.clear();
        QGuiApplication::clipboard()->clear();
        exportButton->click();
        EXPECT_EQ(opened.size(), 2u);
        EXPECT_TRUE(ui.navigator.messages.isEmpty());
        EXPECT_TRUE(QGuiApplication::clipboard()->text().isEmpty());
    }
}

TEST(FScaleTooltip, EachPedigreeFLabelNamesTheBandsItReads)
{
    // The same F has different names on different screens: 9.0 % is Medium on the profile (5–10%)
    // but Medium-high in the simulator (6.25–9.3%). The whole texts are pinned, limits included,
    // so a changed limit has to be changed here in both languages.
    const struct
    {
        FScale scale;
        const char16_t *en;
        const char16_t *es;
    } cases[] = {
        {FScale::profile,
         u"Pedigree F bands (profile): Low <5%, Medium 5–10%, High 10–15%, Very high ≥15%. Each screen reads F on its "
         u"own scale.",
         u"Bandas de F de pedigrí (perfil): Bajo <5%, Mediano 5–10%, Alto 10–15%, Muy alto ≥15%. Cada pantalla lee la "
         u"F con su propia escala."},
        {FScale::simulator,
         u"Foal's expected F bands (simulator): Low <3.125%, Medium 3.125–6.25%, Medium-high 6.25–9.3%, High "
         u"9.3–12.5%, Very high ≥12.5%. Each screen reads F on its own scale.",
         u"Bandas de F esperada del potrillo (simulador): Bajo <3.125%, Mediano 3.125–6.25%, Mediano-alto 6.25–9.3%, "
         u"Alto 9.3–12.5%, Muy alto ≥12.5%. Cada pantalla lee la F con su propia escala."},
        {FScale::pedigreeCross,
         u"Expected F bands (pedigree cross): Low <3.125%, Medium 3.125–6.25%, Moderate-high 6.25–9.3%, High "
         u"9.3–12.5%, Very high ≥12.5%. Each screen reads F on its own scale.",
         u"Bandas de F esperada (cruza por pedigrí): Bajo <3.125%, Mediano 3.125–6.25%, Moderado-alto 6.25–9.3%, Alto "
         u"9.3–12.5%, Muy alto ≥12.5%. Cada pantalla lee la F con su propia escala."},
        {FScale::tree,
         u"Pedigree F bands (tree): Low <3.125%, Moderate 3.125–6.25%, Moderate-high 6.25–9.3%, High 9.3–12.5%, Very "
         u"high ≥12.5%. Each screen reads F on its own scale.",
         u"Bandas de F de pedigrí (árbol): Bajo <3.125%, Moderado 3.125–6.25%, Moderado-alto 6.25–9.3%, Alto "
         u"9.3–12.5%, Muy alto ≥12.5%. Cada pantalla lee la F con su propia escala."},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(fScaleTooltip(c.scale, Language::en), QString::fromUtf16(c.en));
        EXPECT_EQ(fScaleTooltip(c.scale, Language::es), QString::fromUtf16(c.es));
    }

    // On the profile, an F of 9.0 % reads "Medium" and says on which bands; the tooltip follows the language.
    test::UiFixture ui;
    ui.locale.setLanguage(Language::en);
    InbreedingBar bar(ui.context.env(), InbreedingKind::pedigree, 0.09);
    auto *band = bar.findChild<Chip *>(u"inbreedingBand"_s);
    ASSERT_TRUE(band);
    EXPECT_EQ(band->text(), u"Medium");
    EXPECT_EQ(band->toolTip(), fScaleTooltip(FScale::profile, Language::en));
    ui.locale.setLanguage(Language::es);
    EXPECT_EQ(band->toolTip(), fScaleTooltip(FScale::profile, Language::es));
    InbreedingBar genomic(ui.context.env(), InbreedingKind::genomic, 0.09);
    EXPECT_TRUE(genomic.findChild<Chip *>(u"inbreedingBand"_s)->toolTip().isEmpty()) << "one genomic scale everywhere";

    // The information sheets of pedigree F list the four scales; other sheets do not.
    for (const char *entry : {"inb_p", "inb_compare", "kinship"}) {
        // The sheet is built while the language is Spanish, so the bands are compared in Spanish.
        // The switch to English checks the living label, and the switch back restores the state
        // for the next entry.
        InfoSheet sheet(ui.context.env(), QString::fromLatin1(entry));
        auto *scales = sheet.findChild<QLabel *>(u"fBandsOnEachScreen"_s);
        ASSERT_TRUE(scales) << entry;
        for (const FScale scale : {FScale::profile, FScale::simulator, FScale::pedigreeCross, FScale::tree})
            EXPECT_TRUE(scales->text().contains(fScaleBands(scale, Language::es))) << entry;
        ui.locale.setLanguage(Language::en);
        EXPECT_TRUE(scales->text().startsWith(u"Each screen reads F on its own scale.")) << entry;
        ui.locale.setLanguage(Language::es);
    }
    InfoSheet cs(ui.context.env(), u"CS"_s);
    EXPECT_EQ(cs.findChild<QLabel *>(u"fBandsOnEachScreen"_s), nullptr);
}

TEST(SortButton, ChecksTheCurrentModeAndReportsEveryChoice)
{
    test::UiFixture ui;
    SortButton button(ui.context.env(), HorseSortMode::year);
    std::vector<HorseSortMode> chosen;
    QObject::connect(&button, &SortButton::modeChosen, [&](HorseSortMode m) { chosen.push_back(m); });
    // The order of the menu matters here: index 1 is the year and index 3 the performance score,
    // so a mode inserted before them breaks the checks below.
    const QList<QAction *> actions = button.menu()->actions();
    ASSERT_EQ(actions.size(), 4);
    EXPECT_EQ(actions[1]->text(), u"Año (más reciente)");
    EXPECT_TRUE(actions[1]->isChecked());
    EXPECT_FALSE(actions[0]->isChecked());
    // Year is already checked, yet picking it is reported all the same, so chosen holds year first
    // and then ps.
    actions[1]->trigger();
    button.menu()->actions()[3]->trigger();
    EXPECT_EQ(chosen, (std::vector<HorseSortMode>{HorseSortMode::year, HorseSortMode::ps}));
    ui.locale.setLanguage(Language::en);
    EXPECT_EQ(button.menu()->actions()[3]->text(), u"Performance Score");
    EXPECT_EQ(button.toolTip(), u"Sort");
}

// Runs a JSON fragment through the real reader and returns the relationship by value, so it
// outlives the parsed list. The fragment has to hold a relationship object, because the result is
// dereferenced; it may carry other members of the cross too, as the uncapped score does below.
CrossRelationship relationship(const char *json)
{
    return *readCrosses(QByteArray(R"([{"stallion":"S","mare":"M","score":1,)") + json + "}]").at(0).relationship;
}

TEST(CloseRelative, BannerLinesTitleAndShortText)
{
    test::UiFixture ui;
    ui.locale.setLanguage(Language::en);
    // A gate of cap gives three lines and the red colour. The phi of 0.25 is written as 25.0 % and
    // the uncapped 61.5 is rounded to 62.
    const CrossRelationship fullSibs = relationship(
        R"("scoreComponents":{"uncappedScore":61.5},"relationship":{"code":"full_sibs","pedigreeNotation":"1x1","phi":0.25,"gate":"cap"})");
    CloseRelativeBanner capped(ui.context.env(), &fullSibs);
    EXPECT_EQ(capped.title(), u"CLOSE RELATIVES");
    EXPECT_EQ(capped.lines(),
              (QStringList{"Full siblings in the pedigree (1x1).", "Expected F (genomic) 25.0 %.",
                           "Score capped at 30 (uncapped: 62). Avoid this mating."}));
    EXPECT_EQ(closeRelativeColor(fullSibs), 0xFFEF5350u);
    // The same banner follows a change of language in place.
    ui.locale.setLanguage(Language::es);
    EXPECT_EQ(capped.title(), u"PARIENTES CERCANOS");
    EXPECT_EQ(capped.lines().value(2), u"Puntaje limitado a 30 (sin límite: 62). Evitar esta cruza.");
    ui.locale.setLanguage(Language::en);
    EXPECT_EQ(closeRelativeShort(Language::en, &fullSibs), u"Full siblings (1x1)");

    // Same code and phi, other gate: watch turns the warning amber, changes the title and drops
    // the line about the capped score.
    const CrossRelationship watch =
        relationship(R"("relationship":{"code":"full_sibs","pedigreeNotation":"1x1","phi":0.25,"gate":"watch"})");
    CloseRelativeBanner amber(ui.context.env(), &watch);
    EXPECT_EQ(amber.title(), u"RELATEDNESS TO WATCH");
    EXPECT_EQ(amber.lines().size(), 2);
    EXPECT_EQ(closeRelativeColor(watch), 0xFFFFB74Du);

    // Without a pedigree code the text falls back on the genomic equivalent, which is inserted
    // untranslated: the Spanish line also says half-sibling.
    const CrossRelationship genomic =
        relationship(R"("relationship":{"equivalent":"half-sibling","phi":0.13,"gate":"watch"})");
    EXPECT_EQ(closeRelativeLines(Language::en, genomic),
              QStringList{"Genomic relatedness equivalent to a half-sibling mating · expected F 13.0 %."});
    EXPECT_EQ(closeRelativeLines(Language::es, genomic),
              QStringList{"Parentesco genómico equivalente a un half-sibling · F esperado 13.0 %."});
    EXPECT_EQ(closeRelativeShort(Language::es, &genomic), u"≈ half-sibling");

    // A gate alone is enough for a warning: the missing phi becomes a dash and the short text
    // falls back to Related.
    const CrossRelationship noPhi = relationship(R"("relationship":{"gate":"watch"})");
    EXPECT_EQ(closeRelativeLines(Language::en, noPhi), QStringList{"Expected F (genomic) —."});
    EXPECT_EQ(closeRelativeShort(Language::en, &noPhi), u"Related");

    // The gate decides, not the kinship: full siblings without one yield a hidden banner, no short
    // text and no chip. Callers therefore have to expect a null chip and an empty optional.
    const CrossRelationship ungated = relationship(R"("relationship":{"code":"full_sibs","phi":0.25})");
    CloseRelativeBanner none(ui.context.env(), &ungated);
    EXPECT_TRUE(none.isHidden());
    EXPECT_FALSE(closeRelativeShort(Language::en, &ungated).has_value());
    EXPECT_EQ(closeRelativeChip(ui.context.env(), &ungated), nullptr);
    EXPECT_FALSE(closeRelativeShort(Language::en, nullptr).has_value());
}

TEST(CloseRelative, CodeLabelsInBothLanguagesAndUnknownCodesUnchanged)
{
    EXPECT_EQ(closeRelativeCodeLabel(Language::es, QStringLiteral("sire_father_of_dam")), u"Padre × hija");
    EXPECT_EQ(closeRelativeCodeLabel(Language::en, QStringLiteral("half_avuncular")),
              u"Half uncle/aunt × nephew/niece");
    // A code without a label comes back as it is, and the match is case-sensitive: Full_Sibs is
    // not taken for full_sibs. No code at all gives an empty text.
    EXPECT_EQ(closeRelativeCodeLabel(Language::es, QStringLiteral("double_cousins")), u"double_cousins");
    EXPECT_EQ(closeRelativeCodeLabel(Language::en, QStringLiteral("Full_Sibs")), u"Full_Sibs");
    EXPECT_EQ(closeRelativeCodeLabel(Language::en, std::nullopt), u"");
}

} // namespace

// An ordinary word-wrapping QLabel serves as the reference: both labels go through the same
// changes, and their heights must agree at each width. A height remembered from before a change
// would differ from the reference.
TEST(WrappedLabel, RemembersHeightsOnlyWhileTextFontAndMarginsStay)
{
    WrappedLabel wrapped;
    QLabel plain;
    plain.setWordWrap(true);
    const QString shortText = QStringLiteral("Uno dos");
    const QString longText = QStringLiteral("Una frase bastante larga que ocupa varias lineas cuando el ancho es poco");
    // The cast sends the changes through the QLabel interface, whose setters are not virtual.
    // WrappedLabel has to notice them by itself; setters redeclared in it would not be called
    // here.
    const auto both = [&](auto change) {
        change(static_cast<QLabel &>(wrapped));
        change(plain);
    };
    // The changes add up, so their order matters: the last one brings back the first text, but now
    // with the doubled font, margins and indent, where a height kept under the text alone would be
    // wrong.
    const std::function<void(QLabel &)> changes[] = {
        [&](QLabel &l) { l.setText(shortText); },
        [&](QLabel &l) { l.setText(longText); },
        [](QLabel &l) {
            QFont f = l.font();
            f.setPointSize(f.pointSize() * 2);
            l.setFont(f);
        },
        [](QLabel &l) { l.setContentsMargins(0, 12, 0, 12); },
        [](QLabel &l) { l.setIndent(30); },
        [&](QLabel &l) { l.setText(shortText); },
    };
    for (std::size_t step = 0; step < std::size(changes); ++step) {
        both(changes[step]);
        // More widths than it remembers, each asked twice, in both orders.
        for (int round = 0; round < 2; ++round) {
            for (int width = 60; width <= 420; width += 40)
                EXPECT_EQ(wrapped.heightForWidth(width), plain.heightForWidth(width)) << step << " " << width;
        }
    }
}

// Compares differences between sizes, not the sizes themselves: the padding cancels out, and what
// remains must equal the font's own measure. The width for "TC 30" less that for an empty text,
// for example, is the advance of "TC 30".
TEST(ChipPainter, SizesFollowTheFontAndTheTextWhenAskedAgain)
{
    QFont small = QApplication::font();
    small.setPixelSize(11);
    QFont large = small;
    large.setPixelSize(22);
    QFont bold = small;
    bold.setBold(true);
    // The second round asks for the same pairs after the others have been used, so a size
    // remembered by text without the font would give a wrong answer. small and bold share the
    // pixel size of 11 and differ in weight alone.
    for (int round = 0; round < 2; ++round) {
        for (const QFont &font : {small, large, bold}) {
            for (const QString &text : {QStringLiteral("TC 3"), QStringLiteral("TC 30"), QString()}) {
                const QFontMetrics fm(font);
                EXPECT_EQ(chip::size(text, font).width() - chip::size(QString(), font).width(),
                          fm.horizontalAdvance(text))
                    << text.toStdString() << " " << font.pixelSize() << " " << font.bold();
                EXPECT_EQ(chip::size(text, font).height() - chip::size(text, small).height(),
                          fm.height() - QFontMetrics(small).height());
            }
        }
    }
}

} // namespace sorvane
