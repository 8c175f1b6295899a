#pragma once
// Builds a component tree from stored descriptions at run time. Loading
// fills an existing root: the description of the root's class (TFORM1 for
// TForm1) creates its children in stored order, sets properties by name,
// binds fields and handlers through the root's member table and loads each
// inline frame from the frame's own description before the instance's values.

#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "ClassRegistry.h"
#include "Component.h"
#include "DescriptionLimits.h"
#include "DescriptionNode.h"
#include "DescriptionSource.h"
#include "ReadContext.h"

namespace ui::core {

class TReader {
public:
    TReader(const TClassRegistry& registry, const IDescriptionSource& source, TDescriptionLimits limits = {});

    // Loads the description of root's class into root, then calls Loaded on
    // every component it touched. Throws EReadError; what was created so far
    // stays owned by root, so freeing root frees it.
    void Load(TComponent& root) const;

    static std::string ResourceName(const TClassInfo& rootClass);  // TForm1 -> TFORM1

    // The root's fields a description has bound, by name, to the components it created.
    using TBoundFields = std::map<std::string, TComponent*, std::less<>>;

private:
    // One description being read: its root's class, the components it has read
    // so far, and the root's fields it has bound.
    struct TOpenDescription {
        const TClassInfo* rootClass;
        std::set<const TComponent*> read;
        TBoundFields boundFields;
    };
    struct TReadSession {
        std::vector<TComponent*> loaded;
        std::vector<TOpenDescription> open;  // the innermost last
    };

    void LoadDescription(TComponent& root, const std::string& instancePath, TReadSession& session) const;
    void ReadBlock(TComponent& component, const TObjectNode& node, TReadContext& context, TComponent& owner,
                   TReadSession& session) const;
    void ReadChild(TComponent& parent, const TObjectNode& node, TReadContext& context, TComponent& owner,
                   TReadSession& session) const;
    TComponent& CreateChild(const TObjectNode& node, const TReadContext& context, TComponent& owner,
                            TBoundFields& boundFields) const;
    TComponent& FindInherited(const TObjectNode& node, const TReadContext& context, TComponent& owner) const;
    static void ResolveReferences(TComponent& root, const std::vector<TPendingReference>& references,
                                  const TBoundFields& boundFields);
    static void CheckFieldsBound(const TMemberTable& members, const TBoundFields& boundFields,
                                 const TReadContext& context);

    const TClassRegistry& registry_;
    const IDescriptionSource& source_;
    TDescriptionLimits limits_;
};

}  // namespace ui::core
