/*
 * Loads component trees from text descriptions held in a map, then checks either the tree the
 * reader built or the error it raised. The fixture keeps a registry of test classes, and each load
 * gets its own description source, reader and ownerless root, which the reader fills in place.
 * Tests of good input mostly share two texts, a form and the frame it holds twice, so their
 * expected values have to be read against both, and a change to either text touches many tests.
 * Bad input goes through a table and one parameterized test, which compares the location field by
 * field and the message by substring.
 */
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "ExpectLocation.h"
#include "MapDescriptionSource.h"
#include "Reader.h"
#include "TestComponents.h"

namespace ui::core::test {
namespace {

using Resources = std::map<std::string, std::string>;

// What the text leaves out matters as much as what it stores. It has no Left, so a frame instance
// without its own value shows 0, and the second band has no Control, so that reference stays null.
// The first band names Combo1 before the text declares it, which makes it a forward reference
// inside the frame as well. Combo1 is nested in CoolBar1 but owned by the frame.
constexpr const char* StoredFrame = R"(object Frame2: TTestFrame2
  Width = 320
  Caption = "frame"
  object CoolBar1: TTestBar
    Width = 300
    Bands = <
      item
        Control = Combo1
        Width = 150
      end
      item
        Width = 100
        MinHeight = 20
      end>
    object Combo1: TCombo
      Items = ("x" "y")
    end
  end
  object Button1: TTestControl
    OnClick = ButtonClick
  end
end
)";

// Bar1 refers forward to a frame instance's component; Frame21 overrides some
// of the frame's values, Frame22 none.
constexpr const char* StoredForm = R"(object Form1: TTestForm1
  Caption = "Form1"
  Font.Height = -11
  Font.Name = "Tahoma"
  Font.Style = []
  OnCreate = FormCreate
  object Panel1: TTestPanel
    Left = 8
    object Button2: TTestControl
      Caption = "second"
    end
    object Button1: TTestControl
      Left = 16
      Top = 24
      Width = 75
      Height = 25
      Caption = "OK"
      Visible = False
      Color = clRed
      Font.Style = [fsBold, fsItalic]
      OnClick = ButtonClick
    end
  end
  object ListBox1: TTestControl
    Items = ("a" "" "c")
  end
  object Bar1: TTestBar
    Bands = <
      item
        Control = Button1
        Width = 120
      end
      item
        Control = Frame21.Combo1
      end>
  end
  object Combo1: TCombo
  end
  object Timer1: TTestTimer
    Interval = 500
  end
  inline Frame21: TTestFrame2
    Left = 135
    inherited CoolBar1: TTestBar
      Width = 200
      Bands = <
        item
          Control = Button1
          Width = 90
        end>
    end
    inherited Button1: TTestControl
      OnClick = ButtonClick
    end
  end
  inline Frame22: TTestFrame2
  end
end
)";

// Walks the ownership tree depth first, calling visit on a component before going into what it
// owns. The starting owner is not visited, so callers check it themselves. From the form it
// reaches Frame21 and then that frame's CoolBar1, Combo1 and Button1, which the form's own
// Components() does not list.
void ForEachOwned(const TComponent& owner, const std::function<void(const TComponent&)>& visit) {
    for (const TComponent* component : owner.Components()) {
        visit(*component);
        ForEachOwned(*component, visit);
    }
}

// GoogleTest builds a new fixture for each test, so each one starts with its own registry. The
// loading helpers are protected rather than private because the parameterized fixture derived from
// this one calls them too.
class ReaderTest : public ::testing::Test {
protected:
    // Root is the concrete class, so tests can read its fields without a cast. An EReadError is
    // not caught here: it leaves the test body and GoogleTest reports it as a failure.
    template <class Root>
    std::unique_ptr<Root> Load(const Resources& resources) const {
        // The source and the temporary reader are gone when this returns, so tests look at a
        // finished root with no load still under way.
        const MapDescriptionSource source(resources);
        // The null argument means no owner, which leaves the unique_ptr as the one that frees the
        // root. Components below it belong to the root or to a frame instance and must not be
        // deleted by a test.
        auto root = std::make_unique<Root>(nullptr);
        TReader(registry_, source).Load(*root);
        return root;
    }

    // The keys are the class names in upper case, the form in which the reader looks a description
    // up: TTestForm1 is found under TTESTFORM1. The frame has to be in the map too, because the
    // form's inline blocks make the reader fetch it.
    std::unique_ptr<TTestForm1> LoadForm() const {
        return Load<TTestForm1>({{"TTESTFORM1", StoredForm}, {"TTESTFRAME2", StoredFrame}});
    }

    // The error loading a root of rootClass raises. The partly built root is freed
    // on the way out, so the sanitizers report anything left unowned or freed twice.
    EReadError LoadError(const Resources& resources, const TClassInfo& rootClass = TTestForm1::StaticClass()) const {
        // Catches only EReadError. An exception of another type passes through to GoogleTest and
        // fails the test, so a wrong kind of error cannot pass for the expected one.
        try {
            const MapDescriptionSource source(resources);
            // create returns a raw pointer, so it goes straight into a unique_ptr. Being declared
            // inside the try block, the root is destroyed during unwinding, before the handler
            // below runs.
            const std::unique_ptr<TComponent> root(rootClass.create(nullptr));
            TReader(registry_, source).Load(*root);
        } catch (const EReadError& error) {
            // Returns a copy, since the caught object does not outlive the handler.
            return error;
        }
        // FAIL() cannot be used here because it returns without a value from a function that must
        // return an error. ADD_FAILURE records the failure and carries on, so the caller still
        // receives the placeholder error below and its own checks then run against an empty
        // location.
        ADD_FAILURE() << "loaded without an error";
        return EReadError({}, "none");
    }

private:
    // Maps the class names used in descriptions to classes. The reader turns to it only after the
    // root's own fields, as the TCombo test shows.
    TClassRegistry registry_ = MakeTestRegistry();
};

