c level 3
include n4.hx
