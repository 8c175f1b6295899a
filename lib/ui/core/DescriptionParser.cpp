#include "DescriptionParser.h"

#include <optional>
#include <utility>

#include "DescriptionLexer.h"
#include "ReadError.h"

namespace ui::core {
namespace {

bool IsKeyword(const DescriptionToken& token, std::string_view keyword) {
    return token.kind == TokenKind::Keyword && token.text == keyword;
}

bool StartsObjectBlock(const DescriptionToken& token) {
    return IsKeyword(token, "object") || IsKeyword(token, "inherited") || IsKeyword(token, "inline");
}

ObjectKind ObjectKindOf(const DescriptionToken& opener) {
    if (IsKeyword(opener, "inherited")) return ObjectKind::Inherited;
    if (IsKeyword(opener, "inline")) return ObjectKind::Inline;
    return ObjectKind::Object;
}

// Recursive descent with one token of lookahead. The next token is lexed only
// when asked for, so a lexing fault is reported with the component and
// property that the token belongs to, not the ones before it.
// Recursion goes through object blocks and collection items only, and both
// count against limits.maxDepth.
class DescriptionParser {
public:
    DescriptionParser(std::string_view text, const std::string& resourceName, const DescriptionLimits& limits)
        : maxDepth_(limits.maxDepth), context_{resourceName, {}, {}, {}}, lexer_(text, limits, context_) {}

    ObjectNode ParseWhole() {
        if (!StartsObjectBlock(Peek())) FailExpected(R"("object", "inherited" or "inline")", Peek());
        ObjectNode root = ParseObject(1);
        if (Peek().kind != TokenKind::EndOfInput) FailExpected(R"(end of input after the final "end")", Peek());
        return root;
    }

private:
    const DescriptionToken& Peek() {
        if (!lookahead_) lookahead_ = lexer_.Next();
        return *lookahead_;
    }

    DescriptionToken Take() {
        Peek();
        DescriptionToken token = std::move(*lookahead_);
        lookahead_.reset();
        return token;
    }

    DescriptionToken Expect(TokenKind kind, const std::string& expected) {
        if (Peek().kind != kind) FailExpected(expected, Peek());
        return Take();
    }

    void ExpectKeyword(std::string_view keyword, const std::string& expected) {
        if (!IsKeyword(Peek(), keyword)) FailExpected(expected, Peek());
        Take();
    }

    // A plain identifier: component, class and set element names have no dots.
    std::string TakeName(const std::string& expected) {
        const DescriptionToken& token = Peek();
        if (token.kind != TokenKind::Identifier) FailExpected(expected, token);
        if (token.text.find('.') != std::string::npos)
            lexer_.Fail(token.pos, "expected " + expected + ", found dotted name " + DescribeToken(token));
        return Take().text;
    }

    [[noreturn]] void FailExpected(const std::string& expected, const DescriptionToken& found) const {
        lexer_.Fail(found.pos, "expected " + expected + ", found " + DescribeToken(found));
    }

    void CheckDepth(int depth, SourcePos pos) const {
        if (depth > maxDepth_)
            lexer_.Fail(pos, "components and collection items nested deeper than the limit of " +
                                 std::to_string(maxDepth_) + " levels");
    }

    ObjectNode ParseObject(int depth) {
        CheckDepth(depth, Peek().pos);
        const DescriptionToken opener = Take();
        ObjectNode node;
        node.pos = opener.pos;
        node.kind = ObjectKindOf(opener);
        node.name = TakeName("component name after \"" + opener.text + "\"");

        const std::size_t outerPathSize = context_.componentPath.size();
        context_.EnterComponent(node.name);

        Expect(TokenKind::Colon, "\":\" after component name " + Excerpt(node.name));
        node.className = TakeName("class name after \"" + Excerpt(node.name) + ":\"");
        while (Peek().kind == TokenKind::Identifier) node.properties.push_back(ParseProperty(depth));
        while (StartsObjectBlock(Peek())) node.children.push_back(ParseObject(depth + 1));

        const DescriptionToken& closer = Peek();
        if (closer.kind == TokenKind::Identifier)
            lexer_.Fail(closer.pos, "property " + Excerpt(closer.text) + " after child component " +
                                        Excerpt(node.children.back().name) +
                                        "; properties must come before child components");
        if (closer.kind == TokenKind::EndOfInput) FailExpected("\"end\" to close " + Excerpt(node.name), closer);
        ExpectKeyword("end", "property, child component or \"end\" to close " + Excerpt(node.name));

        context_.componentPath.resize(outerPathSize);
        return node;
    }

