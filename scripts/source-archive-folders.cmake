# Read by cpack as it starts: every folder inside the tree that CMake configured, whatever its name,
# stays out of the source archive (CPACK_IGNORE_FILES, which the source generator reads). Configure
# knows only its own build folder; another one made since (`cmake -B out`) holds generated files,
# which are no source and which the archive's check refuses.
if(NOT CPACK_INSTALLED_DIRECTORIES OR NOT IS_DIRECTORY "${CPACK_QUORVANE_SOURCE_TREE}")
  return() # the Debian package, which holds the installed program, not the tree
endif()
# The tree's path holds no sign a pattern reads (configure refuses those), so it is globbed as it is.
file(GLOB_RECURSE _caches LIST_DIRECTORIES false "${CPACK_QUORVANE_SOURCE_TREE}/*/CMakeCache.txt")
string(REGEX REPLACE "([.+*?()^$|\\{}])" "\\\\\\1" _root "${CPACK_QUORVANE_SOURCE_TREE}")
string(REGEX REPLACE "[][]" "[][]" _root "${_root}")
foreach(_cache IN LISTS _caches)
  get_filename_component(_folder "${_cache}" DIRECTORY)
  file(RELATIVE_PATH _folder "${CPACK_QUORVANE_SOURCE_TREE}" "${_folder}")
  string(REGEX REPLACE "([.+*?()^$|\\{}])" "\\\\\\1" _folder "${_folder}")
  string(REGEX REPLACE "[][]" "[][]" _folder "${_folder}")
  list(APPEND CPACK_IGNORE_FILES "^${_root}/${_folder}(/|$)")
endforeach()
