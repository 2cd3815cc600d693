# The Windows build end to end: the real .exe and the installer under Wine,
# on a virtual X display of the test's own.
find_program(PYTHON3 NAMES python3 PATHS /usr/bin NO_DEFAULT_PATH REQUIRED)
find_program(XVFB_RUN xvfb-run REQUIRED)
add_test(NAME e2e_wine
    COMMAND ${XVFB_RUN} -a -s "-screen 0 1280x1024x24 -nolisten tcp -noreset" ${PYTHON3}
            ${CMAKE_CURRENT_SOURCE_DIR}/windows/test_wine.py $<TARGET_FILE:kzlifepath>
            ${PROJECT_BINARY_DIR}/kzlifepath-${PROJECT_VERSION}-setup.exe)
set_tests_properties(e2e_wine PROPERTIES TIMEOUT 900 RUN_SERIAL TRUE)