    PropertyNode ParseProperty(int depth) {
        PropertyNode property;
        property.pos = Peek().pos;
        property.name = Take().text;

        const std::size_t outerPropertySize = context_.property.size();
        context_.EnterProperty(property.name);

        Expect(TokenKind::Equals, "\"=\" after property name " + Excerpt(property.name));
        property.value = ParseValue(depth);

        context_.property.resize(outerPropertySize);
        return property;
    }

    // Every value ends with a token of its own, so nothing past it is lexed here.
    ValueNode ParseValue(int depth) {
        ValueNode value;
        value.pos = Peek().pos;
        switch (Peek().kind) {
            case TokenKind::Integer:
                value.kind = ValueKind::Integer;
                value.integer = Take().integer;
                break;
            case TokenKind::String:
                value.kind = ValueKind::String;
                value.text = Take().text;
                break;
            case TokenKind::Identifier:
                value.kind = ValueKind::Identifier;
                value.text = Take().text;
                break;
            case TokenKind::LeftBracket:
                value.kind = ValueKind::Set;
                value.elements = ParseSet();
                break;
            case TokenKind::LeftParen:
                value.kind = ValueKind::StringList;
                value.elements = ParseStringList();
                break;
            case TokenKind::LeftAngle:
                value.kind = ValueKind::Collection;
                value.items = ParseCollection(depth);
                break;
            default:
                FailExpected("a value after \"=\"", Peek());
        }
        return value;
    }

    std::vector<std::string> ParseSet() {
        Take();
        std::vector<std::string> elements;
        if (Peek().kind != TokenKind::RightBracket) {
            for (;;) {
                elements.push_back(TakeName("set element name"));
                if (Peek().kind != TokenKind::Comma) break;
                Take();
            }
        }
        Expect(TokenKind::RightBracket, R"("," or "]" to close the set)");
        return elements;
    }

    std::vector<std::string> ParseStringList() {
        Take();
        std::vector<std::string> elements;
        while (Peek().kind == TokenKind::String) elements.push_back(Take().text);
        Expect(TokenKind::RightParen, "string or \")\" to close the string list");
        return elements;
    }

    std::vector<CollectionItemNode> ParseCollection(int depth) {
        Take();
        std::vector<CollectionItemNode> items;
        while (IsKeyword(Peek(), "item")) items.push_back(ParseItem(depth + 1, items.size()));
        Expect(TokenKind::RightAngle, R"("item" or ">" to close the collection)");
        return items;
    }

    // Faults inside an item name the property as Bands[0].ImageIndex.
    CollectionItemNode ParseItem(int depth, std::size_t index) {
        CheckDepth(depth, Peek().pos);
        CollectionItemNode item;
        item.pos = Take().pos;

        const std::size_t outerPropertySize = context_.property.size();
        context_.EnterItem(index);

        while (Peek().kind == TokenKind::Identifier) item.properties.push_back(ParseProperty(depth));
        ExpectKeyword("end", R"(property or "end" to close the collection item)");

        context_.property.resize(outerPropertySize);
        return item;
    }

    const int maxDepth_;
    ReadErrorLocation context_;  // kept current for every fault, the lexer's included
    DescriptionLexer lexer_;
    std::optional<DescriptionToken> lookahead_;
};

}  // namespace

ObjectNode ParseDescription(std::string_view text, const std::string& resourceName,
                            const DescriptionLimits& limits) {
    return DescriptionParser(text, resourceName, limits).ParseWhole();
}

}  // namespace ui::core
