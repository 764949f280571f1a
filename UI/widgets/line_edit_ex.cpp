/*
 * Backs the client's single-purpose text inputs: fields set up by input kind, a device address
 * field, a length-limited multi-line box, a search box with a hint, and a body-temperature field.
 * Validators filter text while the user types, and limits a pattern cannot express are applied
 * when editing ends or the text changes. A CustomEdit reports refused keys and corrected numbers
 * through one process-wide hook, and stays silent until that hook is set. The search box keeps its
 * hint as real text, so a flag tells hint from keyword.
 */
#include "widgets/line_edit_ex.h"

#include "skin/style_sheet.h"

#include <QKeyEvent>
#include <QLabel>
#include <QRegularExpressionValidator>
#include <QTextCursor>

namespace {

// The characters a kind-2 text may not hold, as shown in its tool tip.
const char kExcludedChars[] = "/\\:*?'\"<>|%&";

// The pattern must match the whole text. Input that could still grow into a match may be typed,
// but it does not count as acceptable, so a minimum length never blocks the first keys.
QValidator* MakeValidator(const QString& pattern, QObject* owner)
{
    return new QRegularExpressionValidator(QRegularExpression(pattern), owner);
}

} // namespace

CustomEdit::CustomEdit(QWidget* parent)
    : QLineEdit(parent)
{
    connect(this, &QLineEdit::editingFinished, this, &CustomEdit::OnEditEnd);
    connect(this, &QLineEdit::inputRejected, this, &CustomEdit::OnInputRejected);
}

// Says the rule at most once an edit: the flag set here is cleared by OnEditEnd and by the next
// focus-in. Kind 4 has an empty tool tip and so says nothing.
void CustomEdit::OnInputRejected()
{
    if (!m_bTyping || m_bRejectionSaid || !RangeNoticeHook())
        return;
    const QString rule =
        m_nInputType == 0 && m_bRangeSet
            ? tr("Only digits from %1 to %2 are allowed.").arg(m_ulMinValue).arg(m_ulMaxValue)
            : toolTip();
    if (rule.isEmpty())
        return;
    m_bRejectionSaid = true;
    RangeNoticeHook()(rule);
}

// Kinds 0, 2, 3 and 8 limit the length through their pattern; 1, 4 and 5 use setMaxLength, and
// there the minimum appears at most in the tool tip. Kind 0 reads the stored range for its tip, so
// the range has to be set first.
void CustomEdit::SetInputType(int kind, int maxLen, int minLen)
{
    m_nInputType = kind;
    QString tip;
    QValidator* validator = nullptr;
    switch (kind) {
    case 0:
        tip = tr("%1 to %2").arg(m_ulMinValue).arg(m_ulMaxValue);
        validator = MakeValidator(QString("[0-9]{%1,%2}").arg(minLen).arg(maxLen), this);
        break;
    case 1:
        tip = tr("%1 to %2 characters").arg(minLen).arg(maxLen);
        setMaxLength(maxLen);
        break;
    case 2:
        // The excluded characters here and in the pattern below must stay the same set, or the tip
        // misstates what the field takes.
        tip = tr("%1 to %2 characters, excluding %3")
                  .arg(minLen)
                  .arg(maxLen)
                  .arg(QString::fromLatin1(kExcludedChars));
        validator = MakeValidator(QString("[^/\\\\:*?'\"<>|%&]{%1,%2}").arg(minLen).arg(maxLen),
                                  this);
        break;
    case 3:
        tip = tr("%1 to %2 characters, including letters (a-z, A-Z), digits (0-9), "
                 "underscores (_), hyphens (-), plus signs (+) and dots (.).")
                  .arg(minLen)
                  .arg(maxLen);
        validator = MakeValidator(QString("[a-zA-Z0-9_\\-+.]{%1,%2}").arg(minLen).arg(maxLen),
                                  this);
        break;
    case 4:
    case 5:
        setMaxLength(maxLen);
        setEchoMode(QLineEdit::Password);
        setInputMethodHints(Qt::ImhHiddenText);
        if (kind == 4)
            setStyleSheet(StyleSheet::GetInstance()->GetStyle(StyleId::SHEET_77));
        else
            tip = tr("%1 to %2 characters").arg(minLen).arg(maxLen);
        break;
    case 8:
        tip = tr("%1 to %2 characters, including letters (a-z, A-Z), digits (0-9), "
                 "underscores (_), hyphens (-), plus signs (+), dots (.) and spaces.")
                  .arg(minLen)
                  .arg(maxLen);
        validator = MakeValidator(QString("[a-zA-Z0-9_\\-+. ]{%1,%2}").arg(minLen).arg(maxLen),
                                  this);
        break;
    default: break;
    }
    setToolTip(tip);
    // setValidator neither deletes the previous validator nor takes ownership, so the old one is
    // fetched first and released afterwards, but only if this edit owns it. A kind without a
    // validator sets null and thereby lifts an earlier kind's filter.
    QValidator* old = const_cast<QValidator*>(this->validator());
    setValidator(validator);
    if (old && old->parent() == this)
        old->deleteLater();
}

