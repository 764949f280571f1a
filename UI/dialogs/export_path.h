#pragma once

// Where a file the user takes out (an exported list) is proposed and how its
// name gets the file's extension: in the download folder of the recording
// settings, else in the user's documents, never in the working directory.

#include "dialogs/modal_runner.h"

#include <QString>

class QWidget;

namespace ExportPath {

// The download folder of the recording settings when it exists or can be
// made, else the user's documents folder; ends with "/".
QString DefaultFolder();

// `name` with `suffix` (".csv") in the default folder.
QString Proposed(const QString& name, const QString& suffix);

// `path` with `suffix` added when it does not end with it already.
QString WithSuffix(const QString& path, const QString& suffix);

// Asks where to save, proposing `name` + `suffix` in the default folder;
// "" when the user cancels or names a folder that does not exist (said to
// the operator). The answer always ends with `suffix`.
QString AskSaveFile(QWidget* parent, const QString& title, const QString& name,
                    const QString& filter, const QString& suffix,
                    const ModalRunner& runner = ModalRunner::Process());

// The path when its folder exists; else "" after telling the operator that
// the folder does not exist (an export there would write nothing).
QString InExistingFolder(const QString& path);

// Asks where a table goes, as a CSV file or a workbook, proposing the path
// (a name without a suffix); "" when the user cancels or the folder does not
// exist (the operator is told). An answer that ends
// with ".csv" or ".xlsx" (in any case) is kept: the file is of that kind.
// Any other takes the suffix of the kind chosen in the dialog (".csv" when
// none was), so that a file named for a workbook is one.
QString AskSaveTable(QWidget* parent, const QString& title, const QString& proposed,
                     const QString& csvFilter, const QString& workbookFilter,
                     const ModalRunner& runner = ModalRunner::Process());

} // namespace ExportPath
