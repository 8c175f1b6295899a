/*
 * Builds the node tree of a description in a single pass over its tokens. ParseWhole reads the top
 * object block; from there ParseObject reads a block's properties and then its children, and
 * ParseProperty hands each value to ParseValue, which comes back to ParseProperty through
 * collection items. Tokens reach these methods through Peek and Take. They share context_, which
 * each block extends on entry and cuts back on exit, so a fault found by the parser or the lexer
 * is located by whatever is open at that moment. The first fault ends the parse by an exception,
 * so no partial tree is returned.
 */
#include "DescriptionParser.h"

#include <optional>
#include <utility>

#include "DescriptionLexer.h"
#include "ReadError.h"
#include "ResetOnExit.h"

namespace ui::core {
namespace {

// The kind has to be checked as well as the text: a string token for "end" has the same text as
// the keyword end.
bool IsKeyword(const TDescriptionToken& token, std::string_view keyword) {
    return token.kind == TTokenKind::Keyword && token.text == keyword;
}

bool StartsObjectBlock(const TDescriptionToken& token) {
    return IsKeyword(token, "object") || IsKeyword(token, "inherited") || IsKeyword(token, "inline");
}

TObjectKind ObjectKindOf(const TDescriptionToken& opener) {
    if (IsKeyword(opener, "inherited")) return TObjectKind::Inherited;
    if (IsKeyword(opener, "inline")) return TObjectKind::Inline;
    return TObjectKind::Object;
}

// A component or property path of the error location, cut back to where it
// was when the block that extended it ends.
auto CutBackOnExit(std::string& path) {
    // The size is taken when the guard is made, so the guard must exist before the path is
    // extended. Made afterwards, it would leave the extension in place for the blocks that follow.
    return TResetOnExit([&path, outerSize = path.size()] { path.resize(outerSize); });
}

// Recursive descent with one token of lookahead. The next token is lexed only
// when asked for, so a lexing fault is reported with the component and
// property that the token belongs to, not the ones before it.
// Recursion goes through object blocks and collection items only, and both
// count against limits.maxDepth; the items of one collection count against
// limits.maxCollectionItems.
class TDescriptionParser {
public:
    TDescriptionParser(std::string_view text, const std::string& resourceName, const TDescriptionLimits& limits,
                       std::string topPath)
        : maxDepth_(limits.maxDepth),
          maxCollectionItems_(limits.maxCollectionItems),
          topPath_(std::move(topPath)),
          context_{resourceName, {}, {}, {}},
          lexer_(text, limits, context_) {}

    // Depth counts from 1 at the top block. A description holds exactly one such block, so a
    // second one after the final "end" is refused like any other leftover token.
    TObjectNode ParseWhole() {
        if (!StartsObjectBlock(Peek())) FailExpected(R"("object", "inherited" or "inline")", Peek());
        TObjectNode root = ParseObject(1);
        if (Peek().kind != TTokenKind::EndOfInput) FailExpected(R"(end of input after the final "end")", Peek());
        return root;
    }

private:
    // The reference points into lookahead_ and is good only until the next Take, so callers that
    // need the token for longer take it by value.
    const TDescriptionToken& Peek() {
        if (!lookahead_) lookahead_ = lexer_.Next();
        return *lookahead_;
    }

    TDescriptionToken Take() {
        Peek();
        TDescriptionToken token = std::move(*lookahead_);
        // Moving the token out does not empty the optional. Without the reset, the next Peek would
        // return the moved-from token instead of lexing a new one.
        lookahead_.reset();
        return token;
    }

    TDescriptionToken Expect(TTokenKind kind, const std::string& expected) {
        if (Peek().kind != kind) FailExpected(expected, Peek());
        return Take();
    }

    void ExpectKeyword(std::string_view keyword, const std::string& expected) {
        if (!IsKeyword(Peek(), keyword)) FailExpected(expected, Peek());
        Take();
    }

