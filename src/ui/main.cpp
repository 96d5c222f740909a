#include "ui/app/application.h"

int main(int argc, char** argv) {
  return sonalyne::RunApplication(argc, argv);
}
