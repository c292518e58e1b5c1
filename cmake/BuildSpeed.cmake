# Build speed: ccache when the machine has it, precompiled headers for the Qt-heavy targets.

find_program(QUORVANE_CCACHE ccache)
if(QUORVANE_CCACHE AND NOT CMAKE_CXX_COMPILER_LAUNCHER)
  # Paths below the source tree are hashed relative to it, so clones in other folders (CI's
  # fresh clone, a second work tree) share the cache; precompiled headers need the
  # sloppiness settings to be cacheable at all. The plain, sanitizer, thread-sanitizer and fuzz
  # builds with their precompiled headers need more than ccache's default 5 GB, which evicted
  # one build while the next compiled: the size is set for our builds only, leaving the user's
  # own ccache settings as they are.
  set(CMAKE_CXX_COMPILER_LAUNCHER
      ${CMAKE_COMMAND} -E env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1 CCACHE_INODECACHE=1
      CCACHE_MAXSIZE=16G
      "CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime"
      ${QUORVANE_CCACHE})
endif()

option(QUORVANE_PCH "Precompile the Qt and test framework headers" ON)

set(QUORVANE_PCH_CORE <QString> <QStringList> <QStringView> <QByteArray> <QList> <QHash>
    <QObject> <QFile> <QFileInfo> <QDir> <functional> <memory> <vector> <algorithm> <optional>)
set(QUORVANE_PCH_WIDGETS <QWidget> <QApplication> <QPainter> <QImage> <QFontMetrics>
    <QKeyEvent> <QMouseEvent> <QTimer>)
set(QUORVANE_PCH_TESTS <gtest/gtest.h> <QTemporaryDir>)

# Libraries of ours that link QtWidgets; a target linking one of them gets the widget headers.
set_property(GLOBAL PROPERTY QUORVANE_WIDGET_TARGETS Qt6::Widgets)

# quorvane_precompile(target [TEST] LINKS dependency...): the core headers; the widget headers
# when a dependency links QtWidgets (the target then counts as linking it too); the test
# framework for test executables. Each of these four sets is precompiled once, in a target of
# its own that the others reuse: a precompiled header for every target made each build folder
# 7 GB, nearly all of it copies of the same headers.
function(quorvane_precompile target)
  cmake_parse_arguments(PARSE_ARGV 1 arg "TEST" "" "LINKS")
  get_property(widget_targets GLOBAL PROPERTY QUORVANE_WIDGET_TARGETS)
  set(set core)
  set(headers ${QUORVANE_PCH_CORE})
  set(links Qt6::Core)
  foreach(dependency ${arg_LINKS})
    if(dependency IN_LIST widget_targets)
      set(set widgets)
      list(APPEND headers ${QUORVANE_PCH_WIDGETS})
      set(links Qt6::Widgets)
      set_property(GLOBAL APPEND PROPERTY QUORVANE_WIDGET_TARGETS ${target})
      break()
    endif()
  endforeach()
  if(arg_TEST)
    string(APPEND set _tests)
    list(APPEND headers ${QUORVANE_PCH_TESTS})
    list(APPEND links GTest::gtest)
  endif()
  if(NOT QUORVANE_PCH)
    return()
  endif()
  set(provider quorvane_pch_${set})
  if(NOT TARGET ${provider})
    set(source ${CMAKE_BINARY_DIR}/${provider}.cpp)
    file(CONFIGURE OUTPUT ${source} CONTENT "// Precompiles the headers of the ${set} targets.\n")
    add_library(${provider} OBJECT ${source})
    target_link_libraries(${provider} PRIVATE ${links})
    target_precompile_headers(${provider} PRIVATE ${headers})
  endif()
  target_precompile_headers(${target} REUSE_FROM ${provider})
endfunction()
