#pragma once

// What the "Import Data" dialogs share around their worker: the worker on a
// thread of its own from construction to destruction, Browse and the file's
// path, Import that starts one import after another, the progress while one
// runs, the count of failed items above the dialog's table (past the table's
// rows only the count changes), and Close that holds the import while it asks
// whether to stop it. A dialog builds its own widgets into the members below,
// fills the rows of its failures and tells its page what the worker adds.

#include "dialogs/dialog_ex.h"
#include "dialogs/modal_runner.h"

#include <QString>

class CustomProgressBar;
class ImportBackground;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;
class QThread;
class QWidget;

class ImportDialog : public DialogEx
{
    Q_OBJECT

public:
    // The failed rows the table lists; the count above it takes in the rest.
    static constexpr int kMaxShownFailures = 10000;

    ~ImportDialog() override;

    // Asks for the file Browse offers.
    ModalRunner& Modal() { return m_modal; }
    // The file to import, as Browse sets it.
    void SetFilePath(const QString& path);
    bool IsImporting() const { return !m_idle; }

    QLineEdit* PathEdit() const { return m_path; }
    QPushButton* BrowseButton() const { return m_btnBrowse; }
    QPushButton* ImportButton() const { return m_btnUpload; }
    QPushButton* CloseButton() const { return m_btnClose; }
    QWidget* ProgressFrame() const { return m_progressFrame; }
    CustomProgressBar* Progress() const { return m_progress; }
    QLabel* FailedLabel() const { return m_failedLabel; }

signals:
    void download_template();
    // An import runs (importing) or ended; refresh: the page reads its
    // members again once it is over.
    void RefreshLater(bool importing, bool refresh = true);
    void SigStopImport();
    void import_file(const QString& path);

public slots:
    void on_btnBrowse_clicked();
    void on_btnUpload_clicked();
    void on_btnClose_clicked();
    void OnShowImportMsg(const QString& text);
    void OnSetProgress(int percent);

protected:
    explicit ImportDialog(QWidget* parent);

    // Once the dialog's widgets are built: the worker (the dialog owns it
    // from now on) goes to its thread, and the buttons are tied.
    void StartWorker(ImportBackground* worker);
    // From the dialog's own destructor, while the slots that take the
    // worker's last reports still exist: a running import is stopped (the
    // page is not to read its members again for it) and the thread ends.
    void EndWorker();
    ImportBackground* Worker() const { return m_worker; }
    // The table row of the next failed item, inserted; -1 past the table's
    // rows, where only the count above it goes on.
    int AddFailedRow();
    // The progress bar and its "Importing data" into the row of the progress
    // frame.
    void AddProgressBar(QHBoxLayout* row);

    // Where Browse opens; empty: the dialog's default.
    QString m_browseStart;
    QLineEdit* m_path = nullptr;
    QPushButton* m_btnBrowse = nullptr;
    QPushButton* m_btnUpload = nullptr;
    QPushButton* m_btnClose = nullptr;
    QWidget* m_progressFrame = nullptr;
    CustomProgressBar* m_progress = nullptr;
    QLabel* m_failedLabel = nullptr;
    QTableWidget* m_failures = nullptr;

private:
    // Stops a running import and ends the worker's thread; what the worker
    // sent before it stopped is delivered (the rows it added are then still
    // told to the page).
    void StopImport();
    void ShowFailedCount();

    QThread* m_thread = nullptr;
    ImportBackground* m_worker = nullptr;
    bool m_idle = true;
    int m_failedCount = 0;
    bool m_countPending = false;
    ModalRunner m_modal;
};