// Contrasts two relations: Components() follows ownership and children follows nesting.
TEST_F(ReaderTest, CreatesChildrenInStoredOrder) {
    const auto form = LoadForm();

    EXPECT_EQ(form->Name(), "Form1");
    // A parent comes before what is nested in it, so Panel1 is followed by its two buttons. The
    // parts of Frame21 and Frame22 are missing because each instance owns its own.
    EXPECT_EQ(Names(form->Components()), (std::vector<std::string>{"Panel1", "Button2", "Button1", "ListBox1", "Bar1",
                                                                   "Combo1", "Timer1", "Frame21", "Frame22"}));
    EXPECT_EQ(Names(form->children),
              (std::vector<std::string>{"Panel1", "ListBox1", "Bar1", "Combo1", "Timer1", "Frame21", "Frame22"}));
    // The text stores Button2 ahead of Button1, so a list sorted by name would fail here.
    EXPECT_EQ(Names(form->Panel1->children), (std::vector<std::string>{"Button2", "Button1"}));
}

// Covers both sides of a load: a stored value arrives with the right type, and a property absent
// from the text keeps the value its constructor gave it.
TEST_F(ReaderTest, SetsStoredPropertiesAndLeavesTheOthers) {
    const auto form = LoadForm();

    EXPECT_EQ(form->Caption, "Form1");
    EXPECT_EQ(form->Font.Height, -11);
    EXPECT_EQ(form->Font.Name, "Tahoma");
    // The text stores an empty set, which has to be accepted as a value and not rejected as
    // missing.
    EXPECT_TRUE(form->Font.Style.empty());

    const TTestControl& button = *form->Button1;
    EXPECT_EQ(button.Left, 16);
    EXPECT_EQ(button.Top, 24);
    EXPECT_EQ(button.Width, 75);
    EXPECT_EQ(button.Height, 25);
    EXPECT_EQ(button.Caption, "OK");
    EXPECT_FALSE(button.Visible);
    EXPECT_EQ(button.Color, TTestColor::Red);
    EXPECT_EQ(button.Font.Style, (std::vector<std::string>{"fsBold", "fsItalic"}));

    EXPECT_EQ(form->Button2->Caption, "second");
    // Button2 stores only a Caption. Left at 0 and Visible at true are therefore constructor
    // values, in contrast to Button1, whose text sets 16 and False.
    EXPECT_EQ(form->Button2->Left, 0);
    EXPECT_TRUE(form->Button2->Visible);
    // The empty string in the middle has to survive as an element: dropping it would give two
    // items in place of three.
    EXPECT_EQ(form->ListBox1->Items, (std::vector<std::string>{"a", "", "c"}));
    EXPECT_EQ(form->Timer1->Interval, 500);
}

// A field and a lookup by name must lead to the same object. FindComponent searches by owner, so
// the form finds Button1 although it is nested in Panel1.
TEST_F(ReaderTest, BindsFieldsToTheComponentsCreated) {
    const auto form = LoadForm();

    EXPECT_EQ(form->Panel1, form->FindComponent("Panel1"));
    EXPECT_EQ(form->Button1, form->FindComponent("Button1"));
    EXPECT_EQ(form->Bar1, form->FindComponent("Bar1"));
    EXPECT_EQ(form->Timer1, form->FindComponent("Timer1"));
    EXPECT_EQ(form->Frame21, form->FindComponent("Frame21"));
    // Stops the test here on a null field, as the next lines dereference it.
    ASSERT_NE(form->Frame21, nullptr);
    EXPECT_EQ(form->Frame21->CoolBar1, form->Frame21->FindComponent("CoolBar1"));
    EXPECT_EQ(form->Frame21->Combo1, form->Frame21->FindComponent("Combo1"));
}

// A handler name is looked up in the root whose description contains it, not in the nearest frame.
// Each root writes to its own log, so the log that receives the entry shows which object the
// handler was bound to.
TEST_F(ReaderTest, BindsHandlersOfTheRootWhoseDescriptionNamesThem) {
    const auto form = LoadForm();

    ASSERT_TRUE(form->OnCreate);
    Fire(form->OnCreate, *form);
    ASSERT_TRUE(form->Button1->OnClick);
    Fire(form->Button1->OnClick, *form->Button1);
    // Frame21's instance values name the form's handler; Frame22 keeps the frame's.
    ASSERT_TRUE(form->Frame21->Button1->OnClick);
    Fire(form->Frame21->Button1->OnClick, *form->Frame21->Button1);
    ASSERT_TRUE(form->Frame22->Button1->OnClick);
    Fire(form->Frame22->Button1->OnClick, *form->Frame22->Button1);

    // Three of the four events land in the form's log, among them the click on Frame21's button,
    // because the form's text replaced the frame's handler. The fourth, from Frame22, goes to that
    // frame's own log below.
    EXPECT_EQ(form->log, (std::vector<std::string>{"FormCreate Form1", "ButtonClick Form1.Button1",
                                                   "ButtonClick Form1.Frame21.Button1"}));
    EXPECT_TRUE(form->Frame21->log.empty());
    EXPECT_EQ(form->Frame22->log, (std::vector<std::string>{"ButtonClick Form1.Frame22.Button1"}));
    // Button2 stores no OnClick, so its handler stays empty. The reader must not fill in one by
    // matching names.
    EXPECT_FALSE(form->Button2->OnClick);
}

