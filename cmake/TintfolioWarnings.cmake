# Compiler settings every Tintfolio target shares: pedantic warnings, strict IEEE arithmetic
# (the colour rules depend on exact float rounding), the optional sanitizers and the coverage
# that fuzzing needs.
add_library(tintfolio_options INTERFACE)
target_compile_options(tintfolio_options INTERFACE -Wall -Wextra -Wpedantic -ffp-contract=off)
if(TINTFOLIO_WERROR)
  target_compile_options(tintfolio_options INTERFACE -Werror)
endif()
# float-cast-overflow is not part of GCC's "undefined"; the colour rules convert many floats to
# int, each of which must be in range.
if(TINTFOLIO_SANITIZE)
  set(sanitizers address,undefined,float-cast-overflow)
  target_compile_options(tintfolio_options INTERFACE -fsanitize=${sanitizers} -fno-omit-frame-pointer
                                                     -fno-sanitize-recover=undefined,float-cast-overflow)
  target_link_options(tintfolio_options INTERFACE -fsanitize=${sanitizers})
endif()
if(TINTFOLIO_FUZZ)
  target_compile_options(tintfolio_options INTERFACE -fsanitize=fuzzer-no-link)
endif()
