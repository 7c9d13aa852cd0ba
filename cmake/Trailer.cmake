# The colour trailer: ten bytes after the linked image, which the loader
# ignores and fenwix reads as its configuration.
add_executable(append-trailer tools/append_trailer.cc)
target_link_libraries(append-trailer PRIVATE fenwix_core)
add_dependencies(fenwix append-trailer)
add_custom_command(TARGET fenwix POST_BUILD
  COMMAND append-trailer $<TARGET_FILE:fenwix>
  COMMENT "Appending the colour trailer to fenwix" VERBATIM)

include(GNUInstallDirs)
install(TARGETS fenwix RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
# Installing may strip the program, which drops the trailer: give it back.
install(CODE "
  execute_process(
    COMMAND \"$<TARGET_FILE:append-trailer>\" --ensure
            \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/fenwix\"
            \"$<TARGET_FILE:fenwix>\"
    RESULT_VARIABLE trailer_result)
  if(trailer_result)
    message(FATAL_ERROR \"fenwix installed without its colour trailer\")
  endif()")
