/*
 * Rethrows the stored exception to learn its type, since an exception_ptr cannot be inspected
 * directly.
 */
#include "ErrorText.h"

namespace ui::win {

std::string ErrorText(std::exception_ptr error) {
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
        return "an error of unknown type";
    }
}

}  // namespace ui::win
