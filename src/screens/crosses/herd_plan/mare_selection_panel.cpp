/*
 * Offers a list of names with tick boxes and a search field, and reports when the ticks change.
 * The names are checkable items in m_model, and the list sees them through a filter, so a search
 * hides rows without changing their ticks. A click or key makes the delegate flip the check state
 * through the filter, and the model's itemChanged becomes selectionChanged. The two buttons act on
 * the rows the search leaves, with m_bulk merging their changes into one signal. Indexes in the
 * public methods are rows of m_model, in the order the names were given.
 */
#include "screens/crosses/herd_plan/mare_selection_panel.h"

#include "controls/live.h"
#include "controls/painted_list.h"
#include "controls/search_field_keys.h"
#include "controls/ui_helpers.h"
#include "l10n/search_text.h"
#include "l10n/texts/herd_plan_texts.h"
#include "theme/colors.h"
#include "theme/icons.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListView>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QSortFilterProxyModel>
#include <QStandardItemModel>
#include <QStyledItemDelegate>
#include <QVBoxLayout>

namespace sorvane {

namespace {

// Shows the names that hold the query as plain text, ignoring case and the Spanish accents; the query is never
// read as a pattern, so any character in it (a control character, half a surrogate pair) is just a character.
class PlainTextFilter : public QSortFilterProxyModel
{
public:
    using QSortFilterProxyModel::QSortFilterProxyModel;

    // The query is stored already folded, so it is normalised once and not again for each row.
    void setQuery(const QString &query)
    {
        const QString folded = normalizeForSearch(query);
        // Typing that folds to the same text, such as a change of case, leaves the filter as it
        // is.
        if (folded == m_query)
            return;
        // Stored before invalidateFilter(), since the rows are then tested against m_query.
        m_query = folded;
        invalidateFilter();
    }

protected:
    // Both sides are folded the same way, so the query fria finds Estrella Fría. The match may lie
    // anywhere in the name.
    bool filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const override
    {
        if (m_query.isEmpty())
            return true;
        const QString name = sourceModel()->index(sourceRow, 0, sourceParent).data().toString();
        return normalizeForSearch(name).contains(m_query);
    }

private:
    QString m_query;
};

// A mare's row: a tick box in the theme's colours and her name. A click
// anywhere on the row, Space or Enter ticks or unticks her.
class MareCheckDelegate : public QStyledItemDelegate
{
public:
    MareCheckDelegate(const UiEnvironment &env, QObject *parent)
        : QStyledItemDelegate(parent)
        , m_env(env)
    {
    }

    // The height depends on the font and the text scale, not on the name, so all the rows are
    // equally high.
    QSize sizeHint(const QStyleOptionViewItem &, const QModelIndex &) const override
    {
        return QSize(200, QFontMetrics(font()).height() + m_env.scaled(8));
    }

    void paint(QPainter *p, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        const bool checked = index.data(Qt::CheckStateRole).toInt() == Qt::Checked;
        const QRect row = option.rect;
        p->save();
        p->setRenderHint(QPainter::Antialiasing);
        // The base class's painting is not used, so this tint is what shows a keyboard user which
        // row Space or Enter will act on.
        if (option.state & QStyle::State_HasFocus)
            p->fillRect(row, palette::withOpacity(palette::primary, 0.10));
        const int box = m_env.scaled(14);
        // QRect::center() rounds to whole pixels, and the added half pixel makes up for it. In a
        // row 21 high from 0 the centre is 10, and a box of 14 runs from 3.5 to 17.5.
        const QRectF tick(row.left() + 6, row.center().y() - box / 2.0 + 0.5, box, box);
        p->setPen(QPen(palette::qt(checked ? palette::primary : palette::muted), 1.5));
        p->setBrush(checked ? palette::qt(palette::primary) : QColor(Qt::transparent));
        // The inset is half the pen's width of 1.5, which keeps the outline inside the box.
        p->drawRoundedRect(tick.adjusted(0.75, 0.75, -0.75, -0.75), 3, 3);
        if (checked)
            paintIcon(*p, tick.adjusted(1.5, 1.5, -1.5, -1.5), Icon::check, palette::qt(palette::background));
        p->setFont(font());
        p->setPen(palette::qt(palette::onSurface));
        // With a box of 14 in a row from 0 to 199, the box ends at 20 and the text runs from 28
        // for 167 pixels, which leaves a small margin on the right.
        const QRect text(int(tick.right()) + 8, row.top(), row.right() - int(tick.right()) - 12, row.height());
        p->drawText(text, Qt::AlignLeft | Qt::AlignVCenter,
                    QFontMetrics(font()).elidedText(index.data().toString(), Qt::ElideRight, text.width()));
        p->restore();
    }

    // Acts on the release of the left button, so one click gives one toggle, and ignores where in
    // the row it fell.
    bool editorEvent(QEvent *event, QAbstractItemModel *model, const QStyleOptionViewItem &,
                     const QModelIndex &index) override
    {
        bool toggle = false;
        if (event->type() == QEvent::MouseButtonRelease)
            toggle = static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton;
        else if (event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent *>(event)->key();
            toggle = key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Select;
        }
        // False tells the view that the event was not used, so that keys such as the arrows keep
        // their normal effect.
        if (!toggle)
            return false;
        const bool checked = index.data(Qt::CheckStateRole).toInt() == Qt::Checked;
        // The model here is the filter the list shows, and the index belongs to it. The filter
        // passes the new state on to the item behind the row.
        return model->setData(index, checked ? Qt::Unchecked : Qt::Checked, Qt::CheckStateRole);
    }

private:
    QFont font() const { return typography::font(typography::Role::bodySmall, m_env.scale()); }