// A reference may name a component that comes later in the text, so it can be bound only once the
// components exist, and Loaded may run only after that.
TEST_F(ReaderTest, ResolvesReferencesBeforeCallingLoaded) {
    const auto form = LoadForm();

    const TTestBands& bands = form->Bar1->Bands;
    ASSERT_EQ(bands.Count(), 2);
    EXPECT_EQ(bands.Band(0).Control, form->Button1);
    EXPECT_EQ(bands.Band(0).Width, 120);
    EXPECT_EQ(bands.Band(1).Control, form->Frame21->Combo1);  // dotted, stored before Frame21
    // Compares what the bar recorded when Loaded ran, not its present state. Had Loaded come
    // before the references were bound, the bands would look right now but the recorded pointers
    // would be null.
    EXPECT_EQ(form->Bar1->bandControlsAtLoaded, (std::vector<TTestControl*>{form->Button1, form->Frame21->Combo1}));
}

// The walk leaves out its starting point, so the form is checked on its own first.
TEST_F(ReaderTest, CallsLoadedOnceOnEveryComponentAfterLoading) {
    const auto form = LoadForm();

    EXPECT_EQ(form->loadedCount, 1);
    EXPECT_FALSE(form->Loading());
    // Frame instances are read twice (the frame's description, then the instance's values).
    ForEachOwned(*form, [](const TComponent& component) {
        EXPECT_FALSE(component.Loading()) << component.Name();
        // A component that is not a TTestControl, such as Timer1, has no loadedCount to compare
        // and gets only the Loading check.
        if (const auto* control = dynamic_cast<const TTestControl*>(&component)) {
            EXPECT_EQ(control->loadedCount, 1) << component.Name();
        }
    });
}

// The frame's description is applied first and the form's inline block second, so a value ends up
// as the last one stored. CoolBar1's Width goes from 300 to 200 in Frame21 and stays 300 in
// Frame22, while the frame's Width of 320 holds in both because neither block stores it.
TEST_F(ReaderTest, InlineFrameInstanceValuesGoOverTheFramesOwn) {
    const auto form = LoadForm();
    const TTestFrame2& changed = *form->Frame21;
    const TTestFrame2& unchanged = *form->Frame22;

    // The name comes from the inline line in the form, not from the name Frame2 in the frame's own
    // text.
    EXPECT_EQ(changed.Name(), "Frame21");
    EXPECT_EQ(changed.Left, 135);
    EXPECT_EQ(changed.Width, 320);
    EXPECT_EQ(changed.Caption, "frame");
    EXPECT_EQ(changed.CoolBar1->Width, 200);
    EXPECT_EQ(changed.Combo1->Items, (std::vector<std::string>{"x", "y"}));
    // Inherited blocks name the frame's components; they create none.
    EXPECT_EQ(Names(changed.Components()), (std::vector<std::string>{"CoolBar1", "Combo1", "Button1"}));
    // Combo1 is absent here but present among the owned components above: the frame owns it, while
    // CoolBar1 is its parent.
    EXPECT_EQ(Names(changed.children), (std::vector<std::string>{"CoolBar1", "Button1"}));
    EXPECT_EQ(Names(changed.CoolBar1->children), (std::vector<std::string>{"Combo1"}));

    EXPECT_EQ(unchanged.Name(), "Frame22");
    EXPECT_EQ(unchanged.Left, 0);
    EXPECT_EQ(unchanged.Width, 320);
    EXPECT_EQ(unchanged.CoolBar1->Width, 300);
}

// Collections are replaced and not merged item by item. The frame stores two bands and Frame21's
// block stores one, so one remains. A merge would leave two, with the frame's second band still in
// place.
TEST_F(ReaderTest, InlineFrameCollectionStoredByTheInstanceReplacesTheFramesWhole) {
    const auto form = LoadForm();

    const TTestBar& replaced = *form->Frame21->CoolBar1;
    ASSERT_EQ(replaced.Bands.Count(), 1);
    // Both the form and Frame21 have a Button1. The name stands in the form's description, so the
    // form's button is meant, even though the bar belongs to the frame.
    EXPECT_EQ(replaced.Bands.Band(0).Control, form->Button1);  // resolved against the form
    EXPECT_EQ(replaced.Bands.Band(0).Width, 90);
    EXPECT_EQ(replaced.Bands.Band(0).MinHeight, 0);
    // A reference from the frame's discarded bands must not still be bound later: the list
    // recorded at Loaded holds the form's button alone.
    EXPECT_EQ(replaced.bandControlsAtLoaded, (std::vector<TTestControl*>{form->Button1}));

    const TTestBar& kept = *form->Frame22->CoolBar1;
    ASSERT_EQ(kept.Bands.Count(), 2);
    EXPECT_EQ(kept.Bands.Band(0).Control, form->Frame22->Combo1);  // its own instance's, not Frame21's
    EXPECT_EQ(kept.Bands.Band(0).Width, 150);
    // The frame's second band stores no Control, which leaves the pointer null without an error.
    // Only a name that cannot be found is an error.
    EXPECT_EQ(kept.Bands.Band(1).Control, nullptr);
    EXPECT_EQ(kept.Bands.Band(1).MinHeight, 20);
    EXPECT_EQ(kept.bandControlsAtLoaded, (std::vector<TTestControl*>{form->Frame22->Combo1, nullptr}));
}

