#pragma once

#include <QFont>
#include <QHash>
#include <QHeaderView>
#include <QList>
#include <QPair>
#include <QRect>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QVector>

#include <memory>

class QTextLayout;

// The operation buttons of table views; each has one signal.
enum TABLEVIEW_OPERAT_TYPE : int {
    OPERAT_EDIT = 0,
    OPERAT_CONFIG = 1,
    OPERAT_REMOTE = 2,
    OPERAT_RESTART = 3,
    OPERAT_UP = 4,
    OPERAT_DOWN = 5,
    OPERAT_BOTTOM = 6,
    OPERAT_TOP = 7,
    OPERAT_DELETE = 8,
    OPERAT_PLAY = 9,
    OPERAT_RESUME = 10,
    OPERAT_STOP = 11,
    OPERAT_OPEN_FOLDER = 12,
    OPERAT_DELETE2 = 13
};
Q_DECLARE_METATYPE(TABLEVIEW_OPERAT_TYPE)

// The table view of every record list: whole-row selection that the check
// column follows, a hover row, and an optional column of picture buttons that
// light up under the mouse and emit one signal each.
class TableViewEx : public QTableView
{
    Q_OBJECT
public:
    explicit TableViewEx(QWidget* parent = nullptr);
    ~TableViewEx() override;

    void setModel(QAbstractItemModel* model) override;
    // Lays the rows out at once where a model reset left that for a later
    // turn: the table is then painted once for the reset, not again when the
    // later layout runs.
    void LayOutRowsNow() { executeDelayedItemsLayout(); }

    void SetCheckable(bool on);
    bool IsCheckable() const { return m_checkable; }
    void SetOperationButtons(const QList<TABLEVIEW_OPERAT_TYPE>& types, int column);
    QList<TABLEVIEW_OPERAT_TYPE> GetOperationTypes() const { return m_operationTypes; }
    int GetOperationColumn() const { return m_operationColumn; }
    int GetButtonSize() const { return m_buttonSize; }
    int GetButtonState(int row, int button) const;
    int GetHoverRow() const { return m_hoverRow; }
    // Where button i of an operation cell lies.
    QRect ButtonRect(const QRect& cell, int button) const;

    void EmitOperationSignal(TABLEVIEW_OPERAT_TYPE type);
    static QString GetOperationPicture(TABLEVIEW_OPERAT_TYPE type, int state);
    void SetOperationCellRect(const QRect& cell, const QModelIndex& index);

signals:
    void mouse_over_reset();
    void sigDevEdit();
    void sigOpenCfgDlg();
    void sigRemote();
    void sigRestart();
    void sigItemUp();
    void sigItemDown();
    void sigItemBottom();
    void sigItemTop();
    void sigItemDelete();
    void sigPlayfile();
    void sigStartDownload();
    void sigStopDownload();
    void sigOpenfile();

public slots:
    void onHeaderClicked(int section);
    QString GetTipText(TABLEVIEW_OPERAT_TYPE type);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    // Check marks equal the selected rows (optionally leaving hidden rows out).
    void SyncChecksToSelection(bool skipHidden);

    QList<TABLEVIEW_OPERAT_TYPE> m_operationTypes;
    QVector<QVector<int>> m_buttonStates;
    bool m_checkable = true;
    int m_hoverRow = -1;
    int m_operationColumn = -1;
    QList<QRect> m_cellRects;
    int m_buttonSize = 24;
};

// Horizontal header that paints a check-all box in section 0 when that
// section's text is empty, and toggles it on a click.
class TableViewHeaderEx : public QHeaderView
{
    Q_OBJECT
public:
    explicit TableViewHeaderEx(Qt::Orientation orientation, QWidget* parent = nullptr);

    // Makes a new header the view's horizontal header, with the record lists'
    // look: clickable sections aligned left, the last one stretched.
    static TableViewHeaderEx* Install(QTableView* view);

    bool IsChecked() const { return m_checked; }

public slots:
    void setbCheckedType(bool checked);

protected:
    bool event(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const override;

private:
    bool HasCheckBox() const;

    bool m_pressed = false;
    bool m_checked = false;
    bool m_hover = false;
};

// Cell delegate of the record lists: no focus frame, selected rows keep their
// text colour, a separator under each cell, the text of the model's text role
// and, for its view, the operation buttons.
class NoFocusDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    explicit NoFocusDelegate(QObject* parent = nullptr);

    void SetView(TableViewEx* view) { m_view = view; }

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    // A cell whose text its column cuts shows the whole text in its tool tip.
    bool helpEvent(QHelpEvent* event, QAbstractItemView* view, const QStyleOptionViewItem& option,
                   const QModelIndex& index) override;

protected:
    // The text of a cell, left aligned and centred vertically as drawText
    // puts it, cut with an ellipsis when it does not fit; its layout is kept
    // per text and width until the font or the direction changes.
    void DrawCellText(QPainter* painter, const QRect& area, const QString& text) const;

    int m_rowHeight = 100;
    TableViewEx* m_view = nullptr;

private:
    struct CellText
    {
        std::shared_ptr<QTextLayout> layout;
        qreal height = 0;
        qreal width = 0;
    };
    const CellText& LaidOut(const QFont& font, Qt::LayoutDirection direction, const QString& text,
                            int width) const;

    static constexpr int kCellTextsKept = 1024;
    using CellKey = QPair<QString, int>;
    mutable QHash<CellKey, CellText> m_cellTexts;
    mutable QFont m_cellFont;
    mutable Qt::LayoutDirection m_cellDirection = Qt::LeftToRight;
};
