#include "TestComponents.h"

namespace ui::core::test {

// Starts at the sender and puts each owner's name in front until a component has no owner, so
// Button1 becomes Frame21.Button1, then Form1.Frame21.Button1. A null sender and one that is no
// TComponent both fail the cast and give "?".
std::string OwnerPath(const TObject* sender) {
    const auto* component = dynamic_cast<const TComponent*>(sender);
    if (component == nullptr) return "?";
    std::string path = component->Name();
    for (const TComponent* owner = component->Owner(); owner != nullptr; owner = owner->Owner())
        path = owner->Name() + "." + path;
    return path;
}

// Keeps order and duplicates; the pointers must not be null.
std::vector<std::string> Names(const std::vector<TComponent*>& components) {
    std::vector<std::string> names;
    for (const TComponent* component : components) names.push_back(component->Name());
    return names;
}

UI_DEFINE_CLASS_NOT_CREATED_BY_NAME(TTestFont, TPersistent)

void TTestFont::ReadProperty(std::string_view name, const TPropertyNode& property, TReadContext& context) {
    if (name == "Height")
        Height = context.Integer(property);
    else if (name == "Name")
        Name = context.String(property);
    else if (name == "Style")
        Style = context.Set(property, {"fsBold", "fsItalic", "fsUnderline"});
    else
        TPersistent::ReadProperty(name, property, context);
}

UI_DEFINE_CLASS(TTestControl, TComponent)

const TEventName<TTestControl> TTestControl::Events[] = {
    {"OnClick", &TTestControl::OnClick},
    {"OnCreate", &TTestControl::OnCreate},
};

// Events are tried after the plain properties, and only a name ReadEvent declines goes on to
// TComponent. A name the font doesn't know ends in TPersistent instead, never in this control's
// base.
void TTestControl::ReadProperty(std::string_view name, const TPropertyNode& property, TReadContext& context) {
    // The dot belongs to the prefix: "Font.Height" loses five characters and arrives at the font
    // as "Height", so it sets Font.Height and not the control's own Height.
    constexpr std::string_view fontPrefix = "Font.";
    if (name == "Left")
        Left = context.Integer(property);
    else if (name == "Top")
        Top = context.Integer(property);
    else if (name == "Width")
        Width = context.Integer(property, 0, 10000);
    else if (name == "Height")
        Height = context.Integer(property);
    else if (name == "Caption")
        Caption = context.String(property);
    else if (name == "Visible")
        Visible = context.Boolean(property);
    else if (name == "Color")
        Color = context.Choice<TTestColor>(
            property,
            {{"clBtnFace", TTestColor::BtnFace}, {"clWindow", TTestColor::Window}, {"clRed", TTestColor::Red}});
    else if (name.starts_with(fontPrefix))
        Font.ReadProperty(name.substr(fontPrefix.size()), property, context);
    else if (name == "Items")
        Items = context.StringList(property);
    else if (!context.ReadEvent(*this, Events, name, property))
        TComponent::ReadProperty(name, property, context);
}

// A count rather than a flag, so that a second call shows.
void TTestControl::Loaded() { ++loadedCount; }

UI_DEFINE_CLASS(TTestPanel, TTestControl)

void TTestPanel::InsertChild(TComponent& child, const TObjectNode&, const TReadContext&) { children.push_back(&child); }

UI_DEFINE_CLASS(TTestTimer, TComponent)

void TTestTimer::ReadProperty(std::string_view name, const TPropertyNode& property, TReadContext& context) {
    if (name == "Interval")
        Interval = context.Integer(property);
    else
        TComponent::ReadProperty(name, property, context);
}

UI_DEFINE_CLASS_NOT_CREATED_BY_NAME(TTestBand, TCollectionItem)

void TTestBand::ReadProperty(std::string_view name, const TPropertyNode& property, TReadContext& context) {
    // The setter holds the band's address, so the band must still exist, unmoved, when it runs.
    // Until then Control stays null.
    if (name == "Control")
        context.Reference<TTestControl>(property, [this](TTestControl* control) { Control = control; });
    else if (name == "Width")
        Width = context.Integer(property);
    else if (name == "MinHeight")
        MinHeight = context.Integer(property);
    else
        TCollectionItem::ReadProperty(name, property, context);
}

// CreateItem makes nothing but TTestBand. Band() relies on this, since its static_cast checks
// nothing.
UI_DEFINE_CLASS_NOT_CREATED_BY_NAME(TTestBands, TCollection)

std::unique_ptr<TCollectionItem> TTestBands::CreateItem() { return std::make_unique<TTestBand>(*this); }

UI_DEFINE_CLASS(TTestBar, TTestPanel)

void TTestBar::ReadProperty(std::string_view name, const TPropertyNode& property, TReadContext& context) {
    if (name == "Bands")
        context.ReadCollection(property, Bands);
    else
        TTestPanel::ReadProperty(name, property, context);
}

// The base call keeps loadedCount right for bars too. Clearing first makes a repeated call replace
// the record: two bands always leave two entries, with null for a band whose Control is unset.
void TTestBar::Loaded() {
    TTestPanel::Loaded();
    bandControlsAtLoaded.clear();
    for (int i = 0; i < Bands.Count(); ++i) bandControlsAtLoaded.push_back(Bands.Band(i).Control);
}

UI_DEFINE_CLASS(TCombo, TTestControl)

TClassRegistry MakeTestRegistry() {
    TClassRegistry registry;
    registry.Register(TTestControl::StaticClass());
    registry.Register(TTestPanel::StaticClass());
    registry.Register(TTestBar::StaticClass());
    registry.Register(TTestTimer::StaticClass());
    // This is the library's TCombo. The one in frame_unit has the same name and stays out, so the
    // name alone leads here.
    registry.Register(TCombo::StaticClass());
    return registry;
}

namespace frame_unit {
// The base needs its qualifier: inside frame_unit a bare TCombo means the derived class itself.
UI_DEFINE_CLASS(TCombo, test::TCombo)
}  // namespace frame_unit

UI_DEFINE_CLASS(TTestFrame2, TTestPanel)

void TTestFrame2::DeclareMembers(TMemberTable& members) {
    members.Field("CoolBar1", CoolBar1);
    members.Field("Combo1", Combo1);
    members.Field("Button1", Button1);
    // Bound to this instance, so two frames of this class each run the handler on themselves.
    members.Handler("ButtonClick", *this, &TTestFrame2::ButtonClick);
    TTestPanel::DeclareMembers(members);
}

// The form has a handler of the same name and entry format, so the log that receives the entry
// tells which of the two ran.
void TTestFrame2::ButtonClick(TObject* sender) { log.push_back("ButtonClick " + OwnerPath(sender)); }

UI_DEFINE_CLASS(TTestForm1, TTestPanel)

void TTestForm1::DeclareMembers(TMemberTable& members) {
    members.Field("Panel1", Panel1);
    members.Field("Button1", Button1);
    members.Field("Button2", Button2);
    members.Field("ListBox1", ListBox1);
    members.Field("Bar1", Bar1);
    // Declared as the library's TCombo, whereas the frame's field of the same name has the
    // frame_unit class.
    members.Field("Combo1", Combo1);
    members.Field("Timer1", Timer1);
    members.Field("Frame21", Frame21);
    members.Field("Frame22", Frame22);
    members.Handler("FormCreate", *this, &TTestForm1::FormCreate);
    members.Handler("ButtonClick", *this, &TTestForm1::ButtonClick);
    TTestPanel::DeclareMembers(members);
}

void TTestForm1::FormCreate(TObject* sender) { log.push_back("FormCreate " + OwnerPath(sender)); }

void TTestForm1::ButtonClick(TObject* sender) { log.push_back("ButtonClick " + OwnerPath(sender)); }

UI_DEFINE_CLASS_NOT_CREATED_BY_NAME(TTestBaseControl, TTestControl)
UI_DEFINE_CLASS(TTestBaseHolder, TTestPanel)

void TTestBaseHolder::DeclareMembers(TMemberTable& members) {
    members.Field("Base1", Base1);
    TTestPanel::DeclareMembers(members);
}

UI_DEFINE_CLASS(TTestLoopFrame, TTestPanel)

void TTestLoopFrame::DeclareMembers(TMemberTable& members) {
    // Every instance declares Inner again, so nothing in this declaration bounds the nesting
    // depth.
    members.Field("Inner", Inner);
    TTestPanel::DeclareMembers(members);
}

}  // namespace ui::core::test