// The digit count of max bounds typing, and OnEditEnd does the rest: with 1 to 36, two digits are
// allowed, so 99 can be typed and becomes 36 at the end.
void CustomEdit::SetNumberRange(quint64 max, quint64 min, QLabel* label)
{
    const int digits = QString::number(max).size();
    m_ulMaxValue = max;
    m_ulMinValue = min;
    m_bRangeSet = true;
    SetInputType(0, digits, 1);
    if (label)
        label->setText(QString("[%1-%2]").arg(min).arg(max));
}

void CustomEdit::keyPressEvent(QKeyEvent* event)
{
    // inputRejected is emitted from inside the base call, so the flag has to enclose it for
    // OnInputRejected to see a key press.
    m_bTyping = true;
    QLineEdit::keyPressEvent(event);
    m_bTyping = false;
}

void CustomEdit::OnEditEnd()
{
    m_bRejectionSaid = false;
    if (text().isEmpty() || m_nInputType != 0 || !m_bRangeSet)
        return;
    bool ok = false;
    quint64 v = text().toULongLong(&ok);
    // Text that is no number or overflows 64 bits is left as it is.
    if (!ok)
        return;
    const quint64 typed = v;
    if (v < m_ulMinValue)
        v = m_ulMinValue;
    else if (v > m_ulMaxValue)
        v = m_ulMaxValue;
    // Written back even when in range, which drops leading zeros: 007 becomes 7. setText does not
    // emit editingFinished, so this does not run again.
    setText(QString::number(v));
    if (v != typed && RangeNoticeHook())
        RangeNoticeHook()(tr("%1 is outside the range %2 to %3; %4 is used instead.")
                              .arg(typed)
                              .arg(m_ulMinValue)
                              .arg(m_ulMaxValue)
                              .arg(v));
}

CustomEdit::RangeNotice& CustomEdit::RangeNoticeHook()
{
    // Shared by all CustomEdit objects and built on first use, so it does not depend on the order
    // in which statics are initialised.
    static RangeNotice notice;
    return notice;
}

void CustomEdit::SetRangeNotice(RangeNotice notice)
{
    RangeNoticeHook() = std::move(notice);
}

void CustomEdit::focusInEvent(QFocusEvent* event)
{
    // Password kinds take no input method while focused. The flag records that it was switched off
    // here, so that focusOutEvent restores just that.
    if (IsPasswordKind() && !m_bImeSuspended) {
        setAttribute(Qt::WA_InputMethodEnabled, false);
        m_bImeSuspended = true;
    }
    m_bRejectionSaid = false;
    QLineEdit::focusInEvent(event);
    selectAll();
}

void CustomEdit::focusOutEvent(QFocusEvent* event)
{
    if (IsPasswordKind() && m_bImeSuspended) {
        setAttribute(Qt::WA_InputMethodEnabled, true);
        m_bImeSuspended = false;
    }
    QLineEdit::focusOutEvent(event);
}

DevAddrEdit::DevAddrEdit(QWidget* parent)
    : CustomEdit(parent)
{
    SetInputType(1, 128, 1);
    // Has to follow SetInputType, which would replace this validator with kind 1's null one. The
    // pattern sets no length; the 128 limit comes from setMaxLength.
    setValidator(MakeValidator(QStringLiteral("[^ ]*"), this));
}

MulitLineEdit::MulitLineEdit(QWidget* parent)
    : QTextEdit(parent)
{
    connect(this, &QTextEdit::textChanged, this, &MulitLineEdit::OnTextChanged);
}

void MulitLineEdit::SetLengthRange(int maxLen, int minLen)
{
    m_nMaxLen = maxLen;
    m_nMinLen = minLen;
    setToolTip(tr("%1 to %2 characters").arg(minLen).arg(maxLen));
}

