#include "device/dev_osd_row.h"

#include <QCoreApplication>
#include <QListView>
#include <QMouseEvent>
#include <QTableWidgetItem>
#include <QWheelEvent>

namespace {

const char* const kContentTypes[] = {
    QT_TRANSLATE_NOOP("TableRowDataOsd", "<Custom>"),
    QT_TRANSLATE_NOOP("TableRowDataOsd", "<Date & Time>"),
    QT_TRANSLATE_NOOP("TableRowDataOsd", "<PTZ Controller>"),
    QT_TRANSLATE_NOOP("TableRowDataOsd", "<PTZ Coordinates>"),
    QT_TRANSLATE_NOOP("TableRowDataOsd", "<Patrol>"),
    QT_TRANSLATE_NOOP("TableRowDataOsd", "<Zoom>"),
    QT_TRANSLATE_NOOP("TableRowDataOsd", "<Preset>"),
    QT_TRANSLATE_NOOP("TableRowDataOsd", "<Alarm>"),
    QT_TRANSLATE_NOOP("TableRowDataOsd", "<Encode>"),
    QT_TRANSLATE_NOOP("TableRowDataOsd", "<Serial Port>"),
    QT_TRANSLATE_NOOP("TableRowDataOsd", "<Direction>"),
    QT_TRANSLATE_NOOP("TableRowDataOsd", "<Name>"),
    QT_TRANSLATE_NOOP("TableRowDataOsd", "<Debug>"),
    QT_TRANSLATE_NOOP("TableRowDataOsd", "<People Counting>"),
    QT_TRANSLATE_NOOP("TableRowDataOsd", "<Network Port>"),
    QT_TRANSLATE_NOOP("TableRowDataOsd", "<Time>"),
    QT_TRANSLATE_NOOP("TableRowDataOsd", "<Date>"),
    QT_TRANSLATE_NOOP("TableRowDataOsd", "<Smart Content>"),
    QT_TRANSLATE_NOOP("TableRowDataOsd", "<Battery>"),
    QT_TRANSLATE_NOOP("TableRowDataOsd", "<Scroll OSD>"),
    QT_TRANSLATE_NOOP("TableRowDataOsd", "<Picture Overlay>"),
    QT_TRANSLATE_NOOP("TableRowDataOsd", "<Vehicle Flow>"),
    QT_TRANSLATE_NOOP("TableRowDataOsd", "<Non-Vehicle Flow>"),
    QT_TRANSLATE_NOOP("TableRowDataOsd", "<Pedestrian Flow>"),
};
constexpr int kTypeCount = int(sizeof kContentTypes / sizeof kContentTypes[0]);

} // namespace

CustomComboBox::CustomComboBox(QWidget* parent)
    : CustomBaseComboBox(parent)
{}

void CustomComboBox::mousePressEvent(QMouseEvent* event)
{
    emit pressed();
    CustomBaseComboBox::mousePressEvent(event);
}

void CustomComboBox::wheelEvent(QWheelEvent* event)
{
    event->accept();
}

CustomLineEdit::CustomLineEdit(QWidget* parent)
    : QLineEdit(parent)
{}

void CustomLineEdit::mousePressEvent(QMouseEvent* event)
{
    emit pressed();
    QLineEdit::mousePressEvent(event);
}

TableRowDataOsd::TableRowDataOsd(quint64 row)
    : QObject(nullptr)
    , rowIndex(row)
{
    numberItem = new QTableWidgetItem;
    contentList = new CustomComboBox;
    contentList->setView(new QListView(contentList));
    contentEdit = new CustomLineEdit;
    contentEdit->setObjectName(QStringLiteral("NoBorderLineEdit"));
    positionList = new CustomComboBox;
    positionList->setView(new QListView(positionList));

    connect(positionList, &CustomComboBox::pressed, this, &TableRowDataOsd::onRowPressed);
    contentList->setEditable(true);
    contentList->setInsertPolicy(QComboBox::NoInsert);
    contentList->setLineEdit(contentEdit);
    // What the operator types stays as typed: the list neither completes it
    // nor turns a finished text into one of its items; the row decides.
    contentList->setCompleter(nullptr);
    disconnect(contentEdit, &QLineEdit::editingFinished, contentList, nullptr);
    connect(contentEdit, &CustomLineEdit::pressed, this, &TableRowDataOsd::onRowPressed);
    connect(contentEdit, &QLineEdit::editingFinished, this, &TableRowDataOsd::onContentEdited);
    connect(contentList, &CustomComboBox::pressed, this, &TableRowDataOsd::onRowPressed);
    m_contentConnection = connect(contentList, QOverload<int>::of(&QComboBox::currentIndexChanged),
                                  this, &TableRowDataOsd::slotContentChanged);
}

// The widgets belong to the table they were placed in.
TableRowDataOsd::~TableRowDataOsd() = default;

QString TableRowDataOsd::ContentTypeText(int code)
{
    if (code < 1 || code > kTypeCount)
        return QString();
    return QCoreApplication::translate("TableRowDataOsd", kContentTypes[code - 1]);
}

void TableRowDataOsd::SetAreaList(unsigned count)
{
    positionList->clear();
    positionList->addItem(QString(), -1);
    for (unsigned d = 0; d < count; ++d)
        positionList->addItem(tr("Area%1").arg(d + 1), int(d));
}

void TableRowDataOsd::SetContentTypes(const int* codes, unsigned count)
{
    disconnect(m_contentConnection);
    contentList->clear();
    for (unsigned i = 0; i < count; ++i) {
        const QString text = ContentTypeText(codes[i]);
        if (!text.isEmpty())
            contentList->addItem(text, codes[i]);
    }
    m_contentConnection = connect(contentList, QOverload<int>::of(&QComboBox::currentIndexChanged),
                                  this, &TableRowDataOsd::slotContentChanged);
}

void TableRowDataOsd::Clear()
{
    positionList->clear();
    contentList->clear();
    contentList->setCurrentIndex(-1);
}

bool TableRowDataOsd::IsItemText(const QString& text) const
{
    for (int i = 0; i < contentList->count(); ++i)
        if (contentList->itemText(i) == text)
            return true;
    return false;
}

void TableRowDataOsd::onRowPressed()
{
    emit signalSelectRow(int(rowIndex));
}

void TableRowDataOsd::slotContentChanged()
{
    const int index = contentList->currentIndex();
    if (index < 0)
        return;
    if (contentList->itemData(index).toInt() == kCustomType) {
        // A custom text is sent when its editing is finished, not here.
        contentList->setCurrentIndex(-1);
        if (!IsItemText(storedText))
            contentEdit->setText(storedText);
        return;
    }
    storedText = contentList->itemText(index);
    emit signalContentChanged();
}

void TableRowDataOsd::onContentEdited()
{
    const QString text = contentList->currentText();
    if (text == storedText)
        return;
    storedText = text;
    const bool customFirst = contentList->count() > 0
                             && contentList->itemData(0).toInt() == kCustomType;
    if (!(IsItemText(text) && customFirst)) {
        contentList->setCurrentIndex(-1);
        contentEdit->setText(storedText);
    }
    emit signalContentChanged();
}

#include "moc_dev_osd_row.cpp"
