/*
 * Lets the user arrange numbered buttons in a grid of common tiles and two side lists, basic and
 * smart. Three id lists hold the arrangement; each id has a prebuilt widget for every area, and
 * UpdateBtnLayout shows the ones the lists call for. Drop and remove handlers find a position from
 * the cursor, change the lists and then rebuild. Loading fills the lists without a rebuild, so
 * RefreshPage or a resize has to follow it, and the handlers themselves do not save.
 */
#include "frame/custom_form.h"

#include "common/ini_store.h"
#include "common_util.h"
#include "frame/module_btn.h"
#include "frame/module_rights.h"
#include "frame/window_state.h"
#include "service_manager.h"

#include "ui_custom_form.h"

#include <QButtonGroup>
#include <QCursor>
#include <QScrollArea>
#include <QScrollBar>

namespace {
// Bounds of the ids a stored layout may name. Starting at 1 makes the 0 of a failed number
// conversion fall outside, and the upper bound has to stay below PAGE_BTN_COUNT, because
// UpdateBtnLayout needs a widget for each listed id.
constexpr int kFirstBtn = 1;
constexpr int kLastBtn = 24;

QList<int> parseBtns(const QString& text)
{
    QList<int> values;
    if (text.isEmpty())
        return values;
    for (const QString& part : text.split(QLatin1Char('_')))
        values << part.toInt(); // 0 when it does not convert: dropped below
    return values;
}

QString joinBtns(const QList<int>& values)
{
    QStringList parts;
    for (int v : values)
        parts << QString::number(v);
    return parts.join(QLatin1Char('_'));
}

// The logged-in user's group of "config.ini".
QString userGroup()
{
    CUserBean user;
    CServiceManager::GetInstance()->SessionQueryUserInfo(user);
    return WindowState::UserGroup(QString::fromUtf8(user.server.c_str()),
                                  QString::fromUtf8(user.name.c_str()));
}

QString configPath()
{
    return CCommonUtil::GetDefaultDataPath() + QStringLiteral("config.ini");
}

} // namespace

CustomForm::CustomForm(QWidget* parent)
    : PageForm(parent)
    , ui(new Ui::CustomForm)
    , m_pCommonGroup(new QButtonGroup(this))
    , m_pBasicGroup(new QButtonGroup(this))
    , m_pSmartGroup(new QButtonGroup(this))
{
    ui->setupUi(this);
    ui->NormalFrame->setObjectName(QStringLiteral("NormalCentralFrame"));
    ui->label->setObjectName(QStringLiteral("CommonLbl"));
    ui->commonAreaWdt->setObjectName(QStringLiteral("NormalCentralFrame"));
    // A tile's drag carries the name of the frame that holds it.
    ui->NormalCentralFrameBg->setObjectName(QStringLiteral("NormalCentralFrame"));
    ui->basicBtn->setObjectName(QStringLiteral("RightBasicBtn"));
    ui->basicAreaWdt->setObjectName(QStringLiteral("FrameAreaWdt"));
    ui->smartBtn->setObjectName(QStringLiteral("RightSmartBtn"));
    ui->smartFrame->hide();
    // Measured before any layout ran: the label still has the size of a new
    // child widget, which the drop arithmetic below is tuned to.
    m_nCommonHeaderHeight = ui->topGap->sizeHint().height() + ui->commonLbl->height()
                            + ui->titleGap->sizeHint().height();
    m_nBasicHeaderHeight = ui->basicBtn->height();

    // An id moves between areas by hiding one of its three widgets and showing another, so no
    // widget is created or deleted after this loop.
    for (int id = 0; id < PAGE_BTN_COUNT; ++id) {
        auto* tile = new ModuleBtn(PAGE_BTN_E(id), this);
        tile->hide();
        m_tiles.insert(id, tile);
        m_pCommonGroup->addButton(tile, id);
        connect(tile, &ModuleBtn::sigNormalModuleRemove, this, &CustomForm::OnAddBtnToBaseFrame);
        connect(tile, &ModuleBtn::sigDescLblClicked, this, &CustomForm::sigBasicBtnClicked);
        auto* basic = new IconBtn(PAGE_BTN_E(id), this);
        basic->setFixedHeight(74);
        basic->hide();
        m_basicRows.insert(id, basic);
        m_pBasicGroup->addButton(basic, id);
        auto* smart = new IconBtn(PAGE_BTN_E(id), this);
        smart->setFixedHeight(74);
        smart->hide();
        m_smartRows.insert(id, smart);
        m_pSmartGroup->addButton(smart, id);
    }
    // The two signals lead to different edits: the drop_start slots take an id over from another
    // list, the drop_start_changepos slots swap two entries within one list.
    connect(ui->NormalCentralFrameBg, &DropFrame::drop_start, this,
            &CustomForm::OnAddBtnToNormalFrame);
    connect(ui->NormalCentralFrameBg, &DropFrame::drop_start_changepos, this,
            &CustomForm::changeNormalBtnPos);
    connect(ui->basicFrame, &DropFrame::drop_start, this, &CustomForm::slotAddBtnToRightFrame);
    connect(ui->smartFrame, &DropFrame::drop_start, this, &CustomForm::slotAddBtnToRightFrame);
    connect(ui->basicFrame, &DropFrame::drop_start_changepos, this, &CustomForm::changeBaseBtnPos);
    connect(ui->smartFrame, &DropFrame::drop_start_changepos, this, &CustomForm::changeSmartBtnPos);
    connect(ui->basicBtn, &QPushButton::clicked, this, &CustomForm::slotBasicBtnClicked);
    connect(ui->smartBtn, &QPushButton::clicked, this, &CustomForm::slotSmartBtnClicked);
}

