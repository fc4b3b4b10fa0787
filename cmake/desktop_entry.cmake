# Run at install time: writes the desktop entry for the prefix that the install goes to, so that the menu starts the
# game by its full path. A per-user prefix's bin joins the path only at the next login.
set(KIVO_PROGRAM "${CMAKE_INSTALL_PREFIX}/${KIVO_BINDIR}/kivo-farm")
configure_file("${KIVO_DESKTOP_TEMPLATE}" "${KIVO_DESKTOP_ENTRY}" @ONLY)
