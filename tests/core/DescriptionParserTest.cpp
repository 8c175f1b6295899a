/*
 * Exercises ParseDescription from both sides: well-formed text must give the right tree of
 * objects, properties and values, and bad text must raise EReadError with the right message and
 * place. Small builders produce nested, repeated or exactly sized input, and Render and At flatten
 * values and positions into short strings, so that a table row can state a whole expectation. Four
 * tables drive parameterized tests for value kinds, layouts, custom limits and rejected input;
 * plain tests cover one full description, input exactly at each default limit, and every
 * truncation. Limits are tested in pairs, with the accepted size in one test and one more than
 * that in the rejection table.
 */
#include "DescriptionParser.h"

#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "ReadError.h"

namespace ui::core::test {
namespace {

using namespace std::string_literals;

// Passed to each parse as the name of the source. It has no effect on the expected trees, but
// BadDescriptions requires it to come back in the error's location.
constexpr const char* FormResource = "TFORM1";

// Gives "line:column", both counted from 1, so that a failed comparison shows the two positions in
// readable form. The first character of a text is "1:1".
std::string At(TSourcePos pos) { return std::to_string(pos.line) + ":" + std::to_string(pos.column); }

// A compact text form of a value, so a table row can state all of it.
std::string Render(const TValueNode& value) {
    // The separator goes in only once something has been joined, so an empty element shows up as a
    // doubled separator when a non-empty one stands before it: "first line", "", "third" with "|"
    // gives "first line||third".
    auto join = [](const std::vector<std::string>& parts, const char* separator) {
        std::string joined;
        for (const std::string& part : parts) joined += (joined.empty() ? "" : separator) + part;
        return joined;
    };
    // Each kind gets its own prefix, so the integer 1 ("int 1") and the string "1" ("str 1")
    // cannot be mistaken for each other. Positions are left out of the text, which is why tests
    // that care about them compare At separately.
    switch (value.kind) {
        case TValueKind::Integer: return "int " + std::to_string(value.integer);
        case TValueKind::String: return "str " + value.text;
        case TValueKind::Identifier: return "id " + value.text;
        case TValueKind::Set: return "set [" + join(value.elements, ",") + "]";
        case TValueKind::StringList: return "list (" + join(value.elements, "|") + ")";
        case TValueKind::Collection: {
            std::string rendered = "coll <";
            for (const TCollectionItemNode& item : value.items) {
                rendered += "item{";
                // Property values go back through Render, so collections nested to any depth come
                // out in one string. An item with A = 1 gives "item{A=int 1;}", and an item
                // without properties gives "item{}".
                for (const TPropertyNode& property : item.properties)
                    rendered += property.name + "=" + Render(property.value) + ";";
                rendered += "}";
            }
            return rendered + ">";
        }
    }
    // Reached only when the kind matches none of the cases above. The result then equals no
    // expected text, so the test fails instead of running off the end of the function.
    return "?";
}

// `levels` object blocks, each the only child of the one before.
std::string NestedObjects(int levels) {
    // Two levels give "object A: T", "object A: T", "end", "end", each on its own line. Block
    // number n therefore starts at line n, column 1, and the row DepthLimitExceeded relies on this
    // when it expects the error on line maxDepth + 1.
    std::string text;
    for (int i = 0; i < levels; ++i) text += "object A: T\n";
    for (int i = 0; i < levels; ++i) text += "end\n";
    return text;
}

// The component path of the innermost block made by NestedObjects: 3 levels give "A.A.A". The
// count must be at least 1, as the first name is there in any case.
std::string NestedPath(int levels) {
    std::string path = "A";
    for (int i = 1; i < levels; ++i) path += ".A";
    return path;
}

// A root whose property X holds `levels` collections, each item holding the next.
std::string NestedCollections(int levels) {
    std::string value = "1";
    for (int i = 0; i < levels; ++i) value = "<item X = " + value + " end>";
    return "object A: T X = " + value + " end";
}

// The property holding the innermost of `levels` nested collections: X[0].X[0].X
std::string NestedCollectionProperty(int levels) {
    // The innermost property carries no index, because the path is that of an error raised before
    // its item is entered. Three levels give "X[0].X[0].X".
    std::string property = "X";
    for (int i = 1; i < levels; ++i) property += "[0].X";
    return property;
}

// A root whose property Bands holds `items` empty collection items, one a line from line 3.
std::string WithCollectionItems(int items) {
    std::string text = "object A: T\n  Bands = <\n";
    for (int i = 0; i < items; ++i) text += "    item end\n";
    return text + "  >\nend\n";
}

std::string WithStringOfBytes(std::size_t bytes) {
    return "object A: T\n  Caption = \"" + std::string(bytes, 'x') + "\"\nend\n";
}

// Used for characters of more than one byte, which the count-and-char constructor of std::string
// cannot repeat.
std::string Repeated(const std::string& text, int times) {
    std::string repeated;
    for (int i = 0; i < times; ++i) repeated += text;
    return repeated;
}

// Pads with a comment on line 2 to exactly `bytes`.
const std::string SizedHead = "object A: T end\n#";

// The size must be no less than that of SizedHead, 17 bytes. Anything smaller would wrap the
// unsigned subtraction into an enormous count.
std::string OfTotalSize(std::size_t bytes) { return SizedHead + std::string(bytes - SizedHead.size(), 'x'); }

int ColumnInPadding(std::size_t offset) { return static_cast<int>(offset - SizedHead.find('#') + 1); }

const std::string FullDescription = R"(object Form1: TForm1
  Left = 0
  Caption = "Form1"
  Font.Height = -11
  Font.Style = []
  Color = clBtnFace
  OldCreateOrder = False
  OnCreate = FormCreate
  Hint = "Grüße \u{1F600}"
  object ListBox1: TListBox
    Left = 8
    Items = ("first line" "second")
  end
  inline Frame21: TFrame2
    Left = 135
    inherited CoolBar1: TCoolBar
      Width = 139
      Bands = <
        item
          Control = Frame21.ComboBox1
          ImageIndex = -1
        end>
    end
  end
end
)";

// Walks the tree from the root down, checking kind, names, positions and values at each level. The
// three block keywords object, inline and inherited each occur once or more and must give three
// different kinds.
TEST(TDescriptionParser, ReadsAFullNestedDescription) {
    const TObjectNode form = ParseDescription(FullDescription, FormResource);

    EXPECT_EQ(At(form.pos), "1:1");
    EXPECT_EQ(form.kind, TObjectKind::Object);
    EXPECT_EQ(form.name, "Form1");
    EXPECT_EQ(form.className, "TForm1");
    std::vector<std::string> names;
    for (const TPropertyNode& property : form.properties) names.push_back(property.name);
    // Properties keep the order in which they were written, and a dotted name such as Font.Height
    // stays one name instead of becoming a nested node. The indexes used below depend on this
    // order.
    EXPECT_EQ(names, (std::vector<std::string>{"Left", "Caption", "Font.Height", "Font.Style", "Color",
                                               "OldCreateOrder", "OnCreate", "Hint"}));
    const TPropertyNode& fontHeight = form.properties[2];
    EXPECT_EQ(At(fontHeight.pos), "4:3");
    EXPECT_EQ(At(fontHeight.value.pos), "4:17");
    EXPECT_EQ(Render(fontHeight.value), "int -11");
    EXPECT_EQ(Render(form.properties[3].value), "set []");
    EXPECT_EQ(Render(form.properties[4].value), "id clBtnFace");
    // The escape and the raw characters end up in the same form: U+1F600 is stored as its four
    // UTF-8 bytes.
    EXPECT_EQ(Render(form.properties[7].value), "str Grüße \xF0\x9F\x98\x80");
    // An assertion and not an expectation, because the children are indexed next and reading past
    // the end of the vector would be undefined behaviour. The other ASSERT_EQ checks on sizes are
    // there for the same reason.
    ASSERT_EQ(form.children.size(), 2u);

    const TObjectNode& listBox = form.children[0];
    EXPECT_EQ(At(listBox.pos), "10:3");
    EXPECT_EQ(listBox.kind, TObjectKind::Object);
    EXPECT_EQ(listBox.className, "TListBox");
    ASSERT_EQ(listBox.properties.size(), 2u);
    EXPECT_EQ(At(listBox.properties[1].value.pos), "12:13");
    EXPECT_EQ(Render(listBox.properties[1].value), "list (first line|second)");
    EXPECT_TRUE(listBox.children.empty());

    const TObjectNode& frame = form.children[1];
    EXPECT_EQ(At(frame.pos), "14:3");
    EXPECT_EQ(frame.kind, TObjectKind::Inline);
    EXPECT_EQ(frame.name, "Frame21");
    EXPECT_EQ(frame.className, "TFrame2");
    ASSERT_EQ(frame.properties.size(), 1u);
    EXPECT_EQ(Render(frame.properties[0].value), "int 135");
    ASSERT_EQ(frame.children.size(), 1u);

    const TObjectNode& coolBar = frame.children[0];
    EXPECT_EQ(At(coolBar.pos), "16:5");
    EXPECT_EQ(coolBar.kind, TObjectKind::Inherited);
    EXPECT_EQ(coolBar.name, "CoolBar1");
    EXPECT_EQ(coolBar.className, "TCoolBar");
    ASSERT_EQ(coolBar.properties.size(), 2u);
    const TValueNode& bands = coolBar.properties[1].value;
    EXPECT_EQ(At(bands.pos), "18:15");
    // The dotted name in the value is kept as a plain identifier; nothing in this test has it
    // resolved to the component. The "end>" in the text closes first the item and then the
    // collection, so the next "end" belongs to CoolBar1.
    EXPECT_EQ(Render(bands), "coll <item{Control=id Frame21.ComboBox1;ImageIndex=int -1;}>");
    ASSERT_EQ(bands.items.size(), 1u);
    EXPECT_EQ(At(bands.items[0].pos), "19:9");
    EXPECT_EQ(At(bands.items[0].properties[0].pos), "20:11");
    EXPECT_EQ(At(bands.items[0].properties[0].value.pos), "20:21");
    EXPECT_TRUE(coolBar.children.empty());
}

struct GoodValue {
    // Becomes the last part of the test's name. GoogleTest accepts only letters, digits and
    // underscores there, and names must be unique within a table; the other tables follow the same
    // rule.
    const char* name;
    std::string written;
    std::string rendered;
};

class ValueKinds : public testing::TestWithParam<GoodValue> {};

TEST_P(ValueKinds, ReadAsWritten) {
    // The value is placed after "  P = ", six characters, so each row expects it at 2:7, whatever
    // its kind. For a negative number that is the position of the minus sign. The "end" after it
    // shows that the parser stops exactly where the value ends.
    const TObjectNode form = ParseDescription("object A: T\n  P = " + GetParam().written + "\nend\n", FormResource);
    ASSERT_EQ(form.properties.size(), 1u);
    EXPECT_EQ(At(form.properties[0].value.pos), "2:7");
    EXPECT_EQ(Render(form.properties[0].value), GetParam().rendered);
}

// The integer rows take both ends of the 32-bit range, and 007 shows that a leading zero does not
// mean octal. "endless" must not be read as the keyword "end" followed by "less". The raw UTF-8
// row holds the first and last code points around each change of sequence length and around the
// surrogate gap, such as U+D7FF and U+E000; the encodings just outside those edges are in the
// rejection table.
INSTANTIATE_TEST_SUITE_P(TDescriptionParser, ValueKinds,
                         testing::ValuesIn(std::vector<GoodValue>{
                             {"Zero", "0", "int 0"},
                             {"Negative", "-11", "int -11"},
                             {"LeadingZeros", "007", "int 7"},
                             {"Int32Max", "2147483647", "int 2147483647"},
                             {"Int32Min", "-2147483648", "int -2147483648"},
                             {"EmptyString", R"("")", "str "},
                             {"SimpleEscapes", R"("a\"b\\c\nd\te")", "str a\"b\\c\nd\te"},
                             {"CodePointEscapesOfEveryLength", R"("\u{41}\u{e9}\u{20AC}\u{1F600}\u{10FFFF}")",
                              "str A\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80\xF4\x8F\xBF\xBF"},
                             {"RawUtf8", R"("Grüße")", "str Grüße"},
                             {"RawUtf8AtTheEdgesOfEachSequenceLength",
                              "\"\xC2\x80\xE0\xA0\x80\xED\x9F\xBF\xEE\x80\x80\xF0\x90\x80\x80\xF4\x8F\xBF\xBF\"",
                              "str \xC2\x80\xE0\xA0\x80\xED\x9F\xBF\xEE\x80\x80\xF0\x90\x80\x80\xF4\x8F\xBF\xBF"},
                             {"Identifier", "True", "id True"},
                             {"DottedIdentifier", "Frame21.ComboBox1", "id Frame21.ComboBox1"},
                             {"IdentifierStartingWithKeyword", "endless", "id endless"},
                             {"EmptySet", "[]", "set []"},
                             {"Set", "[fsBold, fsItalic]", "set [fsBold,fsItalic]"},
                             {"SetWithoutSpaces", "[a,b,c]", "set [a,b,c]"},
                             {"EmptyStringList", "()", "list ()"},
                             {"StringList", R"(("first line" "" "third"))", "list (first line||third)"},
                             {"EmptyCollection", "<>", "coll <>"},
                             {"CollectionOfEmptyItems", "<item end item end>", "coll <item{}item{}>"},
                             {"NestedCollection", R"(<item A = 1 B = <item C = "x" end> end item D = [] end>)",
                              "coll <item{A=int 1;B=coll <item{C=str x;}>;}item{D=set [];}>"},
                         }),
                         [](const auto& row) { return std::string(row.param.name); });

