/*
 * Runs one background write at a time and keeps the registered buttons in step with it. deliver
 * hands its arguments to start, which raises the running state, watches the future and, on its
 * finish, lowers the state, shows the message and emits finished. A button is enabled only while
 * something is available and nothing is running; a change of either flag goes through
 * updateButtons.
 */
#include "controls/export_action.h"

#include "controls/live.h"
#include "controls/ui_helpers.h"
#include "services/navigator.h"
#include "theme/colors.h"
#include "theme/icons.h"

#include <QFutureWatcher>
#include <QPushButton>

namespace sorvane {

ExportAction::ExportAction(const UiEnvironment &env, Navigator &navigator, QWidget *page, DeliveryWording wording)
    : QObject(page)
    , m_env(env)
    , m_navigator(navigator)
    , m_wording(wording)
{
}

void ExportAction::setAvailable(bool available)
{
    m_available = available;
    updateButtons();
}

void ExportAction::addButton(QAbstractButton *button)
{
    m_buttons.push_back(button);
    ui::setEnabledKeepingFocus(button, m_available && !m_running);
}

QPushButton *ExportAction::addCsvButton(QWidget *parent)
{
    QPushButton *button = ui::button(m_env, QString(), "filled", parent);
    button->setObjectName(QStringLiteral("exportCsvButton"));
    addButton(button);
    // Kept in both lists: addButton's governs the enabled state, this one the text and icon.
    m_csvButtons.push_back(button);
    live::onLanguage(button, m_env, [this, button] { updateCsvButton(button); });
    return button;
}

void ExportAction::deliver(QByteArray bytes, QString fileName, FolderLookup folders)
{
    // Capturing by reference works because start calls begin before it returns, or not at all.
    start([&] { return ExportWriter::deliverInBackground(std::move(bytes), std::move(fileName), std::move(folders)); });
}

void ExportAction::start(const std::function<QFuture<DeliveryOutcome>()> &begin)
{
    if (m_running)
        return;
    setRunning(true);
    auto *watcher = new QFutureWatcher<DeliveryOutcome>(this);
    // Connected before setFuture, so that the finish of an already completed future is not missed.
    connect(watcher, &QFutureWatcher<DeliveryOutcome>::finished, this, [this, watcher] {
        const DeliveryOutcome outcome = watcher->result();
        watcher->deleteLater();
        // Lowered before the signals, so a slot on finished can start the next export.
        setRunning(false);
        m_navigator.showMessage(deliveryMessage(outcome, m_env.language(), m_wording));
        emit finished(outcome.ok());
    });
    watcher->setFuture(begin());
}

void ExportAction::setRunning(bool running)
{
    m_running = running;
    updateButtons();
    emit runningChanged(running);
}

void ExportAction::updateButtons()
{
    for (QAbstractButton *button : m_buttons)
        ui::setEnabledKeepingFocus(button, m_available && !m_running);
    for (QPushButton *button : m_csvButtons)
        updateCsvButton(button);
}

void ExportAction::updateCsvButton(QPushButton *button)
{
    const Language language = m_env.language();
    button->setText((m_running ? texts::exports::exporting : texts::exports::exportCsv).in(language));
    button->setIcon(makeIcon(Icon::download, palette::qt(m_running ? palette::muted : palette::onSurface), 18));
}

} // namespace sorvane
