# The version the programs print, the metainfo's release and the package all come from project().
# The release date goes with it: change both together.
set(NUMORA_RELEASE_DATE 2026-12-15)

configure_file(${CMAKE_CURRENT_LIST_DIR}/version.h.in
               ${PROJECT_BINARY_DIR}/generated/numora_version.h @ONLY)
add_library(numora_version INTERFACE)
target_include_directories(numora_version INTERFACE ${PROJECT_BINARY_DIR}/generated)
