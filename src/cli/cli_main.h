#pragma once

namespace sonalyne {

// The command line as a whole: reads the shared settings (never writes them),
// parses the arguments and runs the command. Returns the exit status.
int CliMain(int argc, char** argv);

}  // namespace sonalyne
