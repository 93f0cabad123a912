# The browser page as a second platform of the same code: the page's main
# loop and display replace the desktop's in engine_sdl, and the storybook is
# linked as a page with its content packed beside it. Included only by a
# build with emscripten's toolchain (tools/web/build.sh).

set(STORYBOOK_WEB_DIR "${CMAKE_CURRENT_LIST_DIR}")
# Where the page (index.html, the script, the wasm and the packed content) goes.
set(STORYBOOK_WEB_OUTPUT "${CMAKE_BINARY_DIR}/page" CACHE PATH "Folder of the built page")
# "storybook" without threads; "storybook-threads" for shared memory.
set(STORYBOOK_WEB_NAME "storybook" CACHE STRING "Name of the page's script and wasm")

# The web compiler's C++ library is a little older: include/ fills in what the
# code uses of the newer one, and Box2D's settings (its user data 64 bits wide,
# as Box2D itself was built).
include_directories(SYSTEM "${STORYBOOK_WEB_DIR}/include")
# Its compiler warns at every co_await that the early name is going away; it is
# the only name this library has.
add_compile_options(-Wno-deprecated-experimental-coroutine)
add_compile_definitions(B2_USER_SETTINGS)

# SDL2_image reads PNGs with its own stb_image here, but its package still
# asks for libpng: an empty stand-in answers.
add_library(PNG::PNG INTERFACE IMPORTED)

# The libraries' own packages name their static targets; the code links the
# plain names. (Called once the packages are found.)
macro(storybook_web_targets)
foreach(pair "SDL2::SDL2;SDL2::SDL2-static" "SDL2_image::SDL2_image;SDL2_image::SDL2_image-static"
             "SDL2_ttf::SDL2_ttf;SDL2_ttf::SDL2_ttf-static"
             "SDL2_mixer::SDL2_mixer;SDL2_mixer::SDL2_mixer-static")
  list(GET pair 0 plain)
  list(GET pair 1 static)
  if(NOT TARGET ${plain} AND TARGET ${static})
    add_library(${plain} INTERFACE IMPORTED)
    set_target_properties(${plain} PROPERTIES INTERFACE_LINK_LIBRARIES ${static})
  endif()
endforeach()
endmacro()

# engine_sdl's loop and display for the page's.
function(storybook_web_platform target)
  get_target_property(sources ${target} SOURCES)
  list(FILTER sources EXCLUDE REGEX "/platform/sdl/(sdl_main_loop|display)\\.cpp$")
  file(GLOB web_sources CONFIGURE_DEPENDS "${STORYBOOK_WEB_DIR}/*.cpp")
  set_property(TARGET ${target} PROPERTY SOURCES ${sources} ${web_sources})
  # The page's probe answers through the script ports.
  target_link_libraries(${target} PUBLIC engine_headless)
endfunction()

# The storybook as a page: content packed at /assets (compressed, and kept
# compressed in memory: 11.7 MB of content is 9.5 MB to download), the saves
# in the page's stored file system, the page's own script before the program's.
function(storybook_web_app target)
  target_compile_definitions(${target} PRIVATE STORYBOOK_ASSETS_DIR="/assets"
    STORYBOOK_ASSETS_FROM_PROGRAM="assets")
  set_target_properties(${target} PROPERTIES OUTPUT_NAME "${STORYBOOK_WEB_NAME}" SUFFIX ".js"
    RUNTIME_OUTPUT_DIRECTORY "${STORYBOOK_WEB_OUTPUT}")
  target_link_options(${target} PRIVATE
    "SHELL:-s ALLOW_MEMORY_GROWTH=1" "SHELL:-s INITIAL_MEMORY=67108864"
    "SHELL:-s MAX_WEBGL_VERSION=2" "SHELL:-s FORCE_FILESYSTEM=1" "-lidbfs.js"
    "SHELL:-s EXPORTED_RUNTIME_METHODS=['FS','ccall']"
    "SHELL:-s EXPORTED_FUNCTIONS=['_main','_storybook_probe','_storybook_back']"
    "SHELL:--pre-js ${STORYBOOK_WEB_DIR}/page/page.js"
    "SHELL:-s LZ4=1" "SHELL:--preload-file ${STORYBOOK_ASSETS_DIR}@/assets"
    "SHELL:--exclude-file ${STORYBOOK_ASSETS_DIR}/CMakeFiles"
    "SHELL:--exclude-file *.cmake")
  if(STORYBOOK_WEB_NAME MATCHES "threads")
    # The heap grows with threads as without: the slower script reads the
    # compiler warns of do not show in the page's figures (bench/web_pace.md).
    target_link_options(${target} PRIVATE "SHELL:-s PTHREAD_POOL_SIZE=2"
      "-Wno-pthreads-mem-growth")
  endif()
  set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS
    "${STORYBOOK_WEB_DIR}/page/page.js")
  add_custom_command(TARGET ${target} POST_BUILD
    COMMAND ${CMAKE_COMMAND} -E copy_if_different "${STORYBOOK_WEB_DIR}/page/index.html"
      "${STORYBOOK_WEB_OUTPUT}/index.html" VERBATIM)
endfunction()

