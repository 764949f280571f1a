/*
 * Copies a node's data; construction takes the spare value too, assignment does not.
 */
#include "widgets/tree_item_bean.h"

CTreeItemBean::CTreeItemBean(const CTreeItemBean& other)
    : id(other.id)
    , name(other.name)
    , pinyin(other.pinyin)
    , status(other.status)
    , number(other.number)
    , texts(other.texts)
    , kind(other.kind)
    , spare(other.spare)
{}

CTreeItemBean::~CTreeItemBean() = default;

CTreeItemBean& CTreeItemBean::operator=(const CTreeItemBean& other)
{
    if (this == &other)
        return *this;
    // Both copy lists are written by hand: a field added to the class but not here keeps its old
    // value.
    id = other.id;
    name = other.name;
    pinyin = other.pinyin;
    status = other.status;
    number = other.number;
    texts = other.texts;
    kind = other.kind;
    return *this;
}
