#pragma once

#include "controls/live.h"
#include "data/relative_lookup.h"

#include <QFrame>
#include <QString>

#include <optional>

class QLabel;

namespace sorvane {

struct AppContext;
struct Horse;

// A capitalised green section label, optionally with glossary buttons after it.
QWidget *profileSectionLabel(AppContext &context, const Text &text, const QStringList &glossaryIds = {},
                             QWidget *parent = nullptr);

// "♂" on dark blue or "♀" on dark wine; it grows with the text up to scale 1.15.
QWidget *sexMark(const UiEnvironment &env, bool male, int size, QWidget *parent = nullptr);

// The sire and dam rows; a row opens the parent when any record of it is found.
class PedigreeSection : public QWidget
{
    Q_OBJECT
public:
    PedigreeSection(AppContext &context, const std::optional<QString> &sire, const std::optional<QString> &dam,
                    QWidget *parent = nullptr);

signals:
    void parentChosen(const sorvane::RelativeRecords &records, bool male);
};

// The marker rows of a genotyped animal.
class GenomicSection : public QWidget
{
    Q_OBJECT
public:
    GenomicSection(AppContext &context, const Horse &horse, QWidget *parent = nullptr);
};

// "Reference scale": opens the picture of the reference bands, or says that
// this build has none.
class ReferenceToggle : public QWidget
{
    Q_OBJECT
public:
    explicit ReferenceToggle(AppContext &context, QWidget *parent = nullptr);
    bool isOpen() const { return m_open; }
    void toggle();

private:
    void buildBody();

    AppContext &m_context;
    QWidget *m_body = nullptr;
    QLabel *m_arrow = nullptr;
    bool m_open = false;
};

} // namespace sorvane
