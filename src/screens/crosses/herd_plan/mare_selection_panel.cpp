#include "screens/crosses/herd_plan/mare_selection_panel.h"

#include "controls/live.h"
#include "controls/ui_helpers.h"
#include "l10n/texts/herd_plan_texts.h"
#include "theme/colors.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QSortFilterProxyModel>
#include <QStandardItemModel>
#include <QVBoxLayout>

namespace sorvane {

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
    for (const QString &name : names) {
        auto *item = new QStandardItem(name);
        item->setCheckable(true);
        item->setCheckState(Qt::Checked);
        item->setEditable(false);
        m_model->appendRow(item);
    }
    m_shown = new QSortFilterProxyModel(this);
    m_shown->setSourceModel(m_model);
    m_shown->setFilterCaseSensitivity(Qt::CaseInsensitive);
    connect(m_search, &QLineEdit::textChanged, m_shown, &QSortFilterProxyModel::setFilterFixedString);

    m_list = new QListView(this);
    m_list->setObjectName(QStringLiteral("mareSelectionList"));
    m_list->setModel(m_shown);
    m_list->setUniformItemSizes(true);
    m_list->setSelectionMode(QAbstractItemView::SingleSelection);
    m_list->setStyleSheet(QStringLiteral("QListView { border: 1px solid %1; border-radius: 8px; padding: 4px; }")
                              .arg(color::css(color::outline)));
    ui::setRole(m_list, env, typography::Role::bodySmall);
    live::onTextScale(m_list, env, [this, env] { m_list->setFixedHeight(env.scaled(180)); });
    column->addWidget(m_list);

    connect(m_model, &QStandardItemModel::itemChanged, this, [this] {
        if (!m_bulk)
            emit selectionChanged();
    });
}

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

bool MareSelectionPanel::isSelected(int index) const
{
    return m_model->item(index)->checkState() == Qt::Checked;
}

void MareSelectionPanel::setSelected(int index, bool selected)
{
    m_model->item(index)->setCheckState(selected ? Qt::Checked : Qt::Unchecked);
}

void MareSelectionPanel::setShownSelected(bool selected)
{
    bool changed = false;
    m_bulk = true;
    for (int row = 0; row < m_shown->rowCount(); ++row) {
        const int index = m_shown->mapToSource(m_shown->index(row, 0)).row();
        if (isSelected(index) != selected) {
            setSelected(index, selected);
            changed = true;
        }
    }
    m_bulk = false;
    if (changed)
        emit selectionChanged();
}

void MareSelectionPanel::setSearchText(const QString &text)
{
    m_search->setText(text);
}

} // namespace sorvane
