/*
 * Builds a dialog that edits a wall's rows, columns and small-pitch LED sizes, fills it from a
 * wall record and checks the entries on OK. The LED check box governs the size fields: switching
 * it on enables them and fills in one screen's pixels, while the row and column counts decide
 * whether the special sizes can be edited. OK only checks and closes, so the caller has to read
 * the entries with GetWallInfo afterwards; the record given to the constructor is never written.
 */
#include "wall/wall_info.h"

#include "common_util.h"
#include "dialogs/pop_info.h"
#include "dialogs/pop_msg.h"
#include "skin/txt_rc.h"
#include "widgets/custom_btn.h"
#include "widgets/custom_check.h"
#include "widgets/line_edit_ex.h"

#include <QCheckBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// The smallest LED size the fields take. It also holds up the upper bound, so a format with fewer
// pixels cannot turn the range upside down.
constexpr int kMinLedPixelWidth = 352;
constexpr int kMinLedPixelHeight = 288;

void warnWallInfo(const QString& text)
{
    PopInfo::GetInstance()->ShowMsg(PopMsg(0, text));
}

} // namespace

WallInfo::WallInfo(const CVideoWallInfo& wall, const CADUCapability& capability, QWidget* parent)
    : DialogEx(parent)
{
    setObjectName(QStringLiteral("WallInfo"));
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    resize(423, 310);
    setWindowTitle(tr("Video Wall Info"));
    SetTitle(tr("Video Wall Info"));
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 40, 0, 0);
    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(6);
    grid->setContentsMargins(10, 9, 20, 9);
    // Required fields are marked by a star in front.
    auto addRow = [&](int row, bool required, const QString& label, const char* name) {
        if (required) {
            auto* star = new QPushButton(QStringLiteral("*"), this);
            star->setObjectName(QStringLiteral("WallMemberBtn"));
            star->setFixedSize(16, 16);
            grid->addWidget(star, row, 0, Qt::AlignRight);
            // The stars of the two LED rows are kept because they show only while the LED box is
            // checked; those of rows 0 and 1 stay visible.
            if (row == 3)
                pushButton_3 = star;
            if (row == 4)
                pushButton_4 = star;
        }
        grid->addWidget(new QLabel(label, this), row, 1);
        auto* edit = new CustomEdit(this);
        edit->setObjectName(QLatin1String(name));
        edit->setFixedSize(160, 25);
        grid->addWidget(edit, row, 2);
        return edit;
    };
    oRow = addRow(0, true, tr("Row"), "oRow");
    oCol = addRow(1, true, tr("Column"), "oCol");
    cbLed = new CustomCheck(this);
    cbLed->setObjectName(QStringLiteral("cbLed"));
    cbLed->SetText(tr("Small Pixel Pitch LED"));
    grid->addWidget(cbLed, 2, 0, 1, 3);
    oLedWidth = addRow(3, true, tr("LED Width(px)"), "oLedWidth");
    oLedHeight = addRow(4, true, tr("LED Height(px)"), "oLedHeight");
    oSpecWidth = addRow(5, false, tr("Special LED Width(px)"), "oSpecWidth");
    oSpecHeight = addRow(6, false, tr("Special LED Height(px)"), "oSpecHeight");
    outer->addLayout(grid);
    outer->addStretch();
    auto* bottom = new QFrame(this);
    bottom->setObjectName(QStringLiteral("BottomFrame"));
    auto* buttons = new QHBoxLayout(bottom);
    buttons->setContentsMargins(20, 8, 10, 8);
    buttons->addStretch();
    auto* ok = new CustomMainBtn(bottom);
    ok->setObjectName(QStringLiteral("btnOk"));
    ok->setMinimumWidth(75);
    auto* cancel = new CustomComBtn(bottom);
    cancel->setObjectName(QStringLiteral("btnCancel"));
    cancel->setText(tr("Cancel"));
    cancel->setMinimumWidth(75);
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    outer->addWidget(bottom);
    pushButton_3->hide();
    pushButton_4->hide();

    connect(cbLed->CheckBox(), &QCheckBox::toggled, this, &WallInfo::OnLedCheckToggled);
    connect(oRow, &QLineEdit::textChanged, this, &WallInfo::OnRowChanged);
    connect(oCol, &QLineEdit::textChanged, this, &WallInfo::OnColChanged);
    connect(ok, &QPushButton::clicked, this, &WallInfo::on_btnOk_clicked);
    connect(cancel, &QPushButton::clicked, this, &WallInfo::on_btnCancel_clicked);
    // The upper bound comes first. A capability of 0 still leaves a valid range of 1 to 1.
    oRow->SetNumberRange(quint64(qMax(1, capability.nMaxRow)), 1);
    oCol->SetNumberRange(quint64(qMax(1, capability.nMaxCol)), 1);
    ok->setText(tr("OK"));
    SetDefaultButton(ok);
    int w = 0;
    int h = 0;
    // With an unknown format the members keep their defaults, so 3840 by 2160 serves as the upper
    // bound and as the size filled in.
    if (CCommonUtil::GetRealPixel(wall.nVideoFmt, w, h)) {
        m_pixelWidth = w;
        m_pixelHeight = h;
    }
    oCol->setText(QString::number(wall.nCols));
    oRow->setText(QString::number(wall.nRows));
    cbLed->SetChecked(wall.bSmallPitchLed != 0);
    // Called directly because a check box emits toggled only on a change: for a wall without small
    // pitch nothing would be emitted and the LED fields would stay enabled.
    OnLedCheckToggled(wall.bSmallPitchLed != 0);
    for (CustomEdit* e : {oLedWidth, oSpecWidth})
        e->SetNumberRange(quint64(qMax(kMinLedPixelWidth, m_pixelWidth)), kMinLedPixelWidth);
    for (CustomEdit* e : {oLedHeight, oSpecHeight})
        e->SetNumberRange(quint64(qMax(kMinLedPixelHeight, m_pixelHeight)), kMinLedPixelHeight);
    // The stored sizes have to go in after the toggle handler, which has just written one screen's
    // pixels over these fields when the LED box is on.
    oLedWidth->setText(QString::number(wall.nLedWidth));
    oLedHeight->setText(QString::number(wall.nLedHeight));
    oSpecWidth->setText(QString::number(wall.nSpecLedWidth));
    oSpecHeight->setText(QString::number(wall.nSpecLedHeight));
    cbLed->SetEnabled((wall.nWallType == VIDEO_WALL_KV || wall.nWallType == VIDEO_WALL_CARD)
                      && capability.bWndOverlap != 0);
}

