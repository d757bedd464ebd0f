/*
 * Lets the user narrow a list of labels by typing and reports the chosen one by its index in the
 * unfiltered list. Each text change goes to the model, which rebuilds m_filtered, the indices of
 * the matching labels, and then the page shows either the list or the empty message. The delegate
 * paints rows purely from the model's roles. A click or an activating key reads kItemIndexRole,
 * because a row number holds only for the current query.
 */
#include "controls/animal_search_page.h"

#include "controls/item_activation.h"
#include "controls/painted_list.h"
#include "controls/search_field_keys.h"
#include "controls/title_bar.h"
#include "controls/ui_helpers.h"
#include "l10n/search_text.h"
#include "l10n/texts/controls_texts.h"
#include "l10n/texts/shell_texts.h"
#include "theme/colors.h"
#include "theme/focus_ring.h"
#include "theme/icons.h"
#include "theme/typography.h"

#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPainter>
#include <QStyledItemDelegate>
#include <QVBoxLayout>

namespace sorvane {

namespace {

// One row: the name, and the optional badge at the right end.
class AnimalRowDelegate : public QStyledItemDelegate
{
public:
    AnimalRowDelegate(const TextScaleService &scale, QObject *parent)
        : QStyledItemDelegate(parent)
        , m_scale(scale)
    {
    }

    QSize sizeHint(const QStyleOptionViewItem &, const QModelIndex &) const override
    {
        // The index is ignored, so all rows share one height that depends only on the text scale.
        const QFontMetrics fm(typography::font(typography::Role::body, m_scale.value()));
        return QSize(200, fm.height() + 22);
    }

    void paint(QPainter *p, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        p->save();
        p->setRenderHint(QPainter::Antialiasing);
        const QRect r = option.rect;
        if (option.state & QStyle::State_MouseOver)
            p->fillRect(r, palette::qt(palette::surfaceHigh));
        // QRect::bottom() is the last pixel row inside the rectangle, so the separator stays
        // within this row.
        p->fillRect(QRect(r.left(), r.bottom(), r.width(), 1), palette::qt(palette::outline));

        // The limit for the name's right edge, moved left when a badge is drawn. With r.right() at
        // 399 it starts at 387; a badge text 10 wide makes a box of 22 from 365, and the name must
        // end by 357.
        int right = r.right() - 12;
        const auto badge = index.data(AnimalListModel::kBadgeRole).value<QStringList>();
        // The list is text, background, text colour, in the order data() writes them. A row
        // without a badge yields an empty list and skips this block.
        if (badge.size() == 3) {
            const QFont font = typography::font(typography::Role::tiny, m_scale.value());
            const QFontMetrics fm(font);
            const int w = fm.horizontalAdvance(badge[0]) + 12;
            const QRect box(right - w, r.center().y() - fm.height() / 2 - 2, w, fm.height() + 4);
            p->setPen(Qt::NoPen);
            // Colours travel through the model as decimal strings, hence toUInt() here and below.
            p->setBrush(palette::qt(badge[1].toUInt()));
            p->drawRoundedRect(box, 4, 4);
            p->setFont(font);
            p->setPen(palette::qt(badge[2].toUInt()));
            p->drawText(box, Qt::AlignCenter, badge[0]);
            right = box.left() - 8;
        }
        const QFont font = typography::font(typography::Role::body, m_scale.value());
        p->setFont(font);
        p->setPen(palette::qt(palette::onSurface));
        const QRect text(r.left() + 16, r.top(), right - r.left() - 16, r.height());
        p->drawText(text, Qt::AlignVCenter | Qt::AlignLeft,
                    QFontMetrics(font).elidedText(index.data().toString(), Qt::ElideRight, text.width()));
        // Drawn last so that the hover fill and the badge can't cover the ring.
        if (focusRing::marksItem(option))
            focusRing::paint(*p, r.adjusted(2, 1, -2, -1), 6);
        p->restore();
    }

private:
    // Held by reference, so the service must outlive the delegate; its value is read at each
    // measure and paint.
    const TextScaleService &m_scale;
};

} // namespace

AnimalListModel::AnimalListModel(QStringList labels, TrailingOf trailingOf, QObject *parent)
    : QAbstractListModel(parent)
    , m_labels(std::move(labels))
    , m_trailingOf(std::move(trailingOf))
{
    // m_normalised runs parallel to m_labels, so one index serves both. Normalising here once
    // leaves only the query to normalise on each keystroke.
    m_normalised.reserve(m_labels.size());
    for (const QString &label : m_labels)
        m_normalised << normalizeForSearch(label);
    // Fills m_filtered, without which the model would start with no rows.
    setQuery(QString());
}

int AnimalListModel::rowCount(const QModelIndex &parent) const
{
    // The list is flat: a valid parent is a row, and rows have no children.
    return parent.isValid() ? 0 : int(m_filtered.size());
}

QVariant AnimalListModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    // If the query kept labels 0 and 2, row 1 maps to item 2.
    const int item = m_filtered[std::size_t(index.row())];
    switch (role) {
    case Qt::DisplayRole:
    case Qt::AccessibleTextRole:
        return m_labels.at(item);
    case kItemIndexRole:
        return item;
    case kBadgeRole:
        // An empty function means no badges at all; otherwise it is called on each read, with the
        // unfiltered index.
        if (m_trailingOf) {
            if (const auto badge = m_trailingOf(item))
                return QStringList{badge->text, QString::number(badge->background), QString::number(badge->textColor)};
        }
        return {};
    default:
        return {};
    }
}

