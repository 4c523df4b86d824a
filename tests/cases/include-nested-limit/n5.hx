c level 5
include n6.hx
