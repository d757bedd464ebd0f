#include "screens/pedigree/tree_print_actions.h"

#include "services/navigator.h"
#include "controls/export_action.h"
#include "controls/live.h"
#include "controls/ui_helpers.h"
#include "l10n/texts/print_texts.h"

#include <QDir>
#include <QHBoxLayout>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>

namespace sorvane {

TreePrintActions::TreePrintActions(const UiEnvironment &env, Navigator &navigator, JobSource source, QWidget *parent)
    : QWidget(parent)
    , m_env(env)
    , m_navigator(navigator)
    , m_source(std::move(source))
{
    setObjectName(QStringLiteral("treePrintActions"));
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(8);
    row->addStretch(1);
    m_printButton = ui::button(env, texts::print::printAction, "outlined", this);
    m_printButton->setObjectName(QStringLiteral("printTreeButton"));
    live::setToolTip(m_printButton, env, texts::print::printTip);
    connect(m_printButton, &QPushButton::clicked, this, &TreePrintActions::print);
    row->addWidget(m_printButton);
    m_pdfButton = ui::button(env, texts::print::savePdfAction, "outlined", this);
    m_pdfButton->setObjectName(QStringLiteral("savePdfButton"));
    live::setToolTip(m_pdfButton, env, texts::print::savePdfTip);
    connect(m_pdfButton, &QPushButton::clicked, this, &TreePrintActions::savePdf);
    row->addWidget(m_pdfButton);
    m_pdfExport = new ExportAction(env, navigator, this);
    m_pdfExport->addButton(m_pdfButton);
    connect(m_pdfExport, &ExportAction::finished, this, &TreePrintActions::pdfSaved);
    // Enter, as well as Space, presses a focused button.
    for (QPushButton *button : {m_printButton, m_pdfButton})
        button->setAutoDefault(true);
}

PrintDialogRunner TreePrintActions::platformPrintDialog()
{
    // The working folder belongs to the whole process, so it is put back before exec() starts the
    // dialog's event loop. An empty folder leaves it unchanged.
    return [](QPrinter &printer, QWidget *parent, const QString &folder) {
        // Qt's own dialog proposes a file in the working folder (when it lies in the home folder), so the
        // working folder is the export folder while the dialog is made.
        const QString previous = QDir::currentPath();
        if (!folder.isEmpty())
            QDir::setCurrent(folder);
        QPrintDialog dialog(&printer, parent);
        QDir::setCurrent(previous);
        return dialog.exec() == QDialog::Accepted;
    };
}

QString TreePrintActions::pdfFolder() const
{
    return ExportWriter::deliveryFolder(m_folders).value_or(QString());
}

// Returns without emitting printed() when there is no page to print or the user cancels; a failed
// paint shows a message and emits printed(false).
void TreePrintActions::print()
{
    const std::optional<TreePrintJob> job = m_source(m_env.language());
    if (!job)
        return;
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageLayout(TreePrintDocument::defaultPageLayout());
    // Drops the four characters of ".pdf" that TreePrintDocument::fileName appends, so
    // "Pedigri_animal.pdf" is named "Pedigri_animal" in the print queue.
    printer.setDocName(job->fileName.chopped(4));
    if (!m_printDialog(printer, window(), pdfFolder()))
        return;
    // The dialog may have changed the paper or the margins; the document
    // lays itself out on what the printer has now.
    const bool ok = job->document.paint(printer);
    if (!ok)
        m_navigator.showMessage(texts::print::printFailed.in(m_env.language()));
    emit printed(ok);
}

void TreePrintActions::savePdf()
{
    if (m_pdfExport->isRunning())
        return;
    const std::optional<TreePrintJob> job = m_source(m_env.language());
    if (!job)
        return;
    const QByteArray bytes = job->document.pdf(TreePrintDocument::defaultPageLayout());
    if (bytes.isEmpty()) {
        // Never an empty file reported as saved.
        m_navigator.showMessage(texts::print::pdfFailed.in(m_env.language()));
        emit pdfSaved(false);
        return;
    }
    m_pdfExport->deliver(bytes, job->fileName, m_folders);
}

} // namespace sorvane
