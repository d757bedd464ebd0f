#pragma once

#include "controls/export_delivery.h"
#include "services/ui_environment.h"

#include <QByteArray>
#include <QFuture>
#include <QObject>

#include <functional>
#include <vector>

class QAbstractButton;
class QPushButton;
class QWidget;

namespace sorvane {

class Navigator;

// The export of a page: a file written in the background, one at a time, the
// page's export buttons disabled meanwhile, then a transient message that says
// where the file went or why it did not. It is a child of the page and so is
// the watcher of the write: when the page closes first, the outcome has
// nobody left to reach and is dropped.
class ExportAction : public QObject
{
    Q_OBJECT
public:
    ExportAction(const UiEnvironment &env, Navigator &navigator, QWidget *page, DeliveryWording wording = {});

    bool isRunning() const { return m_running; }
    // Whether the page has anything to export now; the buttons are disabled
    // while it has not. Yes until told otherwise.
    void setAvailable(bool available);

    // A button that is disabled while a file is written or nothing can be
    // exported; one that had the focus gets it back when it is enabled again.
    void addButton(QAbstractButton *button);
    // The title bar's "Export CSV" button, a filled one with a download icon,
    // which reads "Exporting…" with its icon muted while the file is written.
    QPushButton *addCsvButton(QWidget *parent);

    // Writes the bytes unchanged under the file name into the delivery folder,
    // unless a write is running already.
    void deliver(QByteArray bytes, QString fileName, FolderLookup folders);
    // Calls begin for a write of its own (its future holds the outcome, never
    // an exception) and waits for it, unless a write is running already.
    void start(const std::function<QFuture<DeliveryOutcome>()> &begin);

signals:
    // A write has started or ended; the buttons are up to date by then.
    void runningChanged(bool running);
    // After the message of a write: whether the file was written.
    void finished(bool ok);

private:
    void setRunning(bool running);
    void updateButtons();
    void updateCsvButton(QPushButton *button);

    UiEnvironment m_env;
    Navigator &m_navigator;
    DeliveryWording m_wording;
    std::vector<QAbstractButton *> m_buttons;
    std::vector<QPushButton *> m_csvButtons;
    bool m_running = false;
    bool m_available = true;
};

} // namespace sorvane
