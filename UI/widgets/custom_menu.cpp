/*
 * Builds menu items whose row draws its own check mark. A toggle of the action reaches the row,
 * which loads or drops its two pictures; hovering then swaps between them, and a skin event loads
 * them anew.
 */
#include "custom_menu.h"

#include "ui_custom_action_widget.h"

#include "service_manager.h"
#include "skin/style_sheet.h"

#include <QStyle>

CustomMenu::CustomMenu(QWidget* parent)
    : QMenu(parent)
{
    setWindowFlags(windowFlags() | Qt::NoDropShadowWindowHint);
}

CustomMenu::~CustomMenu() = default;

CustomActionWidget::CustomActionWidget(const QString& text, QWidget* parent)
    : QWidget(parent)
    , ui(new Ui::CustomActionWidget)
{
    ui->setupUi(this);
    ui->textLbl->setText(text);
    ui->borderframe->setObjectName(QStringLiteral("CustomActionFrame"));
    ui->textLbl->setObjectName(QStringLiteral("CustomActionLabel"));
    SetState(QStringLiteral("normal"));
    bSelected = false;
    // Attached last and detached first in the destructor, because the event handler uses the ui.
    m_events.Attach({EVENT_GROUP_SKIN});
}

CustomActionWidget::~CustomActionWidget()
{
    m_events.Detach();
    delete ui;
}

QLabel* CustomActionWidget::CheckLabel() const
{
    return ui->checkLbl;
}

QLabel* CustomActionWidget::TextLabel() const
{
    return ui->textLbl;
}

void CustomActionWidget::SetState(const QString& state)
{
    ui->textLbl->setProperty("state", state);
    // Setting the style again makes Qt polish the label anew, so that rules depending on "state"
    // take effect.
    ui->textLbl->setStyle(style());
}

void CustomActionWidget::LoadPictures()
{
    StyleSheet* styles = StyleSheet::GetInstance();
    normalPicture = QPixmap(styles->GetStyle(StyleId::WIDGET_CUSTOM_ACTION_CHECK_NORMAL));
    hoverPicture = QPixmap(styles->GetStyle(StyleId::SHEET_670));
}

void CustomActionWidget::slotSelectedStateChanged(bool checked)
{
    bSelected = checked;
    if (checked) {
        LoadPictures();
    } else {
        // Empty pictures keep an unchecked row blank, also while hovered.
        normalPicture = QPixmap();
        hoverPicture = QPixmap();
    }
    ui->checkLbl->setPixmap(normalPicture);
    SetState(QStringLiteral("normal"));
}

void CustomActionWidget::OnReportEvent(const ServiceEvent&)
{
    // The skin changed.
    if (bSelected) {
        // An unchecked row holds no pictures and loads them when it is next checked.
        LoadPictures();
        ui->checkLbl->setPixmap(normalPicture);
        SetState(QStringLiteral("normal"));
    }
}

void CustomActionWidget::enterEvent(QEvent* event)
{
    ui->checkLbl->setPixmap(hoverPicture);
    SetState(QStringLiteral("hover"));
    QWidget::enterEvent(event);
}

void CustomActionWidget::leaveEvent(QEvent* event)
{
    ui->checkLbl->setPixmap(normalPicture);
    SetState(QStringLiteral("normal"));
    QWidget::leaveEvent(event);
}

CustomAction::CustomAction(const QString& text, QObject* parent)
    : QWidgetAction(parent)
{
    setText(text);
}

CustomAction::~CustomAction() = default;

CustomActionWidget* CustomAction::Row()
{
    if (!pWidget) {
        pWidget = new CustomActionWidget(text(), nullptr);
        // The action may have been checked before the row existed, and toggled is not sent again
        // for that, so the state is handed over here.
        if (isChecked())
            pWidget->slotSelectedStateChanged(true);
        // The action takes ownership of the row, which was made without a parent.
        setDefaultWidget(pWidget);
        connect(this, &QAction::toggled, pWidget, &CustomActionWidget::slotSelectedStateChanged);
    }
    return pWidget;
}

QWidget* CustomAction::createWidget(QWidget*)
{
    // The one row is the default widget the menu then takes.
    Row();
    // On null, QWidgetAction falls back to its default widget, so Row() has to run first.
    return nullptr;
}

#include "moc_custom_menu.cpp"
