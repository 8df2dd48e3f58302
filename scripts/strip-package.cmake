# Run by CPack on the staged tree before it is packed: the program loses the sections that Debian's
# dh_strip removes besides the symbols (compiler version notes), so the package matches its own.
if(CPACK_INSTALLED_DIRECTORIES)
  return() # a source archive: its files are the tree's as they stand, a bin/ folder's too
endif()
find_program(QUORVANE_OBJCOPY NAMES objcopy REQUIRED)
file(GLOB_RECURSE _programs LIST_DIRECTORIES false "${CPACK_TEMPORARY_INSTALL_DIRECTORY}/*/bin/*")
foreach(_program ${_programs})
  execute_process(COMMAND ${QUORVANE_OBJCOPY} --remove-section=.comment --remove-section=.note "${_program}"
                  COMMAND_ERROR_IS_FATAL ANY)
endforeach()
