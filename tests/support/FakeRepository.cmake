# The scriptable fake repository: for screen-state tests, the screen loading
# test and the screenshot tool.
add_library(zelvaro_fake_repository STATIC
  ${CMAKE_CURRENT_LIST_DIR}/FakeRepository.cpp
  ${CMAKE_CURRENT_LIST_DIR}/FakeRepository.h)
target_include_directories(zelvaro_fake_repository PUBLIC ${CMAKE_CURRENT_LIST_DIR})
target_link_libraries(zelvaro_fake_repository PUBLIC zelvaro_core PRIVATE zelvaro_warnings)
