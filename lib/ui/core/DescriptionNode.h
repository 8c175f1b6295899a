#pragma once
// Syntax tree of a stored description: what the parser produces and the
// reader consumes. Every node keeps its source position for error messages.

#include <cstdint>
#include <string>
#include <vector>

namespace ui::core {

struct TSourcePos {
    int line = 0;    // 1-based
    int column = 0;  // 1-based, counted in bytes
};

struct TPropertyNode;

// One `item ... end` block of a collection value.
struct TCollectionItemNode {
    TSourcePos pos;
    std::vector<TPropertyNode> properties;
};

enum class TValueKind {
    Integer,     // 42, -11
    String,      // "Form1"
    Identifier,  // clBtnFace, True, Frame21.ComboBox1 (dotted names allowed)
    Set,         // [fsBold, fsItalic] or []
    StringList,  // ("first" "second") or ()
    Collection,  // < item ... end item ... end >
};

struct TValueNode {
    TValueKind kind = TValueKind::Integer;
    TSourcePos pos;
    std::int32_t integer = 0;                // Integer
    std::string text;                        // String, Identifier
    std::vector<std::string> elements;       // Set (identifiers), StringList
    std::vector<TCollectionItemNode> items;  // Collection
};

struct TPropertyNode {
    TSourcePos pos;
    std::string name;  // may be dotted: Font.Height
    TValueNode value;
};

enum class TObjectKind {
    Object,     // a new component
    Inherited,  // a component that already exists in the loading root
    Inline,     // a frame instance: the frame's own description, then these values
};

struct TObjectNode {
    TSourcePos pos;
    TObjectKind kind = TObjectKind::Object;
    std::string name;
    std::string className;
    std::vector<TPropertyNode> properties;  // in stored order
    std::vector<TObjectNode> children;      // in stored order
};

}  // namespace ui::core