CustomForm::~CustomForm()
{
    delete ui;
}

QPushButton* CustomForm::BasicHeader() const
{
    return ui->basicBtn;
}

QPushButton* CustomForm::SmartHeader() const
{
    return ui->smartBtn;
}

// Nine buttons go to the common grid and the other 15 to the base list. Of the smart ones, 11 and
// 14 start as common tiles, which leaves 20 and 23 for the smart section after SplitBtnLayout.
void CustomForm::DefaultBtnLayout(QList<int>& common, QList<int>& base)
{
    common = {1, 2, 4, 10, 3, 11, 7, 16, 14};
    base.clear();
    for (int b = kFirstBtn; b <= kLastBtn; ++b)
        if (!common.contains(b))
            base << b;
}

void CustomForm::FillMissingBtns(QList<int>& common, QList<int>& base)
{
    for (int b = kFirstBtn; b <= kLastBtn; ++b)
        if (!common.contains(b) && !base.contains(b))
            base << b;
}

bool CustomForm::IsSmartBtn(int button)
{
    return button == 11 || button == 14 || button == 20 || button == 23;
}

// Cleans a stored layout so that each id from 1 to 24 ends up in exactly one list. The common text
// is read first and wins over the base text: "1_2_2" and "2_3_99" give common 1, 2 and base 3,
// after which 4 to 24 are appended to base.
void CustomForm::ReadBtnLayout(const QString& commonText, const QString& baseText,
                               QList<int>& common, QList<int>& base)
{
    common.clear();
    base.clear();
    for (int b : parseBtns(commonText))
        if (b >= kFirstBtn && b <= kLastBtn && !common.contains(b))
            common << b;
    for (int b : parseBtns(baseText))
        if (b >= kFirstBtn && b <= kLastBtn && !common.contains(b) && !base.contains(b))
            base << b;
    // The default needs both lists empty; a user who moved every tile out of the common grid keeps
    // that empty grid.
    if (common.isEmpty() && base.isEmpty())
        DefaultBtnLayout(common, base);
    else
        FillMissingBtns(common, base);
}

void CustomForm::LoadBtnLayout()
{
    const QString path = configPath();
    const QString group = userGroup();
    QList<int> common;
    QList<int> base;
    ReadBtnLayout(IniStore::ReadText(path, group, QStringLiteral("Common_btn")),
                  IniStore::ReadText(path, group, QStringLiteral("Base_btn")), common, base);
    SplitBtnLayout(common, base, m_common, m_basic, m_smart);
}

