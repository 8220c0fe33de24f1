# cmake -DSOURCE_DIR=... -P check_format.cmake
# Every C++ file of the tree follows the house .clang-format.
find_program(CLANG_FORMAT NAMES clang-format clang-format-14 REQUIRED)
file(GLOB_RECURSE files
    ${SOURCE_DIR}/src/*.cpp ${SOURCE_DIR}/src/*.h
    ${SOURCE_DIR}/tests/*.cpp ${SOURCE_DIR}/tests/*.h
    ${SOURCE_DIR}/bench/*.cpp ${SOURCE_DIR}/bench/*.h)
# The yardstick is a copy of the shared one, kept as it is.
list(FILTER files EXCLUDE REGEX "/bench/startup/yardstick/")
execute_process(COMMAND ${CLANG_FORMAT} --dry-run --Werror ${files}
    RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "Files differ from .clang-format (run clang-format -i on them):\n${output}")
endif()
