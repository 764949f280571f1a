/*
 * Edits an IPv4 address in four parts, one per octet, and checks it as a host address or a subnet
 * mask. The parts live in a Form that setupUi fills once and the other methods read by index, from
 * 0 at the left. Keys move the focus between the parts, while IpAddress watches their focus to
 * restyle the frame and passes their text changes on as signals of its own. GetText and Octet take
 * an empty part as 0; Joined leaves it empty.
 */
#include "widgets/ip_edit.h"

#include "common/std_string_conv.h"
#include "common_util.h"

#include <QEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QHostAddress>
#include <QKeyEvent>
#include <QLabel>
#include <QRegularExpressionValidator>
#include <QStyle>
#include <QVBoxLayout>

namespace {

// One octet, 0 to 255, at most three digits; leading zeros stay as typed.
const char kOctetPattern[] = "(25[0-5]|2[0-4][0-9]|[01]?[0-9]?[0-9])";

// Needed because setText on an edit is not held back by its validator. "007" and an empty text
// pass, "256" does not.
bool IsOctetText(const QString& text)
{
    static const QRegularExpression rx(
        QRegularExpression::anchoredPattern(QLatin1String(kOctetPattern)));
    return text.isEmpty() || rx.match(text).hasMatch();
}

// The part before or after this one in the same field: the next widget in
// the focus chain that takes keyboard focus (the dot labels are in the chain
// but never take focus). The chain wraps around, so the first part's
// "previous" may be the last one; that is not a neighbour.
IpPartLineEdit* PartNeighbour(IpPartLineEdit* from, bool forward)
{
    QWidget* w = from;
    do {
        w = forward ? w->nextInFocusChain() : w->previousInFocusChain();
    } while (w && w != from && !(w->focusPolicy() & Qt::TabFocus));
    auto* part = qobject_cast<IpPartLineEdit*>(w);
    if (!part || part == from || part->parentWidget() != from->parentWidget())
        return nullptr;
    const bool after = part->x() > from->x();
    return after == forward ? part : nullptr;
}

} // namespace

IpPartLineEdit::IpPartLineEdit(QWidget* parent)
    : QLineEdit(parent)
{
    setValidator(
        new QRegularExpressionValidator(QRegularExpression(QLatin1String(kOctetPattern)), this));
    setMaxLength(3);
}

void IpPartLineEdit::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Backspace && text().isEmpty()) {
        if (auto* prev = PartNeighbour(this, false)) {
            prev->setFocus(Qt::TabFocusReason);
            // Getting the focus selects the whole part; this undoes it and puts the cursor at the
            // end, so that the next Backspace takes one digit, not all.
            prev->deselect();
            prev->end(false);
        }
    } else if (event->key() == Qt::Key_Period) {
        if (auto* next = PartNeighbour(this, true)) {
            next->setFocus(Qt::TabFocusReason);
            next->selectAll();
        }
    }
    // The key still reaches this part: Backspace finds it empty, and the validator refuses the
    // period.
    QLineEdit::keyPressEvent(event);
}

void IpPartLineEdit::focusInEvent(QFocusEvent* event)
{
    selectAll();
    QLineEdit::focusInEvent(event);
}

// Holds plain pointers only: the widgets belong to their Qt parents, so deleting the Form does not
// delete them.
struct IpAddress::Form
{
    QFrame* frame = nullptr;
    IpPartLineEdit* parts[4] = {};
    QLabel* dots[3] = {};

    void setupUi(QWidget* w)
    {
        auto* outer = new QVBoxLayout(w);
        outer->setSpacing(0);
        outer->setContentsMargins(0, 0, 0, 0);
        frame = new QFrame(w);
        frame->setObjectName("IPEdit");
        frame->setFrameShape(QFrame::NoFrame);
        frame->setFrameShadow(QFrame::Sunken);
        outer->addWidget(frame);
        auto* lay = new QHBoxLayout(frame);
        lay->setSpacing(2);
        lay->setContentsMargins(1, 1, 1, 3);
        for (int i = 0; i < 4; ++i) {
            parts[i] = new IpPartLineEdit(frame);
            parts[i]->setObjectName("IPCustomEdit");
            parts[i]->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
            parts[i]->setPlaceholderText("0");
            lay->addWidget(parts[i]);
            if (i < 3) {
                dots[i] = new QLabel(".", frame);
                dots[i]->setObjectName("labelInIpEdit");
                lay->addWidget(dots[i]);
            }
        }
        // PartNeighbour walks this chain, so its order must match the parts from left to right.
        QWidget::setTabOrder(parts[0], parts[1]);
        QWidget::setTabOrder(parts[1], parts[2]);
        QWidget::setTabOrder(parts[2], parts[3]);
        w->resize(397, 33);
    }
};