void CustomForm::SaveBtnLayout() const
{
    QString base = joinBtns(m_basic);
    // The separator is added only between two non-empty parts: basic 5, 6 and smart 20 give
    // "5_6_20". One base value is enough for both sections, since SplitBtnLayout separates them
    // again by id.
    if (!m_basic.isEmpty() && !m_smart.isEmpty())
        base += QLatin1Char('_');
    base += joinBtns(m_smart);
    IniStore::WriteValues(
        configPath(), userGroup(),
        {{QStringLiteral("Common_btn"), joinBtns(m_common)}, {QStringLiteral("Base_btn"), base}});
}

void CustomForm::RefreshPage()
{
    UpdateBtnLayout();
}

void CustomForm::UpdateBtnLayout()
{
    // Noted before the widgets are taken out, because shrinking contents lower the bar's maximum
    // and its value with it.
    const int basicScroll = ui->basicScrollArea->verticalScrollBar()->value();
    const int commonScroll = ui->commonScrollArea->verticalScrollBar()->value();
    for (int id = 0; id < PAGE_BTN_COUNT; ++id) {
        for (QWidget* w :
             {static_cast<QWidget*>(m_tiles[id]), static_cast<QWidget*>(m_basicRows[id]),
              static_cast<QWidget*>(m_smartRows[id])}) {
            w->hide();
            // The lists no longer tell where a widget was before, so it is removed from all three
            // layouts; removing it from one that does not hold it has no effect.
            ui->grid1->removeWidget(w);
            ui->basicLayout->removeWidget(w);
            ui->smartLayout->removeWidget(w);
        }
    }
    for (int j = 0; j < m_common.size(); ++j) {
        ModuleBtn* tile = m_tiles.value(m_common[j]);
        tile->setFixedSize(m_tileSize);
        // Fills row by row: with three columns, index 4 lands in row 1, column 1. m_nColumns must
        // therefore never be 0.
        ui->grid1->addWidget(tile, j / m_nColumns, j % m_nColumns);
        tile->show();
    }
    for (int id : m_basic) {
        ui->basicLayout->addWidget(m_basicRows.value(id));
        m_basicRows.value(id)->show();
    }
    for (int id : m_smart) {
        ui->smartLayout->addWidget(m_smartRows.value(id));
        m_smartRows.value(id)->show();
    }
    // The new maximum is known only once the contents are laid out again.
    for (QScrollArea* area : {ui->basicScrollArea, ui->commonScrollArea})
        if (area->widget() && area->widget()->layout())
            area->widget()->layout()->activate();
    const struct
    {
        QScrollArea* area;
        int value;
    } noted[] = {{ui->basicScrollArea, basicScroll}, {ui->commonScrollArea, commonScroll}};
    for (const auto& n : noted) {
        if (n.value <= 0)
            continue;
        QScrollBar* bar = n.area->verticalScrollBar();
        bar->setValue(qMin(n.value, bar->maximum()));
    }
}

bool CustomForm::IsSmartOpen() const
{
    return ui->smartBtn->isChecked();
}

// Keeps exactly one of the two sections open by setting both headers and both areas together.
void CustomForm::openSection(bool smart)
{
    ui->basicBtn->setChecked(!smart);
    ui->basicScrollArea->setVisible(!smart);
    ui->smartBtn->setChecked(smart);
    ui->smartFrame->setVisible(smart);
}

void CustomForm::slotBasicBtnClicked()
{
    // A checkable button has already toggled when clicked arrives. A click on the closed basic
    // header finds it checked and opens basic; a click on the open one finds it unchecked and
    // opens smart instead.
    openSection(!ui->basicBtn->isChecked());
}

void CustomForm::slotSmartBtnClicked()
{
    openSection(ui->smartBtn->isChecked());
}