// Layout must change neither the tree nor the positions of what follows.
struct Layout {
    const char* name;
    std::string text;
    // Where property X must be found, in the form At gives.
    std::string propertyPos;
};

class Layouts : public testing::TestWithParam<Layout> {};

// Every row spells the same tree, a root A with the single property X = 1, so only the position
// differs from row to row.
TEST_P(Layouts, KeepTreeAndPositions) {
    const TObjectNode form = ParseDescription(GetParam().text, FormResource);
    EXPECT_EQ(form.name, "A");
    ASSERT_EQ(form.properties.size(), 1u);
    EXPECT_EQ(form.properties[0].name, "X");
    EXPECT_EQ(At(form.properties[0].pos), GetParam().propertyPos);
    EXPECT_EQ(Render(form.properties[0].value), "int 1");
}

INSTANTIATE_TEST_SUITE_P(TDescriptionParser, Layouts,
                         testing::ValuesIn(std::vector<Layout>{
                             {"Utf8ByteOrderMarkIsNotAColumn", "\xEF\xBB\xBFobject A: T X = 1 end", "1:13"},
                             {"CrLfLineEnds", "object A: T\r\n  X = 1\r\nend\r\n", "2:3"},
                             {"LoneCrLineEnds", "object A: T\r  X = 1\rend\r", "2:3"},
                             {"MixedLineEnds", "object A: T\r\n\r\n\n  X = 1\nend", "4:3"},
                             {"CommentEndsAtALoneCr", "object A: T # comment\r  X = 1\rend", "2:3"},
                             {"TabIsOneColumn", "object A: T\n\tX = 1\nend", "2:2"},
                             {"NoSpacesAroundPunctuation", "object A:T X=1 end", "1:12"},
                             {"Comments", "# head\nobject A: T # \"not a string\x01\n  X = 1 #\nend # tail", "3:3"},
                             {"CommentWithoutFinalNewline", "object A: T\nX = 1\nend#", "2:1"},
                         }),
                         [](const auto& row) { return std::string(row.param.name); });

