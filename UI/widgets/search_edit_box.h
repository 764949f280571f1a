#pragma once

#include <QLineEdit>

// Text field of the search box: while empty and unfocused it holds the hint
// as real text in the hint colour; the hint flag, not the text, says whether a
// keyword was typed.
class SearchEditBox : public QLineEdit
{
    Q_OBJECT
public:
    explicit SearchEditBox(QWidget* parent = nullptr);

    void ResetToHint();
    bool IsHintShown() const { return m_hintShown; }

signals:
    void fouceType(bool focused);

protected:
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    bool m_hintShown = true;
};