void CustomForm::OnAddBtnToBaseFrame(PAGE_BTN_E id)
{
    if (IsSmartBtn(id)) {
        m_smart << id;
        openSection(true);
    } else {
        m_basic << id;
        QScrollBar* bar = ui->basicScrollArea->verticalScrollBar();
        // Done before the rebuild on purpose of order: UpdateBtnLayout notes this value and sets
        // it again afterwards.
        if (bar->maximum() > 0)
            bar->setValue(bar->maximum());
        openSection(false);
    }
    m_common.removeAll(id);
    UpdateBtnLayout();
}

// The drop slots receive just an id, so the position comes from the live cursor. It is shifted by
// the area's origin and the header above the grid, to be compared with tile geometries in tileAt.
QPoint CustomForm::commonCursor() const
{
    const QPoint cursor = mapFromGlobal(QCursor::pos());
    return QPoint(cursor.x() - ui->commonAreaWdt->x(),
                  cursor.y() - ui->commonAreaWdt->y() - m_nCommonHeaderHeight);
}

int CustomForm::basicCursorY() const
{
    return mapFromGlobal(QCursor::pos()).y() - m_nBasicHeaderHeight - ui->basicAreaWdt->y();
}

int CustomForm::smartCursorY() const
{
    return mapFromGlobal(QCursor::pos()).y() - ui->smartFrame->y();
}

// Index of the tile under p, or -1 in a gap or outside. QRect::right() is left + width - 1, so the
// + 1 counts the far edge as well: a 244 wide tile at x 0 is hit from 0 to 244. The geometries are
// those of the last layout pass, so a handler has to ask before it rebuilds.
int CustomForm::tileAt(const QPoint& p) const
{
    for (int j = 0; j < m_common.size(); ++j) {
        const QRect r = m_tiles.value(m_common[j])->geometry();
        if (r.top() <= p.y() && p.y() <= r.bottom() + 1 && r.left() <= p.x()
            && p.x() <= r.right() + 1)
            return j;
    }
    return -1;
}

int CustomForm::rowAt(const QList<int>& list, const QHash<int, IconBtn*>& rows, int y) const
{
    for (int j = 0; j < list.size(); ++j) {
        const QRect r = rows.value(list[j])->geometry();
        // Where rows touch, the shared edge belongs to the upper one: with 74 high rows from y 0,
        // y 74 still gives row 0.
        if (r.top() <= y && y <= r.bottom() + 1)
            return j;
    }
    return -1;
}

// Exchanges two entries instead of moving one: in 5, 6, 8, 9, dragging 5 onto index 2 gives 8, 6,
// 5, 9. An id that is not in the list, or a negative target, changes nothing.
void CustomForm::swapIn(QList<int>& list, int dragged, int target)
{
    const int from = list.indexOf(dragged);
    if (from < 0 || target < 0)
        return;
    list.swapItemsAt(from, target);
}

void CustomForm::slotAddBtnToRightFrame(PAGE_BTN_E id)
{
    // The id decides its section, not the place of the drop. Button 11 dropped while basic is open
    // is appended to the smart list, and that section opens.
    if (IsSmartBtn(id) != ui->smartBtn->isChecked()) {
        OnAddBtnToBaseFrame(id);
        return;
    }
    InsertBtnToRightFrame(id);
}

void CustomForm::InsertBtnToRightFrame(int id)
{
    const bool smart = ui->smartBtn->isChecked();
    QList<int>& list = smart ? m_smart : m_basic;
    const int at = smart ? rowAt(m_smart, m_smartRows, smartCursorY())
                         : rowAt(m_basic, m_basicRows, basicCursorY());
    // The new id takes the place of the row under the cursor and pushes it down; a drop beside the
    // rows appends.
    if (at >= 0)
        list.insert(at, id);
    else
        list << id;
    m_common.removeAll(id);
    UpdateBtnLayout();
}

