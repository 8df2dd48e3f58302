# Run by CPack on the staged tree before it is packed: the programs lose the sections that Debian's
# dh_strip removes besides the symbols (compiler version notes), so the package matches its own.
# A staged tree without the program is no package of it: that fails here, rather than packing it.
if(CPACK_INSTALLED_DIRECTORIES)
  return() # a source archive: its files are the tree's as they stand, a bin/ folder's too
endif()
find_program(QUORVANE_OBJCOPY NAMES objcopy REQUIRED)
# The staging folder's own path is no pattern (it lies under the build folder, whatever its name).
string(REGEX REPLACE "([][*?])" "[\\1]" _staged "${CPACK_TEMPORARY_INSTALL_DIRECTORY}")
file(GLOB_RECURSE _programs LIST_DIRECTORIES false "${_staged}/*/bin/*")
if(NOT _programs MATCHES "/bin/quorvane(;|$)")
  message(FATAL_ERROR "The staged package in ${CPACK_TEMPORARY_INSTALL_DIRECTORY} holds no bin/quorvane: there is no program to strip")
endif()
foreach(_program IN LISTS _programs)
  execute_process(COMMAND ${QUORVANE_OBJCOPY} --remove-section=.comment --remove-section=.note "${_program}"
                  COMMAND_ERROR_IS_FATAL ANY)
endforeach()
