#include "dialog_ex.h"

#include "common/window_placement.h"
#include "dialog_title.h"
#include "skin/style_sheet.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>

DialogEx::DialogEx(QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("DialogBK"));
    // A dialog the window manager knows, transient for its parent: it stacks
    // above the parent and keeps there. A window that bypasses the manager was
    // buried by the next window it raised, and buried the file dialogs it opened.
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    // Its position, and so the place of what opens over it, is the real one.
    WindowPlacement::KeepAskedPositions();
    setContentsMargins(nBorder, nBorder, nBorder, nBorder);
    // Without tracking, plain hover never reaches the dialog and the border
    // zone under the cursor would never be found.
    setMouseTracking(true);
    pTitle = new DialogTitle(this);
    pTitle->move(nBorder, nBorder);
    connect(pTitle, &DialogTitle::maxWdtSig, this, &DialogEx::OnMaxWindow);
    connect(pTitle, &DialogTitle::closeWdtSig, this, &DialogEx::OnCloseWindow);
}

DialogEx::~DialogEx()
{
    delete pTitle;
}

void DialogEx::SetTitle(const QString& text)
{
    // Showing the dialog puts its window title on the bar: the two are kept
    // one text, or a dialog titled here alone shows an empty bar.
    setWindowTitle(text);
    pTitle->SetTitle(text);
}

void DialogEx::SetResizable(bool resizable)
{
    bResizable = resizable;
    pTitle->SetMaxButtonVisible(false);
}

void DialogEx::SetCloseButtonHidden(bool hidden)
{
    pTitle->SetCloseButtonHidden(hidden);
}

void DialogEx::OnMaxWindow()
{
    if (bResizable) {
        bMaximized = !bMaximized;
        if (!bMaximized) {
            setContentsMargins(nBorder, nBorder, nBorder, nBorder);
            showNormal();
            setGeometry(normalGeometry);
            pTitle->bMaximized = false;
            pTitle->SetMaxChecked(false);
        } else {
            normalGeometry = geometry();
            setContentsMargins(0, 0, 0, 0);
            showMaximized();
            pTitle->bMaximized = true;
            pTitle->SetMaxChecked(true);
        }
    }
    repaint();
}

void DialogEx::OnCloseWindow()
{
    // Leave it normal, so that it opens in its normal geometry next time.
    if (bMaximized)
        OnMaxWindow();
    emit sigCloseGuideDialog();
    reject();
}

void DialogEx::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    bPressed = true;
    pressPos = event->globalPos();
}

void DialogEx::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        bPressed = false;
}

void DialogEx::leaveEvent(QEvent*)
{
    setCursor(Qt::ArrowCursor);
}

int DialogEx::EdgeAt(const QPoint& g) const
{
    const QPoint tl = mapToGlobal(QPoint(0, 0));
    const QPoint br = mapToGlobal(QPoint(width() - 1, height() - 1));
    const int b = nBorder;
    const bool left = g.x() >= tl.x() + b - 3 && g.x() <= tl.x() + b + 3;
    const bool right = g.x() >= br.x() - b - 3 && g.x() <= br.x() - b + 3;
    const bool top = g.y() >= tl.y() + b - 3 && g.y() <= tl.y() + b + 3;
    const bool bottom = g.y() >= br.y() - b - 3 && g.y() <= br.y() - b + 3;
    if (left && top)
        return EDGE_TOP_LEFT;
    if (right && bottom)
        return EDGE_BOTTOM_RIGHT;
    if (left && bottom)
        return EDGE_BOTTOM_LEFT;
    if (right && top)
        return EDGE_TOP_RIGHT;
    if (left)
        return EDGE_LEFT;
    if (right)
        return EDGE_RIGHT;
    if (top)
        return EDGE_TOP;
    if (bottom)
        return EDGE_BOTTOM;
    return EDGE_NONE;
}