// Reading one description for two instances has to produce two separate sets of components, each
// owned by its instance, while the instances themselves are owned by the form.
TEST_F(ReaderTest, InlineFrameInstancesShareNothing) {
    const auto form = LoadForm();
    const TTestFrame2& first = *form->Frame21;
    const TTestFrame2& second = *form->Frame22;

    for (const TTestFrame2* frame : {&first, &second}) {
        EXPECT_EQ(frame->Owner(), form.get());
        EXPECT_EQ(frame->CoolBar1->Owner(), frame);
        EXPECT_EQ(frame->Combo1->Owner(), frame);
        EXPECT_EQ(frame->Button1->Owner(), frame);
    }
    EXPECT_NE(first.CoolBar1, second.CoolBar1);
    EXPECT_NE(first.Combo1, second.Combo1);
}

// Reads the frame as an inline instance first and as a root second, from the same resources.
// Values from the form's block, such as Left 135 or Width 200, must not show up in the second
// result.
TEST_F(ReaderTest, FrameLoadedOnItsOwnAfterAnInstanceKeepsItsOwnValues) {
    const Resources resources{{"TTESTFORM1", StoredForm}, {"TTESTFRAME2", StoredFrame}};
    const auto form = Load<TTestForm1>(resources);
    const auto frame = Load<TTestFrame2>(resources);

    // As a root the frame takes its name from its own text, where an inline instance takes the one
    // in the form.
    EXPECT_EQ(frame->Name(), "Frame2");
    EXPECT_EQ(frame->Left, 0);
    EXPECT_EQ(frame->CoolBar1->Width, 300);
    ASSERT_EQ(frame->CoolBar1->Bands.Count(), 2);
    EXPECT_EQ(frame->CoolBar1->Bands.Band(0).Control, frame->Combo1);
    ASSERT_TRUE(frame->Button1->OnClick);
    // The frame is now the root, so its handler writes to its own log and the logged path starts
    // at Frame2, with no form in front.
    frame->Button1->OnClick(frame->Button1);
    EXPECT_EQ(frame->log, (std::vector<std::string>{"ButtonClick Frame2.Button1"}));
}

// Both the form and the frame name a class "TCombo": the form's field is the
// registered library class, the frame's field a class of its own.
TEST_F(ReaderTest, ResolvesClassNamesThroughTheRootsFieldsBeforeTheRegistry) {
    // Compares class objects by address because the two classes have the same name, so a
    // comparison of names could not tell them apart.
    const auto form = LoadForm();

    EXPECT_EQ(&form->Combo1->ClassType(), &TCombo::StaticClass());
    EXPECT_EQ(&form->Frame21->Combo1->ClassType(), &frame_unit::TCombo::StaticClass());
    EXPECT_EQ(&form->Frame22->Combo1->ClassType(), &frame_unit::TCombo::StaticClass());
}

// The instance owns what it adds, and the form's field of that name holds it:
// a reference by that name finds the same component.
TEST_F(ReaderTest, ReferenceFindsAComponentAFrameInstanceAdds) {
    // A root with a declared field that no component fills is rejected, as the FieldLeftUnbound
    // rows show, so this text stores components the test does not look at. Bar1 comes before
    // Frame21, which also makes the reference to Button2 a forward one.
    const auto form = Load<TTestForm1>({{"TTESTFORM1", R"(object Form1: TTestForm1
  object Panel1: TTestPanel
  end
  object Button1: TTestControl
  end
  object ListBox1: TTestControl
  end
  object Bar1: TTestBar
    Bands = <
      item
        Control = Button2
      end>
  end
  object Combo1: TCombo
  end
  object Timer1: TTestTimer
  end
  inline Frame21: TTestFrame2
    object Button2: TTestControl
    end
  end
  inline Frame22: TTestFrame2
  end
end)"},
                                        {"TTESTFRAME2", StoredFrame}});

    ASSERT_NE(form->Button2, nullptr);
    // Ownership and field binding part ways here: Frame21 owns the button, yet the pointer lives
    // in a field of the form.
    EXPECT_EQ(form->Button2->Owner(), form->Frame21);
    EXPECT_EQ(form->Bar1->Bands.Band(0).Control, form->Button2);
}

// One row of the table: the texts to load, the place the error must name and a part of its
// message. A row that starts from a class other than the form sets rootClass. Being a function
// pointer, it is called when the test runs and not while the table is being built.
struct BadDescription {
    const char* name;
    Resources resources;
    TReadErrorLocation expected;
    const char* message;  // a part of the message
    const TClassInfo& (*rootClass)() = &TTestForm1::StaticClass;
};

