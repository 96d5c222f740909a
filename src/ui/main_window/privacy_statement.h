#pragma once

#include <QString>

namespace sonalyne {

// The privacy statement shipped with the program: beside the executable in a
// build, in the program's data folder when installed. Empty when missing.
QString PrivacyStatementPath();

// The same, for a program in `programFolder`.
QString PrivacyStatementPath(const QString& programFolder);

}  // namespace sonalyne
