/*
 * Builds two modal-style forms, one for a hot spot's name and color and one for a map's name,
 * picture and icon color, and writes the result through the service manager. Each form edits its
 * own copy of the element handed to its constructor. OK copies the widgets into that copy, stores
 * it, and accepts the dialog only when the service returns 0; otherwise the form stays open with
 * what was typed. The map form leaves checking and storing to a free function that knows only the
 * widgets it is given, and both forms share the color list and button row helpers.
 */
#include "emap/map_zone_edit.h"

#include "dialogs/page_messages.h"
#include "emap/map_colors.h"
#include "panels/map_pictures.h"
#include "service_manager.h"
#include "skin/txt_rc.h"
#include "widgets/combo_box_ex.h"
#include "widgets/custom_btn.h"
#include "widgets/line_edit_ex.h"

#include <QCoreApplication>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QListView>
#include <QVBoxLayout>

namespace {

// Both dialogs pass this to their name edits, so hot spots and maps get the same setting.
constexpr int kMapNameChars = 64;

// The bottom row: a spacer, OK, Cancel.
QFrame* mapButtonRow(QWidget* parent, QPushButton*& ok, QPushButton*& cancel, const char* okName,
                     const char* cancelName)
{
    auto* bottom = new QFrame(parent);
    bottom->setObjectName(QStringLiteral("DialogBottomFrame"));
    auto* row = new QHBoxLayout(bottom);
    // In a Qt layout -1 keeps the style's own margin on that side; only top and bottom are set to
    // 8.
    row->setContentsMargins(-1, 8, -1, 8);
    row->addStretch();
    ok = new CustomMainBtn(bottom);
    ok->setObjectName(QLatin1String(okName));
    // A free function has no tr(), so the translation context is named outright; both dialogs
    // therefore take these two texts from MapPointEdit.
    ok->setText(QCoreApplication::translate("MapPointEdit", "OK"));
    cancel = new CustomComBtn(bottom);
    cancel->setObjectName(QLatin1String(cancelName));
    cancel->setText(QCoreApplication::translate("MapPointEdit", "Cancel"));
    row->addWidget(ok);
    row->addWidget(cancel);
    return bottom;
}

// An empty box or one without a selection has index -1 and yields color 0. That is the case for a
// top-level map, whose box is never filled, so storing it sets nColor to 0.
int mapColorOf(const CustomBaseComboBox* box)
{
    return box->currentIndex() >= 0 ? box->currentData().toInt() : 0;
}

} // namespace

// Each item carries its color code as data, and the selection goes by that data. A code outside 0
// to kMapColorCount - 1 is not found, which leaves nothing selected. Items are appended without
// clearing, so call this once per box.
void FillMapColorBox(CustomBaseComboBox* box, int code)
{
    box->setView(new QListView(box));
    for (int c = 0; c < kMapColorCount; ++c)
        box->addItem(GetMapColorText(c), c);
    box->setCurrentIndex(box->findData(code));
}

// Returns true only once the service has stored the record. The checks run in order: name, picture
// choice, picture file. The point is filled along the way, so after a failure it may already hold
// new values; the next attempt overwrites them.
bool StoreMapRecord(CEmapPointBean& point, bool add, const QString& name, const MapPicManage* pics,
                    const CustomBaseComboBox* color,
                    const std::function<QString(const QString& path)>& loadFailure)
{
    point.strName = name.toStdString();
    if (name.isEmpty()) {
        PageMessages::ShowPop(0, MapZoneEdit::tr("Please enter the map name."));
        return false;
    }
    const int picId = pics->GetCurPicId();
    if (picId == -1) {
        PageMessages::ShowPop(0, MapZoneEdit::tr("Please select a picture."));
        return false;
    }
    point.lLinkId = picId;
    point.nColor = mapColorOf(color);
    CEmapPic pic;
    if (CServiceManager::GetInstance()->PicGetElement(picId, pic) != 0)
        return false;
    // Decodes the whole file just to prove it can be shown, before any record links to it. The
    // image is then dropped. The caller words the failure message, and the callback runs only in
    // this case.
    QImage check;
    if (!check.load(pic.strPath)) {
        PageMessages::ShowPop(1, loadFailure(pic.strPath));
        return false;
    }
    const int rc = add ? CServiceManager::GetInstance()->EmapAddElement(point)
                       : CServiceManager::GetInstance()->EmapModifyElement(point);
    if (rc != 0) {
        PageMessages::ShowError(rc);
        return false;
    }
    return true;
}

