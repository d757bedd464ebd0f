#pragma once

#include "services/ui_environment.h"

#include <QHash>
#include <QWidget>

#include <vector>

class QLabel;
class QLineEdit;

namespace sorvane {

struct AppContext;
class GlossaryTile;
class ScrollColumn;
class TitleBar;

// Every glossary entry in five sections, with a search over ids, titles and
// texts, and the card that opens the genotyping priority list. The tiles are
// built once; the search and the language only show, hide and retitle them.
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
    struct Section
    {
        QWidget *box = nullptr; // the heading and the tiles

        std::vector<GlossaryTile *> tiles;
    };

    void onSearchEdited(const QString &text);
    // Shows the sections and tiles that match the query in the current language.
    void applyQuery();

    AppContext &m_context;
    TitleBar *m_titleBar = nullptr;
    ScrollColumn *m_scroll = nullptr; // scrolls the card, the sections and their tiles
    QLineEdit *m_search = nullptr;
    std::vector<Section> m_sections;
    QLabel *m_noMatches = nullptr;
    QString m_query;
    // Tiles the user opened or closed; the others take the default of the query's state.
    QHash<QString, bool> m_expanded;
};

} // namespace sorvane
