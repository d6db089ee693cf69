# Bakes assets/ into the build folder whenever a source or the baker changes.
set(QUILLEX_ASSETS_DIR ${CMAKE_BINARY_DIR}/assets)
find_program(BAKER_PYTHON python3 HINTS /usr/bin NO_CMAKE_FIND_ROOT_PATH REQUIRED)
file(GLOB_RECURSE asset_sources CONFIGURE_DEPENDS assets/* tools/baker/*.py)
# Rewritten only when the list changes, so that deleting or renaming a source bakes again too.
file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/CMakeFiles/assets.list CONTENT "${asset_sources}")
if(EMSCRIPTEN)
    set(web_folder ${CMAKE_BINARY_DIR})
endif()

add_custom_command(
    OUTPUT ${QUILLEX_ASSETS_DIR}/index.txt
    COMMAND ${BAKER_PYTHON} -B ${CMAKE_SOURCE_DIR}/tools/baker/bake.py ${CMAKE_SOURCE_DIR}/assets ${QUILLEX_ASSETS_DIR}
            ${web_folder}
    DEPENDS ${asset_sources} ${CMAKE_BINARY_DIR}/CMakeFiles/assets.list
    COMMENT "Baking the assets")
add_custom_target(assets ALL DEPENDS ${QUILLEX_ASSETS_DIR}/index.txt)
