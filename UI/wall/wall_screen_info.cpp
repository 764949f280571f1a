/*
 * Builds a four-field dialog whose text boxes hold the only copy of the rectangle being edited.
 * Each text change goes through OnTextChanged and out as sig_AreaChanged, while finishing X or Y
 * narrows the range of Width or Height. OK accepts the dialog only when the fields are filled and
 * the rectangle ends inside the wall; the caller then reads it with GetArea. The size limits are
 * copied at construction, so later changes to the caller's variables have no effect here.
 */
#include "wall/wall_screen_info.h"

#include "dialogs/pop_info.h"
#include "dialogs/pop_msg.h"
#include "widgets/custom_btn.h"
#include "widgets/line_edit_ex.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QSpacerItem>

namespace {

// Clamps before the unsigned cast: a difference of -20 becomes 0, whereas casting it directly
// would wrap to a huge upper limit.
quint64 wallScreenInfoMax(int value)
{
    return quint64(qMax(0, value));
}

} // namespace

WallScreenInfo::WallScreenInfo(int& minWidth, int& minHeight, int& wallWidth, int& wallHeight,
                               QWidget* parent)
    : DialogEx(parent)
    , m_minWidth(minWidth)
    , m_minHeight(minHeight)
    , m_wallWidth(wallWidth)
    , m_wallHeight(wallHeight)
{
    setObjectName(QStringLiteral("WallScreenInfo"));
    resize(361, 251);
    SetTitle(tr("Window Configuration"));
    SetResizable(false);

    auto* outer = new QGridLayout(this);
    outer->setObjectName(QStringLiteral("gridLayout_2"));
    outer->setSpacing(10);
    outer->setContentsMargins(0, 10, 0, 0);
    outer->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding), 0, 0);

    auto* fields = new QGridLayout;
    fields->setObjectName(QStringLiteral("gridLayout"));
    fields->setHorizontalSpacing(15);
    fields->setVerticalSpacing(10);
    fields->setContentsMargins(20, 5, 20, 5);
    // Each row carries the address of its member pointer, so the loop both creates the edit and
    // stores it. This has to run before the range and connect calls below, which dereference those
    // members.
    const struct
    {
        const char* label;
        QString text;
        const char* edit;
        CustomEdit** field;
    } rows[] = {
        {"lab_X", tr("X Coordinate(px)"), "edit_X", &edit_X},
        {"lab_Y", tr("Y Coordinate(px)"), "edit_Y", &edit_Y},
        {"lab_Width", tr("Width(px)"), "edit_Width", &edit_Width},
        {"lab_Height", tr("Height(px)"), "edit_Height", &edit_Height},
    };
    int row = 0;
    for (const auto& r : rows) {
        auto* label = new QLabel(r.text, this);
        label->setObjectName(QLatin1String(r.label));
        auto* edit = new CustomEdit(this);
        edit->setObjectName(QLatin1String(r.edit));
        *r.field = edit;
        fields->addWidget(label, row, 0);
        fields->addWidget(edit, row, 1);
        ++row;
    }
    outer->addLayout(fields, 1, 0);
    outer->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding), 2, 0);

    auto* frame = new QFrame(this);
    frame->setObjectName(QStringLiteral("BottomFrame"));
    auto* buttons = new QHBoxLayout(frame);
    buttons->setContentsMargins(10, 8, 10, 8);
    buttons->addStretch();
    btnOk = new CustomMainBtn(frame);
    btnOk->setObjectName(QStringLiteral("btnOk"));
    btnOk->setText(tr("OK"));
    btnOk->setMinimumHeight(28);
    btnOk->setDefault(true);
    btnCancel = new CustomComBtn(frame);
    btnCancel->setObjectName(QStringLiteral("btnCancel"));
    btnCancel->setText(tr("Cancel"));
    btnCancel->setMinimumHeight(28);
    buttons->addWidget(btnOk);
    buttons->addWidget(btnCancel);
    outer->addWidget(frame, 3, 0);

    // SetNumberRange takes the maximum first. X stops where a window of minimum width still fits:
    // with a wall of 1920 and a minimum of 100 the limit is 1820.
    edit_X->SetNumberRange(wallScreenInfoMax(m_wallWidth - m_minWidth), 0);
    edit_Y->SetNumberRange(wallScreenInfoMax(m_wallHeight - m_minHeight), 0);
    edit_Width->SetNumberRange(wallScreenInfoMax(m_wallWidth), wallScreenInfoMax(m_minWidth));
    edit_Height->SetNumberRange(wallScreenInfoMax(m_wallHeight), wallScreenInfoMax(m_minHeight));
    for (CustomEdit* e : {edit_X, edit_Y, edit_Width, edit_Height})
        connect(e, &QLineEdit::textChanged, this, &WallScreenInfo::OnTextChanged);
    // editingFinished comes from Enter or loss of focus, not from setText, so filling the fields
    // in code leaves the ranges alone.
    connect(edit_X, &QLineEdit::editingFinished, this, &WallScreenInfo::OnStartXEditFinished);
    connect(edit_Y, &QLineEdit::editingFinished, this, &WallScreenInfo::OnStartYEditFinished);
    connect(btnOk, &QPushButton::clicked, this, &WallScreenInfo::on_btnOk_clicked);
    connect(btnCancel, &QPushButton::clicked, this, &WallScreenInfo::on_btnCancel_clicked);
}