// The form's description with the good frame beside it.
Resources Form(const char* form) { return {{"TTESTFORM1", form}, {"TTESTFRAME2", StoredFrame}}; }

// GoogleTest uses this to print the parameter when a row fails. Without it the output would be a
// dump of the struct's bytes.
std::ostream& operator<<(std::ostream& out, const BadDescription& bad) { return out << bad.name; }

// A dotted name of 200 KB, as only a broken or hostile description has.
std::string HugeDottedName() {
    // Each step adds five characters, so 4 + 40,960 x 5 gives 204,804, the first length that
    // reaches the limit.
    std::string name = "Huge";
    while (name.size() < 200 * 1024) name += ".Part";
    return name;
}

// Blocks nested `levels` deep, each named with the longest name allowed, around `inner`.
std::string DeeplyNamedBlocks(int levels, const std::string& inner) {
    // Sixty levels of this name under Form1 give a component path of 5 + 60 x 256 = 15,365
    // characters, though no single name is over the limit.
    const std::string name(255, 'n');
    std::string text;
    for (int i = 0; i < levels; ++i) text += "object " + name + ": TTestPanel\n";
    // inner has to end with a line break, or the first closing "end" would run into its last word.
    text += inner;
    // One "end" for each opened block keeps the text balanced, so the error comes from inner and
    // not from the nesting.
    for (int i = 0; i < levels; ++i) text += "end\n";
    return text;
}

// However long the names in a description, the error quotes them cut short,
// so that its text fits a message box; the location keeps them whole.
TEST_F(ReaderTest, ErrorTextStaysShortWhateverTheNames) {
    const std::string huge = HugeDottedName();
    // Deliberately left open after "Control = ". The row that uses it adds the reference and then
    // closes the item, the collection, the bar and the form.
    const std::string bar = "  object Bar1: TTestBar\n    Bands = <\n      item\n        Control = ";
    // Each row puts the long text in a different part of the error, since every such part has to
    // be shortened on its own.
    const std::vector<std::pair<std::string, std::string>> forms{
        {"property name", "object Form1: TTestForm1\n  " + huge + " = 1\nend"},
        {"property name before a missing \"=\"", "object Form1: TTestForm1\n  " + huge + " 1\nend"},
        {"handler name", "object Form1: TTestForm1\n  OnCreate = " + huge + "\nend"},
        {"value name", "object Form1: TTestForm1\n  Color = " + huge + "\nend"},
        {"reference", "object Form1: TTestForm1\n" + bar + huge + "\n      end>\n  end\nend"},
        {"component path", "object Form1: TTestForm1\n" + DeeplyNamedBlocks(60, "Left 1\n") + "end"},
    };
    for (const auto& [what, form] : forms) {
        const EReadError error = LoadError(Form(form.c_str()));
        // The failure output is cut to 600 characters, otherwise one failing row could print some
        // 200 KB.
        EXPECT_LE(std::string(error.what()).size(), 500u) << what << ": " << std::string(error.what()).substr(0, 600);
    }
    // Loads the first row again, the one with the long property name, to check that shortening
    // affects the text alone and the location still holds all 204,804 characters.
    const EReadError error = LoadError(Form(forms.front().second.c_str()));
    EXPECT_EQ(error.Location().property, huge);
}

// The text says each part of the location that there is; a component path
// gets more room than a name before it is cut.
TEST_F(ReaderTest, ErrorTextSaysWhatAndWhere) {
    const std::string panel = "object " + std::string(30, 'p') + ": TTestPanel\n";
    // This path is 6 + 30 + 1 + 30 = 67 characters long and has to appear uncut. Both panels have
    // the same name, and the form has no field for it, yet the syntax error further in is the one
    // expected, so the text has to be parsed before components are created.
    const std::string path = "Form1." + std::string(30, 'p') + "." + std::string(30, 'p');
    const struct {
        const char* name;
        Resources resources;
        std::string text;
    } cases[] = {
        {"AllOfIt",
         {{"TTESTFORM1", "object Form1: TTestForm1\n  Left = \"ten\"\nend\n"}},
         "Error reading TTESTFORM1 at line 2, column 10, component Form1, property Left: "
         "expected an integer, found a string"},
        {"NoPositionWithoutADescription",
         {{"TTESTFORM1", "object Form1: TTestForm1\n  inline Frame21: TTestFrame2\n  end\nend\n"}},
         "Error reading TTESTFRAME2, component Form1.Frame21: no stored description for class TTestFrame2"},
        {"PathOfMoreThanANamesRoom",
         {{"TTESTFORM1", "object Form1: TTestForm1\n" + panel + panel + "Left 1\nend\nend\nend\n"}},
         "Error reading TTESTFORM1 at line 4, column 6, component " + path +
             ", property Left: expected \"=\" after property name Left, found number 1"},
    };
    // Compares the whole text, unlike the table test below, so any change in the wording or order
    // of the parts has to be repeated in these cases.
    for (const auto& [name, resources, text] : cases) EXPECT_EQ(LoadError(resources).what(), text) << name;
}

