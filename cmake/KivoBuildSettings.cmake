include(${PROJECT_SOURCE_DIR}/config/build-settings.cmake)
set(KIVO_PROFILE_KEY "${KIVO_PROFILE_KEY_DEFAULT}" CACHE STRING "32-character profile cipher key")
string(LENGTH "${KIVO_PROFILE_KEY}" _kivo_key_len)
if(NOT _kivo_key_len EQUAL 32)
  message(FATAL_ERROR "KIVO_PROFILE_KEY must be 32 characters long")
endif()
# The key goes into a generated header in the build tree only, never into the sources.
configure_file(${PROJECT_SOURCE_DIR}/cmake/BuildSettings.h.in ${PROJECT_BINARY_DIR}/generated/BuildSettings.h @ONLY)