void AnimalListModel::setQuery(const QString &query)
{
    const QString q = normalizeForSearch(query);
    // m_filtered may change only between the begin and end calls, since attached views hold
    // indexes into the old rows.
    beginResetModel();
    m_filtered.clear();
    for (int i = 0; i < m_labels.size(); ++i) {
        // Walking the labels in order keeps their original sequence, and equal labels stay
        // separate rows with their own indices.
        if (q.isEmpty() || m_normalised.at(i).contains(q))
            m_filtered.push_back(i);
    }
    endResetModel();
}

AnimalSearchPage::AnimalSearchPage(const UiEnvironment &env, const live::TextSource &title, const QStringList &labels,
                                   TrailingOf trailingOf, QWidget *parent)
    : QWidget(parent)
    , m_env(env)
{
    setObjectName(QStringLiteral("animalSearchPage"));
    setProperty("page", true);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    auto *bar = new TitleBar(env, this);
    bar->setTitle(title);
    bar->setBackVisible(true);
    connect(bar, &TitleBar::backRequested, this, &AnimalSearchPage::cancelled);
    layout->addWidget(bar);

    auto *searchBox = new QWidget(this);
    auto *searchRow = new QVBoxLayout(searchBox);
    searchRow->setContentsMargins(16, 12, 16, 8);
    m_search = new QLineEdit(searchBox);
    m_search->setObjectName(QStringLiteral("animalSearchField"));
    ui::setRole(m_search, env, typography::Role::body);
    live::setPlaceholder(m_search, env, texts::shell::searchByName);
    m_search->addAction(makeIcon(Icon::search, palette::qt(palette::muted), 16), QLineEdit::LeadingPosition);
    searchRow->addWidget(m_search);
    layout->addWidget(searchBox);

    m_model = new AnimalListModel(labels, std::move(trailingOf), this);
    m_list = paintedList::create(this,
                                 paintedList::Setup(QStringLiteral("animalList"), paintedList::Rows::uniform)
                                     .followingPointer()
                                     .selecting(QAbstractItemView::SingleSelection));
    m_list->setModel(m_model);
    m_list->setItemDelegate(new AnimalRowDelegate(env.textScale(), m_list));
    layout->addWidget(m_list, 1);
    m_empty = ui::mutedLabel(env, texts::controls::noAnimalsFound, typography::Role::body, this);
    m_empty->setObjectName(QStringLiteral("noAnimalsFound"));
    m_empty->setAlignment(Qt::AlignCenter);
    // The list and this label have the same stretch, but only one is visible at a time, so that
    // one fills the space under the search box.
    layout->addWidget(m_empty, 1);

    // The query goes first, because updateEmptyState() reads the row count it produces.
    connect(m_search, &QLineEdit::textChanged, this, [this](const QString &text) {
        m_model->setQuery(text);
        updateEmptyState();
    });
    connect(m_list, &QListView::clicked, this,
            [this](const QModelIndex &index) { emit picked(index.data(AnimalListModel::kItemIndexRole).toInt()); });
    itemActivation::onKeys(
        m_list, [this](const QModelIndex &index) { emit picked(index.data(AnimalListModel::kItemIndexRole).toInt()); });
    searchFieldKeys::linkToList(m_search, m_list);
    // Row heights come from the scaled font, so the items must be laid out again when the scale
    // changes.
    live::onTextScale(m_list, env, [this] { m_list->doItemsLayout(); });
    updateEmptyState();
}

void AnimalSearchPage::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Done on each show, not just at construction, so typing always starts in the search field.
    m_search->setFocus();
}

void AnimalSearchPage::updateEmptyState()
{
    const bool empty = m_model->rowCount() == 0;
    m_list->setVisible(!empty);
    m_empty->setVisible(empty);
}

} // namespace sorvane