const BadDescription BadDescriptionCases[] = {
    {"UnknownClass",
     Form(R"(object Form1: TTestForm1
  object Button1: TNoSuch
  end
end)"),
     {"TTESTFORM1", {2, 3}, "Form1.Button1", ""},
     "unknown class TNoSuch"},
    {"UnknownProperty",
     Form(R"(object Form1: TTestForm1
  object Button1: TTestControl
    Bogus = 1
  end
end)"),
     {"TTESTFORM1", {3, 13}, "Form1.Button1", "Bogus"},
     "unknown property of TTestControl"},
    {"UnknownNestedProperty",
     Form(R"(object Form1: TTestForm1
  Font.Bogus = 1
end)"),
     {"TTESTFORM1", {2, 16}, "Form1", "Font.Bogus"},
     "unknown property of TTestFont"},
    {"StringForInteger",
     Form(R"(object Form1: TTestForm1
  Left = "ten"
end)"),
     {"TTESTFORM1", {2, 10}, "Form1", "Left"},
     "expected an integer, found a string"},
    {"IntegerForString",
     Form(R"(object Form1: TTestForm1
  Caption = 5
end)"),
     {"TTESTFORM1", {2, 13}, "Form1", "Caption"},
     "expected a string, found an integer"},
    {"IntegerForBoolean",
     Form(R"(object Form1: TTestForm1
  Visible = 1
end)"),
     {"TTESTFORM1", {2, 13}, "Form1", "Visible"},
     "expected an identifier, found an integer"},
    {"StringForStringList",
     Form(R"(object Form1: TTestForm1
  Items = "a"
end)"),
     {"TTESTFORM1", {2, 11}, "Form1", "Items"},
     "expected a list of strings, found a string"},
    {"SetForHandler",
     Form(R"(object Form1: TTestForm1
  OnCreate = []
end)"),
     {"TTESTFORM1", {2, 14}, "Form1", "OnCreate"},
     "expected an identifier, found a set"},
    {"IdentifierForCollection",
     Form(R"(object Form1: TTestForm1
  object Bar1: TTestBar
    Bands = Button1
  end
end)"),
     {"TTESTFORM1", {3, 13}, "Form1.Bar1", "Bands"},
     "expected a collection, found an identifier"},
    {"IntegerOutOfRange",
     Form(R"(object Form1: TTestForm1
  Width = -5
end)"),
     {"TTESTFORM1", {2, 11}, "Form1", "Width"},
     "-5 is outside 0..10000"},
    {"UnknownChoice",
     Form(R"(object Form1: TTestForm1
  Color = clPurple
end)"),
     {"TTESTFORM1", {2, 11}, "Form1", "Color"},
     "unknown value clPurple"},
    {"UnknownBoolean",
     Form(R"(object Form1: TTestForm1
  Visible = Yes
end)"),
     {"TTESTFORM1", {2, 13}, "Form1", "Visible"},
     "unknown value Yes"},
    {"UnknownSetElement",
     Form(R"(object Form1: TTestForm1
  Font.Style = [fsBold, fsWavy]
end)"),
     {"TTESTFORM1", {2, 16}, "Form1", "Font.Style"},
     "unknown set element fsWavy"},
    {"SetElementStoredTwice",
     Form(R"(object Form1: TTestForm1
  Font.Style = [fsBold, fsBold]
end)"),
     {"TTESTFORM1", {2, 16}, "Form1", "Font.Style"},
     "set element fsBold stored twice"},
    {"HandlerTheRootDoesNotHave",
     Form(R"(object Form1: TTestForm1
  OnCreate = FormDestroy
end)"),
     {"TTESTFORM1", {2, 14}, "Form1", "OnCreate"},
     "TTestForm1 has no handler FormDestroy"},
    {"FieldTheRootDoesNotHave",
     Form(R"(object Form1: TTestForm1
  object Button9: TTestControl
  end
end)"),
     {"TTESTFORM1", {2, 3}, "Form1.Button9", ""},
     "TTestForm1 has no field Button9"},
    {"FieldOfTheWrongClass",
     Form(R"(object Form1: TTestForm1
  object Panel1: TTestControl
  end
end)"),
     {"TTESTFORM1", {2, 3}, "Form1.Panel1", ""},
     "field Panel1 is declared TTestPanel, not TTestControl"},
    {"ChildOfAComponentThatTakesNone",
     Form(R"(object Form1: TTestForm1
  object Button1: TTestControl
    object Button2: TTestControl
    end
  end
end)"),
     {"TTESTFORM1", {3, 5}, "Form1.Button1.Button2", ""},
     "TTestControl cannot contain TTestControl"},
    {"MissingRootDescription",
     {{"TTESTFRAME2", StoredFrame}},
     {"TTESTFORM1", {0, 0}, "", ""},
     "no stored description for class TTestForm1"},
    {"MissingFrameDescription",
     {{"TTESTFORM1", R"(object Form1: TTestForm1
  inline Frame21: TTestFrame2
  end
end)"}},
     {"TTESTFRAME2", {0, 0}, "Form1.Frame21", ""},
     "no stored description for class TTestFrame2"},
    {"ReferenceToAMissingComponent",
     Form(R"(object Form1: TTestForm1
  object Bar1: TTestBar
    Bands = <
      item
        Control = Button9
      end>
  end
end)"),
     {"TTESTFORM1", {5, 19}, "Form1.Bar1", "Bands[0].Control"},
     "no component named Button9"},
    {"DottedReferenceToAMissingComponent",
     Form(R"(object Form1: TTestForm1
  object Bar1: TTestBar
    Bands = <
      item
        Control = Frame21.Nope
      end>
  end
  inline Frame21: TTestFrame2
  end
end)"),
     {"TTESTFORM1", {5, 19}, "Form1.Bar1", "Bands[0].Control"},
     "no component named Frame21.Nope"},
    {"DottedReferenceThroughAMissingComponent",
     Form(R"(object Form1: TTestForm1
  object Bar1: TTestBar
    Bands = <
      item
        Control = Nope.Combo1
      end>
  end
end)"),
     {"TTESTFORM1", {5, 19}, "Form1.Bar1", "Bands[0].Control"},
     "no component named Nope.Combo1"},
    {"ReferenceOfTheWrongClass",
     Form(R"(object Form1: TTestForm1
  object Bar1: TTestBar
    Bands = <
      item
        Control = Timer1
      end>
  end
  object Timer1: TTestTimer
  end
end)"),
     {"TTESTFORM1", {5, 19}, "Form1.Bar1", "Bands[0].Control"},
     "Timer1 is TTestTimer, not TTestControl"},
    {"InheritedComponentTheFrameDoesNotHave",
     Form(R"(object Form1: TTestForm1
  inline Frame21: TTestFrame2
    inherited Nope: TTestBar
    end
  end
end)"),
     {"TTESTFORM1", {3, 5}, "Form1.Frame21.Nope", ""},
     "TTestFrame2 inherits no component Nope"},
    {"InheritedComponentOfAPlainRoot",
     Form(R"(object Form1: TTestForm1
  inherited Button1: TTestControl
  end
end)"),
     {"TTESTFORM1", {2, 3}, "Form1.Button1", ""},
     "TTestForm1 inherits no component Button1"},
    {"InheritedComponentOfTheWrongClass",
     Form(R"(object Form1: TTestForm1
  inline Frame21: TTestFrame2
    inherited CoolBar1: TCombo
    end
  end
end)"),
     {"TTESTFORM1", {3, 5}, "Form1.Frame21.CoolBar1", ""},
     "inherited CoolBar1 is TTestBar, not TCombo"},
    // Reading CoolBar1's Bands again would free the band whose reference is pending.
    {"InheritedComponentStoredTwice",
     Form(R"(object Form1: TTestForm1
  object Button1: TTestControl
  end
  inline Frame21: TTestFrame2
    inherited CoolBar1: TTestBar
      Bands = <
        item
          Control = Button1
        end>
    end
    inherited Button1: TTestControl
      inherited CoolBar1: TTestBar
        Bands = <>
      end
    end
  end
end)"),
     {"TTESTFORM1", {12, 7}, "Form1.Frame21.Button1.CoolBar1", ""},
     "component CoolBar1 stored twice"},
    {"PropertyStoredTwice",
     Form(R"(object Form1: TTestForm1
  Left = 1
  Left = 2
end)"),
     {"TTESTFORM1", {3, 10}, "Form1", "Left"},
     "property stored twice"},
    {"ItemPropertyStoredTwice",
     Form(R"(object Form1: TTestForm1
  object Bar1: TTestBar
    Bands = <
      item
        Width = 1
        Width = 2
      end>
  end
end)"),
     {"TTESTFORM1", {6, 17}, "Form1.Bar1", "Bands[0].Width"},
     "property stored twice"},
    {"ComponentStoredTwiceInOneParent",
     Form(R"(object Form1: TTestForm1
  object Button1: TTestControl
  end
  object Button1: TTestControl
  end
end)"),
     {"TTESTFORM1", {4, 3}, "Form1.Button1", ""},
     "TTestForm1 already has a component Button1"},
    {"ComponentStoredTwiceInTwoParents",
     Form(R"(object Form1: TTestForm1
  object Button1: TTestControl
  end
  object Panel1: TTestPanel
    object Button1: TTestControl
    end
  end
end)"),
     {"TTESTFORM1", {5, 5}, "Form1.Panel1.Button1", ""},
     "TTestForm1 already has a component Button1"},
    // The frame instance owns what it adds, yet binds it to the form's field.
    {"ComponentStoredTwiceInTheFormAndAFrameInstance",
     Form(R"(object Form1: TTestForm1
  object Button2: TTestControl
  end
  inline Frame21: TTestFrame2
    object Button2: TTestControl
    end
  end
end)"),
     {"TTESTFORM1", {5, 5}, "Form1.Frame21.Button2", ""},
     "component Button2 stored twice"},
    {"ComponentStoredTwiceInTwoFrameInstances",
     Form(R"(object Form1: TTestForm1
  inline Frame21: TTestFrame2
    object Button2: TTestControl
    end
  end
  inline Frame22: TTestFrame2
    object Button2: TTestControl
    end
  end
end)"),
     {"TTESTFORM1", {7, 5}, "Form1.Frame22.Button2", ""},
     "component Button2 stored twice"},
    // The root's code would find the field empty only when it runs.
    {"FieldLeftUnbound",
     {{"TTESTFRAME2", R"(object Frame2: TTestFrame2
  object CoolBar1: TTestBar
    object Combo1: TCombo
    end
  end
end)"}},
     {"TTESTFRAME2", {0, 0}, "Frame2", ""},
     "TTestFrame2 declares field Button1, but the description stores no component Button1",
     &TTestFrame2::StaticClass},
    {"FieldLeftUnboundInAFramesOwnDescription",
     {{"TTESTFORM1", R"(object Form1: TTestForm1
  inline Frame21: TTestFrame2
  end
end)"},
      {"TTESTFRAME2", R"(object Frame2: TTestFrame2
  object CoolBar1: TTestBar
  end
  object Button1: TTestControl
  end
end)"}},
     {"TTESTFRAME2", {0, 0}, "Form1.Frame21", ""},
     "TTestFrame2 declares field Combo1, but the description stores no component Combo1"},
    // A syntax error in a frame's own description names the instance, as every other error there does.
    {"SyntaxErrorInAFramesOwnDescription",
     {{"TTESTFORM1", R"(object Form1: TTestForm1
  inline Frame21: TTestFrame2
  end
end)"},
      {"TTESTFRAME2", R"(object Frame2: TTestFrame2
  object CoolBar1: TTestBar
    Width 5
  end
end)"}},
     {"TTESTFRAME2", {3, 11}, "Form1.Frame21.CoolBar1", "Width"},
     "expected \"=\" after property name Width, found number 5"},
    {"DescriptionOfAnotherClass",
     Form(R"(object Form1: TTestFrame2
end)"),
     {"TTESTFORM1", {1, 1}, "Form1", ""},
     "describes TTestFrame2, not TTestForm1"},
    {"DescriptionThatIsNotAnObject",
     Form(R"(inherited Form1: TTestForm1
end)"),
     {"TTESTFORM1", {1, 1}, "Form1", ""},
     "a description must start with \"object\""},
    {"SyntaxError",
     Form(R"(object Form1: TTestForm1
  Left 1
end)"),
     {"TTESTFORM1", {2, 8}, "Form1", "Left"},
     "expected \"=\""},
    {"ErrorInsideTheFramesOwnDescription",
     {{"TTESTFORM1", R"(object Form1: TTestForm1
  inline Frame21: TTestFrame2
  end
end)"},
      {"TTESTFRAME2", R"(object Frame2: TTestFrame2
  object CoolBar1: TTestBar
    Width = "wide"
  end
end)"}},
     {"TTESTFRAME2", {3, 13}, "Form1.Frame21.CoolBar1", "Width"},
     "expected an integer, found a string"},
    // Read on, it would nest instances of itself until the stack runs out.
    {"FrameThatContainsItself",
     {{"TTESTLOOPFRAME", R"(object Loop: TTestLoopFrame
  inline Inner: TTestLoopFrame
  end
end)"}},
     {"TTESTLOOPFRAME", {2, 3}, "Loop.Inner", ""},
     "TTestLoopFrame",
     &TTestLoopFrame::StaticClass},
    {"ClassNotCreatedByName",
     {{"TTESTBASEHOLDER", R"(object Holder: TTestBaseHolder
  object Base1: TTestBaseControl
  end
end)"}},
     {"TTESTBASEHOLDER", {2, 3}, "Holder.Base1", ""},
     "class TTestBaseControl cannot be created by name",
     &TTestBaseHolder::StaticClass},
    {"ErrorInsideACollectionItem",
     Form(R"(object Form1: TTestForm1
  object Bar1: TTestBar
    Bands = <
      item
      end
      item
        Width = "wide"
      end>
  end
end)"),
     {"TTESTFORM1", {7, 17}, "Form1.Bar1", "Bands[1].Width"},
     "expected an integer, found a string"},
    {"UnknownPropertyOfACollectionItem",
     Form(R"(object Form1: TTestForm1
  object Bar1: TTestBar
    Bands = <
      item
        Bogus = 1
      end>
  end
end)"),
     {"TTESTFORM1", {5, 17}, "Form1.Bar1", "Bands[0].Bogus"},
     "unknown property of TTestBand"},
};

// ReaderTest already derives from testing::Test, so only the parameter interface is added.
// TestWithParam would bring in a second Test base.
class BadDescriptionTest : public ReaderTest, public ::testing::WithParamInterface<BadDescription> {};

// Runs once for each row. Both checks are non-fatal, so a failing row reports a wrong location and
// a wrong message together.
TEST_P(BadDescriptionTest, FailsSayingWhatAndWhere) {
    const BadDescription& bad = GetParam();
    const EReadError error = LoadError(bad.resources, bad.rootClass());
    ExpectLocation(error, bad.expected);
    // Searches for a part of the message, so a row can leave out wording it does not depend on. An
    // empty string in the table would match any message and check nothing.
    EXPECT_NE(error.Message().find(bad.message), std::string::npos) << error.what();
}

// Uses the row's name as the test's suffix, as in
// Reader/BadDescriptionTest.FailsSayingWhatAndWhere/UnknownClass. GoogleTest requires these names
// to be unique and made of letters, digits and underscores, so a new row's name has to keep to
// that.
INSTANTIATE_TEST_SUITE_P(Reader, BadDescriptionTest, ::testing::ValuesIn(BadDescriptionCases),
                         [](const ::testing::TestParamInfo<BadDescription>& info) { return info.param.name; });

}  // namespace
}  // namespace ui::core::test
