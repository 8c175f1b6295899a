#pragma once
// Syntax tree of a stored description: what the parser produces and the
// reader consumes. Every node keeps its source position for error messages.

#include <cstdint>
#include <string>
#include <vector>

namespace ui::core {

struct SourcePos {
    int line = 0;    // 1-based
    int column = 0;  // 1-based, counted in bytes
};

struct PropertyNode;

// One `item ... end` block of a collection value.
struct CollectionItemNode {
    SourcePos pos;
    std::vector<PropertyNode> properties;
};

enum class ValueKind {
    Integer,     // 42, -11
    String,      // "Form1"
    Identifier,  // clBtnFace, True, Frame21.ComboBox1 (dotted names allowed)
    Set,         // [fsBold, fsItalic] or []
    StringList,  // ("first" "second") or ()
    Collection,  // < item ... end item ... end >
};

struct ValueNode {
    ValueKind kind = ValueKind::Integer;
    SourcePos pos;
    std::int32_t integer = 0;                 // Integer
    std::string text;                         // String, Identifier
    std::vector<std::string> elements;        // Set (identifiers), StringList
    std::vector<CollectionItemNode> items;    // Collection
};

struct PropertyNode {
    SourcePos pos;
    std::string name;  // may be dotted: Font.Height
    ValueNode value;
};

enum class ObjectKind {
    Object,     // a new component
    Inherited,  // a component that already exists in the loading root
    Inline,     // a frame instance: the frame's own description, then these values
};

struct ObjectNode {
    SourcePos pos;
    ObjectKind kind = ObjectKind::Object;
    std::string name;
    std::string className;
    std::vector<PropertyNode> properties;  // in stored order
    std::vector<ObjectNode> children;      // in stored order
};

}  // namespace ui::core
