#pragma once

// A table model over a list of library records that its page owns: one row a
// record, the cells' texts from the page, check marks by the record's id, and
// the rows' order kept in the list when the table sorts.

#include "widgets/model_ex.h"

#include <QCoreApplication>
#include <QList>

#include <initializer_list>

#include <functional>
#include <utility>

template<typename Record> class RecordTableModel : public ModelEx
{
public:
    // A cell's text under TEXT_ROLE; column 0 is the check column.
    using CellText = std::function<QVariant(const Record& record, int column)>;
    using RecordId = std::function<qint64(const Record& record)>;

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
        return parent.isValid() ? 0 : m_records->size();
    }

    int columnCount(const QModelIndex& parent = QModelIndex()) const override
    {
        return parent.isValid() ? 0 : m_headerLabels.size();
    }

    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override
    {
        if (!index.isValid() || index.row() >= m_records->size())
            return QVariant();
        if (role == TEXT_ROLE)
            return m_text(m_records->at(index.row()), index.column());
        return ModelEx::data(index, role);
    }

    qint64 RowId(int row) const override
    {
        return row >= 0 && row < m_records->size() ? m_id(m_records->at(row)) : -1;
    }

    void OnChangePos(int a, int b)
    {
        if (a >= 0 && b >= 0 && a < m_records->size() && b < m_records->size())
            m_records->swapItemsAt(a, b);
    }

private:
    QList<Record>* m_records;
    RecordId m_id;
    CellText m_text;
};
