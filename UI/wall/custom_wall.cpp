#include "wall/custom_wall.h"

#include "dialogs/pop_info.h"
#include "dialogs/pop_msg.h"
#include "skin/txt_rc.h"
#include "widgets/custom_btn.h"
#include "widgets/line_edit_ex.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

CustomWall::CustomWall(int rows, int cols, int maxRows, int maxCols, QWidget* parent)
    : DialogEx(parent)
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("CustomWall"));
    resize(300, 243);
    setWindowTitle(tr("Custom"));
    SetTitle(tr("Custom"));
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 22, 0, 0);
    outer->addStretch();
    auto* row = new QHBoxLayout;
    const QMargins m = row->contentsMargins();
    row->setContentsMargins(20, m.top(), 20, m.bottom());
    auto* form = new QFormLayout;
    form->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
    form->setHorizontalSpacing(55);
    form->setVerticalSpacing(18);
    oRow = new CustomEdit(this);
    oRow->setObjectName(QStringLiteral("oRow"));
    oRow->setFixedWidth(160);
    oCol = new CustomEdit(this);
    oCol->setObjectName(QStringLiteral("oCol"));
    oCol->setFixedWidth(160);
    form->addRow(new QLabel(tr("Row"), this), oRow);
    form->addRow(new QLabel(tr("Column"), this), oCol);
    row->addLayout(form);
    outer->addLayout(row);
    outer->addStretch();
    auto* bar = new QFrame(this);
    bar->setObjectName(QStringLiteral("BottomFrame"));
    auto* buttons = new QHBoxLayout(bar);
    buttons->setContentsMargins(10, 8, 10, 8);
    buttons->addStretch();
    btnOk = new CustomMainBtn(bar);
    btnOk->setObjectName(QStringLiteral("btnOk"));
    btnCancel = new CustomComBtn(bar);
    btnCancel->setObjectName(QStringLiteral("btnCancel"));
    btnCancel->setText(tr("Cancel"));
    buttons->addWidget(btnOk);
    buttons->addWidget(btnCancel);
    outer->addWidget(bar);
    QMetaObject::connectSlotsByName(this);

    oRow->SetNumberRange(quint64(qMax(1, maxRows)), 1);
    oCol->SetNumberRange(quint64(qMax(1, maxCols)), 1);
    btnOk->setText(tr("OK"));
    SetDefaultButton(btnOk);
    oCol->setText(QString::number(cols));
    oRow->setText(QString::number(rows));
}

CustomWall::~CustomWall() = default;

void CustomWall::GetRowCol(int& rows, int& cols) const
{
    rows = oRow->text().toInt();
    cols = oCol->text().toInt();
}

void CustomWall::on_btnOk_clicked()
{
    if (oRow->text().isEmpty() || oCol->text().isEmpty()) {
        PopInfo::GetInstance()->ShowMsg(PopMsg(0, tr("The row or column cannot be empty.")));
        return;
    }
    accept();
}

void CustomWall::on_btnCancel_clicked()
{
    reject();
}

WallCustomGrid::WallCustomGrid(QWidget* parent)
    : QFrame(parent)
{}

void WallCustomGrid::paintEvent(QPaintEvent* event)
{
    m_geometry = geometry();
    const int x1 = m_geometry.left();
    const int y1 = m_geometry.top();
    const int x2 = m_geometry.right();
    const int y2 = m_geometry.bottom();
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing, false);
        painter.setPen(QPen(QColor(QStringLiteral("#333333")), 1, Qt::SolidLine));
        painter.drawLine(x1, y1, x2, y1);
        painter.drawLine(x1, y2, x2, y2);
        painter.drawLine(x1, y1, x1, y2);
        painter.drawLine(x2, y1, x2, y2);
    }
    QFrame::paintEvent(event);
}

WallCustomScreen::WallCustomScreen(QWidget* parent)
    : QWidget(parent)
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("WallCustomScreen"));
    resize(389, 281);
    setMouseTracking(true);
    auto* layout = new QVBoxLayout(this);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* frame = new WallCustomGrid(this);
    frame->setObjectName(QStringLiteral("frame"));
    frame->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    frame->setMouseTracking(true);
    frame->setFrameShape(QFrame::NoFrame);
    frame->setFrameShadow(QFrame::Plain);
    auto* inner = new QVBoxLayout(frame);
    inner->setSpacing(0);
    inner->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(frame);
    setWindowFlags(Qt::FramelessWindowHint);
    setAttribute(Qt::WA_TranslucentBackground);
}

WallCustomScreen::~WallCustomScreen() = default;

void WallCustomScreen::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    m_geometry = geometry();
}

void BringToFront(WallCustomScreen* screen)
{
    if (!screen)
        return;
    const bool maximised = screen->windowState() & Qt::WindowMaximized;
    screen->setWindowState(Qt::WindowMinimized);
    screen->setWindowState(maximised ? Qt::WindowActive | Qt::WindowMaximized : Qt::WindowActive);
    screen->setGeometry(screen->RememberedGeometry());
    screen->raise();
}

#include "moc_custom_wall.cpp"
