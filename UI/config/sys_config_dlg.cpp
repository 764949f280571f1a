#include "config/sys_config_dlg.h"

#include "config/sys_config_alarm.h"
#include "config/sys_config_common.h"
#include "config/sys_config_mail.h"
#include "config/sys_config_maintenance.h"
#include "config/sys_config_pages.h"
#include "config/sys_config_prevention.h"
#include "config/sys_config_rec.h"
#include "config/sys_config_start.h"
#include "skin/style_sheet.h"
#include "skin/txt_rc.h"
#include "widgets/custom_btn.h"

#include "ui_sys_config_dlg.h"

#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QStackedWidget>
#include <QTreeWidget>

#include <vector>

// ---- tree rows ----------------------------------------------------------------

SysConfigTreeDelegate::SysConfigTreeDelegate(QObject* parent)
    : QStyledItemDelegate(parent)
{}

void SysConfigTreeDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                  const QModelIndex& index) const
{
    StyleSheet* style = StyleSheet::GetInstance();
    const QRect r = option.rect;
    const bool group = index.model()->hasChildren(index);
    const bool selected = option.state & QStyle::State_Selected;
    const bool hover = option.state & QStyle::State_MouseOver;
    const int left = r.left();
    const int top = r.top();
    const int right = r.right();
    const int bottom = r.bottom();

    const QColor background = style->GetColor(selected ? StyleId::COLOR_528
                                              : hover  ? StyleId::COLOR_527
                                                       : StyleId::COLOR_526);
    if (group)
        painter->fillRect(r, background);
    else // over the indentation too
        painter->fillRect(QRect(QPoint(left - 20, top), QPoint(right, bottom)), background);

    if (group) {
        const auto* view = qobject_cast<const QTreeView*>(option.widget);
        const bool expanded = (option.state & QStyle::State_Open)
                              || (view && view->isExpanded(index));
        const QImage arrow(style->GetStyle(expanded ? StyleId::TREE_TREE_FOLD_NORMAL
                                                    : StyleId::TREE_TREE_UNFOLD_NORMAL));
        painter->drawPixmap(right - 31, top + (bottom - top - 11) / 2 - 5,
                            QPixmap::fromImage(arrow));
    }

    const QPen before = painter->pen();
    painter->setPen(style->GetColor(selected ? StyleId::COLOR_531
                                    : hover  ? StyleId::COLOR_530
                                             : StyleId::COLOR_529));
    painter->drawText(
        QRect(QPoint(left + 16, top + (bottom - top - 11) / 2 - 16), QPoint(right, bottom)),
        Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
        index.data(Qt::DisplayRole).toString());
    painter->setPen(before);

    if (selected) {
        const int x = group ? left : left - 20;
        painter->fillRect(QRect(x, top, 2, r.height()), style->GetColor(StyleId::COLOR_532));
    }
}

QSize SysConfigTreeDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex&) const
{
    return QSize(option.rect.width(), 40);
}

// ---- dialog ----------------------------------------------------------------------

SysConfigDlg::SysConfigDlg(int initialPage, QWidget* parent)
    : DialogEx(parent)
    , ui(new Ui::SysConfigDlg)
{
    // The base names every dialog "DialogBK"; the form keeps a name it finds.
    setObjectName(QStringLiteral("SysConfigDlg"));
    ui->setupUi(this);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    SetDefaultButton(ui->btnOK);
    setWindowTitle(tr("System Configuration"));
    ui->SysConfigTree->setMouseTracking(true);
    connect(ui->SysConfigTree, &QTreeWidget::itemClicked, this, &SysConfigDlg::showSelectedView);

    m_labels[0] = tr("Audio & Video");
    m_labels[1] = tr("Video");
    m_labels[2] = tr("Snapshot");
    m_labels[3] = tr("Recording");
    m_labels[4] = tr("System");
    m_labels[5] = tr("Startup");
    m_labels[6] = tr("Alarm");
    m_labels[7] = tr("Operation");
    m_labels[8] = tr("Log");
    m_labels[9] = tr("Maintenance");
    m_labels[10] = tr("Service");
    m_labels[11] = tr("Email");
    m_labels[12] = tr("Epidemic Control");
    m_labels[13] = tr("Attribute Display");

    ui->SysConfigTree->setItemDelegate(new SysConfigTreeDelegate(ui->SysConfigTree));

    // Group key, its rows' keys and the stacked index of each row.
    struct Group
    {
        int key;
        std::vector<std::pair<int, int>> rows;
    };
    const Group groups[] = {{0, {{1, PAGE_VIDEO}, {2, PAGE_SNAPSHOT}, {3, PAGE_RECORDING}}},
                            {4, {{5, PAGE_STARTUP}, {8, PAGE_LOG}, {9, PAGE_MAINTENANCE}}},
                            {7,
                             {{6, PAGE_ALARM},
                              {10, PAGE_SERVICE},
                              {11, PAGE_EMAIL},
                              {12, PAGE_PREVENTION},
                              {13, PAGE_ATTRIBUTE}}}};
    QTreeWidgetItem* initialRow = nullptr;
    for (const Group& g : groups) {
        auto* top = new QTreeWidgetItem(ui->SysConfigTree, QStringList(m_labels[g.key]));
        for (const auto& row : g.rows) {
            auto* item = new QTreeWidgetItem(top, QStringList(m_labels[row.first]));
            if (row.second == initialPage)
                initialRow = item;
        }
    }
    if (initialRow)
        ui->SysConfigTree->setCurrentItem(initialRow);
    ui->SysConfigTree->expandAll();

    m_pVideo = new SysConfigVideo;
    m_pPic = new SysConfigPic;
    m_pRec = new SysConfigRec;
    m_pStart = new SysConfigStart;
    m_pAlarm = new SysConfigAlarm;
    m_pLog = new SysConfigLog;
    m_pMaintenance = new sysConfig_Maintenance;
    m_pService = new SysConfigService;
    m_pMail = new SysConfigMail;
    m_pPrevention = new SysConfigPrevention;
    m_pAttribute = new SysConfigAttribute;
    const QList<QWidget*> pages = {m_pVideo, m_pPic,        m_pRec,         m_pStart,
                                   m_pAlarm, m_pLog,        m_pMaintenance, m_pService,
                                   m_pMail,  m_pPrevention, m_pAttribute};
    for (int i = 0; i < pages.size(); ++i)
        ui->SysConfigStackedWgt->insertWidget(i, pages[i]);
    ShowPage(initialPage);
    setModal(true);
}

