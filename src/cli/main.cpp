/*
 * Entry point: tunes the allocator, then runs CliMain.
 */
#include "cli/cli_main.h"
#include "platform/memory/allocator_tuning.h"

int main(int argc, char** argv) {
  sonalyne::TuneAllocator();
  return sonalyne::CliMain(argc, argv);
}
