#pragma once

#include <filesystem>

#include "ui/main_window/form_main.h"
#include "ui/main_window/match_items.h"

namespace sonalyne::test {

// The results list's row of `file`, in whichever group; null when it is not listed.
TMatchRow* RowOf(const TFormMain& window, const std::filesystem::path& file);

}  // namespace sonalyne::test
