#pragma once

#include <QString>

namespace sonalyne {

// The privacy statement shipped with the program: beside the executable in a
// build, in the documentation folder when installed. Empty when missing.
QString PrivacyStatementPath();

}  // namespace sonalyne
