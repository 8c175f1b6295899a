// What a description may store in a control's block: its text, under the
// name the control's class gives it, and the controls it nests.
#include "WinControl.h"

#include "Frame.h"
#include "ReadContext.h"

namespace ui::win {

void TWinControl::ReadProperty(std::string_view name, const core::TPropertyNode& property,
                               core::TReadContext& context) {
    if (!TextProperty().empty() && name == TextProperty())
        SetText(context.String(property));
    else
        TControl::ReadProperty(name, property, context);
}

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
