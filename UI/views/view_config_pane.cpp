/*
 * Keeps one window's resource, caption and frame style in step and turns mouse and drop actions
 * into signals. SetRes stores a resource, then RefreshText derives the caption and the bound flag
 * from it and RefreshLook styles the frame from bound and selected. Dropped data passes through
 * ReadDrop, which only parses, to DropData, which announces the result with signals and does not
 * store it. The held resource therefore changes only through SetRes, called from outside or by
 * OnClose.
 */
#include "views/view_config_pane.h"

#include "skin/style_sheet.h"
#include "ui_view_config_pane.h"
#include "widgets/treemodel.h"
#include "widgets/treeviewex.h"

#include "service_manager.h"
#include "svc_codes.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFontMetrics>
#include <QFrame>
#include <QLabel>
#include <QMimeData>
#include <QMouseEvent>
#include <QPushButton>

namespace {

QString skinText(int id, const char* fallback)
{
    // An empty style entry is replaced by the fallback, so the frame keeps a border and a
    // background.
    const QString s = StyleSheet::GetInstance()->GetStyle(id);
    return s.isEmpty() ? QLatin1String(fallback) : s;
}

} // namespace

ViewConfigPane::ViewConfigPane(QWidget* parent)
    : QWidget(parent)
    , ui(new Ui::ViewConfigPane)
{
    ui->setupUi(this);
    frame = ui->frame;
    label = ui->label;
    // The skins colour the window's text by this name.
    label->setObjectName(QStringLiteral("label_textcolor"));

    closeBtn = new QPushButton(this);
    closeBtn->setObjectName(QStringLiteral("VideoCloseBtn"));
    closeBtn->setFixedSize(16, 16);
    closeBtn->setToolTip(tr("Close"));
    closeBtn->hide();
    connect(closeBtn, &QPushButton::clicked, this, &ViewConfigPane::OnClose);
    RefreshLook();
}

ViewConfigPane::~ViewConfigPane()
{
    // The Ui struct has no QObject parent to delete it; closeBtn is a child widget and goes with
    // the pane.
    delete ui;
}

void ViewConfigPane::SetRes(const CViewRes& res)
{
    resource = res;
    // The text comes first because RefreshText sets the bound flag that RefreshLook reads.
    RefreshText();
    RefreshLook();
}

void ViewConfigPane::SetBound(bool on)
{
    bound = on;
    RefreshLook();
}

void ViewConfigPane::SetSelected(bool on)
{
    selected = on;
    RefreshLook();
}

void ViewConfigPane::RefreshText()
{
    text.clear();
    // A resource with a type or a positive channel id counts as bound even when its name lookup
    // fails; the caption is then empty. Only the last branch clears the flag.
    bound = true;
    CServiceManager* svc = CServiceManager::GetInstance();
    if (resource.resType != 0) {
        CPatrolBean patrol;
        if (svc->PatrolGetElement(static_cast<long long>(resource.patrolId), patrol) == 0)
            text = tr("Sequence: %1").arg(QString::fromStdString(patrol.name));
    } else if (resource.chnId > 0) {
        CChannelBean channel;
        if (svc->GetChnInfo(resource.chnId, channel) == 0)
            text = tr("Live: %1").arg(QString::fromStdString(channel.name));
    } else {
        bound = false;
    }
    // The tooltip keeps the full text, while the label gets it cut to the width less 20 pixels:
    // 180 in a pane 200 wide, and never under 20.
    label->setToolTip(text);
    label->setText(
        QFontMetrics(label->font()).elidedText(text, Qt::ElideRight, qMax(20, width() - 20)));
}

void ViewConfigPane::RefreshLook()
{
    const QString border = selected ? skinText(303, "border: 2px solid #FFB94B;")
                                    : skinText(302, "border: 1px solid #262627;");
    const QString background = bound ? skinText(304, "background-color: #131314;")
                                     : skinText(305, "background-color: #19191A;");
    frame->setStyleSheet(QStringLiteral("QFrame#frame{%1 %2}").arg(border, background));
}

