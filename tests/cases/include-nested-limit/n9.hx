c level 9
include n10.hx