void DialogEx::mouseMoveEvent(QMouseEvent* event)
{
    if (pTitle->bMaximized)
        return;
    const QPoint g = event->globalPos();
    if (!bPressed) {
        nEdge = EdgeAt(g);
        if (minimumSize() == maximumSize() || !bResizable)
            nEdge = EDGE_NONE;
        static const Qt::CursorShape shapes[] = {
            Qt::SizeVerCursor,   Qt::SizeVerCursor,   Qt::SizeHorCursor,   Qt::SizeHorCursor,
            Qt::SizeFDiagCursor, Qt::SizeBDiagCursor, Qt::SizeBDiagCursor, Qt::SizeFDiagCursor};
        setCursor(nEdge >= 0 && nEdge <= 7 ? shapes[nEdge] : Qt::ArrowCursor);
        return;
    }
    if (nEdge == EDGE_NONE)
        return;

    const QPoint tl = mapToGlobal(QPoint(0, 0));
    const QPoint br = mapToGlobal(QPoint(width() - 1, height() - 1));
    const int b = nBorder;
    int left = tl.x(), right = br.x(), top = tl.y(), bottom = br.y();
    if (nEdge == EDGE_LEFT || nEdge == EDGE_TOP_LEFT || nEdge == EDGE_BOTTOM_LEFT)
        left = g.x() - b;
    if (nEdge == EDGE_RIGHT || nEdge == EDGE_TOP_RIGHT || nEdge == EDGE_BOTTOM_RIGHT)
        right = g.x() + b;
    if (nEdge == EDGE_TOP || nEdge == EDGE_TOP_LEFT || nEdge == EDGE_TOP_RIGHT)
        top = g.y() - b;
    if (nEdge == EDGE_BOTTOM || nEdge == EDGE_BOTTOM_LEFT || nEdge == EDGE_BOTTOM_RIGHT)
        bottom = g.y() + b;
    // A left or top edge stops where the size would reach a limit.
    const int w = right - left + 1;
    if (w >= maximumWidth() || w <= minimumWidth())
        left = tl.x();
    const int h = bottom - top + 1;
    if (h >= maximumHeight() || h <= minimumHeight())
        top = tl.y();
    resize(right - left + 1, bottom - top + 1);
    move(left, top);
}

void DialogEx::paintEvent(QPaintEvent*)
{
    QPainterPath path;
    path.setFillRule(Qt::WindingFill);
    if (bMaximized)
        path.addRect(0, 0, width(), height());
    else
        path.addRect(nBorder, nBorder, width() - 2 * nBorder, height() - 2 * nBorder);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.fillPath(path, QBrush(StyleSheet::GetInstance()->GetColor(StyleId::COLOR_620)));
}

void DialogEx::resizeEvent(QResizeEvent* event)
{
    if (bMaximized)
        pTitle->setGeometry(0, 0, width(), kTitleHeight);
    else
        pTitle->setGeometry(nBorder, nBorder, width() - 2 * nBorder, kTitleHeight);
    QDialog::resizeEvent(event);
}

void DialogEx::showEvent(QShowEvent* event)
{
    SetTitle(windowTitle());
    // A title wider than the dialog would be cut: the dialog grows to it
    // where its maximum width lets it.
    const int need = pTitle->sizeHint().width() + 2 * nBorder;
    if (width() < need && need <= maximumWidth())
        resize(need, height());
    activateWindow();
    if (sizePolicy().horizontalPolicy() == QSizePolicy::Fixed || minimumSize() == maximumSize()) {
        bResizable = false;
        pTitle->SetMaxButtonVisible(false);
    }
    // Centred on the parent's window the first time, unless placed by its
    // caller; a frameless dialog gets no placement from the toolkit.
    if (!testAttribute(Qt::WA_Moved))
        WindowPlacement::CentreOn(this, parentWidget());
    QWidget::showEvent(event);
}

#include "moc_dialog_ex.cpp"
