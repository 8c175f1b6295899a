#include "LibraryGridWindow.h"

#include <map>

#include "MemoryDescriptionSource.h"
#include "Reader.h"
#include "StandardClasses.h"

namespace bench {
namespace {

// The text is generated, not timed: the program's descriptions are stored ready in its resources.
const MemoryDescriptionSource& DescriptionOf(int listBoxCount) {
    static std::map<int, MemoryDescriptionSource> sources;
    auto found = sources.find(listBoxCount);
    if (found == sources.end())
        found = sources
                    .try_emplace(listBoxCount, ui::core::TReader::ResourceName(TListBoxForm::StaticClass()),
                                 TListBoxForm::Description(listBoxCount))
                    .first;
    return found->second;
}

// The default limit of 1 MiB holds about 9,000 list boxes of this description.
ui::core::TDescriptionLimits LimitsForScale() {
    ui::core::TDescriptionLimits limits;
    limits.maxBytes = 64 << 20;
    return limits;
}

}  // namespace

LibraryGridWindow::LibraryGridWindow(int listBoxCount) : form_(std::make_unique<TListBoxForm>(nullptr, listBoxCount)) {
    ui::core::TReader(ui::win::StandardClasses(), DescriptionOf(listBoxCount), LimitsForScale()).Load(*form_);
    form_->CreateNew();
}

}  // namespace bench
