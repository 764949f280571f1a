#pragma once

// The answers of real devices as a small tree of elements, read with
// QXmlStreamReader within bounds (depth, elements, text), and found by their
// local names: devices differ in the prefixes, and sometimes the
// namespaces, they give the same elements.

#include <QByteArray>
#include <QMap>
#include <QString>

#include <vector>

namespace svc {
namespace onvif {

struct XmlNode
{
    QString name;                      // local name
    QString ns;                        // namespace URI
    QMap<QString, QString> attributes; // by local name
    QString text;                      // the element's own text, trimmed
    // For a text of the form "prefix:rest" (a qualified name such as a
    // topic), the namespace URI the prefix is bound to where the element
    // stands; empty otherwise. Devices choose their own prefixes.
    QString textNs;
    std::vector<XmlNode> children;

    // The first child of that local name, or null.
    const XmlNode* child(const QString& local) const;
    // The first element of that local name at any depth below, or null.
    const XmlNode* find(const QString& local) const;
    // The children of that local name.
    std::vector<const XmlNode*> all(const QString& local) const;
    // Every element of that local name at any depth below, in document order.
    std::vector<const XmlNode*> findAll(const QString& local) const;
    // A child's text; empty when there is no such child.
    QString childText(const QString& local) const;
    // The text of the element a path of local names leads to ("A/B/C").
    QString pathText(const QString& path) const;
    QString attribute(const QString& local) const { return attributes.value(local); }
};

// Parses a document into root (the document element); false with the reason
// for anything that is not well-formed XML or exceeds the bounds.
bool parseXml(const QByteArray& data, XmlNode& root, QString* error);

// Text fit for an element's content or an attribute's value.
QString xmlEscaped(const QString& text);

} // namespace onvif
} // namespace svc
