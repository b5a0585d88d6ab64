# CPack runs this on the staged files, before it builds the Debian package.
# Debian keeps the programs of games in /usr/games; a plain `cmake --install`
# leaves the program in bin/, which is on the PATH under any prefix, such as
# ~/.local.
set(staged "${CPACK_TEMPORARY_DIRECTORY}${CPACK_PACKAGING_INSTALL_PREFIX}")
file(MAKE_DIRECTORY "${staged}/games")
file(RENAME "${staged}/bin/triple-fivaro" "${staged}/games/triple-fivaro")
file(GLOB left_in_bin "${staged}/bin/*")
if(NOT left_in_bin)
    file(REMOVE_RECURSE "${staged}/bin")
endif()

# CPack's strip leaves the compiler's notes, which a packaged binary has no
# use for.
if(CPACK_STRIP_FILES)
    execute_process(
        COMMAND "${CPACK_FIVARO_STRIP}" --remove-section=.comment --remove-section=.note
                "${staged}/games/triple-fivaro"
        COMMAND_ERROR_IS_FATAL ANY)
endif()
