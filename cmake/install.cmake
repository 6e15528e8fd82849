# The install folder. The program takes every sub-folder but COMMON for a map that the user may delete, so it must be a
# folder of its own, and all that is not a program or a map goes under COMMON.

if(CMAKE_INSTALL_PREFIX_INITIALIZED_TO_DEFAULT)
  set_property(CACHE CMAKE_INSTALL_PREFIX PROPERTY VALUE "$ENV{HOME}/.local/share/wendomarix")
endif()

set(built_common ${PROJECT_BINARY_DIR}/package/COMMON)
install(CODE "set(built_common [[${built_common}]])" COMPONENT common)
install(CODE [[
  if(EXISTS "${CMAKE_INSTALL_PREFIX}/CMakeCache.txt" OR EXISTS "${CMAKE_INSTALL_PREFIX}/CMakeLists.txt")
    message(FATAL_ERROR "${CMAKE_INSTALL_PREFIX} is a build or source folder; install into a folder of its own")
  endif()

  # The user may have given a category another icon, so one that is there stays.
  file(GLOB icons RELATIVE "${built_common}" "${built_common}/Favorites/*")
  foreach(icon IN LISTS icons)
    if(NOT EXISTS "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}/COMMON/${icon}")
      file(INSTALL "${built_common}/${icon}" DESTINATION "${CMAKE_INSTALL_PREFIX}/COMMON/Favorites" MESSAGE_NEVER)
    endif()
  endforeach()
]] COMPONENT common)

# The sample town's contacts go only into a first installation: the user may since have edited or deleted them. This
# comes before the common folder, which brings an empty one.
install(CODE "set(sample_contacts [[${PROJECT_SOURCE_DIR}/assets/sample_town/millbrook.vcf]])" COMPONENT contacts)
install(CODE [[
  if(NOT EXISTS "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}/COMMON/Contacts")
    file(INSTALL "${sample_contacts}" DESTINATION "${CMAKE_INSTALL_PREFIX}/COMMON/Contacts" MESSAGE_NEVER)
  endif()
]] COMPONENT contacts)

install(DIRECTORY ${built_common} DESTINATION . COMPONENT common MESSAGE_NEVER PATTERN Favorites EXCLUDE)
install(FILES assets/help/wendomarix.htm assets/desktop/wendomarix.svg DESTINATION COMMON COMPONENT common)

install(TARGETS Wendomarix WendomarixDaemon DESTINATION . COMPONENT programs)

# The user may have changed the choice of places shown, and may have recorded over the sample track.
install(DIRECTORY ${WENDOMARIX_SAMPLE_TOWN} DESTINATION . COMPONENT town MESSAGE_NEVER FILES_MATCHING PATTERN "WCE*")
install(CODE "set(town_folder [[${WENDOMARIX_SAMPLE_TOWN}]])\n  set(set_map [[$<TARGET_FILE:wendomarix-setmap>]])"
        COMPONENT town)
install(CODE [[
  cmake_path(GET town_folder FILENAME name)
  foreach(file POI.INI GPSr0001.DAT)
    if(NOT EXISTS "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}/${name}/${file}")
      file(INSTALL "${town_folder}/${file}" DESTINATION "${CMAKE_INSTALL_PREFIX}/${name}" MESSAGE_NEVER)
    endif()
  endforeach()
  set(ENV{WENDOMARIX_HOME} "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}")
  execute_process(COMMAND "${set_map}" "${name}" --if-none COMMAND_ERROR_IS_FATAL ANY)
]] COMPONENT town)
