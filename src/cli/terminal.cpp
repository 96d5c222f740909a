/*
 * Thin wrappers asking the kernel whether a descriptor is a terminal and how wide it is.
 */
#include "cli/terminal.h"

#include <sys/ioctl.h>
#include <unistd.h>

namespace sonalyne {

bool IsTerminal(int fd) {
  return ::isatty(fd) == 1;
}

int TerminalColumns(int fd) {
  winsize size{};
  if (::ioctl(fd, TIOCGWINSZ, &size) == 0 && size.ws_col > 0) return size.ws_col;
  return 80;
}

}  // namespace sonalyne
