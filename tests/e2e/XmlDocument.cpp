/*
 * Parses a document by recursive descent, consuming from the front of one string view, `rest_`.
 * Document handles what surrounds the root; Element reads a start tag, its content and its end
 * tag, calling itself for each child with the namespaces in scope. Anything unreadable throws
 * through Fail, so ParseXml returns a whole tree or none. The two XmlElement queries then search
 * the finished tree, one level at a time.
 */
#include "XmlDocument.h"

#include <map>
#include <stdexcept>

namespace e2e {
namespace {

using Namespaces = std::map<std::string, std::string, std::less<>>;  // prefix ("" for default) to URI

class Parser {
public:
    // Keeps a view, not a copy: the document's characters must outlive the parser.
    explicit Parser(std::string_view document) : rest_(document) {}

    XmlElement Document() {
        // A UTF-8 byte order mark is optional, so Skip's answer is ignored.
        Skip("\xEF\xBB\xBF");
        SkipMisc();
        XmlElement root = Element(Namespaces{});
        SkipMisc();
        if (!rest_.empty()) Fail("content after the root element");
        return root;
    }

private:
    [[noreturn]] void Fail(const std::string& what) const {
        throw std::runtime_error("XML: " + what + " at \"" + std::string(rest_.substr(0, 30)) + "\"");
    }

    bool Skip(std::string_view prefix) {
        if (!rest_.starts_with(prefix)) return false;
        rest_.remove_prefix(prefix.size());
        return true;
    }

    void Expect(std::string_view prefix) {
        if (!Skip(prefix)) Fail("expected \"" + std::string(prefix) + "\"");
    }

    void SkipSpace() {
        while (!rest_.empty() && std::string_view(" \t\r\n").find(rest_.front()) != std::string_view::npos)
            rest_.remove_prefix(1);
    }

    void SkipPast(std::string_view end) {
        const size_t at = rest_.find(end);
        if (at == std::string_view::npos) Fail("missing \"" + std::string(end) + "\"");
        rest_.remove_prefix(at + end.size());
    }

    // Comments and processing instructions, the XML declaration among them.
    bool SkipMarkup() {
        if (Skip("<!--")) {
            SkipPast("-->");
            return true;
        }
        if (Skip("<?")) {
            SkipPast("?>");
            return true;
        }
        return false;
    }

    void SkipMisc() {
        do SkipSpace();
        while (SkipMarkup());
    }

    std::string Name() {
        size_t length = 0;
        while (length < rest_.size() && std::string_view(" \t\r\n/>=").find(rest_[length]) == std::string_view::npos)
            ++length;
        if (length == 0) Fail("expected a name");
        std::string name(rest_.substr(0, length));
        rest_.remove_prefix(length);
        return name;
    }

    std::string Decoded(std::string_view raw) const {
        static const std::map<std::string_view, char> entities{
            {"lt", '<'}, {"gt", '>'}, {"amp", '&'}, {"quot", '"'}, {"apos", '\''}};
        std::string text;
        while (!raw.empty()) {
            const size_t amp = raw.find('&');
            // With no '&' left, substr takes the whole remainder and the loop ends. Otherwise
            // "t&lt;u" adds "t", then '<', and goes round again with "u".
            text += raw.substr(0, amp);
            if (amp == std::string_view::npos) break;
            const size_t semicolon = raw.find(';', amp);
            const auto entity = semicolon == std::string_view::npos
                                    ? entities.end()
                                    : entities.find(raw.substr(amp + 1, semicolon - amp - 1));
            if (entity == entities.end()) Fail("unsupported entity");
            text += entity->second;
            raw.remove_prefix(semicolon + 1);
        }
        return text;
    }

    std::string AttributeValue() {
        if (rest_.empty() || (rest_.front() != '"' && rest_.front() != '\'')) Fail("expected a quoted value");
        const char quote = rest_.front();
        rest_.remove_prefix(1);
        // The search runs on the raw text, so a quote written as &quot; does not end the value.
        const size_t end = rest_.find(quote);
        if (end == std::string_view::npos) Fail("unterminated value");
        std::string value = Decoded(rest_.substr(0, end));
        rest_.remove_prefix(end + 1);
        return value;
    }

    // "p:d" gives {"p", "d"} and "d" gives {"", "d"}; both halves are views into the argument,
    // which must outlive them.
    static std::pair<std::string_view, std::string_view> Split(std::string_view qualifiedName) {
        const size_t colon = qualifiedName.find(':');
        if (colon == std::string_view::npos) return {"", qualifiedName};
        return {qualifiedName.substr(0, colon), qualifiedName.substr(colon + 1)};
    }

    // Takes the map by value: declarations made here reach the children but vanish with this
    // element, leaving its siblings untouched.
    XmlElement Element(Namespaces namespaces) {
        Expect("<");
        // Comments were skipped before the call, so what still begins with "<!" is the likes of a
        // DOCTYPE or a CDATA section.
        if (rest_.starts_with("!")) Fail("unsupported markup");
        const std::string qualifiedName = Name();
        XmlElement element;
        for (;;) {
            SkipSpace();
            if (rest_.starts_with("/>") || rest_.starts_with(">")) break;
            std::string name = Name();
            SkipSpace();
            Expect("=");
            SkipSpace();
            std::string value = AttributeValue();
            if (name == "xmlns")
                namespaces[""] = value;
            else if (name.starts_with("xmlns:"))
                namespaces[name.substr(6)] = value;
            else
                element.attributes.emplace_back(std::move(name), std::move(value));
        }
        // Resolved only now because an xmlns attribute on this very tag may declare the prefix,
        // wherever it stands among the attributes.
        const auto [prefix, localName] = Split(qualifiedName);
        const auto uri = namespaces.find(prefix);
        // A missing default namespace is fine and leaves the URI empty; a missing prefix is an
        // error.
        if (uri == namespaces.end() && !prefix.empty()) Fail("undeclared prefix " + std::string(prefix));
        element.namespaceUri = uri != namespaces.end() ? uri->second : "";
        element.localName = localName;
        if (Skip("/>")) return element;
        Expect(">");
        for (;;) {
            const size_t markup = rest_.find('<');
            if (markup == std::string_view::npos) Fail("unterminated element " + qualifiedName);
            element.text += Decoded(rest_.substr(0, markup));
            rest_.remove_prefix(markup);
            // The end tag is tested first, then comments, since Element accepts neither. Whatever
            // stands between two runs of text, they end up joined in `text`.
            if (Skip("</")) break;
            if (!SkipMarkup()) element.children.push_back(Element(namespaces));
        }
        if (Name() != qualifiedName) Fail("mismatched end tag for " + qualifiedName);
        SkipSpace();
        Expect(">");
        return element;
    }

    std::string_view rest_;
};

}  // namespace

std::optional<std::string> XmlElement::Attribute(std::string_view name) const {
    // The first match wins if a name is repeated, since the parser does not reject duplicates.
    for (const auto& [attributeName, value] : attributes)
        if (attributeName == name) return value;
    return std::nullopt;
}

// The pointers lead into `children`: they hold only while this element lives and that vector is
// unchanged.
std::vector<const XmlElement*> XmlElement::Children(std::string_view uri, std::string_view name) const {
    std::vector<const XmlElement*> found;
    for (const XmlElement& child : children)
        if (child.namespaceUri == uri && child.localName == name) found.push_back(&child);
    return found;
}

XmlElement ParseXml(std::string_view document) { return Parser(document).Document(); }

}  // namespace e2e
