#include "task/download_info_model.h"

#include "skin/style_sheet.h"
#include "skin/txt_rc.h"

#include <QApplication>
#include <QFontMetrics>
#include <QPainter>
#include <QProgressBar>
#include <QStyle>

#include <algorithm>

namespace {

const QChar kCheckMark(0x221A);

QColor DownloadInfoColour(int id)
{
    return StyleSheet::GetInstance()->GetColor(id);
}

// The two text lines of a cell (right and bottom inclusive, as QRect keeps them).
QRect UpperLine(const QRect& r)
{
    return QRect(QPoint(r.left() + 20, r.top() + 3), QPoint(r.right(), r.top() + 22));
}

QRect LowerLine(const QRect& r)
{
    return QRect(QPoint(r.left() + 20, r.top() + 22), QPoint(r.right(), r.bottom()));
}

} // namespace

// ---------------------------------------------------------------------------
// DownloadInfoModel

DownloadInfoModel::DownloadInfoModel(TableViewEx* view, DownloadTaskList* tasks)
    : ModelEx(view, nullptr)
    , m_tasks(tasks)
    , m_view(view)
    , m_delegate(new RecordDownloadDelegate(view, tasks, this))
{
    if (m_view)
        m_view->setItemDelegate(m_delegate);
    InitHeaders();
    connect(this, &DownloadInfoModel::sigSetAllChecked, this,
            &DownloadInfoModel::slotSetAllChecked);
}

void DownloadInfoModel::InitHeaders()
{
    m_headerLabels = QStringList{QString(kCheckMark), tr("File Name"), tr("Start and End Time"),
                                 tr("Download Progress"), tr("Operation")};
}

int DownloadInfoModel::rowCount(const QModelIndex& parent) const
{
    if (parent.isValid() || !m_tasks)
        return 0;
    return m_tasks->size();
}

int DownloadInfoModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : 5;
}

QVariant DownloadInfoModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || !m_tasks || index.row() >= m_tasks->size())
        return QVariant();
    if (role == Qt::CheckStateRole && index.column() == COL_CHECK) {
        if (m_checkedIds.contains(m_tasks->at(index.row()).task.taskId))
            return int(Qt::Checked);
        // A row shown unchecked while the header says "all" puts the header right.
        if (m_allChecked)
            emit const_cast<DownloadInfoModel*>(this)->sigSetAllChecked(false);
        return int(Qt::Unchecked);
    }
    return ModelEx::data(index, role);
}

bool DownloadInfoModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (!index.isValid())
        return false;
    if (role != Qt::CheckStateRole || index.column() != COL_CHECK || !m_tasks
        || index.row() >= m_tasks->size()) {
        return true;
    }
    const unsigned int id = m_tasks->at(index.row()).task.taskId;
    const int state = value.toInt();
    if (state == Qt::Unchecked) {
        m_checkedIds.removeOne(id);
        emit dataChanged(index, index);
    } else if (state == Qt::Checked) {
        m_checkedIds.append(id);
        emit dataChanged(index, index);
    }
    const bool all = m_checkedIds.size() == rowCount();
    if (all != m_allChecked) {
        m_allChecked = all;
        emit AllCheckedChanged(all);
    }
    return true;
}

bool DownloadInfoModel::AllRowsHidden() const
{
    const int rows = rowCount();
    for (int row = 0; row < rows; ++row)
        if (!IsRowHidden(row))
            return false;
    return true;
}

void DownloadInfoModel::CheckAll()
{
    m_allChecked = !m_allChecked;
    const int rows = rowCount();
    const bool anyShown = rows > 0 && !AllRowsHidden();
    if (anyShown)
        m_allChecked = m_checkedIds.size() == rows; // all were checked before
    m_checkedIds.clear();
    if (!anyShown)
        return;
    if (!m_allChecked) {
        for (int row = 0; row < rows; ++row)
            if (!IsRowHidden(row))
                m_checkedIds.append(m_tasks->at(row).task.taskId);
    }
    m_allChecked = !m_allChecked;
    RefreshModel();
}

void DownloadInfoModel::slotSetAllChecked(bool checked)
{
    m_allChecked = checked;
    emit AllCheckedChanged(checked);
}

void DownloadInfoModel::UpdateAllChecked()
{
    const int rows = rowCount();
    if (rows == 0 || AllRowsHidden() || m_checkedIds.isEmpty()) {
        if (m_allChecked) {
            m_allChecked = false;
            emit AllCheckedChanged(false);
        }
        return;
    }
    const bool all = m_checkedIds.size() == rows;
    if (all != m_allChecked) {
        m_allChecked = all;
        emit AllCheckedChanged(all);
    }
}

// ---------------------------------------------------------------------------
// RecordDownloadDelegate

RecordDownloadDelegate::RecordDownloadDelegate(TableViewEx* view, DownloadTaskList* tasks,
                                               QObject* parent)
    : NoFocusDelegate(parent)
    , m_tasks(tasks)
{
    SetView(view);
}

void RecordDownloadDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                   const QModelIndex& index) const
{
    NoFocusDelegate::paint(painter, option, index);
    if (!m_tasks || !index.isValid() || index.row() >= m_tasks->size())
        return;
    painter->setPen(DownloadInfoColour(556));
    const DownloadTaskEntry& e = m_tasks->at(index.row());
    switch (index.column()) {
    case DownloadInfoModel::COL_FILE: PaintFileName(painter, option.rect, e); break;
    case DownloadInfoModel::COL_TIME: PaintStartEndTime(painter, option.rect, e); break;
    case DownloadInfoModel::COL_PROGRESS: PaintProgress(painter, option.rect, e); break;
    default: break;
    }
}

QString RecordDownloadDelegate::ElidedFileName(const QRect& cell, const QString& fileName)
{
    const QFontMetrics metrics(QApplication::font());
    return metrics.elidedText(fileName, Qt::ElideRight, cell.right() - 9 - (cell.left() + 20));
}

int RecordDownloadDelegate::TimeColumnWidth(const QFont& font)
{
    const QFontMetrics metrics(font);
    const QString time = QStringLiteral("2000-12-28 20:58:58");
    const int text = std::max(metrics.horizontalAdvance(tr("Start Time:") + time),
                              metrics.horizontalAdvance(tr("End Time:") + time));
    // The lines start 20 pixels into the cell; a few more keep them off the grid.
    return UpperLine(QRect(0, 0, 1, 1)).left() + text + 8;
}

void RecordDownloadDelegate::PaintFileName(QPainter* painter, const QRect& cell,
                                           const DownloadTaskEntry& e) const
{
    const int flags = Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine;
    painter->drawText(UpperLine(cell), flags, QString::fromUtf8(e.chnName.c_str()));
    painter->drawText(LowerLine(cell), flags, ElidedFileName(cell, e.task.fileName));
}

void RecordDownloadDelegate::PaintStartEndTime(QPainter* painter, const QRect& cell,
                                               const DownloadTaskEntry& e) const
{
    const int flags = Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine;
    painter->drawText(UpperLine(cell), flags,
                      tr("Start Time:")
                          + GetDevTimeText(e.task.chnId, static_cast<unsigned int>(e.task.start)));
    painter->drawText(LowerLine(cell), flags,
                      tr("End Time:")
                          + GetDevTimeText(e.task.chnId, static_cast<unsigned int>(e.task.end)));
}

QStyleOptionProgressBar RecordDownloadDelegate::ProgressOption(const QRect& cell, int progress)
{
    QStyleOptionProgressBar bar;
    bar.rect = QRect(QPoint(cell.left() + 20, cell.top() + 3),
                     QPoint(cell.right() - 10, cell.top() + 20));
    bar.minimum = 0;
    bar.maximum = 100;
    bar.progress = progress;
    bar.text = QString::number(progress) + QLatin1Char('%');
    bar.textAlignment = Qt::AlignCenter;
    bar.textVisible = true;
    bar.palette.setColor(QPalette::All, QPalette::Text,
                         DownloadInfoColour(progress < 50 ? 75 : 76));
    return bar;
}

QString RecordDownloadDelegate::StateText(int state)
{
    switch (state) {
    case DOWNLOAD_STATE_DOWNLOADING: return tr("Downloading");
    case DOWNLOAD_STATE_FINISHED: return tr("Finished");
    case DOWNLOAD_STATE_STOPPED: return tr("Stopped");
    case DOWNLOAD_STATE_WAITING: return tr("Waiting");
    case DOWNLOAD_STATE_NO_RECORDING: return tr("No Recording");
    default: return QString();
    }
}

QRect RecordDownloadDelegate::StateTextRect(const QRect& cell, int state)
{
    const int top = state == DOWNLOAD_STATE_NO_RECORDING ? cell.top() + 14 : cell.top() + 22;
    return QRect(QPoint(cell.left() + 20, top), QPoint(cell.right(), cell.bottom()));
}

void RecordDownloadDelegate::PaintProgress(QPainter* painter, const QRect& cell,
                                           const DownloadTaskEntry& e) const
{
    const int state = e.task.state;
    if (state < DOWNLOAD_STATE_DOWNLOADING || state > DOWNLOAD_STATE_NO_RECORDING)
        return;
    const int flags = Qt::AlignHCenter | Qt::AlignVCenter | Qt::TextSingleLine;
    if (state != DOWNLOAD_STATE_NO_RECORDING) {
        const QStyleOptionProgressBar bar = ProgressOption(cell, e.task.progress);
        QProgressBar widget;
        QApplication::style()->drawControl(QStyle::CE_ProgressBar, &bar, painter, &widget);
        painter->setPen(DownloadInfoColour(556));
    }
    painter->drawText(StateTextRect(cell, state), flags, StateText(state));
}

#include "moc_download_info_model.cpp"
