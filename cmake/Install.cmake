# The program finds its library at ../share/orvanta, so the installed tree may be moved as a whole.
install(TARGETS orvanta DESTINATION bin)
install(DIRECTORY ${PROJECT_BINARY_DIR}/share/orvanta DESTINATION share)
install(DIRECTORY docs/notices/ DESTINATION share/doc/orvanta)
