#pragma once
// Splits the text of a stored description into tokens. It checks the
// encoding of the whole text before handing out the first token, so the rest
// of the lexer can rely on valid UTF-8 and never reads past the end.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "DescriptionNode.h"
#include "DescriptionParser.h"
#include "ReadError.h"

namespace ui::core {

enum class TTokenKind {
    Identifier,  // Font.Height: dotted names are one token, without spaces around the dots
    Keyword,     // object inherited inline end item
    Integer,
    String,
    Colon,
    Equals,
    Comma,
    LeftBracket,
    RightBracket,
    LeftParen,
    RightParen,
    LeftAngle,
    RightAngle,
    EndOfInput,
};

struct TDescriptionToken {
    TTokenKind kind = TTokenKind::EndOfInput;
    TSourcePos pos;
    std::string_view source;  // the token as written, for messages
    std::string text;         // Identifier and Keyword: the name; String: the unescaped value
    std::int32_t integer = 0;
};

// How a token reads in a message: `"="`, `keyword "end"`, `string "Form1"`, `end of input`.
std::string DescribeToken(const TDescriptionToken& token);

class TDescriptionLexer {
public:
    // Faults are thrown as EReadError with `context` as it is at that moment,
    // so the owner keeps it up to date with the component and property being read.
    TDescriptionLexer(std::string_view text, const TDescriptionLimits& limits, const TReadErrorLocation& context);

    TDescriptionToken Next();

    // Throws the error for a fault at `pos`, located with the current context.
    // The parser reports its own faults through here too.
    [[noreturn]] void Fail(TSourcePos pos, const std::string& message) const;

private:
    void CheckEncoding();
    void SkipWhitespaceAndComments();
    TDescriptionToken LexName();
    TDescriptionToken LexInteger();
    TDescriptionToken LexString();
    void LexEscape(std::string& value);
    void LexCodePointEscape(std::string& value, std::size_t escapeStart);
    bool AtLineEnd() const;
    std::string DescribeCharAt(std::size_t offset) const;
    TDescriptionToken MakeToken(TTokenKind kind, std::size_t start) const;
    TSourcePos PosAt(std::size_t offset) const;  // offset on the current line

    std::string_view text_;
    TDescriptionLimits limits_;
    const TReadErrorLocation& context_;
    std::size_t offset_ = 0;
    int line_ = 1;
    std::size_t lineStart_ = 0;
};

}  // namespace ui::core
