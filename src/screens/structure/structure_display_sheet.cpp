/*
 * Lays out the display settings and keeps them in step with a shared StructureState. Input goes
 * from a slider, switch, button or list row into the state or the list model. The state's signals
 * bring the result back: displayChanged runs syncDisplay, and animalsChanged rewrites the count.
 * The sheet also derives its height from the bottom sheet or window around it.
 */
#include "screens/structure/structure_display_sheet.h"

#include "controls/accessible_name.h"
#include "controls/bottom_sheet.h"
#include "controls/item_activation.h"
#include "controls/painted_list.h"
#include "controls/toggle_switch.h"
#include "controls/ui_helpers.h"
#include "l10n/texts/structure_texts.h"
#include "models/number_format.h"
#include "models/structure.h"
#include "screens/structure/display_animal_delegate.h"
#include "screens/structure/display_animal_model.h"
#include "screens/structure/structure_state.h"
#include "theme/colors.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QSlider>
#include <QVBoxLayout>

namespace sorvane {

namespace {

// Sliders move in tenths; the value is shown without decimals.
constexpr int kSteps = 10;
constexpr int kHandleHeight = 24; // the sheet's drag handle and border

// The filled part and the handle share one colour. The disabled rules grey both, which shows on
// the name slider while names are off.
QString sliderStyle()
{
    return QStringLiteral("QSlider::groove:horizontal { height: 4px; background: %1; border-radius: 2px; }"
                          "QSlider::sub-page:horizontal { background: %2; border-radius: 2px; }"
                          "QSlider::sub-page:horizontal:disabled { background: %3; }"
                          "QSlider::handle:horizontal { background: %2; width: 16px; margin: -6px 0; "
                          "border-radius: 8px; }"
                          "QSlider::handle:horizontal:disabled { background: %3; }")
        .arg(palette::css(palette::trackGround), palette::css(palette::primary), palette::css(palette::darkGrey));
}

// QSlider holds whole numbers only, so the range is stored in tenths: a limit of 2.5 becomes 25.
// Rounding keeps a product that lands just under a whole number from losing a step.
QSlider *slider(double min, double max, QWidget *parent)
{
    auto *s = new QSlider(Qt::Horizontal, parent);
    s->setRange(qRound(min * kSteps), qRound(max * kSteps));
    s->setStyleSheet(sliderStyle());
    s->setCursor(Qt::PointingHandCursor);
    return s;
}

} // namespace

// The state is held by reference and must outlive the sheet; the environment is copied.
StructureDisplaySheet::StructureDisplaySheet(const UiEnvironment &env, StructureState &state, QWidget *parent)
    : QWidget(parent)
    , m_env(env)
    , m_state(state)
{
    setObjectName(QStringLiteral("structureDisplaySheet"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(22, 2, 22, 12);
    layout->setSpacing(10);
    layout->addWidget(ui::label(env, texts::structure::display, typography::Role::title, this));

    // The slider must exist before this is called, since the row only places it. The value label
    // is created here and stored in the member passed in. The caption label is handed back on
    // request, which the name row needs because syncDisplay greys its caption.
    const auto sliderRow = [&](const Text &caption, QSlider *&slider, QLabel *&value, QLabel **captionLabel) {
        auto *row = new QHBoxLayout;
        QLabel *label = ui::label(env, caption, typography::Role::body, this);
        if (captionLabel)
            *captionLabel = label;
        row->addWidget(label);
        label->setBuddy(slider); // a screen reader names the slider by its caption
        row->addStretch(1);
        value = ui::label(env, QString(), typography::Role::label, this);
        row->addWidget(value);
        layout->addLayout(row);
        layout->addWidget(slider);
    };
    m_pointSlider = slider(StructureState::kMinPointSize, StructureState::kMaxPointSize, this);
    m_pointSlider->setObjectName(QStringLiteral("pointSizeSlider"));
    sliderRow(texts::structure::pointSize, m_pointSlider, m_pointValue, nullptr);
    m_nameSlider = slider(StructureState::kMinNameSize, StructureState::kMaxNameSize, this);
    m_nameSlider->setObjectName(QStringLiteral("nameSizeSlider"));
    sliderRow(texts::structure::nameSize, m_nameSlider, m_nameValue, &m_nameLabel);
    // Connected after the range is set: a new slider stands at 0, so setRange can move it to the
    // minimum, and an earlier connection would write that minimum into the state.
    connect(m_pointSlider, &QSlider::valueChanged, this, [this](int v) { m_state.setPointSize(double(v) / kSteps); });
    connect(m_nameSlider, &QSlider::valueChanged, this, [this](int v) { m_state.setNameSize(double(v) / kSteps); });

    auto *namesRow = new QHBoxLayout;
    namesRow->addWidget(ui::label(env, texts::structure::names, typography::Role::body, this));
    namesRow->addStretch(1);
    m_names = new ToggleSwitch(env, this);
    m_names->setObjectName(QStringLiteral("namesSwitch"));
    live::setAccessibleName(m_names, env, texts::structure::names);
    namesRow->addWidget(m_names);
    layout->addLayout(namesRow);
    connect(m_names, &ToggleSwitch::toggled, this, [this](bool on) { m_state.setShowNames(on); });

    layout->addWidget(ui::divider(this));
    auto *countRow = new QHBoxLayout;
    m_count = ui::label(env, QString(), typography::Role::subtitle, this);
    m_count->setObjectName(QStringLiteral("animalsShownCount"));
    countRow->addWidget(m_count, 1);
    QPushButton *all = ui::button(env, texts::structure::all, "text", this);
    all->setObjectName(QStringLiteral("showAllAnimals"));
    QPushButton *none = ui::button(env, texts::structure::none, "text", this);
    none->setObjectName(QStringLiteral("hideAllAnimals"));
    countRow->addWidget(all);
    countRow->addWidget(none);
    layout->addLayout(countRow);
    connect(all, &QPushButton::clicked, this, [this] { m_state.showAllAnimals(); });
    connect(none, &QPushButton::clicked, this, [this] { m_state.hideAllAnimals(); });

    m_search = new QLineEdit(this);
    m_search->setObjectName(QStringLiteral("animalSearch"));
    m_search->setClearButtonEnabled(true);
    live::nameClearButton(m_search, env);
    live::setPlaceholder(m_search, env, texts::structure::searchHorse);
    live::setFont(m_search, env, typography::Role::body);
    layout->addWidget(m_search);

    m_model = new DisplayAnimalModel(state, this);
    m_list = paintedList::create(
        this, paintedList::Setup(QStringLiteral("displayAnimalList"), paintedList::Rows::uniform).followingPointer());
    m_list->setModel(m_model);
    m_list->setItemDelegate(new DisplayAnimalDelegate(env, m_list));
    // This also enters the layout's minimum size, and with it the lower bound in heightForWidth.
    m_list->setMinimumHeight(120);
    layout->addWidget(m_list, 1);
    // The view shows m_model directly, without a proxy between them, so the index's row is the
    // model's own row. Clicks and keys take the same path.
    connect(m_list, &QListView::clicked, this, [this](const QModelIndex &index) { m_model->toggle(index.row()); });
    itemActivation::onKeys(m_list, [this](const QModelIndex &index) { m_model->toggle(index.row()); });
    connect(m_search, &QLineEdit::textChanged, m_model, &DisplayAnimalModel::setSearch);

    // Serves both the environment-driven text and the update below, so the wording is composed in
    // one place. It reads the two numbers when it is called, not when it is captured.
    const auto countText = [this](Language language) {
        return texts::structure::animalsShown.in(language, QString::number(m_state.filter().shownAnimalCount()),
                                                 QString::number(m_state.structure().points.size()));
    };
    live::setText(m_count, env, countText);
    connect(&state, &StructureState::animalsChanged, m_count,
            [this, countText] { m_count->setText(countText(m_env.language())); });
    connect(&state, &StructureState::displayChanged, this, &StructureDisplaySheet::syncDisplay);
    // Loads the first values without waiting for a signal. It touches both sliders, their labels
    // and the switch, so it has to come after all of them are built.
    syncDisplay();
}

void StructureDisplaySheet::syncDisplay()
{
    // The setters below emit signals that are wired to the state. Unblocked, they would write
    // rounded values back: a stored size of 7.25 sets the slider to 73 and would return as 7.3.
    // The blockers lift when the function returns.
    const QSignalBlocker blockPoint(m_pointSlider);
    const QSignalBlocker blockName(m_nameSlider);
    const QSignalBlocker blockNames(m_names);
    m_pointSlider->setValue(qRound(m_state.pointSize() * kSteps));
    m_nameSlider->setValue(qRound(m_state.nameSize() * kSteps));
    // The label is filled from the state, not from the slider: at 7.4 the slider stands at 74 and
    // the label reads "7".
    m_pointValue->setText(fmt::fixed(m_state.pointSize(), 0));
    m_nameValue->setText(fmt::fixed(m_state.nameSize(), 0));
    m_names->setChecked(m_state.showNames());
    // The name size means nothing while names are off.
    m_nameSlider->setEnabled(m_state.showNames());
    // The caption and the value are separate widgets, so disabling the slider does not grey them.
    ui::setMuted(m_nameLabel, !m_state.showNames());
    ui::setMuted(m_nameValue, !m_state.showNames());
}

// The width plays no part. The nearest BottomSheet among the ancestors sets the measure; in one
// 800 high the result is 800 * 0.75 - 24 = 576. The content's minimum height wins when it is
// larger.
int StructureDisplaySheet::heightForWidth(int) const
{
    const QWidget *host = nullptr;
    for (const QWidget *w = parentWidget(); w; w = w->parentWidget()) {
        if (qobject_cast<const BottomSheet *>(w)) {
            host = w;
            break;
        }
    }
    // When the sheet is itself the window, its own height must not be the measure, or each result
    // would feed the next; the fixed 720 stands in.
    const int total = host ? host->height() : (window() != this ? window()->height() : 720);
    return qMax(minimumSizeHint().height(), qRound(total * kHeightFraction) - kHandleHeight);
}

// Repeats the height from heightForWidth, so that a parent reading only the size hint gets the
// same height.
QSize StructureDisplaySheet::sizeHint() const
{
    return QSize(QWidget::sizeHint().width(), heightForWidth(width()));
}

} // namespace sorvane
