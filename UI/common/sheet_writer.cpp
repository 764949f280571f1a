#include "common/sheet_writer.h"

#include "common/client_log.h"
#include "common/csv_writer.h"
#include "common/export_picture_file.h"
#include "common/sheet_reader.h"

#include "common_util.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLibrary>
#include <QMutex>
#include <QRegularExpression>
#include <QSaveFile>
#include <QTemporaryFile>

#include <xlsxwriter.h>

#include <cstdio>

namespace {

QString sheetWriterText(const char* text)
{
    return QCoreApplication::translate("SheetWriter", text);
}

// libxlsxwriter, loaded by the first workbook written rather than with the
// client: linked, it and what it brings (OpenSSL's libcrypto, minizip) were
// mapped and bound at every start before the login dialog could show.
struct SheetWriterXlsxLib
{
    decltype(&::workbook_new_opt) workbook_new_opt = nullptr;
    decltype(&::workbook_add_worksheet) workbook_add_worksheet = nullptr;
    decltype(&::workbook_close) workbook_close = nullptr;
    decltype(&::worksheet_write_string) worksheet_write_string = nullptr;
    decltype(&::lxw_strerror) lxw_strerror = nullptr;
};

const SheetWriterXlsxLib* sheetWriterLoadXlsx()
{
    QLibrary library(QStringLiteral("xlsxwriter"), 4);
    if (!library.load()) {
        library.setFileName(QStringLiteral("xlsxwriter"));
        if (!library.load()) {
            UiLog(5, "UI/sheet_writer", __LINE__,
                  QStringLiteral("Workbooks cannot be written: %1").arg(library.errorString()));
            return nullptr;
        }
    }
    static SheetWriterXlsxLib lib;
    bool complete = true;
    const auto resolve = [&](auto& function, const char* name) {
        function = reinterpret_cast<std::remove_reference_t<decltype(function)>>(
            library.resolve(name));
        complete = complete && function;
    };
    resolve(lib.workbook_new_opt, "workbook_new_opt");
    resolve(lib.workbook_add_worksheet, "workbook_add_worksheet");
    resolve(lib.workbook_close, "workbook_close");
    resolve(lib.worksheet_write_string, "worksheet_write_string");
    resolve(lib.lxw_strerror, "lxw_strerror");
    if (!complete) {
        UiLog(5, "UI/sheet_writer", __LINE__,
              QStringLiteral("Workbooks cannot be written: libxlsxwriter lacks a function"));
        return nullptr;
    }
    return &lib; // the library stays loaded: QLibrary unloads only on unload()
}

const SheetWriterXlsxLib* sheetWriterXlsx()
{
    static const SheetWriterXlsxLib* const lib = sheetWriterLoadXlsx();
    return lib;
}

// The name a partial workbook has: only such files are ever removed for the
// list, whatever else it came to name.
bool sheetWriterIsPartName(const QString& name)
{
    static const QRegularExpression pattern(QStringLiteral("^\\.sheet-[A-Za-z0-9]{6}\\.xlsx$"));
    return pattern.match(name).hasMatch();
}

QMutex& sheetWriterListLock()
{
    static QMutex lock;
    return lock;
}

QStringList sheetWriterReadList()
{
    QFile file(SheetWriter::UnfinishedListPath());
    QStringList paths;
    // The list is small; a file far larger is none of ours.
    if (!file.open(QIODevice::ReadOnly) || file.size() > 1024 * 1024)
        return paths;
    for (const QByteArray& line : file.readAll().split('\n'))
        if (!line.isEmpty())
            paths << QString::fromUtf8(line);
    return paths;
}

void sheetWriterWriteList(const QStringList& paths)
{
    if (paths.isEmpty()) {
        QFile::remove(SheetWriter::UnfinishedListPath());
        return;
    }
    QSaveFile file(SheetWriter::UnfinishedListPath());
    if (!file.open(QIODevice::WriteOnly)
        || file.write((paths.join(QLatin1Char('\n')) + QLatin1Char('\n')).toUtf8()) < 0
        || !file.commit())
        UiLog(4, "UI/sheet_writer", __LINE__,
              QStringLiteral("The list of unfinished workbooks cannot be written: %1")
                  .arg(file.errorString()));
}

void sheetWriterList(const QString& path, bool add)
{
    QMutexLocker locker(&sheetWriterListLock());
    QStringList paths = sheetWriterReadList();
    paths.removeAll(path);
    if (add)
        paths << path;
    sheetWriterWriteList(paths);
}

// Removes a partial workbook left at path; false when it is none.
bool sheetWriterRemovePart(const QString& path)
{
    const QFileInfo info(path);
    if (!sheetWriterIsPartName(info.fileName()) || info.isSymLink() || !info.isFile())
        return false;
    if (QFile::remove(path))
        UiLog(3, "UI/sheet_writer", __LINE__,
              QStringLiteral("%1 was left unfinished by a stop; removed").arg(path));
    else
        UiLog(4, "UI/sheet_writer", __LINE__,
              QStringLiteral("%1 was left unfinished by a stop and cannot be removed").arg(path));
    return true;
}

} // namespace

QString SheetWriter::UnfinishedListPath()
{
    return CCommonUtil::GetDefaultDataPath() + QStringLiteral("unfinished-sheets");
}

