/*
 * Builds a form with a mare picker, a stallion picker and a button, and places the stored result
 * for the chosen pair below it. Picks and button presses all end in showCross, which swaps the
 * result section and then calls refreshState to bring the button and the no-data line into step. A
 * pick passes null there and so takes down the earlier result, while simulate passes whatever the
 * repository returns. Horses and crosses are held as plain pointers, so they must stay alive as
 * long as the screen refers to them.
 */
#include "screens/crosses/cross_simulator_screen.h"

#include "services/app_context.h"
#include "controls/animal_picker_field.h"
#include "controls/scroll_column.h"
#include "controls/title_bar.h"
#include "controls/ui_helpers.h"
#include "data/horse_repository.h"
#include "l10n/texts/crosses_texts.h"
#include "l10n/texts/genomic_crosses_texts.h"
#include "l10n/texts/herd_texts.h"
#include "screens/crosses/genotyped_roster.h"
#include "screens/crosses/result_section.h"
#include "theme/colors.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace sorvane {

namespace {

// A field label in capitals.
QLabel *capitalLabel(const UiEnvironment &env, const Text &text, QWidget *parent)
{
    // The text is captured by value and put in capitals inside the callback, so each language gets
    // its own capitals.
    QLabel *label = ui::coloredLabel(
        env, [text](Language l) { return text.in(l).toUpper(); }, typography::Role::label, palette::secondary, parent);
    // The spacing is part of the label's font, so it has to be set again when the text scale
    // changes. Starting from the label's current font leaves its size and weight alone.
    live::onTextScale(label, env, [label] {
        QFont f = label->font();
        f.setLetterSpacing(QFont::AbsoluteSpacing, 0.8);
        label->setFont(f);
    });
    return label;
}

} // namespace

CrossSimulatorScreen::CrossSimulatorScreen(AppContext &context, QWidget *parent)
    : QWidget(parent)
    , m_context(context)
    , m_mareRoster(genotypedRoster(context.repository, context.repository.loadedMares()))
    , m_stallionRoster(genotypedRoster(context.repository, context.repository.loadedStallions()))
{
    const UiEnvironment env = context.env();
    setObjectName(QStringLiteral("crossSimulatorScreen"));
    setProperty("page", true);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    m_titleBar = new TitleBar(env, this);
    m_titleBar->setTitle(texts::genomicCrosses::simulatorTitle);
    m_titleBar->addStandardActions(context.cart, context.navigator);
    layout->addWidget(m_titleBar);

    m_scroll = new ScrollColumn(metrics::contentWidth, this);
    m_scroll->setObjectName(QStringLiteral("simulatorScroll"));
    // The result below the form is often taller than the window.
    m_scroll->keepRoomForScrollBar();
    layout->addWidget(m_scroll, 1);
    QWidget *body = m_scroll->body();
    QVBoxLayout *column = m_scroll->column();
    column->setSpacing(8);

    column->addWidget(capitalLabel(env, texts::herd::mare, body));
    m_marePicker = new AnimalPickerField(env, context.navigator, texts::genomicCrosses::selectMare, body);
    m_marePicker->setObjectName(QStringLiteral("marePicker"));
    m_marePicker->setItems(rosterNames(m_mareRoster));
    // The picker reports a position in the names it was given, and rosterNames keeps the roster's
    // order, so the same index finds the horse. Sorting or filtering either list alone would
    // select the wrong animal; at() throws on an index outside the roster.
    connect(m_marePicker, &AnimalPickerField::selected, this,
            [this](int index) { chooseMare(m_mareRoster.at(std::size_t(index))); });
    column->addWidget(m_marePicker);
    column->addSpacing(6);

    column->addWidget(capitalLabel(env, texts::herd::stallion, body));
    m_stallionPicker = new AnimalPickerField(env, context.navigator, texts::genomicCrosses::selectStallion, body);
    m_stallionPicker->setObjectName(QStringLiteral("stallionPicker"));
    m_stallionPicker->setItems(rosterNames(m_stallionRoster));
    connect(m_stallionPicker, &AnimalPickerField::selected, this,
            [this](int index) { chooseStallion(m_stallionRoster.at(std::size_t(index))); });
    column->addWidget(m_stallionPicker);
    column->addSpacing(10);

    m_simulate = ui::button(env, texts::crosses::simulateCross, "filled", body);
    m_simulate->setObjectName(QStringLiteral("simulateButton"));
    connect(m_simulate, &QPushButton::clicked, this, &CrossSimulatorScreen::simulate);
    column->addWidget(m_simulate);

    m_noData =
        ui::coloredLabel(env, texts::genomicCrosses::noCrossData, typography::Role::body, palette::secondary, body);
    m_noData->setObjectName(QStringLiteral("noCrossData"));
    m_noData->setAlignment(Qt::AlignCenter);
    m_noData->setWordWrap(true);
    m_noData->setContentsMargins(0, 16, 0, 0);
    column->addWidget(m_noData);

    // The slot starts empty and sits before the stretch, so a result added later appears under the
    // no-data line and the stretch stays last.
    m_resultSlot = new QVBoxLayout;
    m_resultSlot->setContentsMargins(0, 10, 0, 0);
    column->addLayout(m_resultSlot);
    column->addStretch(1);
    // Comes last because it uses both the button and the no-data line, which must exist by now.
    refreshState();
}

// Null clears the choice and the picker's label. The result is taken down even when the same mare
// is picked again, so simulate has to run after the picks.
void CrossSimulatorScreen::chooseMare(const Horse *mare)
{
    m_mare = mare;
    m_marePicker->setSelectedLabel(mare ? std::optional<QString>(mare->name) : std::nullopt);
    showCross(nullptr);
}

void CrossSimulatorScreen::chooseStallion(const Horse *stallion)
{
    m_stallion = stallion;
    m_stallionPicker->setSelectedLabel(stallion ? std::optional<QString>(stallion->name) : std::nullopt);
    showCross(nullptr);
}

// The check is needed although the button is disabled without a full pair, because other screens
// can call this directly. A null result from the repository is passed on and brings up the no-data
// line.
void CrossSimulatorScreen::simulate()
{
    if (!m_mare || !m_stallion)
        return;
    showCross(m_context.repository.computeCross(*m_stallion, *m_mare));
}

// Makes the section match the given cross; null means no section. A null argument goes through the
// branch even when nothing is shown, which changes nothing, since m_result is then null as well.
void CrossSimulatorScreen::showCross(const CrossResult *cross)
{
    // Pressing the button again for the pair on display keeps its section and flags.
    if (cross != m_shown || !cross) {
        if (m_result) {
            // Deletion waits for the event loop, so the old section is hidden at once; otherwise
            // it could be seen together with the new one.
            m_result->hide();
            m_result->deleteLater();
            m_result = nullptr;
        }
        m_shown = cross;
        if (cross) {
            m_result = new ResultSection(m_context, *cross, m_scroll->body());
            m_resultSlot->addWidget(m_result);
        }
    }
    refreshState();
}

// Derives both widgets from the two picks and m_shown, so it must run after any of them changes.
// With only a mare picked, the button is off and the line hidden; with both picked and no cross
// shown, both are on; with a cross shown, only the button is.
void CrossSimulatorScreen::refreshState()
{
    const bool both = m_mare && m_stallion;
    m_simulate->setEnabled(both);
    // The line depends only on this state: it stands as soon as the second
    // animal is picked, and after a press that finds no stored cross.
    m_noData->setVisible(both && !m_shown);
}

} // namespace sorvane
