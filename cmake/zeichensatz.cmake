# wurf_windows_1252(TARGET): the game's texts are single-byte Windows-1252, as
# are the names in "score.dat". The sources stay UTF-8; the compiler stores
# their string literals as Windows-1252. Clang up to now knows no other
# execution character set than UTF-8; there the texts stay UTF-8 (only the
# fuzz targets are built with it, whose silent message function shows none).
include(CheckCXXCompilerFlag)
check_cxx_compiler_flag(-fexec-charset=CP1252 WURF_HAT_CP1252)
function(wurf_windows_1252 ziel)
  target_compile_options(${ziel} PRIVATE -finput-charset=UTF-8 $<$<BOOL:${WURF_HAT_CP1252}>:-fexec-charset=CP1252>)
endfunction()
