# lld links the Debug executables (each carries the debug information of every object it pulls
# from the static libraries) several times faster than the default linker. Used whenever the
# compiler accepts it; PELLUCIDAN_LLD=OFF keeps the system default.
option(PELLUCIDAN_LLD "Link with lld when the compiler accepts it" ON)
if(PELLUCIDAN_LLD)
  include(CheckLinkerFlag)
  check_linker_flag(CXX -fuse-ld=lld PELLUCIDAN_HAVE_LLD)
  if(PELLUCIDAN_HAVE_LLD)
    add_link_options(-fuse-ld=lld)
  endif()
endif()
