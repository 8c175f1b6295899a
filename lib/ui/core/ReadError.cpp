#include "ReadError.h"

namespace ui::core {
namespace {

// Paths are longer than single names by nature; they get more room.
constexpr std::size_t PathExcerptBytes = 120;

}  // namespace

void TReadErrorLocation::EnterComponent(std::string_view name) {
    if (!componentPath.empty()) componentPath += '.';
    componentPath += name;
}

void TReadErrorLocation::EnterProperty(std::string_view name) {
    if (!property.empty()) property += '.';
    property += name;
}

void TReadErrorLocation::EnterItem(std::size_t index) { property += "[" + std::to_string(index) + "]"; }

TReadErrorLocation TReadErrorLocation::At(TSourcePos at) const {
    TReadErrorLocation located = *this;
    located.pos = at;
    return located;
}

std::string TReadErrorLocation::Text(const std::string& message) const {
    std::string text = "Error reading " + Excerpt(resource);
    if (pos.line > 0) text += " at line " + std::to_string(pos.line) + ", column " + std::to_string(pos.column);
    if (!componentPath.empty()) text += ", component " + Excerpt(componentPath, PathExcerptBytes);
    if (!property.empty()) text += ", property " + Excerpt(property, PathExcerptBytes);
    return text + ": " + message;
}

void TReadErrorLocation::Fail(const std::string& message) const { throw EReadError(*this, message); }

std::string Excerpt(std::string_view text, std::size_t maxBytes) {
    if (text.size() <= maxBytes) return std::string(text);
    std::size_t cut = maxBytes;
    while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;
    return std::string(text.substr(0, cut)) + "...";
}

EReadError::EReadError(TReadErrorLocation location, const std::string& message)
    : std::runtime_error(location.Text(message)), location_(std::move(location)), message_(message) {}

}  // namespace ui::core
