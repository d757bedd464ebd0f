/*
 * Shows one glossary entry as a card with a permanent header and a body that is created on first
 * opening and then only shown or hidden. Clicks and keys lead to toggle, which changes the state
 * through setExpanded and then emits toggled; calling setExpanded directly changes the state
 * silently. Texts are handed to the labels as functions that look the entry up by id for a given
 * language.
 */
#include "screens/glossary/glossary_tile.h"

#include "controls/accessible_name.h"
#include "controls/chips.h"
#include "controls/ui_helpers.h"
#include "l10n/glossary.h"
#include "l10n/texts/glossary_screen_texts.h"
#include "screens/glossary/kept_glyphs.h"
#include "theme/colors.h"
#include "theme/icons.h"
#include "theme/metrics.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QVBoxLayout>

namespace sorvane {

namespace {

// One text of the entry in a language; the tile exists only for entries that exist.
live::Compose entryText(const QString &infoId, QString PhenotypeInfo::*member)
{
    // The function keeps the id and not an entry pointer, so each call finds the entry of the
    // language asked for. A missing entry gives an empty text.
    return [infoId, member](Language language) {
        const PhenotypeInfo *entry = glossaryEntry(language, infoId);
        return entry ? entry->*member : QString();
    };
}

// The chevron of an open or a closed tile, drawn once for every tile.
QPixmap chevron(bool expanded)
{
    struct Drawn
    {
        qreal ratio = 0;
        QPixmap up;
        QPixmap down;
    };
    // The ratio starts at 0, which no real device pixel ratio equals, so the first call draws both
    // pixmaps. A later change, say from 1 to 2, draws them again at the new sharpness.
    static Drawn drawn;
    const qreal ratio = qApp->devicePixelRatio();
    if (drawn.ratio != ratio) {
        const QColor muted = palette::qt(palette::muted);
        drawn = Drawn{ratio, makeIcon(Icon::chevronUp, muted, 20).pixmap(20, 20),
                      makeIcon(Icon::chevronDown, muted, 20).pixmap(20, 20)};
    }
    return expanded ? drawn.up : drawn.down;
}

} // namespace

GlossaryTile::GlossaryTile(const UiEnvironment &env, const QString &infoId, bool expanded, QWidget *parent)
    : QFrame(parent)
    , m_env(env)
    , m_infoId(infoId)
{
    setObjectName(QStringLiteral("tile_") + infoId);
    setProperty("card", true);
    setProperty("clickable", true);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_Hover);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(metrics::tilePadding);
    layout->setSpacing(8);

    m_header = new QWidget(this);
    auto *header = new QHBoxLayout(m_header);
    header->setContentsMargins(0, 0, 0, 0);
    header->setSpacing(8);
    QLabel *title =
        ui::wrappedLabel(env, entryText(infoId, &PhenotypeInfo::title), typography::Role::subtitle, m_header);
    header->addWidget(title, 1);
    const PhenotypeInfo *entry = glossaryEntry(env.language(), infoId);
    // The chip is decided once, from the entry in the language at construction.
    if (entry && entry->comingSoon)
        header->addWidget(new Chip(env, texts::glossaryScreen::comingSoon, palette::caution, m_header));
    m_chevron = new QLabel(m_header);
    header->addWidget(m_chevron);
    layout->addWidget(m_header);
    // setExpanded writes to m_chevron and may add the body to the layout, so both must exist by
    // now.
    setExpanded(expanded);
    // A screen reader names the tile by its title (the tile is a QFrame, not a button).
    live::setAccessibleName(this, env, entryText(infoId, &PhenotypeInfo::title));
}

// setExpanded calls this only while m_body is null; a second call would add a second body.
void GlossaryTile::buildBody()
{
    m_body = new QWidget(this);
    auto *body = new QVBoxLayout(m_body);
    body->setContentsMargins(0, 4, 0, 4);
    body->setSpacing(4);
    const auto section = [&](const Text &heading, QString PhenotypeInfo::*member) {
        body->addWidget(ui::coloredLabel(m_env, heading, typography::Role::tiny, palette::accentGold, m_body));
        QLabel *paragraph = ui::paragraph(m_env, entryText(m_infoId, member), typography::Role::bodySmall, m_body);
        // The helper becomes a child of the paragraph and is deleted with it, so nothing here has
        // to keep it.
        KeptGlyphs::keepFor(paragraph);
        body->addWidget(paragraph);
        body->addSpacing(6);
    };
    section(texts::glossaryScreen::whatItIs, &PhenotypeInfo::whatItIs);
    section(texts::glossaryScreen::whatItMeasures, &PhenotypeInfo::whatItMeasures);
    section(texts::glossaryScreen::reliability, &PhenotypeInfo::reliability);
    // The constructor installed a QVBoxLayout on the tile, which is what makes this cast valid.
    static_cast<QVBoxLayout *>(layout())->addWidget(m_body);
}

void GlossaryTile::setExpanded(bool expanded)
{
    m_expanded = expanded;
    if (expanded && !m_body)
        buildBody();
    // A tile that has never been opened has no body to hide.
    if (m_body)
        m_body->setVisible(expanded);
    m_chevron->setPixmap(chevron(expanded));
}

// A closed tile opens on a left click anywhere in it. The header is a direct child, so its
// geometry and the event position share the tile's coordinates.
void GlossaryTile::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return;
    // Only the header toggles, so that text in the body can be selected.
    if (m_header->geometry().contains(event->position().toPoint()) || !m_expanded)
        toggle();
}

void GlossaryTile::keyPressEvent(QKeyEvent *event)
{
    const int key = event->key();
    const bool plain = !(event->modifiers() & ~Qt::KeypadModifier);
    // With a modifier such as Ctrl held, or for other keys, the base class gets the event and can
    // pass it on to the parent.
    if (!plain || (key != Qt::Key_Space && key != Qt::Key_Return && key != Qt::Key_Enter))
        return QFrame::keyPressEvent(event);
    toggle();
}

void GlossaryTile::toggle()
{
    setExpanded(!m_expanded);
    // The signal comes after the change, so listeners receive the new state.
    emit toggled(m_expanded);
}

} // namespace sorvane
