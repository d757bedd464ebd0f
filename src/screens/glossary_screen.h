#pragma once

#include <QHash>
#include <QWidget>

class QLineEdit;
class QVBoxLayout;

namespace sorvane {

struct AppContext;
class ScrollColumn;
class TitleBar;

// Every glossary entry in five sections, with a search over ids, titles and
// texts, and the card that opens the genotyping priority list.
class GlossaryScreen : public QWidget
{
    Q_OBJECT
public:
    // asPage: opened on top of another screen, with a back button.
    explicit GlossaryScreen(AppContext &context, bool asPage = false, QWidget *parent = nullptr);

    QString searchQuery() const { return m_query; }
    // Whether the tile of an entry is expanded now.
    bool isExpanded(const QString &id) const;
    void setExpanded(const QString &id, bool expanded);

private:
    void onSearchEdited(const QString &text);
    void refresh();
    void retranslate();

    AppContext &m_context;
    TitleBar *m_titleBar = nullptr;
    QLineEdit *m_search = nullptr;
    ScrollColumn *m_scroll = nullptr;
    QVBoxLayout *m_results = nullptr;
    QString m_query;
    // Tiles the user opened or closed; the others take the default of the query's state.
    QHash<QString, bool> m_expanded;
};

} // namespace sorvane
