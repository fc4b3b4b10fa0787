# Run at install time: writes the desktop entry for the prefix that the install goes to, so that the menu starts the
# game by its full path. A per-user prefix's bin joins the path only at the next login.
set(program "${CMAKE_INSTALL_PREFIX}/${KIVO_BINDIR}/kivo-farm")
# Quoted, the path is one argument whatever the prefix holds, once the characters that a quoted argument and the field
# codes reserve are escaped.
string(REGEX REPLACE "([\"`$\\])" "\\\\\\1" argument "${program}")
string(REPLACE "%" "%%" argument "${argument}")
set(KIVO_EXEC "\"${argument}\"")
# GLib looks for the program before it reads %% as %, and so would find none: such a path is started through env.
if(program MATCHES "%")
  set(KIVO_EXEC "env ${KIVO_EXEC}")
endif()
# The key's value is then escaped as every string's is, which doubles the backslashes that the quoting added.
string(REPLACE "\\" "\\\\" KIVO_EXEC "${KIVO_EXEC}")
string(REPLACE "\n" "\\n" KIVO_EXEC "${KIVO_EXEC}")
# Written in its place, as an installed file is: one written in the build folder first would be shared by installs to
# other prefixes at the same time, and written there by whoever installs.
set(entry "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}/${KIVO_APPLICATIONS}/kivo-farm.desktop")
message(STATUS "Installing: ${entry}")
configure_file("${KIVO_DESKTOP_TEMPLATE}" "${entry}" @ONLY
               FILE_PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
list(APPEND CMAKE_INSTALL_MANIFEST_FILES "${entry}")
