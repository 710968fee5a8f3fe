# The web build: the same program libraries, the web host, and a page.
tolimbo_library(platform_web platform/web)
target_link_libraries(platform_web PUBLIC platform_host)

# C++ exceptions carry the program's end and its fatal errors to the entry point.
add_compile_options(-fexceptions)
foreach(lib platform platform_host platform_web media state pictures parents play app)
  target_compile_options(${lib} PRIVATE -fexceptions)
endforeach()

add_executable(tolimbo_web ${CMAKE_SOURCE_DIR}/app/web/main.cpp)
target_compile_options(tolimbo_web PRIVATE -fexceptions)
target_include_directories(tolimbo_web PRIVATE ${CMAKE_SOURCE_DIR})
target_link_libraries(tolimbo_web PRIVATE program platform_web)
set_target_properties(tolimbo_web PROPERTIES OUTPUT_NAME index SUFFIX ".html")
target_link_options(tolimbo_web PRIVATE
  -fexceptions
  -sASYNCIFY -sASYNCIFY_STACK_SIZE=65536 -sTOTAL_STACK=1048576
  -sALLOW_MEMORY_GROWTH -sINITIAL_MEMORY=33554432
  -sENVIRONMENT=web -sEXIT_RUNTIME=0 -sMINIFY_HTML=0
  "-sEXPORTED_FUNCTIONS=_main,_malloc,_web_key_down,_web_mouse_move,_web_mouse_press,_web_start_sound,_web_render_sound"
  "-sEXPORTED_RUNTIME_METHODS=FS,addRunDependency,removeRunDependency"
  -sFORCE_FILESYSTEM -lidbfs.js
  --embed-file ${CMAKE_SOURCE_DIR}/data@/shipped
  --shell-file ${CMAKE_SOURCE_DIR}/platform/web/shell.html)
set_property(TARGET tolimbo_web APPEND PROPERTY LINK_DEPENDS
  ${CMAKE_SOURCE_DIR}/platform/web/shell.html ${CMAKE_SOURCE_DIR}/platform/web/tolimbo_web.js)
add_custom_command(TARGET tolimbo_web POST_BUILD
  COMMAND ${CMAKE_COMMAND} -E copy ${CMAKE_SOURCE_DIR}/platform/web/tolimbo_web.js ${CMAKE_BINARY_DIR}/tolimbo_web.js)
