# The host of the web page names the web button: past the scheme and any user part, before a port or path.
string(REGEX MATCH "^[A-Za-z][A-Za-z0-9+.-]*://([^@/?#]*@)?([^/:?#]+)" _ "${TALVARO_WEB_URL}")
set(TALVARO_WEB_HOST "${CMAKE_MATCH_2}")
if(TALVARO_WEB_HOST STREQUAL "")
  message(FATAL_ERROR "TALVARO_WEB_URL must be an absolute URL with a host: ${TALVARO_WEB_URL}")
endif()

# Keeps `copy` equal to `original`, which the target `maker` builds, and adds it to bundle_files.
macro(talvaro_ship maker original copy)
  add_custom_command(OUTPUT ${copy}
    COMMAND ${CMAKE_COMMAND} -E copy ${original} ${copy}
    DEPENDS ${maker} ${original})
  list(APPEND bundle_files ${copy})
endmacro()

# One program of one release: its code as a library (for the tests), its executable,
# and its bundle laid out as a Mac OS X application bundle.
function(talvaro_program name release version)
  set(TALVARO_NAME ${name})
  set(TALVARO_BUNDLE_VERSION ${version})
  set(gen ${CMAKE_BINARY_DIR}/generated/${name})
  configure_file(${PROJECT_SOURCE_DIR}/common/BuildSettings.h.in ${gen}/common/BuildSettings.h @ONLY)

  file(GLOB sources CONFIGURE_DEPENDS
    ${PROJECT_SOURCE_DIR}/app/*.cpp ${PROJECT_SOURCE_DIR}/windows/*.cpp
    ${PROJECT_SOURCE_DIR}/time/*.cpp ${PROJECT_SOURCE_DIR}/resources/*.cpp)
  list(FILTER sources EXCLUDE REGEX "/app/main\\.cpp$")
  set(lib program_${release})
  add_library(${lib} STATIC ${sources})
  target_include_directories(${lib} PUBLIC ${PROJECT_SOURCE_DIR} ${gen})
  target_link_libraries(${lib} PUBLIC TalvaroFramework)
  target_compile_definitions(${lib} PUBLIC TALVARO_RELEASE=${release})

  set(bundle ${CMAKE_BINARY_DIR}/${name}.app/Contents)
  add_executable(${name} ${PROJECT_SOURCE_DIR}/app/main.cpp)
  target_link_libraries(${name} PRIVATE ${lib})
  set_target_properties(${name} PROPERTIES
    RUNTIME_OUTPUT_DIRECTORY ${bundle}/MacOS
    SKIP_BUILD_RPATH TRUE
    LINK_FLAGS "-Wl,-rpath,'$ORIGIN/../Frameworks'")
  configure_file(${PROJECT_SOURCE_DIR}/resources/Info.plist.in ${bundle}/Info.plist @ONLY)

  # Each bundle carries its own copies, and each copy follows its original by a rule of its own.
  set(bundle_files)
  talvaro_ship(TalvaroFramework $<TARGET_FILE:TalvaroFramework> ${bundle}/Frameworks/libTalvaroFramework.so)
  talvaro_ship(ImageWell $<TARGET_FILE:ImageWell> ${bundle}/PlugIns/libImageWell.so)
  if(release EQUAL 12)
    talvaro_ship(about_picture ${TALVARO_ABOUT_PICTURE} ${bundle}/Resources/Quorvel2.JPG)
  else()
    talvaro_ship(resource_fork ${TALVARO_RESOURCE_FORK} ${bundle}/Resources/${name}.rsrc)
  endif()
  add_custom_target(${name}_bundle_files DEPENDS ${bundle_files})
  add_dependencies(${name} ${name}_bundle_files)
endfunction()
