#include "dialogs/modal_runner.h"

#include <QDialog>

ModalRunner& ModalRunner::Process()
{
    static ModalRunner runner;
    return runner;
}

const ModalRunner::DialogAnswer& ModalRunner::DialogsAnswer() const
{
    return m_dialogs || this == &Process() ? m_dialogs : Process().m_dialogs;
}

const ModalRunner::FileAnswer& ModalRunner::FilesAnswer() const
{
    return m_files || this == &Process() ? m_files : Process().m_files;
}

int ModalRunner::Run(QDialog& dialog) const
{
    const DialogAnswer& answer = DialogsAnswer();
    return answer ? answer(dialog) : dialog.exec();
}

QStringList ModalRunner::Ask(const FileQuestion& q, QString* chosenFilter) const
{
    if (const FileAnswer& answer = FilesAnswer())
        return answer(q);
    QString one;
    switch (q.kind) {
    case FileQuestion::OPEN_FILES:
        return QFileDialog::getOpenFileNames(q.parent, q.title, q.start, q.filter, chosenFilter,
                                             q.options);
    case FileQuestion::OPEN_FILE:
        one = QFileDialog::getOpenFileName(q.parent, q.title, q.start, q.filter, chosenFilter,
                                           q.options);
        break;
    case FileQuestion::SAVE_FILE:
        one = QFileDialog::getSaveFileName(q.parent, q.title, q.start, q.filter, chosenFilter,
                                           q.options);
        break;
    case FileQuestion::FOLDER:
        one = QFileDialog::getExistingDirectory(q.parent, q.title, q.start, q.options);
        break;
    }
    return one.isEmpty() ? QStringList() : QStringList{one};
}

namespace {

ModalRunner::FileQuestion ModalRunnerQuestion(ModalRunner::FileQuestion::Kind kind, QWidget* parent,
                                              const QString& title, const QString& start,
                                              const QString& filter)
{
    ModalRunner::FileQuestion q;
    q.kind = kind;
    q.parent = parent;
    q.title = title;
    q.start = start;
    q.filter = filter;
    if (kind == ModalRunner::FileQuestion::FOLDER)
        q.options = QFileDialog::ShowDirsOnly;
    return q;
}

} // namespace

QString ModalRunner::OpenFile(QWidget* parent, const QString& title, const QString& start,
                              const QString& filter) const
{
    return Ask(ModalRunnerQuestion(FileQuestion::OPEN_FILE, parent, title, start, filter)).value(0);
}

QStringList ModalRunner::OpenFiles(QWidget* parent, const QString& title, const QString& start,
                                   const QString& filter) const
{
    return Ask(ModalRunnerQuestion(FileQuestion::OPEN_FILES, parent, title, start, filter));
}

QString ModalRunner::SaveFile(QWidget* parent, const QString& title, const QString& start,
                              const QString& filter, QString* chosenFilter) const
{
    return Ask(ModalRunnerQuestion(FileQuestion::SAVE_FILE, parent, title, start, filter),
               chosenFilter)
        .value(0);
}

QString ModalRunner::Folder(QWidget* parent, const QString& title, const QString& start) const
{
    return Ask(ModalRunnerQuestion(FileQuestion::FOLDER, parent, title, start, QString())).value(0);
}
