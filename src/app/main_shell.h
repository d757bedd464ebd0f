#pragma once

#include "l10n/text.h"
#include "theme/icons.h"

#include <QWidget>

#include <functional>
#include <vector>

class QStackedWidget;

namespace sorvane {

struct AppContext;
class NavigationBar;

// The main screens with the bottom navigation bar. Each screen of the list is
// created the first time it is shown or asked for, and then kept alive, so
// each keeps its state while another is shown; start-up builds only the first.
class MainShell : public QWidget
{
    Q_OBJECT
public:
    // One entry of the destination table.
    struct Destination
    {
        QString key;
        Text label;
        Icon icon;
        std::function<bool(const AppContext &)> condition;
        // Builds the screen inside its parent (empty until the screen exists).
        // Built in place rather than moved there afterwards: moving a finished
        // screen under another widget restyles every widget in it again.
        std::function<QWidget *(AppContext &, QWidget *parent)> create;
    };
    static const std::vector<Destination> &destinationTable();
    // The keys of the destinations offered under this context, in bar order.
    static QStringList destinationKeys(const AppContext &context);

    explicit MainShell(AppContext &context, QWidget *parent = nullptr);

    int selectedIndex() const { return m_selected; }
    void setSelectedIndex(int index);
    int destinationCount() const { return int(m_keys.size()); }
    QString keyAt(int index) const { return m_keys.value(index); }
    // The screen of a destination, built now when it was not yet.
    QWidget *screenAt(int index) const;
    bool isBuilt(int index) const;
    NavigationBar *navigationBar() const { return m_bar; }

private:
    void build(int index) const;

    AppContext &m_context;
    QStringList m_keys;
    std::vector<const Destination *> m_destinations;
    QStackedWidget *m_stack = nullptr;
    NavigationBar *m_bar = nullptr;
    int m_selected = 0;
    mutable std::vector<bool> m_built; // by index
};

} // namespace sorvane
