#pragma once

// The tables of the three device lists (encoding, decoding, access control):
// one model over the page's device list with check marks kept by device id,
// a keyword filter over the cell texts (the status column by its status
// text), sorting with the addresses in IPv4 order, and a delegate that paints
// each device's status as a coloured mark and text.

#include "svc_beans_device.h"
#include "svc_types.h"
#include "widgets/model_ex.h"
#include "widgets/record_table_model.h"
#include "widgets/tableview_ex.h"

#include <QList>
#include <QVector>

class DevTableModel : public RecordTableModel<CDeviceBean>
{
    Q_OBJECT
public:
    enum Column {
        COL_CHECK,
        COL_NAME,
        COL_ADDRESS,
        COL_STATUS,
        COL_MODEL,
        COL_CONFIG,
        COL_VERSION,
        COL_OPERATION
    };

    // columns: what each column shows, in order; labels: their header texts
    // (the check column's label is "√").
    DevTableModel(TableViewEx* view, QList<CDeviceBean>* devices, const QVector<Column>& columns,
                  const QStringList& labels, QObject* parent = nullptr);

    // The column that shows the status, -1 when none.
    int StatusColumn() const { return m_columns.indexOf(COL_STATUS); }
    const CDeviceBean* DeviceAt(int row) const { return RecordAt(row); }
    // The status text of a row: "Online", "Online(bind alarm fail)" or
    // "Offline(%1)".
    QString StatusTextOf(int row) const;

    // Drops the marks of devices no longer listed.
    void PruneChecked();

    static bool IsOnline(int status) { return SvcIsOnlineStatus(status); }
    // A device's status as the lists read it.
    static QString StatusTextOf(const CDeviceBean& device);
    // A device's configuration text in the current language: the library
    // writes a camera's count of channels in English ("4 channel(s)").
    static QString ConfigTextOf(const std::string& config);

private:
    QVector<Column> m_columns;
};

class EncodeDevModelEx : public DevTableModel
{
    Q_OBJECT
public:
    EncodeDevModelEx(TableViewEx* view, QList<CDeviceBean>* devices, QObject* parent = nullptr);
};

class DecoderDevModelEx : public DevTableModel
{
    Q_OBJECT
public:
    DecoderDevModelEx(TableViewEx* view, QList<CDeviceBean>* devices, QObject* parent = nullptr);
};

class AccessDevModelEx : public DevTableModel
{
    Q_OBJECT
public:
    AccessDevModelEx(TableViewEx* view, QList<CDeviceBean>* devices, QObject* parent = nullptr);
};

// Paints the status cell: a mark 20 px from the cell's left edge in the
// status colour and the status text beside it.
class DevStatusDelegate : public NoFocusDelegate
{
    Q_OBJECT
public:
    enum Mark { ROUND_DOT, SQUARE };
    DevStatusDelegate(TableViewEx* view, DevTableModel* model, Mark mark, bool elide,
                      QObject* parent = nullptr);

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;

    // The text as painted into a cell of that width (elided when asked).
    QString ShownText(const QString& text, const QFontMetrics& metrics, int cellWidth) const;

private:
    DevTableModel* m_pModel;
    Mark m_mark;
    bool m_bElide;
};

class DecodeDelegate : public DevStatusDelegate
{
    Q_OBJECT
public:
    DecodeDelegate(TableViewEx* view, DevTableModel* model, QObject* parent = nullptr)
        : DevStatusDelegate(view, model, ROUND_DOT, true, parent)
    {}
};

class DecoderDevDelegate : public DevStatusDelegate
{
    Q_OBJECT
public:
    DecoderDevDelegate(TableViewEx* view, DevTableModel* model, QObject* parent = nullptr)
        : DevStatusDelegate(view, model, SQUARE, false, parent)
    {}
};

class AccessDelegate : public DevStatusDelegate
{
    Q_OBJECT
public:
    AccessDelegate(TableViewEx* view, DevTableModel* model, QObject* parent = nullptr)
        : DevStatusDelegate(view, model, ROUND_DOT, true, parent)
    {}
};
