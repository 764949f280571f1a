#pragma once

// A table model over a list of library records that its page owns: one row a
// record, the cells' texts from the page or from a column table, check marks
// by the record's id, the keyword filter and the sort over the texts as the
// operator reads them, and the rows' order kept in the list when the table
// sorts.

#include "widgets/model_ex.h"

#include <QCoreApplication>
#include <QList>
#include <QVector>

#include <initializer_list>

#include <functional>
#include <utility>

template<typename Record> class RecordTableModel : public ModelEx
{
public:
    // A cell's text under TEXT_ROLE; column 0 is the check column.
    using CellText = std::function<QVariant(const Record& record, int column)>;
    using RecordId = std::function<qint64(const Record& record)>;

    // One column of a column table.
    struct Column
    {
        QString header;
        // The cell's text; none for the check and operation columns.
        std::function<QString(const Record& record)> text;
        // A delegate paints the cell: it answers no text of its own, while
        // the keyword filter and the sort still read `text`.
        bool painted = false;
        int sortKind = SORT_TEXT;
        // The cell's picture (Qt::DecorationRole): an icon or nothing.
        std::function<QVariant(const Record& record)> decoration{};
    };
    using Columns = QVector<Column>;

    // `headers` gives the columns, the check column's "√" first.
    RecordTableModel(TableViewEx* view, QList<Record>* records, const QStringList& headers,
                     RecordId id, CellText text, QObject* parent = nullptr)
        : ModelEx(view, parent)
        , m_records(records)
        , m_id(std::move(id))
        , m_text(std::move(text))
    {
        m_headerLabels = headers;
        connect(this, &ModelEx::changePos, this, [this](int a, int b) { OnChangePos(a, b); });
    }

    // The columns in order, the check column's "√" header first.
    RecordTableModel(TableViewEx* view, QList<Record>* records, Columns columns, RecordId id,
                     QObject* parent = nullptr)
        : ModelEx(view, parent)
        , m_records(records)
        , m_id(std::move(id))
        , m_columns(std::move(columns))
    {
        for (int c = 0; c < m_columns.size(); ++c) {
            m_headerLabels << m_columns.at(c).header;
            if (m_columns.at(c).sortKind != SORT_TEXT)
                SetColumnSortType(c, m_columns.at(c).sortKind);
        }
        connect(this, &ModelEx::changePos, this, [this](int a, int b) { OnChangePos(a, b); });
    }

    // The check column's "√", then `labels` translated in `context`.
    static QStringList Headers(const char* context, std::initializer_list<const char*> labels)
    {
        QStringList headers{QStringLiteral("\u221A")};
        for (const char* label : labels)
            headers << QCoreApplication::translate(context, label);
        return headers;
    }

    int rowCount(const QModelIndex& parent = QModelIndex()) const override
    {
        return parent.isValid() || !m_records ? 0 : m_records->size();
    }

    int columnCount(const QModelIndex& parent = QModelIndex()) const override
    {
        return parent.isValid() ? 0 : m_headerLabels.size();
    }

    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override
    {
        const Record* record = index.isValid() ? RecordAt(index.row()) : nullptr;
        if (!record)
            return QVariant();
        const Column* column = ColumnAt(index.column());
        switch (role) {
        case TEXT_ROLE:
            if (column && column->painted)
                return QString();
            return TextOf(*record, index.column());
        case Qt::ToolTipRole:
            if (m_textTips)
                return column && column->painted ? QVariant(QString())
                                                 : TextOf(*record, index.column());
            break;
        case Qt::DecorationRole:
            if (column && column->decoration)
                return column->decoration(*record);
            break;
        case Qt::ForegroundRole:
            if (m_rowColor)
                return m_rowColor(*record);
            break;
        case Qt::UserRole: return qlonglong(m_id(*record));
        default: break;
        }
        return ModelEx::data(index, role);
    }

    qint64 RowId(int row) const override
    {
        const Record* record = RecordAt(row);
        return record ? m_id(*record) : -1;
    }

    // The record of a row; null past the list.
    const Record* RecordAt(int row) const
    {
        if (!m_records || row < 0 || row >= m_records->size())
            return nullptr;
        return &m_records->at(row);
    }

    // A cell's text as the operator reads it, a painted column's included.
    QString CellTextAt(int row, int column) const
    {
        const Record* record = RecordAt(row);
        return record ? TextOf(*record, column).toString() : QString();
    }

    // The text colour of a record's row; the base's colour when none.
    void SetRowColor(std::function<QColor(const Record& record)> color)
    {
        m_rowColor = std::move(color);
    }

    // The cells' texts as their tool tips too.
    void SetTextToolTips(bool on) { m_textTips = on; }

    // A condition beside the keyword: rows whose record fails it are hidden.
    // Applied at once.
    void SetRowCondition(std::function<bool(const Record& record)> shown)
    {
        m_condition = std::move(shown);
        SetFilter(GetFilterKeyword());
    }

    // A press on the check column's header: every shown row checked unless
    // all of them were, then none; hidden rows end unchecked either way.
    void ToggleCheckAll()
    {
        const bool all = IsAllChecked();
        ClearChecked();
        if (!all)
            slotSetAllChecked(true);
        RefreshModel();
    }

    void OnChangePos(int a, int b)
    {
        if (m_records && a >= 0 && b >= 0 && a < m_records->size() && b < m_records->size())
            m_records->swapItemsAt(a, b);
    }

protected:
    QString SortText(int row, int column) const override { return CellTextAt(row, column); }

    bool RowShown(int row, const QString& keyword) const override
    {
        const Record* record = RecordAt(row);
        if (!record || (m_condition && !m_condition(*record)))
            return false;
        for (int column = 0; column < columnCount(); ++column)
            if (TextOf(*record, column).toString().contains(keyword, Qt::CaseInsensitive))
                return true;
        return false;
    }

private:
    const Column* ColumnAt(int column) const
    {
        return column >= 0 && column < m_columns.size() ? &m_columns.at(column) : nullptr;
    }

    QVariant TextOf(const Record& record, int column) const
    {
        if (m_text)
            return m_text(record, column);
        const Column* c = ColumnAt(column);
        return c && c->text ? c->text(record) : QString();
    }

    QList<Record>* m_records;
    RecordId m_id;
    CellText m_text;
    Columns m_columns;
    std::function<QColor(const Record&)> m_rowColor;
    std::function<bool(const Record&)> m_condition;
    bool m_textTips = false;
};
