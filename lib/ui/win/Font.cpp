/*
 * Keeps a font's stored values and makes the GDI font from them on demand. Reading one of its own
 * properties, assigning, or rescaling to another height ends in Changed, which drops the old
 * handle and then calls the owner's callback. The next call of Handle builds a new font, so the
 * handle is only a cache of the values.
 */
#include "Font.h"

#include <algorithm>

#include "ColorProperty.h"
#include "OSError.h"
#include "ReadContext.h"
#include "Utf16.h"

namespace ui::win {

UI_DEFINE_CLASS_NOT_CREATED_BY_NAME(TFont, core::TPersistent)

TFont::~TFont() {
    if (handle_ != nullptr) DeleteObject(handle_);
}

void TFont::ScaleTo(const TScale& scale) {
    scale_ = scale;
    const int before = height_.Value();
    height_.Rescale(scale_);
    // A height that comes out the same, such as -11 again, keeps the handle and spares the owner
    // the callback.
    if (height_.Value() != before) Changed();
}

// The handle is not copied: both fonts would delete it.
void TFont::Assign(const TFont& source) {
    name_ = source.name_;
    height_ = source.height_;
    charset_ = source.charset_;
    color_ = source.color_;
    bold_ = source.bold_;
    italic_ = source.italic_;
    underline_ = source.underline_;
    strikeOut_ = source.strikeOut_;
    Changed();
}

HFONT TFont::Handle() const {
    if (handle_ != nullptr) return handle_;
    LOGFONTW font{};
    font.lfHeight = height_.Value();
    font.lfWeight = bold_ ? FW_BOLD : FW_NORMAL;
    font.lfItalic = italic_;
    font.lfUnderline = underline_;
    font.lfStrikeOut = strikeOut_;
    font.lfCharSet = static_cast<BYTE>(charset_);
    font.lfQuality = DEFAULT_QUALITY;
    const std::wstring face = Widen(name_);
    // Copies at most 31 characters; the zeroed structure supplies the terminating null.
    std::copy_n(face.c_str(), std::min<std::size_t>(face.size(), LF_FACESIZE - 1), font.lfFaceName);
    handle_ = CreateFontIndirectW(&font);
    if (handle_ == nullptr) throw EOSError("CreateFontIndirect for " + name_);
    return handle_;
}

void TFont::Changed() {
    if (handle_ != nullptr) {
        DeleteObject(handle_);
        handle_ = nullptr;
    }
    // The old handle is gone before the owner hears of the change, so a call of Handle from the
    // callback gets the new font.
    changed_();
}

void TFont::ReadProperty(std::string_view name, const core::TPropertyNode& property, core::TReadContext& context) {
    if (name == "Height") {
        height_.Set(context.Integer(property, -1000, 1000), scale_);
    } else if (name == "Name") {
        name_ = context.String(property);
        if (name_.empty() || name_.size() >= LF_FACESIZE)
            context.Fail(property, "a font name has 1 to " + std::to_string(LF_FACESIZE - 1) + " characters");
    } else if (name == "Color") {
        color_ = ReadColor(property, context);
    } else if (name == "Charset") {
        charset_ = context.Choice<int>(
            property,
            {{"DEFAULT_CHARSET", DEFAULT_CHARSET}, {"ANSI_CHARSET", ANSI_CHARSET}, {"SYMBOL_CHARSET", SYMBOL_CHARSET}});
    } else if (name == "Style") {
        // The set replaces the whole style: an element it leaves out is turned off.
        const auto style = context.Set(property, {"fsBold", "fsItalic", "fsUnderline", "fsStrikeOut"});
        const auto has = [&](const char* element) {
            return std::find(style.begin(), style.end(), element) != style.end();
        };
        bold_ = has("fsBold");
        italic_ = has("fsItalic");
        underline_ = has("fsUnderline");
        strikeOut_ = has("fsStrikeOut");
    } else {
        TPersistent::ReadProperty(name, property, context);
        return;
    }
    Changed();
}

}  // namespace ui::win
