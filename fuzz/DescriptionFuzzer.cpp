// Fuzz target of the description reader. Each input goes through the parser
// alone and through a whole load into a root of the test components; only
// EReadError may come out. Any other exception (uncaught, it aborts), a crash,
// a leak, undefined behaviour, a hang, an error text past a few hundred
// bytes, or an error that points outside the text it names is a finding.
//
// A NUL byte, which no description may contain, splits the input for the
// load: the first part is the form's description, the next ones the frames'
// (see ResourceNames); the last part takes the rest, NULs and all. An empty part
// stores no description at all. The form and the frame that may contain itself
// are each loaded as a root.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "DescriptionParser.h"
#include "MapDescriptionSource.h"
#include "ReadError.h"
#include "Reader.h"
#include "TestComponents.h"

namespace ui::core::test {
namespace {

// Small, so that inputs of a few kilobytes reach and cross every limit.
constexpr TDescriptionLimits FuzzLimits{
    .maxBytes = 2048, .maxDepth = 16, .maxStringBytes = 256, .maxIdentifierBytes = 64, .maxCollectionItems = 8};

// The root classes whose descriptions an input's parts are, in order.
const std::vector<std::string>& ResourceNames() {
    static const std::vector<std::string> names = {TReader::ResourceName(TTestForm1::StaticClass()),
                                                   TReader::ResourceName(TTestFrame2::StaticClass()),
                                                   TReader::ResourceName(TTestLoopFrame::StaticClass())};
    return names;
}

std::map<std::string, std::string> SplitIntoResources(std::string_view input) {
    std::map<std::string, std::string> resources;
    const std::vector<std::string>& names = ResourceNames();
    for (std::size_t i = 0; i < names.size(); ++i) {
        const bool last = i + 1 == names.size();
        const std::size_t end = last ? input.size() : std::min(input.find('\0'), input.size());
        if (end > 0) resources[names[i]] = std::string(input.substr(0, end));
        if (end == input.size()) break;
        input.remove_prefix(end + 1);
    }
    return resources;
}

[[noreturn]] void Finding(const std::string& what) {
    std::fprintf(stderr, "finding: %s\n", what.c_str());
    std::abort();
}

// Line 0 means no position (a description that is not there); any other must
// lie in the text, or just past the end of its line. CR, LF and CRLF end lines.
bool PointsIntoText(TSourcePos pos, std::string_view text) {
    if (pos.line == 0) return pos.column == 0;
    std::size_t lineStart = 0;
    for (int line = 1; line < pos.line; ++line) {
        const std::size_t lineEnd = text.find_first_of("\r\n", lineStart);
        if (lineEnd == std::string_view::npos) return false;
        lineStart = lineEnd + (text.substr(lineEnd, 2) == "\r\n" ? 2 : 1);
    }
    const std::size_t lineEnd = std::min(text.find_first_of("\r\n", lineStart), text.size());
    return pos.column >= 1 && static_cast<std::size_t>(pos.column) <= lineEnd - lineStart + 1;
}

// Enough for every message with its names cut short; a longer one quotes something whole.
constexpr std::size_t MaxErrorTextBytes = 500;

void CheckError(const EReadError& error, const std::map<std::string, std::string>& resources) {
    const TReadErrorLocation& at = error.Location();
    if (error.Message().empty()) Finding(std::string("an error without a message: ") + error.what());
    if (std::string_view(error.what()).size() > MaxErrorTextBytes)
        Finding("an error text of " + std::to_string(std::string_view(error.what()).size()) + " bytes");
    if (at.pos.line == 0) return;
    const auto text = resources.find(at.resource);
    if (text == resources.end()) Finding(std::string("an error in a description that was not read: ") + error.what());
    if (!PointsIntoText(at.pos, text->second)) Finding(std::string("an error outside its text: ") + error.what());
}

// Loads a root of rootClass; returns the error text, empty when it loaded.
std::string LoadError(const TClassInfo& rootClass, const std::map<std::string, std::string>& resources) {
    static const TClassRegistry registry = MakeTestRegistry();
    const MapDescriptionSource source(resources);
    const std::unique_ptr<TComponent> root(rootClass.create(nullptr));  // freed whatever the load built
    try {
        TReader(registry, source, FuzzLimits).Load(*root);
    } catch (const EReadError& error) {
        CheckError(error, resources);
        return error.what();
    }
    return {};
}

}  // namespace
}  // namespace ui::core::test

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace ui::core;
    using namespace ui::core::test;

    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const std::string& formResource = ResourceNames().front();

    std::string parseError;
    try {
        ParseDescription(input, formResource, FuzzLimits);
    } catch (const EReadError& error) {
        CheckError(error, {{formResource, std::string(input)}});
        parseError = error.what();
    }

    const std::map<std::string, std::string> resources = SplitIntoResources(input);
    const std::string loadError = LoadError(TTestForm1::StaticClass(), resources);
    LoadError(TTestLoopFrame::StaticClass(), resources);

    // With the form's description alone, loading must fail exactly as parsing does.
    const bool wholeInputIsTheForm = !input.empty() && input.find('\0') == std::string_view::npos;
    if (wholeInputIsTheForm && !parseError.empty() && loadError != parseError)
        Finding("loading says \"" + loadError + "\" where parsing says \"" + parseError + "\"");
    return 0;
}
