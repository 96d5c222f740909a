#pragma once

#include "search/files/files_process.h"
#include "search/text/text.h"

namespace sonalyne {

// What the file walk of a search passed over, as sentences for the finish
// status and the command line's summary ("2 folders could not be read. 5
// symbolic links were not followed."); empty when nothing was passed over.
TText WalkSkipsText(const TWalkSkips& skips);

}  // namespace sonalyne
