#pragma once

namespace sonalyne {

bool IsTerminal(int fd);
// Columns of the terminal on fd; 80 when it cannot be asked.
int TerminalColumns(int fd);

}  // namespace sonalyne
