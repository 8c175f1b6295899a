// What a description may nest in a control's block.
#include "WinControl.h"

#include "Frame.h"
#include "ReadContext.h"

namespace ui::win {

void TWinControl::InsertChild(core::TComponent& child, const core::TObjectNode& node,
                              const core::TReadContext& context) {
    TControl* control = core::ClassCast<TControl>(&child);
    if (control == nullptr)
        context.Fail(node, std::string(child.ClassType().name) + " is not a control and cannot be placed in " +
                               core::Excerpt(Name()));
    // Only an inline instance reads the frame's own description; "object" would leave it empty.
    if (child.InheritsFrom(TFrame::StaticClass()) && node.kind != core::TObjectKind::Inline)
        context.Fail(node, std::string("frame ") + child.ClassType().name +
                               " is stored with \"object\"; use \"inline\" so that its own description is read");
    control->SetParent(this);
}

}  // namespace ui::win
