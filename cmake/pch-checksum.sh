#!/bin/sh
# Compiler launcher of the targets that make a precompiled header: runs the compilation given as
# arguments (ccache and the compiler), then writes a checksum of the header GCC or clang wrote
# beside it (<header>.gch.sum / .pch.sum). ccache, told so (pch_external_checksum), hashes that
# small file instead of reading the ~200 MB header for every compilation that uses it.
# The old checksum goes first, so a failed or interrupted build never leaves one that names a
# header it does not describe.
out=
prev=
for arg in "$@"; do
  [ "$prev" = "-o" ] && out=$arg
  prev=$arg
done
case $out in
  *.gch|*.pch) rm -f "$out.sum" ;;
  *) exec "$@" ;;
esac
"$@" || exit
sum=$(md5sum < "$out") || exit
printf '%s\n' "$sum" > "$out.sum.tmp" && mv -f "$out.sum.tmp" "$out.sum"