TEST(TDescriptionParser, AcceptsInputExactlyAtEachLimit) {
    const TDescriptionLimits limits;
    EXPECT_NO_THROW(ParseDescription(NestedObjects(limits.maxDepth), FormResource));
    // One level fewer than for objects, because the root object takes a level itself: 63 nested
    // items and the root make the 64 allowed.
    EXPECT_NO_THROW(ParseDescription(NestedCollections(limits.maxDepth - 1), FormResource));
    EXPECT_EQ(ParseDescription(WithCollectionItems(limits.maxCollectionItems), FormResource)
                  .properties.at(0)
                  .value.items.size(),
              static_cast<std::size_t>(limits.maxCollectionItems));
    EXPECT_NO_THROW(ParseDescription(WithStringOfBytes(limits.maxStringBytes), FormResource));
    std::string escapes;  // the limit applies to the unescaped value, not to how it is written
    // Each escape is six bytes as written but two bytes as a value. 32768 of them fill the limit
    // of 65536 bytes exactly, although the text between the quotes is three times as long.
    for (std::size_t i = 0; i < limits.maxStringBytes / 2; ++i) escapes += "\\u{E9}";
    EXPECT_NO_THROW(ParseDescription("object A: T X = \"" + escapes + "\" end", FormResource));
    EXPECT_NO_THROW(ParseDescription(OfTotalSize(limits.maxBytes), FormResource));

    // The limit applies to each part of a dotted name and not to the whole: the property name
    // below is 255 + 1 + 255 = 511 bytes and is still accepted.
    const std::string longName(limits.maxIdentifierBytes, 'n');
    const TObjectNode form =
        ParseDescription("object " + longName + ": T " + longName + "." + longName + " = 1 end", FormResource);
    EXPECT_EQ(form.name, longName);
    EXPECT_EQ(form.properties.at(0).name, longName + "." + longName);
}

