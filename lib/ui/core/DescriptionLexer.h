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

enum class TokenKind {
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

struct DescriptionToken {
    TokenKind kind = TokenKind::EndOfInput;
    SourcePos pos;
    std::string_view source;  // the token as written, for messages
    std::string text;         // Identifier and Keyword: the name; String: the unescaped value
    std::int32_t integer = 0;
};

// How a token reads in a message: `"="`, `keyword "end"`, `string "Form1"`, `end of input`.
std::string DescribeToken(const DescriptionToken& token);

class DescriptionLexer {
public:
    // Faults are thrown as EReadError with `context` as it is at that moment,
    // so the owner keeps it up to date with the component and property being read.
    DescriptionLexer(std::string_view text, const DescriptionLimits& limits, const ReadErrorLocation& context);

    DescriptionToken Next();

    // Throws the error for a fault at `pos`, located with the current context.
    // The parser reports its own faults through here too.
    [[noreturn]] void Fail(SourcePos pos, const std::string& message) const;

private:
    void CheckEncoding();
    void SkipWhitespaceAndComments();
    DescriptionToken LexName();
    DescriptionToken LexInteger();
    DescriptionToken LexString();
    void LexEscape(std::string& value);
    void LexCodePointEscape(std::string& value, std::size_t escapeStart);
    bool AtLineEnd() const;
    std::string DescribeCharAt(std::size_t offset) const;
    DescriptionToken MakeToken(TokenKind kind, std::size_t start) const;
    SourcePos PosAt(std::size_t offset) const;  // offset on the current line

    std::string_view text_;
    DescriptionLimits limits_;
    const ReadErrorLocation& context_;
    std::size_t offset_ = 0;
    int line_ = 1;
    std::size_t lineStart_ = 0;
};

}  // namespace ui::core
