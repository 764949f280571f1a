#include "ptz/live_add_preset.h"

#include "ui_live_add_preset.h"

#include "common/std_string_conv.h"
#include "dialogs/dialog_title.h"
#include "dialogs/pop_info.h"
#include "dialogs/pop_msg.h"
#include "ptz/ptz_records.h"
#include "skin/txt_rc.h"

#include <list>

namespace {

void notice(const QString& text)
{
    PopInfo::GetInstance()->ShowMsg(PopMsg(0, text, QString(), -1));
}

} // namespace

LiveAddPreset::LiveAddPreset(QWidget* parent)
    : DialogEx(parent)
    , ui(new Ui::LiveAddPreset)
{
    ui->setupUi(this);
    SetTitle(tr("Add Preset"));
    ui->oNumber->SetNumberRange(PtzRecords::kMaxPreset, PtzRecords::kMinPreset);
    ui->oName->SetInputType(2, PtzRecords::kMaxPresetNameChars, 1);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    if (Title())
        Title()->SetMaxButtonVisible(false);
    SetResizable(false);
    SetDefaultButton(ui->oOkBtn);
    ui->oOkBtn->setFocus();
}

LiveAddPreset::~LiveAddPreset()
{
    delete ui;
}

void LiveAddPreset::SetChannel(CHN_ID chn, const std::list<CResourceBean>& presets)
{
    chnId = chn;
    presetNames.clear();
    for (const CResourceBean& p : presets)
        presetNames.insert(static_cast<int>(p.id), QString::fromStdString(p.name));
}

void LiveAddPreset::GetPresetInfo(CResourceBean& preset) const
{
    preset.id = ui->oNumber->text().toInt();
    preset.name = ToStdString(ui->oName->text());
}

void LiveAddPreset::on_oOkBtn_clicked()
{
    // A number typed past the range is clamped when the edit is left; OK
    // leaves it too, so read it clamped.
    ui->oNumber->OnEditEnd();
    const QString numberText = ui->oNumber->text();
    const QString name = ui->oName->text();
    if (numberText.isEmpty()) {
        notice(tr("Preset number ranges from 1 to 255."));
        return;
    }
    if (name.isEmpty()) {
        notice(tr("Please enter the preset name."));
        return;
    }
    const int number = numberText.toInt();
    if (name == presetNames.value(number)) {
        accept();
        return;
    }
    for (const QString& other : presetNames) {
        if (other == name) {
            notice(tr("The preset name already exists. Please try another one."));
            return;
        }
    }
    accept();
}

void LiveAddPreset::on_oCancelBtn_clicked()
{
    close();
}

#include "moc_live_add_preset.cpp"
