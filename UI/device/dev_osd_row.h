#pragma once

// One line of the OSD page's content table: its number, the overlay area it
// belongs to and its content (a content type the device offers, or a custom
// text). The row creates the three cell widgets, which pass to the table;
// the page owns the row object itself and reads its widgets directly.

#include "widgets/combo_box_ex.h"

#include <QLineEdit>
#include <QObject>
#include <QString>

class QMouseEvent;
class QTableWidgetItem;
class QWheelEvent;

// A list box that reports every press before handling it, and ignores the
// wheel so that scrolling the table never changes a row by accident.
class CustomComboBox : public CustomBaseComboBox
{
    Q_OBJECT
public:
    explicit CustomComboBox(QWidget* parent = nullptr);

signals:
    void pressed();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
};

// A line edit that reports every press before handling it.
class CustomLineEdit : public QLineEdit
{
    Q_OBJECT
public:
    explicit CustomLineEdit(QWidget* parent = nullptr);

signals:
    void pressed();

protected:
    void mousePressEvent(QMouseEvent* event) override;
};

class TableRowDataOsd : public QObject
{
    Q_OBJECT
public:
    // Type code of a line with its own text.
    static constexpr int kCustomType = 1;

    explicit TableRowDataOsd(quint64 rowIndex);
    ~TableRowDataOsd() override;

    // The position list: a blank item (-1), then "Area1" ... for count areas.
    void SetAreaList(unsigned count);
    // The content list: one item per known code (1-24), in the given order.
    void SetContentTypes(const int* codes, unsigned count);
    void Clear();

    // The text of a content-type code, empty for an unknown one.
    static QString ContentTypeText(int code);

    QTableWidgetItem* numberItem = nullptr;
    CustomComboBox* positionList = nullptr;
    CustomComboBox* contentList = nullptr;
    CustomLineEdit* contentEdit = nullptr;
    QString storedText;
    const quint64 rowIndex;

signals:
    void signalSelectRow(int row);
    void signalContentChanged();

public slots:
    void onRowPressed();
    void slotContentChanged();
    void onContentEdited();

private:
    bool IsItemText(const QString& text) const;

    QMetaObject::Connection m_contentConnection;
};
