# Every outside library the project uses, found once. Only the platform layer
# links the media, FFT, fingerprint, crypto, compression and database libraries; the
# window alone links Qt.

find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
pkg_check_modules(FFMPEG REQUIRED IMPORTED_TARGET libavformat libavcodec libavutil libswresample)
pkg_check_modules(FFTW3F REQUIRED IMPORTED_TARGET fftw3f)
pkg_check_modules(CHROMAPRINT REQUIRED IMPORTED_TARGET libchromaprint)
find_package(OpenSSL REQUIRED COMPONENTS Crypto)
find_package(ZLIB REQUIRED)
find_package(SQLite3 REQUIRED)
find_package(pugixml REQUIRED)

if(SONALYNE_UI)
  find_package(Qt6 REQUIRED COMPONENTS Core Gui Widgets Network Multimedia DBus)
  # lrelease makes the window's translations at build time. Debian's
  # qt6-l10n-tools has the tool but no CMake package for it, so it is looked
  # for beside Qt's other tools.
  find_program(SONALYNE_LRELEASE NAMES lrelease lrelease-qt6
               HINTS ${QT6_INSTALL_PREFIX}/${QT6_INSTALL_BINS} REQUIRED)
  if(SONALYNE_TESTS)
    find_package(Qt6 REQUIRED COMPONENTS Test)
    # The translations test runs lupdate to see which texts the code marks.
    find_program(SONALYNE_LUPDATE NAMES lupdate lupdate-qt6
                 HINTS ${QT6_INSTALL_PREFIX}/${QT6_INSTALL_BINS} REQUIRED)
  endif()
endif()

if(SONALYNE_TESTS)
  find_package(GTest REQUIRED)
  include(GoogleTest)
endif()
if(SONALYNE_BENCH)
  find_package(benchmark REQUIRED)
endif()
