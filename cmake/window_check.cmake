# The real window under Xvfb, with and without a window manager
# (tests/window/window_check.sh), when the X tools are installed.
if(BUILD_TESTING AND TARGET tolimbo)
  set(window_check_tools Xvfb xdotool openbox xprop import convert compare identify python3)
  set(window_check_missing)
  foreach(tool ${window_check_tools})
    find_program(tool_path_${tool} ${tool})
    if(NOT tool_path_${tool})
      list(APPEND window_check_missing ${tool})
    endif()
  endforeach()
  if(window_check_missing)
    message(STATUS "The window check is left out: ${window_check_missing} not found (scripts/install-deps.sh --tests)")
  else()
    add_test(NAME window_fullscreen_without_wm COMMAND bash ${CMAKE_SOURCE_DIR}/tests/window/window_check.sh
                                                       ${CMAKE_BINARY_DIR})
    add_test(NAME window_fullscreen_with_wm COMMAND bash ${CMAKE_SOURCE_DIR}/tests/window/window_check.sh
                                                    ${CMAKE_BINARY_DIR} --wm)
    set_tests_properties(window_fullscreen_without_wm window_fullscreen_with_wm PROPERTIES TIMEOUT 150)
  endif()
endif()