struct CustomLimit {
    const char* name;
    // Rows set one member by name and leave the others at their defaults, so that only the limit
    // under test can be exceeded.
    TDescriptionLimits limits;
    std::string text;
    std::string message;
};

class CustomLimits : public testing::TestWithParam<CustomLimit> {};

TEST_P(CustomLimits, AreEnforced) {
    try {
        ParseDescription(GetParam().text, FormResource, GetParam().limits);
        // Reached only if the parse returns. An exception of another type is not caught here, and
        // GoogleTest reports it as a failure.
        FAIL() << "no error";
    } catch (const EReadError& error) {
        EXPECT_NE(error.Message().find(GetParam().message), std::string::npos) << error.Message();
    }
}

// The smallest inputs that go over each limit. NestedCollections(2) has three levels with its
// root, one more than the 2 allowed. The string row holds a single character of four UTF-8 bytes
// against a limit of 3, so a count of characters would let it pass.
INSTANTIATE_TEST_SUITE_P(
    TDescriptionParser, CustomLimits,
    testing::ValuesIn(std::vector<CustomLimit>{
        {"Bytes", {.maxBytes = 10}, "object A: T end", "description is 15 bytes, more than the limit of 10"},
        {"Depth", {.maxDepth = 1}, NestedObjects(2), "limit of 1 levels"},
        {"DepthCountsCollectionItems", {.maxDepth = 2}, NestedCollections(2), "limit of 2 levels"},
        {"StringLengthIsInUtf8Bytes",
         {.maxStringBytes = 3},
         R"(object A: T X = "\u{1F600}" end)",
         "longer than the limit of 3 bytes"},
        {"IdentifierBytes", {.maxIdentifierBytes = 3}, "object Abcd: T end", "longer than the limit of 3 bytes"},
        {"CollectionItems", {.maxCollectionItems = 2}, WithCollectionItems(3), "more than the limit of 2 items"},
    }),
    [](const auto& row) { return std::string(row.param.name); });

