#pragma once

#include "services/ui_environment.h"

#include <QFrame>

#include <vector>

class QAbstractButton;

namespace sorvane {

class TreeModel;

// The crosses of a tree: one chip per direct common ancestor (marker, name,
// notation, paths, "off chart"), the first six at first and all of them on
// request, and the note on the common ancestors that are not listed. Made anew
// for every tree, so it always starts collapsed.
class CrossesCard : public QFrame
{
    Q_OBJECT
public:
    static constexpr int kCollapsedCount = 6;

    CrossesCard(const UiEnvironment &env, const TreeModel &model, QWidget *parent = nullptr);

    bool showAll() const { return m_showAll; }
    void setShowAll(bool showAll);
    // The chips shown now.
    int visibleChipCount() const;

private:
    UiEnvironment m_env;
    std::vector<QWidget *> m_chips;
    QAbstractButton *m_toggle = nullptr;
    bool m_showAll = false;
};

} // namespace sorvane
