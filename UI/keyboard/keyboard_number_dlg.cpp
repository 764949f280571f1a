/*
 * Shows one table entry in a dialog and hands an edited copy back to the page. The constructor
 * sets up the form for the kind, SetCurrentInfo then fills it and must run before the dialog is
 * shown, and OK checks the number against the list of numbers taken at that time. An edit that
 * passes leaves by signal before the dialog accepts; nothing here writes to the library, so the
 * number can still be refused when the page stores it.
 */
#include "keyboard/keyboard_number_dlg.h"

#include "ui_keyboard_number_dlg.h"

#include "common/service.h"
#include "dialogs/page_messages.h"
#include "skin/txt_rc.h"

#include "service_manager.h"

#include <QCoreApplication>
#include <QListView>

#include <algorithm>

namespace {

struct KeyboardDlgLook
{
    const char* context;
    QSize size;
    const char* nameLabel;
    const char* nameField;
    const char* emptyMessage;
};

const KeyboardDlgLook& dlgLookOf(KeyboardKind kind)
{
    static const KeyboardDlgLook camera{
        "KeyboardCamModifyDlg", QSize(318, 201), QT_TRANSLATE_NOOP("KeyboardCamModifyDlg", "Name"),
        "camName", QT_TRANSLATE_NOOP("KeyboardCamModifyDlg", "Please enter a keyboard number.")};
    static const KeyboardDlgLook wall{
        "KeyboardWallModDlg", QSize(317, 159),
        QT_TRANSLATE_NOOP("KeyboardWallModDlg", "Video Wall"), "WallName",
        QT_TRANSLATE_NOOP("KeyboardWallModDlg", "Please input a keyboard number.")};
    static const KeyboardDlgLook seqRes{
        "KeyboardSeqResModDlg", QSize(342, 159),
        QT_TRANSLATE_NOOP("KeyboardSeqResModDlg", "Sequence Resource"), "SeqResName",
        QT_TRANSLATE_NOOP("KeyboardSeqResModDlg", "Please input a keyboard number.")};
    switch (kind) {
    case KeyboardKind::Camera: return camera;
    case KeyboardKind::Wall: return wall;
    case KeyboardKind::SeqRes: break;
    }
    return seqRes;
}

QString dlgText(KeyboardKind kind, const char* text)
{
    return KeyboardLists::KindText(dlgLookOf(kind).context, "KeyboardNumberDlg", text);
}

} // namespace

KeyboardNumberDlg::KeyboardNumberDlg(KeyboardKind kind, QWidget* parent)
    : DialogEx(parent)
    , ui(new Ui::KeyboardNumberDlg)
    , m_kind(kind)
{
    ui->setupUi(this);
    const KeyboardDlgLook& look = dlgLookOf(kind);
    setObjectName(QString::fromLatin1(look.context));
    setFixedSize(look.size);
    ui->label->setText(dlgText(kind, "Keyboard No."));
    ui->label_2->setText(dlgText(kind, look.nameLabel));
    ui->frame->setObjectName(QStringLiteral("BottomFrame"));
    ui->nameEdit->setObjectName(QStringLiteral("editPublic"));
    SetTitle(dlgText(kind, "Edit Item"));
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    const int most = KeyboardLists::MaxNumber(kind);
    // The upper limit goes first, then the lowest number.
    ui->keyboardCode->SetNumberRange(quint64(most), 1);
    ui->keyboardCode->setToolTip(dlgText(kind, "%1 to %2").arg(1).arg(most));
    ui->cbxStreamType->setView(new QListView(ui->cbxStreamType));
    // Only cameras have a stream here; for the others the label and list are hidden, and OK leaves
    // the row's stream type as it came.
    if (kind != KeyboardKind::Camera) {
        ui->label_3->hide();
        ui->cbxStreamType->hide();
    }
    if (kind != KeyboardKind::SeqRes)
        SetDefaultButton(ui->btnOK);
}

KeyboardNumberDlg::~KeyboardNumberDlg()
{
    delete ui;
}

void KeyboardNumberDlg::SetCurrentInfo(const NetKBRow& row, const QList<int>& numbersInUse)
{
    m_row = row;
    m_inUse = numbersInUse;
    ui->keyboardCode->setText(QString::number(row.keyboardNo));
    if (m_kind == KeyboardKind::Camera) {
        CChannelBean channel;
        svc()->GetChnInfo(row.objectId, channel);
        ui->nameEdit->setText(QString::fromStdString(channel.name));
        // Read from the device, not the channel record: a camera numbered
        // under a group folder has no channel record of its own id.
        const int streams = KeyboardLists::StreamCountOf(row.objectId);
        // Cleared and refilled in order, so an item's index is its stream type. A camera with 2
        // streams gets indexes 0 and 1; a stored type 2 would match none, and the list then stays
        // on index 0.
        ui->cbxStreamType->clear();
        for (int s = 0; s < streams; ++s)
            ui->cbxStreamType->addItem(KeyboardLists::StreamText(s));
        if (row.streamType >= 0 && row.streamType < ui->cbxStreamType->count())
            ui->cbxStreamType->setCurrentIndex(row.streamType);
    } else {
        ui->nameEdit->setText(KeyboardLists::NameOf(m_kind, row.objectId));
    }
}

void KeyboardNumberDlg::on_btnOK_clicked()
{
    // Ends the edit before the text is read, so the checks below see the settled text.
    ui->keyboardCode->OnEditEnd();
    const QString text = ui->keyboardCode->text();
    if (text.isEmpty()) {
        PageMessages::ShowPop(1, dlgText(m_kind, dlgLookOf(m_kind).emptyMessage));
        return;
    }
    const int number = text.toInt();
    // A camera may keep its number while only its stream changes; the wall
    // and sequence-resource dialogs change the number alone, so an unchanged
    // one is refused as taken.
    const bool ownNumber = m_kind == KeyboardKind::Camera && number == m_row.keyboardNo;
    // With 1, 2 and 5 in use and 5 being edited, 2 is refused for every kind, 5 passes for a
    // camera only, and 3 passes for all.
    if (!ownNumber && m_inUse.contains(number)) {
        PageMessages::ShowPop(
            1, dlgText(m_kind, "The keyboard number already exists. Please try again."));
        return;
    }
    // Starts from the stored row so that the object id is carried over.
    NetKBRow edited = m_row;
    edited.keyboardNo = number;
    // currentIndex is -1 when nothing is selected, which becomes the main stream.
    if (m_kind == KeyboardKind::Camera)
        edited.streamType = std::max(0, ui->cbxStreamType->currentIndex());
    // The page's handler runs inside the emit, so it has the row before accept lets exec return.
    emit sendCurrentInfo(edited);
    accept();
}

// Emits nothing, so the page sees no edit.
void KeyboardNumberDlg::on_btnCancel_clicked()
{
    close();
}

KeyboardCamModifyDlg::KeyboardCamModifyDlg(QWidget* parent)
    : KeyboardNumberDlg(KeyboardKind::Camera, parent)
{}

KeyboardWallModDlg::KeyboardWallModDlg(QWidget* parent)
    : KeyboardNumberDlg(KeyboardKind::Wall, parent)
{}

KeyboardSeqResModDlg::KeyboardSeqResModDlg(QWidget* parent)
    : KeyboardNumberDlg(KeyboardKind::SeqRes, parent)
{}

#include "moc_keyboard_number_dlg.cpp"
