find_package(Qt6 6.4 REQUIRED COMPONENTS Core Gui Widgets Test Svg Network)
# Qt Test names each test's own folders in macros (for QFINDTESTDATA, which our tests do not use:
# see tests/common/testpaths.h). A path of this clone in a compilation's macros makes ccache
# compile every test again in another clone, so they are left out.
get_target_property(_qt_test_definitions Qt6::Test INTERFACE_COMPILE_DEFINITIONS)
list(FILTER _qt_test_definitions EXCLUDE REGEX "^QT_TESTCASE_(BUILD|SOURCE)DIR=")
set_target_properties(Qt6::Test PROPERTIES INTERFACE_COMPILE_DEFINITIONS "${_qt_test_definitions}")
# The statistics window draws its charts with Qt Charts (qt6-charts-dev, whose CMake files need
# libqt6opengl6-dev); only the interface links it.
find_package(Qt6 6.4 REQUIRED COMPONENTS Charts)
find_package(PkgConfig REQUIRED)
pkg_check_modules(LIBXML2 REQUIRED IMPORTED_TARGET libxml-2.0)
pkg_check_modules(LIBZIP REQUIRED IMPORTED_TARGET libzip)
pkg_check_modules(ENCHANT REQUIRED IMPORTED_TARGET enchant-2)
find_package(ZLIB REQUIRED)

# cmark-gfm ships no pkg-config file on Debian; find the libraries and headers directly.
find_path(CMARK_GFM_INCLUDE_DIR cmark-gfm.h REQUIRED)
find_library(CMARK_GFM_LIBRARY cmark-gfm REQUIRED)
find_library(CMARK_GFM_EXTENSIONS_LIBRARY cmark-gfm-extensions REQUIRED)
add_library(pellucidan_cmark INTERFACE)
target_include_directories(pellucidan_cmark SYSTEM INTERFACE ${CMARK_GFM_INCLUDE_DIR})
target_link_libraries(pellucidan_cmark INTERFACE ${CMARK_GFM_EXTENSIONS_LIBRARY} ${CMARK_GFM_LIBRARY})