void SheetWriter::RemoveLeftovers()
{
    QMutexLocker locker(&sheetWriterListLock());
    for (const QString& path : sheetWriterReadList())
        sheetWriterRemovePart(path);
    QFile::remove(UnfinishedListPath());
    // The failure files of imports are built in the data folder itself.
    const QDir data(CCommonUtil::GetDefaultDataPath());
    for (const QString& name :
         data.entryList({QStringLiteral(".sheet-*.xlsx")}, QDir::Files | QDir::Hidden))
        sheetWriterRemovePart(data.filePath(name));
}

SheetWriter::SheetWriter() = default;

SheetWriter::~SheetWriter()
{
    Cancel();
}

bool SheetWriter::Open(const QString& path)
{
    Cancel();
    m_failed = false;
    m_error.clear();
    m_row = 0;
    m_path = path;
    if (!SheetReader::IsWorkbook(path)) {
        m_csv.reset(new CsvWriter);
        return m_csv->Open(path);
    }
    // The workbook is built beside its destination under a name of its own
    // and renamed over it at Commit(), so that it lands whole or not at all.
    const QString folder = QFileInfo(path).absolutePath();
    {
        QTemporaryFile reserve(QDir(folder).filePath(QStringLiteral(".sheet-XXXXXX.xlsx")));
        reserve.setAutoRemove(false);
        if (!reserve.open()) {
            m_error = reserve.errorString();
            return false;
        }
        m_partPath = reserve.fileName();
    }
    sheetWriterList(m_partPath, true);
    const SheetWriterXlsxLib* xlsx = sheetWriterXlsx();
    if (!xlsx) {
        m_error = sheetWriterText("Failed to create the workbook.");
        Cancel();
        return false;
    }
    const QByteArray name = QFile::encodeName(m_partPath);
    QByteArray tmp = QFile::encodeName(folder);
    lxw_workbook_options options = {};
    // Rows go out to a temporary file as they are written: a long export
    // holds one row in memory, not the sheet.
    options.constant_memory = LXW_TRUE;
    options.tmpdir = tmp.data();
    m_book = xlsx->workbook_new_opt(name.constData(), &options);
    m_sheet = m_book ? xlsx->workbook_add_worksheet(m_book, nullptr) : nullptr;
    if (!m_sheet) {
        m_error = sheetWriterText("Failed to create the workbook.");
        Cancel();
        return false;
    }
    return true;
}

bool SheetWriter::WriteRow(const QStringList& fields)
{
    if (m_csv)
        return m_csv->WriteRow(fields);
    if (m_failed || !m_sheet)
        return false;
    if (m_row >= SheetReader::kMaxRows || fields.size() > SheetReader::kMaxColumns) {
        m_failed = true;
        m_error = sheetWriterText("Too many rows or columns for a workbook.");
        return false;
    }
    for (int c = 0; c < fields.size(); ++c) {
        if (fields.at(c).isEmpty())
            continue;
        const QByteArray text = fields.at(c).toUtf8();
        const lxw_error rc = sheetWriterXlsx()->worksheet_write_string(
            m_sheet, lxw_row_t(m_row), lxw_col_t(c), text.constData(), nullptr);
        if (rc != LXW_NO_ERROR) {
            m_failed = true;
            m_error = QString::fromUtf8(sheetWriterXlsx()->lxw_strerror(rc));
            return false;
        }
    }
    ++m_row;
    return true;
}

bool SheetWriter::Commit()
{
    if (m_csv) {
        const bool ok = m_csv->Commit();
        if (!ok)
            m_error = m_csv->ErrorString();
        m_csv.reset();
        return ok;
    }
    if (!m_book)
        return false;
    // The pictures the workbook names reach the disk before it takes its
    // place.
    if (m_failed || !SyncExportFiles(QFileInfo(m_path).absolutePath())) {
        if (!m_failed)
            m_error = sheetWriterText("Failed to write the file.");
        Cancel();
        return false;
    }
    const lxw_error rc = sheetWriterXlsx()->workbook_close(m_book);
    m_book = nullptr;
    m_sheet = nullptr;
    if (rc != LXW_NO_ERROR) {
        m_error = QString::fromUtf8(sheetWriterXlsx()->lxw_strerror(rc));
        QFile::remove(m_partPath);
        sheetWriterList(m_partPath, false);
        m_partPath.clear();
        return false;
    }
    // rename() replaces the destination in one step.
    if (std::rename(QFile::encodeName(m_partPath).constData(),
                    QFile::encodeName(m_path).constData())
        != 0) {
        m_error = sheetWriterText("Failed to write the file.");
        QFile::remove(m_partPath);
        sheetWriterList(m_partPath, false);
        m_partPath.clear();
        return false;
    }
    sheetWriterList(m_partPath, false);
    m_partPath.clear();
    return true;
}

void SheetWriter::Cancel()
{
    if (m_csv) {
        m_csv->Cancel();
        m_csv.reset();
    }
    if (m_book) {
        // The library offers no way to drop a workbook but to close it.
        sheetWriterXlsx()->workbook_close(m_book);
        m_book = nullptr;
        m_sheet = nullptr;
    }
    if (!m_partPath.isEmpty()) {
        QFile::remove(m_partPath);
        sheetWriterList(m_partPath, false);
        m_partPath.clear();
    }
}

QString SheetWriter::ErrorString() const
{
    if (m_csv)
        return m_csv->ErrorString();
    return m_error;
}
