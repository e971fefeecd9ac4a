# The check of a dice picture's header, plain C++ before Qt decodes any
# pixel: a library of its own, so that its fuzz target builds it without Qt.
add_library(wurfbitmapkopf STATIC ${CMAKE_CURRENT_LIST_DIR}/bitmapkopf.cpp)
target_include_directories(wurfbitmapkopf PUBLIC ${CMAKE_CURRENT_LIST_DIR})
