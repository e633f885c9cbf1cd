# Precompiled Qt headers: the Qt headers nearly every file includes are parsed once per kind of
# target instead of once per file. GCC uses a precompiled header only in a compilation with the
# same -fPIC/-fPIE and the same macros it was made with (else it warns through -Winvalid-pch and
# reads the headers as text, which fails where their include folders are missing), so there is
# one per kind, each made once by a small provider target and reused by every target of its kind:
#   lib_gui      core libraries: Qt Core and Gui (the core must never see Qt Widgets)
#   lib_widgets  interface libraries: with Qt Widgets
#   exe_gui      programs and tests on the core alone (position-independent executables)
#   exe_widgets  programs on the interface
#   test_gui     tests and benchmarks (which link Qt Test) on the core alone
#   test_widgets tests and benchmarks with the interface
# Qt Test has kinds of its own: only the tests define QT_TESTLIB_LIB, and its headers change with
# the Qt modules a target links and with the folders of the test. So every test links Qt Network
# (Qt Test's helpers for it then always come in); Qt Test's folder macros are left out for every
# target (cmake/Dependencies.cmake).
# A file then compiles in about 60% of the time.
# ccache would read and hash the header (~200 MB) for every compilation that uses it, about a
# second each, hit or miss: the provider writes a checksum of it beside it (pch-checksum.sh) and
# ccache hashes that instead (pch_external_checksum). Another clone hits the cache too: the
# header's own compilation is cached, so it gets the very same bytes and checksum.
option(PELLUCIDAN_PCH "Precompile the Qt headers shared across targets" ON)

if(PELLUCIDAN_PCH)
  # glib (through Enchant) gives -pthread, hence _REENTRANT, to the targets that link the spell
  # checker; every target gets it, so that one header serves each kind.
  add_compile_options($<$<COMPILE_LANGUAGE:CXX>:-pthread>)
endif()

set(PELLUCIDAN_PCH_GUI_HEADERS
  <QByteArray> <QCoreApplication> <QDateTime> <QDir> <QFile> <QFileInfo> <QHash> <QList>
  <QLoggingCategory> <QObject> <QPointer> <QRegularExpression> <QSet> <QString> <QStringList>
  <QTimer> <QVariant> <QAbstractItemModel> <QStandardItemModel> <QColor> <QIcon> <QTextDocument>)
set(PELLUCIDAN_PCH_WIDGETS_HEADERS
  <QApplication> <QWidget> <QLabel> <QLineEdit> <QPushButton> <QToolButton> <QComboBox>
  <QCheckBox> <QVBoxLayout> <QHBoxLayout> <QMenu> <QAction> <QTabWidget> <QTreeView>
  <QStyledItemDelegate> <QPainter>)
set(PELLUCIDAN_PCH_TEST_HEADERS <QTest> <QSignalSpy> <QTemporaryDir> <QStandardPaths>)

# The highest Qt module (Widgets, Gui or none) whose usage requirements reach `target`: its own
# link libraries, then the public ones of each dependency, as CMake propagates them.
function(_pellucidan_qt_level target out)
  set(level none)
  set(seen "")
  get_target_property(queue ${target} LINK_LIBRARIES)
  while(queue)
    list(POP_FRONT queue item)
    if(item MATCHES "^\\$<" OR item IN_LIST seen OR NOT TARGET ${item})
      continue()
    endif()
    list(APPEND seen ${item})
    get_target_property(aliased ${item} ALIASED_TARGET)
    if(aliased)
      set(item ${aliased})
    endif()
    if(item STREQUAL "Qt6::Widgets")
      set(level widgets)
      break()
    elseif(item STREQUAL "Qt6::Gui")
      set(level gui)
    endif()
    get_target_property(next ${item} INTERFACE_LINK_LIBRARIES)
    if(next)
      list(APPEND queue ${next})
    endif()
  endwhile()
  set(${out} ${level} PARENT_SCOPE)
endfunction()

# What makes the Qt Test headers read alike in every test.
function(_pellucidan_pch_test_settings target)
  target_link_libraries(${target} PRIVATE Qt6::Network)
endfunction()

# pellucidan_use_pch(<target>): the target reuses the precompiled header of its kind.
function(pellucidan_use_pch target)
  if(NOT PELLUCIDAN_PCH)
    return()
  endif()
  get_target_property(type ${target} TYPE)
  _pellucidan_qt_level(${target} level)
  if(level STREQUAL "none")
    return()
  endif()
  get_target_property(direct_libs ${target} LINK_LIBRARIES)
  if(type STREQUAL "EXECUTABLE" AND "Qt6::Test" IN_LIST direct_libs)
    set(kind test_${level})
  elseif(type STREQUAL "EXECUTABLE")
    set(kind exe_${level})
  else()
    set(kind lib_${level})
  endif()

  set(provider pellucidan_pch_${kind})
  if(kind MATCHES "^test_")
    _pellucidan_pch_test_settings(${target})
  endif()
  if(NOT TARGET ${provider})
    set(headers ${PELLUCIDAN_PCH_GUI_HEADERS})
    set(libs Qt6::Core Qt6::Gui)
    if(level STREQUAL "widgets")
      list(APPEND headers ${PELLUCIDAN_PCH_WIDGETS_HEADERS})
      list(APPEND libs Qt6::Widgets)
    endif()
    if(kind MATCHES "^test_")
      list(APPEND headers ${PELLUCIDAN_PCH_TEST_HEADERS})
      list(APPEND libs Qt6::Test)
    endif()
    # The provider is of the same type as its users, so it gets the same -fPIC or -fPIE.
    set(source ${CMAKE_BINARY_DIR}/pch/${kind}.cpp)
    if(type STREQUAL "EXECUTABLE")
      file(CONFIGURE OUTPUT ${source} CONTENT "int main() { return 0; }\n")
      add_executable(${provider} ${source})
      set_target_properties(${provider} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/pch)
    else()
      file(CONFIGURE OUTPUT ${source} CONTENT "// Makes the precompiled header of the ${kind} targets.\n")
      add_library(${provider} STATIC ${source})
    endif()
    set(launcher ${PROJECT_SOURCE_DIR}/cmake/pch-checksum.sh ${CMAKE_CXX_COMPILER_LAUNCHER})
    set_target_properties(${provider} PROPERTIES AUTOMOC OFF AUTORCC OFF AUTOUIC OFF
                          CXX_COMPILER_LAUNCHER "${launcher}")
    target_link_libraries(${provider} PRIVATE ${libs})
    pellucidan_warnings(${provider})
    target_precompile_headers(${provider} PRIVATE ${headers})
    if(kind MATCHES "^test_")
      _pellucidan_pch_test_settings(${provider})
    endif()
  endif()
  target_precompile_headers(${target} REUSE_FROM ${provider})
  # Loading a precompiled header costs over a second even for an empty file, and the programs'
  # and tests' collected moc file is empty (their sources include their own moc output).
  if(type STREQUAL "EXECUTABLE")
    get_target_property(binary_dir ${target} BINARY_DIR)
    set_source_files_properties(${binary_dir}/${target}_autogen/mocs_compilation.cpp
                                TARGET_DIRECTORY ${target} PROPERTIES SKIP_PRECOMPILE_HEADERS ON)
  endif()
endfunction()
