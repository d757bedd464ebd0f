#pragma once

#include <QString>
#include <QWidget>

#include <optional>

class QVBoxLayout;

namespace sorvane {

struct AppContext;
struct SiblingEntry;

// An animal's full and half siblings among the breed records, as chips that
// open the sibling's profile. A long list of half siblings is shortened, with
// a link that shows the rest and hides it again.
class SiblingsSection : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kCollapsedHalfSiblings = 8;

    SiblingsSection(AppContext &context, const QString &name, const std::optional<QString> &sire,
                    const std::optional<QString> &dam, QWidget *parent = nullptr);

    bool isExpanded() const { return m_expanded; }
    void setExpanded(bool expanded);

signals:
    // A chip was tapped and the sibling is known somewhere; maleHint is its sex.
    void relativeChosen(const QString &name, bool maleHint);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void refresh();
    // A chip made inside box, its row, so that it is not moved (a moved widget is restyled whole).
    QWidget *chip(const SiblingEntry &sibling, QWidget *box);
    void choose(const QString &name, bool maleHint);

    AppContext &m_context;
    QString m_name;
    std::optional<QString> m_sire;
    std::optional<QString> m_dam;
    bool m_expanded = false;
    QVBoxLayout *m_layout = nullptr;
};

} // namespace sorvane
