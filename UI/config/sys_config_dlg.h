#pragma once

// The client's settings dialog: a tree of three groups on the left, one
// settings page per row on the right, and Default, OK, Cancel and Apply.
// It owns no setting: it saves every page on OK and Apply and lets the page
// shown restore its defaults.

#include "dialogs/dialog_ex.h"

#include <QMap>
#include <QStyledItemDelegate>

class QStackedWidget;
class QTreeWidget;
class QTreeWidgetItem;
class CustomMainBtn;
class CustomSecBtn;
class SysConfigVideo;
class SysConfigPic;
class SysConfigRec;
class SysConfigStart;
class SysConfigAlarm;
class SysConfigLog;
class sysConfig_Maintenance;
class SysConfigService;
class SysConfigMail;
class SysConfigPrevention;
class SysConfigAttribute;

namespace Ui {
class SysConfigDlg;
} // namespace Ui

// Paints the rows of the settings tree in the skin's colours.
class SysConfigTreeDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    explicit SysConfigTreeDelegate(QObject* parent);
    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};

class SysConfigDlg : public DialogEx
{
    Q_OBJECT
public:
    // The stacked pages, in order.
    enum Page {
        PAGE_VIDEO = 0,
        PAGE_SNAPSHOT,
        PAGE_RECORDING,
        PAGE_STARTUP,
        PAGE_ALARM,
        PAGE_LOG,
        PAGE_MAINTENANCE,
        PAGE_SERVICE,
        PAGE_EMAIL,
        PAGE_PREVENTION,
        PAGE_ATTRIBUTE,
        PAGE_COUNT
    };

    SysConfigDlg(int initialPage, QWidget* parent);
    ~SysConfigDlg() override;

    QTreeWidget* Tree() const;
    QStackedWidget* Pages() const;
    CustomSecBtn* DefaultButton() const;
    CustomMainBtn* OkButton() const;
    QString LabelOf(int key) const { return m_labels.value(key); }

public slots:
    void showSelectedView(QTreeWidgetItem* item, int column);
    void on_btnOK_clicked();
    void on_btnApply_clicked();
    void on_btnCancel_clicked();
    void on_btnDefault_clicked();

private:
    // Both chains of pages; true when every page saved.
    bool SaveAll();
    void ShowPage(int index);

    Ui::SysConfigDlg* ui;
    QMap<int, QString> m_labels;
    SysConfigVideo* m_pVideo = nullptr;
    SysConfigPic* m_pPic = nullptr;
    SysConfigRec* m_pRec = nullptr;
    SysConfigStart* m_pStart = nullptr;
    SysConfigAlarm* m_pAlarm = nullptr;
    SysConfigLog* m_pLog = nullptr;
    sysConfig_Maintenance* m_pMaintenance = nullptr;
    SysConfigService* m_pService = nullptr;
    SysConfigMail* m_pMail = nullptr;
    SysConfigPrevention* m_pPrevention = nullptr;
    SysConfigAttribute* m_pAttribute = nullptr;
};