    UiEnvironment m_env;
};

} // namespace

MareSelectionPanel::MareSelectionPanel(const UiEnvironment &env, const QStringList &names, QWidget *parent)
    : QWidget(parent)
{
    namespace t = texts::herdPlan;
    setObjectName(QStringLiteral("mareSelectionPanel"));
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(6);

    auto *row = new QHBoxLayout;
    row->setSpacing(8);
    m_search = new QLineEdit(this);
    m_search->setObjectName(QStringLiteral("mareSearch"));
    m_search->setClearButtonEnabled(true);
    live::setPlaceholder(m_search, env, t::searchMares);
    ui::setRole(m_search, env, typography::Role::bodySmall);
    row->addWidget(m_search, 1);
    QPushButton *all = ui::button(env, t::selectAll, "outlined", this);
    all->setObjectName(QStringLiteral("selectAllMares"));
    live::setToolTip(all, env, t::selectAllTip);
    connect(all, &QPushButton::clicked, this, [this] { setShownSelected(true); });
    row->addWidget(all);
    QPushButton *none = ui::button(env, t::selectNone, "outlined", this);
    none->setObjectName(QStringLiteral("selectNoMares"));
    live::setToolTip(none, env, t::selectNoneTip);
    connect(none, &QPushButton::clicked, this, [this] { setShownSelected(false); });
    row->addWidget(none);
    column->addLayout(row);

    m_model = new QStandardItemModel(this);
    // The items start out ticked and are filled in before itemChanged is connected, so building
    // the panel sends no signal. An owner that wants some unticked calls setSelected() afterwards.
    for (const QString &name : names) {
        auto *item = new QStandardItem(name);
        item->setCheckable(true);
        item->setCheckState(Qt::Checked);
        item->setEditable(false);
        m_model->appendRow(item);
    }
    auto *shown = new PlainTextFilter(this);
    shown->setSourceModel(m_model);
    connect(m_search, &QLineEdit::textChanged, shown, &PlainTextFilter::setQuery);
    m_shown = shown;

    m_list = paintedList::create(this,
                                 paintedList::Setup(QStringLiteral("mareSelectionList"), paintedList::Rows::uniform)
                                     .perItem()
                                     .selecting(QAbstractItemView::SingleSelection));
    m_list->setModel(m_shown);
    // The tick boxes drawn in the theme's colours: an outline, filled when ticked.
    m_list->setStyleSheet(QStringLiteral("QListView { border: 1px solid %1; border-radius: 8px; padding: 4px; }")
                              .arg(palette::css(palette::outline)));
    m_list->setItemDelegate(new MareCheckDelegate(env, m_list));
    live::relayoutOnChange(m_list, env, [] {});
    live::onTextScale(m_list, env, [this, env] { m_list->setFixedHeight(env.scaled(150)); });
    column->addWidget(m_list);
    searchFieldKeys::linkToList(m_search, m_list);

    // Fires for a tick made in the list and for setSelected() alike. During a change of many rows
    // m_bulk holds it back, and setShownSelected() sends one signal itself.
    connect(m_model, &QStandardItemModel::itemChanged, this, [this] {
        if (!m_bulk)
            emit selectionChanged();
    });
}

// Counts all the mares, including those a search hides, and so does selectedCount().
int MareSelectionPanel::count() const
{
    return m_model->rowCount();
}

int MareSelectionPanel::selectedCount() const
{
    int selected = 0;
    for (int i = 0; i < count(); ++i)
        selected += isSelected(i);
    return selected;
}

// The index must lie between 0 and count() - 1, because the model has no item to return outside
// that range.
bool MareSelectionPanel::isSelected(int index) const
{
    return m_model->item(index)->checkState() == Qt::Checked;
}

// Sends selectionChanged if the state really changes; setting the state an item already has leaves
// the model silent.
void MareSelectionPanel::setSelected(int index, bool selected)
{
    m_model->item(index)->setCheckState(selected ? Qt::Checked : Qt::Unchecked);
}

// With 40 mares and a search that leaves 6, 2 of them ticked, selecting all ticks the other 4,
// sends one signal and leaves the 34 hidden mares as they were.
void MareSelectionPanel::setShownSelected(bool selected)
{
    bool changed = false;
    m_bulk = true;
    // The rows stay in place during the loop, since the filter looks at the names and not at the
    // ticks.
    for (int row = 0; row < m_shown->rowCount(); ++row) {
        // A row of the filtered list has to be mapped back: the first one shown may be, say, item
        // 17 of the model.
        const int index = m_shown->mapToSource(m_shown->index(row, 0)).row();
        if (isSelected(index) != selected) {
            setSelected(index, selected);
            changed = true;
        }
    }
    // Reset before the signal, so that a tick set by a listener is reported in the normal way.
    m_bulk = false;
    if (changed)
        emit selectionChanged();
}

// Goes through the field, so its textChanged signal applies the filter just as typing does.
void MareSelectionPanel::setSearchText(const QString &text)
{
    m_search->setText(text);
}

} // namespace sorvane
