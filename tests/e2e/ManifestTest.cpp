/*
 * Reads the program's manifest resource, parses it as XML and checks the settings Windows takes
 * from it. The fixture parses the manifest afresh before each test, and the tests walk down from
 * the root by namespace and name, so an element in the wrong namespace counts as missing. A broken
 * path is reported where it breaks and comes back as null, so the tests check for null before they
 * read the element.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <string_view>

#include "ProgramResources.h"
#include "XmlDocument.h"

namespace e2e {
namespace {

using testing::ElementsAre;
using testing::Optional;
using testing::UnorderedElementsAre;

constexpr std::string_view AssemblyV1 = "urn:schemas-microsoft-com:asm.v1";
constexpr std::string_view AssemblyV3 = "urn:schemas-microsoft-com:asm.v3";
constexpr std::string_view Compatibility = "urn:schemas-microsoft-com:compatibility.v1";

struct Step {
    std::string_view namespaceUri;
    std::string_view localName;
};

std::string Trimmed(const std::string& text) {
    const size_t first = text.find_first_not_of(" \t\r\n");
    if (first == std::string::npos) return {};
    // The early return means there is a character to keep, so the second search finds one too.
    // With a line break and a space before "true/pm", first is 2, the last index is 8 and the
    // length is 8 - 2 + 1 = 7.
    return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

// The application manifest: every setting must sit in the element, and so
// in the namespace, where the system looks for it, or the system ignores it.
class ManifestTest : public testing::Test {
protected:
    void SetUp() override {
        // The lookup below names no language, so its result is unambiguous only while exactly one
        // exists.
        ASSERT_THAT(resources.Languages(RT_MANIFEST, CREATEPROCESS_MANIFEST_RESOURCE_ID), ElementsAre(EnglishUs));
        const auto bytes = resources.Find(RT_MANIFEST, CREATEPROCESS_MANIFEST_RESOURCE_ID);
        ASSERT_TRUE(bytes.has_value());
        manifest = ParseXml(std::string_view(reinterpret_cast<const char*>(bytes->data()), bytes->size()));
    }

    // The element at the end of the path from the root, each step being the
    // only child of that name; null, with a failure, if the path breaks.
    const XmlElement* Find(std::initializer_list<Step> path) const {
        // The root is not matched against the path: the first step is already one of its children.
        // IsAnAssemblyManifest checks the root itself.
        const XmlElement* element = &manifest;
        std::string walked = "assembly";
        for (const Step& step : path) {
            walked += "/" + std::string(step.localName);
            const auto found = element->Children(step.namespaceUri, step.localName);
            // A duplicate breaks the path just as a missing element does, since taking the first
            // could hide a conflicting second one.
            if (found.size() != 1) {
                // ASSERT macros need a void function, so the failure is recorded here and null
                // tells the caller to stop.
                ADD_FAILURE() << found.size() << " elements " << walked << " in namespace " << step.namespaceUri;
                return nullptr;
            }
            element = found.front();
        }
        return element;
    }

    ProgramResources resources;
    XmlElement manifest;
};

TEST_F(ManifestTest, IsAnAssemblyManifest) {
    EXPECT_EQ(manifest.namespaceUri, AssemblyV1);
    EXPECT_EQ(manifest.localName, "assembly");
    EXPECT_THAT(manifest.Attribute("manifestVersion"), Optional(std::string("1.0")));
}

TEST_F(ManifestTest, DeclaresPerMonitorDpiAwareness) {
    const struct {
        std::string_view namespaceUri;
        std::string_view name;
        std::string value;
    } settings[] = {
        {"http://schemas.microsoft.com/SMI/2005/WindowsSettings", "dpiAware", "true/pm"},
        {"http://schemas.microsoft.com/SMI/2016/WindowsSettings", "dpiAwareness", "PerMonitorV2"},
    };
    for (const auto& setting : settings) {
        SCOPED_TRACE(setting.name);
        const XmlElement* element =
            Find({{AssemblyV3, "application"}, {AssemblyV3, "windowsSettings"}, {setting.namespaceUri, setting.name}});
        // A plain check instead of an ASSERT, so that one missing setting does not keep the other
        // from being tested.
        if (element != nullptr) {
            EXPECT_EQ(Trimmed(element->text), setting.value);
        }
    }
}

TEST_F(ManifestTest, DependsOnCommonControlsVersion6) {
    // Find accepts only children without a twin, so a second dependency in the manifest would fail
    // here too.
    const XmlElement* identity =
        Find({{AssemblyV1, "dependency"}, {AssemblyV1, "dependentAssembly"}, {AssemblyV1, "assemblyIdentity"}});
    ASSERT_NE(identity, nullptr);
    const std::pair<const char*, std::string> expected[] = {
        {"type", "win32"},      {"name", "Microsoft.Windows.Common-Controls"},
        {"version", "6.0.0.0"}, {"publicKeyToken", "6595b64144ccf1df"},
        {"language", "*"},      {"processorArchitecture", "*"},
    };
    // Optional fails on an absent attribute as well as on a wrong value.
    for (const auto& [name, value] : expected) EXPECT_THAT(identity->Attribute(name), Optional(value)) << name;
}

TEST_F(ManifestTest, RunsAsInvokerWithoutUiAccess) {
    const XmlElement* level = Find({{AssemblyV3, "trustInfo"},
                                    {AssemblyV3, "security"},
                                    {AssemblyV3, "requestedPrivileges"},
                                    {AssemblyV3, "requestedExecutionLevel"}});
    ASSERT_NE(level, nullptr);
    EXPECT_THAT(level->Attribute("level"), Optional(std::string("asInvoker")));
    EXPECT_THAT(level->Attribute("uiAccess"), Optional(std::string("false")));
}

TEST_F(ManifestTest, SupportsVistaTo10) {
    const XmlElement* application = Find({{Compatibility, "compatibility"}, {Compatibility, "application"}});
    ASSERT_NE(application, nullptr);
    std::vector<std::string> ids;
    // An element without an Id still adds an entry, so it fails the comparison below, which allows
    // any order but no extra or repeated entry.
    for (const XmlElement* os : application->Children(Compatibility, "supportedOS"))
        ids.push_back(os->Attribute("Id").value_or("(no Id)"));
    EXPECT_THAT(ids, UnorderedElementsAre("{e2011457-1546-43c5-a5fe-008deee3d3f0}",    // Vista
                                          "{35138b9a-5d96-4fbd-8e2d-a2440225f93a}",    // 7
                                          "{4a2f28e3-53b9-4441-ba9c-d69d4a4a6e38}",    // 8
                                          "{1f676c76-80e1-4239-95bb-83d0f6d0da78}",    // 8.1
                                          "{8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a}"));  // 10 and 11
}

}  // namespace
}  // namespace e2e
