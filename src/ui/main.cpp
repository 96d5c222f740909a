/*
 * Tunes the allocator before anything else, then runs the application.
 */
#include "platform/memory/allocator_tuning.h"
#include "ui/app/application.h"

int main(int argc, char** argv) {
  sonalyne::TuneAllocator();
  return sonalyne::RunApplication(argc, argv);
}