SysConfigDlg::~SysConfigDlg()
{
    delete ui;
}

QTreeWidget* SysConfigDlg::Tree() const
{
    return ui->SysConfigTree;
}

QStackedWidget* SysConfigDlg::Pages() const
{
    return ui->SysConfigStackedWgt;
}

CustomSecBtn* SysConfigDlg::DefaultButton() const
{
    return ui->btnDefault;
}

CustomMainBtn* SysConfigDlg::OkButton() const
{
    return ui->btnOK;
}

void SysConfigDlg::ShowPage(int index)
{
    if (index < 0 || index >= ui->SysConfigStackedWgt->count())
        return;
    ui->SysConfigStackedWgt->setCurrentIndex(index);
    // The Email page makes its test button the default while it shows;
    // every other page gives Return back to OK.
    if (index != PAGE_EMAIL)
        SetDefaultButton(ui->btnOK);
}

void SysConfigDlg::showSelectedView(QTreeWidgetItem* item, int)
{
    if (!item)
        return;
    if (item->childCount() > 0)
        item->setExpanded(!item->isExpanded());
    const QString text = item->text(0);
    if (text != m_labels[9])
        ui->btnDefault->show();
    // The first match decides; a group row shows the first page of its group.
    struct Match
    {
        std::vector<int> keys;
        int page;
    };
    static const Match order[] = {
        {{1, 0}, PAGE_VIDEO},    {{3}, PAGE_RECORDING}, {{2}, PAGE_SNAPSHOT},
        {{5, 4}, PAGE_STARTUP},  {{6, 7}, PAGE_ALARM},  {{8}, PAGE_LOG},
        {{9}, PAGE_MAINTENANCE}, {{10}, PAGE_SERVICE},  {{11}, PAGE_EMAIL},
        {{12}, PAGE_PREVENTION}, {{13}, PAGE_ATTRIBUTE}};
    for (const auto& o : order) {
        for (int key : o.keys) {
            if (text != m_labels[key])
                continue;
            if (o.page == PAGE_MAINTENANCE)
                ui->btnDefault->hide();
            ShowPage(o.page);
            return;
        }
    }
}

bool SysConfigDlg::SaveAll()
{
    bool ok = true;
    // Each chain stops at its first page that does not save; the other chain
    // still runs.
    const std::function<int()> first[] = {
        [this] { return m_pVideo->SaveConfig(); }, [this] { return m_pPic->SaveConfig(); },
        [this] { return m_pRec->SaveConfig(); }, [this] { return m_pStart->SaveConfig(); },
        [this] { return m_pAlarm->SaveConfig(); }};
    const std::function<int()> second[] = {
        [this] { return m_pLog->SaveConfig(); }, [this] { return m_pService->SaveConfig(); },
        [this] { return m_pMail->SaveConfig(); }, [this] { return m_pPrevention->SaveConfig(); },
        [this] { return m_pAttribute->SaveConfig(); }};
    for (const auto& save : first) {
        if (save() != 0) {
            ok = false;
            break;
        }
    }
    for (const auto& save : second) {
        if (save() != 0) {
            ok = false;
            break;
        }
    }
    SysConfigCommon::ShowInfo(ok ? tr("System configurations saved successfully.")
                                 : tr("Failed to save system configurations."));
    return ok;
}

void SysConfigDlg::on_btnOK_clicked()
{
    if (!m_pStart->CheckInput())
        return;
    if (SaveAll())
        accept();
}

void SysConfigDlg::on_btnApply_clicked()
{
    if (!m_pStart->CheckInput())
        return;
    SaveAll();
}

void SysConfigDlg::on_btnCancel_clicked()
{
    reject();
}

void SysConfigDlg::on_btnDefault_clicked()
{
    switch (ui->SysConfigStackedWgt->currentIndex()) {
    case PAGE_VIDEO: m_pVideo->RestoreDefaults(); break;
    case PAGE_SNAPSHOT: m_pPic->RestoreDefaults(); break;
    case PAGE_RECORDING: m_pRec->RestoreDefaults(); break;
    case PAGE_STARTUP: m_pStart->RestoreDefaults(); break;
    case PAGE_ALARM: m_pAlarm->RestoreDefaults(); break;
    case PAGE_LOG: m_pLog->RestoreDefaults(); break;
    case PAGE_SERVICE: m_pService->RestoreDefaults(); break;
    case PAGE_EMAIL: m_pMail->RestoreDefaults(); break;
    case PAGE_PREVENTION: m_pPrevention->RestoreDefaults(); break;
    case PAGE_ATTRIBUTE: m_pAttribute->RestoreDefaults(); break;
    default: // Maintenance has no defaults
        break;
    }
}

#include "moc_sys_config_dlg.cpp"
