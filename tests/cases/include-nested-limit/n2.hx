c level 2
include n3.hx
