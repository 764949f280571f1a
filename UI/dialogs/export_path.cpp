#include "dialogs/export_path.h"

#include "dialogs/page_messages.h"
#include "service_manager.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace ExportPath {

namespace {

QString Usable(const QString& folder)
{
    if (folder.isEmpty() || !QDir().mkpath(folder))
        return QString();
    QString path = QDir(folder).absolutePath();
    if (!path.endsWith(QLatin1Char('/')))
        path += QLatin1Char('/');
    return path;
}

} // namespace

QString DefaultFolder()
{
    CRecordParam record;
    if (CServiceManager::GetInstance()->GetSysConfig(SysConfigId::RECORD, &record) == 0) {
        const QString download = Usable(record.downloadFolder);
        if (!download.isEmpty())
            return download;
    }
    const QString documents = Usable(
        QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
    return documents.isEmpty() ? Usable(QDir::homePath()) : documents;
}

QString Proposed(const QString& name, const QString& suffix)
{
    return DefaultFolder() + WithSuffix(name, suffix);
}

QString WithSuffix(const QString& path, const QString& suffix)
{
    if (path.isEmpty() || path.endsWith(suffix, Qt::CaseInsensitive))
        return path;
    return path + suffix;
}

QString AskSaveFile(QWidget* parent, const QString& title, const QString& name,
                    const QString& filter, const QString& suffix, const ModalRunner& runner)
{
    const QString chosen = runner.SaveFile(parent, title, Proposed(name, suffix), filter);
    return InExistingFolder(WithSuffix(chosen, suffix));
}

QString InExistingFolder(const QString& path)
{
    if (path.isEmpty())
        return path;
    const QString folder = QFileInfo(path).absolutePath();
    if (QDir(folder).exists())
        return path;
    // An export into a folder that is not there wrote nothing and said
    // nothing: the operator is told, and nothing starts.
    PageMessages::ShowPop(0, QCoreApplication::translate("ExportPath", "The folder %1 does not "
                                                                       "exist.")
                                 .arg(QDir::toNativeSeparators(folder)));
    return QString();
}

QString AskSaveTable(QWidget* parent, const QString& title, const QString& proposed,
                     const QString& csvFilter, const QString& workbookFilter,
                     const ModalRunner& runner)
{
    const QString filters = csvFilter + QStringLiteral(";;") + workbookFilter;
    QString chosenFilter;
    const QString chosen = runner.SaveFile(parent, title, proposed, filters, &chosenFilter);
    if (chosen.isEmpty() || chosen.endsWith(QLatin1String(".csv"), Qt::CaseInsensitive)
        || chosen.endsWith(QLatin1String(".xlsx"), Qt::CaseInsensitive))
        return InExistingFolder(chosen);
    return InExistingFolder(
        chosen
        + (chosenFilter == workbookFilter ? QStringLiteral(".xlsx") : QStringLiteral(".csv")));
}

} // namespace ExportPath