WallScreenInfo::~WallScreenInfo() = default;

// Needed because toInt turns an empty text into 0, which would otherwise pass for a typed zero.
bool WallScreenInfo::AnyEmpty() const
{
    return edit_X->text().isEmpty() || edit_Y->text().isEmpty() || edit_Width->text().isEmpty()
           || edit_Height->text().isEmpty();
}

void WallScreenInfo::OnTextChanged()
{
    // While a field is blank, receivers get this rectangle at the origin. It is not a null QRect:
    // with both corners at (0, 0), Qt counts it as 1 by 1.
    QRect area(QPoint(0, 0), QPoint(0, 0));
    if (!AnyEmpty()) {
        const int x = edit_X->text().toInt();
        const int y = edit_Y->text().toInt();
        area = QRect(QPoint(x, y),
                     QPoint(x + edit_Width->text().toInt(), y + edit_Height->text().toInt()));
    }
    emit sig_AreaChanged(area);
}

// Gives Width what remains to the right of X: on a wall of 1920, X = 500 leaves at most 1420.
void WallScreenInfo::OnStartXEditFinished()
{
    edit_Width->SetNumberRange(wallScreenInfoMax(m_wallWidth - edit_X->text().toInt()),
                               wallScreenInfoMax(m_minWidth));
}

void WallScreenInfo::OnStartYEditFinished()
{
    edit_Height->SetNumberRange(wallScreenInfoMax(m_wallHeight - edit_Y->text().toInt()),
                                wallScreenInfoMax(m_minHeight));
}

// Each setText that alters a field emits sig_AreaChanged at once, so receivers may see up to four
// rectangles, the earlier ones mixing old and new values.
void WallScreenInfo::SetArea(const QRect& px)
{
    edit_X->setText(QString::number(px.left()));
    edit_Y->setText(QString::number(px.top()));
    // Uses right() - left() because QRect::width() is one larger: corners 100 and 300 give 200
    // here, but width() returns 201.
    edit_Width->setText(QString::number(px.right() - px.left()));
    edit_Height->setText(QString::number(px.bottom() - px.top()));
}

void WallScreenInfo::GetArea(QRect& px) const
{
    const int x = edit_X->text().toInt();
    const int y = edit_Y->text().toInt();
    px = QRect(QPoint(x, y),
               QPoint(x + edit_Width->text().toInt(), y + edit_Height->text().toInt()));
}

void WallScreenInfo::on_btnOk_clicked()
{
    if (AnyEmpty()) {
        PopInfo::GetInstance()->ShowMsg(PopMsg(0, tr("Please complete the settings.")));
        return;
    }
    // The field ranges bound each value separately, so the sums are checked again here. They are
    // widened first because two large int values could overflow. Ending exactly on the wall's edge
    // is allowed: 1820 + 100 passes on a wall of 1920.
    const long long right = static_cast<long long>(edit_X->text().toInt())
                            + edit_Width->text().toInt();
    const long long bottom = static_cast<long long>(edit_Y->text().toInt())
                             + edit_Height->text().toInt();
    if (right > m_wallWidth || bottom > m_wallHeight) {
        PopInfo::GetInstance()->ShowMsg(PopMsg(0, tr("Width/height exceeds the range.")));
        return;
    }
    accept();
}

void WallScreenInfo::on_btnCancel_clicked()
{
    reject();
}

#include "moc_wall_screen_info.cpp"
