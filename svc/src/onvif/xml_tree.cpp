#include "onvif/xml_tree.h"

#include <QStringList>
#include <QXmlStreamReader>

namespace svc {
namespace onvif {
namespace {

constexpr int kMaxDepth = 48;
constexpr int kMaxElements = 50000;
constexpr int kMaxTextChars = 64 * 1024;
constexpr int kMaxAttributes = 64;
// Beyond any answer the HTTP client lets through (4 MB): a caller with
// bytes from elsewhere gets the same bound.
constexpr int kMaxDocumentBytes = 8 * 1024 * 1024;

void xmlCollect(const XmlNode& node, const QString& local, std::vector<const XmlNode*>& out)
{
    for (const XmlNode& c : node.children) {
        if (c.name == local)
            out.push_back(&c);
        xmlCollect(c, local, out);
    }
}

// The namespace of a qualified name's prefix, the innermost declaration first.
QString prefixNamespace(const QString& text,
                        const std::vector<QXmlStreamNamespaceDeclarations>& scopes)
{
    const int colon = text.indexOf(QLatin1Char(':'));
    if (colon <= 0 || colon > 64)
        return QString();
    const QStringRef prefix = text.leftRef(colon);
    for (const QChar c : prefix)
        if (!c.isLetterOrNumber() && c != QLatin1Char('_') && c != QLatin1Char('-')
            && c != QLatin1Char('.'))
            return QString();
    for (auto it = scopes.rbegin(); it != scopes.rend(); ++it)
        for (const QXmlStreamNamespaceDeclaration& d : *it)
            if (d.prefix() == prefix)
                return d.namespaceUri().toString();
    return QString();
}

} // namespace

const XmlNode* XmlNode::child(const QString& local) const
{
    for (const XmlNode& c : children)
        if (c.name == local)
            return &c;
    return nullptr;
}

const XmlNode* XmlNode::find(const QString& local) const
{
    for (const XmlNode& c : children) {
        if (c.name == local)
            return &c;
        if (const XmlNode* below = c.find(local))
            return below;
    }
    return nullptr;
}

std::vector<const XmlNode*> XmlNode::all(const QString& local) const
{
    std::vector<const XmlNode*> out;
    for (const XmlNode& c : children)
        if (c.name == local)
            out.push_back(&c);
    return out;
}

std::vector<const XmlNode*> XmlNode::findAll(const QString& local) const
{
    std::vector<const XmlNode*> out;
    xmlCollect(*this, local, out);
    return out;
}

QString XmlNode::childText(const QString& local) const
{
    const XmlNode* c = child(local);
    return c ? c->text : QString();
}

QString XmlNode::pathText(const QString& path) const
{
    const XmlNode* at = this;
    for (const QString& part : path.split(QLatin1Char('/'), Qt::SkipEmptyParts)) {
        at = at->child(part);
        if (!at)
            return QString();
    }
    return at->text;
}

bool parseXml(const QByteArray& data, XmlNode& root, QString* error)
{
    root = XmlNode();
    if (data.size() > kMaxDocumentBytes) {
        if (error)
            *error = QStringLiteral("a document of %1 bytes").arg(data.size());
        return false;
    }
    QXmlStreamReader reader(data);
    std::vector<XmlNode*> stack;
    std::vector<QXmlStreamNamespaceDeclarations> scopes; // beside stack
    int elements = 0;
    bool haveRoot = false;
    const auto fail = [&](const QString& why) {
        if (error)
            *error = why;
        return false;
    };
    while (!reader.atEnd()) {
        const QXmlStreamReader::TokenType t = reader.readNext();
        if (t == QXmlStreamReader::DTD)
            return fail(QStringLiteral("a document type declaration"));
        if (t == QXmlStreamReader::StartElement) {
            if (++elements > kMaxElements)
                return fail(QStringLiteral("too many elements"));
            if (int(stack.size()) >= kMaxDepth)
                return fail(QStringLiteral("nested too deep"));
            XmlNode* node = nullptr;
            if (stack.empty()) {
                if (haveRoot)
                    return fail(QStringLiteral("more than one document element"));
                haveRoot = true;
                node = &root;
            } else {
                stack.back()->children.emplace_back();
                node = &stack.back()->children.back();
            }
            node->name = reader.name().toString();
            node->ns = reader.namespaceUri().toString();
            const QXmlStreamAttributes attributes = reader.attributes();
            if (attributes.size() > kMaxAttributes)
                return fail(QStringLiteral("too many attributes"));
            int attributeChars = 0;
            for (const QXmlStreamAttribute& a : attributes) {
                attributeChars += a.value().size();
                if (attributeChars > kMaxTextChars)
                    return fail(QStringLiteral("an element's attributes are too long"));
                node->attributes.insert(a.name().toString(), a.value().toString());
            }
            stack.push_back(node);
            scopes.push_back(reader.namespaceDeclarations());
        } else if (t == QXmlStreamReader::EndElement) {
            if (stack.empty())
                return fail(QStringLiteral("an unbalanced end tag"));
            XmlNode* node = stack.back();
            node->text = node->text.trimmed();
            node->textNs = prefixNamespace(node->text, scopes);
            stack.pop_back();
            scopes.pop_back();
        } else if (t == QXmlStreamReader::Characters && !stack.empty()) {
            XmlNode* node = stack.back();
            if (node->text.size() + reader.text().size() > kMaxTextChars)
                return fail(QStringLiteral("an element's text is too long"));
            node->text += reader.text();
        }
    }
    if (reader.hasError())
        return fail(reader.errorString());
    if (!haveRoot)
        return fail(QStringLiteral("no document element"));
    return true;
}

QString xmlEscaped(const QString& text)
{
    QString out;
    out.reserve(text.size());
    for (const QChar c : text) {
        switch (c.unicode()) {
        case '<': out += QLatin1String("&lt;"); break;
        case '>': out += QLatin1String("&gt;"); break;
        case '&': out += QLatin1String("&amp;"); break;
        case '"': out += QLatin1String("&quot;"); break;
        case '\'': out += QLatin1String("&apos;"); break;
        default:
            // Control characters other than tab and line breaks cannot be
            // written in XML 1.0 at all.
            if (c.unicode() < 0x20 && c != QLatin1Char('\t') && c != QLatin1Char('\n')
                && c != QLatin1Char('\r'))
                continue;
            out += c;
        }
    }
    return out;
}

} // namespace onvif
} // namespace svc