    // A plain identifier: component, class and set element names have no dots.
    std::string TakeName(const std::string& expected) {
        const TDescriptionToken& token = Peek();
        if (token.kind != TTokenKind::Identifier) FailExpected(expected, token);
        if (token.text.find('.') != std::string::npos)
            lexer_.Fail(token.pos, "expected " + expected + ", found dotted name " + DescribeToken(token));
        return Take().text;
    }

    [[noreturn]] void FailExpected(const std::string& expected, const TDescriptionToken& found) const {
        lexer_.Fail(found.pos, "expected " + expected + ", found " + DescribeToken(found));
    }

    // The limit itself is still allowed: with maxDepth 64, level 64 passes and level 65 fails.
    void CheckDepth(int depth, TSourcePos pos) const {
        if (depth > maxDepth_)
            lexer_.Fail(pos, "components and collection items nested deeper than the limit of " +
                                 std::to_string(maxDepth_) + " levels");
    }

    TObjectNode ParseObject(int depth) {
        // Checked while the opening keyword is still the lookahead, so the error points at the
        // block that goes too deep and no further recursion happens.
        CheckDepth(depth, Peek().pos);
        const TDescriptionToken opener = Take();
        TObjectNode node;
        node.pos = opener.pos;
        node.kind = ObjectKindOf(opener);
        node.name = TakeName("component name after \"" + opener.text + "\"");

        // Entered only once the name is known, so a fault in the name itself is reported against
        // the enclosing component.
        const auto componentScope = CutBackOnExit(context_.componentPath);
        // Only the top block can take topPath_. With a topPath of Form1.Frame21, faults in the top
        // block are located there, while node.name keeps the name as stored.
        context_.EnterComponent(depth == 1 && !topPath_.empty() ? topPath_ : node.name);

        Expect(TTokenKind::Colon, "\":\" after component name " + Excerpt(node.name));
        node.className = TakeName("class name after \"" + Excerpt(node.name) + ":\"");
        while (Peek().kind == TTokenKind::Identifier) node.properties.push_back(ParseProperty(depth));
        while (StartsObjectBlock(Peek())) node.children.push_back(ParseObject(depth + 1));

        const TDescriptionToken& closer = Peek();
        // An identifier here means at least one child was read: the property loop stops only at
        // some other token, and only the child loop can have moved past that. So children.back()
        // exists.
        if (closer.kind == TTokenKind::Identifier)
            lexer_.Fail(closer.pos, "property " + Excerpt(closer.text) + " after child component " +
                                        Excerpt(node.children.back().name) +
                                        "; properties must come before child components");
        if (closer.kind == TTokenKind::EndOfInput) FailExpected("\"end\" to close " + Excerpt(node.name), closer);
        ExpectKeyword("end", "property, child component or \"end\" to close " + Excerpt(node.name));
        return node;
    }

    // Callers have already seen an identifier as the next token. The depth is not used here, only
    // passed on for a value that turns out to be a collection.
    TPropertyNode ParseProperty(int depth) {
        TPropertyNode property;
        property.pos = Peek().pos;
        property.name = Take().text;

        // Inside a collection item the path already holds the item, such as Bands[0], and cutting
        // back restores that rather than clearing it.
        const auto propertyScope = CutBackOnExit(context_.property);
        context_.EnterProperty(property.name);

        Expect(TTokenKind::Equals, "\"=\" after property name " + Excerpt(property.name));
        property.value = ParseValue(depth);
        return property;
    }

