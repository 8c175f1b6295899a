// The program with a main form whose OnCreate handler logs, then raises an
// error: the error is reported while the form is still hidden, and the
// program goes on as the real one does. It cannot run the program's own
// entry, which creates a TForm1: its four calls are the entry's, with a form
// class of its own. What start-up does besides those calls is the library's.

#include <stdexcept>

#include "MemberTable.h"
#include "Unit1.h"
#include "VariantEntry.h"

namespace {

// Without a class of its own, the library takes it for a TForm1: it reads the
// same description and makes the same window.
class TFormCreateThrows : public TForm1 {
public:
    using TForm1::TForm1;

    void FormCreate(ui::core::TObject* Sender) {
        TForm1::FormCreate(Sender);
        throw std::runtime_error("FormCreate failed");
    }

    void DeclareMembers(ui::core::TMemberTable& members) override {
        members.Handler("FormCreate", *this, &TFormCreateThrows::FormCreate);  // the first declaration binds
        TForm1::DeclareMembers(members);
    }
};

}  // namespace

int main() { return e2e::RunWithMainForm<TFormCreateThrows>(); }
