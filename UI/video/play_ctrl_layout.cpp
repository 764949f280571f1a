#include "video/play_ctrl_layout.h"

#include "service_manager.h"
#include "ui_play_ctrl_layout.h"

#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// The two-row default offer of a new chooser; a list built when a chooser is,
// not by a static initialiser at every start.
QList<int> playCtrlDefaultOffer()
{
    return {0, 2, 3, 4, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20};
}

QLabel* makeLabel(const QString& text, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(QStringLiteral("LabPlayLayout"));
    return label;
}

} // namespace

GridItemWidget::GridItemWidget(const QString& text, const QString& buttonObjectName)
{
    setObjectName(QStringLiteral("PopWindBackgroud"));
    m_layout = new QVBoxLayout(this);
    m_layout->setContentsMargins(0, 0, 0, 0);
    m_layout->setSpacing(0);
    m_button = new QPushButton(this);
    m_button->setObjectName(buttonObjectName);
    m_label = makeLabel(text, this);
    m_layout->addWidget(m_button);
    m_layout->addWidget(m_label, 0, Qt::AlignHCenter);
}

GridCustomWidget::GridCustomWidget(unsigned paneCount, const QIcon& icon, int layoutId)
    : m_layoutId(layoutId)
{
    setObjectName(QStringLiteral("PopWindBackgroud"));
    m_layout = new QVBoxLayout(this);
    m_layout->setContentsMargins(0, 0, 0, 0);
    m_layout->setSpacing(0);
    m_button = new QPushButton(this);
    m_button->setIconSize(QSize(24, 24));
    m_button->setIcon(icon);
    m_label = makeLabel(QString::number(paneCount), this);
    m_layout->addWidget(m_button);
    m_layout->addWidget(m_label, 0, Qt::AlignHCenter);
    connect(m_button, &QPushButton::clicked, this, &GridCustomWidget::OnCustomCliked);
}

void GridCustomWidget::OnCustomCliked()
{
    emit customlayout_clicked(static_cast<quint32>(m_layoutId));
}

PlayCtrlLayout::PlayCtrlLayout(QWidget* parent, bool showCustom)
    : QWidget(parent)
    , ui(new Ui::PlayCtrl_Layout)
    , m_customSource([] {
        QList<CCustomLayout> layouts;
        CServiceManager::GetInstance()->CustomLayoutGetElement(layouts);
        return layouts;
    })
{
    qRegisterMetaType<VIDEO_LAYOUT_E>("VIDEO_LAYOUT_E");
    ui->setupUi(this);
    ui->lable_custom->setObjectName(QStringLiteral("LabPlayLayout"));
    ui->label->setObjectName(QStringLiteral("LabPlayLayout"));
    for (QGridLayout* grid : {ui->gridLayout, ui->gridlayout_custom}) {
        grid->setContentsMargins(10, 10, 10, 10);
        grid->setSpacing(0);
    }
    setObjectName(QStringLiteral("PopWindBackgroud"));
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    installEventFilter(this);

    BuildLayoutButtons();
    if (!showCustom)
        ui->widget->hide();
    m_showCustom = showCustom;
    adjustSize();
}

PlayCtrlLayout::~PlayCtrlLayout()
{
    for (CustomRecord* rec : qAsConst(m_custom)) {
        delete rec->widget;
        delete rec;
    }
    qDeleteAll(m_items);
    // Placed once, they are children of the pop-up and go with it.
    if (m_mnItem && !m_mnItem->parent())
        delete m_mnItem;
    if (m_editItem && !m_editItem->parent())
        delete m_editItem;
    delete ui;
}

void PlayCtrlLayout::BuildLayoutButtons()
{
    m_mnItem = new GridItemWidget(QStringLiteral("M*N"), QStringLiteral("ScreenMN"));
    connect(m_mnItem->m_button, &QPushButton::clicked, this, &PlayCtrlLayout::OnBtnMNClicked);

    struct Item
    {
        const char* label;
        const char* name;
        void (PlayCtrlLayout::*slot)();
        int id;
    };
    static const Item items[] = {
        {"1", "btnScreen1", &PlayCtrlLayout::OnBtn1Clicked, 0},
        {"2", "btnScreen2", &PlayCtrlLayout::OnBtn2Clicked, 1},
        {"3", "btnScreen3", &PlayCtrlLayout::OnBtn3Clicked, 2},
        {"4", "btnScreen4", &PlayCtrlLayout::OnBtn4_1Clicked, 3},
        {"4", "btnScreen4_1", &PlayCtrlLayout::OnBtn4_2Clicked, 4},
        {"5", "btnScreen5_1", &PlayCtrlLayout::OnBtn5_1Clicked, 6},
        {"5", "btnScreen5_2", &PlayCtrlLayout::OnBtn5_2Clicked, 7},
        {"6", "btnScreen6", &PlayCtrlLayout::OnBtn6Clicked, 8},
        {"7", "btnScreen7", &PlayCtrlLayout::OnBtn7Clicked, 9},
        {"8", "btnScreen8", &PlayCtrlLayout::OnBtn8Clicked, 10},
        {"9", "btnScreen9", &PlayCtrlLayout::OnBtn9Clicked, 11},
        {"10", "btnScreen10_1", &PlayCtrlLayout::OnBtn10_1Clicked, 12},
        {"10", "btnScreen10_2", &PlayCtrlLayout::OnBtn10_2Clicked, 13},
        {"13", "btnScreen13", &PlayCtrlLayout::OnBtn13Clicked, 14},
        {"16", "btnScreen16", &PlayCtrlLayout::OnBtn16Clicked, 15},
        {"17", "btnScreen17", &PlayCtrlLayout::OnBtn17Clicked, 16},
        {"25", "btnScreen25", &PlayCtrlLayout::OnBtn25Clicked, 17},
        {"32", "btnScreen32", &PlayCtrlLayout::OnBtn32Clicked, 18},
        {"36", "btnScreen36", &PlayCtrlLayout::OnBtn36Clicked, 19},
        {"64", "btnScreen64", &PlayCtrlLayout::OnBtn64Clicked, 20},
    };
    for (const Item& it : items) {
        auto* item = new GridItemWidget(QString::fromLatin1(it.label),
                                        QString::fromLatin1(it.name));
        connect(item->m_button, &QPushButton::clicked, this, it.slot);
        m_items.insert(it.id, item);
    }
    SetLayoutList(playCtrlDefaultOffer());
}