    // Every value ends with a token of its own, so nothing past it is lexed here.
    TValueNode ParseValue(int depth) {
        TValueNode value;
        value.pos = Peek().pos;
        // The first token alone decides the kind of value. Keywords and closing brackets are no
        // start of a value and end in the default case, so "Caption = end" is an error.
        switch (Peek().kind) {
            case TTokenKind::Integer:
                value.kind = TValueKind::Integer;
                value.integer = Take().integer;
                break;
            case TTokenKind::String:
                value.kind = TValueKind::String;
                value.text = Take().text;
                break;
            case TTokenKind::Identifier:
                value.kind = TValueKind::Identifier;
                value.text = Take().text;
                break;
            case TTokenKind::LeftBracket:
                value.kind = TValueKind::Set;
                value.elements = ParseSet();
                break;
            case TTokenKind::LeftParen:
                value.kind = TValueKind::StringList;
                value.elements = ParseStringList();
                break;
            case TTokenKind::LeftAngle:
                value.kind = TValueKind::Collection;
                // The collection adds no level of its own; its items do, in ParseCollection.
                value.items = ParseCollection(depth);
                break;
            default: FailExpected("a value after \"=\"", Peek());
        }
        return value;
    }

    // The opening bracket may be followed directly by the closing one, giving an empty set. After
    // a comma a name is required, so [fsBold,] fails in TakeName. Repeated elements are kept here;
    // TReadContext::Set refuses them.
    std::vector<std::string> ParseSet() {
        Take();
        std::vector<std::string> elements;
        if (Peek().kind != TTokenKind::RightBracket) {
            for (;;) {
                elements.push_back(TakeName("set element name"));
                if (Peek().kind != TTokenKind::Comma) break;
                Take();
            }
        }
        Expect(TTokenKind::RightBracket, R"("," or "]" to close the set)");
        return elements;
    }

    // Strings follow each other without commas, so a comma ends the loop and fails at the check
    // for the closing parenthesis.
    std::vector<std::string> ParseStringList() {
        Take();
        std::vector<std::string> elements;
        while (Peek().kind == TTokenKind::String) elements.push_back(Take().text);
        Expect(TTokenKind::RightParen, "string or \")\" to close the string list");
        return elements;
    }

    std::vector<TCollectionItemNode> ParseCollection(int depth) {
        Take();
        // The size before an item is added serves as its index, so the first item is 0. Items of a
        // collection in a component at depth 2 are at depth 3.
        std::vector<TCollectionItemNode> items;
        while (IsKeyword(Peek(), "item")) items.push_back(ParseItem(depth + 1, items.size()));
        Expect(TTokenKind::RightAngle, R"("item" or ">" to close the collection)");
        return items;
    }

    // Faults inside an item name the property as Bands[0].ImageIndex.
    TCollectionItemNode ParseItem(int depth, std::size_t index) {
        CheckDepth(depth, Peek().pos);
        // The index is zero-based, so with a limit of 100 the item with index 99 is the last one
        // accepted and index 100 fails, before its properties are read.
        if (index >= static_cast<std::size_t>(maxCollectionItems_))
            lexer_.Fail(Peek().pos,
                        "collection holds more than the limit of " + std::to_string(maxCollectionItems_) + " items");
        TCollectionItemNode item;
        item.pos = Take().pos;

        // Cutting back after each item returns the path to Bands, so the next item becomes
        // Bands[1] and not Bands[0][1].
        const auto itemScope = CutBackOnExit(context_.property);
        context_.EnterItem(index);

        while (Peek().kind == TTokenKind::Identifier) item.properties.push_back(ParseProperty(depth));
        ExpectKeyword("end", R"(property or "end" to close the collection item)");
        return item;
    }

    const int maxDepth_;
    const int maxCollectionItems_;
    const std::string topPath_;
    TReadErrorLocation context_;  // kept current for every fault, the lexer's included
    // Declared after context_, to which it keeps a reference: members are initialised in
    // declaration order. That reference also ties the lexer to this parser object, so a copied
    // parser would have a lexer reporting the location of the original.
    TDescriptionLexer lexer_;
    std::optional<TDescriptionToken> lookahead_;
};

}  // namespace

// The parser lives for this call only. The nodes own their strings, so the returned tree does not
// depend on the text staying alive.
TObjectNode ParseDescription(std::string_view text, const std::string& resourceName, const TDescriptionLimits& limits,
                             std::string topPath) {
    return TDescriptionParser(text, resourceName, limits, std::move(topPath)).ParseWhole();
}

}  // namespace ui::core