IpAddress::IpAddress(QWidget* parent)
    : QWidget(parent)
    , m_pForm(new Form)
{
    m_pForm->setupUi(this);
    m_pForm->frame->setProperty("state", "Normal");
    style()->unpolish(m_pForm->frame);
    style()->polish(m_pForm->frame);
    for (IpPartLineEdit* part : m_pForm->parts) {
        part->installEventFilter(this);
        connect(part, &QLineEdit::textChanged, this, &IpAddress::OnTextChanged);
        connect(part, &QLineEdit::textEdited, this, &IpAddress::OnTextEdited);
    }
}

IpAddress::~IpAddress()
{
    delete m_pForm;
}

void IpAddress::SetText(const QString& ip)
{
    static const QRegularExpression address(QRegularExpression::anchoredPattern(QStringLiteral(
        "((2[0-4]\\d|25[0-5]|[01]?\\d\\d?)\\.){3}(2[0-4]\\d|25[0-5]|[01]?\\d\\d?)")));
    QStringList pieces;
    if (address.match(ip).hasMatch())
        pieces = ip.split('.', Qt::KeepEmptyParts);
    for (int i = 0; i < 4; ++i)
        m_pForm->parts[i]->setText(i < pieces.size() ? pieces[i] : QString());
}

QString IpAddress::GetText() const
{
    QStringList pieces;
    for (IpPartLineEdit* part : m_pForm->parts)
        pieces << (part->text().isEmpty() ? QString("0") : part->text());
    return QString("%1.%2.%3.%4").arg(pieces[0], pieces[1], pieces[2], pieces[3]);
}

void IpAddress::SetPartText(const QString& text, int index)
{
    // A part never holds more than an octet, whoever writes it.
    if (index < 0 || index > 3 || !IsOctetText(text))
        return;
    m_pForm->parts[index]->setText(text);
}

void IpAddress::Clear()
{
    for (IpPartLineEdit* part : m_pForm->parts)
        part->setText(QString());
}

// QWidget's setEnabled is not virtual, so a call through a QWidget pointer bypasses this one, and
// parts disabled here then stay disabled.
void IpAddress::setEnabled(bool enabled)
{
    for (IpPartLineEdit* part : m_pForm->parts)
        part->setEnabled(enabled);
    QWidget::setEnabled(enabled);
}

// The index must be 0 to 3. Text that is no number from 0 to 255 gives -1; leading zeros do not
// make it octal, so "010" is 10.
int IpAddress::Octet(int index) const
{
    const QString text = m_pForm->parts[index]->text();
    if (text.isEmpty())
        return 0;
    bool ok = false;
    const int v = text.toInt(&ok);
    return (ok && v >= 0 && v <= 255) ? v : -1;
}

// Takes first octets from 1 to 223, with 127 only if loopback is set, and refuses a last octet of
// 0 or 255 whatever the mask. An empty part counts as 0, so an empty first or last part fails
// while an empty middle one passes.
bool IpAddress::IsValidHostIp(bool loopback) const
{
    int octets[4];
    for (int i = 0; i < 4; ++i) {
        octets[i] = Octet(i);
        if (octets[i] < 0)
            return false;
    }
    const int a = octets[0];
    const int d = octets[3];
    return a != 0 && (a != 127 || loopback) && a < 224 && d != 0 && d != 255;
}

bool IpAddress::IsValidSubnetMask() const
{
    quint32 v = 0;
    for (int i = 0; i < 4; ++i) {
        const int octet = Octet(i);
        if (octet < 0)
            return false;
        v = (v << 8) | static_cast<quint32>(octet);
    }
    // Contiguous ones from the top: the inverted mask plus one is a power of two.
    const quint32 inverted = ~v;
    return (inverted & (inverted + 1)) == 0;
}

quint32 IpAddress::ToULongIp() const
{
    return CCommonUtil::ToULongIp(ToStdString(GetText()));
}

QString IpAddress::Joined() const
{
    const auto& p = m_pForm->parts;
    return QString("%1.%2.%3.%4").arg(p[0]->text(), p[1]->text(), p[2]->text(), p[3]->text());
}

void IpAddress::OnTextChanged(const QString&)
{
    const auto& p = m_pForm->parts;
    emit textchanged(Joined());
    emit text_changed(p[0]->text(), p[1]->text(), p[2]->text(), p[3]->text());
}

// Qt emits textEdited for the user's input only, so SetText and Clear raise textchanged but not
// textedited.
void IpAddress::OnTextEdited(const QString&)
{
    emit textedited(Joined());
}

bool IpAddress::eventFilter(QObject* watched, QEvent* event)
{
    const bool isPart = std::find(std::begin(m_pForm->parts), std::end(m_pForm->parts), watched)
                        != std::end(m_pForm->parts);
    // On the way from one part to the next the frame turns Normal and then Fouce, as the old part
    // loses the focus first.
    if (isPart && (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut)) {
        m_pForm->frame->setProperty("state", event->type() == QEvent::FocusIn ? "Fouce" : "Normal");
        style()->unpolish(m_pForm->frame);
        style()->polish(m_pForm->frame);
    }
    return QWidget::eventFilter(watched, event);
}

std::string ULongIpToString(quint32 ip)
{
    return ToStdString(QHostAddress(ip).toString());
}

#include "moc_ip_edit.cpp"
