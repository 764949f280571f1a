#pragma once

// How a page runs a modal dialog or asks the operator for files and folders:
// by default the dialog's own loop and the Qt file dialogs. A modal loop
// holds up whoever opened it, so a test answers in its place: for one page
// through that page's runner, or for the whole program through
// ModalRunner::Process(), which every runner without an answer of its own
// asks before it opens the real dialog (code with no page at hand uses it
// directly). A test that can reach the real dialog answers it with
// HalvernTest::WhenOpen<D> instead.

#include <QFileDialog>
#include <QString>
#include <QStringList>

#include <functional>

class QDialog;
class QWidget;

class ModalRunner
{
public:
    struct FileQuestion
    {
        enum Kind { OPEN_FILE, OPEN_FILES, SAVE_FILE, FOLDER };
        Kind kind = OPEN_FILE;
        QWidget* parent = nullptr;
        QString title;
        // The folder or the proposed path the dialog shows first.
        QString start;
        // "Images (*.png *.jpg)", several joined by ";;"; unused for folders.
        QString filter;
        QFileDialog::Options options;
    };
    // The result code the dialog's exec() would have returned.
    using DialogAnswer = std::function<int(QDialog& dialog)>;
    // The chosen paths; none when the operator cancels.
    using FileAnswer = std::function<QStringList(const FileQuestion& question)>;

    // dialog.exec(), or the answer given for it.
    int Run(QDialog& dialog) const;
    // The chosen paths; `chosenFilter` gets the filter picked in the real
    // dialog (an answer leaves it empty).
    QStringList Ask(const FileQuestion& question, QString* chosenFilter = nullptr) const;

    QString OpenFile(QWidget* parent, const QString& title, const QString& start = QString(),
                     const QString& filter = QString()) const;
    QStringList OpenFiles(QWidget* parent, const QString& title, const QString& start = QString(),
                          const QString& filter = QString()) const;
    QString SaveFile(QWidget* parent, const QString& title, const QString& start = QString(),
                     const QString& filter = QString(), QString* chosenFilter = nullptr) const;
    QString Folder(QWidget* parent, const QString& title, const QString& start = QString()) const;

    // null hands the question on: to the process-wide runner, which hands it
    // to the real dialog.
    void AnswerDialogs(DialogAnswer answer) { m_dialogs = std::move(answer); }
    void AnswerFiles(FileAnswer answer) { m_files = std::move(answer); }

    static ModalRunner& Process();

private:
    const DialogAnswer& DialogsAnswer() const;
    const FileAnswer& FilesAnswer() const;

    DialogAnswer m_dialogs;
    FileAnswer m_files;
};