void PlayCtrlLayout::SetLayoutList(QList<int> list)
{
    QGridLayout* grid = ui->gridLayout;
    while (QLayoutItem* item = grid->takeAt(0))
        delete item;
    list.removeAll(-1);

    int startRow = 0;
    if (list.contains(VIDEO_LAYOUT_MN)) {
        grid->addWidget(m_mnItem, 0, 0);
        m_mnItem->show();
        list.removeAll(VIDEO_LAYOUT_MN);
        startRow = 1;
    } else {
        m_mnItem->hide();
    }

    const int n = list.size();
    const int g = (n + 1) / 2;
    int i = 0;
    for (auto it = m_items.cbegin(); it != m_items.cend(); ++it) {
        if (list.contains(it.key()) && i < n) {
            grid->addWidget(it.value(), startRow + i / g, i % g);
            it.value()->show();
            ++i;
        } else {
            it.value()->hide();
        }
    }
    adjustSize();
}

void PlayCtrlLayout::OnClickBtn(VIDEO_LAYOUT_E id)
{
    close();
    emit OnClickLayout(id);
}

void PlayCtrlLayout::OnBtnCustomLayoutClicked(quint32 id)
{
    close();
    emit OnClickLayout(static_cast<VIDEO_LAYOUT_E>(id));
}

namespace {
PlayCtrlLayout::EditorRunner& editorRunner()
{
    static PlayCtrlLayout::EditorRunner runner;
    return runner;
}
} // namespace

void PlayCtrlLayout::SetCustomLayoutEditor(EditorRunner runner)
{
    editorRunner() = std::move(runner);
}

void PlayCtrlLayout::OnBtnCustomEditClicked()
{
    close();
    // The result is not needed: the next showing reads the layouts again.
    if (const EditorRunner& run = editorRunner())
        run(parentWidget());
}

QList<GridCustomWidget*> PlayCtrlLayout::CustomButtons() const
{
    QList<GridCustomWidget*> out;
    for (const CustomRecord* rec : m_custom)
        out << rec->widget;
    return out;
}

QWidget* PlayCtrlLayout::CustomSection() const
{
    return ui->widget;
}

bool PlayCtrlLayout::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == this && event->type() == QEvent::WindowDeactivate) {
        hide();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void PlayCtrlLayout::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (m_customSource().isEmpty()) {
        ui->widget->hide();
    } else {
        if (m_showCustom)
            ui->widget->show();
        RefreshCustomLayouts();
    }
    adjustSize();
}

void PlayCtrlLayout::RefreshCustomLayouts()
{
    for (CustomRecord* rec : qAsConst(m_custom)) {
        rec->id = -1;
        delete rec->widget;
        delete rec;
    }
    m_custom.clear();

    if (!m_editItem) {
        m_editItem = new GridItemWidget(tr("Edit"), QStringLiteral("BtnCustomEdit"));
        connect(m_editItem->m_button, &QPushButton::clicked, this,
                &PlayCtrlLayout::OnBtnCustomEditClicked);
    }

    QList<CCustomLayout> layouts = m_customSource();
    for (CCustomLayout& record : layouts) {
        if (record.windowCount == 0)
            continue;
        MakeCustomLayoutIcon(record);
        auto* rec = new CustomRecord;
        rec->id = static_cast<int>(record.id);
        rec->widget = new GridCustomWidget(record.windowCount, QIcon(record.icon), rec->id);
        connect(rec->widget, &GridCustomWidget::customlayout_clicked, this,
                &PlayCtrlLayout::OnBtnCustomLayoutClicked);
        m_custom << rec;
    }
    ArrangeCustomButtons();
    adjustSize();
}

void PlayCtrlLayout::ArrangeCustomButtons()
{
    QGridLayout* grid = ui->gridlayout_custom;
    for (int c = 0; c <= 8; ++c)
        grid->setColumnStretch(c, 1);
    if (grid->isEmpty()) {
        grid->addWidget(m_editItem, 0, 0);
        m_editItem->show();
    }
    int col = 1;
    for (CustomRecord* rec : qAsConst(m_custom)) {
        grid->addWidget(rec->widget, 0, col++);
        rec->widget->show();
    }
}

void PlayCtrlLayout::MakeCustomLayoutIcon(CCustomLayout& record)
{
    QPixmap pix(24, 20);
    pix.fill(QColor(255, 255, 255, 0));
    record.icon = pix;
    QPen pen(QColor(255, 255, 255, 255));
    unsigned int drawn = 0;
    CCommonUtil::DrawCustomLayoutIcon(record, 0, 0, drawn, pen);
}

#include "moc_play_ctrl_layout.cpp"
