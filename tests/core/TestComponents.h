#pragma once
// Small components standing in for controls, frames and forms, so that the
// reader can be tested without a window system. Properties are public fields
// named as the descriptions name them.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "ClassRegistry.h"
#include "Collection.h"
#include "Component.h"
#include "MemberTable.h"
#include "NotifyEvent.h"
#include "ReadContext.h"

namespace ui::core::test {

// Form1.Frame21.Button1: the owner chain of a handler's sender, for logs.
std::string OwnerPath(const TObject* sender);

std::vector<std::string> Names(const std::vector<TComponent*>& components);

enum class TTestColor { BtnFace, Window, Red };

// A nested property object: Font.Height, Font.Name, Font.Style.
class TTestFont : public TPersistent {
    UI_DECLARE_CLASS()
public:
    void ReadProperty(std::string_view name, const TPropertyNode& property, TReadContext& context) override;

    int Height = 0;
    std::string Name;
    std::vector<std::string> Style;
};

class TTestControl : public TComponent {
    UI_DECLARE_CLASS()
public:
    using TComponent::TComponent;
    void ReadProperty(std::string_view name, const TPropertyNode& property, TReadContext& context) override;

    int Left = 0;
    int Top = 0;
    int Width = 0;  // 0..10000, so that range errors have a property to show on
    int Height = 0;
    std::string Caption;
    bool Visible = true;
    TTestColor Color = TTestColor::BtnFace;
    TTestFont Font;
    std::vector<std::string> Items;
    TNotifyEvent OnClick;
    TNotifyEvent OnCreate;
    static const TEventName<TTestControl> Events[2];

    int loadedCount = 0;

protected:
    void Loaded() override;
};

// A container: records the children a description nests in it, in order.
class TTestPanel : public TTestControl {
    UI_DECLARE_CLASS()
public:
    using TTestControl::TTestControl;
    void InsertChild(TComponent& child, const TObjectNode& node, const TReadContext& context) override;

    std::vector<TComponent*> children;  // not owned: the owner frees them
};

// A component that is not a control, for references of the wrong class.
class TTestTimer : public TComponent {
    UI_DECLARE_CLASS()
public:
    using TComponent::TComponent;
    void ReadProperty(std::string_view name, const TPropertyNode& property, TReadContext& context) override;

    int Interval = 0;
};

class TTestBand : public TCollectionItem {
    UI_DECLARE_CLASS()
public:
    using TCollectionItem::TCollectionItem;
    void ReadProperty(std::string_view name, const TPropertyNode& property, TReadContext& context) override;

    TTestControl* Control = nullptr;
    int Width = 0;
    int MinHeight = 0;
};

class TTestBands : public TCollection {
    UI_DECLARE_CLASS()
public:
    TTestBand& Band(int index) const { return static_cast<TTestBand&>(Item(index)); }

protected:
    std::unique_ptr<TCollectionItem> CreateItem() override;
};

// Records what each band's Control was when Loaded ran, to show that
// references are resolved before it.
class TTestBar : public TTestPanel {
    UI_DECLARE_CLASS()
public:
    using TTestPanel::TTestPanel;
    void ReadProperty(std::string_view name, const TPropertyNode& property, TReadContext& context) override;

    TTestBands Bands;
    std::vector<TTestControl*> bandControlsAtLoaded;

protected:
    void Loaded() override;
};

// The library's combo box, registered by name.
class TCombo : public TTestControl {
    UI_DECLARE_CLASS()
public:
    using TTestControl::TTestControl;
};

// Everything the registry knows: controls, not roots.
TClassRegistry MakeTestRegistry();

}  // namespace ui::core::test

// A frame's own class that happens to share the library class's name. Only
// the frame's declared field leads the reader to it.
namespace ui::core::test::frame_unit {

class TCombo : public test::TCombo {
    UI_DECLARE_CLASS()
public:
    using test::TCombo::TCombo;
};

}  // namespace ui::core::test::frame_unit

namespace ui::core::test {

class TTestFrame2 : public TTestPanel {
    UI_DECLARE_CLASS()
public:
    using TTestPanel::TTestPanel;
    void DeclareMembers(TMemberTable& members) override;

    void ButtonClick(TObject* sender);

    TTestBar* CoolBar1 = nullptr;
    frame_unit::TCombo* Combo1 = nullptr;
    TTestControl* Button1 = nullptr;
    std::vector<std::string> log;
};

// A frame that declares a field of its own class, so that its description
// can try to nest an instance of itself. Loaded as a root of its own.
class TTestLoopFrame : public TTestPanel {
    UI_DECLARE_CLASS()
public:
    using TTestPanel::TTestPanel;
    void DeclareMembers(TMemberTable& members) override;

    TTestLoopFrame* Inner = nullptr;
};

// A base class that no description may create by name, and a root whose
// field of that class lets its description try.
class TTestBaseControl : public TTestControl {
    UI_DECLARE_CLASS()
public:
    using TTestControl::TTestControl;
};

class TTestBaseHolder : public TTestPanel {
    UI_DECLARE_CLASS()
public:
    using TTestPanel::TTestPanel;
    void DeclareMembers(TMemberTable& members) override;

    TTestBaseControl* Base1 = nullptr;
};

class TTestForm1 : public TTestPanel {
    UI_DECLARE_CLASS()
public:
    using TTestPanel::TTestPanel;
    void DeclareMembers(TMemberTable& members) override;

    void FormCreate(TObject* sender);
    void ButtonClick(TObject* sender);

    TTestPanel* Panel1 = nullptr;
    TTestControl* Button1 = nullptr;
    TTestControl* Button2 = nullptr;
    TTestControl* ListBox1 = nullptr;
    TTestBar* Bar1 = nullptr;
    TCombo* Combo1 = nullptr;
    TTestTimer* Timer1 = nullptr;
    TTestFrame2* Frame21 = nullptr;
    TTestFrame2* Frame22 = nullptr;
    std::vector<std::string> log;
};

}  // namespace ui::core::test
