# The install says in one line what it put where (CMAKE_INSTALL_MESSAGE is NEVER in every folder);
# install_manifest.txt in the build folder lists every file, and uninstall.cmake beside it takes them away again.
configure_file(cmake/Uninstall.cmake ${PROJECT_BINARY_DIR}/uninstall.cmake COPYONLY)

# An install through sudo writes its list of installed files, and the desktop entry, into the build folder. They are
# given to the folder's owner, so that a later install for that user alone can write them again.
install(CODE "set(build_folder \"${PROJECT_BINARY_DIR}\")")
install(CODE [[
    set(manifest "${build_folder}/install_manifest.txt")
    if(CMAKE_INSTALL_COMPONENT)
        set(manifest "${build_folder}/install_manifest_${CMAKE_INSTALL_COMPONENT}.txt")
    endif()
    if(NOT EXISTS "${manifest}")
        file(TOUCH "${manifest}")
    endif()
    execute_process(COMMAND chown "--reference=${build_folder}" "${manifest}" RESULT_VARIABLE ignored ERROR_QUIET)
]])

# The program finds its library at ../share/orvanta, so the installed tree may be moved as a whole.
install(TARGETS orvanta DESTINATION bin)
# A folder, or a link, that has taken the place of one of the library's files would have the file copied into what it
# leads to, and the game would go on refusing it: it goes first, a folder with what it holds. Anything else in a
# file's place is copied over.
install(CODE "set(library \"${PROJECT_BINARY_DIR}/share/orvanta\")")
install(CODE [[
    file(GLOB_RECURSE library_files LIST_DIRECTORIES false RELATIVE "${library}" "${library}/*")
    foreach(library_file IN LISTS library_files)
        set(installed "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}/share/orvanta/${library_file}")
        if(IS_SYMLINK "${installed}")
            file(REMOVE "${installed}")
        elseif(IS_DIRECTORY "${installed}")
            file(REMOVE_RECURSE "${installed}")
        endif()
    endforeach()
]])
install(DIRECTORY ${PROJECT_BINARY_DIR}/share/orvanta DESTINATION share)
install(DIRECTORY docs/notices/ DESTINATION share/doc/orvanta)

# The desktop's menu lists the game by its entry, with the hero's face in a gilt ring as its icon. The entry names
# the program where it is installed, since ~/.local/bin may not be on the desktop's PATH until the next login; a moved
# tree's entry hides itself, and installing again mends it.
install(FILES ${PROJECT_BINARY_DIR}/share/orvanta/pictures/port64D.png DESTINATION share/icons/hicolor/256x256/apps
        RENAME orvanta.png)
install(CODE "set(entry_template \"${PROJECT_SOURCE_DIR}/cmake/orvanta.desktop.in\")
              set(entry \"${PROJECT_BINARY_DIR}/orvanta.desktop\")")
install(CODE [[
    get_filename_component(prefix "${CMAKE_INSTALL_PREFIX}" ABSOLUTE)
    set(program "${prefix}/bin/orvanta")
    # Exec is quoted, for a prefix with spaces; inside the quotes \ " ` and $ are escaped twice, and % doubled.
    string(REGEX REPLACE "([\\\"`$])" "\\\\\\\\\\1" quoted_program "${program}")
    string(REPLACE "%" "%%" quoted_program "\"${quoted_program}\"")
    configure_file("${entry_template}" "${entry}" @ONLY)
    execute_process(COMMAND chown "--reference=${build_folder}" "${entry}" RESULT_VARIABLE ignored ERROR_QUIET)
    file(INSTALL DESTINATION "${CMAKE_INSTALL_PREFIX}/share/applications" TYPE FILE MESSAGE_NEVER FILES "${entry}")
]])

install(CODE [[
    get_filename_component(prefix "${CMAKE_INSTALL_PREFIX}" ABSOLUTE)
    list(LENGTH CMAKE_INSTALL_MANIFEST_FILES count)
    message(STATUS "Installed the game's ${count} files in ${prefix}: bin/orvanta, share/orvanta and the menu entry "
                   "(listed in ${build_folder}/install_manifest.txt)")
]])