// Finds a field by its object name, such as "oRow"; null when no child edit has that name.
CustomEdit* WallInfo::Edit(const char* name) const
{
    return findChild<CustomEdit*>(QLatin1String(name));
}

// Writes only the size and LED members and leaves the rest of the record alone. An empty field
// reads as 0.
void WallInfo::GetWallInfo(CVideoWallInfo& wall) const
{
    wall.nRows = oRow->text().toInt();
    wall.nCols = oCol->text().toInt();
    wall.bSmallPitchLed = cbLed->IsChecked() ? 1 : 0;
    wall.nLedWidth = oLedWidth->text().toInt();
    wall.nLedHeight = oLedHeight->text().toInt();
    wall.nSpecLedWidth = oSpecWidth->text().toInt();
    wall.nSpecLedHeight = oSpecHeight->text().toInt();
    // A special size left empty means the last screen is like the others: with an LED width of
    // 1920 and no special width, both become 1920.
    if (wall.nSpecLedWidth == 0)
        wall.nSpecLedWidth = wall.nLedWidth;
    if (wall.nSpecLedHeight == 0)
        wall.nSpecLedHeight = wall.nLedHeight;
}

// Special sizes need a second screen in their direction, so one row locks the special height and
// one column the special width. Switching on replaces the sizes with one screen's pixels;
// switching off keeps the numbers, and GetWallInfo still writes them.
void WallInfo::OnLedCheckToggled(bool on)
{
    const int rows = oRow->text().toInt();
    const int cols = oCol->text().toInt();
    oSpecHeight->setEnabled(on && rows != 1);
    oSpecWidth->setEnabled(on && cols != 1);
    oLedWidth->setEnabled(on);
    oLedHeight->setEnabled(on);
    pushButton_3->setVisible(on);
    pushButton_4->setVisible(on);
    if (!on)
        return;
    if (cols != 1)
        oSpecWidth->setText(QString::number(m_pixelWidth));
    if (rows != 1)
        oSpecHeight->setText(QString::number(m_pixelHeight));
    oLedWidth->setText(QString::number(m_pixelWidth));
    oLedHeight->setText(QString::number(m_pixelHeight));
}

void WallInfo::OnRowChanged(const QString& text)
{
    // Without the LED box the special height stays disabled whatever the row count is.
    if (cbLed->IsChecked())
        oSpecHeight->setEnabled(text.toInt() > 1);
}

void WallInfo::OnColChanged(const QString& text)
{
    if (cbLed->IsChecked())
        oSpecWidth->setEnabled(text.toInt() > 1);
}

void WallInfo::on_btnOk_clicked()
{
    if (oRow->text().isEmpty() || oCol->text().isEmpty()) {
        warnWallInfo(tr("The row or column cannot be empty."));
        return;
    }
    // The LED sizes matter only for a small-pitch wall, so their checks are skipped here.
    if (!cbLed->IsChecked()) {
        accept();
        return;
    }
    if (oLedWidth->text().isEmpty() || oLedHeight->text().isEmpty()) {
        warnWallInfo(tr("Special LED width and height cannot be empty."));
        return;
    }
    // An empty special size reads as 0, passes as even and is filled in by GetWallInfo; 1921
    // leaves a remainder of 1 and is refused.
    for (CustomEdit* e : {oLedWidth, oLedHeight, oSpecWidth, oSpecHeight}) {
        if (e->text().toInt() % 2 != 0) {
            warnWallInfo(tr("Please enter an even number."));
            return;
        }
    }
    accept();
}

void WallInfo::on_btnCancel_clicked()
{
    reject();
}

#include "moc_wall_info.cpp"
