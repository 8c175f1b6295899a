/*
 * Checks the parser on small inline documents: namespace resolution, decoding of entities in
 * attributes and text, and rejection of input it does not support. Expected values are exact,
 * white space included.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>

#include "XmlDocument.h"

namespace e2e {
namespace {

using testing::Optional;

// The manifest checks trust the namespace of each element: a setting in the
// wrong namespace is one the system ignores.
TEST(XmlDocument, ResolvesInheritedOverriddenAndPrefixedNamespaces) {
    const XmlElement root = ParseXml("\xEF\xBB\xBF<?xml version=\"1.0\"?>\n<!-- c -->"
                                     "<a xmlns='urn:a' xmlns:p='urn:p'><b><c xmlns='urn:c'/><p:d/></b></a>");
    EXPECT_EQ(root.namespaceUri, "urn:a");
    ASSERT_EQ(root.Children("urn:a", "b").size(), 1u);
    const XmlElement& b = *root.Children("urn:a", "b").front();
    EXPECT_EQ(b.Children("urn:c", "c").size(), 1u);
    // The inner element declares its own default namespace, which replaces the inherited urn:a for
    // it alone.
    EXPECT_EQ(b.Children("urn:a", "c").size(), 0u);
    EXPECT_EQ(b.Children("urn:p", "d").size(), 1u);
}

TEST(XmlDocument, ReadsAttributesAndTextWithEntities) {
    const XmlElement root = ParseXml("<a x=\"1 &amp; 2\" y='&quot;'> t&lt;u <!-- no --><b/>v</a>");
    EXPECT_THAT(root.Attribute("x"), Optional(std::string("1 & 2")));
    EXPECT_THAT(root.Attribute("y"), Optional(std::string("\"")));
    EXPECT_EQ(root.Attribute("z"), std::nullopt);
    EXPECT_EQ(root.text, " t<u v");
}

TEST(XmlDocument, RejectsWhatItCannotRead) {
    // Each takes another way to fail, among them a mismatched end tag, an unquoted value, an
    // undeclared prefix, a second root and an empty document.
    for (const char* document :
         {"<a></b>", "<a>", "<a x=1/>", "<p:a/>", "<a/><b/>", "<a>&nbsp;</a>", "<!DOCTYPE a><a/>", ""}) {
        EXPECT_THROW(ParseXml(document), std::runtime_error) << document;
    }
}

}  // namespace
}  // namespace e2e
