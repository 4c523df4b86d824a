c level 6
include n7.hx
