#pragma once

#include <QObject>
#include <QString>
#include <QUrl>

#include <vector>

namespace sorvane {

struct AnalysisCartEntry
{
    QString name;
    QString note; // why it was added, shown under the name
};

// Animals collected for analysis while the program runs; never stored. No two
// entries have names equal ignoring case; entries keep the order of adding.
class AnalysisCartService : public QObject
{
    Q_OBJECT
public:
    explicit AnalysisCartService(QObject *parent = nullptr)
        : QObject(parent)
    {
    }

    const std::vector<AnalysisCartEntry> &entries() const { return m_entries; }
    bool isEmpty() const { return m_entries.empty(); }
    int size() const { return int(m_entries.size()); }

    bool contains(const QString &name) const;
    // Appends the entry unless its name is already in the cart (the first note stays).
    void add(const AnalysisCartEntry &entry);
    void remove(const QString &name);
    void clear();

    // The heading line ("Animales para analizar:") and one "- name  (note)" line per entry.
    QString buildShareText() const;
    // The mail link that carries the list as the body of a new message.
    QUrl shareUrl() const;

signals:
    void changed();

private:
    std::vector<AnalysisCartEntry> m_entries;
};

} // namespace sorvane