struct BadDescription {
    const char* name;
    std::string text;
    int line;
    int column;
    // Only a part of the message needs to be given, so a row can state what matters to it and
    // leave out the rest.
    std::string message;
    // The names of the components open at the fault, joined by dots, as in
    // "Form1.Frame21.CoolBar1". It is empty before the root's name has been read and again after
    // the root's final "end".
    std::string componentPath;
    // The property being read at the fault, with the item index inside a collection, as in
    // "Bands[1].Width". Indexes count from 0. It is empty when the fault lies outside a property:
    // in "Caption = Grüße" the value already ends as the identifier "Gr", so the "ü" after it no
    // longer belongs to Caption.
    std::string property;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of the
// struct. Without it a failing row would be printed as the raw bytes of the struct.
void PrintTo(const BadDescription& bad, std::ostream* out) { *out << bad.name; }

class BadDescriptions : public testing::TestWithParam<BadDescription> {};

TEST_P(BadDescriptions, AreRejectedWithWhatAndWhere) {
    const BadDescription& bad = GetParam();
    try {
        ParseDescription(bad.text, FormResource);
        FAIL() << "no error";
    } catch (const EReadError& error) {
        const TReadErrorLocation& at = error.Location();
        EXPECT_EQ(at.resource, FormResource);
        // Compared as text, so that a mismatch shows both positions; the full error is added
        // because a wrong position often means that a different fault was reported.
        EXPECT_EQ(At(at.pos), At({bad.line, bad.column})) << error.what();
        EXPECT_NE(error.Message().find(bad.message), std::string::npos) << error.Message();
        EXPECT_EQ(at.componentPath, bad.componentPath);
        EXPECT_EQ(at.property, bad.property);
    }
}

// Lets the rows below derive sizes and positions from the defaults. The expected messages spell
// the numbers out, such as 1048576, 65536, 255, 64 and 100, so changing a default means changing
// those texts too.
const TDescriptionLimits DefaultLimits;

// Texts with embedded NUL bytes carry the s suffix, which keeps the literal's full length;
// converted from a plain literal, they would end at the first NUL. The delete-character row is
// split into two literals because "b" is a hex digit and would be taken into the \x7F escape. A
// bad escape is reported at its backslash, an unterminated string where the line or the input
// ends, and an excess item, level or byte at the first one over the limit.
INSTANTIATE_TEST_SUITE_P(
    TDescriptionParser, BadDescriptions,
    testing::ValuesIn(std::vector<BadDescription>{
        // What the text is made of
        {"EmptyInput", "", 1, 1, R"(expected "object", "inherited" or "inline", found end of input)", "", ""},
        {"OnlyComments", "  # nothing here\n", 2, 1, "found end of input", "", ""},
        {"Utf16LittleEndianMark", "\xFF\xFEo\0b"s, 1, 1, "unsupported text encoding (expected UTF-8)", "", ""},
        {"Utf16BigEndianMark", "\xFE\xFF\0o"s, 1, 1, "unsupported text encoding (expected UTF-8)", "", ""},
        {"Utf32LittleEndianMark", "\xFF\xFE\0\0o\0\0\0"s, 1, 1, "unsupported text encoding (expected UTF-8)", "", ""},
        {"Utf32BigEndianMark", "\0\0\xFE\xFF\0\0\0o"s, 1, 1, "unsupported text encoding (expected UTF-8)", "", ""},
        {"BinaryGarbage", "\x89PNG\r\n\x1A\n\0\0\0\rIHDR"s, 1, 1, "invalid UTF-8: sequence starting with byte 0x89", "",
         ""},
        {"NulByte", "object A: T\n  Caption = \"a\0b\"\nend\n"s, 2, 15, "unsupported text encoding", "", ""},
        {"LoneContinuationByte", "object A: T # \x80\nend", 1, 15, "invalid UTF-8", "", ""},
        {"OverlongTwoByteEncoding", "object A: T\n  Caption = \"\xC0\xAF\"\nend", 2, 14, "invalid UTF-8", "", ""},
        {"OverlongThreeByteEncoding", "object A: T\n  Caption = \"\xE0\x9F\xBF\"\nend", 2, 14, "invalid UTF-8", "", ""},
        {"OverlongFourByteEncoding", "object A: T\n  Caption = \"\xF0\x8F\xBF\xBF\"\nend", 2, 14, "invalid UTF-8", "",
         ""},
        {"EncodedBeyondUnicode", "object A: T\n  Caption = \"\xF4\x90\x80\x80\"\nend", 2, 14, "invalid UTF-8", "", ""},
        {"EncodedSurrogate", "object A: T\n  Caption = \"\xED\xA0\x80\"\nend", 2, 14, "invalid UTF-8", "", ""},
        {"SequenceCutByEndOfInput", "object A: T end #\xE2\x82", 1, 18, "invalid UTF-8", "", ""},
        {"TotalSizeLimit", OfTotalSize(DefaultLimits.maxBytes + 1), 2, ColumnInPadding(DefaultLimits.maxBytes),
         "more than the limit of 1048576", "", ""},
        {"TotalSizeLimitComesBeforeWhatLiesBeyondIt", OfTotalSize(DefaultLimits.maxBytes) + "\xFF", 2,
         ColumnInPadding(DefaultLimits.maxBytes), "more than the limit of 1048576", "", ""},
        {"ControlCharacterOutsideStrings", "object A: T\n  \x01 Left = 1\nend", 2, 3,
         "unexpected control character U+0001", "A", ""},
        {"UnexpectedCharacter", "object A: T\n  Left = @\nend", 2, 10, R"(unexpected character "@")", "A", "Left"},
        {"NonAsciiOutsideStrings", "object A: T\n  Caption = Grüße\nend", 2, 15, R"(unexpected character "ü" (U+00FC))",
         "A", ""},

        // Strings
        {"UnterminatedString", "object Form1: TForm1\n  Caption = \"Form1\nend\n", 2, 19,
         "unterminated string starting at column 13", "Form1", "Caption"},
        {"UnterminatedStringAtEndOfInput", "object A: T\n  Caption = \"abc\\", 2, 18, "before end of input", "A",
         "Caption"},
        {"BadEscape", "object A: T\n  Caption = \"a\\qb\"\nend", 2, 15,
         R"(unknown escape in string: "\" followed by character "q")", "A", "Caption"},
        {"CodePointEscapeWithoutBraces", "object A: T X = \"\\u00E9\" end", 1, 18, R"(expected "{" after "\u")", "A",
         "X"},
        {"CodePointEscapeUnclosed", "object A: T X = \"\\u{E9\" end", 1, 18, "closed by \"}\"", "A", "X"},
        {"CodePointEscapeTooManyDigits", "object A: T X = \"\\u{0000041}\" end", 1, 18, "at most 6 hex digits", "A",
         "X"},
        {"CodePointBeyondUnicode", "object A: T X = \"\\u{110000}\" end", 1, 18, "beyond U+10FFFF", "A", "X"},
        {"CodePointSurrogate", "object A: T X = \"\\u{DFFF}\" end", 1, 18, "is a surrogate", "A", "X"},
        {"RawTabInString", "object A: T\n  Caption = \"a\tb\"\nend", 2, 15,
         "control character U+0009 in string; write it as an escape", "A", "Caption"},
        {"RawDeleteInString",
         "object A: T\n  Caption = \"a\x7F"
         "b\"\nend",
         2, 15, "control character U+007F in string; write it as an escape", "A", "Caption"},
        {"LoneCarriageReturnInString", "object A: T\n  Caption = \"a\rb\"\nend", 2, 15,
         "unterminated string starting at column 13: expected closing \"\\\"\" before end of line", "A", "Caption"},
        {"PositionAfterLoneCarriageReturns", "object A: T\r# note\r  Left = @\rend", 3, 10,
         R"(unexpected character "@")", "A", "Left"},
        {"CodePointEscapeOfNul", "object A: T X = \"Form1\\u{0}X\" end", 1, 23,
         "\\u{0} is the NUL character, which a string cannot hold", "A", "X"},
        {"OverlongString", WithStringOfBytes(DefaultLimits.maxStringBytes + 1), 2,
         static_cast<int>(14 + DefaultLimits.maxStringBytes), "string is longer than the limit of 65536 bytes", "A",
         "Caption"},

        // Numbers
        {"IntegerOverflow", "object A: T\n  Left = 2147483648\nend", 2, 10,
         "number 2147483648 is out of range (-2147483648..2147483647)", "A", "Left"},
        {"IntegerUnderflow", "object A: T\n  Left = -2147483649\nend", 2, 10, "is out of range", "A", "Left"},
        {"HugeIntegerIsCut", "object A: T Left = " + std::string(100, '9') + " end", 1, 20,
         "number " + std::string(40, '9') + "... is out of range", "A", "Left"},
        {"TokenOfTheExcerptsLengthIsQuotedWhole", "object A: T Left = " + std::string(40, '9') + " end", 1, 20,
         "number " + std::string(40, '9') + " is out of range", "A", "Left"},
        // Past the opening quote, byte 40 falls inside the 20th "é": the cut goes before it.
        {"LongTokenIsCutBetweenCharacters", "object A: T Caption \"" + Repeated("\xC3\xA9", 30) + "\" end", 1, 21,
         "found string \"" + Repeated("\xC3\xA9", 19) + "...", "A", "Caption"},
        {"MinusWithoutDigits", "object A: T Left = - 1 end", 1, 21, R"(expected a digit after "-")", "A", "Left"},
        {"LettersAfterDigits", "object A: T Left = 12px end", 1, 22, R"(unexpected character "p" after number 12)", "A",
         "Left"},
        {"Fraction", "object A: T Left = 1.5 end", 1, 21, R"(unexpected character "." after number 1)", "A", "Left"},

        // Names
        {"KeywordAsComponentName", "object end: TForm1\nend", 1, 8,
         R"(expected component name after "object", found keyword "end")", "", ""},
        {"KeywordAsClassName", "object A: item\nend", 1, 11, R"(expected class name after "A:", found keyword "item")",
         "A", ""},
        {"KeywordAsPropertyName", "object A: T\n  item = 1\nend", 2, 3, R"(found keyword "item")", "A", ""},
        {"KeywordInDottedName", "object A: T\n  Font.end = 1\nend", 2, 8,
         R"(keyword "end" cannot be part of a dotted name)", "A", ""},
        {"DottedComponentName", "object A.B: T end", 1, 8, R"(found dotted name "A.B")", "", ""},
        {"DanglingDot", "object A: T\n  Font. = 1\nend", 2, 8, R"(expected a name after "Font.")", "A", ""},
        {"OverlongIdentifier", "object " + std::string(DefaultLimits.maxIdentifierBytes + 1, 'a') + ": T end", 1,
         static_cast<int>(8 + DefaultLimits.maxIdentifierBytes), "name is longer than the limit of 255 bytes", "", ""},

        // Structure
        {"MissingEquals", "object Form1: TForm1\n  Caption \"Form1\"\nend", 2, 11,
         R"(expected "=" after property name Caption, found string "Form1")", "Form1", "Caption"},
        {"MissingValue", "object A: T\n  Left =\nend", 3, 1, R"(expected a value after "=", found keyword "end")", "A",
         "Left"},
        {"MissingColon", "object A T end", 1, 10, R"(expected ":" after component name A, found "T")", "A", ""},
        {"MissingEnd", "object Form1: TForm1\n  object Panel1: TPanel\n  end\n", 4, 1,
         R"(expected "end" to close Form1, found end of input)", "Form1", ""},
        {"TruncatedInNestedBlock",
         "object Form1: TForm1\n  inline Frame21: TFrame2\n    inherited CoolBar1: TCoolBar\n      Width = 139\n", 5, 1,
         R"(expected "end" to close CoolBar1)", "Form1.Frame21.CoolBar1", ""},
        {"TruncatedInCollectionItem", "object A: T\n  Bands = <\n    item\n", 4, 1,
         R"(expected property or "end" to close the collection item, found end of input)", "A", "Bands[0]"},
        {"TruncatedCollection", "object A: T\n  Bands = <item end", 2, 20, R"(expected "item" or ">")", "A", "Bands"},
        {"TruncatedStringList", "object A: T Items = (\"a\"", 1, 25, "expected string or \")\"", "A", "Items"},
        {"FaultInsideCollectionItemNamesItsPath", "object A: T Bands = <item end item Width = x.5 end> end", 1, 46,
         R"(expected a name after "x.")", "A", "Bands[1].Width"},
        {"SetTrailingComma", "object A: T Style = [a,] end", 1, 24, R"(expected set element name, found "]")", "A",
         "Style"},
        {"SetMissingComma", "object A: T Style = [a b] end", 1, 24,
         R"(expected "," or "]" to close the set, found "b")", "A", "Style"},
        {"StringInSet", "object A: T Style = [\"a\"] end", 1, 22, R"(expected set element name, found string "a")", "A",
         "Style"},
        {"PropertyAfterChild", "object Form1: TForm1\n  object ListBox1: TListBox\n  end\n  Left = 0\nend\n", 4, 3,
         "property Left after child component ListBox1", "Form1", ""},
        {"ItemOutsideCollection", "object A: T\n  item\nend", 2, 3,
         R"(expected property, child component or "end" to close A, found keyword "item")", "A", ""},
        {"DepthLimitExceeded", NestedObjects(DefaultLimits.maxDepth + 1), DefaultLimits.maxDepth + 1, 1,
         "nested deeper than the limit of 64 levels", NestedPath(DefaultLimits.maxDepth), ""},
        {"CollectionDepthLimitExceeded", NestedCollections(DefaultLimits.maxDepth), 1,
         static_cast<int>(std::string("object A: T X = <").size() + 10 * (DefaultLimits.maxDepth - 1) + 1),
         "nested deeper than the limit of 64 levels", "A", NestedCollectionProperty(DefaultLimits.maxDepth)},
        {"CollectionItemLimitExceeded", WithCollectionItems(DefaultLimits.maxCollectionItems + 1),
         3 + DefaultLimits.maxCollectionItems, 5, "collection holds more than the limit of 100 items", "A", "Bands"},
        {"GarbageAfterFinalEnd", "object A: T\nend\nobject B: T\nend\n", 3, 1,
         R"(expected end of input after the final "end", found keyword "object")", "", ""},
    }),
    [](const auto& row) { return std::string(row.param.name); });

// Whatever the cut, a truncated description is an error, and the lexer must not
// look past the end: the text sits in a buffer of exactly its size so the
// address sanitizer sees any overread.
TEST(TDescriptionParser, EveryTruncationIsAnErrorAndStaysInBounds) {
    // The offset just past the root's "end". Only a newline follows it, so a cut at or after this
    // point leaves a complete description that parses; the longest cut tried ends in "en".
    const std::size_t complete = FullDescription.rfind("end") + 3;
    for (std::size_t size = 0; size < complete; ++size) {
        const auto buffer = std::make_unique<char[]>(size);
        // copy adds no terminating NUL, so the byte after the text is outside the allocation. The
        // first round uses an empty buffer, and later cuts also fall inside escapes and inside the
        // two-byte characters of "Grüße".
        FullDescription.copy(buffer.get(), size);
        EXPECT_THROW(ParseDescription(std::string_view(buffer.get(), size), FormResource), EReadError)
            << "cut after " << size << " bytes";
    }
}

}  // namespace
}  // namespace ui::core::test