void CustomForm::OnAddBtnToNormalFrame(PAGE_BTN_E id)
{
    const int at = m_common.isEmpty() ? -1 : tileAt(commonCursor());
    // Has to be worked out before the insertion below, which makes the list non-empty in every
    // case.
    const bool appendedToGrid = !m_common.isEmpty() && at < 0;
    if (at >= 0)
        m_common.insert(at, id);
    else
        m_common << id;
    m_basic.removeAll(id);
    m_smart.removeAll(id);
    UpdateBtnLayout();
    // Scrolled after the rebuild, when the maximum already includes a row added for the new tile.
    QScrollBar* bar = ui->commonScrollArea->verticalScrollBar();
    if (appendedToGrid && bar->maximum() > 0)
        bar->setValue(bar->maximum());
}

void CustomForm::changeNormalBtnPos(PAGE_BTN_E id)
{
    const int at = tileAt(commonCursor());
    if (at < 0)
        return;
    swapIn(m_common, id, at);
    UpdateBtnLayout();
}

void CustomForm::changeBaseBtnPos(PAGE_BTN_E id)
{
    const int at = rowAt(m_basic, m_basicRows, basicCursorY());
    if (at < 0)
        return;
    swapIn(m_basic, id, at);
    UpdateBtnLayout();
}

void CustomForm::changeSmartBtnPos(PAGE_BTN_E id)
{
    const int at = rowAt(m_smart, m_smartRows, smartCursorY());
    if (at < 0)
        return;
    swapIn(m_smart, id, at);
    UpdateBtnLayout();
}

// Stores the grid's measures. Tile size and column count reach the widgets only in
// UpdateBtnLayout, so callers run it next.
void CustomForm::applyColumns(int columns, int margin, int spacing, const QSize& tile)
{
    m_nColumns = columns;
    m_nMargin = margin;
    ui->marginSpacer->changeSize(margin, 20, QSizePolicy::Fixed, QSizePolicy::Minimum);
    ui->commonLbl->setFixedWidth(margin);
    m_tileSize = tile;
    ui->grid1->setHorizontalSpacing(spacing);
    // The narrow grid with spacing 27 gets 12 between rows, the wide one 40 both ways.
    ui->grid1->setVerticalSpacing(spacing < 40 ? 12 : 40);
    ui->grid1->invalidate();
}

void CustomForm::AdjustToWindow(bool maximized, int width, int)
{
    if (maximized) {
        AdjustColumns(width);
        return;
    }
    // A window that is not maximised gets this fixed grid whatever its width.
    applyColumns(3, 60, 27, QSize(244, 186));
    UpdateBtnLayout();
}

void CustomForm::AdjustColumns(int width)
{
    // Always from the normal margin, so that repeated resizes to one width agree.
    const int e = width - ui->basicScrollArea->width() - 2 * 60;
    // A 270 tile and its 40 gap take 310, and n columns need 310 * n - 40, so 890 is the first
    // width that holds three large tiles.
    if (e > 889) {
        // The remainder is shared by both margins. For e = 1500, 1540 / 310 gives 4 columns and r
        // = 300, so each margin is 210: 4 * 270 + 3 * 40 + 2 * 210 = 1620, which is e plus the two
        // normal margins of 60.
        const int r = (e + 40) % 310;
        applyColumns((e + 40) / 310, r / 2 + 60, 40, QSize(270, 203));
    } else {
        applyColumns(3, 60, 27, QSize(244, 186));
    }
    UpdateBtnLayout();
}

void CustomForm::SplitBtnLayout(const QList<int>& common, const QList<int>& base,
                                QList<int>& commonOut, QList<int>& basicOut, QList<int>& smartOut)
{
    commonOut.clear();
    basicOut.clear();
    smartOut.clear();
    // Buttons without the right are left out of all three lists and so out of what SaveBtnLayout
    // writes; the next ReadBtnLayout appends them to base again through FillMissingBtns.
    for (int b : base)
        if (ModuleRights::ButtonAllowed(b))
            (IsSmartBtn(b) ? smartOut : basicOut) << b;
    for (int b : common)
        if (ModuleRights::ButtonAllowed(b))
            commonOut << b;
}

#include "moc_custom_form.cpp"