void ViewConfigPane::OnClose()
{
    // The old resource must be reported before SetRes overwrites it, so listeners get del_res
    // first and bind_res with the empty resource second.
    if (bound)
        emit del_res(resource);
    CViewRes empty;
    SetRes(empty);
    emit bind_res(this, resource);
}

void ViewConfigPane::mousePressEvent(QMouseEvent* event)
{
    emit sel_pane(this);
    QWidget::mousePressEvent(event);
}

void ViewConfigPane::enterEvent(QEvent* event)
{
    closeBtn->setVisible(bound);
    closeBtn->raise();
    QWidget::enterEvent(event);
}

void ViewConfigPane::leaveEvent(QEvent* event)
{
    closeBtn->hide();
    QWidget::leaveEvent(event);
}

void ViewConfigPane::resizeEvent(QResizeEvent* event)
{
    // The button is 16 wide, so this leaves one free pixel at the right edge: in a pane 200 wide
    // it covers 183 to 198.
    closeBtn->move(width() - 17, 1);
    RefreshText();
    QWidget::resizeEvent(event);
}

bool ViewConfigPane::ReadDrop(const QMimeData* data, QList<CHN_ID>& channels, long long& patrolId)
{
    // Both outputs are reset first, so a false result leaves an empty list and -1.
    channels.clear();
    patrolId = -1;
    if (!data)
        return false;
    const int type = data->property("type").toInt();
    if (type == TreeViewEx::DRAG_TYPE_CHECKED) {
        // Channel ids travel whole: the low half alone names a device.
        for (const QVariant& v : data->property("id").toList())
            if (v.toLongLong() > 0)
                channels.append(v.toLongLong());
        return !channels.isEmpty();
    }
    if (type == TreeViewEx::DRAG_TYPE_NODE) {
        const int kind = data->property("lNodeType").toInt();
        const qint64 id = TreeIdToInt64(data->property("id"));
        if (kind == TREE_NODE_CHANNEL && id > 0) {
            channels.append(id);
            return true;
        }
        // Zero is a valid sequence id, unlike a channel id; -1 stands for none.
        if (kind == TREE_NODE_SEQUENCE && id >= 0) {
            patrolId = id;
            return true;
        }
    }
    return false;
}

bool ViewConfigPane::DropData(const QMimeData* data)
{
    QList<CHN_ID> channels;
    long long patrolId = -1;
    if (!ReadDrop(data, channels, patrolId))
        return false;
    if (channels.size() > 1) {
        // The list is a local passed by reference, so a receiver must use it before the emit
        // returns. This window's own resource is left alone here.
        emit batch_add(channels, SVC_ANY_STREAM, number);
        return true;
    }
    if (bound)
        emit del_res(resource);
    CViewRes res;
    // Without a sequence, ReadDrop's true result and the size check above leave exactly one
    // channel, so first() is valid.
    if (patrolId >= 0) {
        res.resType = 1;
        res.patrolId = static_cast<int>(patrolId);
    } else {
        res.resType = 0;
        res.patrolId = -1;
        res.chnId = channels.first();
        res.streamType = SVC_ANY_STREAM;
    }
    emit bind_res(this, res);
    return true;
}

void ViewConfigPane::dragEnterEvent(QDragEnterEvent* event)
{
    QList<CHN_ID> channels;
    long long patrolId = -1;
    // The drop uses the same parser, so what is accepted on entry is what DropData can act on.
    if (ReadDrop(event->mimeData(), channels, patrolId))
        event->acceptProposedAction();
    else
        event->ignore();
}

void ViewConfigPane::dropEvent(QDropEvent* event)
{
    if (DropData(event->mimeData()))
        event->acceptProposedAction();
    else
        event->ignore();
}

#include "moc_view_config_pane.cpp"
