#pragma once

#include <QLineEdit>
#include <QWidget>

#include <string>

class QFrame;
class QLabel;

// One octet of an IPv4 address field: the dot moves on to the next part,
// Backspace in an empty part moves back to the previous one.
class IpPartLineEdit : public QLineEdit
{
    Q_OBJECT
public:
    explicit IpPartLineEdit(QWidget* parent = nullptr);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
};

// The dotted IPv4 address field of the device dialogs: four octet parts in
// one styled frame, conversion to and from text and number, and the host
// and subnet-mask checks.
class IpAddress : public QWidget
{
    Q_OBJECT
public:
    explicit IpAddress(QWidget* parent = nullptr);
    ~IpAddress() override;

    void SetText(const QString& ip);
    QString GetText() const;
    void SetPartText(const QString& text, int index);
    void Clear();
    // A unicast host address; loopback: one of this machine's 127.0.0.0/8
    // too (where the library reaches cameras on the loopback only).
    bool IsValidHostIp(bool loopback = false) const;
    bool IsValidSubnetMask() const;
    quint32 ToULongIp() const;

signals:
    void textchanged(const QString& text);
    void text_changed(const QString& a, const QString& b, const QString& c, const QString& d);
    void textedited(const QString& text);

public slots:
    void OnTextChanged(const QString& text);
    void OnTextEdited(const QString& text);
    void setEnabled(bool enabled);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Form;

    QString Joined() const;
    // The octet of a part, or -1 when the part holds no octet (above 255).
    int Octet(int index) const;

    Form* m_pForm = nullptr;
};

// The dotted text of a number whose most significant byte is the first octet.
std::string ULongIpToString(quint32 ip);