MapPointEdit::MapPointEdit(const CEmapPointBean& spot, QWidget* parent)
    : DialogEx(parent)
    , m_point(spot)
{
    resize(585, 167);
    // Equal minimum and maximum pin the width at 585 while the height stays free.
    setMinimumWidth(585);
    setMaximumWidth(585);
    SetTitle(tr("Hot Spot Info"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, kTitleHeight, 0, 0);
    auto* top = new QFrame(this);
    top->setObjectName(QStringLiteral("NoBorderFrame"));
    auto* grid = new QGridLayout(top);
    grid->setContentsMargins(10, 10, 10, -1);
    grid->addWidget(new QLabel(tr("Link Channel"), top), 0, 0);
    m_channel = new QLineEdit(top);
    m_channel->setObjectName(QStringLiteral("oChnEdit"));
    m_channel->setEnabled(false);
    grid->addWidget(m_channel, 0, 1);
    grid->addWidget(new QLabel(tr("Name"), top), 1, 0);
    m_name = new CustomEdit(top);
    m_name->setObjectName(QStringLiteral("oNameEdit"));
    m_name->SetInputType(1, kMapNameChars, 1);
    grid->addWidget(m_name, 1, 1);
    grid->addWidget(new QLabel(tr("Color"), top), 1, 2);
    m_color = new CustomBaseComboBox(top);
    m_color->setObjectName(QStringLiteral("cbxColor"));
    grid->addWidget(m_color, 1, 3);
    layout->addWidget(top);
    QPushButton* cancel = nullptr;
    layout->addWidget(mapButtonRow(this, m_ok, cancel, "btnOK", "btnCancel"));
    SetDefaultButton(m_ok);
    connect(m_ok, &QPushButton::clicked, this, &MapPointEdit::on_btnOK_clicked);
    connect(cancel, &QPushButton::clicked, this, &MapPointEdit::on_btnCancel_clicked);

    CChannelBean channel;
    // The lookup is given the channel kind together with the link id, so the type must be set
    // before the call. If it fails, the channel field stays empty and the name and color can still
    // be edited.
    channel.type = m_point.nChnType;
    if (CServiceManager::GetInstance()->GetChnInfo(m_point.lLinkId, channel) == 0)
        m_channel->setText(QString::fromStdString(channel.name));
    m_name->setText(QString::fromStdString(m_point.strName));
    FillMapColorBox(m_color, m_point.nColor);
}

void MapPointEdit::on_btnOK_clicked()
{
    if (m_name->text().isEmpty()) {
        PageMessages::ShowPop(0, tr("Please enter the hot spot name."));
        return;
    }
    // The copy changes before the service is asked. If storing fails, the next OK writes both
    // fields again from the widgets.
    m_point.strName = m_name->text().toStdString();
    m_point.nColor = mapColorOf(m_color);
    const int rc = CServiceManager::GetInstance()->EmapModifyElement(m_point);
    if (rc != 0) {
        PageMessages::ShowError(rc);
        return;
    }
    accept();
}

void MapPointEdit::on_btnCancel_clicked()
{
    reject();
}

// An element id of -1 marks a map not stored yet: OK then adds an element instead of modifying
// one.
MapZoneEdit::MapZoneEdit(const CEmapPointBean& map, QWidget* parent)
    : DialogEx(parent)
    , m_point(map)
    , m_add(map.lId == -1)
{
    resize(600, 399);
    SetTitle(tr("Add Map"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, kTitleHeight, 0, 0);
    auto* top = new QFrame(this);
    top->setObjectName(QStringLiteral("DialogTopFrame"));
    top->setFixedHeight(45);
    auto* row = new QHBoxLayout(top);
    row->setContentsMargins(10, 0, 10, 0);
    row->addWidget(new QLabel(tr("Map Name"), top));
    m_name = new CustomEdit(top);
    m_name->setObjectName(QStringLiteral("mapNameEdit"));
    m_name->SetInputType(1, kMapNameChars, 1);
    row->addWidget(m_name);
    row->addWidget(new QLabel(tr("Icon Color"), top));
    m_color = new CustomBaseComboBox(top);
    m_color->setObjectName(QStringLiteral("cbxColor"));
    row->addWidget(m_color);
    layout->addWidget(top);
    m_pics = new MapPicManage(this);
    m_pics->setObjectName(QStringLiteral("oPicList"));
    layout->addWidget(m_pics, 1);
    QPushButton* cancel = nullptr;
    QFrame* bottom = mapButtonRow(this, m_ok, cancel, "okBtn", "cancleBtn");
    bottom->setFixedHeight(46);
    layout->addWidget(bottom);
    SetDefaultButton(m_ok);
    connect(m_ok, &QPushButton::clicked, this, &MapZoneEdit::on_okBtn_clicked);
    connect(cancel, &QPushButton::clicked, this, &MapZoneEdit::on_cancleBtn_clicked);
    // Freezes the dialog at its current size, so this has to follow the resize above.
    setFixedSize(size());

    m_name->setText(QString::fromStdString(m_point.strName));
    m_pics->InitPicList(int(m_point.lLinkId));
    if (m_point.lParentId != 0) {
        FillMapColorBox(m_color, m_point.nColor);
    } else {
        // A top-level map shows as no icon anywhere.
        m_color->setEnabled(false);
    }
    // Replaces the OK text that the shared button row has set.
    m_ok->setText(m_add ? tr("Add") : tr("OK"));
}

void MapZoneEdit::on_okBtn_clicked()
{
    // The lambda supplies the message in this dialog's translation context.
    if (StoreMapRecord(m_point, m_add, m_name->text(), m_pics, m_color, [](const QString& path) {
            return tr("Failed to load the image: %1.").arg(path);
        }))
        accept();
}

void MapZoneEdit::on_cancleBtn_clicked()
{
    reject();
}

#include "moc_map_zone_edit.cpp"
