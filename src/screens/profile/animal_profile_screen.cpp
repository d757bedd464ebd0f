/*
 * Builds the profile page of one animal from a breed, a progenitor and a genomic record, some of
 * which may be absent. The constructor settles name, sex, parents, career and progeny card from
 * them, and build() then lays out the sections once from these members. Siblings, progeny, speed
 * gene and inbreeding appear only when the records support them, while a missing career is
 * replaced by a notice. Choosing a parent or relative pushes another page of this same class.
 */
#include "screens/profile/animal_profile_screen.h"

#include "services/app_context.h"
#include "services/navigator.h"
#include "controls/chips.h"
#include "controls/inbreeding_bar.h"
#include "controls/scroll_column.h"
#include "controls/title_bar.h"
#include "controls/ui_helpers.h"
#include "data/horse_repository.h"
#include "data/name_slug.h"
#include "l10n/texts/herd_texts.h"
#include "screens/profile/profile_parts.h"
#include "screens/profile/career_section.h"
#include "screens/profile/progeny_section.h"
#include "screens/profile/siblings_section.h"
#include "theme/colors.h"
#include "theme/icons.h"
#include "theme/metrics.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QScrollBar>
#include <QVBoxLayout>

namespace sorvane {

namespace {

// A card holding one section; padded unless the section brings its own margins. The section is built inside the
// card (build(card) returns it): a widget moved under another parent is restyled whole, so nothing is moved.
template<class Build>
QFrame *sectionCard(QWidget *parent, bool padded, Build build)
{
    QFrame *card = ui::card(parent);
    auto *layout = new QVBoxLayout(card);
    layout->setContentsMargins(padded ? metrics::headCardPadding : QMargins());
    // The build function runs before sectionCard returns, which is why callers may capture their
    // locals by reference.
    layout->addWidget(build(card));
    return card;
}

} // namespace

AnimalProfileScreen::AnimalProfileScreen(AppContext &context, const RelativeRecords &records, bool maleHint,
                                         QWidget *parent)
    : QWidget(parent)
    , m_context(context)
    , m_records(records)
    , m_maleHint(maleHint)
{
    setObjectName(QStringLiteral("animalProfileScreen"));
    setProperty("page", true);
    const BreedHorse *breed = records.breed;
    const Horse *genomic = records.genomic;
    // The breed record's name wins, then the progenitor's, then the genomic one. This must be set
    // before findCareer() runs, which derives a key from m_name.
    m_name = breed           ? breed->name
        : records.progenitor ? records.progenitor->name
        : genomic            ? genomic->name
                             : QStringLiteral("—");
    // Only the breed record is asked for the sex; for other animals the caller's hint decides.
    m_male = breed ? breed->isMale() : maleHint;
    // Each parent is chosen separately: if the breed record knows only the dam, the sire can still
    // come from the genomic record while the dam stays the breed record's.
    m_sire = breed && breed->sire ? breed->sire : genomic ? genomic->sire : std::nullopt;
    m_dam = breed && breed->dam ? breed->dam : genomic ? genomic->dam : std::nullopt;
    m_career = findCareer();
    // Without a progenitor record, a breed animal is looked up by name. An animal with only a
    // genomic record gets no progeny card.
    m_progenyCard = records.progenitor ? records.progenitor
        : breed                        ? context.repository.progenitorByName(breed->name)
                                       : nullptr;
    // Built once: every text follows the language and every size the text scale in place, so what the
    // user opened and where they were stay as they are.
    build();
}

// Tries the repository under the record's id, breed before genomic, then under the slug of the
// name, and last falls back to the career inside the breed record. The result is therefore null
// only for an animal without a breed record.
const CareerStats *AnimalProfileScreen::findCareer() const
{
    const HorseRepository &repository = m_context.repository;
    const std::optional<QString> key = m_records.breed ? std::optional<QString>(m_records.breed->id)
        : m_records.genomic                            ? std::optional<QString>(m_records.genomic->id)
                                                       : std::nullopt;
    if (key) {
        if (const CareerStats *career = repository.getCareer(*key))
            return career;
    }
    const QString nameSlug = slug(m_name);
    // Avoids repeating the lookup when slug and id are the same. An empty key differs from every
    // string, so an animal with only a progenitor record is still looked up by its name.
    if (nameSlug != key) {
        if (const CareerStats *career = repository.getCareer(nameSlug))
            return career;
    }
    // The pointer leads into the breed record itself, so that record must stay alive as long as
    // the page uses m_career.
    return m_records.breed ? &m_records.breed->career : nullptr;
}

// Reads the members set by the constructor, so it has to be the constructor's last step. It fills
// the widget's layout from scratch and is meant to run once.
void AnimalProfileScreen::build()
{
    const UiEnvironment env = m_context.env();
    auto *page = new QVBoxLayout(this);
    page->setContentsMargins(0, 0, 0, 0);
    page->setSpacing(0);
    m_titleBar = new TitleBar(env, this);
    m_titleBar->setObjectName(QStringLiteral("profileTitleBar"));
    m_titleBar->setTitle(m_name);
    m_titleBar->setBackVisible(true);
    connect(m_titleBar, &TitleBar::backRequested, this, [this] { m_context.navigator.closePage(this); });
    page->addWidget(m_titleBar);
    auto *scroll = new ScrollColumn(860, this);
    m_scroll = scroll;
    page->addWidget(scroll, 1);
    QWidget *body = scroll->body();
    QVBoxLayout *column = scroll->column();
    column->setSpacing(8);

    const AppConfig &config = m_context.repository.appConfig();
    const bool genomics = config.hasGenomics;
    const BreedHorse *breed = m_records.breed;
    const Horse *genomic = m_records.genomic;

    // 1. Identity.
    QFrame *identity = ui::card(body);
    identity->setObjectName(QStringLiteral("identityCard"));
    auto *idRow = new QHBoxLayout(identity);
    idRow->setContentsMargins(metrics::headCardPadding);
    idRow->setSpacing(14);
    auto *markColumn = new QVBoxLayout;
    markColumn->addWidget(sexMark(env, m_male, 52, identity));
    // The stretch keeps the mark at the top when the name or the facts wrap onto more lines.
    markColumn->addStretch(1);
    idRow->addLayout(markColumn);
    auto *idTexts = new QVBoxLayout;
    idTexts->setSpacing(4);
    QLabel *name = ui::label(env, m_name, typography::Role::title, identity);
    name->setWordWrap(true);
    idTexts->addWidget(name);
    const bool male = m_male;
    const std::optional<int> birthYear = breed ? breed->birthYear : std::nullopt;
    const std::optional<QString> coat = breed ? breed->color : std::nullopt;
    // Captures values, not the local variables, since the label may call this again for another
    // language after build() has returned.
    const auto factsIn = [male, birthYear, coat](Language l) {
        QStringList facts{(male ? texts::herd::stallion : texts::herd::mare).in(l)};
        if (birthYear)
            facts << texts::herd::born.in(l, *birthYear);
        if (coat)
            facts << *coat;
        // Joining a list leaves no stray separators: sex, year and coat give two dots, sex and
        // coat give one, and sex alone gives none.
        return facts.join(QStringLiteral("  ·  "));
    };
    QLabel *factLine = ui::mutedLabel(env, factsIn, typography::Role::bodySmall, identity);
    factLine->setObjectName(QStringLiteral("identityFacts"));
    factLine->setWordWrap(true);
    idTexts->addWidget(factLine);
    // The badge needs both a recorded mstn value and genomics enabled in the app's configuration.
    // A PCR-only animal gets the caution colour, the others a solid good one.
    if (genomic && genomic->mstn && genomics) {
        auto *badge = genomic->isPcrMstnOnly() ? new Chip(env, texts::herd::speedGenePcr, palette::caution, identity)
                                               : new Chip(env, texts::herd::genomic, palette::good, identity);
        if (!genomic->isPcrMstnOnly())
            badge->setSolidColors(palette::good, palette::genomicFill);
        badge->setObjectName(QStringLiteral("genomicBadge"));
        idTexts->addWidget(badge, 0, Qt::AlignLeft);
    }
    idRow->addLayout(idTexts, 1);
    column->addWidget(identity);

    // 2. Pedigree.
    column->addWidget(profileSectionLabel(m_context, texts::herd::pedigreeSection, {}, body));
    // The signal is connected inside the build function, where the section's exact type is at
    // hand. This section delivers finished records, so it goes to openRecords; siblings and
    // progeny deliver names and go through openRelative.
    column->addWidget(sectionCard(body, false, [this](QWidget *card) {
        auto *pedigree = new PedigreeSection(m_context, m_sire, m_dam, card);
        connect(pedigree, &PedigreeSection::parentChosen, this, &AnimalProfileScreen::openRecords);
        return pedigree;
    }));

    // 3. Competition.
    column->addWidget(profileSectionLabel(m_context, texts::herd::competitionSection, {}, body));
    if (m_career) {
        column->addWidget(
            sectionCard(body, true, [this](QWidget *card) { return new CareerSection(m_context, *m_career, card); }));
    } else {
        // The section gets no card padding because the notice's own row sets the same margins.
        column->addWidget(sectionCard(body, false, [&env](QWidget *card) {
            auto *none = new QWidget(card);
            none->setObjectName(QStringLiteral("noCompetition"));
            auto *row = new QHBoxLayout(none);
            row->setContentsMargins(metrics::headCardPadding);
            auto *icon = new QLabel(none);
            icon->setPixmap(makeIcon(Icon::info, palette::qt(palette::muted), 18).pixmap(18, 18));
            row->addWidget(icon);
            row->addWidget(ui::mutedLabel(env, texts::herd::noCompetition, typography::Role::body, none), 1);
            return none;
        }));
    }

    // 4. Siblings and progeny.
    if (m_sire || m_dam) {
        // One known parent is enough for this section, so either m_sire or m_dam may still be
        // empty when handed over.
        column->addWidget(profileSectionLabel(m_context, texts::herd::siblingsSection, {}, body));
        column->addWidget(sectionCard(body, true, [this](QWidget *card) {
            auto *siblings = new SiblingsSection(m_context, m_name, m_sire, m_dam, card);
            connect(siblings, &SiblingsSection::relativeChosen, this, &AnimalProfileScreen::openRelative);
            return siblings;
        }));
    }
    if (m_progenyCard) {
        column->addWidget(profileSectionLabel(m_context, texts::herd::progenySection, {}, body));
        column->addWidget(sectionCard(body, true, [this](QWidget *card) {
            auto *progeny = new ProgenySection(m_context, *m_progenyCard, card);
            connect(progeny, &ProgenySection::relativeChosen, this, &AnimalProfileScreen::openRelative);
            return progeny;
        }));
    }

    // Adds a label and a bar card for one inbreeding value. The capture by reference is sound only
    // because the function is called within build() and not stored. The value stays optional up to
    // the bar, so callers may pass an empty one.
    const auto inbreedingBlock = [&](const Text &title, const QString &entry, InbreedingKind kind,
                                     std::optional<double> value, const QString &objectName) {
        column->addWidget(profileSectionLabel(m_context, title, {entry, QStringLiteral("inb_compare")}, body));
        QFrame *card =
            sectionCard(body, false, [&](QWidget *parent) { return new InbreedingBar(env, kind, value, parent); });
        card->setObjectName(objectName);
        card->layout()->setContentsMargins(metrics::headCardPadding);
        column->addWidget(card);
    };
    const Text pedigreeTitle = texts::herd::pedigreeInbreedingSection;
    // False for a PCR-only animal, which gets the speed gene card instead of the full profile.
    const bool showsGenomicProfile = genomic && genomics && !genomic->isPcrMstnOnly();

    // 5. Pedigree inbreeding alone, when genomic inbreeding cannot be shown.
    const bool genomicInbreedingShown = genomic && genomic->hasArrayGenomics() && genomics;
    // Uses the breed record's value and needs it to be known, whereas the pedigree bar of the
    // genomic profile takes its value from the genomic record. Array genomics with genomics
    // enabled suppresses this block, so the pedigree bar is not shown twice.
    if (breed && breed->inbreedingPed && !genomicInbreedingShown) {
        inbreedingBlock(pedigreeTitle, QStringLiteral("inb_p"), InbreedingKind::pedigree, breed->inbreedingPed,
                        QStringLiteral("pedigreeInbreedingAlone"));
        column->addWidget(new ReferenceToggle(m_context, body));
    }

    // 6. Speed gene of a PCR-only animal.
    if (genomic && genomic->isPcrMstnOnly() && genomics) {
        // This block and the genomic profile test isPcrMstnOnly() in opposite ways, so at most one
        // GenomicSection is built for an animal.
        column->addWidget(profileSectionLabel(m_context, texts::herd::speedGeneSection, {}, body));
        QFrame *card =
            sectionCard(body, false, [&](QWidget *parent) { return new GenomicSection(m_context, *genomic, parent); });
        card->setObjectName(QStringLiteral("speedGeneCard"));
        column->addWidget(card);
    }

    // 7. Genomic profile with both inbreeding bars.
    if (showsGenomicProfile) {
        column->addWidget(profileSectionLabel(m_context, texts::herd::genomicProfileSection, {}, body));
        QFrame *card =
            sectionCard(body, false, [&](QWidget *parent) { return new GenomicSection(m_context, *genomic, parent); });
        card->setObjectName(QStringLiteral("genomicProfileCard"));
        column->addWidget(card);
        inbreedingBlock(texts::herd::genomicInbreedingSection, QStringLiteral("inb_g"), InbreedingKind::genomic,
                        genomic->inbreeding, QStringLiteral("genomicInbreedingCard"));
        inbreedingBlock(pedigreeTitle, QStringLiteral("inb_p"), InbreedingKind::pedigree, genomic->inbreedingPed,
                        QStringLiteral("pedigreeInbreedingCard"));
        // Added once after both bars, not once for each.
        column->addWidget(new ReferenceToggle(m_context, body));
    }
    // Takes up the spare height, so a short profile keeps its cards together at the top.
    column->addStretch(1);
}

// Opens a profile only if at least one record was found; otherwise the click has no effect, and no
// page with just a dash for a name appears. The new page stacks above this one, which stays as it
// is.
void AnimalProfileScreen::openRecords(const RelativeRecords &records, bool maleHint)
{
    if (records.any())
        m_context.navigator.pushPage(new AnimalProfileScreen(m_context, records, maleHint));
}

// Turns a bare name into records first. The hint is passed along because a relative without a
// breed record has no other source for its sex on the new page.
void AnimalProfileScreen::openRelative(const QString &name, bool maleHint)
{
    openRecords(findRelative(m_context.repository, name), maleHint);
}

} // namespace sorvane
