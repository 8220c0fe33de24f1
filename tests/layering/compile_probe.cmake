# cmake -DBUILD_DIR=... -DTARGET=... -DEXPECT=allowed|forbidden -P compile_probe.cmake
# Builds one probe target and checks that it compiles, or that it fails for
# the one reason expected: the forbidden header cannot be found.
execute_process(COMMAND ${CMAKE_COMMAND} --build ${BUILD_DIR} --target ${TARGET}
    RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(EXPECT STREQUAL "allowed")
    if(NOT result EQUAL 0)
        message(FATAL_ERROR "The allowed include did not compile:\n${output}")
    endif()
else()
    if(result EQUAL 0)
        message(FATAL_ERROR "A roster file including an exercise header compiled: the include roots leak.")
    endif()
    if(NOT output MATCHES "exercise/ExerciseWindow.h: No such file or directory")
        message(FATAL_ERROR "The probe failed for another reason than the missing header:\n${output}")
    endif()
endif()
