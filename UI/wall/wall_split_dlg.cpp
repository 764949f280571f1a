#include "wall/wall_split_dlg.h"

#include "dialogs/pop_info.h"
#include "dialogs/pop_msg.h"
#include "skin/txt_rc.h"
#include "widgets/custom_btn.h"

#include "service_manager.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>

WallSplitDlg::WallSplitDlg(CVideoWallScene& scene, int mode, QWidget* parent)
    : DialogEx(parent)
    , m_mode(mode)
{
    setObjectName(QStringLiteral("WallSplitDlg"));
    setWindowTitle(tr("Splice Screens"));
    SetTitle(tr("Splice Screens"));
    resize(640, 460);
    CVideoWallInfo wall;
    CServiceManager::GetInstance()->VideoWallGetWall(scene.lWallId, wall);
    m_cols = qMax(1, wall.nCols);
    m_rows = qMax(1, wall.nRows);
    // Windows of the scene that cover whole screens start as spliced areas.
    for (const CVideoWallSceneWndBean& w : scene.listWnd) {
        const QRect r = w.rcPos;
        if (r.left() % WALL_SCREEN_UNITS || r.top() % WALL_SCREEN_UNITS
            || (r.right() + 1) % WALL_SCREEN_UNITS || (r.bottom() + 1) % WALL_SCREEN_UNITS)
            continue;
        const QRect cells(r.left() / WALL_SCREEN_UNITS, r.top() / WALL_SCREEN_UNITS,
                          r.width() / WALL_SCREEN_UNITS, r.height() / WALL_SCREEN_UNITS);
        if (cells.width() * cells.height() > 1 && QRect(0, 0, m_cols, m_rows).contains(cells))
            m_areas.append(cells);
    }

    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(20, 45, 20, 20);
    outer->setSpacing(10);
    auto* hint = new QLabel(tr("Select the screens to join, then click Splice."), this);
    outer->addWidget(hint);
    m_grid = new QTableWidget(m_rows, m_cols, this);
    m_grid->setObjectName(QStringLiteral("oSplitGrid"));
    m_grid->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    m_grid->verticalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    m_grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_grid->setSelectionMode(QAbstractItemView::ContiguousSelection);
    outer->addWidget(m_grid, 1);
    auto* row = new QHBoxLayout;
    btnSplice = new CustomComBtn(this);
    btnSplice->setObjectName(QStringLiteral("btnSplice"));
    btnSplice->setText(tr("Splice"));
    btnUnsplice = new CustomComBtn(this);
    btnUnsplice->setObjectName(QStringLiteral("btnUnsplice"));
    btnUnsplice->setText(tr("Cancel Splicing"));
    auto* ok = new CustomMainBtn(this);
    ok->setObjectName(QStringLiteral("btnOK"));
    ok->setText(tr("OK"));
    auto* cancel = new CustomComBtn(this);
    cancel->setObjectName(QStringLiteral("btnCancel"));
    cancel->setText(tr("Cancel"));
    row->addWidget(btnSplice);
    row->addWidget(btnUnsplice);
    row->addStretch();
    row->addWidget(ok);
    row->addWidget(cancel);
    outer->addLayout(row);
    SetDefaultButton(ok);
    connect(btnSplice, &QPushButton::clicked, this, [this] { SpliceSelection(); });
    connect(btnUnsplice, &QPushButton::clicked, this, &WallSplitDlg::UnspliceSelection);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    Redraw();
}

QRect WallSplitDlg::SelectedCells() const
{
    QRect sel;
    for (const QTableWidgetSelectionRange& r : m_grid->selectedRanges())
        sel |= QRect(QPoint(r.leftColumn(), r.topRow()), QPoint(r.rightColumn(), r.bottomRow()));
    return sel;
}

bool WallSplitDlg::SpliceSelection()
{
    const QRect sel = SelectedCells();
    if (!sel.isValid() || sel.width() * sel.height() < 2) {
        PopInfo::GetInstance()->ShowMsg(PopMsg(0, tr("Please select at least two screens.")));
        return false;
    }
    for (const QRect& a : qAsConst(m_areas)) {
        if (a.intersects(sel) && !sel.contains(a)) {
            PopInfo::GetInstance()->ShowMsg(
                PopMsg(0, tr("The selection cuts through spliced screens.")));
            return false;
        }
    }
    m_areas.erase(std::remove_if(m_areas.begin(), m_areas.end(),
                                 [&](const QRect& a) { return sel.contains(a); }),
                  m_areas.end());
    m_areas.append(sel);
    Redraw();
    return true;
}

void WallSplitDlg::UnspliceSelection()
{
    const QRect sel = SelectedCells();
    m_areas.erase(std::remove_if(m_areas.begin(), m_areas.end(),
                                 [&](const QRect& a) { return a.intersects(sel); }),
                  m_areas.end());
    Redraw();
}

void WallSplitDlg::Redraw()
{
    m_grid->clearSpans();
    for (int r = 0; r < m_rows; ++r)
        for (int c = 0; c < m_cols; ++c) {
            auto* item = new QTableWidgetItem(QString::number(r * m_cols + c + 1));
            item->setTextAlignment(Qt::AlignCenter);
            m_grid->setItem(r, c, item);
        }
    for (const QRect& a : qAsConst(m_areas))
        if (a.width() * a.height() > 1)
            m_grid->setSpan(a.top(), a.left(), a.height(), a.width());
}

void WallSplitDlg::GetSceneWnds(std::list<CVideoWallSceneWndInfo>& out) const
{
    out.clear();
    QVector<QRect> windows = m_areas;
    for (int r = 0; r < m_rows; ++r)
        for (int c = 0; c < m_cols; ++c) {
            const QRect cell(c, r, 1, 1);
            const bool covered = std::any_of(m_areas.begin(), m_areas.end(),
                                             [&](const QRect& a) { return a.intersects(cell); });
            if (!covered)
                windows.append(cell);
        }
    std::stable_sort(windows.begin(), windows.end(), [](const QRect& a, const QRect& b) {
        return a.top() != b.top() ? a.top() < b.top() : a.left() < b.left();
    });
    int no = 1;
    for (const QRect& a : qAsConst(windows)) {
        CVideoWallSceneWndInfo w;
        w.nWndId = 0;
        w.nWndNo = no++;
        w.nLayout = 0;
        w.rcPos = QRect(a.left() * WALL_SCREEN_UNITS, a.top() * WALL_SCREEN_UNITS,
                        a.width() * WALL_SCREEN_UNITS, a.height() * WALL_SCREEN_UNITS);
        out.push_back(w);
    }
}

#include "moc_wall_split_dlg.cpp"
