#pragma once

#include <QLineEdit>
#include <QTextEdit>

#include <functional>

class QLabel;

// A line edit configured by an input kind that fixes its validator, maximum
// length and tool tip; kind 0 is a number field clamped into its range when
// editing ends, kinds 4 and 5 are password fields.
class CustomEdit : public QLineEdit
{
    Q_OBJECT
public:
    explicit CustomEdit(QWidget* parent = nullptr);

    void SetInputType(int kind, int maxLen, int minLen);
    void SetNumberRange(quint64 max, quint64 min, QLabel* label = nullptr);
    void SetType(int kind) { m_nInputType = kind; }
    int GetType() const { return m_nInputType; }

    // Where a number field tells that it moved a typed value into its range
    // (0 became 1, 99 rows became 36): the pages' notices, hooked in by the
    // dialogs layer; nothing is told without a hook.
    using RangeNotice = std::function<void(const QString& text)>;
    static void SetRangeNotice(RangeNotice notice);

public slots:
    void OnEditEnd();

protected:
    void focusInEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    bool IsPasswordKind() const { return m_nInputType == 4 || m_nInputType == 5; }
    static RangeNotice& RangeNoticeHook();
    // A key the box refuses (a dot in a number, a space where none is
    // taken) is said once an edit, with what the box takes.
    void OnInputRejected();
    bool m_bRejectionSaid = false;
    // Only a key the user pressed is said: a text set by the program that
    // the box cuts is the program's own to explain.
    bool m_bTyping = false;

    int m_nInputType = 1;
    quint64 m_ulMaxValue = 0;
    quint64 m_ulMinValue = 0;
    bool m_bImeSuspended = false;
    // A kind-0 edit configured without a range has nothing to clamp into.
    bool m_bRangeSet = false;
};

// A device address: up to 128 characters, no spaces.
class DevAddrEdit : public CustomEdit
{
    Q_OBJECT
public:
    explicit DevAddrEdit(QWidget* parent = nullptr);
};

// A multi-line text edit that never holds more than its maximum length.
class MulitLineEdit : public QTextEdit
{
    Q_OBJECT
public:
    explicit MulitLineEdit(QWidget* parent = nullptr);

    void SetLengthRange(int maxLen, int minLen);
    QString GetText() const { return toPlainText(); }

public slots:
    void OnTextChanged();

private:
    int m_nMaxLen = 0;
    int m_nMinLen = 0;
};

// A keyword edit that shows an in-field hint while empty and never reports
// the hint as a keyword.
class SearchLineEdit : public QLineEdit
{
    Q_OBJECT
public:
    explicit SearchLineEdit(QWidget* parent = nullptr);

    void ShowHint();
    bool IsHintShown() const { return m_bHintShown; }

signals:
    void input_changed(const QString& keyword);

public slots:
    void onEditChanged(const QString& text);

protected:
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    bool m_bHintShown = true;
};

// A body-temperature edit in Celsius (35 to 42) or Fahrenheit (95 to 107.6);
// a value outside the unit's range is pulled back into it when editing ends.
class TemperatureEdit : public QLineEdit
{
    Q_OBJECT
public:
    explicit TemperatureEdit(QWidget* parent = nullptr);

    void SetUnit(bool fahrenheit);
    // Rewrites the text in the other unit with one decimal (35.5 in Celsius
    // reads 95.9 in Fahrenheit).
    void ConvertText(bool toCelsius);

private slots:
    void OnEditEnd();

private:
    bool m_bUnitSet = false;
    double m_dMin = 0;
    double m_dMax = 0;
};
