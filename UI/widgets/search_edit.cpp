#include "widgets/search_edit.h"

#include "ui_search_edit.h"
#include "widgets/search_edit_box.h"

#include "skin/style_sheet.h"

#include <QFocusEvent>
#include <QStyle>

// ---------------------------------------------------------------------------
// SearchEditBox

SearchEditBox::SearchEditBox(QWidget* parent)
    : QLineEdit(parent)
{
    ResetToHint();
}

void SearchEditBox::ResetToHint()
{
    clear();
    m_hintShown = true;
    setText(tr("Enter Keywords"));
    // A narrow panel cuts the hint: its tool tip says it whole.
    setToolTip(text());
    setStyleSheet(StyleSheet::GetInstance()->GetStyle(StyleId::SHEET_552));
    clearFocus();
}

void SearchEditBox::focusInEvent(QFocusEvent* event)
{
    if (m_hintShown) {
        m_hintShown = false;
        setText(QString());
        setToolTip(QString());
        setStyleSheet(StyleSheet::GetInstance()->GetStyle(StyleId::SHEET_553));
    }
    emit fouceType(true);
    QLineEdit::focusInEvent(event);
}

void SearchEditBox::focusOutEvent(QFocusEvent* event)
{
    if (!text().isEmpty()) {
        m_hintShown = false;
        setStyleSheet(StyleSheet::GetInstance()->GetStyle(StyleId::SHEET_553));
    } else {
        m_hintShown = true;
        setText(tr("Enter Keywords"));
        setToolTip(text());
        setStyleSheet(StyleSheet::GetInstance()->GetStyle(StyleId::SHEET_552));
    }
    emit fouceType(false);
    QLineEdit::focusOutEvent(event);
}

// ---------------------------------------------------------------------------
// SearchEdit

SearchEdit::SearchEdit(QWidget* parent)
    : QWidget(parent)
    , ui(new Ui::SearchEdit)
{
    ui->setupUi(this);
    ui->lineEdit->ResetToHint();
    // Renamed after the slots were connected by name, so the skin can style
    // the button apart from other reset buttons.
    ui->btnReset->setObjectName(QStringLiteral("btnResetInEdit"));
    ui->btnReset->hide();
    connect(ui->lineEdit, &QLineEdit::textChanged, this, &SearchEdit::onEditChanged);
    connect(ui->lineEdit, &SearchEditBox::fouceType, this, &SearchEdit::slotSetProperty);
    m_inGroup = false;
    SetFrameState("Normal");
}

SearchEdit::~SearchEdit()
{
    delete ui;
}

QString SearchEdit::GetKeyword() const
{
    return ui->lineEdit->IsHintShown() ? QString() : ui->lineEdit->text();
}

void SearchEdit::Clear()
{
    ui->lineEdit->ResetToHint();
}

void SearchEdit::on_btnReset_clicked()
{
    ui->lineEdit->ResetToHint();
}

void SearchEdit::SetInGroup(bool inGroup)
{
    if (!inGroup)
        return;
    m_inGroup = true;
    SetFrameState("InGroup");
}

void SearchEdit::RepolishChildren()
{
    ui->SearchLbl->setStyle(style());
    ui->SearchFrame->setStyle(style());
}

void SearchEdit::onEditChanged(const QString& text)
{
    const bool hint = ui->lineEdit->IsHintShown();
    if (!hint)
        ui->btnReset->setVisible(!text.isEmpty());
    // Only a change of the keyword is announced. The hint is put back when
    // the box loses the focus, which also happens while the window around it
    // is being destroyed: a receiver must not be called then.
    const QString keyword = hint ? QString() : text;
    if (keyword == m_keyword)
        return;
    m_keyword = keyword;
    emit input_changed(keyword);
}

void SearchEdit::slotSetProperty(bool focused)
{
    if (focused)
        SetFrameState(m_inGroup ? "InGroupPressed" : "NormalPressed");
    else
        SetFrameState(m_inGroup ? "InGroup" : "Normal");
}

void SearchEdit::SetFrameState(const char* state)
{
    ui->SearchFrame->setProperty("state", QString::fromLatin1(state));
    ui->SearchFrame->setStyle(style());
}

#include "moc_search_edit.cpp"
