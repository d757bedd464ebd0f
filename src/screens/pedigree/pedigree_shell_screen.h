#pragma once

#include <QWidget>

#include <memory>

class QStackedWidget;

namespace sorvane {

struct AppContext;
class LocalKinship;
class PedigreeCrossScreen;
class PedigreeTreeScreen;
class SegmentedSelector;

// The pedigree main screen: the pedigree cross of a pair, the tree of an
// animal and the tree of a prospective foal, under a three-part switch. All
// three pages stay alive and keep their picks; only the chosen one shows.
// Without a pedigree graph it is the pedigree cross page alone, with no switch.
class PedigreeShellScreen : public QWidget
{
    Q_OBJECT
public:
    explicit PedigreeShellScreen(AppContext &context, QWidget *parent = nullptr);
    ~PedigreeShellScreen() override;

    int selectedPage() const;
    void setSelectedPage(int page);
    // Null when the graph is missing.
    SegmentedSelector *pageSwitch() const { return m_switch; }
    PedigreeCrossScreen *crossPage() const { return m_cross; }
    PedigreeTreeScreen *treePage() const { return m_tree; }
    PedigreeTreeScreen *prospectivePage() const { return m_prospective; }

private:
    // The F computed here for pairs the pipeline left out, shared by the
    // pair page and the prospective tree page: one calculator per graph, so
    // what it learns about ancestors on one page serves the other.
    std::unique_ptr<LocalKinship> m_kinship;
    SegmentedSelector *m_switch = nullptr;
    QStackedWidget *m_pages = nullptr;
    PedigreeCrossScreen *m_cross = nullptr;
    PedigreeTreeScreen *m_tree = nullptr;
    PedigreeTreeScreen *m_prospective = nullptr;
};

} // namespace sorvane
