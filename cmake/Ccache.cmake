# ccache, when the machine has it (scripts/bootstrap installs it): a fresh clone, a removed build
# folder or another preset compiles only what the cache has not seen. Set PLEXARA_CCACHE to OFF,
# or CCACHE_DISABLE=1 in the environment, to compile everything afresh.
option(PLEXARA_CCACHE "Compile through ccache when it is installed" ON)
if(NOT PLEXARA_CCACHE)
  return()
endif()
find_program(PLEXARA_CCACHE_PROGRAM ccache)
if(NOT PLEXARA_CCACHE_PROGRAM)
  return()
endif()
set(plexara_ccache_launcher "${CMAKE_COMMAND}" -E env
  # Paths under the source folder are hashed relative to it, and the build folder is left out of
  # the hash of objects with debug information, so clones in other folders share the cache (their
  # debug information then names the folder of the clone that compiled first).
  "CCACHE_BASEDIR=${CMAKE_SOURCE_DIR}" CCACHE_NOHASHDIR=1
  # Without these, a file compiled with a precompiled header is never taken from the cache.
  "CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime"
  "${PLEXARA_CCACHE_PROGRAM}")
set(CMAKE_C_COMPILER_LAUNCHER ${plexara_ccache_launcher})
set(CMAKE_CXX_COMPILER_LAUNCHER ${plexara_ccache_launcher})
