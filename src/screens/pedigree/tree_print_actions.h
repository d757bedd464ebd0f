#pragma once

#include "data/export_writer.h"
#include "screens/pedigree/tree_print_document.h"
#include "services/ui_environment.h"

#include <QWidget>

#include <functional>
#include <optional>

class QPrinter;
class QPushButton;

namespace sorvane {

class ExportAction;
class Navigator;

// What a tree page hands to its print actions: the page composed in a
// language, and the name its PDF is saved under.
struct TreePrintJob
{
    TreePrintDocument document;
    QString fileName;
};

// Shows the print dialog for the printer, modal over the parent; true when
// the user chose to print. A file the dialog proposes (printing to a PDF file)
// goes into the folder given, when there is one.
using PrintDialogRunner = std::function<bool(QPrinter &printer, QWidget *parent, const QString &folder)>;

// The "Print…" and "Save as PDF" buttons of a tree page. Printing goes through
// the print dialog with the paper of the system's locale preselected; the PDF
// goes through the export delivery step, which reports where it was saved.
class TreePrintActions : public QWidget
{
    Q_OBJECT
public:
    using JobSource = std::function<std::optional<TreePrintJob>(Language)>;

    TreePrintActions(const UiEnvironment &env, Navigator &navigator, JobSource source, QWidget *parent = nullptr);

    // The platform's QPrintDialog.
    static PrintDialogRunner platformPrintDialog();
    void setPrintDialog(PrintDialogRunner runner) { m_printDialog = std::move(runner); }
    void setExportFolders(FolderLookup folders) { m_folders = std::move(folders); }

    void print();
    void savePdf();

signals:
    // After the print dialog: whether pages went to the printer.
    void printed(bool ok);
    // After the PDF delivery: whether the file was written.
    void pdfSaved(bool ok);

private:
    // Where "Save as PDF" writes: the downloads folder, else the documents folder, as the delivery step chooses.
    QString pdfFolder() const;

    UiEnvironment m_env;
    Navigator &m_navigator;
    JobSource m_source;
    PrintDialogRunner m_printDialog = platformPrintDialog();
    FolderLookup m_folders = ExportWriter::platformFolders();
    QPushButton *m_printButton = nullptr;
    QPushButton *m_pdfButton = nullptr;
    ExportAction *m_pdfExport = nullptr;
};

} // namespace sorvane
