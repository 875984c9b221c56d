# Common settings for every target of the project: C++20, warnings on, and the hardening
# that Debian's own packages get (stack protector; in optimised builds fortified libc
# calls; read-only GOT).
function(zentrow_defaults target)
  target_compile_features(${target} PUBLIC cxx_std_20)
  set_target_properties(${target} PROPERTIES CXX_EXTENSIONS OFF)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -fstack-protector-strong)
  target_compile_definitions(${target} PRIVATE $<$<CONFIG:Release,RelWithDebInfo,MinSizeRel>:_FORTIFY_SOURCE=2>)
  target_link_options(${target} PRIVATE LINKER:-z,relro,-z,now)
endfunction()
