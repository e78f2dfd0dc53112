# The desktop side of the program, kept out of the GUI's own library so that it can be tested
# without a display: handing files to the running program and the user-level registration.
add_library(numora_single_instance STATIC ${CMAKE_CURRENT_LIST_DIR}/single_instance.cpp)
target_include_directories(numora_single_instance PUBLIC ${PROJECT_SOURCE_DIR})
find_package(Threads REQUIRED)
target_link_libraries(numora_single_instance PUBLIC Threads::Threads)

add_library(numora_desktop_registration STATIC ${CMAKE_CURRENT_LIST_DIR}/desktop_registration.cpp)
target_link_libraries(numora_desktop_registration PUBLIC numora_resources)
