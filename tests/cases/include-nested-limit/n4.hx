c level 4
include n5.hx
