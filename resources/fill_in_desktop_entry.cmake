# Writes the installed program's full path into the installed desktop entry, since its folder may not be on
# PATH. It runs while installing: `cmake --install --prefix` can choose another place than the build knew of.
function(fill_in_desktop_entry entry program)
    get_filename_component(prefix "${CMAKE_INSTALL_PREFIX}/" ABSOLUTE)
    cmake_path(ABSOLUTE_PATH entry BASE_DIRECTORY "${prefix}")
    cmake_path(ABSOLUTE_PATH program BASE_DIRECTORY "${prefix}")

    # Escaped for the quotes around it, then for the entry's own syntax.
    string(REGEX REPLACE [[(["`$\])]] [[\\\1]] program "${program}")
    string(REPLACE [[\]] [[\\]] program "${program}")
    string(REPLACE "%" "%%" program "${program}")

    configure_file("${CMAKE_CURRENT_FUNCTION_LIST_DIR}/tarvolin.desktop.in" "$ENV{DESTDIR}${entry}" @ONLY)
endfunction()
