#include "frame/custom_form.h"

#include "common_util.h"
#include "frame/ini_store.h"
#include "frame/module_btn.h"
#include "frame/module_rights.h"
#include "frame/window_state.h"
#include "service_manager.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QCursor>
#include <QFont>
#include <QFrame>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpacerItem>
#include <QVBoxLayout>

namespace {
constexpr int kFirstBtn = 1;
constexpr int kLastBtn = 24;

QList<int> parseBtns(const QString& text)
{
    QList<int> values;
    if (text.isEmpty())
        return values;
    for (const QString& part : text.split(QLatin1Char('_')))
        values << part.toInt();   // 0 when it does not convert: dropped below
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
    , m_pCommonGroup(new QButtonGroup(this))
    , m_pBasicGroup(new QButtonGroup(this))
    , m_pSmartGroup(new QButtonGroup(this))
{
    buildForm();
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
    connect(m_pCommonFrame, &DropFrame::drop_start, this, &CustomForm::OnAddBtnToNormalFrame);
    connect(m_pCommonFrame, &DropFrame::drop_start_changepos, this,
            &CustomForm::changeNormalBtnPos);
    connect(m_pBasicFrame, &DropFrame::drop_start, this, &CustomForm::slotAddBtnToRightFrame);
    connect(m_pSmartFrame, &DropFrame::drop_start, this, &CustomForm::slotAddBtnToRightFrame);
    connect(m_pBasicFrame, &DropFrame::drop_start_changepos, this,
            &CustomForm::changeBaseBtnPos);
    connect(m_pSmartFrame, &DropFrame::drop_start_changepos, this,
            &CustomForm::changeSmartBtnPos);
    connect(m_pBasicBtn, &QPushButton::clicked, this, &CustomForm::slotBasicBtnClicked);
    connect(m_pSmartBtn, &QPushButton::clicked, this, &CustomForm::slotSmartBtnClicked);
}

void CustomForm::buildForm()
{
    setObjectName(QStringLiteral("CustomForm"));
    resize(1280, 545);
    setMinimumWidth(1280);
    auto* page = new QHBoxLayout(this);
    page->setObjectName(QStringLiteral("horizontalLayout_2"));
    page->setSpacing(0);
    page->setContentsMargins(0, 0, 0, 0);

    // Left: the Common area.
    auto* left = new QFrame(this);
    left->setObjectName(QStringLiteral("NormalCentralFrame"));
    left->setFrameShape(QFrame::NoFrame);
    auto* leftLayout = new QVBoxLayout(left);
    leftLayout->setSpacing(0);
    leftLayout->setContentsMargins(0, 0, 0, 0);
    auto* gapTop = new QWidget(left);
    gapTop->setFixedHeight(25);
    leftLayout->addWidget(gapTop);
    auto* titleRow = new QHBoxLayout;
    titleRow->setObjectName(QStringLiteral("horizontalLayout_3"));
    titleRow->setContentsMargins(0, 0, titleRow->contentsMargins().right(), 0);
    m_pMarginLbl = new QLabel(left);
    m_pMarginLbl->setObjectName(QStringLiteral("commonLbl"));
    m_pMarginLbl->setMinimumSize(60, 20);
    auto* title = new QLabel(tr("Common"), left);
    title->setObjectName(QStringLiteral("CommonLbl"));
    QFont bold = title->font();
    bold.setBold(true);
    bold.setWeight(75);
    title->setFont(bold);
    titleRow->addWidget(m_pMarginLbl);
    titleRow->addWidget(title);
    titleRow->addStretch();
    leftLayout->addLayout(titleRow);
    auto* gapBelow = new QWidget(left);
    gapBelow->setFixedHeight(10);
    leftLayout->addWidget(gapBelow);
    // Measured before any layout ran: the widgets still have the size of a
    // new child widget, which the drop arithmetic below is tuned to.
    m_nCommonHeaderHeight = gapTop->height() + m_pMarginLbl->height() + gapBelow->height();

    m_pCommonScroll = new QScrollArea(left);
    m_pCommonScroll->setObjectName(QStringLiteral("commonScrollArea"));
    m_pCommonScroll->setWidgetResizable(true);
    m_pCommonScroll->setFrameShape(QFrame::NoFrame);
    m_pCommonScroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_pCommonContent = new QWidget;
    m_pCommonContent->setObjectName(QStringLiteral("NormalCentralFrame"));
    auto* contentLayout = new QVBoxLayout(m_pCommonContent);
    contentLayout->setSpacing(0);
    contentLayout->setContentsMargins(0, 0, 0, 0);
    m_pCommonFrame = new DropFrame(m_pCommonContent);
    m_pCommonFrame->setObjectName(QStringLiteral("NormalCentralFrame"));
    m_pCommonFrame->setMinimumWidth(50);
    m_pCommonFrame->setFrameShape(QFrame::StyledPanel);
    auto* frameLayout = new QVBoxLayout(m_pCommonFrame);
    frameLayout->setSpacing(0);
    auto* gridRow = new QHBoxLayout;
    m_pMarginSpacer = new QSpacerItem(60, 20, QSizePolicy::Fixed, QSizePolicy::Minimum);
    gridRow->addItem(m_pMarginSpacer);
    m_pGrid = new QGridLayout;
    m_pGrid->setObjectName(QStringLiteral("grid1"));
    const QMargins gm = m_pGrid->contentsMargins();
    m_pGrid->setContentsMargins(gm.left(), gm.top(), gm.right(), 0);
    m_pGrid->setHorizontalSpacing(27);
    m_pGrid->setVerticalSpacing(12);
    gridRow->addLayout(m_pGrid);
    gridRow->addStretch();
    frameLayout->addLayout(gridRow);
    frameLayout->addStretch();
    contentLayout->addWidget(m_pCommonFrame);
    m_pCommonScroll->setWidget(m_pCommonContent);
    leftLayout->addWidget(m_pCommonScroll);
    page->addWidget(left);

    // Right: the Basic and Smart sections.
    m_pRightColumn = new QFrame(this);
    auto* right = static_cast<QFrame*>(m_pRightColumn);
    right->setObjectName(QStringLiteral("RightCentralFrameBg"));
    right->setFixedWidth(390);
    right->setFrameShape(QFrame::StyledPanel);
    auto* rightLayout = new QVBoxLayout(right);
    rightLayout->setObjectName(QStringLiteral("verticalLayout_8"));
    rightLayout->setSpacing(0);
    rightLayout->setContentsMargins(0, 0, 0, 0);
    m_pBasicBtn = new QPushButton(tr("Basic"), right);
    m_pBasicBtn->setObjectName(QStringLiteral("RightBasicBtn"));
    m_pBasicBtn->setFont(bold);
    m_pBasicBtn->setCheckable(true);
    m_pBasicBtn->setChecked(true);
    m_nBasicHeaderHeight = m_pBasicBtn->height();
    rightLayout->addWidget(m_pBasicBtn);
    m_pBasicScroll = new QScrollArea(right);
    m_pBasicScroll->setObjectName(QStringLiteral("basicScrollArea"));
    m_pBasicScroll->setFixedWidth(390);
    m_pBasicScroll->setWidgetResizable(true);
    m_pBasicScroll->setFrameShape(QFrame::NoFrame);
    m_pBasicScroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_pBasicContent = new QWidget;
    m_pBasicContent->setObjectName(QStringLiteral("FrameAreaWdt"));
    auto* basicContentLayout = new QVBoxLayout(m_pBasicContent);
    basicContentLayout->setContentsMargins(0, 0, 0, 0);
    m_pBasicFrame = new DropFrame(m_pBasicContent);
    m_pBasicFrame->setObjectName(QStringLiteral("basicFrame"));
    m_pBasicFrame->setFrameShape(QFrame::StyledPanel);
    auto* basicFrameLayout = new QVBoxLayout(m_pBasicFrame);
    m_pBasicLayout = new QVBoxLayout;
    m_pBasicLayout->setObjectName(QStringLiteral("basicLayout"));
    m_pBasicLayout->setSpacing(0);
    basicFrameLayout->addLayout(m_pBasicLayout);
    basicFrameLayout->addStretch();
    basicContentLayout->addWidget(m_pBasicFrame);
    m_pBasicScroll->setWidget(m_pBasicContent);
    rightLayout->addWidget(m_pBasicScroll);
    m_pSmartBtn = new QPushButton(tr("Smart"), right);
    m_pSmartBtn->setObjectName(QStringLiteral("RightSmartBtn"));
    m_pSmartBtn->setFont(bold);
    m_pSmartBtn->setCheckable(true);
    rightLayout->addWidget(m_pSmartBtn);
    m_pSmartFrame = new DropFrame(right);
    m_pSmartFrame->setObjectName(QStringLiteral("smartFrame"));
    m_pSmartFrame->setFrameShape(QFrame::StyledPanel);
    auto* smartFrameLayout = new QVBoxLayout(m_pSmartFrame);
    smartFrameLayout->addSpacing(1);
    m_pSmartLayout = new QVBoxLayout;
    m_pSmartLayout->setObjectName(QStringLiteral("smartLayout"));
    m_pSmartLayout->setSpacing(0);
    smartFrameLayout->addLayout(m_pSmartLayout);
    smartFrameLayout->addStretch();
    m_pSmartFrame->hide();
    rightLayout->addWidget(m_pSmartFrame);
    page->addWidget(right);
}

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
    if (!m_basic.isEmpty() && !m_smart.isEmpty())
        base += QLatin1Char('_');
    base += joinBtns(m_smart);
    IniStore::WriteValues(configPath(), userGroup(),
                          {{QStringLiteral("Common_btn"), joinBtns(m_common)},
                           {QStringLiteral("Base_btn"), base}});
}

void CustomForm::RefreshPage()
{
    UpdateBtnLayout();
}

void CustomForm::UpdateBtnLayout()
{
    const int basicScroll = m_pBasicScroll->verticalScrollBar()->value();
    const int commonScroll = m_pCommonScroll->verticalScrollBar()->value();
    for (int id = 0; id < PAGE_BTN_COUNT; ++id) {
        for (QWidget* w : {static_cast<QWidget*>(m_tiles[id]),
                           static_cast<QWidget*>(m_basicRows[id]),
                           static_cast<QWidget*>(m_smartRows[id])}) {
            w->hide();
            m_pGrid->removeWidget(w);
            m_pBasicLayout->removeWidget(w);
            m_pSmartLayout->removeWidget(w);
        }
    }
    for (int j = 0; j < m_common.size(); ++j) {
        ModuleBtn* tile = m_tiles.value(m_common[j]);
        tile->setFixedSize(m_tileSize);
        m_pGrid->addWidget(tile, j / m_nColumns, j % m_nColumns);
        tile->show();
    }
    for (int id : m_basic) {
        m_pBasicLayout->addWidget(m_basicRows.value(id));
        m_basicRows.value(id)->show();
    }
    for (int id : m_smart) {
        m_pSmartLayout->addWidget(m_smartRows.value(id));
        m_smartRows.value(id)->show();
    }
    // The new maximum is known only once the contents are laid out again.
    for (QScrollArea* area : {m_pBasicScroll, m_pCommonScroll})
        if (area->widget() && area->widget()->layout())
            area->widget()->layout()->activate();
    const struct {
        QScrollArea* area;
        int value;
    } noted[] = {{m_pBasicScroll, basicScroll}, {m_pCommonScroll, commonScroll}};
    for (const auto& n : noted) {
        if (n.value <= 0)
            continue;
        QScrollBar* bar = n.area->verticalScrollBar();
        bar->setValue(qMin(n.value, bar->maximum()));
    }
}

bool CustomForm::IsSmartOpen() const
{
    return m_pSmartBtn->isChecked();
}

void CustomForm::openSection(bool smart)
{
    m_pBasicBtn->setChecked(!smart);
    m_pBasicScroll->setVisible(!smart);
    m_pSmartBtn->setChecked(smart);
    m_pSmartFrame->setVisible(smart);
}

void CustomForm::slotBasicBtnClicked()
{
    openSection(!m_pBasicBtn->isChecked());
}

void CustomForm::slotSmartBtnClicked()
{
    openSection(m_pSmartBtn->isChecked());
}

void CustomForm::OnAddBtnToBaseFrame(PAGE_BTN_E id)
{
    if (IsSmartBtn(id)) {
        m_smart << id;
        openSection(true);
    } else {
        m_basic << id;
        QScrollBar* bar = m_pBasicScroll->verticalScrollBar();
        if (bar->maximum() > 0)
            bar->setValue(bar->maximum());
        openSection(false);
    }
    m_common.removeAll(id);
    UpdateBtnLayout();
}

QPoint CustomForm::commonCursor() const
{
    const QPoint cursor = mapFromGlobal(QCursor::pos());
    return QPoint(cursor.x() - m_pCommonContent->x(),
                  cursor.y() - m_pCommonContent->y() - m_nCommonHeaderHeight);
}

int CustomForm::basicCursorY() const
{
    return mapFromGlobal(QCursor::pos()).y() - m_nBasicHeaderHeight - m_pBasicContent->y();
}

int CustomForm::smartCursorY() const
{
    return mapFromGlobal(QCursor::pos()).y() - m_pSmartFrame->y();
}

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
        if (r.top() <= y && y <= r.bottom() + 1)
            return j;
    }
    return -1;
}

