/*
 * Checks the language, text-scale and analysis-cart services together with the typography helpers.
 * The two setting services are driven by real clicks on their toggle buttons, so each test covers
 * both the stored value and the label that follows it. The cart is tested without a widget,
 * through its entries, its change signal and the text and mail link built from them. Each test
 * creates its own services, so no service state passes between tests.
 */
#include "controls/language_toggle.h"
#include "controls/text_scale_toggle.h"
#include "services/analysis_cart_service.h"
#include "services/locale_service.h"
#include "services/text_scale_service.h"
#include "support/gtest_qt_printers.h"
#include "theme/typography.h"

#include <QGlyphRun>
#include <QRawFont>
#include <QSignalSpy>
#include <QTest>
#include <QTextLayout>
#include <QUrlQuery>

#include <gtest/gtest.h>

namespace sorvane {
namespace {

TEST(LocaleService, StartsSpanishAndToggles)
{
    LocaleService locale;
    TextScaleService scale;
    LanguageToggle button(UiEnvironment(locale, scale));
    EXPECT_TRUE(locale.isSpanish());
    EXPECT_EQ(button.text(), u"ES");
    // The spy is attached before the first switch, so it counts both the click and the direct
    // toggle() below, which gives 2.
    QSignalSpy spy(&locale, &LocaleService::changed);
    QTest::mouseClick(&button, Qt::LeftButton);
    EXPECT_EQ(locale.language(), Language::en);
    EXPECT_EQ(button.text(), u"EN");
    // toggle() returns the language it has just switched to. The button was not clicked this time,
    // so its new label shows that it follows the service.
    EXPECT_EQ(locale.toggle(), Language::es);
    EXPECT_EQ(button.text(), u"ES");
    EXPECT_EQ(spy.count(), 2);
}

TEST(Typography, TheInterFacesAreCompiledIntoTheProgram)
{
    // The test entry registered the faces from the program's resources, as the program does.
    EXPECT_EQ(typography::family(), u"Inter");
    EXPECT_EQ(typography::font(typography::Role::title, 1.3).pixelSize(), 23);
}

TEST(Typography, TheSexSymbolsComeFromTheBundledSymbolFace)
{
    // Inter has no ♂ or ♀; they must not depend on the system's fallback fonts.
    for (const int weight : {QFont::Normal, QFont::Bold}) {
        // The layout has to be finished before its glyph runs can be read. Each run reports the
        // font really used for its glyphs, so a system fallback would show up as another family.
        QTextLayout layout(QStringLiteral("Ab ♂ ♀"), typography::font(14, weight, 1.0));
        layout.beginLayout();
        layout.createLine();
        layout.endLayout();
        QStringList families;
        for (const QGlyphRun &run : layout.glyphRuns())
            families << run.rawFont().familyName();
        // The text alternates between faces, so a family can occur in several runs. Sorting fixes
        // the order for the list comparison, which also means that the symbol family must sort
        // after "Inter".
        families.sort();
        families.removeDuplicates();
        EXPECT_EQ(families, QStringList({QStringLiteral("Inter"), typography::symbolFamily()})) << weight;
    }
}

TEST(TextScaleService, CyclesThroughThreeStepsAndWraps)
{
    LocaleService locale;
    TextScaleService scale;
    TextScaleToggle button(UiEnvironment(locale, scale));
    EXPECT_EQ(button.text(), u"Aa 1");
    const struct
    {
        double value;
        const char16_t *label;
    } steps[] = {{1.15, u"Aa 2"}, {1.3, u"Aa 3"}, {1.0, u"Aa 1"}};
    // The scale starts at 1.0, so the third click is the one that wraps from 1.3 back to 1.0.
    for (const auto &step : steps) {
        QTest::mouseClick(&button, Qt::LeftButton);
        EXPECT_EQ(scale.value(), step.value);
        EXPECT_EQ(button.text(), QString::fromUtf16(step.label));
    }
    scale.setValue(1.2); // off the steps: the next step is the first
    EXPECT_EQ(scale.cycle(), 1.0);
}

TEST(AnalysisCart, AddsOncePerNameIgnoringCaseAndRemovesByName)
{
    AnalysisCartService cart;
    QSignalSpy spy(&cart, &AnalysisCartService::changed);
    cart.add({QStringLiteral("Pampa Alta"), QStringLiteral("first note")});
    cart.add({QStringLiteral("PAMPA ALTA"), QStringLiteral("second note")});
    // A fatal check, because the next line indexes the first entry.
    ASSERT_EQ(cart.size(), 1);
    EXPECT_EQ(cart.entries()[0].note, u"first note");
    EXPECT_TRUE(cart.contains(QStringLiteral("pampa alta")));
    cart.add({QStringLiteral("Río Ñandú"), QString()});
    cart.remove(QStringLiteral("pampa alta"));
    ASSERT_EQ(cart.size(), 1);
    EXPECT_EQ(cart.entries()[0].name, u"Río Ñandú");
    cart.clear();
    EXPECT_TRUE(cart.isEmpty());
    // The four signals come from the first add, the add of "Río Ñandú", the remove and the clear.
    EXPECT_EQ(spy.count(), 4) << "a repeated add changes nothing and notifies nobody";
}

TEST(AnalysisCart, ShareTextAndMailLink)
{
    AnalysisCartService cart;
    cart.add({QStringLiteral("Pampa Alta"), QStringLiteral("no está en el roster genotipado de HD")});
    cart.add({QStringLiteral("Río & Sol"), QString()});
    // A note follows its name after two spaces and in parentheses; an empty note leaves out both.
    EXPECT_EQ(cart.buildShareText(),
              u"Animales para analizar:\n- Pampa Alta  (no está en el roster genotipado de HD)\n- Río & Sol\n");
    const QUrl url = cart.shareUrl();
    const QByteArray link = url.toEncoded();
    EXPECT_TRUE(link.startsWith("mailto:?body=Animales%20para%20analizar%3A%0A-%20Pampa%20Alta%20%20"))
        << link.toStdString();
    // A bare "&" would end the body item of the query, so it has to appear as %26.
    EXPECT_TRUE(link.contains("R%C3%ADo%20%26%20Sol%0A")) << "reserved characters are escaped: " << link.toStdString();
    EXPECT_EQ(QUrlQuery(url).queryItemValue(QStringLiteral("body"), QUrl::FullyDecoded), cart.buildShareText());
}

} // namespace
} // namespace sorvane