// Drops the surplus just before the cursor, where typed or pasted text ends. With a maximum of 5,
// typing X into abcde after b gives abXcde with the cursor at 3; one character is cut before it,
// leaving abcde and the cursor at 2.
void MulitLineEdit::OnTextChanged()
{
    const QString text = toPlainText();
    const int n = text.size();
    const int m = qMax(0, m_nMaxLen);
    if (n <= m)
        return;
    const int p = textCursor().position();
    const int e = n - m;
    QString cut;
    int cursorPos = 0;
    if (p >= e) {
        cut = text.left(p - e) + text.mid(p);
        cursorPos = p - e;
    } else {
        // The cursor has fewer characters before it than must go, so the tail is cut instead.
        cut = text.left(m);
        cursorPos = m;
    }
    // Emits textChanged again; the nested call finds the length within the limit and returns. It
    // also resets the cursor, hence the restoring below.
    setPlainText(cut);
    QTextCursor c = textCursor();
    c.setPosition(qMin(cursorPos, cut.size()));
    setTextCursor(c);
}

SearchLineEdit::SearchLineEdit(QWidget* parent)
    : QLineEdit(parent)
{
    setStyleSheet("QLineEdit{font: italic;}");
    connect(this, &QLineEdit::textChanged, this, &SearchLineEdit::onEditChanged);
}

void SearchLineEdit::ShowHint()
{
    // Set before setText, because onEditChanged runs inside that call and must already see the
    // hint as an empty keyword.
    m_bHintShown = true;
    setText(tr("Enter Keywords"));
    setStyleSheet("QLineEdit{font: italic;}");
}

void SearchLineEdit::onEditChanged(const QString& text)
{
    emit input_changed(m_bHintShown ? QString() : text);
}

void SearchLineEdit::focusInEvent(QFocusEvent* event)
{
    if (m_bHintShown) {
        m_bHintShown = false;
        setText(QString());
        setStyleSheet(QString::fromUtf8("QLineEdit{font: 微软雅黑;}"));
    }
    QLineEdit::focusInEvent(event);
}

void SearchLineEdit::focusOutEvent(QFocusEvent* event)
{
    if (text().isEmpty()) {
        m_bHintShown = true;
        setText(tr("Enter Keywords"));
        setStyleSheet("QLineEdit{font: italic;}");
    } else {
        m_bHintShown = false;
    }
    QLineEdit::focusOutEvent(event);
}

TemperatureEdit::TemperatureEdit(QWidget* parent)
    : QLineEdit(parent)
{
    connect(this, &QLineEdit::editingFinished, this, &TemperatureEdit::OnEditEnd);
}

// The patterns also accept unfinished or slightly excessive values, which OnEditEnd pulls in: in
// Fahrenheit 9 becomes 95 and 107.9 becomes 107.6.
void TemperatureEdit::SetUnit(bool fahrenheit)
{
    QString pattern;
    if (fahrenheit) {
        pattern = "^((9?[5-9]{0,1}|1[0]?[0-7]?)(\\.[0-9]{0,1})?)$";
        m_dMin = 95;
        m_dMax = 107.6;
        setToolTip(tr("%1 to %2").arg(95).arg(107.6, 0, 'g'));
    } else {
        pattern = "^((3[5-9]{0,1}|4[0-1]{0,1})(\\.[0-9]{0,1})?)|(4[2]{0,1})$";
        m_dMin = 35;
        m_dMax = 42;
        setToolTip(tr("%1 to %2").arg(35).arg(42));
    }
    m_bUnitSet = true;
    QValidator* old = const_cast<QValidator*>(validator());
    setValidator(MakeValidator(pattern, this));
    if (old && old->parent() == this)
        old->deleteLater();
}

// Converts whatever number is in the field, without looking at the unit set. Text that is no
// number counts as 0, so an empty field would turn into 32.0 in Fahrenheit.
void TemperatureEdit::ConvertText(bool toCelsius)
{
    const float v = text().toFloat();
    const float converted = toCelsius ? (v - 32.0f) * 5.0f / 9.0f : v * 9.0f / 5.0f + 32.0f;
    setText(QString::number(double(converted), 'f', 1));
}

void TemperatureEdit::OnEditEnd()
{
    if (!m_bUnitSet || text().isEmpty())
        return;
    bool ok = false;
    const double v = text().toDouble(&ok);
    if (!ok)
        return;
    if (v < m_dMin)
        setText(QString::number(m_dMin, 'g'));
    else if (v > m_dMax)
        setText(QString::number(m_dMax, 'g'));
}

#include "moc_line_edit_ex.cpp"
