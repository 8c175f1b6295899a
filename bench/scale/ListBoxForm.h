#pragma once
// A form whose description holds a given number of list boxes, each bound
// to a field of its own, as a designed form's controls are.

#include <string>
#include <vector>

#include "Form.h"
#include "ListBox.h"
#include "MemberTable.h"

namespace bench {

class TListBoxForm : public ui::win::TForm {
    UI_DECLARE_CLASS()
public:
    TListBoxForm(ui::core::TComponent* owner, int listBoxCount);

    // The description the reader loads into a form of `listBoxCount` list boxes.
    static std::string Description(int listBoxCount);

    ui::win::TListBox& ListBox(int index) const { return *listBoxes_.at(index); }

    void DeclareMembers(ui::core::TMemberTable& members) override;

private:
    std::vector<std::string> names_;
    std::vector<ui::win::TListBox*> listBoxes_;
};

}  // namespace bench