void CustomForm::swapIn(QList<int>& list, int dragged, int target)
{
    const int from = list.indexOf(dragged);
    if (from < 0 || target < 0)
        return;
    list.swapItemsAt(from, target);
}

void CustomForm::slotAddBtnToRightFrame(PAGE_BTN_E id)
{
    if (IsSmartBtn(id) != m_pSmartBtn->isChecked()) {
        OnAddBtnToBaseFrame(id);
        return;
    }
    InsertBtnToRightFrame(id);
}

void CustomForm::InsertBtnToRightFrame(int id)
{
    const bool smart = m_pSmartBtn->isChecked();
    QList<int>& list = smart ? m_smart : m_basic;
    const int at = smart ? rowAt(m_smart, m_smartRows, smartCursorY())
                         : rowAt(m_basic, m_basicRows, basicCursorY());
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
    const bool appendedToGrid = !m_common.isEmpty() && at < 0;
    if (at >= 0)
        m_common.insert(at, id);
    else
        m_common << id;
    m_basic.removeAll(id);
    m_smart.removeAll(id);
    UpdateBtnLayout();
    QScrollBar* bar = m_pCommonScroll->verticalScrollBar();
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

void CustomForm::applyColumns(int columns, int margin, int spacing, const QSize& tile)
{
    m_nColumns = columns;
    m_nMargin = margin;
    m_pMarginSpacer->changeSize(margin, 20, QSizePolicy::Fixed, QSizePolicy::Minimum);
    m_pMarginLbl->setFixedWidth(margin);
    m_tileSize = tile;
    m_pGrid->setHorizontalSpacing(spacing);
    m_pGrid->setVerticalSpacing(spacing < 40 ? 12 : 40);
    m_pGrid->invalidate();
}

void CustomForm::AdjustToWindow(bool maximized, int width, int)
{
    if (maximized) {
        AdjustColumns(width);
        return;
    }
    applyColumns(3, 60, 27, QSize(244, 186));
    UpdateBtnLayout();
}

void CustomForm::AdjustColumns(int width)
{
    // Always from the normal margin, so that repeated resizes to one width agree.
    const int e = width - m_pBasicScroll->width() - 2 * 60;
    if (e > 889) {
        const int r = (e + 40) % 310;
        applyColumns((e + 40) / 310, r / 2 + 60, 40, QSize(270, 203));
    } else {
        applyColumns(3, 60, 27, QSize(244, 186));
    }
    UpdateBtnLayout();
}

void CustomForm::SplitBtnLayout(const QList<int>& common, const QList<int>& base,
                                QList<int>& commonOut, QList<int>& basicOut,
                                QList<int>& smartOut)
{
    commonOut.clear();
    basicOut.clear();
    smartOut.clear();
    for (int b : base)
        if (ModuleRights::ButtonAllowed(b))
            (IsSmartBtn(b) ? smartOut : basicOut) << b;
    for (int b : common)
        if (ModuleRights::ButtonAllowed(b))
            commonOut << b;
}
