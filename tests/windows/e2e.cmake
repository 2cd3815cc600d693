# The Windows build end to end: the real .exe, the installer, the relink kit
# and the signatures under Wine, on a virtual X display of the test's own;
# and the licences of what is linked in, in everything that ships.
find_program(PYTHON3 NAMES python3 PATHS /usr/bin NO_DEFAULT_PATH REQUIRED)
find_program(XVFB_RUN xvfb-run REQUIRED)
set(KZ_SHIPPED ${PROJECT_BINARY_DIR}/kzlifepath-${PROJECT_VERSION}-setup.exe
    ${PROJECT_BINARY_DIR}/kzlifepath-${PROJECT_VERSION}-portable.zip
    ${PROJECT_BINARY_DIR}/kzlifepath-${PROJECT_VERSION}-relink-kit.zip)
add_test(NAME e2e_wine
    COMMAND ${XVFB_RUN} -a -s "-screen 0 1600x1200x24 -nolisten tcp -noreset" ${PYTHON3}
            ${CMAKE_CURRENT_SOURCE_DIR}/windows/test_wine.py $<TARGET_FILE:kzlifepath>
            ${PROJECT_BINARY_DIR}/kzlifepath-${PROJECT_VERSION}-setup.exe
            ${PROJECT_BINARY_DIR}/kzlifepath-${PROJECT_VERSION}-relink-kit.zip ${QT6_INSTALL_PREFIX}
            ${PROJECT_BINARY_DIR}/packaging/windows/installer.nsi)
set_tests_properties(e2e_wine PROPERTIES TIMEOUT 1800 RUN_SERIAL TRUE)
add_test(NAME licences
    COMMAND ${PYTHON3} ${CMAKE_CURRENT_SOURCE_DIR}/windows/test_notices.py
            $<TARGET_FILE_DIR:kzlifepath>/kzlifepath.map ${QT6_INSTALL_PREFIX} ${KZ_SHIPPED})
