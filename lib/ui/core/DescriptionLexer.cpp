/*
 * Cuts description text into tokens, one for each call of Next, and throws EReadError with line
 * and column when the text is malformed. The constructor first checks the encoding and the size of
 * the whole text, so later steps can decode characters without meeting a broken sequence. Next
 * skips blanks and comments and picks a Lex method by the first character. That method moves
 * offset_ past what it reads, and MakeToken then takes the source from the token's start up to
 * offset_. Positions depend on line_ and lineStart_, which move on only between tokens.
 */
#include "DescriptionLexer.h"

#include <algorithm>
#include <array>

namespace ui::core {
namespace {

constexpr std::array<std::string_view, 5> Keywords = {"object", "inherited", "inline", "end", "item"};
constexpr std::string_view Utf8Bom = "\xEF\xBB\xBF";
constexpr std::int64_t MaxInt32 = 2147483647;
constexpr std::size_t kExcerptBytes = 40;
constexpr const char* UnsupportedEncoding = "unsupported text encoding (expected UTF-8)";

bool IsKeyword(std::string_view name) {
    for (std::string_view keyword : Keywords)
        if (name == keyword) return true;
    return false;
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsNameStart(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_'; }
bool IsNameChar(char c) { return IsNameStart(c) || IsDigit(c); }

// The -1 also ends the digit loop in LexCodePointEscape.
int HexDigitValue(char c) {
    if (IsDigit(c)) return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// LexString passes single bytes: those of multi-byte characters are 0x80 or more, so they do not
// match.
bool IsControl(char32_t codePoint) { return codePoint < 0x20 || codePoint == 0x7F; }

struct TUtf8Char {
    char32_t codePoint = 0;
    std::size_t length = 0;  // 0: not a valid sequence
};

// Rejects overlong forms, surrogates, values past U+10FFFF and sequences cut
// off by the end of the text.
TUtf8Char DecodeUtf8(std::string_view text, std::size_t offset) {
    // Without the cast, a byte such as 0xC3 would be negative where char is signed and would pass
    // for ASCII.
    const auto lead = static_cast<unsigned char>(text[offset]);
    if (lead < 0x80) return {lead, 1};
    std::size_t length = 0;
    char32_t codePoint = 0;
    unsigned char low = 0x80, high = 0xBF;  // allowed range of the second byte
    // Lead bytes 0xC0 and 0xC1 could only start overlong forms, and 0xF5 and up only values past
    // U+10FFFF; they fall through to the failure, as do stray continuation bytes.
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        codePoint = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        codePoint = lead & 0x0F;
        // After 0xE0, a second byte below 0xA0 would encode a value under U+0800, which fits in
        // two bytes; after 0xED, one above 0x9F would give a surrogate.
        if (lead == 0xE0) low = 0xA0;
        if (lead == 0xED) high = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        codePoint = lead & 0x07;
        if (lead == 0xF0) low = 0x90;
        if (lead == 0xF4) high = 0x8F;
    } else {
        return {};
    }
    if (text.size() - offset < length) return {};
    for (std::size_t i = 1; i < length; ++i) {
        const auto byte = static_cast<unsigned char>(text[offset + i]);
        if (byte < low || byte > high) return {};
        // Only the second byte has a narrowed range; the later ones take the full one.
        low = 0x80;
        high = 0xBF;
        // For "é", bytes C3 A9: the lead leaves 0x03, and (0x03 << 6) | 0x29 is 0xE9.
        codePoint = (codePoint << 6) | (byte & 0x3F);
    }
    return {codePoint, length};
}

// Does not check its argument; LexCodePointEscape rejects surrogates and values past U+10FFFF
// first. U+20AC becomes E2 82 AC.
void AppendUtf8(std::string& out, char32_t codePoint) {
    if (codePoint < 0x80) {
        out += static_cast<char>(codePoint);
    } else if (codePoint < 0x800) {
        out += static_cast<char>(0xC0 | (codePoint >> 6));
        out += static_cast<char>(0x80 | (codePoint & 0x3F));
    } else if (codePoint < 0x10000) {
        out += static_cast<char>(0xE0 | (codePoint >> 12));
        out += static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (codePoint & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (codePoint >> 18));
        out += static_cast<char>(0x80 | ((codePoint >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (codePoint & 0x3F));
    }
}

// Upper-case hexadecimal with at least `digits` digits. Not printf: its
// floating-point support alone would add some 16 KB to the executable.
std::string Hex(unsigned value, int digits) {
    std::string text;
    // Digits come out lowest first, so each goes in front. Hex(7, 4) makes "7", then adds zeros up
    // to "0007"; the body runs at least once, so zero still gets a digit.
    do {
        text.insert(text.begin(), "0123456789ABCDEF"[value % 16]);
        value /= 16;
    } while (value != 0 || static_cast<int>(text.size()) < digits);
    return text;
}

std::string CodePointName(char32_t codePoint) { return "U+" + Hex(static_cast<unsigned>(codePoint), 4); }

// The cast stops sign extension, which would turn byte 0xFF into 0xFFFFFFFF.
std::string ByteName(char byte) { return "0x" + Hex(static_cast<unsigned char>(byte), 2); }

// Keeps messages short when a token is huge; cuts only between characters.
std::string Excerpt(std::string_view source) {
    if (source.size() <= kExcerptBytes) return std::string(source);
    // source[cut] is the first byte left out. If a two-byte character fills bytes 39 and 40, cut
    // steps back to 39 and the whole character is dropped.
    std::size_t cut = kExcerptBytes;
    while (cut > 0 && (static_cast<unsigned char>(source[cut]) & 0xC0) == 0x80) --cut;
    return std::string(source.substr(0, cut)) + "...";
}

}  // namespace

// Strings and numbers are shown as written, quotes and escapes included, because the excerpt comes
// from source and not from the decoded value. Identifiers and punctuation share the default case.
std::string DescribeToken(const TDescriptionToken& token) {
    switch (token.kind) {
        case TTokenKind::EndOfInput: return "end of input";
        case TTokenKind::Keyword: return "keyword \"" + token.text + "\"";
        case TTokenKind::String: return "string " + Excerpt(token.source);
        case TTokenKind::Integer: return "number " + Excerpt(token.source);
        default: return "\"" + Excerpt(token.source) + "\"";
    }
}

TDescriptionLexer::TDescriptionLexer(std::string_view text, const TDescriptionLimits& limits,
                                     const TReadErrorLocation& context)
    : text_(text), limits_(limits), context_(context) {
    CheckEncoding();
}

// Does not return: callers go on as if the failed check had held.
void TDescriptionLexer::Fail(TSourcePos pos, const std::string& message) const {
    TReadErrorLocation location = context_;
    location.pos = pos;
    throw EReadError(std::move(location), message);
}

// Right only for offsets on the current line. Columns count bytes from 1: with lineStart_ 10,
// offset 14 is column 5. Tokens do not span lines, so a token's start can still be placed after it
// has been read.
TSourcePos TDescriptionLexer::PosAt(std::size_t offset) const {
    return {line_, static_cast<int>(offset - lineStart_ + 1)};
}

// Runs once over the whole text so that a wrong encoding is reported as such
// and not as whatever token it happens to break first.
void TDescriptionLexer::CheckEncoding() {
    if (text_.substr(0, Utf8Bom.size()) == Utf8Bom) {
        offset_ = Utf8Bom.size();
        lineStart_ = offset_;  // the first character after the mark is column 1
    }
    // Also catches UTF-32 little endian; UTF-32 big endian starts with a NUL byte.
    const std::string_view utf16BigEndian = "\xFE\xFF", utf16LittleEndian = "\xFF\xFE";
    if (text_.substr(0, 2) == utf16BigEndian || text_.substr(0, 2) == utf16LittleEndian)
        Fail(PosAt(0), UnsupportedEncoding);

    // Scanning stops at the size limit so that oversized input costs no more than allowed input.
    const std::size_t end = std::min(text_.size(), limits_.maxBytes);
    // Local copies, because the scan must leave the lexer's own position at the first character
    // for Next.
    int line = line_;
    std::size_t lineStart = lineStart_;
    auto posAt = [&](std::size_t offset) { return TSourcePos{line, static_cast<int>(offset - lineStart + 1)}; };
    std::size_t offset = offset_;
    while (offset < end) {
        const char byte = text_[offset];
        if (byte == '\0') Fail(posAt(offset), UnsupportedEncoding);
        if (byte == '\n') {
            ++line;
            lineStart = offset + 1;
        }
        // Decodes against the whole text and not up to end, so a character that straddles the size
        // limit is not mistaken for a cut-off one.
        const std::size_t length = DecodeUtf8(text_, offset).length;
        if (length == 0) Fail(posAt(offset), "invalid UTF-8: sequence starting with byte " + ByteName(byte));
        offset += length;
    }
    // Comes after the scan, so a wrong encoding within the limit is reported before the size. With
    // a limit of 2048, a longer one-line text without a mark fails at column 2049.
    if (text_.size() > limits_.maxBytes) {
        // A limit smaller than the byte order mark is reported at the first character.
        const std::size_t firstExcessByte = std::max(limits_.maxBytes, lineStart);
        Fail(posAt(firstExcessByte), "description is " + std::to_string(text_.size()) +
                                         " bytes, more than the limit of " + std::to_string(limits_.maxBytes));
    }
}

TDescriptionToken TDescriptionLexer::Next() {
    SkipWhitespaceAndComments();
    // Nothing moves past the end, so further calls return EndOfInput again.
    if (offset_ == text_.size()) return MakeToken(TTokenKind::EndOfInput, offset_);
    const char c = text_[offset_];
    if (IsNameStart(c)) return LexName();
    if (IsDigit(c) || c == '-') return LexInteger();
    if (c == '"') return LexString();

    TTokenKind kind;
    switch (c) {
        case ':': kind = TTokenKind::Colon; break;
        case '=': kind = TTokenKind::Equals; break;
        case ',': kind = TTokenKind::Comma; break;
        case '[': kind = TTokenKind::LeftBracket; break;
        case ']': kind = TTokenKind::RightBracket; break;
        case '(': kind = TTokenKind::LeftParen; break;
        case ')': kind = TTokenKind::RightParen; break;
        case '<': kind = TTokenKind::LeftAngle; break;
        case '>': kind = TTokenKind::RightAngle; break;
        default: Fail(PosAt(offset_), "unexpected " + DescribeCharAt(offset_));
    }
    // MakeToken needs offset_ already past the character, or the source would be empty.
    ++offset_;
    return MakeToken(kind, offset_ - 1);
}

// A comment stops in front of its newline, so the newline branch alone counts lines.
void TDescriptionLexer::SkipWhitespaceAndComments() {
    while (offset_ < text_.size()) {
        const char c = text_[offset_];
        if (c == '\n') {
            ++offset_;
            ++line_;
            lineStart_ = offset_;
        } else if (c == ' ' || c == '\t' || c == '\r') {
            ++offset_;
        } else if (c == '#') {
            while (offset_ < text_.size() && text_[offset_] != '\n') ++offset_;
        } else {
            return;
        }
    }
}

// A dotted name such as a.b.c is one token. The length limit applies to each part, not to the
// whole.
TDescriptionToken TDescriptionLexer::LexName() {
    const std::size_t start = offset_;
    for (;;) {
        const std::size_t partStart = offset_;
        while (offset_ < text_.size() && IsNameChar(text_[offset_])) {
            // Tested before the character is taken: with a limit of 64, a part of 64 bytes passes
            // and the 65th is where the error points.
            if (offset_ - partStart == limits_.maxIdentifierBytes)
                Fail(PosAt(offset_),
                     "name is longer than the limit of " + std::to_string(limits_.maxIdentifierBytes) + " bytes");
            ++offset_;
        }
        const std::string_view part = text_.substr(partStart, offset_ - partStart);
        const bool dotFollows = offset_ < text_.size() && text_[offset_] == '.';
        // A keyword standing alone is fine here and becomes a Keyword token below; "end.x" and
        // "x.end" both fail.
        if ((dotFollows || partStart != start) && IsKeyword(part))
            Fail(PosAt(partStart), "keyword \"" + std::string(part) + "\" cannot be part of a dotted name");
        if (!dotFollows) break;
        ++offset_;
        // Catches "a..b", "a.1" and a dot at the end of the text.
        if (offset_ == text_.size() || !IsNameStart(text_[offset_]))
            Fail(PosAt(offset_), "expected a name after \"" + Excerpt(text_.substr(start, offset_ - start)) + "\"");
    }
    const std::string_view name = text_.substr(start, offset_ - start);
    TDescriptionToken token = MakeToken(IsKeyword(name) ? TTokenKind::Keyword : TTokenKind::Identifier, start);
    token.text = std::string(name);
    return token;
}

TDescriptionToken TDescriptionLexer::LexInteger() {
    const std::size_t start = offset_;
    const bool negative = text_[offset_] == '-';
    if (negative) ++offset_;
    if (offset_ == text_.size() || !IsDigit(text_[offset_]))
        Fail(PosAt(offset_), "expected a digit after \"-\", found " +
                                 (offset_ == text_.size() ? "end of input" : DescribeCharAt(offset_)));

    // -2147483648 has no positive counterpart, so the magnitude is bounded by sign.
    const std::int64_t maxMagnitude = negative ? MaxInt32 + 1 : MaxInt32;
    std::int64_t magnitude = 0;
    bool inRange = true;
    for (; offset_ < text_.size() && IsDigit(text_[offset_]); ++offset_) {
        // Once out of range, digits are still consumed but no longer added: magnitude cannot
        // overflow, and the error can quote the number from its start.
        if (!inRange) continue;
        magnitude = magnitude * 10 + (text_[offset_] - '0');
        inRange = magnitude <= maxMagnitude;
    }
    // Makes "12abc" and "1.5" errors instead of a number followed by another token.
    if (offset_ < text_.size() && (IsNameChar(text_[offset_]) || text_[offset_] == '.'))
        Fail(PosAt(offset_), "unexpected " + DescribeCharAt(offset_) + " after number " +
                                 Excerpt(text_.substr(start, offset_ - start)));

    TDescriptionToken token = MakeToken(TTokenKind::Integer, start);
    if (!inRange) Fail(token.pos, "number " + Excerpt(token.source) + " is out of range (-2147483648..2147483647)");
    // Negated in 64 bits before narrowing, so 2147483648 with a minus sign fits exactly.
    token.integer = static_cast<std::int32_t>(negative ? -magnitude : magnitude);
    return token;
}

TDescriptionToken TDescriptionLexer::LexString() {
    const std::size_t start = offset_;
    ++offset_;
    std::string value;
    for (;;) {
        // The end test must come first, as AtLineEnd reads the character at offset_.
        if (offset_ == text_.size() || AtLineEnd())
            Fail(PosAt(offset_), "unterminated string starting at column " + std::to_string(PosAt(start).column) +
                                     ": expected closing \"\\\"\" before end of " +
                                     (offset_ == text_.size() ? "input" : "line"));
        const char c = text_[offset_];
        if (c == '"') break;
        // Kept because an escape moves offset_ on; an overlong string is then reported where the
        // escape begins.
        const std::size_t charStart = offset_;
        if (c == '\\') {
            LexEscape(value);
        } else if (IsControl(static_cast<unsigned char>(c))) {
            Fail(PosAt(offset_), DescribeCharAt(offset_) + " in string; write it as an escape");
        } else {
            value += c;
            ++offset_;
        }
        if (value.size() > limits_.maxStringBytes)
            Fail(PosAt(charStart),
                 "string is longer than the limit of " + std::to_string(limits_.maxStringBytes) + " bytes");
    }
    // Steps over the closing quote, so that source holds both quotes.
    ++offset_;
    TDescriptionToken token = MakeToken(TTokenKind::String, start);
    token.text = std::move(value);
    return token;
}

// A backslash at the end of the line leaves the string unterminated; the
// caller reports that.
void TDescriptionLexer::LexEscape(std::string& value) {
    const std::size_t escapeStart = offset_;
    ++offset_;
    if (offset_ == text_.size() || AtLineEnd()) return;
    switch (text_[offset_]) {
        case '"': value += '"'; break;
        case '\\': value += '\\'; break;
        case 'n': value += '\n'; break;
        case 't': value += '\t'; break;
        // Returns at once because the call has already moved past the "}"; the other cases share
        // the step below.
        case 'u': LexCodePointEscape(value, escapeStart); return;
        default:
            Fail(PosAt(escapeStart), "unknown escape in string: \"\\\" followed by " + DescribeCharAt(offset_) +
                                         "; use \\\", \\\\, \\n, \\t or \\u{HEX}");
    }
    ++offset_;
}

// \u{HEX}: one to six hex digits naming a code point that UTF-8 can carry.
void TDescriptionLexer::LexCodePointEscape(std::string& value, std::size_t escapeStart) {
    constexpr std::size_t MaxHexDigits = 6;
    const TSourcePos escapePos = PosAt(escapeStart);
    ++offset_;  // the 'u'
    if (offset_ == text_.size() || text_[offset_] != '{') Fail(escapePos, "expected \"{\" after \"\\u\" in string");
    ++offset_;
    const std::size_t digitsStart = offset_;
    char32_t codePoint = 0;
    while (offset_ < text_.size() && HexDigitValue(text_[offset_]) >= 0) {
        // Six digits give at most 0xFFFFFF, so codePoint cannot overflow before the range checks.
        if (offset_ - digitsStart == MaxHexDigits) Fail(escapePos, "\\u{...} takes at most 6 hex digits");
        codePoint = codePoint * 16 + static_cast<char32_t>(HexDigitValue(text_[offset_]));
        ++offset_;
    }
    if (offset_ == digitsStart || offset_ == text_.size() || text_[offset_] != '}')
        Fail(escapePos, "expected hex digits closed by \"}\" in \\u{...}");
    ++offset_;
    const std::string written(text_.substr(escapeStart, offset_ - escapeStart));
    if (codePoint > 0x10FFFF) Fail(escapePos, written + " is beyond U+10FFFF");
    if (codePoint >= 0xD800 && codePoint <= 0xDFFF) Fail(escapePos, written + " is a surrogate, not a character");
    AppendUtf8(value, codePoint);
}

// Needs offset_ below the text size. The CR of a CRLF counts as line end, so a string left open
// there is reported as unterminated and not as holding a control character.
bool TDescriptionLexer::AtLineEnd() const {
    return text_[offset_] == '\n' ||
           (text_[offset_] == '\r' && (offset_ + 1 == text_.size() || text_[offset_ + 1] == '\n'));
}

// Names a character for a message: "@", "é" (U+00E9) or control character U+0007.
std::string TDescriptionLexer::DescribeCharAt(std::size_t offset) const {
    // The offset must be at the start of a character; the constructor's check ensures that it
    // decodes.
    const TUtf8Char c = DecodeUtf8(text_, offset);
    if (IsControl(c.codePoint)) return "control character " + CodePointName(c.codePoint);
    const std::string written = "character \"" + std::string(text_.substr(offset, c.length)) + "\"";
    return c.codePoint < 0x80 ? written : written + " (" + CodePointName(c.codePoint) + ")";
}

// Call it once offset_ is past the token but still on its line: the source ends at offset_, and
// PosAt uses the current line.
TDescriptionToken TDescriptionLexer::MakeToken(TTokenKind kind, std::size_t start) const {
    TDescriptionToken token;
    token.kind = kind;
    token.pos = PosAt(start);
    token.source = text_.substr(start, offset_ - start);
    return token;
}

}  // namespace ui::core
